#include "render/definitions.h"

#include <cmath>

namespace definitions {

std::optional<QRectF> screenplace(int W, int H, int w, int h, int value)
{
    if (w <= 0 || h <= 0 || W < 35 || H <= 0)
        return std::nullopt;
    // hd = h (W - 35) / w, whole pixels; top = 10 - (hd + 20 - H) v / 100.
    const long long hd = (static_cast<long long>(h) * (W - 35)) / w;
    const long long overhang = (hd + 20 - H) * static_cast<long long>(value);
    const double top = 10.0 - double(overhang) / 100.0;
    return QRectF(10, top, W - 35, double(hd));
}

std::optional<QRectF> printplace(int W, int H, int w, int h)
{
    if (w <= 0 || h <= 0 || W <= 20 || H <= 20)
        return std::nullopt;
    // w / h >= W / H: the width decides; else the height.
    const long long hw = static_cast<long long>(h) * W;
    const long long wh = static_cast<long long>(w) * H;
    if (static_cast<long long>(w) * H >= static_cast<long long>(h) * W)
        return QRectF(10, 10, W - 20, double(hw) / w - 20);
    return QRectF(10, 10, double(wh) / h - 20, H - 20);
}

} // namespace definitions
