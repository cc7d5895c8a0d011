#include "render/display30curve.h"

#include "render/surface.h"

#include <cmath>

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

void CurveLine::add(double x, double y)
{
    // Most other points go on along a sloping chord (the curve itself, a
    // fraction in a transition): the short way through what follows there.
    // A point that is not finite shows in its distance.
    if (m_run && !m_closed && !m_stretch && y != m_end.y()) {
        const double vx = x - m_anchor.x();
        const double vy = y - m_anchor.y();
        const double d2 = vx * vx + vy * vy;
        if (m_cone.admits(vx, vy, d2)) {
            m_closed = !m_cone.take(vx, vy, d2);
            m_last = m_end = QPointF(x, y);
            return;
        }
    }
    if (!m_open) {
        moveTo(x, y);
        return;
    }
    m_last = QPointF(x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        // A point that cannot be drawn breaks the curve, as in chordpoints.
        endRun();
        m_open = false;
        return;
    }
    if (m_stretch && y == m_end.y() && (x - m_end.x()) * m_dir > 0.0) {
        // Further along a stretch that started ahead of the anchor: further
        // from it too, so never turning back.
        if (m_cone.within(x - m_anchor.x(), y - m_anchor.y())) {
            m_end = m_last;
            m_pending = true;
            return;
        }
        endRun();
    } else if (m_pending) {
        // The stretch ends: the cone takes its furthest point.
        const double ex = m_end.x() - m_anchor.x();
        const double ey = m_end.y() - m_anchor.y();
        m_closed = !m_cone.take(ex, ey, ex * ex + ey * ey);
    }
    m_stretch = m_level = m_pending = false;
    double vx = x - m_anchor.x();
    double vy = y - m_anchor.y();
    double d2 = vx * vx + vy * vy;
    if (m_run && (m_closed || !m_cone.admits(vx, vy, d2))) {
        endRun();
        vx = x - m_anchor.x();
        vy = y - m_anchor.y();
        d2 = vx * vx + vy * vy;
    }
    // A point at the height of the one before, and both ahead of the
    // anchor the same way, starts a stretch (along the anchor's own
    // horizontal, when nothing taken has left the anchor yet, a level one).
    const QPointF e = m_run ? m_end : m_anchor;
    const double step = x - e.x();
    if (y == e.y() && step != 0.0 && vx * step > 0.0 && std::isfinite(d2)) {
        m_level = y == m_anchor.y() && m_cone.open();
        m_stretch = m_level || (m_run && (e.x() - m_anchor.x()) * step > 0.0);
    }
    if (m_stretch) {
        m_dir = step > 0.0 ? 1.0 : -1.0;
        m_pending = true;
    } else {
        m_closed = !m_cone.take(vx, vy, d2);
    }
    m_end = m_last;
    m_run = true;
}

bool CurveLine::alongLevel(double x, double y) const
{
    if (!m_open || !m_stretch || y != m_end.y() || !((x - m_end.x()) * m_dir > 0.0)
        || !std::isfinite(x))
        return false;
    return m_level || m_cone.within(x - m_anchor.x(), y - m_anchor.y());
}

void CurveLine::endRun()
{
    if (m_open && m_run) {
        m_pieces.back().push_back(m_end);
        m_anchor = m_end;
    }
    m_cone = ChordCone(tolerance);
    m_run = false;
    m_closed = false;
    m_stretch = false;
    m_level = false;
    m_pending = false;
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
