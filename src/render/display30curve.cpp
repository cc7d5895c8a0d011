#include "render/display30curve.h"

#include "render/surface.h"

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// u turned by the angle whose sine is s (cosine c).
QPointF turned(const QPointF& u, double s, double c)
{
    return QPointF(u.x() * c - u.y() * s, u.x() * s + u.y() * c);
}

} // namespace

CurveLine::CurveLine(const QColor& color)
    : m_color(color)
{
}

void CurveLine::moveTo(double x, double y)
{
    endRun();
    m_last = QPointF(x, y);
    m_open = std::isfinite(x) && std::isfinite(y);
    if (!m_open)
        return;
    m_anchor = m_last;
    // Room for the vertices of a typical piece, so that it grows at most once.
    m_pieces.emplace_back();
    m_pieces.back().reserve(64);
    m_pieces.back().push_back(m_anchor);
}

inline void CurveLine::bounds(const QPointF& v, double d2, QPointF& lo, QPointF& hi)
{
    // The point's own direction turned either way by the angle whose sine
    // is tol / d. Scaled by d^2 (directions are all that count), the turned
    // vectors need one square root and no division: v q -+ perp(v) tol, with
    // q = sqrt(d^2 - tol^2) (0 when the point is within the tolerance, where
    // the allowed directions are a half plane).
    const double q = std::sqrt(std::max(0.0, d2 - tolerance * tolerance));
    lo = QPointF(v.x() * q + v.y() * tolerance, v.y() * q - v.x() * tolerance);
    hi = QPointF(v.x() * q - v.y() * tolerance, v.y() * q + v.x() * tolerance);
}

inline void CurveLine::narrow(const QPointF& v, double d2)
{
    QPointF lo;
    QPointF hi;
    bounds(v, d2, lo, hi);
    // Along a curve that bends, one side or the other narrows about as
    // often as not: each bound is chosen without a branch, which would
    // often be mispredicted, both of its coordinates at once where the
    // processor has pairs of doubles (by a mask of the comparison; one that
    // is not true, NaN among them, keeps the bound).
#if defined(__SSE2__)
    static_assert(sizeof(QPointF) == 2 * sizeof(double), "a point is its x and y, in order");
    double* const mlo = &m_lo.rx();
    double* const mhi = &m_hi.rx();
    const __m128d wlo = _mm_set_pd(lo.y(), lo.x());
    const __m128d whi = _mm_set_pd(hi.y(), hi.x());
    const __m128d klo = _mm_loadu_pd(mlo);
    const __m128d khi = _mm_loadu_pd(mhi);
    const __m128d zero = _mm_setzero_pd();
    const __m128d tlo = _mm_cmpgt_pd(_mm_set1_pd(cross(m_lo, lo)), zero);
    const __m128d thi = _mm_cmpgt_pd(_mm_set1_pd(cross(hi, m_hi)), zero);
    _mm_storeu_pd(mlo, _mm_or_pd(_mm_and_pd(tlo, wlo), _mm_andnot_pd(tlo, klo)));
    _mm_storeu_pd(mhi, _mm_or_pd(_mm_and_pd(thi, whi), _mm_andnot_pd(thi, khi)));
#else
    const QPointF los[2] = { m_lo, lo };
    const QPointF his[2] = { m_hi, hi };
    m_lo = los[cross(m_lo, lo) > 0.0];
    m_hi = his[cross(hi, m_hi) > 0.0];
#endif
}

bool CurveLine::alongSleeve(double x, double y)
{
    // A sleeve is only ever set in an open piece's run that has left the
    // horizontal, from a finite anchor, so that a point that is not finite
    // shows in d2.
    const double vx = x - m_anchor.x();
    const double vy = y - m_anchor.y();
    const double d2 = vx * vx + vy * vy;
    const QPointF v(vx, vy);
    if (!(std::isfinite(d2) && cross(m_lo, v) >= 0.0 && cross(v, m_hi) >= 0.0 && !turnsBack(d2)))
        return false;
    narrow(v, d2);
    // A sloping point (most of them) starts no horizontal stretch; the
    // stretch's direction is read only while one goes on.
    m_flat = false;
    if (y == m_end.y()) {
        const double step = x - m_end.x();
        m_flat = step != 0.0 && (m_end.x() - m_anchor.x()) * step > 0.0 && vx * step > 0.0;
        m_flatdir = step > 0.0 ? 1.0 : -1.0;
    }
    m_last = m_end = QPointF(x, y);
    m_reach2 = std::max(m_reach2, d2);
    return true;
}

void CurveLine::add(double x, double y)
{
    if (!m_open) {
        moveTo(x, y);
        return;
    }
    m_last = QPointF(x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        // A point that cannot be drawn breaks the curve, as a dropped segment would.
        endRun();
        m_open = false;
        return;
    }
    const QPointF v = m_last - m_anchor;
    // Flat stretches (a fraction at 0 or 1) are the bulk of most curves. A
    // run that has not left its anchor yet (a curve's first point given
    // twice) has no way to keep to.
    if (v.y() == 0.0 && (!m_run || m_level)
        && (!m_run || m_end.x() == m_anchor.x() || (v.x() > 0.0) == (m_end.x() > m_anchor.x()))
        && v.x() * v.x() >= m_reach2) {
        m_end = m_last;
        m_run = true;
        m_level = true;
        m_reach2 = v.x() * v.x();
        return;
    }
    if (m_level) {
        // Leaving the horizontal: the sleeve the flat run allows.
        m_level = false;
        const double reach = std::sqrt(m_reach2);
        if (reach > tolerance) {
            const QPointF u(m_end.x() > m_anchor.x() ? 1.0 : -1.0, 0.0);
            const double s = tolerance / reach;
            const double c = std::sqrt(1.0 - s * s);
            m_lo = turned(u, -s, c);
            m_hi = turned(u, s, c);
            m_sleeve = true;
        }
    }
    const double d2 = v.x() * v.x() + v.y() * v.y();
    if (m_flat) {
        // Further along a horizontal stretch of the run (a curve settling
        // on 0 or 1 after a rise), from an anchor behind it: seen from the
        // anchor, each point's allowed directions close in on the
        // horizontal as the points move on, so that the sleeve is bounded
        // by the stretch's first points (already taken in) and its latest
        // one, and every further point lies within the latest one's
        // bounds. A point is then tested against the sleeve as it stands,
        // and only the latest one's bounds are worked out, once, when the
        // stretch ends.
        if (y == m_end.y() && (x - m_end.x()) * m_flatdir > 0.0 && v.x() * m_flatdir > 0.0
            && std::isfinite(d2)) {
            if (cross(m_lo, v) >= 0.0 && cross(v, m_hi) >= 0.0 && !turnsBack(d2)) {
                m_flatlatest = v;
                m_flatpending = true;
                m_end = m_last;
                m_reach2 = std::max(m_reach2, d2);
                return;
            }
            endRun();
            add(x, y);
            return;
        }
        settleFlat();
    }
    if (!m_sleeve && d2 <= tolerance * tolerance) {
        // Within reach of the anchor whatever the direction.
        m_end = m_last;
        m_run = true;
        m_reach2 = std::max(m_reach2, d2);
        return;
    }
    if (!std::isfinite(d2)) {
        // So far from the anchor that no direction can be worked out: the
        // point is joined to the run's end by a segment of its own, and the
        // next point starts afresh from it.
        if (m_run) {
            endRun();
            add(x, y);
            return;
        }
        m_lo = m_hi = QPointF(std::nan(""), std::nan(""));
        m_sleeve = true;
    } else if (!m_sleeve) {
        bounds(v, d2, m_lo, m_hi);
        m_sleeve = true;
    } else if (cross(m_lo, v) >= 0.0 && cross(v, m_hi) >= 0.0 && !turnsBack(d2)) {
        // Inside the sleeve and not turning back: narrow it.
        narrow(v, d2);
    } else {
        // The run ends at the last accepted point, which anchors the next.
        endRun();
        add(x, y);
        return;
    }
    // Two points in a row at one height, both ahead of the anchor the same
    // way, start a horizontal stretch.
    const double step = x - m_end.x();
    m_flat = m_run && y == m_end.y() && step != 0.0 && (m_end.x() - m_anchor.x()) * step > 0.0
        && v.x() * step > 0.0;
    m_flatdir = step > 0.0 ? 1.0 : -1.0;
    m_end = m_last;
    m_run = true;
    m_reach2 = std::max(m_reach2, d2);
}

bool CurveLine::alongLevel(double x, double y) const
{
    if (!m_open || !std::isfinite(x))
        return false;
    if (m_level)
        return y == m_anchor.y()
            && ((m_end.x() >= m_anchor.x() && x >= m_end.x())
                || (m_end.x() <= m_anchor.x() && x <= m_end.x()));
    if (!m_flat || y != m_end.y())
        return false;
    const QPointF v = QPointF(x, y) - m_anchor;
    const double d2 = v.x() * v.x() + v.y() * v.y();
    return (x - m_end.x()) * m_flatdir > 0.0 && v.x() * m_flatdir > 0.0 && std::isfinite(d2)
        && cross(m_lo, v) >= 0.0 && cross(v, m_hi) >= 0.0 && !turnsBack(d2);
}

void CurveLine::settleFlat()
{
    // The latest point of the stretch narrows the sleeve as it would have.
    if (m_flatpending) {
        const QPointF v = m_flatlatest;
        narrow(v, v.x() * v.x() + v.y() * v.y());
    }
    m_flatpending = false;
    m_flat = false;
}

void CurveLine::endRun()
{
    if (m_open && m_run) {
        m_pieces.back().push_back(m_end);
        m_anchor = m_end;
    }
    m_run = false;
    m_sleeve = false;
    m_level = false;
    m_flat = false;
    m_flatpending = false;
    m_reach2 = 0.0;
}

void CurveLine::draw(Surface& g)
{
    endRun();
    m_open = false;
    bool coloured = false;
    for (const auto& piece : m_pieces) {
        if (piece.size() < 2)
            continue;
        if (!coloured) {
            g.setColor(m_color);
            coloured = true;
        }
        g.drawPolyline(piece);
    }
    m_pieces.clear();
}
