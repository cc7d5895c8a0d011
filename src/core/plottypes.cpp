/*
 * Keeps one constant table with a row per plot type and answers questions about a type code or a
 * menu item by scanning it. Lookups by code go through info(), which falls back to a neutral row,
 * so callers never have to test for a missing one. Lookups by menu item compare the item text
 * instead, and there the order of rows matters: where two rows share an item, the first is the
 * distribution variant and the second the log-concentration one. The table is constant, so calls
 * can come in whatever order and share no changing state.
 */
#include "core/plottypes.h"

#include <string_view>

namespace plottypes {

namespace {

    using door::Window;
    using F = Family;
    using K = Kind;
    using D = Drawing;
    using Kp = KeepSection;
    using H = HelpPage;

    // These letters are plain bools that only make the table readable. The compiler cannot tell
    // one from another, so a letter put in the wrong column still builds and sets the wrong field;
    // the field order of PlotType decides what each position means.
    constexpr bool S = true; // solve
    constexpr bool O = true; // overlay
    constexpr bool A = true; // the new overlay series takes the edited series' activity
    constexpr bool I = true; // indicator
    constexpr bool P = true; // save as PNG or PDF
    constexpr bool L = true; // ligand acid
    // Fills a flag column that is off, so that the letters of the set flags stand out in the rows.
    constexpr bool _ = false;

    // clang-format off
const PlotType rows[] = {
    // slv Solve, stk stacked series, mrg margin, tl nt title and note slot,
    // ovl overlay, act activity carried, ind indicator, sav save, lig ligand acid
    // code                      menu item                    family          kind           slv stk  drawing                  mrg  serving             tl  nt ovl act ind sav lig  keep                help page
    { DistributionKa,            "DistributionKa",            F::AcidBase,    K::Distribution, _,  0, D::AcidDistribution,       3, Window::Ka,          0,  0,  O,  _,  _,  P,  _, Kp::AcidBase,       H::AcidBase },
    { LogConcKa,                 "LogConcKa",                 F::AcidBase,    K::LogConc,      _,  0, D::AcidLogConc,            3, Window::Ka,          0,  0,  O,  _,  _,  P,  _, Kp::AcidBase,       H::AcidBase },
    { TitrateAcid,               "TitrateAcid",               F::AcidBase,    K::Titration,    _,  0, D::AcidTitration,          3, Window::Ka,          0,  0,  O,  _,  I,  P,  _, Kp::AcidBase,       H::AcidBase },
    { TitrateDistributionAcid,   "TitrateDistributionAcid",   F::AcidBase,    K::Titration,    _,  0, D::AcidTitration,          4, Window::Ka,          0,  0,  O,  _,  I,  P,  _, Kp::AcidBase,       H::AcidBase },
    { SolvePhDistribution,       "SolveHydrogen",             F::AcidBase,    K::Distribution, S,  0, D::AcidDistribution,       3, Window::Ka,          0,  0,  _,  A,  _,  P,  _, Kp::AcidBase,       H::AcidBase },
    { SolvePhLogConc,            "SolveHydrogen",             F::AcidBase,    K::LogConc,      S,  0, D::AcidLogConc,            3, Window::Ka,          0,  0,  O,  A,  _,  P,  _, Kp::AcidBase,       H::AcidBase },
    { SolveAlphaDistribution,    "SolveAlpha",                F::AcidBase,    K::Distribution, S,  0, D::AcidDistribution,       3, Window::Ka,          0,  0,  _,  _,  _,  P,  _, Kp::AcidBase,       H::AcidBase },
    { SolveAlphaLogConc,         "SolveAlpha",                F::AcidBase,    K::LogConc,      S,  0, D::AcidLogConc,            3, Window::Ka,          0,  0,  _,  _,  _,  P,  _, Kp::AcidBase,       H::AcidBase },
    { StackedTitrationPh,        "StackedTitrationpH",        F::AcidBase,    K::Titration,    _, 15, D::AcidTitration,          3, Window::Ka,          0,  0,  _,  _,  I,  P,  _, Kp::AcidBase,       H::AcidBase },
    { TitrateLogConcAcid,        "TitrateLogCONCacid",        F::AcidBase,    K::Titration,    _,  0, D::AcidTitration,          3, Window::Ka,          0,  0,  _,  _,  I,  P,  _, Kp::AcidBase,       H::AcidBase },
    { DistributionKf,            "DistributionKf",            F::MetalLigand, K::Distribution, _,  0, D::LigandDistribution,     3, Window::Kf,          1,  1,  O,  _,  _,  P,  _, Kp::MetalLigand,    H::MetalLigand },
    { LogConcKf,                 "LogConcKf",                 F::MetalLigand, K::LogConc,      _,  0, D::LigandLogConc,          3, Window::Kf,          1,  1,  O,  _,  _,  P,  _, Kp::MetalLigand,    H::MetalLigand },
    { TitrateKf,                 "TitrateKf",                 F::MetalLigand, K::Titration,    _,  0, D::LigandTitration,        3, Window::Kf,          1,  1,  O,  _,  I,  P,  L, Kp::MetalLigand,    H::MetalLigand },
    { TitrateDistributionLigand, "TitrateDistributionLigand", F::MetalLigand, K::Titration,    _,  0, D::LigandTitration,        4, Window::Kf,          1,  1,  O,  _,  I,  P,  L, Kp::MetalLigand,    H::MetalLigand },
    { SolveLigandDistribution,   "SolveLigand",               F::MetalLigand, K::Distribution, S,  0, D::LigandDistribution,     3, Window::Kf,          1,  1,  _,  A,  _,  P,  L, Kp::SolveLigand,    H::MetalLigand },
    { SolveLigandLogConc,        "SolveLigand",               F::MetalLigand, K::LogConc,      S,  0, D::LigandLogConc,          3, Window::Kf,          1,  1,  _,  A,  _,  P,  L, Kp::SolveLigand,    H::MetalLigand },
    { SolveDeltaDistribution,    "SolveDelta",                F::MetalLigand, K::Distribution, S,  0, D::LigandDistribution,     3, Window::Kf,          1,  1,  _,  _,  _,  P,  L, Kp::SolveLigand,    H::MetalLigand },
    { SolveDeltaLogConc,         "SolveDelta",                F::MetalLigand, K::LogConc,      S,  0, D::LigandLogConc,          3, Window::Kf,          1,  1,  _,  _,  _,  P,  L, Kp::SolveLigand,    H::MetalLigand },
    { StackedTitrationKf,        "StackedTitrateKf",          F::MetalLigand, K::Titration,    _, 15, D::LigandTitration,        3, Window::Kf,          1,  1,  _,  _,  I,  P,  L, Kp::MetalLigand,    H::MetalLigand },
    { BlankMasterIon,            "",                          F::MasterIon,   K::None,         _,  0, D::None,                   3, std::nullopt,       -1, -1,  _,  _,  _,  P,  _, Kp::None,           H::None },
    { DistributionMaster,        "Distribution",              F::MasterIon,   K::Distribution, _,  0, D::MasterDistribution,     5, Window::K,           2,  2,  O,  _,  _,  P,  _, Kp::MasterIon,      H::Close },
    { LogConcMaster,             "LogConc",                   F::MasterIon,   K::LogConc,      _,  0, D::MasterLogConc,          5, Window::K,           2,  2,  O,  _,  _,  P,  _, Kp::MasterLog,      H::Close },
    { TitrateKs,                 "TitrateKs",                 F::MasterIon,   K::Titration,    _,  0, D::PrecipitationTitration, 3, Window::Ks,          4,  4,  O,  _,  I,  P,  _, Kp::Precipitation,  H::Precipitation },
    { StackedTitrationKs,        "StackedTitrateKs",          F::MasterIon,   K::Titration,    _, 15, D::PrecipitationTitration, 3, Window::Ks,          4,  4,  _,  _,  I,  P,  _, Kp::Precipitation,  H::Precipitation },
    { SolveMasterDistribution,   "SolveMaster",               F::MasterIon,   K::Distribution, S,  0, D::MasterDistribution,     5, Window::K,           2,  2,  _,  A,  _,  P,  _, Kp::SolveMaster,    H::Close },
    { SolveMasterLogConc,        "SolveMaster",               F::MasterIon,   K::LogConc,      S,  0, D::MasterLogConc,          5, Window::K,           2,  2,  O,  A,  _,  P,  _, Kp::SolveMaster,    H::Close },
    { SolveSpeciesDistribution,  "SolveSpecies",              F::MasterIon,   K::Distribution, S,  0, D::MasterDistribution,     5, Window::K,           2,  2,  _,  _,  _,  P,  _, Kp::SolveSpecies,   H::Close },
    { SolveSpeciesLogConc,       "SolveSpecies",              F::MasterIon,   K::LogConc,      S,  0, D::MasterLogConc,          5, Window::K,           2,  2,  _,  _,  _,  P,  _, Kp::SolveSpecies,   H::Close },
    { ActivityRecord,            "OptionDavies",              F::None,        K::None,         _,  0, D::None,                   3, std::nullopt,       -1, -1,  _,  _,  _,  _,  _, Kp::Activity,       H::Close },
    { BaseSaturationRecord,      "OptionBaseSaturation",      F::None,        K::None,         _,  0, D::None,                   3, std::nullopt,       -1, -1,  _,  _,  _,  _,  _, Kp::BaseSaturation, H::None },
    { DistributionE,             "DistributionE",             F::Redox,       K::Distribution, _,  0, D::RedoxDistribution,      4, Window::E,           3,  3,  O,  _,  _,  P,  _, Kp::Redox,          H::Redox },
    { LogConcE,                  "LogConcE",                  F::Redox,       K::LogConc,      _,  0, D::RedoxLogConc,           4, Window::E,           3,  3,  O,  _,  _,  P,  _, Kp::Redox,          H::Redox },
    { TitrateE,                  "TitrateE",                  F::Redox,       K::Titration,    _,  0, D::RedoxTitration,         3, Window::R,           5,  3,  O,  _,  I,  P,  _, Kp::RedoxTitration, H::Redox },
    { TitrateDistributionVolts,  "TitrateDistributionVolts",  F::Redox,       K::Titration,    _,  0, D::RedoxTitration,         5, Window::R,           5,  3,  O,  _,  I,  P,  _, Kp::RedoxTitration, H::Redox },
    { Frost,                     "Frost",                     F::Redox,       K::Diagram,      _,  0, D::Frost,                  5, Window::E,           3,  3,  O,  _,  _,  P,  _, Kp::Redox,          H::Redox },
    { CyclicVoltammetry,         "CyclicVoltammetry",         F::Redox,       K::Diagram,      _,  0, D::Voltammetry,            3, Window::Cyclic,      6,  3,  O,  _,  _,  P,  _, Kp::Cyclic,         H::Voltammetry },
    { SolveRedoxDistribution,    "SolveRho",                  F::Redox,       K::Distribution, S,  0, D::RedoxDistribution,      4, Window::E,           3,  3,  _,  _,  _,  P,  _, Kp::Redox,          H::Redox },
    { SolveRedoxLogConc,         "SolveRho",                  F::Redox,       K::LogConc,      S,  0, D::RedoxLogConc,           4, Window::E,           3,  3,  _,  _,  _,  P,  _, Kp::Redox,          H::Redox },
    { Pourbaix,                  "Pourbaix",                  F::Redox,       K::Diagram,      _,  0, D::Pourbaix,               5, Window::P,           7,  3,  _,  _,  _,  P,  _, Kp::Pourbaix,       H::Redox },
    { StackedTitrationE,         "StackedTitrateE",           F::Redox,       K::Titration,    _,  9, D::RedoxTitration,         3, Window::R,           5,  3,  _,  _,  I,  P,  _, Kp::RedoxTitration, H::Redox },
    { 41, "DefinitionLogC",           F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 42, "DefinitionAlpha",          F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 43, "DefinitionSolvepH",        F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 44, "DefinitionTitration",      F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 45, "DefinitionBuffer",         F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 46, "DefinitionDelta",          F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 47, "DefinitionRedox",          F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 48, "DefinitionEHpH",           F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 49, "DefinitionCyclic",         F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 50, "DefinitionBaseSaturation", F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 51, "DefinitionIonicStrength",  F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 52, "DefinitionFrost",          F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 53, "DefinitionChemDraw",       F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
    { 54, "DefinitionKfTable",        F::Definitions, K::None, _, 0, D::Definitions, 3, std::nullopt, -1, -1, _, _, _, _, _, Kp::None, H::None },
};
    // clang-format on

    const PlotType none { None, "", F::None, K::None, false, 0, D::None, 3, std::nullopt, -1, -1,
        false, false, false, false, false, Kp::None, H::None };

} // namespace

// Linear search by code; the first row with the code wins, so a code must stay unique in the
// table. The reference points to static storage and stays valid for the whole run.
const PlotType& info(int code)
{
    for (const PlotType& row : rows)
        if (row.code == code)
            return row;
    // Reached for code 0, which has no row of its own, and for codes such as BlankCanvas (60). The
    // row returned carries code None, not the code asked for, with no menu item, no dialog, slots
    // of -1 and every flag off.
    return none;
}

// Decided by the row's family, not by the range FirstDefinition to LastDefinition, so a new
// Definitions page counts only once it has a row with that family.
bool isdefinition(int code)
{
    return info(code).family == Family::Definitions;
}

// Family::None comes back both for the records 29 and 30 and for a code without a row; a caller
// that must tell these apart has to look at the code.
Family family(int code)
{
    return info(code).family;
}

// Kind::None does not imply Family::None: BlankMasterIon (20) belongs to MasterIon and the
// Definitions pages to their own family, yet neither has a kind.
Kind kind(int code)
{
    return info(code).kind;
}

// True for 5 to 8, 15 to 18, 25 to 28, 37 and 38; false for a code without a row.
bool isSolve(int code)
{
    return info(code).solve;
}

// Narrower than the MetalLigand family: 13 to 19 give true, but the plain distribution and
// log-concentration plots 11 and 12 give false.
bool hasLigandAcid(int code)
{
    return info(code).ligandAcid;
}

// Returns the first row whose item matches exactly, case included: "SolveAlpha" gives 7, not 8.
// Moving a log-concentration row above its distribution partner would therefore change what the
// menu command draws.
int menucode(QStringView item)
{
    // The empty check is needed because BlankMasterIon has an empty item text; without it an empty
    // item would match that row and return 20 instead of None.
    for (const PlotType& row : rows)
        if (!item.isEmpty() && item == QLatin1StringView(row.menuitem))
            return row.code;
    return None;
}

// Skips the first row that matches and returns the second: "SolveAlpha" passes over 7 and gives 8,
// while "Frost" has a single row and gives None. The two rows need not be neighbours, but their
// order must hold.
int variantcode(QStringView item)
{
    // True until one matching row has been seen.
    bool first = true;
    for (const PlotType& row : rows) {
        if (item.isEmpty() || item != QLatin1StringView(row.menuitem))
            continue;
        if (!first)
            return row.code;
        first = false;
    }
    return None;
}

// Goes from the code to its menu item and back to one of the item's two codes, so either code of a
// pair may be passed in. For example, 8 with distribution true finds "SolveAlpha" and returns 7; 7
// with false returns 8.
int styled(int code, bool distribution)
{
    // The row holds Latin-1 text while the lookups take a QStringView, so the converted string is
    // kept in a local that outlives both calls.
    const QString item = QString::fromLatin1(info(code).menuitem);
    const int logconc = variantcode(item);
    // None means the item has no second row. Plain plots, and codes with an empty item or no row,
    // leave here unchanged.
    if (logconc == None)
        return code;
    return distribution ? menucode(item) : logconc;
}

// Compares the text of the two items, not their pointers, so two rows match even though each has
// its own string literal.
bool sameitem(int code, int other)
{
    const std::string_view item = info(code).menuitem;
    // Without the empty check, two codes that have no item, such as 20 and 60, would count as the
    // same item.
    return !item.empty() && item == info(other).menuitem;
}

// Collects both codes of each two-variant Solve item. The result is in code order only because the
// rows are, so a new row belongs at its numeric place.
std::vector<int> plots()
{
    std::vector<int> codes;
    for (const PlotType& row : rows) {
        // Each test drops something the others let through: the empty item drops BlankMasterIon
        // (20), and the family tests drop the records 29 and 30 and the Definitions pages, which
        // do have item texts. What remains is 1 to 40 without 20, 29 and 30.
        if (*row.menuitem && row.family != Family::None && row.family != Family::Definitions)
            codes.push_back(row.code);
    }
    return codes;
}

// Names the three codes instead of testing for Family::None, since that test would also take in
// codes without a row, such as BlankCanvas.
bool startscreen(int code)
{
    return code == None || code == ActivityRecord || code == BaseSaturationRecord;
}

// Works by exclusion, so BlankMasterIon (20) passes although it has no kind and no renderer.
bool runenabled(int code)
{
    return !startscreen(code) && !isdefinition(code);
}

// The Definitions rows leave the save flag off, since they are not saved as PNG or PDF, so they
// have to be let in separately. The records 29 and 30 fail both tests.
bool printenabled(int code)
{
    return info(code).save || isdefinition(code);
}

// The row's flag decides whether there is a band at all, and only then does the family choose the
// entry. TitrateKs (23) gives 2, while LogConcMaster (22), of the same family, gives -1.
int indicatorentry(int code)
{
    const PlotType& t = info(code);
    if (!t.indicator)
        return -1;
    switch (t.family) {
    case Family::AcidBase:
        return 0; // type 10 too: a pH titration on a pH axis
    case Family::MetalLigand:
        return 1;
    case Family::MasterIon:
        return 2;
    case Family::Redox:
        // The stacked redox titration alone has an entry apart from its family; the stacked types
        // 9, 19 and 24 share theirs with the unstacked titrations.
        return code == StackedTitrationE ? 4 : 3;
    // No present row with the indicator flag gets here; a flagged row of another family would be
    // treated as having no band.
    default:
        return -1;
    }
}

} // namespace plottypes
