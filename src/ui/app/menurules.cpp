#include "ui/app/menurules.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "core/windows.h"

bool runenabled(int t)
{
    return plottypes::runenabled(t);
}

bool overlayenabled(int t)
{
    return plottypes::info(t).overlay;
}

bool indicatorenabled(int t)
{
    return plottypes::info(t).indicator;
}

// 29 and 30 are record codes that show the start text, never a plot: there
// is nothing to save or print for them.
bool saveenabled(int t)
{
    return plottypes::info(t).save;
}

bool printenabled(int t)
{
    return plottypes::printenabled(t);
}

bool anywindowopen()
{
    return door::anywindowopen();
}
