#pragma once

#include "render/geometry.h"

#include <QImage>
#include <QString>

#include <functional>

class Surface;
struct Module1;
struct Plot;

// What a paint is given: the model it reads and never writes, the size of
// its surface in device units and the drawing scale (1 on screen, the saving
// scale on a printed page, a PNG or a PDF). The Definitions pages take their
// pictures from the caller, which loads them by file name, printed or
// scrolled as the screen shows them.
struct PlotInput {
    const Module1& model;
    int width = 1;
    int height = 1;
    float scale = 1.0f;
    bool printed = false; // a printer page
    int scroll = 0; // the Definitions page's scroll bar, 0..100
    std::function<const QImage&(const QString& file)> picture {}; // null image when missing
};

// Paints the plot of model.plottype on g with the renderer its row of the
// plot-type table names, and gives back what it laid out (the plot area's
// margin and offsets, the axis ranges, the unit and font). Nothing is drawn
// for a type without a plot. Nothing of the model changes; what the
// calculators have to say is said once the paint is over.
PlotLayout drawplot(Surface& g, const PlotInput& in);

// The ground every plot is painted on, as the main window's canvas has it:
// white under the plot area, the plot font size, near-black ink (RGB 1, 1, 1).
void paintground(Surface& g, const PlotInput& in);

// The plot as the main window's canvas shows it: the ground, then drawplot.
// The gallery, the paint benchmark and the tests paint through here, so
// they see what the user sees.
PlotLayout paintplot(Surface& g, const PlotInput& in);

// The renderers, one per plot family, each with its one draw: it sets the
// layout's margin and ranges on p, draws the curves and the frame.
namespace renderers {
void aciddistribution(Surface& g, Plot& p); // 1, 5, 7
void acidlogconc(Surface& g, Plot& p); // 2, 6, 8
void acidtitration(Surface& g, Plot& p); // 3, 4, 9, 10
void liganddistribution(Surface& g, Plot& p); // 11, 15, 17
void ligandlogconc(Surface& g, Plot& p); // 12, 16, 18
void ligandtitration(Surface& g, Plot& p); // 13, 14, 19
void masterdistribution(Surface& g, Plot& p); // 21, 25, 27
void masterlogconc(Surface& g, Plot& p); // 22, 26, 28
void precipitationtitration(Surface& g, Plot& p); // 23, 24
void redoxdistribution(Surface& g, Plot& p); // 31, 37
void redoxlogconc(Surface& g, Plot& p); // 32, 38
void redoxtitration(Surface& g, Plot& p); // 33, 34, 40
void frost(Surface& g, Plot& p); // 35
void pourbaix(Surface& g, Plot& p); // 39
void voltammetry(Surface& g, Plot& p); // 36
} // namespace renderers
