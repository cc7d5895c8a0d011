#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QTransform>

#include <vector>

// Antialiased rectangles and pixel-wide lines written straight into
// the pixels of a 32-bit picture, giving exactly the pixels Qt's raster
// engine gives them.
//
// Qt fills an antialiased rectangle as a thick line and blends it as three
// spans a row (the two edge pixels and the inside), each through its general
// span machinery; a Pourbaix diagram's hundreds of cells spent most of their
// paint there. A thin pen (a device pixel wide or less) goes through Qt's
// cosmetic line stroker, set up afresh for every line: the frame, its ticks
// and grid lines. Both are reproduced here in Qt's own fixed-point
// arithmetic, so that the pictures stay the same to the last bit, for the
// shapes where that can be had cheaply: rectangles under no more than a
// translation and a scale, lines of a pen one pixel wide under no more than
// a translation. Anything else is left to
// the painter (the calls answer false). Measured (the whole paint without
// over with: bench_paint's 117 cases of 20 series, the two builds taking
// turns on one pinned core, 8 rounds): 1.03 over the summed times
// (1.015-1.035 by round); per case 1.6-1.7 on the Pourbaix diagram; at the
// device pixel ratio 1, 1.7-2.0 on the voltammogram's C(x) view and 1.3 on
// the Frost diagram (at 2 their lines are two pixels wide, not drawn here:
// 1.0); 0.9-1.05 on the other plots;
// tests/render/rectfill_test.cpp pins the pixels to the painter's.
class RectFill {
public:
    // Formats whose pixels are 0xAARRGGBB words, alpha premultiplied or none.
    static bool handles(QImage::Format format);

    // Draws into picture (of a format it handles) inside the clip rectangles
    // only (device pixels, disjoint), each cut to the picture.
    RectFill(QImage& picture, std::vector<QRect> clip);

    // The rectangle r of surface units, mapped to device pixels by t (a
    // translation and a positive scale, the same both ways, at most), filled with the opaque
    // colour as QPainter::fillRect(r, colour) fills it on an antialiased
    // painter.
    bool fill(const QTransform& t, const QRectF& r, QRgb colour);

    // The line a..b of surface units, mapped by t (a
    // translation at most), drawn with an opaque pen of widthF 1 and square or flat ends as
    // QPainter::drawLine draws it on an antialiased painter.
    bool hairline(const QTransform& t, QPointF a, QPointF b, double pen, bool square, QRgb colour);
    // Whether hairline draws lines of this pen, colour and mapping that lie
    // inside the picture.
    bool takesLines(const QTransform& t, double pen, QRgb colour) const;
    QRect pictureRect() const { return m_picture.rect(); }

private:
    void span(int x, int length, int y, int coverage, QRgb colour);
    void pixel(int x, int y, int coverage, QRgb colour);

    QImage& m_picture;
    std::vector<QRect> m_clip;
    QRect m_bounds; // the clip's bounding rectangle
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
};
