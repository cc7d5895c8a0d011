#include "core/plottypes.h"

namespace plottypes {

namespace {

    using door::Window;
    using R = Renderer;

    constexpr bool O = true; // overlay
    constexpr bool A = true; // the new overlay series takes the edited series' activity
    constexpr bool I = true; // indicator
    constexpr bool S = true; // save
    constexpr bool _ = false;

    // clang-format off
const PlotType rows[] = {
    //  code                       menu item                    renderer        serving          title note  ovl act ind sav stacked
    { DistributionKa,            "DistributionKa",            R::AcidBase,    Window::Ka,          0,  0,  O,  _,  _,  S,   0 },
    { LogConcKa,                 "LogConcKa",                 R::AcidBase,    Window::Ka,          0,  0,  O,  _,  _,  S,   0 },
    { TitrateAcid,               "TitrateAcid",               R::AcidBase,    Window::Ka,          0,  0,  O,  _,  I,  S,   0 },
    { TitrateDistributionAcid,   "TitrateDistributionAcid",   R::AcidBase,    Window::Ka,          0,  0,  O,  _,  I,  S,   0 },
    { SolvePhDistribution,       "SolveHydrogen",             R::AcidBase,    Window::Ka,          0,  0,  _,  A,  _,  S,   0 },
    { SolvePhLogConc,            "SolveHydrogen",             R::AcidBase,    Window::Ka,          0,  0,  O,  A,  _,  S,   0 },
    { SolveAlphaDistribution,    "SolveAlpha",                R::AcidBase,    Window::Ka,          0,  0,  _,  _,  _,  S,   0 },
    { SolveAlphaLogConc,         "SolveAlpha",                R::AcidBase,    Window::Ka,          0,  0,  _,  _,  _,  S,   0 },
    { StackedTitrationPh,        "StackedTitrationpH",        R::AcidBase,    Window::Ka,          0,  0,  _,  _,  I,  S,  15 },
    { TitrateLogConcAcid,        "TitrateLogCONCacid",        R::AcidBase,    Window::Ka,          0,  0,  _,  _,  I,  S,   0 },
    { DistributionKf,            "DistributionKf",            R::MetalLigand, Window::Kf,          1,  1,  O,  _,  _,  S,   0 },
    { LogConcKf,                 "LogConcKf",                 R::MetalLigand, Window::Kf,          1,  1,  O,  _,  _,  S,   0 },
    { TitrateKf,                 "TitrateKf",                 R::MetalLigand, Window::Kf,          1,  1,  O,  _,  I,  S,   0 },
    { TitrateDistributionLigand, "TitrateDistributionLigand", R::MetalLigand, Window::Kf,          1,  1,  O,  _,  I,  S,   0 },
    { SolveLigandDistribution,   "SolveLigand",               R::MetalLigand, Window::Kf,          1,  1,  _,  A,  _,  S,   0 },
    { SolveLigandLogConc,        "SolveLigand",               R::MetalLigand, Window::Kf,          1,  1,  _,  A,  _,  S,   0 },
    { SolveDeltaDistribution,    "SolveDelta",                R::MetalLigand, Window::Kf,          1,  1,  _,  _,  _,  S,   0 },
    { SolveDeltaLogConc,         "SolveDelta",                R::MetalLigand, Window::Kf,          1,  1,  _,  _,  _,  S,   0 },
    { StackedTitrationKf,        "StackedTitrateKf",          R::MetalLigand, Window::Kf,          1,  1,  _,  _,  I,  S,  15 },
    { BlankMasterIon,            "",                          R::MasterIon,   std::nullopt,       -1, -1,  _,  _,  _,  S,   0 },
    { DistributionMaster,        "Distribution",              R::MasterIon,   Window::K,           2,  2,  O,  _,  _,  S,   0 },
    { LogConcMaster,             "LogConc",                   R::MasterIon,   Window::K,           2,  2,  O,  _,  _,  S,   0 },
    { TitrateKs,                 "TitrateKs",                 R::MasterIon,   Window::Ks,          4,  4,  O,  _,  I,  S,   0 },
    { StackedTitrationKs,        "StackedTitrateKs",          R::MasterIon,   Window::Ks,          4,  4,  _,  _,  I,  S,  15 },
    { SolveMasterDistribution,   "SolveMaster",               R::MasterIon,   Window::K,           2,  2,  _,  A,  _,  S,   0 },
    { SolveMasterLogConc,        "SolveMaster",               R::MasterIon,   Window::K,           2,  2,  O,  A,  _,  S,   0 },
    { SolveSpeciesDistribution,  "SolveSpecies",              R::MasterIon,   Window::K,           2,  2,  _,  _,  _,  S,   0 },
    { SolveSpeciesLogConc,       "SolveSpecies",              R::MasterIon,   Window::K,           2,  2,  _,  _,  _,  S,   0 },
    { ActivityRecord,            "OptionDavies",              R::None,        std::nullopt,       -1, -1,  _,  _,  _,  _,   0 },
    { BaseSaturationRecord,      "OptionBaseSaturation",      R::None,        std::nullopt,       -1, -1,  _,  _,  _,  _,   0 },
    { DistributionE,             "DistributionE",             R::Redox,       Window::E,           3,  3,  O,  _,  _,  S,   0 },
    { LogConcE,                  "LogConcE",                  R::Redox,       Window::E,           3,  3,  O,  _,  _,  S,   0 },
    { TitrateE,                  "TitrateE",                  R::Redox,       Window::R,           5,  3,  O,  _,  I,  S,   0 },
    { TitrateDistributionVolts,  "TitrateDistributionVolts",  R::Redox,       Window::R,           5,  3,  O,  _,  I,  S,   0 },
    { Frost,                     "Frost",                     R::Redox,       Window::E,           3,  3,  O,  _,  _,  S,   0 },
    { CyclicVoltammetry,         "CyclicVoltammetry",         R::Redox,       Window::Cyclic,      6,  3,  O,  _,  _,  S,   0 },
    { SolveRedoxDistribution,    "SolveRho",                  R::Redox,       Window::E,           3,  3,  _,  _,  _,  S,   0 },
    { SolveRedoxLogConc,         "SolveRho",                  R::Redox,       Window::E,           3,  3,  _,  _,  _,  S,   0 },
    { Pourbaix,                  "Pourbaix",                  R::Redox,       Window::P,           7,  3,  _,  _,  _,  S,   0 },
    { StackedTitrationE,         "StackedTitrateE",           R::Redox,       Window::R,           5,  3,  _,  _,  I,  S,   9 },
    { 41, "DefinitionLogC",           R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 42, "DefinitionAlpha",          R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 43, "DefinitionSolvepH",        R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 44, "DefinitionTitration",      R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 45, "DefinitionBuffer",         R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 46, "DefinitionDelta",          R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 47, "DefinitionRedox",          R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 48, "DefinitionEHpH",           R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 49, "DefinitionCyclic",         R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 50, "DefinitionBaseSaturation", R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 51, "DefinitionIonicStrength",  R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 52, "DefinitionFrost",          R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 53, "DefinitionChemDraw",       R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
    { 54, "DefinitionKfTable",        R::Definitions, std::nullopt, -1, -1, _, _, _, _, 0 },
};
    // clang-format on

    const PlotType none { None, "", R::None, std::nullopt, -1, -1, false, false, false, false, 0 };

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

int styled(int code, bool distribution)
{
    const QString item = QString::fromLatin1(info(code).menuitem);
    const int logconc = variantcode(item);
    if (logconc == None)
        return code;
    return distribution ? menucode(item) : logconc;
}

std::vector<int> plots()
{
    std::vector<int> codes;
    for (const PlotType& row : rows) {
        if (*row.menuitem && row.renderer != Renderer::None
            && row.renderer != Renderer::Definitions)
            codes.push_back(row.code);
    }
    return codes;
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

namespace {

    struct Drawn {
        int code;
        Drawing drawing;
        int margin;
    };

    using D = Drawing;

    // clang-format off
const Drawn drawn[] = {
    { DistributionKa,            D::AcidDistribution,       3 },
    { LogConcKa,                 D::AcidLogConc,            3 },
    { TitrateAcid,               D::AcidTitration,          3 },
    { TitrateDistributionAcid,   D::AcidTitration,          4 },
    { SolvePhDistribution,       D::AcidDistribution,       3 },
    { SolvePhLogConc,            D::AcidLogConc,            3 },
    { SolveAlphaDistribution,    D::AcidDistribution,       3 },
    { SolveAlphaLogConc,         D::AcidLogConc,            3 },
    { StackedTitrationPh,        D::AcidTitration,          3 },
    { TitrateLogConcAcid,        D::AcidTitration,          3 },
    { DistributionKf,            D::LigandDistribution,     3 },
    { LogConcKf,                 D::LigandLogConc,          3 },
    { TitrateKf,                 D::LigandTitration,        3 },
    { TitrateDistributionLigand, D::LigandTitration,        4 },
    { SolveLigandDistribution,   D::LigandDistribution,     3 },
    { SolveLigandLogConc,        D::LigandLogConc,          3 },
    { SolveDeltaDistribution,    D::LigandDistribution,     3 },
    { SolveDeltaLogConc,         D::LigandLogConc,          3 },
    { StackedTitrationKf,        D::LigandTitration,        3 },
    { DistributionMaster,        D::MasterDistribution,     5 },
    { LogConcMaster,             D::MasterLogConc,          5 },
    { TitrateKs,                 D::PrecipitationTitration, 3 },
    { StackedTitrationKs,        D::PrecipitationTitration, 3 },
    { SolveMasterDistribution,   D::MasterDistribution,     5 },
    { SolveMasterLogConc,        D::MasterLogConc,          5 },
    { SolveSpeciesDistribution,  D::MasterDistribution,     5 },
    { SolveSpeciesLogConc,       D::MasterLogConc,          5 },
    { DistributionE,             D::RedoxDistribution,      4 },
    { LogConcE,                  D::RedoxLogConc,           4 },
    { TitrateE,                  D::RedoxTitration,         3 },
    { TitrateDistributionVolts,  D::RedoxTitration,         5 },
    { Frost,                     D::Frost,                  5 },
    { CyclicVoltammetry,         D::Voltammetry,            3 },
    { SolveRedoxDistribution,    D::RedoxDistribution,      4 },
    { SolveRedoxLogConc,         D::RedoxLogConc,           4 },
    { Pourbaix,                  D::Pourbaix,               5 },
    { StackedTitrationE,         D::RedoxTitration,         3 },
};
    // clang-format on

} // namespace

Drawing drawing(int code)
{
    if (isdefinition(code))
        return Drawing::Definitions;
    for (const Drawn& d : drawn)
        if (d.code == code)
            return d.drawing;
    return Drawing::None;
}

int margin(int code)
{
    for (const Drawn& d : drawn)
        if (d.code == code)
            return d.margin;
    return 3;
}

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
