/*
 * Answers from a plot type code which commands are available, using fixed lists and ranges, and
 * from the open flags in the model M whether a window is open.
 */
#include "menurules.h"

#include "model/module1.h"

#include <algorithm>
#include <initializer_list>

namespace {
bool oneof(int t, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), t) != codes.end();
}
}

// Names the codes refused, so one outside them, such as 20, is accepted.
bool runenabled(int t) { return t != 0 && t != 29 && t != 30 && !(t >= 41 && t <= 54); }

bool overlayenabled(int t)
{
    return oneof(t, { 1, 2, 3, 4, 6, 11, 12, 13, 14, 21, 22, 23, 26, 31, 32, 33, 34, 35, 36 });
}

bool indicatorenabled(int t) { return oneof(t, { 3, 4, 9, 10, 13, 14, 19, 23, 24, 33, 34, 40 }); }

// 29 and 30 are record codes that show the start text, never a plot: there
// is nothing to save or print for them.
bool saveenabled(int t) { return t >= 1 && t <= 40 && t != 29 && t != 30; }

// Codes 41 to 54 can be printed though not saved.
bool printenabled(int t) { return saveenabled(t) || (t >= 41 && t <= 54); }

// A new window's open flag counts only once it is added here.
bool anywindowopen()
{
    return M.windowalphaopen || M.windowbasesaturationopen || M.windowbufferkfopen
        || M.windowcoloropen || M.windowcyclicopen || M.windowdaviesopen || M.windowedataopen
        || M.windoweopen || M.windowfractionopen || M.windowindicatoropen || M.windowkaopen
        || M.windowkfopen || M.windowkopen || M.windowksopen || M.windowmessageopen
        || M.windowpopen || M.windowpreferencesopen || M.windowropen || M.windowtitleopen;
}
