#pragma once

#include "render/chords.h"

#include <QColor>
#include <QPointF>

#include <cmath>
#include <vector>

class Surface;

// One curve of the redox plots, collected point by point (the renderers
// give the points one at a time, in steps and segments) and drawn as the
// chords chordpoints keeps (render/chords.h): each chord runs on while its
// ChordCone admits the next point. Most of a redox curve runs along a
// horizontal (a fraction at 0 or 1): there the points only move the
// chord's end, and the cone takes the furthest one alone when the stretch
// ends, which draws what taking every point draws (a chord that passes
// within the tolerance of a stretch's first and last points passes within
// it of every point between).
class CurveLine {
public:
    explicit CurveLine(const QColor& color = QColor(1, 1, 1));

    void setColor(const QColor& color) { m_color = color; }
    // Starts a new piece of the curve at (x, y), device units.
    void moveTo(double x, double y);
    // Continues the current piece to (x, y); starts one when there is none.
    void lineTo(double x, double y)
    {
        // Further along the anchor's own horizontal (the bulk of most
        // curves): only the chord's end moves.
        if (m_level && y == m_end.y() && (x - m_end.x()) * m_dir > 0.0 && std::isfinite(x)) {
            m_last = m_end = QPointF(x, y);
            return;
        }
        add(x, y);
    }
    // Whether points at height y from the last one given up to (x, y),
    // each strictly further along than the one before, would each only move
    // the end of the chord: along a horizontal stretch that the chord's cone
    // still takes in at (x, y) (and so at every point before it). Giving
    // (x, y) alone then leaves the curve as giving them all would.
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
    // Largest distance, in device units, of a skipped point from the chord
    // that replaces it, as chordpoints has it.
    static constexpr double tolerance = 0.25;

    void add(double x, double y);
    // Ends the chord at m_end, which anchors the next.
    void endRun();

    QColor m_color;
    std::vector<std::vector<QPointF>> m_pieces;
    bool m_open = false; // the last piece is being extended
    QPointF m_last; // the last point given
    QPointF m_anchor; // the start of the chord being fitted
    QPointF m_end; // its furthest point so far
    ChordCone m_cone { tolerance }; // what the chord from the anchor may still be
    bool m_run = false; // m_end holds a point
    bool m_closed = false; // the cone took m_end only to end the chord there
    // The chord's last points lie along one horizontal, further and further
    // along it (m_dir: +1 rightwards, -1 leftwards); m_end has not been
    // taken by the cone yet (m_pending). Along the anchor's own horizontal,
    // every point taken so far within the tolerance of the anchor (m_level),
    // no point needs a question at all.
    bool m_stretch = false;
    bool m_level = false;
    bool m_pending = false;
    double m_dir = 0.0;
};
