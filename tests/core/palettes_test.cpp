#include "common/testsupport.h"

#include "core/module1.h"
#include "core/palettes.h"

#include <gtest/gtest.h>

namespace {

struct Rgb3 {
    int r, g, b;
};

Rgb3 split(Rgb c)
{
    return { int((c >> 16) & 0xff), int((c >> 8) & 0xff), int(c & 0xff) };
}

void expectColour(Rgb c, Rgb3 want, const char* where)
{
    const Rgb3 got = split(c);
    EXPECT_EQ(got.r, want.r) << where;
    EXPECT_EQ(got.g, want.g) << where;
    EXPECT_EQ(got.b, want.b) << where;
    EXPECT_EQ(c >> 24, 0xffu) << where << ": opaque";
}

using Palettes = ModelTest;

// The selection rule as the palette window runs it: open selects the palette
// in force, a click selects, closing flips the order flag.
TEST_F(Palettes, SelectionSequenceGivesBothOrdersInTurn)
{
    struct Step {
        const char* what;
        int select; // -1: close the window (flip only)
        Rgb3 first, last;
    };
    const Step steps[] = {
        { "open", 0, { 128, 128, 128 }, { 219, 195, 163 } },
        { "Rainbow", 3, { 139, 0, 0 }, { 255, 102, 204 } },
        { "Rainbow again", 3, { 255, 102, 204 }, { 139, 0, 0 } },
        { "close", -1, { 255, 102, 204 }, { 139, 0, 0 } },
        { "reopen", 3, { 255, 102, 204 }, { 139, 0, 0 } },
        { "Default", 0, { 219, 195, 163 }, { 128, 128, 128 } },
    };
    for (const Step& s : steps) {
        if (s.select < 0)
            M.colorinverse = 1 - M.colorinverse;
        else
            palettes::select(M, s.select);
        expectColour(M.palette(0), s.first, s.what);
        expectColour(M.palette(15), s.last, s.what);
    }
}

TEST_F(Palettes, ReversedOrdersFillEveryEntry)
{
    // Reversed Default: nothing of the palette chosen before remains.
    palettes::select(M, 3);
    palettes::select(M, 0); // flag back to 0: Default reversed
    expectColour(M.palette(10), { 0, 77, 77 }, "Default reversed 10");
    expectColour(M.palette(5), { 255, 225, 0 }, "Default reversed 5");

    // Reversed Muted keeps the sequence of its entries 2 and 3 at 12 and 13.
    expectColour(palettes::reversedorder(1, 12), { 17, 119, 51 }, "Muted reversed 12");
    expectColour(palettes::reversedorder(1, 13), { 68, 170, 153 }, "Muted reversed 13");
    expectColour(palettes::reversedorder(1, 0), { 238, 51, 119 }, "Muted reversed 0");

    // The two out-of-range red components.
    expectColour(palettes::firstorder(1, 14), { 204, 51, 17 }, "Muted 14");
    expectColour(palettes::firstorder(5, 14), { 255, 116, 175 }, "Office 14");
    expectColour(palettes::reversedorder(5, 1), { 255, 116, 175 }, "Office reversed 1");

    // Eight holds its eight colours twice, in either order.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(palettes::firstorder(4, k), palettes::firstorder(4, k + 8)) << k;
        EXPECT_EQ(palettes::reversedorder(4, k), palettes::reversedorder(4, k + 8)) << k;
    }
}

} // namespace
