#pragma once

class Surface;
struct Plot;

// What every redox plot (types 31-40) does first: its trace line, the curve
// pen and the plot font. The plots are renderers of their own
// (render/renderers.h).
void beginredox(Surface& g, const Plot& p);
