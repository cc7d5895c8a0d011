#pragma once

#include <QColor>
#include <QPointF>

#include <cmath>
#include <vector>

class Surface;

// One curve of the redox plots, collected point by point and drawn as
// polylines with as few points as look the same. Runs of points that stay
// within a quarter of a device unit of one straight line become one segment;
// a turn, a gap or a point that is not finite ends a run. The redox curves
// are dense (up to 600 steps per volt) and mostly straight or flat, so this
// keeps a paint of 20 overlaid series fast without any visible change.
class CurveLine {
public:
    explicit CurveLine(const QColor& color = QColor(1, 1, 1));

    void setColor(const QColor& color) { m_color = color; }
    // Starts a new piece of the curve at (x, y), device units.
    void moveTo(double x, double y);
    // Continues the current piece to (x, y); starts one when there is none.
    void lineTo(double x, double y)
    {
        // Further along a flat run (the bulk of most curves) only the run's
        // end moves; everything else takes the general way.
        const double dx = x - m_anchor.x();
        if (m_level && y == m_anchor.y() && std::isfinite(x) && dx * dx >= m_reach2
            && (m_end.x() == m_anchor.x() || (dx > 0.0) == (m_end.x() > m_anchor.x()))) {
            m_last = m_end = QPointF(x, y);
            m_reach2 = dx * dx;
            return;
        }
        // Most other points lie along a slope whose sleeve is set (the
        // curve itself, a fraction in a transition or near 0 or 1), and
        // take a short way through what the general one does there.
        if (m_sleeve && !m_flat && alongSleeve(x, y))
            return;
        add(x, y);
    }
    // Whether points at height y from the last one given up to (x, y),
    // each strictly further along than the one before, would each only move
    // the end of the run: along a horizontal run, or along a horizontal
    // stretch that the run's sleeve still takes in at (x, y) (and so at every
    // point before it: seen from the anchor, their directions lie between
    // the last point's and this one's). Giving (x, y) alone then leaves the
    // curve as giving them all would.
    bool alongLevel(double x, double y) const;
    // The segment from (x1, y1) to (x2, y2): continues the piece when it
    // starts where the last point was, else starts a new piece. Inline: the
    // titration curves give every step as a segment.
    void segment(double x1, double y1, double x2, double y2)
    {
        if (!m_open || x1 != m_last.x() || y1 != m_last.y())
            moveTo(x1, y1);
        lineTo(x2, y2);
    }
    // Draws what was collected in the curve's colour and forgets it.
    void draw(Surface& g);

private:
    // Largest distance, in device units, of a skipped point from the segment
    // that replaces it. A quarter unit is invisible under a pen of one unit
    // or more.
    static constexpr double tolerance = 0.25;

    void add(double x, double y);
    // Takes (x, y) into the run when it lies within the sleeve, set and
    // not along a horizontal stretch, and does not turn back, as add does;
    // false, leaving everything as it was, when it does not.
    bool alongSleeve(double x, double y);
    void endRun();
    // Nearer to the anchor than the furthest point by more than the
    // tolerance. The square roots are needed only when the point is nearer
    // at all, which a curve going one way never is.
    bool turnsBack(double d2) const
    {
        return d2 < m_reach2 && std::sqrt(d2) < std::sqrt(m_reach2) - tolerance;
    }
    void settleFlat();
    // The directions that keep a point at v from the anchor (v's squared
    // length d2) within the tolerance of the segment, from lo
    // counter-clockwise to hi.
    static void bounds(const QPointF& v, double d2, QPointF& lo, QPointF& hi);
    // Narrows the sleeve by the directions a point at v allows.
    void narrow(const QPointF& v, double d2);

    QColor m_color;
    std::vector<std::vector<QPointF>> m_pieces;
    bool m_open = false; // the last piece is being extended
    QPointF m_last; // the last point given
    QPointF m_anchor; // the start of the segment being fitted
    QPointF m_end; // the furthest point accepted for it
    bool m_run = false; // m_end holds a point
    bool m_sleeve = false; // the allowed directions are fixed
    // Vectors bounding the allowed directions, counter-clockwise from lo to
    // hi. Only their directions count: they are kept at whatever length
    // they were worked out with, which spares a division per point.
    QPointF m_lo, m_hi;
    double m_reach2 = 0.0; // squared distance of the furthest accepted point
    // Every point accepted since the anchor lies on its horizontal, further
    // and further along one way: the sleeve is then the horizontal widened by
    // the tolerance at the furthest point, worked out only when needed.
    bool m_level = false;
    // The run goes on along a horizontal from an anchor off it (m_flatdir:
    // +1 rightwards, -1 leftwards); the latest point's narrowing of the
    // sleeve waits until the stretch ends (m_flatpending, m_flatlatest
    // relative to the anchor).
    bool m_flat = false;
    double m_flatdir = 0.0;
    bool m_flatpending = false;
    QPointF m_flatlatest;
};
