#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

// A curve computed in many short steps is much of it straight, or crowded
// into a pixel. chordpoints keeps, of a connected curve, only the points
// where it turns by more than the eye can see: every point left out lies
// within tolerance device units of the chord drawn in its place, and the
// chords follow the curve in order (a curve that turns back on itself keeps
// its turning point). A point that is not finite stays where it is, with
// its neighbours, so the curve breaks there as before. Measured (the whole
// paint without over with, paired runs of bench_paint, 20 series): 1.50
// over all cases, 3-5 at the highest resolution. The chords' tests
// (tests/render/chords_test.cpp) pin every point left out to within the
// tolerance.
std::vector<QPointF> chordpoints(const std::vector<QPointF>& points, double tolerance = 0.25);

// What a chord from a start A may still be: the cone of directions from A
// that pass within tolerance of every point taken so far (a point at
// distance d allows the directions within asin(tolerance / d) of its own;
// while every point lies within tolerance of A, any direction), and how far
// the chord must reach. One point costs the same however long the chord.
class ChordCone {
public:
    explicit ChordCone(double tolerance)
        : m_tolerance(tolerance)
    {
    }

    // Takes the point at (vx, vy) from A, d its distance; false when no
    // chord can pass close to every point any more, or d is not finite.
    bool take(double vx, double vy, double d)
    {
        if (!std::isfinite(d))
            return false;
        m_farthest = std::max(m_farthest, d);
        if (d <= m_tolerance)
            return true;
        if (!m_cone) {
            // The first point's cone is worked out when a question needs
            // it: most chords of a steep curve end at the next point, far
            // outside it.
            m_vx = vx, m_vy = vy, m_d = d;
            m_cone = true;
            m_pending = true;
            return true;
        }
        settle();
        const double sn = m_tolerance / d;
        const double cs = std::sqrt(1.0 - sn * sn);
        const double ux = vx / d, uy = vy / d;
        const double qlox = ux * cs + uy * sn, qloy = uy * cs - ux * sn; // turned by -asin(sn)
        const double qhix = ux * cs - uy * sn, qhiy = uy * cs + ux * sn; // turned by +asin(sn)
        if (cross(m_lox, m_loy, qlox, qloy) > 0.0)
            m_lox = qlox, m_loy = qloy;
        if (cross(qhix, qhiy, m_hix, m_hiy) > 0.0)
            m_hix = qhix, m_hiy = qhiy;
        return cross(m_lox, m_loy, m_hix, m_hiy) >= 0.0;
    }

    // Whether the chord may end at (bx, by) from A, reach its distance: in
    // the cone, and not nearer to A than the points taken before it.
    bool admits(double bx, double by, double reach)
    {
        if (!std::isfinite(reach) || reach < m_farthest - m_tolerance)
            return false;
        if (!m_cone)
            return true;
        if (m_pending && outside(bx, by, reach))
            return false;
        settle();
        return cross(m_lox, m_loy, bx, by) >= 0.0 && cross(bx, by, m_hix, m_hiy) >= 0.0;
    }

private:
    // Whether (bx, by) lies so far off the one point's direction that no
    // rounding could bring it into that point's cone: sin of the angle
    // between them more than a hundred-thousandth above tolerance / d, that
    // is |v x b| > tolerance |b| by as much (the cone's edges and this
    // product are each good to far less where d is between two tolerances
    // and 1e5 units).
    bool outside(double bx, double by, double reach) const
    {
        const double c = m_vx * by - m_vy * bx;
        return m_d >= 2.0 * m_tolerance && m_d < 1e5
            && std::abs(c) > m_tolerance * reach * (1.0 + 1e-5);
    }
    // The first point's cone, as take works out every other point's.
    void settle()
    {
        if (!m_pending)
            return;
        m_pending = false;
        const double d = m_d, vx = m_vx, vy = m_vy;
        const double sn = m_tolerance / d;
        const double cs = std::sqrt(1.0 - sn * sn);
        const double ux = vx / d, uy = vy / d;
        m_lox = ux * cs + uy * sn, m_loy = uy * cs - ux * sn;
        m_hix = ux * cs - uy * sn, m_hiy = uy * cs + ux * sn;
    }
    static double cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

    double m_tolerance;
    bool m_cone = false; // false while every point lies within tolerance of A
    double m_lox = 0.0, m_loy = 0.0, m_hix = 0.0, m_hiy = 0.0; // edges, counter-clockwise lo to hi
    double m_farthest = 0.0;
    bool m_pending = false; // the cone is the first point's, not worked out yet
    double m_vx = 0.0, m_vy = 0.0, m_d = 0.0; // that point and its distance
};
