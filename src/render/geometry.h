#pragma once

#include "core/module1.h"

// Plot geometry: the drawing unit, the plot font size and the mapping from
// plot fractions (0..1 across the plot area) to device coordinates.

// From the main window's plot canvas (through the shell's canvas hook).
void setgeometry();
// For a surface of the given size in device units, at the current M.scale.
void setgeometry(int width, int height);

// The plot font size in points for a drawing unit, scale and font offset:
// what setgeometry() stores in M.fontsize; at least 1.
int plotfontsize(int unit, float scale, int fontdelta);

// The horizontal mapping's two numbers, x = left + f * width, read from the
// model once by a loop that maps many points (xscreen reads them each time).
struct XMapping {
    double left, width;
    float operator()(float f) const { return float(left + double(f) * width); }
};
inline XMapping xmapping()
{
    return { double(M.xoffset) + 2.0 * M.unit, double(M.plotwidth) - double(M.unit) * M.margin };
}

// Device x of the horizontal plot fraction f (0 left edge, 1 right edge).
// Inline: every point of every curve passes through here.
inline float xscreen(float f)
{
    return xmapping()(f);
}

// The vertical mapping's two numbers, y = top + f * height, read from the
// model once by a loop that maps many points (yscreen reads them each time).
struct YMapping {
    double top, height;
    float operator()(float f) const { return float(top + double(f) * height); }
};
inline YMapping ymapping()
{
    return { 1.25 * M.unit + double(M.yoffset), double(M.plotheight) - 3.0 * M.unit };
}

// Device y of the vertical plot fraction f (0 top edge, 1 bottom edge).
inline float yscreen(float f)
{
    return ymapping()(f);
}
