#include "guardedpicture.h"

#include "render/rectfill.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// A ground on which every blend shows: each pixel a different colour,
// premultiplied, some of them translucent.
QImage ground(QImage::Format format)
{
    QImage image(61, 47, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = format == QImage::Format_RGB32 ? 255 : 160 + (x * 7 + y * 3) % 96;
            image.setPixel(
                x, y, qPremultiply(qRgba((x * 37) % 256, (y * 53) % 256, (x * y) % 256, a)));
        }
    return image;
}

// Pixels where the two pictures differ, as "x,y: a b" lines (at most a few).
std::string differences(const QImage& a, const QImage& b)
{
    std::string out;
    int shown = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && shown++ < 4)
                out += std::to_string(x) + "," + std::to_string(y) + ": "
                    + std::to_string(a.pixel(x, y)) + " " + std::to_string(b.pixel(x, y)) + "\n";
    return out;
}

// Qt's picture and ours of the same drawing: draw(painter) on one copy of the
// ground, mine(fill, transform) on the other. mine answers whether it drew.
struct Pair {
    QImage qt;
    QImage ours;
    bool drew = false;
};

Pair both(QImage::Format format, const QTransform& t, const QRect& clip,
    const std::function<void(QPainter&)>& draw,
    const std::function<bool(RectFill&, const QTransform&)>& mine)
{
    Pair p { ground(format), ground(format) };
    {
        QPainter painter(&p.qt);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(clip);
        painter.setClipping(clip != p.qt.rect());
        painter.setTransform(t);
        draw(painter);
    }
    {
        QPainter painter(&p.ours);
        RectFill fill(p.ours, { clip });
        p.drew = mine(fill, t);
    }
    return p;
}

const QImage::Format formats[] = { QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32 };
const QTransform transforms[] = { QTransform(), QTransform::fromTranslate(3.25, -1.5),
    QTransform::fromScale(2, 2), QTransform(1.5, 0, 0, 1.5, 0.375, 2.0) };

} // namespace

// Rectangles at whole, half and odd fractions of a pixel, narrower and
// shorter than a pixel, wider than the picture's clip, in several colours,
// on both formats and under translations and scales: every pixel exactly
// as Qt's painter fills them.
TEST(RectFill, FillsEveryPixelAsThePainterDoes)
{
    std::mt19937 random(26);
    std::uniform_real_distribution<double> pos(-2.0, 50.0);
    std::uniform_real_distribution<double> size(0.0, 30.0);
    std::vector<QRectF> rects = { { 10, 10, 20, 15 }, { 10.5, 10.5, 20, 15 },
        { 3.3, 4.7, 0.4, 12.2 }, { 5.1, 6.9, 13.6, 0.3 }, { 7.2, 7.6, 0.5, 0.25 }, { 0, 0, 61, 47 },
        { 12.75, 3.125, 8.0, 30.5 }, { 20, 20, -6.5, -4.25 } };
    for (int i = 0; i < 300; ++i)
        rects.emplace_back(pos(random), pos(random), size(random), size(random));
    const QRgb colours[] = { qRgb(1, 1, 1), qRgb(255, 255, 150), qRgb(30, 200, 90) };
    for (QImage::Format format : formats)
        for (const QTransform& t : transforms)
            for (const QRect& clip : { QRect(0, 0, 61, 47), QRect(5, 4, 40, 30) })
                for (std::size_t i = 0; i < rects.size(); ++i) {
                    const QRectF r = rects[i];
                    const QRgb colour = colours[i % 3];
                    const Pair p = both(
                        format, t, clip, [&](QPainter& g) { g.fillRect(r, QColor(colour)); },
                        [&](RectFill& f, const QTransform& m) { return f.fill(m, r, colour); });
                    if (!p.drew)
                        continue;
                    EXPECT_EQ(p.qt, p.ours)
                        << "rect " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                        << " format " << format << " scale " << t.m11() << "\n"
                        << differences(p.qt, p.ours);
                }
}

// Lines of a pixel-wide pen, square- and flat-ended, along the axes and
// slanted, at whole, half and odd
// positions, either way round: every pixel exactly as Qt's painter draws them.
TEST(RectFill, DrawsPixelWideLinesAsThePainterDoes)
{
    std::mt19937 random(39);
    std::uniform_real_distribution<double> pos(0.0, 47.0);
    std::vector<QLineF> lines = { { 10, 5, 10, 30 }, { 10.5, 5, 10.5, 30 }, { 5, 20, 40, 20 },
        { 5, 20.5, 40, 20.5 }, { 40.3, 7.7, 3.6, 7.7 }, { 8.2, 33.9, 8.2, 2.1 }, { 3.4, 9, 3.9, 9 },
        { 12, 12, 12, 12.3 }, { 0, 0, 61, 0 }, { 0, 47, 0, 0 } };
    for (int i = 0; i < 200; ++i) {
        const double a = pos(random);
        const double b = pos(random);
        const double c = pos(random);
        lines.push_back(i % 2 ? QLineF(a, c, b, c) : QLineF(c, a, c, b));
    }
    // Slanted, steep and shallow, short and long, either way round.
    lines.insert(lines.end(),
        { { 5, 5, 40, 30 }, { 40.25, 3.5, 2.75, 44.125 }, { 10.6, 20.2, 11.3, 21.9 },
            { 30, 10, 31, 40 }, { 3, 40, 58, 39 } });
    for (int i = 0; i < 200; ++i)
        lines.emplace_back(pos(random), pos(random), pos(random), pos(random));
    const QTransform shifts[] = { QTransform(), QTransform::fromTranslate(2.5, 1.25) };
    for (QImage::Format format : formats)
        for (const QTransform& t : shifts)
            for (const QRect& clip : { QRect(0, 0, 61, 47), QRect(5, 4, 40, 30) })
                for (bool square : { true, false })
                    for (std::size_t i = 0; i < lines.size(); ++i) {
                        const QLineF l = lines[i];
                        const double pen = 1.0;
                        const QRgb colour = i % 2 ? qRgb(1, 1, 1) : qRgb(200, 40, 90);
                        const Pair p = both(
                            format, t, clip,
                            [&](QPainter& g) {
                                QPen qpen { QColor(colour) };
                                qpen.setWidthF(pen);
                                qpen.setCapStyle(square ? Qt::SquareCap : Qt::FlatCap);
                                g.setPen(qpen);
                                g.drawLine(l);
                            },
                            [&](RectFill& f, const QTransform& m) {
                                return f.hairline(m, l.p1(), l.p2(), pen, square, colour);
                            });
                        if (!p.drew)
                            continue;
                        EXPECT_EQ(p.qt, p.ours)
                            << "line " << l.x1() << "," << l.y1() << " - " << l.x2() << ","
                            << l.y2() << " pen " << pen << " square " << square << " format "
                            << format << "\n"
                            << differences(p.qt, p.ours);
                    }
}

// What it leaves to the painter: pens other than a pixel
// wide, rotations, unequal scales, translucent colours.
TEST(RectFill, LeavesToThePainterWhatItCannotMatch)
{
    QImage image = ground(QImage::Format_ARGB32_Premultiplied);
    const QImage before = image;
    RectFill f(image, { image.rect() });
    QTransform turned;
    turned.rotate(30);
    EXPECT_FALSE(f.fill(turned, QRectF(5, 5, 10, 10), qRgb(1, 1, 1)));
    EXPECT_FALSE(f.fill(QTransform(), QRectF(5, 5, 10, 10), qRgba(1, 1, 1, 128)));
    EXPECT_FALSE(f.fill(QTransform::fromScale(1.5, 1.25), QRectF(5, 5, 10, 10), qRgb(1, 1, 1)));
    EXPECT_FALSE(f.hairline(QTransform(), { 5, 5 }, { 20, 5 }, 0.5, true, qRgb(1, 1, 1)));
    EXPECT_FALSE(f.hairline(QTransform(), { 5, 5 }, { 20, 5 }, 1.5, true, qRgb(1, 1, 1)));
    EXPECT_FALSE(
        f.hairline(QTransform::fromScale(2, 2), { 5, 5 }, { 20, 5 }, 0.5, true, qRgb(1, 1, 1)));
    EXPECT_EQ(image, before);
}

// Through the painter surface: a curve, lines and rectangles of a pixel-wide
// pen drawn straight into the pixels and the same drawn by the painter (a
// clip of the whole picture keeps them with it) give the same picture.
TEST(RectFill, PainterSurfaceDrawsTheSamePictureEitherWay)
{
    std::mt19937 random(36);
    std::uniform_real_distribution<double> pos(2.0, 300.0);
    std::vector<QPointF> curve;
    for (int i = 0; i < 120; ++i)
        curve.emplace_back(pos(random), pos(random));
    const auto draw = [&](bool clipped) {
        QImage image(320, 320, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (clipped)
            painter.setClipRect(image.rect());
        PainterSurface g(painter);
        g.setColor(QColor(30, 200, 90));
        g.fillRect(10.25, 20.5, 200.75, 100.125);
        g.setColor(QColor(1, 1, 1));
        g.setPenSize(1.0);
        g.drawLine(76, 47.5, 76, 300.5);
        g.drawLine(76, 47.5, 300.25, 47.5);
        g.drawLine(20.5, 30.25, 280.75, 290.5);
        g.setColor(QColor(0, 0, 200));
        g.drawPolyline(curve);
        return image;
    };
    const QImage ours = draw(false);
    const QImage qt = draw(true);
    EXPECT_EQ(ours, qt) << differences(ours, qt);
}

// A clip of several rectangles (a window partly covered): only the pixels
// inside them change, each exactly as the painter fills it.
TEST(RectFill, FillsInsideAClipOfSeveralRectangles)
{
    const QRect parts[] = { QRect(0, 0, 61, 20), QRect(0, 20, 25, 27) };
    QRegion region;
    for (const QRect& r : parts)
        region += r;
    const QRectF rects[] = { { 3.3, 4.7, 40.4, 30.2 }, { 10.5, 22.25, 9.75, 12.5 },
        { 0, 0, 61, 47 }, { 20.2, 15.1, 30.6, 3.3 } };
    for (const QRectF& r : rects) {
        QImage qt = ground(QImage::Format_ARGB32_Premultiplied);
        QImage ours = qt;
        {
            QPainter painter(&qt);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setClipRegion(region);
            painter.fillRect(r, QColor(30, 200, 90));
        }
        RectFill fill(ours, { parts[0], parts[1] });
        ASSERT_TRUE(fill.fill(QTransform(), r, qRgb(30, 200, 90)));
        EXPECT_EQ(qt, ours) << r.x() << "," << r.y() << "\n" << differences(qt, ours);
    }
}

// A rectangle flatter than a few of the smallest doubles for its width (its
// width over its height not finite) covers nothing, and a clip reaching past
// the picture is cut to it: nothing before its first pixel or past its last
// is written (the picture lies between pages that allow neither).
TEST(RectFill, FlatRectanglesAndClipsPastThePicture)
{
    GuardedPicture picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    QImage& image = picture.image();
    image.fill(Qt::white);
    {
        RectFill fill(image, { image.rect() });
        for (const QRectF& flat : { QRectF(5, 5, 20, 1e-310), QRectF(0, 31, 32, 4e-324),
                 QRectF(3.5, 7.25, 1e-300, 1e-310) })
            EXPECT_TRUE(fill.fill(QTransform(), flat, qRgb(200, 0, 0)));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
    // Reaching past the picture, the rectangle is left to the painter.
    RectFill fill(image, { QRect(-8, -8, 48, 48) });
    EXPECT_FALSE(fill.fill(QTransform(), QRectF(-4, -4, 40, 40), qRgb(0, 0, 200)));
    ASSERT_TRUE(fill.fill(QTransform(), QRectF(0, 0, 32, 32), qRgb(0, 0, 200)));
    ASSERT_TRUE(fill.hairline(QTransform(), { 0, 0.5 }, { 32, 0.5 }, 1.0, true, qRgb(0, 0, 200)));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 200)) << x << "," << y;
}
