#include "render/halfreaction.h"

#include "render/surface.h"

void drawequilibriumarrows(Surface& g, double x, double y)
{
    // Whole-pixel coordinates name pixels, whose centres lie half a pixel
    // further right and down: one-pixel lines through the centres fill
    // exactly those pixels, so the two shafts stay apart on an antialiased
    // surface instead of blurring into one bar.
    x += 0.5;
    y += 0.5;
    g.drawLine(x, y - 1.0, x + 12.0, y - 1.0);
    g.drawLine(x + 8.0, y - 5.0, x + 12.0, y - 1.0);
    g.drawLine(x, y + 1.0, x + 12.0, y + 1.0);
    g.drawLine(x, y + 1.0, x + 4.0, y + 5.0);
}
