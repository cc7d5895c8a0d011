#include "render/rectfill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Qt's fixed-point numbers: 16.16 for the rectangle's edges, 26.6 for the
// ends of a line.
using Fixed = std::int64_t;
constexpr Fixed one = 65536;

Fixed tofixed(double x)
{
    return Fixed(x * double(one));
}

// x * a / 255 for each of the four bytes of x, rounded as Qt rounds it.
inline quint32 bytemul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

bool plainscale(const QTransform& t)
{
    return t.type() <= QTransform::TxScale && t.m11() > 0.0 && t.m11() == t.m22();
}

} // namespace

bool RectFill::handles(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

RectFill::RectFill(QImage& picture, std::vector<QRect> clip)
    : m_picture(picture)
{
    // Every pixel written lies in a clip rectangle: one reaching past the
    // picture is cut to it.
    for (const QRect& r : clip)
        if (const QRect in = r & picture.rect(); !in.isEmpty())
            m_clip.push_back(in);
    for (const QRect& r : m_clip)
        m_bounds |= r;
    // The painter drawing on the picture holds these same pixels; bits()
    // would detach a shared picture from them.
    m_bits = const_cast<uchar*>(m_picture.constBits());
    m_stride = m_picture.bytesPerLine();
}

void RectFill::span(int x, int length, int y, int coverage, QRgb colour)
{
    if (coverage <= 0 || length <= 0)
        return;
    for (const QRect& c : m_clip) {
        if (y < c.top() || y > c.bottom())
            continue;
        const int from = std::max(x, c.left());
        const int to = std::min(x + length - 1, c.right());
        if (from > to)
            continue;
        auto* row = reinterpret_cast<quint32*>(m_bits + m_stride * y);
        if (coverage >= 255) {
            std::fill(row + from, row + to + 1, quint32(colour));
        } else {
            const quint32 ink = bytemul(colour, quint32(coverage));
            const quint32 rest = 255 - quint32(coverage);
            for (int i = from; i <= to; ++i)
                row[i] = ink + bytemul(row[i], rest);
        }
    }
}

void RectFill::pixel(int x, int y, int coverage, QRgb colour)
{
    for (const QRect& c : m_clip) {
        if (!c.contains(x, y))
            continue;
        auto* p = reinterpret_cast<quint32*>(m_bits + m_stride * y) + x;
        const quint32 ink = bytemul(colour, quint32(coverage));
        *p = ink + bytemul(*p, (~ink) >> 24);
        return;
    }
}

bool RectFill::fill(const QTransform& t, const QRectF& r, QRgb colour)
{
    if (!plainscale(t) || qAlpha(colour) != 255 || m_clip.empty())
        return false;
    const QRectF nr = r.normalized();
    if (nr.isEmpty())
        return true;
    // The rectangle is a thick line from the middle of its left side to the
    // middle of its right side, as Qt takes it.
    const QPointF a = t.map((nr.topLeft() + nr.bottomLeft()) * 0.5f);
    const QPointF b = t.map((nr.topRight() + nr.bottomRight()) * 0.5f);
    double width = nr.height() / nr.width();
    // A rectangle less than a few of the smallest doubles tall for its width
    // covers nothing; its width's inverse, below, would not be finite.
    if (a == b || !(width > 0.0) || !std::isfinite(1 / width))
        return true;
    // Qt cuts a line that reaches out of its clip's bounds and adjusts its
    // width in a way that moves the edges by rounding: such rectangles stay
    // with the painter.
    const double reach = std::abs(b.x() - a.x()) * width * 0.5;
    if (!(a.x() >= m_bounds.left() && b.x() <= m_bounds.right() + 1
            && a.y() - reach >= m_bounds.top() && a.y() + reach <= m_bounds.bottom() + 1))
        return false;

    // Along the axes, in Qt's order of operations.
    const double x = (a.x() + b.x()) * 0.5f;
    const double dx = std::abs(b.x() - a.x()) * 0.5f;
    const double dy = width * dx;
    double top = a.y() - dy;
    double bottom = a.y() + dy;
    width = 1 / width;
    const double halfWidth = 0.5f * width * (bottom - top);
    const QRect& clip = m_bounds;
    const double left = std::clamp(x - halfWidth, double(clip.left()), double(clip.right() + 1));
    const double right = std::clamp(x + halfWidth, double(clip.left()), double(clip.right() + 1));
    top = std::clamp(top, double(clip.top()), double(clip.bottom() + 1));
    bottom = std::clamp(bottom, double(clip.top()), double(clip.bottom() + 1));
    const auto tiny = [](double p, double q) { return int((q - p) * 64.) == 0; };
    if (tiny(left, right) || tiny(top, bottom))
        return true;

    const int iLeft = int(left);
    const int iRight = int(right);
    const Fixed leftWidth = Fixed(iLeft + 1) * one - tofixed(left);
    const Fixed rightWidth = tofixed(right) - Fixed(iRight) * one;
    Fixed coverage[3];
    int xs[3];
    int lengths[3];
    int n = 1;
    if (iLeft == iRight) {
        coverage[0] = (leftWidth == one ? rightWidth : rightWidth + leftWidth - one) * 255;
        xs[0] = iLeft;
        lengths[0] = 1;
    } else {
        coverage[0] = leftWidth * 255;
        xs[0] = iLeft;
        lengths[0] = 1;
        if (leftWidth == one) {
            lengths[0] = iRight - iLeft;
        } else if (iRight - iLeft > 1) {
            coverage[1] = Fixed(255) * one;
            xs[1] = iLeft + 1;
            lengths[1] = iRight - iLeft - 1;
            ++n;
        }
        if (rightWidth) {
            coverage[n] = rightWidth * 255;
            xs[n] = iRight;
            lengths[n] = 1;
            ++n;
        }
    }
    const Fixed firstRow = Fixed(int(top)) * one;
    const Fixed lastRow = Fixed(int(bottom)) * one;
    const Fixed yTop = tofixed(top);
    const Fixed yBottom = tofixed(bottom);
    const auto share
        = [&](Fixed height, int i) { return int(((height * coverage[i]) >> 16) >> 16); };
    // Inside one clip rectangle (as nearly always) the rows between the
    // first and the last are all alike: each span's colour is worked out
    // once and its pixels written in a plain loop.
    const int firstPixel = xs[0];
    const int lastPixel = xs[n - 1] + lengths[n - 1] - 1;
    const int rowFirst = int(firstRow >> 16);
    const int rowLast = std::min(int(lastRow >> 16), clip.bottom());
    const QRect* inside = nullptr;
    for (const QRect& c : m_clip)
        if (c.left() <= firstPixel && c.right() >= lastPixel && c.top() <= rowFirst
            && c.bottom() >= rowLast)
            inside = &c;
    Fixed y = firstRow;
    if (inside) {
        quint32 ink[3];
        quint32 rest[3];
        bool solid[3];
        for (int i = 0; i < n; ++i) {
            const int c = share(one, i);
            solid[i] = c >= 255;
            ink[i] = bytemul(colour, quint32(std::max(c, 0)));
            rest[i] = 255 - quint32(std::clamp(c, 0, 255));
        }
        const bool edged
            = n == 3 && lengths[0] == 1 && lengths[2] == 1 && solid[1] && !solid[0] && !solid[2];
        for (; y <= lastRow; y += one) {
            const int row = int(y >> 16);
            if (row > clip.bottom())
                return true;
            const Fixed height = std::min(y + one, yBottom) - std::max(y, yTop);
            if (height != one) {
                for (int i = 0; i < n; ++i)
                    span(xs[i], lengths[i], row, share(height, i), colour);
                continue;
            }
            auto* pixels = reinterpret_cast<quint32*>(m_bits + m_stride * row);
            if (edged) {
                // The usual cell: an edge pixel each side of a solid run.
                quint32* p = pixels + xs[0];
                *p = ink[0] + bytemul(*p, rest[0]);
                std::fill(p + 1, p + 1 + lengths[1], quint32(colour));
                p += 1 + lengths[1];
                *p = ink[2] + bytemul(*p, rest[2]);
                continue;
            }
            for (int i = 0; i < n; ++i) {
                quint32* p = pixels + xs[i];
                quint32* const end = p + lengths[i];
                if (solid[i]) {
                    std::fill(p, end, quint32(colour));
                } else if (rest[i] < 255) {
                    for (; p != end; ++p)
                        *p = ink[i] + bytemul(*p, rest[i]);
                }
            }
        }
        return true;
    }
    for (; y <= lastRow; y += one) {
        const Fixed height = std::min(y + one, yBottom) - std::max(y, yTop);
        const int row = int(y >> 16);
        if (row > clip.bottom())
            break;
        for (int i = 0; i < n; ++i)
            span(xs[i], lengths[i], row, share(height, i), colour);
    }
    return true;
}

bool RectFill::takesLines(const QTransform& t, double pen, QRgb colour) const
{
    // One clip rectangle: Qt's stroker writes the pixels itself only then.
    return t.type() <= QTransform::TxTranslate && qAlpha(colour) == 255 && m_clip.size() == 1
        && pen == 1.0;
}

bool RectFill::hairline(
    const QTransform& t, QPointF a, QPointF b, double pen, bool square, QRgb colour)
{
    if (!takesLines(t, pen, colour) || a == b)
        return false;
    a = t.map(a);
    b = t.map(b);
    // Lines that Qt's stroker would cut at the edge of the picture stay
    // with it.
    const QRect device = m_picture.rect();
    for (const QPointF& p : { a, b })
        if (!(p.x() >= device.left() && p.x() <= device.right() + 1 && p.y() >= device.top()
                && p.y() <= device.bottom() + 1))
            return false;

    const QRect clip = m_clip.front() & device;
    // Steps along the line's longer direction (s), with the position across
    // it (c) in 16.16, as Qt's stroker takes them: each step puts ink into
    // the two pixels the line passes between.
    int x1 = int(a.x() * 64.);
    int y1 = int(a.y() * 64.);
    int x2 = int(b.x() * 64.);
    int y2 = int(b.y() * 64.);
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    int s1 = steep ? y1 : x1;
    int s2 = steep ? y2 : x2;
    int c1 = steep ? x1 : y1;
    int c2 = steep ? x2 : y2;
    const int ds = s2 - s1;
    if (ds == 0)
        return true;
    const int dc = c2 - c1;
    const int inc = std::abs(dc) > 0x7fff ? int((qint64(dc) * 65536) / ds) : (dc * 65536) / ds;
    if (s1 > s2) {
        std::swap(s1, s2);
        std::swap(c1, c2);
    }
    int across = (c1 - 32) * (1 << 10);
    across -= (((s1 & 63) - 32) * inc) >> 6;
    if (square) {
        s1 -= 32;
        across -= inc >> 1;
        s2 += 32;
    }
    int s = s1 >> 6;
    const int send = s2 >> 6;
    int alphaStart;
    int alphaEnd;
    if (s == send) {
        alphaStart = s2 - s1;
        alphaEnd = 0;
    } else {
        alphaStart = 64 - (s1 & 63);
        alphaEnd = s2 & 63;
    }
    const auto put = [&](int x, int y, int coverage) {
        if (x < clip.left() || x > clip.right() || y < clip.top() || y > clip.bottom())
            return;
        auto* p = reinterpret_cast<quint32*>(m_bits + m_stride * y) + x;
        const quint32 c = bytemul(colour, quint32(coverage));
        *p = c + bytemul(*p, (~c) >> 24);
    };
    const auto two = [&](int along, int share) {
        const int alpha = quint8(across >> 8);
        const int at = across >> 16;
        const int first = (255 - alpha) * share >> 6;
        const int second = alpha * share >> 6;
        if (steep) {
            put(at, along, first);
            put(at + 1, along, second);
        } else {
            put(along, at, first);
            put(along, at + 1, second);
        }
    };
    two(s, alphaStart);
    across += inc;
    for (++s; s < send; ++s) {
        two(s, 64);
        across += inc;
    }
    if (alphaEnd)
        two(s, alphaEnd);
    return true;
}
