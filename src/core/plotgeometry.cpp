#include "core/plotgeometry.h"

#include "core/hooks.h"
#include "core/module1.h"

#include <algorithm>
#include <cmath>

void setgeometry()
{
    int w = M.plotwidth;
    int h = M.plotheight;
    hooks::canvasSize(w, h);
    setgeometry(w, h);
}

void setgeometry(int width, int height)
{
    // A window can be made smaller than anything sensible; keep at least one
    // pixel so that no size, unit or font derived from it is zero or negative.
    M.plotwidth = std::max(1, width);
    M.plotheight = std::max(1, height);
}

int plotunit(int width, int height)
{
    return int(std::trunc(std::min(std::max(1, width), std::max(1, height)) / 20.0));
}

int plotfontsize(int unit, float scale, int fontdelta)
{
    // round(unit / 2) + scale * fontdelta, truncated toward zero; an odd unit
    // rounds its half up.
    const double n = std::floor(unit * 0.5 + 0.5);
    // Clamped before the conversion: an extreme font offset or scale (a
    // corrupted setting) must not overflow the int, and a negative offset
    // on a small window must leave a font.
    const double size = n + double(scale) * double(fontdelta);
    return std::isfinite(size) ? int(std::clamp(std::trunc(size), 1.0, 10000.0)) : 1;
}
