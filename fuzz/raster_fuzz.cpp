// Strokes, rectangles and pixel-wide lines of any coordinates, widths and
// clips written straight into a picture's pixels: no crash, no undefined
// behaviour, no read or write outside the picture (the address sanitizer
// watches its ends), no pixel outside the clip changed, and a stroke of
// ordinary numbers covering each pixel of the clip by its exact share.
#include "render/rectfill.h"
#include "render/strokeraster.h"

#include "../tests/render/coveredarea.h"

#include <QGuiApplication>
#include <QImage>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "raster fuzz: %s\n", what);
        std::abort();
    }
}

// Reads the input as a stream of values; past its end every value is 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    bool more() const { return m_at < m_size; }
    // A coordinate or a width: mostly near the picture, at whole, half and
    // 1/64 pixels or anywhere between, sometimes anything a double holds.
    double number()
    {
        const std::uint8_t kind = byte();
        std::uint8_t raw[8] = {};
        for (std::uint8_t& b : raw)
            b = byte();
        double v = 0.0;
        std::memcpy(&v, raw, sizeof v);
        const double near = double(std::int16_t(raw[0] | (raw[1] << 8))) / 256.0;
        switch (kind % 10) {
        case 0:
            return double(std::int8_t(raw[0]));
        case 1:
            return double(std::int16_t(raw[0] | (raw[1] << 8))) / 64.0;
        case 2:
            return near + double(raw[2]) / 65536.0;
        case 3:
            return std::ldexp(near == 0.0 ? 1.0 : near, int(raw[2]) - 128);
        case 4:
            return near * (1.0 + std::ldexp(double(raw[3]), -60)); // a hair off
        case 5:
            return -v;
        default:
            return v; // anything, NaN, infinities and the smallest doubles included
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

struct Stroke {
    QPointF a, b;
    double width;
    QRgb colour;
};

struct Fill {
    QTransform t;
    QPointF a, b; // a rectangle's corners, or a line's ends
    bool line, square;
    QRgb colour;
};

// The picture after the strokes and fills, from the ground.
QImage draw(const QImage& ground, const std::vector<QRect>& clip,
    const std::vector<Stroke>& strokes, const std::vector<Fill>& fills)
{
    QImage picture = ground.copy();
    StrokeRaster raster(picture, clip);
    for (const Stroke& s : strokes) {
        raster.setColor(s.colour);
        raster.stroke(s.a, s.b, s.width);
    }
    RectFill fill(picture, clip);
    for (const Fill& f : fills) {
        if (f.line)
            fill.hairline(f.t, f.a, f.b, 1.0, f.square, f.colour);
        else
            fill.fill(f.t, QRectF(f.a, f.b), f.colour);
    }
    return picture;
}

// Whether a stroke's numbers are ordinary enough for its exact shares to be
// worked out to far below a level: nothing a picture's stroke could not be.
bool ordinary(const Stroke& s)
{
    for (double v : { s.a.x(), s.a.y(), s.b.x(), s.b.y() })
        if (!(std::abs(v) <= 1e5))
            return false;
    return s.width >= 1e-3 && s.width <= 1e5 && s.a != s.b;
}

// The stroke alone on white, clipped to one rectangle: each pixel of the
// clip covered by its exact share, to the nearest level or the next; the
// others white.
void checkShares(const Stroke& s, const QRect& clip, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    StrokeRaster raster(picture, { clip });
    raster.setColor(qRgb(0, 0, 0));
    raster.stroke(s.a, s.b, s.width);
    const QRect shown = clip & picture.rect();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int expected = shown.contains(x, y)
                ? 255 - int(std::lround(255 * coveredShare(s.a, s.b, s.width, x, y)))
                : 255;
            if (std::abs(qRed(picture.pixel(x, y)) - expected) > 1) {
                std::fprintf(stderr, "pixel %d,%d: %d, exactly %d\n", x, y,
                    qRed(picture.pixel(x, y)), expected);
                check(false, "a stroke's pixel is not its exact share");
            }
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    const int width = 1 + in.byte() % 96;
    const int height = 1 + in.byte() % 128;
    const QImage::Format format
        = in.byte() % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage ground(width, height, format);
    const std::uint8_t shade = in.byte();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = (shade & 1) ? 255 : (x * 37 + y * 11 + shade) & 255;
            ground.setPixel(x, y, qRgb(v, 255 - v, (v * 3) & 255));
        }
    // Clip rectangles anywhere, past the picture too.
    std::vector<QRect> clip;
    const int clips = 1 + in.byte() % 3;
    for (int i = 0; i < clips; ++i) {
        const int x = int(in.byte() % (width + 16)) - 8;
        const int y = int(in.byte() % (height + 16)) - 8;
        clip.emplace_back(x, y, int(in.byte() % (width + 16)), int(in.byte() % (height + 16)));
    }
    std::vector<Stroke> strokes;
    const int strokeCount = 1 + in.byte() % 4;
    for (int i = 0; i < strokeCount; ++i) {
        Stroke s;
        s.a = QPointF(in.number(), in.number());
        s.b = QPointF(in.number(), in.number());
        s.width = in.number();
        s.colour = qRgb(in.byte(), in.byte(), in.byte());
        strokes.push_back(s);
    }
    std::vector<Fill> fills;
    const int fillCount = in.byte() % 3;
    for (int i = 0; i < fillCount; ++i) {
        Fill f;
        const double scale = in.number();
        f.t = QTransform::fromTranslate(in.number(), in.number()).scale(scale, scale);
        f.a = QPointF(in.number(), in.number());
        f.b = QPointF(in.number(), in.number());
        f.line = in.byte() % 2;
        f.square = in.byte() % 2;
        f.colour = qRgb(in.byte(), in.byte(), in.byte());
        fills.push_back(f);
    }

    const QImage drawn = draw(ground, clip, strokes, fills);
    // Every pixel outside the clip as it was.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool inside = false;
            for (const QRect& r : clip)
                inside = inside || r.contains(x, y);
            if (!inside)
                check(drawn.pixel(x, y) == ground.pixel(x, y), "a pixel outside the clip changed");
        }
    if (StrokeRaster::available() && ordinary(strokes.front()))
        checkShares(strokes.front(), clip.front(), ground.size());
    return 0;
}
