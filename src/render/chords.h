#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

// A curve computed in many short steps is much of it straight, or crowded
// into a pixel. This is the one simplifier of every curve drawn: it keeps,
// of a connected curve, only the points where it turns by more than the eye
// can see: every point left out lies within tolerance device units of the
// chord drawn in its place, and the chords follow the curve in order (a
// curve that turns back on itself keeps its turning point). A point that is
// not finite stays where it is, with its neighbours, so the curve breaks
// there as before. chordpoints reduces a whole curve, drawlines
// (render/curvedraw.h) a curve given as steps, CurveLine
// (render/display30curve.h) a redox curve given point by point; each runs
// its chords on while one ChordCone admits the next point. Measured (the
// whole paint without over with: bench_paint's 117 cases of 20 series, the
// two builds taking turns on one pinned core, 8 rounds): 2.21 over the
// summed times (2.20-2.28 by round). Per case at the default resolution,
// the highest and the device pixel ratio 2: types 1-28 1.1-2.3, 1.5-3.2 and
// 1.0-2.0; the redox curves (types 31-34, 37, 38, 40) 1.8-7.0, 2.0-12.5 and
// 1.6-3.9; the voltammogram's views 1.15-3.1, 1.2-5.2 and 1.1-2.4. The
// log-concentration lines of types 22, 26 and 28 are straight already,
// and the Frost (35) and Pourbaix (39) diagrams draw no curve of many
// points (joining lines, water lines and cells): 1.0. CurveLine's passing
// along horizontal stretches (with the flat stretches the redox species
// plots skip through alongLevel) gives 1.6-1.9, 2.0-2.7 and 1.2-1.3 on
// types 31, 32, 37 and 38, up to 1.16 on type 34. The tests
// (tests/render/chords_test.cpp, redox_curve_test.cpp) pin every point
// left out to within the tolerance.
std::vector<QPointF> chordpoints(const std::vector<QPointF>& points, double tolerance = 0.25);

// What a chord from a start A may still be: the cone of directions from A
// that pass within tolerance of every point taken so far (a point at
// distance d allows the directions within asin(tolerance / d) of its own;
// while every point lies within tolerance of A, any direction), and how far
// the chord must reach. One point costs the same however long the chord,
// and no square root but its cone's: distances come squared. (Working out
// the first point's cone only when asked, with a quick test of points far
// outside it, and narrowing both coordinates of an edge at once in paired
// doubles gained nothing on any case of bench_paint: 0.97-1.05, 16-24
// paired rounds.)
class ChordCone {
public:
    explicit ChordCone(double tolerance)
        : m_tolerance(tolerance)
    {
    }

    // Takes the point at (vx, vy) from A, d2 its squared distance; false
    // when no chord can pass close to every point any more, or d2 is not
    // finite.
    bool take(double vx, double vy, double d2)
    {
        if (!std::isfinite(d2))
            return false;
        m_farthest2 = std::max(m_farthest2, d2);
        if (d2 <= m_tolerance * m_tolerance)
            return true;
        if (!m_cone) {
            edges(vx, vy, d2, m_lox, m_loy, m_hix, m_hiy);
            m_cone = true;
            return true;
        }
        double qlox, qloy, qhix, qhiy;
        edges(vx, vy, d2, qlox, qloy, qhix, qhiy);
        narrow(qlox, qloy, qhix, qhiy);
        return cross(m_lox, m_loy, m_hix, m_hiy) >= 0.0;
    }

    // Whether the chord may end at (bx, by) from A, reach2 its squared
    // distance: in the cone, and not nearer to A than the points taken
    // before it by more than the tolerance (the square roots are needed
    // only when it is nearer at all, which a curve going one way never is).
    bool admits(double bx, double by, double reach2) const
    {
        if (!std::isfinite(reach2))
            return false;
        if (reach2 < m_farthest2 && std::sqrt(reach2) < std::sqrt(m_farthest2) - m_tolerance)
            return false;
        return within(bx, by);
    }

    // Whether the direction of (bx, by) lies in the cone (any while open).
    bool within(double bx, double by) const
    {
        if (!m_cone)
            return true;
        return cross(m_lox, m_loy, bx, by) >= 0.0 && cross(bx, by, m_hix, m_hiy) >= 0.0;
    }

    // Whether every point taken so far lies within tolerance of A.
    bool open() const { return !m_cone; }

private:
    // Takes each edge that lies inside the cone's (a comparison that is not
    // true, NaN among them, keeps the edge).
    void narrow(double lox, double loy, double hix, double hiy)
    {
        if (cross(m_lox, m_loy, lox, loy) > 0.0)
            m_lox = lox, m_loy = loy;
        if (cross(hix, hiy, m_hix, m_hiy) > 0.0)
            m_hix = hix, m_hiy = hiy;
    }
    // The edges of the cone of a point at v, d2 > tolerance^2 its squared
    // distance: v turned either way by the angle whose sine is tolerance /
    // d. Only their directions count: scaled by d^2 they need one square
    // root and no division, v q -+ perp(v) tolerance with
    // q = sqrt(d^2 - tolerance^2).
    void edges(
        double vx, double vy, double d2, double& lox, double& loy, double& hix, double& hiy) const
    {
        const double t = m_tolerance;
        const double q = std::sqrt(d2 - t * t);
        lox = vx * q + vy * t, loy = vy * q - vx * t;
        hix = vx * q - vy * t, hiy = vy * q + vx * t;
    }
    static double cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

    double m_tolerance;
    bool m_cone = false; // false while every point lies within tolerance of A
    // The edges, counter-clockwise lo to hi (only their directions count).
    double m_lox = 0.0, m_loy = 0.0, m_hix = 0.0, m_hiy = 0.0;
    double m_farthest2 = 0.0; // the squared distance of the farthest point taken
};
