/*
 * Thins a curve to the points where its chords meet. chordpoints splits the input into runs of
 * finite points, and reducerun walks each run with a fresh ChordCone per chord, starting the next
 * chord where the last one ended.
 */
#include "render/chords.h"

#include <cmath>
#include <cstddef>

namespace {

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The finite run p[first .. last] reduced to its chords, appended to out
// (the first point included): each chord runs on while ChordCone admits
// the next point.
void reducerun(const std::vector<QPointF>& p, std::size_t first, std::size_t last, double tolerance,
    std::vector<QPointF>& out)
{
    out.push_back(p[first]);
    std::size_t i = first;
    while (i < last) {
        const double ax = p[i].x();
        const double ay = p[i].y();
        ChordCone chord(tolerance);
        std::size_t j = i + 1;
        for (;;) {
            const double vx = p[j].x() - ax;
            const double vy = p[j].y() - ay;
            // take must see p[j] before admits judges p[j + 1], as it narrows the cone. For (0,0),
            // (1,0), (2,0), (2,5) the cone admits (2,0) but not (2,5), so only (1,0) is dropped.
            if (!chord.take(vx, vy, vx * vx + vy * vy) || j >= last)
                break;
            const double bx = p[j + 1].x() - ax;
            const double by = p[j + 1].y() - ay;
            if (!chord.admits(bx, by, bx * bx + by * by))
                break;
            ++j;
        }
        out.push_back(p[j]);
        // j is at least i + 1, so each chord moves forward and the loop ends.
        i = j;
    }
}

} // namespace

std::vector<QPointF> chordpoints(const std::vector<QPointF>& points, double tolerance)
{
    std::vector<QPointF> out;
    out.reserve(points.size());
    std::size_t i = 0;
    while (i < points.size()) {
        if (!finite(points[i])) {
            // Copied through unchanged, so the break in the curve survives.
            out.push_back(points[i]);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < points.size() && finite(points[end + 1]))
            ++end;
        reducerun(points, i, end, tolerance, out);
        i = end + 1;
    }
    return out;
}
