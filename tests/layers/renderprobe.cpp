// Compiled as the render layer compiles its own sources: a paint may read
// the model it is handed, and neither the shared model nor the one handed
// in can be written there, not even through a declaration of the shared
// model written by hand or a cast of the given one. Each probe tries one;
// the one that does not compile shows that the reading probe's test fails
// on a build that fails.
#include "render/plot.h"

#if defined(PROBE_declaresshared)
extern Module1 M;
#endif

float probe(Plot& p)
{
#if defined(PROBE_writesshared) || defined(PROBE_declaresshared)
    M.xmax = p.xmax;
#elif defined(PROBE_writesgiven)
    p.m.xmax = p.xmax;
#elif defined(PROBE_castsgiven)
    ((Module1&)p.m).xmax = p.xmax;
#elif defined(PROBE_doesnotcompile)
    p.xmax = p.m.nosuchmember;
#endif
    p.xmax = p.m.xmax; // the layout is the renderer's own
    return p.xmax;
}
