/*
 * Supplies 16-entry colour palettes from a constant table and loads one into a Module1. Entries
 * are read either in table order or back to front, and are packed into opaque Rgb values on the
 * way out. Scheme and entry indices are brought into range before the table is read, so a bad
 * index yields a colour from the table. Loading a palette also flips a direction flag kept in the
 * module, so the result depends on earlier calls.
 */
#include "core/palettes.h"

#include <algorithm>

namespace palettes {

namespace {

    struct Colour {
        int r, g, b;
    };

    // clang-format off
// Two red components of the built-in tables lie outside 0..255 (6204 in
// Muted 14, 266 in Office 14); they are read as 204 and 255.
const Colour table[count][16] = {
    { { 128, 128, 128 }, { 0, 128, 0 }, { 0, 0, 255 }, { 255, 0, 0 }, { 128, 0, 128 }, { 0, 77, 77 },
      { 0, 230, 0 }, { 102, 102, 0 }, { 0, 0, 128 }, { 128, 0, 0 }, { 255, 225, 0 }, { 255, 165, 0 },
      { 255, 128, 80 }, { 128, 128, 255 }, { 255, 0, 255 }, { 219, 195, 163 } },
    { { 51, 34, 136 }, { 136, 204, 238 }, { 17, 119, 51 }, { 68, 170, 153 }, { 153, 153, 51 },
      { 221, 204, 119 }, { 204, 102, 119 }, { 136, 34, 85 }, { 170, 68, 153 }, { 221, 221, 221 },
      { 20, 119, 187 }, { 51, 187, 238 }, { 0, 153, 136 }, { 238, 119, 51 }, { 204, 51, 17 },
      { 238, 51, 119 } },
    { { 209, 187, 215 }, { 186, 141, 180 }, { 170, 111, 158 }, { 136, 46, 114 }, { 25, 101, 176 },
      { 82, 137, 199 }, { 123, 175, 222 }, { 78, 178, 101 }, { 144, 201, 135 }, { 202, 224, 171 },
      { 247, 240, 86 }, { 246, 193, 65 }, { 241, 147, 45 }, { 232, 96, 28 }, { 220, 5, 12 },
      { 114, 25, 14 } },
    { { 139, 0, 0 }, { 204, 0, 0 }, { 255, 0, 0 }, { 255, 108, 32 }, { 255, 216, 0 }, { 255, 255, 0 },
      { 142, 255, 0 }, { 38, 225, 0 }, { 30, 180, 30 }, { 0, 210, 255 }, { 0, 163, 245 },
      { 0, 52, 240 }, { 117, 0, 160 }, { 210, 0, 130 }, { 254, 58, 129 }, { 255, 102, 204 } },
    { { 128, 66, 72 }, { 209, 81, 69 }, { 188, 144, 72 }, { 113, 180, 71 }, { 86, 138, 101 },
      { 111, 126, 181 }, { 124, 70, 191 }, { 201, 90, 163 }, { 128, 66, 72 }, { 209, 81, 69 },
      { 188, 144, 72 }, { 113, 180, 71 }, { 86, 138, 101 }, { 111, 126, 181 }, { 124, 70, 191 },
      { 201, 90, 163 } },
    { { 176, 36, 24 }, { 234, 50, 35 }, { 245, 195, 66 }, { 255, 255, 83 }, { 159, 207, 98 },
      { 79, 173, 90 }, { 79, 173, 234 }, { 46, 110, 186 }, { 9, 31, 92 }, { 104, 52, 154 },
      { 56, 83, 145 }, { 184, 95, 40 }, { 123, 122, 123 }, { 184, 146, 48 }, { 255, 116, 175 },
      { 93, 129, 63 } },
};
    // clang-format on

    constexpr int muted = 1;

    // Components must lie in 0..255, since a larger one would spill into the neighbouring channel;
    // { 0, 77, 77 } gives 0xff004d4d.
    Rgb rgb(const Colour& c)
    {
        return 0xff000000u | (Rgb(c.r) << 16) | (Rgb(c.g) << 8) | Rgb(c.b);
    }

    int valid(int i)
    {
        return (i >= 0 && i < count) ? i : 0;
    }

} // namespace

Rgb firstorder(int i, int k)
{
    return rgb(table[valid(i)][std::clamp(k, 0, 15)]);
}

Rgb reversedorder(int i, int k)
{
    i = valid(i);
    k = std::clamp(k, 0, 15);
    // These two places keep their table order: 12 gives entry 2 and 13 gives entry 3, where plain
    // mirroring would give 3 and 2.
    if (i == muted && (k == 12 || k == 13))
        return firstorder(i, k - 10);
    return firstorder(i, 15 - k);
}

void select(Module1& m, int i)
{
    i = valid(i);
    // The flag toggles between 0 and 1 on each call, so selecting the same scheme twice reverses
    // its order.
    m.colorinverse = 1 - m.colorinverse;
    m.colorscheme = i;
    const bool firstfirst = (i == 0 || i == muted);
    // Tests the flag after the flip: coming from 0 it is now 1, which gives table order for
    // schemes 0 and 1 but reversed order for the others.
    const bool first = firstfirst ? m.colorinverse == 1 : m.colorinverse == 0;
    for (int k = 0; k < 16; ++k)
        m.palette(k) = first ? firstorder(i, k) : reversedorder(i, k);
}

} // namespace palettes
