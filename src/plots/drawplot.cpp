/*
 * Passes the surface to one of four renderers by M.plottype; types 29, 30 and those outside 1 to
 * 40 draw nothing.
 */
#include "renderers.h"

#include "model/module1.h"

void drawplot(Surface& g)
{
    const int t = M.plottype;
    if (t >= 1 && t <= 10)
        display(g);
    else if (t >= 11 && t <= 19)
        display10(g);
    else if (t >= 20 && t <= 28)
        display20(g);
    else if (t >= 31 && t <= 40)
        display30(g);
}
