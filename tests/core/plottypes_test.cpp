#include "core/plottypes.h"

#include <gtest/gtest.h>

// Every titration family keeps its indicator band centre in its own entry;
// type 10 is a pH titration and shares the pH entry.
TEST(PlotTypes, IndicatorEntryByTitrationFamily)
{
    const struct {
        int type, entry;
    } cases[] = { { 3, 0 }, { 4, 0 }, { 9, 0 }, { 10, 0 }, { 13, 1 }, { 14, 1 }, { 19, 1 },
        { 23, 2 }, { 24, 2 }, { 33, 3 }, { 34, 3 }, { 40, 4 }, { 1, -1 }, { 11, -1 }, { 21, -1 },
        { 36, -1 }, { 39, -1 }, { 0, -1 }, { 29, -1 }, { 45, -1 }, { 99, -1 } };
    for (const auto& c : cases)
        EXPECT_EQ(plottypes::indicatorentry(c.type), c.entry) << "type " << c.type;
}
