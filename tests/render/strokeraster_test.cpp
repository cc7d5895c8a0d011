#include "common/testsupport.h"

#include "render/strokeraster.h"
#include "render/surface.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A picture's darkness: the sum over its pixels of 255 - grey.
double ink(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    return sum;
}

struct Difference {
    int largest = 0; // largest channel difference of a pixel
    int marked = 0; // pixels differing by more than 16 levels
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int m = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
            d.largest = std::max(d.largest, m);
            d.marked += m > 16 ? 1 : 0;
        }
    }
    return d;
}

using Drawing = std::function<void(Surface&)>;

// The drawing on a fresh white picture, its strokes drawn straight into the
// pixels, or by the painter itself where the painter has a clip of its own
// (one that clips nothing here).
QImage paint(const Drawing& draw, QImage::Format format, double ratio, bool byPainter)
{
    QImage image(int(400 * ratio), int(300 * ratio), format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (byPainter)
        painter.setClipRect(QRect(-10, -10, 500, 400));
    PainterSurface g(painter);
    EXPECT_EQ(g.strokesDirectly(), !byPainter);
    draw(g);
    painter.end();
    return image;
}

// Strokes drawn straight into the pixels look like the painter's own: the
// same ink, nothing moved, a few levels apart where the painter's corners
// snap to 1/64 pixel or segments overlap at a joint.
TEST(StrokeRasterTest, StrokesLookLikeThePaintersLines)
{
    const std::vector<std::pair<const char*, Drawing>> drawings = {
        { "star of lines",
            [](Surface& g) {
                g.setColor(QColor(200, 30, 10));
                for (double deg :
                    { 0.0, 0.3, 7.0, 30.0, 45.0, 60.0, 89.5, 90.0, 135.0, 200.0, 333.0 }) {
                    const double r = deg * M_PI / 180;
                    g.drawLine(200.3, 150.6, 200.3 + 140 * std::cos(r), 150.6 + 140 * std::sin(r));
                }
            } },
        { "short lines",
            [](Surface& g) {
                g.setColor(QColor(0, 0, 160));
                for (int i = 0; i < 40; ++i)
                    g.drawLine(20 + 9.1 * i, 40 + 0.37 * i, 20.5 + 9.1 * i + 0.05 * i * (i % 3),
                        40.3 + 0.37 * i + 0.2 * (i % 4));
            } },
        { "dense sigmoid polyline",
            [](Surface& g) {
                std::vector<QPointF> p;
                for (int i = 0; i <= 700; ++i) {
                    const double x = 10 + i * 0.53;
                    p.emplace_back(x, 280 - 250 / (1 + std::pow(10.0, -(x - 200) / 30)));
                }
                g.setColor(QColor(0, 120, 0));
                g.drawPolyline(p);
            } },
        { "points",
            [](Surface& g) {
                // Lines of no length: squares of the pen's width. (Qt makes
                // them twice as wide at a device pixel ratio of 2.)
                g.setColor(QColor(90, 0, 90));
                for (int i = 0; i < 30; ++i)
                    g.drawLine(15 + 12.3 * i, 200 + 0.3 * i, 15 + 12.3 * i, 200 + 0.3 * i);
            } },
        { "frame and ticks",
            [](Surface& g) {
                g.setColor(QColor(1, 1, 1));
                g.drawRect(38, 28, 320, 240);
                for (int i = 0; i <= 10; ++i)
                    g.drawLine(38 + 32 * i, 268, 38 + 32 * i, 263);
            } },
    };
    for (const auto& [name, draw] : drawings) {
        for (double pen : { 1.5, 2.0, 3.0 }) {
            for (double ratio : { 1.0, 2.0 }) {
                if (ratio != 1.0 && std::string(name) == "points")
                    continue;
                for (QImage::Format format :
                    { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
                    const Drawing withPen = [&](Surface& g) {
                        g.setPenSize(pen);
                        draw(g);
                    };
                    const QImage direct = paint(withPen, format, ratio, false);
                    const QImage painted = paint(withPen, format, ratio, true);
                    const double a = ink(direct);
                    const double b = ink(painted);
                    const Difference d = compare(direct, painted);
                    const int inked = int(b / 255);
                    SCOPED_TRACE(std::string(name) + " pen " + std::to_string(pen) + " ratio "
                        + std::to_string(ratio) + " format " + std::to_string(int(format)));
                    ASSERT_GT(b, 0);
                    EXPECT_NEAR(a / b, 1.0, 0.01);
                    EXPECT_LE(d.largest, 40);
                    EXPECT_LE(d.marked, inked / 200 + 2);
                }
            }
        }
    }
}

// The strokes go into the pixels only where the painter would do nothing
// else with them: a plain raster picture, no clip, transform, opacity or
// composition of the painter's own, a colour without transparency.
TEST(StrokeRasterTest, OnlyPlainPaintsAreTakenOver)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PainterSurface g(painter);
    EXPECT_TRUE(g.strokesDirectly());
    painter.translate(10.5, 3);
    painter.scale(2, 2);
    EXPECT_TRUE(g.strokesDirectly());
    painter.rotate(10);
    EXPECT_FALSE(g.strokesDirectly());
    painter.resetTransform();
    painter.scale(2, 1);
    EXPECT_FALSE(g.strokesDirectly());
    painter.resetTransform();
    painter.setOpacity(0.5);
    EXPECT_FALSE(g.strokesDirectly());
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    EXPECT_FALSE(g.strokesDirectly());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.setColor(QColor(10, 20, 30, 128));
    EXPECT_FALSE(g.strokesDirectly());
    g.setColor(QColor(10, 20, 30));
    painter.setRenderHint(QPainter::Antialiasing, false);
    EXPECT_FALSE(g.strokesDirectly());
    painter.setRenderHint(QPainter::Antialiasing, true);
    EXPECT_TRUE(g.strokesDirectly());
    painter.end();

    for (QImage::Format format :
        { QImage::Format_RGB16, QImage::Format_ARGB32, QImage::Format_Grayscale8 }) {
        QImage other(50, 50, format);
        QPainter p(&other);
        PainterSurface s(p);
        EXPECT_FALSE(s.strokesDirectly()) << int(format);
    }
    QPdfWriter writer(QDir(testOutputDir()).filePath(QStringLiteral("strokes.pdf")));
    QPainter pdf(&writer);
    PainterSurface document(pdf);
    EXPECT_FALSE(document.strokesDirectly());
}

// Strokes drawn straight into the pixels take the painter's shift and scale
// and the surface's colour at each line, as the painter's lines would: a pen
// of 3 at scale 2 covers 6 device rows about each line's centre wholly, and
// its square ends reach 3 device pixels beyond each end.
TEST(StrokeRasterTest, StrokesFollowThePaintersPlaceAndTheColourOfEachLine)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(10, 5);
    painter.scale(2, 2);
    PainterSurface g(painter);
    ASSERT_TRUE(g.strokesDirectly());
    g.setPenSize(3);
    struct Line {
        double y; // surface units
        QColor colour;
    };
    // The same colour again after another, and two lines in one colour.
    const Line lines[] = { { 5, Qt::red }, { 15, Qt::blue }, { 20, Qt::blue }, { 25, Qt::red } };
    for (const Line& line : lines) {
        g.setColor(line.colour);
        g.drawLine(5, line.y, 35, line.y);
    }
    painter.end();
    // Device rows 12-17, 32-37, 42-47 and 52-57; columns 17-82.
    const struct {
        int x, y;
        QRgb expected;
    } pixels[] = {
        { 50, 12, qRgb(255, 0, 0) },
        { 17, 17, qRgb(255, 0, 0) },
        { 82, 15, qRgb(255, 0, 0) },
        { 16, 15, qRgb(255, 255, 255) },
        { 83, 15, qRgb(255, 255, 255) },
        { 50, 11, qRgb(255, 255, 255) },
        { 50, 18, qRgb(255, 255, 255) },
        { 50, 32, qRgb(0, 0, 255) },
        { 50, 40, qRgb(255, 255, 255) },
        { 50, 47, qRgb(0, 0, 255) },
        { 50, 52, qRgb(255, 0, 0) },
        { 50, 57, qRgb(255, 0, 0) },
        { 50, 58, qRgb(255, 255, 255) },
    };
    for (const auto& p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

// The strokes themselves against the painter's flat-ended lines, across
// directions, lengths and widths.
TEST(StrokeRasterTest, CoversPixelsAsThePainterDoes)
{
    for (double width : { 1.5, 2.0, 2.7, 5.0 }) {
        QImage mine(300, 300, QImage::Format_RGB32);
        QImage qt(300, 300, QImage::Format_RGB32);
        mine.fill(Qt::white);
        qt.fill(Qt::white);
        StrokeRaster raster(mine, { mine.rect() });
        raster.setColor(qRgb(20, 40, 200));
        QPainter painter(&qt);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(20, 40, 200));
        pen.setWidthF(width);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        for (int k = 0; k < 48; ++k) {
            const double r = k * 7.5 * M_PI / 180;
            const double length = 3 + (k % 5) * 31.7;
            const QPointF a(150.25 + (k % 3) * 0.3, 150.6);
            const QPointF b = a + QPointF(length * std::cos(r), length * std::sin(r));
            raster.stroke(a, b, width);
            painter.drawLine(a, b);
        }
        painter.end();
        SCOPED_TRACE(width);
        EXPECT_NEAR(ink(mine) / ink(qt), 1.0, 0.01);
        const Difference d = compare(mine, qt);
        EXPECT_LE(d.largest, 40);
        EXPECT_LE(d.marked, int(ink(qt) / 255) / 200 + 2);
    }
}

// Whatever the coordinates, a stroke only ever touches the clip's pixels.
TEST(StrokeRasterTest, DrawsOnlyInsideTheClip)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    StrokeRaster raster(image, { QRect(0, 0, 80, 100), QRect(120, 0, 80, 50) });
    raster.setColor(qRgb(0, 0, 0));
    raster.stroke(QPointF(-1e9, 20.5), QPointF(1e9, 20.5), 3);
    raster.stroke(QPointF(100, -1e12), QPointF(100.5, 1e12), 3);
    raster.stroke(QPointF(-500, 700), QPointF(700, -500), 2);
    raster.stroke(QPointF(5000, 5000), QPointF(6000, 7000), 2);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool inside = x < 80 || (x >= 120 && y < 50);
            if (!inside) {
                EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            }
        }
    }
    // The horizontal stroke, 3 pixels wide about y = 20.5: rows 19-21 solid.
    for (int x : { 0, 79, 120, 199 })
        for (int y : { 19, 20, 21 })
            EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    EXPECT_EQ(image.pixel(40, 18), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 22), qRgb(255, 255, 255));
}

// The share of pixel (px, py) that the stroke's rectangle covers, worked out
// on its own: the rectangle cut to the pixel's square (one half-plane at a
// time), then the cut polygon's area.
double covered(const QPointF& a, const QPointF& b, double width, int px, int py)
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

// A stroke that reaches far beyond the picture, by its length or its width,
// covers every pixel by the share of it that lies inside the stroke: the
// raster takes only the part inside, and the cut is exact.
TEST(StrokeRasterTest, StrokesReachingFarBeyondCoverTheExactShares)
{
    struct Case {
        QPointF a, b;
        double width;
    };
    const Case cases[] = {
        { { -300, 5.3 }, { 350, 27.8 }, 9.5 }, // long sides across both edges
        { { 20.2, 15.7 }, { 23.9, 16.1 }, 700 }, // wider than the picture: the ends show
        { { -1e6, -1e6 + 3 }, { 1e6, 1e6 }, 25 },
        { { 10, 10 }, { 30.5, 12 }, 1e9 }, // a corrupted width
        { { 12.5, -1e12 }, { 13.5, 1e12 }, 4.25 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << "width " << c.width << " from " << c.a.x() << "," << c.a.y());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        StrokeRaster raster(image, { image.rect() });
        raster.setColor(qRgb(0, 0, 0));
        raster.stroke(c.a, c.b, c.width);
        int worst = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const int expected = 255 - int(std::lround(255 * covered(c.a, c.b, c.width, x, y)));
                worst = std::max(worst, std::abs(qRed(image.pixel(x, y)) - expected));
            }
        EXPECT_LE(worst, 1);
    }
}

// A stroke from a to b of a pen width wide, black on white.
struct ShareCase {
    const char* what;
    QPointF a, b;
    double width;
};

// The stroke of c on a white picture of the size given covers each pixel by
// its exact share, with the 256-bit steps (where this processor has them)
// and with the narrower ones alike, and both give the same pixels.
void expectExactShares(const ShareCase& c, QSize size)
{
    SCOPED_TRACE(c.what);
    struct Restore {
        bool wide = StrokeRaster::allowWideSteps(true);
        ~Restore() { StrokeRaster::allowWideSteps(wide); }
    } restore;
    QImage drawn[2];
    for (int narrow = 0; narrow < 2; ++narrow) {
        SCOPED_TRACE(narrow ? "narrow steps" : "wide steps");
        StrokeRaster::allowWideSteps(narrow == 0);
        QImage& image = drawn[narrow];
        image = QImage(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        StrokeRaster raster(image, { image.rect() });
        raster.setColor(qRgb(0, 0, 0));
        raster.stroke(c.a, c.b, c.width);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int expected = 255 - int(std::lround(255 * covered(c.a, c.b, c.width, x, y)));
                ASSERT_LE(std::abs(qRed(image.pixel(x, y)) - expected), 1) << x << "," << y;
            }
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

// Strokes inside the picture, in every direction from upright to level, pens
// from just over a pixel to several, cover each pixel by its exact share:
// along their length, where the rows hold only the two long sides, and at
// their ends, and where they reach the picture's first or last column.
TEST(StrokeRasterTest, StrokesInsideCoverTheExactShares)
{
    const ShareCase cases[] = {
        { "upright", { 12.3, 2.4 }, { 12.3, 27.7 }, 2 },
        { "a hair off upright", { 12.3, 2.4 }, { 12.3004, 27.7 }, 2 },
        { "just off upright", { 9.9, 1.5 }, { 10.05, 28.5 }, 1.5 },
        { "steep, whole pixels", { 20, 2 }, { 24, 28 }, 3 },
        { "steep", { 5.21, 3.77 }, { 17.64, 26.1 }, 2 },
        { "diagonal", { 3.5, 3.25 }, { 27.5, 27.25 }, 2 },
        { "shallow", { 1.7, 6.2 }, { 38.1, 21.9 }, 2.7 },
        { "nearly level", { 0.4, 14.1 }, { 39.7, 15.3 }, 1.5 },
        { "level", { 2.25, 9.5 }, { 37.75, 9.5 }, 2 },
        { "upwards, wide", { 30.2, 27.1 }, { 8.7, 2.6 }, 7.5 },
        { "a wide pen, solid between its sides", { 8.4, 4.1 }, { 29.7, 25.3 }, 14 },
        { "a wide pen, nearly upright", { 20.3, 1.5 }, { 20.9, 28.2 }, 13 },
        { "narrow sides sharing pixels", { 4.6, 2.2 }, { 36.3, 25.1 }, 1.1 },
        { "against the last column", { 38.6, 1.3 }, { 38.9, 28.4 }, 2 },
        { "against the first column", { 1.2, 1.3 }, { 0.9, 28.4 }, 2 },
        { "short", { 17.3, 11.6 }, { 19.1, 12.4 }, 2 },
        // Rows of five to eight pixels: a pen of a few pixels at twice the
        // resolution, away from the last column and against it.
        { "steep, a pen of four", { 6.3, 1.2 }, { 14.8, 28.6 }, 4 },
        { "steep, a pen of four and a half", { 27.9, 27.7 }, { 20.2, 2.1 }, 4.5 },
        { "steep, a pen of four against the last column", { 36.2, 1.3 }, { 36.9, 28.4 }, 4.5 },
    };
    for (const ShareCase& c : cases)
        expectExactShares(c, QSize(40, 30));
}

// Long strokes lying nearly level, as the flat stretches of a curve are drawn
// once merged, cross hundreds of pixels of a row with one side: each pixel
// still takes its exact share, the same with either width of steps.
TEST(StrokeRasterTest, LongNearlyLevelStrokesCoverTheExactShares)
{
    const ShareCase cases[] = {
        { "falling", { 3.3, 7.21 }, { 236.6, 8.05 }, 2 },
        { "rising", { 4.7, 12.9 }, { 235.2, 11.4 }, 2 },
        { "drawn leftwards", { 233.9, 9.36 }, { 6.15, 10.02 }, 1.5 },
        { "a wide pen", { 2.6, 6.1 }, { 237.4, 13.7 }, 5.5 },
        { "a hair off level", { 5.5, 10.5 }, { 234.5, 10.5004 }, 2.25 },
    };
    for (const ShareCase& c : cases)
        expectExactShares(c, QSize(240, 20));
}

TEST(StrokeRasterTest, WidthsWithoutEnd)
{
    for (double width : { double(INFINITY), double(NAN), -3.0, 0.0 }) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        StrokeRaster raster(image, { image.rect() });
        raster.stroke({ 5, 5 }, { 30, 20 }, width);
        EXPECT_EQ(ink(image), 0) << width;
    }
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    StrokeRaster raster(image, { image.rect() });
    raster.setColor(qRgb(0, 0, 0));
    raster.stroke({ 10.5, 3 }, { 10.5, 1e300 }, 1e300);
    for (int x : { 0, 39 }) {
        EXPECT_EQ(image.pixel(x, 2), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(x, 3), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(x, 29), qRgb(0, 0, 0));
    }
}

} // namespace
