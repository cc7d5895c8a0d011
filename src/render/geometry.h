#pragma once

#include "core/plotgeometry.h"

// The layout of one plot on its surface, as a renderer builds it while it
// draws and gives it back: the panel's size in device units, the drawing
// unit and plot font at the drawing scale, the margin (units left at the
// right for legends and scales) and offsets, and the axis ranges. The
// mappings from plot fractions (0..1 across the plot area) to device
// coordinates read it.

// The horizontal mapping's two numbers, x = left + f * width.
struct XMapping {
    double left, width;
    float operator()(float f) const { return float(left + double(f) * width); }
};

// The vertical mapping's two numbers, y = top + f * height.
struct YMapping {
    double top, height;
    float operator()(float f) const { return float(top + double(f) * height); }
};

struct PlotLayout {
    int plotwidth = 1; // device units
    int plotheight = 1;
    int unit = 0; // min(plotwidth, plotheight) / 20 of the surface
    int fontsize = 1; // the plot font, pixels
    float scale = 1.0f; // 1 on screen; the saving scale on the outputs
    int margin = 3; // units right of the plot area: 3, 4 or 5 by plot type
    float xoffset = 0.0f; // added to every x (a panel of a two-panel plot)
    float yoffset = 0.0f; // added to every y
    // The axis ranges in the axis quantities (pH, pL, volts, mL, ...).
    float xmin = 0.0f;
    float xmax = 0.0f;
    float ymin = 0.0f;
    float ymax = 0.0f;

    XMapping xmapping() const
    {
        return { double(xoffset) + 2.0 * unit, double(plotwidth) - double(unit) * margin };
    }
    YMapping ymapping() const
    {
        return { 1.25 * unit + double(yoffset), double(plotheight) - 3.0 * unit };
    }
    // Device x of the horizontal plot fraction f (0 left edge, 1 right edge).
    float xscreen(float f) const { return xmapping()(f); }
    // Device y of the vertical plot fraction f (0 top edge, 1 bottom edge).
    float yscreen(float f) const { return ymapping()(f); }
};

// The layout of a surface of width x height device units (at least 1 each)
// at the drawing scale with the font offset fontdelta, before a renderer
// sets its margin and ranges.
PlotLayout plotlayout(int width, int height, float scale, int fontdelta);
