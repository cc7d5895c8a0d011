#pragma once

// The plot geometry of the screen as the model keeps it (plotwidth,
// plotheight): the main window's plot canvas, which the dialogs and the
// outputs read for its size. A paint takes its own size and scale
// (render/renderers.h) and works out its unit and font from them.

// The plot font size in pixels for a drawing unit, scale and font offset:
// round(unit / 2) + scale * fontdelta; at least 1.
int plotfontsize(int unit, float scale, int fontdelta);

// The drawing unit of a surface of width x height device units:
// min(width, height) / 20, the fraction dropped (1024 x 768 gives 38).
int plotunit(int width, int height);

#ifndef VEMRA_READ_ONLY_MODEL
// From the main window's plot canvas (through the shell's canvas hook).
void setgeometry();
// For a surface of the given size in device units.
void setgeometry(int width, int height);
#endif
