// Known cases for the const_cast check of the render layer: never compiled.
#include "render/plot.h"

void writes(const Plot& p, const QImage& picture)
{
    const_cast<Module1&>(p.m).plottype = 1;
    const_cast<int&>(p.m.activity(1)) = 0;
    auto& table = const_cast<Table1<int>&>(p.m.activity);
    uchar* bits = const_cast<uchar*>(picture.constBits()); // a picture's pixels
    uchar* more = const_cast<uchar*>(p.m.palette.constBits());
    // A const_cast<Module1&>(p.m) in a comment is no cast.
    auto* tail = my_const_cast(p.m);
}
