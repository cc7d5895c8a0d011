#pragma once

// Paints the current plot type into a picture the way the main window paints
// its canvas: white plot area, near-black colour, the plot font, then the
// renderer of the type. A picture with a device pixel ratio (a HiDPI screen)
// holds the plot of its size in device-independent pixels; a scale above 1
// draws it as a saved picture of that saving scale does (pens, fonts and
// margins scaled with the picture). Shared by the gallery and the paint
// benchmark.

#include "core/module1.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>

inline PlotLayout paintplot(QImage& image, float scale = 1.0f)
{
    const QSizeF size = image.deviceIndependentSize();
    QPainter painter(&image);
    PainterSurface g(painter);
    return paintplot(g, PlotInput { M, int(size.width()), int(size.height()), scale });
}
