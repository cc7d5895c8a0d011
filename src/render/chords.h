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
// its neighbours, so the curve breaks there as before.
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
        const double sn = m_tolerance / d;
        const double cs = std::sqrt(1.0 - sn * sn);
        const double ux = vx / d, uy = vy / d;
        const double qlox = ux * cs + uy * sn, qloy = uy * cs - ux * sn; // turned by -asin(sn)
        const double qhix = ux * cs - uy * sn, qhiy = uy * cs + ux * sn; // turned by +asin(sn)
        if (!m_cone) {
            m_lox = qlox, m_loy = qloy, m_hix = qhix, m_hiy = qhiy;
            m_cone = true;
            return true;
        }
        if (cross(m_lox, m_loy, qlox, qloy) > 0.0)
            m_lox = qlox, m_loy = qloy;
        if (cross(qhix, qhiy, m_hix, m_hiy) > 0.0)
            m_hix = qhix, m_hiy = qhiy;
        return cross(m_lox, m_loy, m_hix, m_hiy) >= 0.0;
    }

    // Whether the chord may end at (bx, by) from A, reach its distance: in
    // the cone, and not nearer to A than the points taken before it.
    bool admits(double bx, double by, double reach) const
    {
        if (!std::isfinite(reach) || reach < m_farthest - m_tolerance)
            return false;
        return !m_cone
            || (cross(m_lox, m_loy, bx, by) >= 0.0 && cross(bx, by, m_hix, m_hiy) >= 0.0);
    }

private:
    static double cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

    double m_tolerance;
    bool m_cone = false; // false while every point lies within tolerance of A
    double m_lox = 0.0, m_loy = 0.0, m_hix = 0.0, m_hiy = 0.0; // edges, counter-clockwise lo to hi
    double m_farthest = 0.0;
};
