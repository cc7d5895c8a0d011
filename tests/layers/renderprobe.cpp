// Compiled as the render layer compiles its own sources: a paint may read
// the model it is handed, and neither the shared model nor the one handed
// in can be written there. Each probe tries one of them.
#include "render/plot.h"

float probe(Plot& p)
{
#if defined(PROBE_writesshared)
    M.xmax = p.xmax;
#elif defined(PROBE_writesgiven)
    p.m.xmax = p.xmax;
#endif
    p.xmax = p.m.xmax; // the layout is the renderer's own
    return p.xmax;
}
