#include "common/testsupport.h"
#include "coveredarea.h"
#include "guardedpicture.h"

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

// The raster draws only where the processor has its 256-bit steps; elsewhere
// the painter draws the strokes (StrokeRasterFallback below).
class StrokeRasterTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!StrokeRaster::available())
            GTEST_SKIP() << "no 256-bit steps on this processor: the painter draws the strokes";
    }
};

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
TEST_F(StrokeRasterTest, StrokesLookLikeThePaintersLines)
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
TEST_F(StrokeRasterTest, OnlyPlainPaintsAreTakenOver)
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
TEST_F(StrokeRasterTest, StrokesFollowThePaintersPlaceAndTheColourOfEachLine)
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
TEST_F(StrokeRasterTest, CoversPixelsAsThePainterDoes)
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
TEST_F(StrokeRasterTest, DrawsOnlyInsideTheClip)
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

// A stroke that reaches far beyond the picture, by its length or its width,
// covers every pixel by the share of it that lies inside the stroke: the
// raster takes only the part inside, and the cut is exact.
TEST_F(StrokeRasterTest, StrokesReachingFarBeyondCoverTheExactShares)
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
                const int expected
                    = 255 - int(std::lround(255 * coveredShare(c.a, c.b, c.width, x, y)));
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

// The stroke of c drawn on image (white) covers each pixel by its exact
// share, to the nearest level or the next.
void strokeExactly(QImage& image, const ShareCase& c)
{
    image.fill(Qt::white);
    StrokeRaster raster(image, { image.rect() });
    raster.setColor(qRgb(0, 0, 0));
    raster.stroke(c.a, c.b, c.width);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int expected
                = 255 - int(std::lround(255 * coveredShare(c.a, c.b, c.width, x, y)));
            ASSERT_LE(std::abs(qRed(image.pixel(x, y)) - expected), 1) << x << "," << y;
        }
}

// The stroke of c on a white picture of the size given covers each pixel by
// its exact share.
void expectExactShares(const ShareCase& c, QSize size)
{
    SCOPED_TRACE(c.what);
    QImage drawn(size, QImage::Format_RGB32);
    strokeExactly(drawn, c);
}

// Strokes inside the picture, in every direction from upright to level, pens
// from just over a pixel to several, cover each pixel by its exact share:
// along their length, where the rows hold only the two long sides, and at
// their ends, and where they reach the picture's first or last column.
TEST_F(StrokeRasterTest, StrokesInsideCoverTheExactShares)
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
// still takes its exact share.
TEST_F(StrokeRasterTest, LongNearlyLevelStrokesCoverTheExactShares)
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

// Strokes where a share lies within a millionth of a level of a rounding
// point, near upright strokes far from what the painter's own lines give
// (4 pixels more than 40 levels off, one 201; 8 pixels, one 159): each
// pixel takes its exact share.
TEST_F(StrokeRasterTest, StrokesFoundByFuzzingCoverTheExactShares)
{
    const struct {
        ShareCase stroke;
        QSize size;
    } cases[] = {
        { { "a share a hair below half a level", { 65.16015625, 42.99609375 }, { 1, 157.21875 },
              16.9375 },
            { 70, 115 } },
        { { "nearly upright, falling", { 88.2227, 183.219 }, { 88.082, 75.2148 }, 4.4375 },
            { 100, 190 } },
        { { "nearly upright, a pen of seven", { 37.0898, 37.0898 }, { 37.1523, 7.05469 }, 7 },
            { 50, 45 } },
    };
    for (const auto& c : cases)
        expectExactShares(c.stroke, c.size);
}

// Strokes reaching the picture's first pixel at its first row, and the same
// turned half round to its last: where a side's x, worked out row by row,
// rounds to a hair left of a corner lying on the first column, nothing
// before the first pixel or past the last is read or written (the picture
// lies between pages that allow neither), and each pixel takes its exact
// share.
TEST_F(StrokeRasterTest, StrokesAtThePicturesCornersStayInsideIt)
{
    const ShareCase cases[] = {
        { "level", { 0.0058266522375509666, 1.3648739308054973 },
            { 15.717919978212414, 1.2444524568904964 }, 1.5205193815675102 },
        { "steep", { 2.9343101073410409, 0.043128261853678795 },
            { 3.3098657098758295, 3.8709734615846996 }, 5.896797840958997 },
        { "steep from the first row", { 1.7820935306205063, 0 },
            { 2.6381361549633047, 14.905889694857699 }, 3.5700598964285444 },
        { "diagonal", { 1.699249473663297, 0.29467874463847021 },
            { 4.8600085118608982, 13.42243556497435 }, 3.4956164401226566 },
        { "a wide pen", { 3.3266646032606122, 0.45497084933826004 },
            { 3.4745293762356528, 11.887093145573857 }, 6.6538857083207432 },
        { "shallow, from above the picture", { 0.39448914344337016, -0.38180591516197793 },
            { 14.096026463333079, 3.7117546422862926 }, 2.756126792431929 },
    };
    for (const ShareCase& c : cases) {
        const ShareCase turned { c.what, QPointF(32, 32) - c.a, QPointF(32, 32) - c.b, c.width };
        for (const ShareCase& stroke : { c, turned }) {
            SCOPED_TRACE(testing::Message()
                << stroke.what << " from " << stroke.a.x() << "," << stroke.a.y());
            GuardedPicture picture(32, 32, QImage::Format_RGB32);
            strokeExactly(picture.image(), stroke);
        }
    }
}

TEST_F(StrokeRasterTest, WidthsWithoutEnd)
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

// Ends that are not finite draw nothing; ends a few of the smallest doubles
// apart make an end of the stroke level to within them, which runs across
// more pixels a row than a double holds (it once gave a pixel at x NaN):
// each pixel still takes its exact share.
TEST_F(StrokeRasterTest, EndsNotFiniteOrNearTheSmallestDoubles)
{
    const double inf = INFINITY;
    const double nan = NAN;
    const QPointF notFinite[][2] = {
        { { nan, 5 }, { 30, 20 } },
        { { 5, 5 }, { 30, nan } },
        { { -inf, 10.5 }, { inf, 10.5 } },
        { { 20.5, -inf }, { 20.5, 5 } },
        { { inf, inf }, { inf, inf } },
    };
    for (const auto& ends : notFinite) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        StrokeRaster raster(image, { image.rect() });
        raster.setColor(qRgb(0, 0, 0));
        raster.stroke(ends[0], ends[1], 3);
        EXPECT_EQ(ink(image), 0) << ends[0].x() << "," << ends[0].y() << " " << ends[1].x() << ","
                                 << ends[1].y();
    }
    const ShareCase tiny[] = {
        { "an end level to 1e-308, above the picture", { -0.0, 1e-300 }, { 6.68e-308, -81 }, 2 },
        { "an end level to 1e-308, into the picture", { -0.0, 1e-300 }, { 6.68e-308, 81 }, 2 },
        { "ends 1e-310 apart across", { 10.5, 1e-310 }, { 10.5, 40 }, 2 },
        { "a length of 1e-160", { 1e-160, 20.5 }, { 2e-160, 20.5 }, 4 },
    };
    for (const ShareCase& c : tiny)
        expectExactShares(c, QSize(20, 90));
}

} // namespace

// Without the raster's 256-bit steps (a processor without them, or turned
// off here) the painter surface leaves every stroke to the painter, whose
// own strokes are as fast there: the picture is the painter's to the bit.
TEST(StrokeRasterFallback, WithoutTheWideStepsThePainterDrawsTheStrokes)
{
    const bool before = StrokeRaster::allowWideSteps(false);
    EXPECT_FALSE(StrokeRaster::available());
    const Drawing curve = [](Surface& g) {
        std::vector<QPointF> p;
        for (int i = 0; i <= 200; ++i)
            p.emplace_back(20 + i * 1.7, 150 + 100 * std::sin(i * 0.05));
        g.setColor(QColor(0, 120, 0));
        g.setPenSize(2.5);
        g.drawPolyline(p);
        g.drawLine(30.5, 20.25, 370.75, 280.5);
    };
    const QImage drawn = paint(curve, QImage::Format_ARGB32_Premultiplied, 1.0, true);
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface g(painter);
        EXPECT_FALSE(g.strokesDirectly());
        curve(g);
    }
    StrokeRaster::allowWideSteps(before);
    EXPECT_EQ(image, drawn);
    EXPECT_GT(ink(image), 0);
}
