#include "render/chords.h"

#include <cmath>
#include <cstddef>

namespace {

double cross(double ux, double uy, double vx, double vy)
{
    return ux * vy - uy * vx;
}

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The finite run p[first .. last] reduced to its chords, appended to out
// (the first point included).
//
// A chord starts at A and keeps the cone of directions from A that pass
// close enough to every point taken so far (a point at distance d allows the
// directions within asin(tolerance / d) of its own); the next point may end
// the chord when its direction lies in the cone and it is not nearer to A
// than the points before it. One point costs the same however long the chord.
void reducerun(const std::vector<QPointF>& p, std::size_t first, std::size_t last, double tolerance,
    std::vector<QPointF>& out)
{
    out.push_back(p[first]);
    std::size_t i = first;
    while (i < last) {
        const double ax = p[i].x();
        const double ay = p[i].y();
        bool cone = false; // false while every point lies within tolerance of A
        double lox = 0.0, loy = 0.0, hix = 0.0, hiy = 0.0; // edges, counter-clockwise lo to hi
        double farthest = 0.0;
        std::size_t j = i + 1;
        for (;;) {
            // Take point j into the chord's constraints.
            const double vx = p[j].x() - ax;
            const double vy = p[j].y() - ay;
            const double d = std::sqrt(vx * vx + vy * vy);
            farthest = std::max(farthest, d);
            if (d > tolerance) {
                const double sn = tolerance / d;
                const double cs = std::sqrt(1.0 - sn * sn);
                const double ux = vx / d, uy = vy / d;
                const double qlox = ux * cs + uy * sn, qloy = uy * cs - ux * sn;
                const double qhix = ux * cs - uy * sn, qhiy = uy * cs + ux * sn;
                if (!cone) {
                    lox = qlox, loy = qloy, hix = qhix, hiy = qhiy;
                    cone = true;
                } else {
                    if (cross(lox, loy, qlox, qloy) > 0.0)
                        lox = qlox, loy = qloy;
                    if (cross(qhix, qhiy, hix, hiy) > 0.0)
                        hix = qhix, hiy = qhiy;
                }
            }
            // May point j + 1 end the chord?
            if (j >= last)
                break;
            const double bx = p[j + 1].x() - ax;
            const double by = p[j + 1].y() - ay;
            const double reach = std::sqrt(bx * bx + by * by);
            if (reach < farthest - tolerance)
                break;
            if (cone && (cross(lox, loy, bx, by) < 0.0 || cross(bx, by, hix, hiy) < 0.0))
                break;
            ++j;
        }
        out.push_back(p[j]);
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
