#include "render/display30curve.h"

#include "render/surface.h"

#include <cmath>

namespace {

// Largest distance, in device units, of a skipped point from the segment that
// replaces it. A quarter unit is invisible under a pen of one unit or more.
constexpr double tolerance = 0.25;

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
    m_pieces.push_back({ m_anchor });
}

void CurveLine::segment(double x1, double y1, double x2, double y2)
{
    if (!m_open || x1 != m_last.x() || y1 != m_last.y())
        moveTo(x1, y1);
    lineTo(x2, y2);
}

void CurveLine::lineTo(double x, double y)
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
    // Flat stretches (a fraction at 0 or 1) are the bulk of most curves.
    if (v.y() == 0.0 && (!m_run || m_level)
        && (!m_run || (v.x() > 0.0) == (m_end.x() > m_anchor.x())) && std::abs(v.x()) >= m_reach) {
        m_end = m_last;
        m_run = true;
        m_level = true;
        m_reach = std::abs(v.x());
        return;
    }
    if (m_level) {
        // Leaving the horizontal: the sleeve the flat run allows.
        m_level = false;
        if (m_reach > tolerance) {
            const QPointF u(m_end.x() > m_anchor.x() ? 1.0 : -1.0, 0.0);
            const double s = tolerance / m_reach;
            const double c = std::sqrt(1.0 - s * s);
            m_lo = turned(u, -s, c);
            m_hi = turned(u, s, c);
            m_sleeve = true;
        }
    }
    const double d = std::sqrt(v.x() * v.x() + v.y() * v.y());
    if (!m_sleeve && d <= tolerance) {
        // Within reach of the anchor whatever the direction.
        m_end = m_last;
        m_run = true;
        m_reach = std::max(m_reach, d);
        return;
    }
    // The directions that keep this point within the tolerance of the segment:
    // its own direction turned either way by the angle whose sine is tol / d.
    const double inv = 1.0 / d;
    const QPointF u = v * inv;
    const double s = std::min(1.0, tolerance * inv);
    // cos = sqrt(1 - s^2); far points (s < 0.01) take the series, good to 1e-9.
    const double c = s < 0.01 ? 1.0 - 0.5 * s * s : std::sqrt(1.0 - s * s);
    const QPointF lo = turned(u, -s, c);
    const QPointF hi = turned(u, s, c);
    if (!m_sleeve) {
        m_lo = lo;
        m_hi = hi;
        m_sleeve = true;
    } else if (cross(m_lo, v) >= 0.0 && cross(v, m_hi) >= 0.0 && d >= m_reach - tolerance) {
        // Inside the sleeve and not turning back: narrow it.
        if (cross(m_lo, lo) > 0.0)
            m_lo = lo;
        if (cross(hi, m_hi) > 0.0)
            m_hi = hi;
    } else {
        // The run ends at the last accepted point, which anchors the next.
        endRun();
        lineTo(x, y);
        return;
    }
    m_end = m_last;
    m_run = true;
    m_reach = std::max(m_reach, d);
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
    m_reach = 0.0;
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
