#include "render/strokeraster.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Cells from .. to of a pixel row.
struct Span {
    int from, to;
};

// Coordinates here are clipped to a picture, well inside the int range.
int ifloor(double v)
{
    const int i = int(v);
    return i - (v < i ? 1 : 0);
}

int iceil(double v)
{
    const int i = int(v);
    return i + (v > i ? 1 : 0);
}

// A covered share (signed, of 1) as an alpha of 0..255.
inline quint32 coverage(float share)
{
    return quint32(std::min(1.0f, std::abs(share)) * 255.0f + 0.5f);
}

// Source over: the opaque colour at the given alpha over the pixel,
// (colour a + pixel (255 - a)) / 255 for every channel, rounded once.
inline void blend(quint32& pixel, quint32 colour, quint32 alpha)
{
    const quint32 rest = 255 - alpha;
    quint32 t = (colour & 0xff00ff) * alpha + (pixel & 0xff00ff) * rest;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 x = ((colour >> 8) & 0xff00ff) * alpha + ((pixel >> 8) & 0xff00ff) * rest;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    pixel = x | t;
}

// Pixels from .. to of a row at one covered share, where the stroke's
// coverage holds between the cells its sides touch.
void paintRun(quint32* line, int from, int to, float share, quint32 colour)
{
    const quint32 alpha = coverage(share);
    if (alpha == 255)
        std::fill(line + from, line + std::max(from, to + 1), colour);
    else if (alpha > 0)
        for (int x = from; x <= to; ++x)
            blend(line[x], colour, alpha);
}

// Adds what one side closes off within a pixel row: the side runs from xa to
// xb across the row over a height d (signed by its sense). Cell i receives
// g(i + 1) - g(i), g(t) being d times the share of pixel column t - 1..t
// that lies right of the side, averaged along it, so that the running sum
// along the row gives each pixel's covered share.
//
// Only the columns shown (from .. to) are walked: the part of the side left
// of them lies left of every pixel shown and adds its whole height in the
// cell before them; the part right of them closes off nothing shown. A
// stroke far wider than the picture costs what one as wide as it does.
Span accumulate(float* cell, double xa, double xb, double d, int from, int to)
{
    if (xa > xb)
        std::swap(xa, xb);
    const double lo = from;
    const double hi = to + 1.0;
    int start = INT_MAX; // the first cell written
    if (!(xa >= lo && xb <= hi)) [[unlikely]] {
        if (xb < lo) {
            // Wholly left of the columns shown: its whole height, before them.
            cell[from - 1] += float(d);
            return { from - 1, from - 1 };
        }
        if (xa >= hi) // wholly right: the running sum holds up to the cell after them
            return { to + 1, to + 1 };
        // Partly outside (so not upright): x runs evenly along the side, and
        // so does its height.
        const double width = xb - xa;
        if (xa < lo) {
            cell[from - 1] += float(d * (lo - xa) / width);
            start = from - 1;
        }
        const double a = std::max(xa, lo);
        const double b = std::min(xb, hi);
        d *= (b - a) / width;
        xa = a;
        xb = b;
    }
    const int ia = ifloor(xa);
    const int ib = iceil(xb);
    if (ib <= ia + 1) {
        // Within one column: the share right of the side's mean x.
        const double f = 0.5 * (xa + xb) - ia;
        cell[ia] += float(d * (1.0 - f));
        cell[ia + 1] += float(d * f);
        return { std::min(ia, start), ia + 1 };
    }
    // Across columns: g(t) = d [Q(t - xa) - Q(t - xb) - Q(t - 1 - xa) + Q(t - 1 - xb)] / (xb - xa),
    // Q(u) = max(u, 0)^2 / 2. With fa, fb the parts of the first and the
    // last column the side crosses, g(ia + 1) = k (1 - fa)^2 / 2, g(ia + 2) =
    // k (1.5 - fa), then k more per column, and g(ib) = d - k fb^2 / 2.
    const double k = d / (xb - xa);
    const double fa = xa - ia;
    const double fb = xb - (ib - 1);
    const double first = 0.5 * k * (1.0 - fa) * (1.0 - fa);
    const double last = 0.5 * k * fb * fb;
    cell[ia] += float(first);
    if (ib == ia + 2) {
        cell[ia + 1] += float(d - first - last);
    } else {
        double g = k * (1.5 - fa);
        cell[ia + 1] += float(g - first);
        for (int i = ia + 2; i < ib - 1; ++i)
            cell[i] += float(k);
        g += (ib - ia - 3) * k;
        cell[ib - 1] += float(d - last - g);
    }
    cell[ib] += float(last);
    return { std::min(ia, start), ib };
}

// The covered shares, right of a side that crosses a whole pixel row from
// xa to xb, of the pixels from ifloor(min(xa, xb)) on: g(t) of accumulate
// (d = 1) at their right edges, into share[]; returns how many there are
// (the pixels after them lie wholly right of the side), or 0 when more than
// the room given.
int sideShares(double xa, double xb, float* share, int room, int& first)
{
    if (xa > xb)
        std::swap(xa, xb);
    const int ia = ifloor(xa);
    const int ib = iceil(xb);
    first = ia;
    if (ib <= ia + 1) {
        share[0] = float(1.0 - (0.5 * (xa + xb) - ia));
        return 1;
    }
    const int n = ib - ia;
    if (n > room)
        return 0;
    const double k = 1.0 / (xb - xa);
    const double fa = xa - ia;
    const double fb = xb - (ib - 1);
    share[0] = float(0.5 * k * (1.0 - fa) * (1.0 - fa));
    double g = k * (1.5 - fa);
    for (int j = 1; j < n - 1; ++j, g += k)
        share[j] = float(g);
    share[n - 1] = float(1.0 - 0.5 * k * fb * fb);
    return n;
}

} // namespace

bool StrokeRaster::handles(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

StrokeRaster::StrokeRaster(QImage& picture, std::vector<QRect> clip)
    : m_picture(picture)
    , m_clip(std::move(clip))
{
}

void StrokeRaster::stroke(QPointF a, QPointF b, double width)
{
    if (!(width > 0.0) || !std::isfinite(width))
        return;
    // Wider than any picture: the same strip across it, and the corners'
    // arithmetic stays far from overflow.
    width = std::min(width, maxwidth);
    const double half = 0.5 * width;
    // Reach of the stroke beyond its centre line, with a pixel to spare.
    const double margin = width + 2.0;
    for (const QRect& clip : m_clip) {
        if (clip.isEmpty())
            continue;
        // The centre line cut to the clip widened by the margin (Liang and
        // Barsky): what lies beyond cannot reach the clip, and the cut ends
        // lie outside it.
        const double origin[2] = { a.x(), a.y() };
        const double delta[2] = { b.x() - a.x(), b.y() - a.y() };
        const double low[2] = { clip.left() - margin, clip.top() - margin };
        const double high[2] = { clip.right() + 1 + margin, clip.bottom() + 1 + margin };
        double t0 = 0.0;
        double t1 = 1.0;
        bool outside = false;
        for (int i = 0; i < 2 && !outside; ++i) {
            if (delta[i] == 0.0) {
                outside = origin[i] < low[i] || origin[i] > high[i];
                continue;
            }
            double tl = (low[i] - origin[i]) / delta[i];
            double th = (high[i] - origin[i]) / delta[i];
            if (tl > th)
                std::swap(tl, th);
            t0 = std::max(t0, tl);
            t1 = std::min(t1, th);
            outside = !(t0 < t1);
        }
        if (outside)
            continue;
        const QPointF p(origin[0] + t0 * delta[0], origin[1] + t0 * delta[1]);
        const QPointF q(origin[0] + t1 * delta[0], origin[1] + t1 * delta[1]);
        const double dx = q.x() - p.x();
        const double dy = q.y() - p.y();
        const double length = std::sqrt(dx * dx + dy * dy);
        if (!(length > 0.0))
            continue;
        const QPointF normal(-dy / length * half, dx / length * half);
        const QPointF corners[4] = { p + normal, q + normal, q - normal, p - normal };
        fill(corners, clip);
    }
}

void StrokeRaster::fill(const QPointF* corners, const QRect& clip)
{
    // The four sides, each from its upper end down, with the sense in which
    // the outline runs along it (+1 downwards).
    struct Side {
        double x0, y0, y1, slope, sense;
    };
    Side sides[4];
    int count = 0;
    double top = corners[0].y(), bottom = top, left = corners[0].x(), right = left;
    for (int e = 0; e < 4; ++e) {
        const QPointF& p = corners[e];
        const QPointF& q = corners[(e + 1) % 4];
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        if (p.y() == q.y())
            continue;
        if (p.y() < q.y())
            sides[count++] = { p.x(), p.y(), q.y(), (q.x() - p.x()) / (q.y() - p.y()), 1.0 };
        else
            sides[count++] = { q.x(), q.y(), p.y(), (p.x() - q.x()) / (p.y() - q.y()), -1.0 };
    }
    // Only the rows and columns of the clip are walked; the bounds are taken
    // to it first, so that no coordinate far outside turns into an int.
    auto near = [](double v, int lo, int hi) { return std::clamp(v, lo - 4.0, hi + 4.0); };
    const int firstRow = std::max(ifloor(near(top, clip.top(), clip.bottom())), clip.top());
    const int lastRow = std::min(iceil(near(bottom, clip.top(), clip.bottom())) - 1, clip.bottom());
    if (firstRow > lastRow)
        return;
    // A spare cell either side for x a rounding step beyond the corners, and
    // the cell before the clip, which takes what lies left of it.
    m_left = std::max(ifloor(near(left, clip.left(), clip.right())) - 1, clip.left() - 2);
    const int rightCell
        = std::min(iceil(near(right, clip.left(), clip.right())) + 2, clip.right() + 3);
    const std::size_t cells = std::size_t(rightCell - m_left + 1);
    if (m_cells.size() < cells)
        m_cells.resize(cells, 0.0f);
    float* cell = m_cells.data() - m_left;

    // Kept apart from the pixels, which the compiler must otherwise assume
    // they might share memory with.
    const quint32 colour = m_color;
    const int clipLeft = clip.left();
    const int clipRight = clip.right();
    // The painter drawing on the picture holds these same pixels; bits()
    // would detach a shared picture from them.
    uchar* bits = const_cast<uchar*>(m_picture.constBits());
    const qsizetype stride = m_picture.bytesPerLine();
    // Rows that only the two long sides cross, each over its full height
    // (corners 0-1 and 2-3; the ends are 1-2 and 3-0), take a shorter way
    // when the stroke lies inside the clip across: the pixels left of the
    // left side's run are untouched, those between the runs fully covered.
    int middleFirst = 0;
    int middleLast = -1;
    const int rowLo = clip.top();
    const int rowHi = clip.bottom();
    const double capP0 = near(std::min(corners[3].y(), corners[0].y()), rowLo, rowHi);
    const double capP1 = near(std::max(corners[3].y(), corners[0].y()), rowLo, rowHi);
    const double capQ0 = near(std::min(corners[1].y(), corners[2].y()), rowLo, rowHi);
    const double capQ1 = near(std::max(corners[1].y(), corners[2].y()), rowLo, rowHi);
    if (left >= clipLeft && right < clipRight + 1) {
        if (capP1 <= capQ0) {
            middleFirst = iceil(capP1);
            middleLast = ifloor(capQ0) - 1;
        } else if (capQ1 <= capP0) {
            middleFirst = iceil(capQ1);
            middleLast = ifloor(capP0) - 1;
        }
    }
    // The long sides' x at height y, the left one first.
    QPointF leftStart = corners[0];
    QPointF rightStart = corners[3];
    const double slope = (corners[1].x() - corners[0].x()) / (corners[1].y() - corners[0].y());
    if (corners[3].x() - corners[3].y() * slope < corners[0].x() - corners[0].y() * slope)
        std::swap(leftStart, rightStart);
    constexpr int room = 64;
    float leftShare[room];
    float rightShare[room];

    for (int row = firstRow; row <= lastRow; ++row) {
        if (row >= middleFirst && row <= middleLast) {
            auto* line = reinterpret_cast<quint32*>(bits + row * stride);
            const double l0 = leftStart.x() + (row - leftStart.y()) * slope;
            const double r0 = rightStart.x() + (row - rightStart.y()) * slope;
            int lf = 0;
            int rf = 0;
            const int ln = sideShares(l0, l0 + slope, leftShare, room, lf);
            const int rn = sideShares(r0, r0 + slope, rightShare, room, rf);
            if (ln > 0 && rn > 0 && lf + ln <= rf) {
                for (int j = 0; j < ln; ++j)
                    blend(line[lf + j], colour, coverage(leftShare[j]));
                std::fill(line + lf + ln, line + rf, colour);
                for (int j = 0; j < rn; ++j)
                    blend(line[rf + j], colour, coverage(1.0f - rightShare[j]));
                continue;
            }
        }
        // The cells each side touches: one run per side.
        Span touched[4];
        int runs = 0;
        for (int e = 0; e < count; ++e) {
            const Side& s = sides[e];
            const double y0 = std::max(s.y0, double(row));
            const double y1 = std::min(s.y1, double(row + 1));
            if (y1 > y0)
                touched[runs++] = accumulate(cell, s.x0 + (y0 - s.y0) * s.slope,
                    s.x0 + (y1 - s.y0) * s.slope, (y1 - y0) * s.sense, clipLeft, clipRight);
        }
        for (int r = 1; r < runs; ++r)
            for (int q = r; q > 0 && touched[q].from < touched[q - 1].from; --q)
                std::swap(touched[q], touched[q - 1]);
        // The running sum of the signed areas is the covered share of each
        // pixel: it changes only in the touched cells (cleared on the way for
        // the next row) and holds between them, where a flat stretch of the
        // stroke is filled at one coverage.
        auto* line = reinterpret_cast<quint32*>(bits + row * stride);
        float sum = 0.0f;
        int x = runs > 0 ? touched[0].from : 0;
        for (int r = 0; r < runs; ++r) {
            const int from = touched[r].from;
            const int to = touched[r].to;
            if (from > x) {
                paintRun(line, std::max(x, clipLeft), std::min(from - 1, clipRight), sum, colour);
                x = from;
            }
            const int shownFrom = std::max(x, clipLeft);
            const int shownTo = std::min(to, clipRight);
            for (; x < shownFrom && x <= to; ++x) {
                sum += cell[x];
                cell[x] = 0.0f;
            }
            for (; x <= shownTo; ++x) {
                sum += cell[x];
                cell[x] = 0.0f;
                blend(line[x], colour, coverage(sum));
            }
            for (; x <= to; ++x) {
                sum += cell[x];
                cell[x] = 0.0f;
            }
        }
    }
}
