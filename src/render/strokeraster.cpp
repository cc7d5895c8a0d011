#include "render/strokeraster.h"

#include <algorithm>
#include <climits>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The covered shares of the pixels of a row between two parallel sides that
// cross the whole row over the same run (the rows of a stroke away from its
// ends), each pixel worked out on its own, with no branch that depends on
// where the sides fall: four pixels at a time, and no misjudged jumps. The x
// of pixels and sides are taken from the first pixel of the row that either
// side touches, so they stay small and single precision holds the shares to
// far below a level.
struct Band {
    float run; // how far each side runs across the row
    float perpixel; // 1 / run
    bool upright; // a run too short to divide by: each side taken at its mean x

    // The share of pixel c (x from c to c + 1) that lies right of a side from
    // x = a to a + run: along the side, the part of the pixel's width right
    // of it, averaged. Each piece of the side left of the pixel adds its
    // whole length, each piece across it its mean share.
    float right(float a, float c) const
    {
        if (upright)
            return std::clamp(c + 1.0f - (a + 0.5f * run), 0.0f, 1.0f);
        const float b = a + run;
        const float lo = std::clamp(a, c, c + 1.0f);
        const float hi = std::clamp(b, c, c + 1.0f);
        const float left = std::max(0.0f, std::min(b, c) - a);
        return (left + (hi - lo) * (c + 1.0f - 0.5f * (lo + hi))) * perpixel;
    }

    // The alpha of pixel c between sides starting at a (left) and b (right).
    quint32 alpha(float a, float b, float c) const
    {
        const float share = std::clamp(right(a, c) - right(b, c), 0.0f, 1.0f);
        return quint32(share * 255.0f + 0.5f);
    }
};

#if defined(__SSE2__)
// The same shares, of pixels c .. c + 3 at once, as alphas.
inline __m128i bandAlphas(const Band& band, __m128 a, __m128 b, __m128 c)
{
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 run = _mm_set1_ps(band.run);
    const __m128 c1 = _mm_add_ps(c, one);
    auto right = [&](__m128 from) {
        if (band.upright) {
            const __m128 mean = _mm_add_ps(from, _mm_mul_ps(half, run));
            return _mm_min_ps(one, _mm_max_ps(zero, _mm_sub_ps(c1, mean)));
        }
        const __m128 to = _mm_add_ps(from, run);
        const __m128 lo = _mm_min_ps(c1, _mm_max_ps(from, c));
        const __m128 hi = _mm_min_ps(c1, _mm_max_ps(to, c));
        const __m128 left = _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(to, c), from));
        const __m128 across
            = _mm_mul_ps(_mm_sub_ps(hi, lo), _mm_sub_ps(c1, _mm_mul_ps(half, _mm_add_ps(lo, hi))));
        return _mm_mul_ps(_mm_add_ps(left, across), _mm_set1_ps(band.perpixel));
    };
    const __m128 share = _mm_min_ps(one, _mm_max_ps(zero, _mm_sub_ps(right(a), right(b))));
    return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(share, _mm_set1_ps(255.0f)), half));
}

// Source over for four pixels at once, as blend() does each: colour16 holds
// the colour's channels as 16-bit lanes, twice.
inline __m128i blend4(__m128i pixels, __m128i alphas, __m128i colour16)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i round = _mm_set1_epi16(0x80);
    __m128i a = _mm_packs_epi32(alphas, alphas);
    a = _mm_unpacklo_epi16(a, a);
    auto mix = [&](__m128i p, __m128i al) {
        __m128i t = _mm_add_epi16(
            _mm_mullo_epi16(colour16, al), _mm_mullo_epi16(p, _mm_sub_epi16(full, al)));
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), round);
        return _mm_srli_epi16(t, 8);
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi32(a, a));
    const __m128i hi = mix(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi32(a, a));
    return _mm_packus_epi16(lo, hi);
}
#endif

// Pixels from .. to of a row between the band's sides, starting at a and b
// (x relative to pixel from), inside the picture's columns limit at most.
void paintBand(
    quint32* line, int from, int to, int limit, const Band& band, float a, float b, quint32 colour)
{
    int x = from;
#if defined(__SSE2__)
    const __m128i colour16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(colour)), _mm_setzero_si128());
    const __m128 av = _mm_set1_ps(a);
    const __m128 bv = _mm_set1_ps(b);
    __m128 c = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
    const __m128 four = _mm_set1_ps(4.0f);
    // Four at a time while they lie in the picture's columns; the pixels
    // beyond to take alpha 0 and keep their colour.
    for (; x <= to && x + 3 <= limit; x += 4, c = _mm_add_ps(c, four)) {
        auto* p = reinterpret_cast<__m128i*>(line + x);
        _mm_storeu_si128(p, blend4(_mm_loadu_si128(p), bandAlphas(band, av, bv, c), colour16));
    }
#endif
    for (; x <= to; ++x)
        blend(line[x], colour, band.alpha(a, b, float(x - from)));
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
    // Rows that only the long sides cross: each pixel's covered share is the
    // share right of the left side less the share right of the right one.
    Band band;
    band.run = float(std::abs(slope));
    band.upright = band.run < 1.0f / 256.0f;
    band.perpixel = band.upright ? 0.0f : 1.0f / band.run;
    const double back = std::min(0.0, slope); // from a side's x at the row's top to its smaller x
    const int midFrom = std::max(middleFirst, firstRow);
    const int midTo = std::min(middleLast, lastRow);
    for (int row = midFrom; row <= midTo; ++row) {
        auto* line = reinterpret_cast<quint32*>(bits + row * stride);
        const double a = leftStart.x() + (row - leftStart.y()) * slope + back;
        const double b = rightStart.x() + (row - rightStart.y()) * slope + back;
        const int from = ifloor(a);
        const int to = std::min(iceil(b + band.run) - 1, clipRight);
        paintBand(line, from, to, clipRight, band, float(a - from), float(b - from), colour);
    }

    for (int row = firstRow; row <= lastRow; ++row) {
        if (row == midFrom && midFrom <= midTo) {
            row = midTo;
            continue;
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
