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
// layout's margin and ranges on p, draws the curves and the frame. Each
// serves the types whose row has its plottypes::Drawing (the table's
// `drawing` column); drawplot picks it from there.
namespace renderers {
void aciddistribution(Surface& g, Plot& p);
void acidlogconc(Surface& g, Plot& p);
void acidtitration(Surface& g, Plot& p);
void liganddistribution(Surface& g, Plot& p);
void ligandlogconc(Surface& g, Plot& p);
void ligandtitration(Surface& g, Plot& p);
void masterdistribution(Surface& g, Plot& p);
void masterlogconc(Surface& g, Plot& p);
void precipitationtitration(Surface& g, Plot& p);
void redoxdistribution(Surface& g, Plot& p);
void redoxlogconc(Surface& g, Plot& p);
void redoxtitration(Surface& g, Plot& p);
void frost(Surface& g, Plot& p);
void pourbaix(Surface& g, Plot& p);
void voltammetry(Surface& g, Plot& p);
} // namespace renderers
