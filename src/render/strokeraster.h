#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>

#include <vector>

// Antialiased straight strokes with flat ends, drawn straight into the pixels
// of a 32-bit picture: the main window's canvas, a saved PNG.
//
// Qt's raster engine intersects every edge pixel of a wide antialiased line
// exactly and blends it as a span of its own, some 500 instructions per pixel
// of length; twenty overlaid curves across a plot made that most of a paint.
// This computes the same coverage (the share of each pixel that lies inside
// the stroke's rectangle) straight from where the rectangle's sides cross
// each pixel row, four or eight pixels at a time, with no branch that
// depends on where they fall, and blends source-over to the nearest 1/255,
// several times faster. Pixels
// differ from Qt's by a few levels where its corners snap to 1/64 pixel.
class StrokeRaster {
public:
    // Formats whose pixels are 0xAARRGGBB words, alpha premultiplied or none.
    static bool handles(QImage::Format format);

    // Whether the 256-bit steps may be taken where the processor has them
    // (they are chosen at run time); the narrower steps compute the same
    // shares. Returns the setting before. For tests, which run both ways
    // whatever machine they run on.
    static bool allowWideSteps(bool allowed);

    // Draws into picture (of a format it handles) inside the clip rectangles
    // only (device pixels, disjoint), each cut to the picture.
    StrokeRaster(QImage& picture, std::vector<QRect> clip);

    // An opaque colour.
    void setColor(QRgb color) { m_color = color; }

    // The rectangle of the given width along a..b, flat at both ends (device
    // pixels). Only the pixels, rows and cells of the clip are walked,
    // however far the stroke reaches beyond it. An end or a width that is not
    // finite draws nothing; a width beyond maxwidth is taken as maxwidth.
    void stroke(QPointF a, QPointF b, double width);
    static constexpr double maxwidth = 1e7;

private:
    // The stroke along p..q, half its width either side, where the part of
    // it that can reach the clip runs from p to q.
    void strokeWithin(QPointF p, QPointF q, double half, const QRect& clip);
    void fill(const QPointF* corners, const QRect& clip);

    QImage& m_picture;
    std::vector<QRect> m_clip;
    QRgb m_color = 0xff000000;
};
