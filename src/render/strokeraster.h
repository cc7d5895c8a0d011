#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <vector>

// Antialiased straight strokes with flat ends, drawn straight into the pixels
// of a 32-bit picture (the main window's canvas, a saved PNG) in 256-bit
// steps.
//
// Why: Qt's raster engine intersects every edge pixel of a wide antialiased
// line exactly and blends it as a span of its own, some 500 instructions per
// pixel of length; twenty overlaid curves across a plot made that most of a
// paint. This takes each pixel's covered share (the share of it inside the
// stroke's rectangle) straight from where the rectangle's sides cross its
// row, eight pixels at a time, with no branch that depends on where they fall,
// and blends source over to the nearest 1/255. Measured gain (the whole paint
// without the raster over with it: bench_paint's 117 cases of 20 series, the
// two builds taking turns on one pinned core, 8 rounds): 2.32 over the summed
// times (2.29-2.42 by round); per case 1.7-3.3 on every curve plot, but 1.0-1.4
// on the Frost and Pourbaix diagrams and 1.15 on the voltammogram's C(x) view
// at the device pixel ratio 1, which draw few wide strokes; the strokes alone
// (bench_paint raster=1) 2.61 over the summed times, 2.0-3.8 per curve plot. It
// is written in the 256-bit steps alone: where the processor lacks them the
// painter draws the strokes (available() is false).
//
// The shares are exact to the level (tests/render/strokeraster_test.cpp
// checks them against the covered area worked out on its own); Qt's pixels
// differ by a few levels where its corners snap to 1/64 pixel, and by far
// more along some nearly upright strokes.
class StrokeRaster {
public:
    // Formats whose pixels are 0xAARRGGBB words, alpha premultiplied or none.
    static bool handles(QImage::Format format);

    // Whether strokes are drawn here: where the processor has the 256-bit
    // steps (chosen at run time) and they are allowed.
    static bool available();
    // Allows the 256-bit steps or not; returns the setting before. For tests
    // and benchmarks, which run both ways whatever machine they run on.
    static bool allowWideSteps(bool allowed);

    // Draws into picture (of a format it handles) inside the clip rectangles
    // only (device pixels, disjoint), each cut to the picture.
    StrokeRaster(QImage& picture, std::vector<QRect> clip);

    // An opaque colour.
    void setColor(QRgb color) { m_color = color; }

    // The rectangle of the given width along a..b, flat at both ends (device
    // pixels), where available(). Only the pixels, rows and cells of the clip
    // are walked, however far the stroke reaches beyond it. An end or a width
    // that is not finite draws nothing; a width beyond maxwidth is taken as
    // maxwidth.
    void stroke(QPointF a, QPointF b, double width);
    static constexpr double maxwidth = 1e7;

private:
    // The stroke along p..q, half its width either side, where the part of
    // it that can reach the clip runs from p to q.
    void strokeWithin(QPointF p, QPointF q, double half, const QRect& clip);

    QImage& m_picture;
    std::vector<QRect> m_clip;
    QRgb m_color = 0xff000000;
};
