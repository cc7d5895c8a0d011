#pragma once

#include "core/module1.h"

// The six built-in series palettes and the selection rule of the palette
// window. Index: 0 Default, 1 Muted, 2 Discrete, 3 Rainbow, 4 Eight, 5 Office.
namespace palettes {

constexpr int count = 6;

// Entry k (0..15) of palette i in its first order; i outside 0..5 reads as 0.
Rgb firstorder(int i, int k);

// Entry k of palette i in its reversed order: the first-order colour of
// 15 - k, except that reversed Muted keeps the pair of entries 2 and 3 in
// their first-order sequence at 12 and 13.
Rgb reversedorder(int i, int k);

// A selection of palette i, as the palette window's buttons make it:
// colorinverse flips, colorscheme becomes i, and all 16 entries of palette
// are refilled in the order the new flag gives (Default and Muted in their
// first order when the flag is now 1, the others when it is now 0).
void select(Module1& m, int i);

} // namespace palettes
