#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
// whole paint without over with, paired runs of bench_paint, 20 series):
// 1.50 over all cases, 3-5 at the highest resolution; the redox curves
// (types 31-40) 1.6-7 at the default resolution, 2.3-13 at the highest, of
// which CurveLine's passing along horizontal stretches gives 1.15-2.6 (types
// 31, 32, 34, 37, 38). The tests (tests/render/chords_test.cpp,
// redox_curve_test.cpp) pin every point left out to within the tolerance.
std::vector<QPointF> chordpoints(const std::vector<QPointF>& points, double tolerance = 0.25);

// What a chord from a start A may still be: the cone of directions from A
// that pass within tolerance of every point taken so far (a point at
// distance d allows the directions within asin(tolerance / d) of its own;
// while every point lies within tolerance of A, any direction), and how far
// the chord must reach. One point costs the same however long the chord,
// and no square root but its cone's: distances come squared.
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
            // The first point's cone is worked out when a question needs
            // it: most chords of a steep curve end at the next point, far
            // outside it.
            m_vx = vx, m_vy = vy, m_d2 = d2;
            m_cone = true;
            m_pending = true;
            return true;
        }
        settle();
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
        if (!m_cone)
            return true;
        if (m_pending && outside(bx, by, reach2))
            return false;
        return within(bx, by);
    }

    // Whether the direction of (bx, by) lies in the cone (any while open).
    bool within(double bx, double by) const
    {
        if (!m_cone)
            return true;
        settle();
        return cross(m_lox, m_loy, bx, by) >= 0.0 && cross(bx, by, m_hix, m_hiy) >= 0.0;
    }

    // Whether every point taken so far lies within tolerance of A.
    bool open() const { return !m_cone; }

private:
    // Whether (bx, by) lies so far off the one point's direction that no
    // rounding could bring it into that point's cone: sin of the angle
    // between them more than a hundred-thousandth above tolerance / d, that
    // is |v x b| > tolerance |b| by as much (the cone's edges and this
    // product are each good to far less where d is between two tolerances
    // and 1e5 units).
    bool outside(double bx, double by, double reach2) const
    {
        const double c = m_vx * by - m_vy * bx;
        const double t = m_tolerance * (1.0 + 1e-5);
        return m_d2 >= 4.0 * m_tolerance * m_tolerance && m_d2 < 1e10 && c * c > t * t * reach2;
    }
    // Takes each edge that lies inside the cone's. Along a curve that bends,
    // one edge or the other narrows about as often as not: each is chosen
    // without a branch, which would often be mispredicted, both of its
    // coordinates at once where the processor has pairs of doubles (by a
    // mask of the comparison; one that is not true, NaN among them, keeps
    // the edge).
    void narrow(double lox, double loy, double hix, double hiy)
    {
#if defined(__SSE2__)
        const __m128d zero = _mm_setzero_pd();
        const __m128d tlo = _mm_cmpgt_pd(_mm_set1_pd(cross(m_lox, m_loy, lox, loy)), zero);
        const __m128d thi = _mm_cmpgt_pd(_mm_set1_pd(cross(hix, hiy, m_hix, m_hiy)), zero);
        const __m128d lo = _mm_or_pd(
            _mm_and_pd(tlo, _mm_set_pd(loy, lox)), _mm_andnot_pd(tlo, _mm_set_pd(m_loy, m_lox)));
        const __m128d hi = _mm_or_pd(
            _mm_and_pd(thi, _mm_set_pd(hiy, hix)), _mm_andnot_pd(thi, _mm_set_pd(m_hiy, m_hix)));
        _mm_storel_pd(&m_lox, lo);
        _mm_storeh_pd(&m_loy, lo);
        _mm_storel_pd(&m_hix, hi);
        _mm_storeh_pd(&m_hiy, hi);
#else
        if (cross(m_lox, m_loy, lox, loy) > 0.0)
            m_lox = lox, m_loy = loy;
        if (cross(hix, hiy, m_hix, m_hiy) > 0.0)
            m_hix = hix, m_hiy = hiy;
#endif
    }
    // The first point's cone, as take works out every other point's.
    void settle() const
    {
        if (!m_pending)
            return;
        m_pending = false;
        edges(m_vx, m_vy, m_d2, m_lox, m_loy, m_hix, m_hiy);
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
    static double cross(double ux, double uy, double vx, double vy)
    {
        return ux * vy - uy * vx;
    }

    double m_tolerance;
    bool m_cone = false; // false while every point lies within tolerance of A
    // The edges, counter-clockwise lo to hi (only their directions count);
    // worked out for the first point
    // only when a question needs them.
    mutable double m_lox = 0.0, m_loy = 0.0, m_hix = 0.0, m_hiy = 0.0;
    double m_farthest2 = 0.0; // the squared distance of the farthest point taken
    mutable bool m_pending = false; // the cone is the first point's, not worked out yet
    double m_vx = 0.0, m_vy = 0.0, m_d2 = 0.0; // that point and its squared distance
};
