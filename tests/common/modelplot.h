#pragma once

// The shared model as the render tests paint it: on a surface of the screen
// size it keeps (plotwidth, plotheight, as setgeometry sets them) at scale 1.

#include "core/module1.h"
#include "render/geometry.h"
#include "render/plot.h"
#include "render/renderers.h"

// What a paint of the shared model at its screen size is given.
inline PlotInput modelinput()
{
    return PlotInput { M, M.plotwidth, M.plotheight };
}

// The layout of that surface as a renderer starts it, with the margin of
// most plot types (3) or the one given, no offsets and no ranges.
inline PlotLayout modellayout(int margin = 3)
{
    PlotLayout l = plotlayout(M.plotwidth, M.plotheight, 1.0f, M.fontdelta);
    l.margin = margin;
    return l;
}

// A plot of the shared model laid out so, for the curve collectors.
inline Plot modelplot()
{
    return Plot(M, modellayout());
}

inline float xscreen(float f, int margin = 3)
{
    return modellayout(margin).xscreen(f);
}

inline float yscreen(float f)
{
    return modellayout().yscreen(f);
}
