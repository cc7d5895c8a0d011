#pragma once

// The shared model as the render tests paint it: at the geometry its own
// members hold (plotwidth, plotheight, scale, and for the frame's tests the
// margin, offsets and ranges they set up).

#include "core/module1.h"
#include "render/geometry.h"
#include "render/plot.h"
#include "render/renderers.h"

// What a paint of the shared model at its screen geometry is given.
inline PlotInput modelinput()
{
    return PlotInput { M, M.plotwidth, M.plotheight, M.scale };
}

// The layout the model's geometry members describe.
inline PlotLayout modellayout()
{
    PlotLayout l;
    l.plotwidth = M.plotwidth;
    l.plotheight = M.plotheight;
    l.unit = M.unit;
    l.fontsize = M.fontsize;
    l.scale = M.scale;
    l.margin = M.margin;
    l.xoffset = M.xoffset;
    l.yoffset = M.yoffset;
    l.xmin = M.xmin;
    l.xmax = M.xmax;
    l.ymin = M.ymin;
    l.ymax = M.ymax;
    return l;
}

// A plot of the shared model laid out as its members say, for the frame.
inline Plot modelplot()
{
    return Plot(M, modellayout());
}

inline float xscreen(float f)
{
    return modellayout().xscreen(f);
}

inline float yscreen(float f)
{
    return modellayout().yscreen(f);
}
