#include "render/halfreaction.h"

#include "render/surface.h"

void drawequilibriumarrows(Surface& g, double x, double y)
{
    g.drawLine(x, y - 1.0, x + 12.0, y - 1.0);
    g.drawLine(x + 8.0, y - 5.0, x + 12.0, y - 1.0);
    g.drawLine(x, y + 1.0, x + 12.0, y + 1.0);
    g.drawLine(x, y + 1.0, x + 4.0, y + 5.0);
}
