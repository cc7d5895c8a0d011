/*
 * Derives a plot's drawing unit and font size from its surface size.
 */
#include "render/geometry.h"

#include <algorithm>

PlotLayout plotlayout(int width, int height, float scale, int fontdelta)
{
    PlotLayout l;
    l.plotwidth = std::max(1, width);
    l.plotheight = std::max(1, height);
    // Read from the clamped sizes, and set before the font that needs it.
    l.unit = plotunit(l.plotwidth, l.plotheight);
    l.scale = scale;
    l.fontsize = plotfontsize(l.unit, scale, fontdelta);
    return l;
}
