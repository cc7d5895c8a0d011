#include "core/plottypes.h"

#include <array>

namespace plottypes {

namespace {

    using door::Window;
    using R = Renderer;

    constexpr bool O = true; // overlay
    constexpr bool I = true; // indicator
    constexpr bool S = true; // save
    constexpr bool T = true; // stacked
    constexpr bool _ = false;

    // clang-format off
const PlotType rows[] = {
    //  code                       menu item                    renderer        serving          title note  ovl ind sav stk
    { DistributionKa,            "DistributionKa",            R::AcidBase,    Window::Ka,          0,  0,  O,  _,  S,  _ },
    { LogConcKa,                 "LogConcKa",                 R::AcidBase,    Window::Ka,          0,  0,  O,  _,  S,  _ },
    { TitrateAcid,               "TitrateAcid",               R::AcidBase,    Window::Ka,          0,  0,  O,  I,  S,  _ },
    { TitrateDistributionAcid,   "TitrateDistributionAcid",   R::AcidBase,    Window::Ka,          0,  0,  O,  I,  S,  _ },
    { SolvePhDistribution,       "SolveHydrogen",             R::AcidBase,    Window::Ka,          0,  0,  _,  _,  S,  _ },
    { SolvePhLogConc,            "SolveHydrogen",             R::AcidBase,    Window::Ka,          0,  0,  O,  _,  S,  _ },
    { SolveAlphaDistribution,    "SolveAlpha",                R::AcidBase,    Window::Ka,          0,  0,  _,  _,  S,  _ },
    { SolveAlphaLogConc,         "SolveAlpha",                R::AcidBase,    Window::Ka,          0,  0,  _,  _,  S,  _ },
    { StackedTitrationPh,        "StackedTitrationpH",        R::AcidBase,    Window::Ka,          0,  0,  _,  I,  S,  T },
    { TitrateLogConcAcid,        "TitrateLogCONCacid",        R::AcidBase,    Window::Ka,          0,  0,  _,  I,  S,  _ },
    { DistributionKf,            "DistributionKf",            R::MetalLigand, Window::Kf,          1,  1,  O,  _,  S,  _ },
    { LogConcKf,                 "LogConcKf",                 R::MetalLigand, Window::Kf,          1,  1,  O,  _,  S,  _ },
    { TitrateKf,                 "TitrateKf",                 R::MetalLigand, Window::Kf,          1,  1,  O,  I,  S,  _ },
    { TitrateDistributionLigand, "TitrateDistributionLigand", R::MetalLigand, Window::Kf,          1,  1,  O,  I,  S,  _ },
    { SolveLigandDistribution,   "SolveLigand",               R::MetalLigand, Window::Kf,          1,  1,  _,  _,  S,  _ },
    { SolveLigandLogConc,        "SolveLigand",               R::MetalLigand, Window::Kf,          1,  1,  _,  _,  S,  _ },
    { SolveDeltaDistribution,    "SolveDelta",                R::MetalLigand, Window::Kf,          1,  1,  _,  _,  S,  _ },
    { SolveDeltaLogConc,         "SolveDelta",                R::MetalLigand, Window::Kf,          1,  1,  _,  _,  S,  _ },
    { StackedTitrationKf,        "StackedTitrateKf",          R::MetalLigand, Window::Kf,          1,  1,  _,  I,  S,  T },
    { BlankMasterIon,            "",                          R::MasterIon,   std::nullopt,       -1, -1,  _,  _,  S,  _ },
    { DistributionMaster,        "Distribution",              R::MasterIon,   Window::K,           2,  2,  O,  _,  S,  _ },
    { LogConcMaster,             "LogConc",                   R::MasterIon,   Window::K,           2,  2,  O,  _,  S,  _ },
    { TitrateKs,                 "TitrateKs",                 R::MasterIon,   Window::Ks,          4,  4,  O,  I,  S,  _ },
    { StackedTitrationKs,        "StackedTitrateKs",          R::MasterIon,   Window::Ks,          4,  4,  _,  I,  S,  T },
    { SolveMasterDistribution,   "SolveMaster",               R::MasterIon,   Window::K,           2,  2,  _,  _,  S,  _ },
    { SolveMasterLogConc,        "SolveMaster",               R::MasterIon,   Window::K,           2,  2,  O,  _,  S,  _ },
    { SolveSpeciesDistribution,  "SolveSpecies",              R::MasterIon,   Window::K,           2,  2,  _,  _,  S,  _ },
    { SolveSpeciesLogConc,       "SolveSpecies",              R::MasterIon,   Window::K,           2,  2,  _,  _,  S,  _ },
    { ActivityRecord,            "OptionDavies",              R::None,        std::nullopt,       -1, -1,  _,  _,  _,  _ },
    { BaseSaturationRecord,      "OptionBaseSaturation",      R::None,        std::nullopt,       -1, -1,  _,  _,  _,  _ },
    { DistributionE,             "DistributionE",             R::Redox,       Window::E,           3,  3,  O,  _,  S,  _ },
    { LogConcE,                  "LogConcE",                  R::Redox,       Window::E,           3,  3,  O,  _,  S,  _ },
    { TitrateE,                  "TitrateE",                  R::Redox,       Window::R,           5,  3,  O,  I,  S,  _ },
    { TitrateDistributionVolts,  "TitrateDistributionVolts",  R::Redox,       Window::R,           5,  3,  O,  I,  S,  _ },
    { Frost,                     "Frost",                     R::Redox,       Window::E,           3,  3,  O,  _,  S,  _ },
    { CyclicVoltammetry,         "CyclicVoltammetry",         R::Redox,       Window::Cyclic,      6,  3,  O,  _,  S,  _ },
    { SolveRedoxDistribution,    "SolveRho",                  R::Redox,       Window::E,           3,  3,  _,  _,  S,  _ },
    { SolveRedoxLogConc,         "SolveRho",                  R::Redox,       Window::E,           3,  3,  _,  _,  S,  _ },
    { Pourbaix,                  "Pourbaix",                  R::Redox,       Window::P,           7,  3,  _,  _,  S,  _ },
    { StackedTitrationE,         "StackedTitrateE",           R::Redox,       Window::R,           5,  3,  _,  I,  S,  T },
    { 41, "DefinitionLogC",           R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 42, "DefinitionAlpha",          R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 43, "DefinitionSolvepH",        R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 44, "DefinitionTitration",      R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 45, "DefinitionBuffer",         R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 46, "DefinitionDelta",          R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 47, "DefinitionRedox",          R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 48, "DefinitionEHpH",           R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 49, "DefinitionCyclic",         R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 50, "DefinitionBaseSaturation", R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 51, "DefinitionIonicStrength",  R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 52, "DefinitionFrost",          R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 53, "DefinitionChemDraw",       R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
    { 54, "DefinitionKfTable",        R::Definitions, std::nullopt, -1, -1, _, _, _, _ },
};
    // clang-format on

    const PlotType none { None, "", R::None, std::nullopt, -1, -1, false, false, false, false };

} // namespace

const PlotType& info(int code)
{
    for (const PlotType& row : rows)
        if (row.code == code)
            return row;
    return none;
}

bool isdefinition(int code)
{
    return code >= FirstDefinition && code <= LastDefinition;
}

int menucode(QStringView item)
{
    for (const PlotType& row : rows)
        if (!item.isEmpty() && item == QLatin1StringView(row.menuitem))
            return row.code;
    return None;
}

int variantcode(QStringView item)
{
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

bool runenabled(int code)
{
    return code != None && code != ActivityRecord && code != BaseSaturationRecord
        && !isdefinition(code);
}

bool printenabled(int code)
{
    return info(code).save || isdefinition(code);
}

} // namespace plottypes

namespace plottypes {

int indicatorentry(int code)
{
    const PlotType& t = info(code);
    if (!t.indicator)
        return -1;
    switch (t.renderer) {
    case Renderer::AcidBase:
        return 0; // type 10 too: a pH titration on a pH axis
    case Renderer::MetalLigand:
        return 1;
    case Renderer::MasterIon:
        return 2;
    case Renderer::Redox:
        return code == StackedTitrationE ? 4 : 3;
    default:
        return -1;
    }
}

} // namespace plottypes
