#include "core/plottypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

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

// The stacked titrations draw series of their own, derived from series 1:
// fifteen concentrations for the acid-base, metal-ligand and precipitation
// titrations, nine pH values (0 to 8) for the redox titration.
TEST(PlotTypes, StackedTitrationsDrawTheirOwnNumberOfSeries)
{
    const struct {
        int type, series;
    } cases[] = { { 9, 15 }, { 19, 15 }, { 24, 15 }, { 40, 9 }, { 3, 0 }, { 13, 0 }, { 23, 0 },
        { 33, 0 }, { 0, 0 }, { 54, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(plottypes::info(c.type).stacked, c.series) << "type " << c.type;
}

// Overlay hands the activity corrections of the series on screen to the new
// series in the Solve pH, Solve ligand and Solve master-ion types only.
TEST(PlotTypes, OverlayCarriesActivityInTheSolveTypesThatComputeWithIt)
{
    for (int t = 0; t <= 60; ++t) {
        const bool carries = t == 5 || t == 6 || t == 15 || t == 16 || t == 25 || t == 26;
        EXPECT_EQ(plottypes::info(t).overlayactivity, carries) << "type " << t;
    }
}

// A "Plot style" radio turns a Solve type into the other code of its pair;
// every other type stays as it is.
TEST(PlotTypes, StyleChoosesTheCodeOfASolvePair)
{
    const struct {
        int type;
        bool distribution;
        int styled;
    } cases[] = { { 6, true, 5 }, { 5, false, 6 }, { 5, true, 5 }, { 8, true, 7 }, { 7, false, 8 },
        { 16, true, 15 }, { 17, false, 18 }, { 18, false, 18 }, { 26, true, 25 }, { 27, false, 28 },
        { 38, true, 37 }, { 37, false, 38 }, { 2, true, 2 }, { 21, false, 21 }, { 35, true, 35 },
        { 0, true, 0 }, { 29, false, 29 }, { 47, true, 47 } };
    for (const auto& c : cases)
        EXPECT_EQ(plottypes::styled(c.type, c.distribution), c.styled)
            << "type " << c.type << (c.distribution ? " distribution" : " log conc");
}

// The two codes of a two-variant Solve item are one item to ask for; every
// other type with an item is an item of its own, and a code without one
// (0, 20, 60, any code outside the table) is no item at all.
TEST(PlotTypes, SameItemJoinsTheTwoCodesOfASolveItem)
{
    const std::pair<int, int> solveitems[]
        = { { 5, 6 }, { 7, 8 }, { 15, 16 }, { 17, 18 }, { 25, 26 }, { 27, 28 }, { 37, 38 } };
    for (int a = -1; a <= 61; ++a) {
        for (int b = -1; b <= 61; ++b) {
            const bool hasitem = a >= 1 && a <= 54 && a != 20;
            bool same = a == b && hasitem;
            for (const auto& [first, second] : solveitems)
                same = same || (a == first && b == second) || (a == second && b == first);
            EXPECT_EQ(plottypes::sameitem(a, b), same) << "types " << a << " and " << b;
        }
    }
}

// The plots a user can choose: 1-19, 21-28 and 31-40; not 20 (no item), the
// records 29 and 30, or the Definitions pages.
TEST(PlotTypes, PlotsAreTheTypesAUserCanChoose)
{
    std::vector<int> expected;
    for (int t = 1; t <= 40; ++t)
        if (t != 20 && t != 29 && t != 30)
            expected.push_back(t);
    EXPECT_EQ(plottypes::plots(), expected);
}

// The families, kinds and Solve types as the numbering groups them: 1-10
// acid-base, 11-19 metal-ligand (13-19 with the ligand's acid), 20-28 master
// ion (23 and 24 precipitation), 31-40 redox, 41-54 the Definitions pages.
// The dialogs, the keep record and the renderers ask these columns.
TEST(PlotTypes, FamiliesKindsAndSolveTypesFollowTheNumbering)
{
    using plottypes::Family;
    using plottypes::Kind;
    const auto inside = [](int t, int first, int last) { return t >= first && t <= last; };
    const auto among = [](int t, std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), t) != codes.end();
    };
    for (int t = -1; t <= 61; ++t) {
        Family family = Family::None;
        if (inside(t, 1, 10))
            family = Family::AcidBase;
        else if (inside(t, 11, 19))
            family = Family::MetalLigand;
        else if (inside(t, 20, 28))
            family = Family::MasterIon;
        else if (inside(t, 31, 40))
            family = Family::Redox;
        else if (inside(t, 41, 54))
            family = Family::Definitions;
        Kind kind = Kind::None;
        if (among(t, { 1, 5, 7, 11, 15, 17, 21, 25, 27, 31, 37 }))
            kind = Kind::Distribution;
        else if (among(t, { 2, 6, 8, 12, 16, 18, 22, 26, 28, 32, 38 }))
            kind = Kind::LogConc;
        else if (among(t, { 3, 4, 9, 10, 13, 14, 19, 23, 24, 33, 34, 40 }))
            kind = Kind::Titration;
        else if (among(t, { 35, 36, 39 }))
            kind = Kind::Diagram;
        const bool solve
            = inside(t, 5, 8) || inside(t, 15, 18) || inside(t, 25, 28) || inside(t, 37, 38);
        EXPECT_EQ(plottypes::family(t), family) << "type " << t;
        EXPECT_EQ(plottypes::kind(t), kind) << "type " << t;
        EXPECT_EQ(plottypes::isSolve(t), solve) << "type " << t;
        EXPECT_EQ(plottypes::hasLigandAcid(t), inside(t, 13, 19)) << "type " << t;
        EXPECT_EQ(plottypes::isdefinition(t), family == Family::Definitions) << "type " << t;
    }
}
