#pragma once

#include <QPointF>

#include <cmath>
#include <utility>
#include <vector>

// The share of pixel (px, py) that the stroke's rectangle covers, worked out
// on its own: the rectangle cut to the pixel's square (one half-plane at a
// time), then the cut polygon's area.
inline double coveredShare(const QPointF& a, const QPointF& b, double width, int px, int py)
{
    using P = std::pair<long double, long double>;
    const long double dx = b.x() - a.x(), dy = b.y() - a.y();
    const long double length = std::sqrt(dx * dx + dy * dy);
    const long double nx = -dy / length * width / 2, ny = dx / length * width / 2;
    std::vector<P> poly { { a.x() + nx, a.y() + ny }, { b.x() + nx, b.y() + ny },
        { b.x() - nx, b.y() - ny }, { a.x() - nx, a.y() - ny } };
    // Keeps the part where s * (coordinate k) <= limit.
    auto cut = [&](int k, long double s, long double limit) {
        std::vector<P> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const P& p = poly[i];
            const P& q = poly[(i + 1) % poly.size()];
            const long double vp = s * (k == 0 ? p.first : p.second) - limit;
            const long double vq = s * (k == 0 ? q.first : q.second) - limit;
            if (vp <= 0)
                out.push_back(p);
            if ((vp < 0 && vq > 0) || (vp > 0 && vq < 0)) {
                const long double t = vp / (vp - vq);
                out.push_back(
                    { p.first + t * (q.first - p.first), p.second + t * (q.second - p.second) });
            }
        }
        poly = out;
    };
    cut(0, -1, -px);
    cut(0, 1, px + 1);
    cut(1, -1, -py);
    cut(1, 1, py + 1);
    long double area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const P& p = poly[i];
        const P& q = poly[(i + 1) % poly.size()];
        area += p.first * q.second - q.first * p.second;
    }
    return double(std::fabs(area) / 2);
}
