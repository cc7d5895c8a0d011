#pragma once

#include "core/windows.h"

#include <QStringView>

#include <optional>
#include <vector>

// The one table of facts about plot types, one row per type: its family and
// kind, which renderer draws it and with what margin, which dialog serves it,
// which title and note slot it uses, what the File and Options menus allow
// for it, which keep section writes it and which help page shows. Code asks
// here instead of comparing M.plottype with numbers or ranges of numbers.
namespace plottypes {

// The codes of M.plottype. 29 and 30 are records of the activity and
// base-saturation calculators (no plot); 41-54 are the Definitions pages.
enum Code : int {
    None = 0,
    DistributionKa = 1,
    LogConcKa = 2,
    TitrateAcid = 3,
    TitrateDistributionAcid = 4,
    SolvePhDistribution = 5,
    SolvePhLogConc = 6,
    SolveAlphaDistribution = 7,
    SolveAlphaLogConc = 8,
    StackedTitrationPh = 9,
    TitrateLogConcAcid = 10,
    DistributionKf = 11,
    LogConcKf = 12,
    TitrateKf = 13,
    TitrateDistributionLigand = 14,
    SolveLigandDistribution = 15,
    SolveLigandLogConc = 16,
    SolveDeltaDistribution = 17,
    SolveDeltaLogConc = 18,
    StackedTitrationKf = 19,
    BlankMasterIon = 20,
    DistributionMaster = 21,
    LogConcMaster = 22,
    TitrateKs = 23,
    StackedTitrationKs = 24,
    SolveMasterDistribution = 25,
    SolveMasterLogConc = 26,
    SolveSpeciesDistribution = 27,
    SolveSpeciesLogConc = 28,
    ActivityRecord = 29,
    BaseSaturationRecord = 30,
    DistributionE = 31,
    LogConcE = 32,
    TitrateE = 33,
    TitrateDistributionVolts = 34,
    Frost = 35,
    CyclicVoltammetry = 36,
    SolveRedoxDistribution = 37,
    SolveRedoxLogConc = 38,
    Pourbaix = 39,
    StackedTitrationE = 40,
    FirstDefinition = 41,
    LastDefinition = 54,
    // The code "Clear canvas" paints for one paint: nothing but the white area.
    BlankCanvas = 60,
};

// The family of a type: the group of types one set of dialogs serves and
// one set of renderers draws (None: the records 29 and 30, no plot).
enum class Family { None, AcidBase, MetalLigand, MasterIon, Redox, Definitions };

// What a type plots: species fractions, log concentrations, a titration
// curve (the stacked titrations and type 10 too), or a diagram of its own
// (Frost, cyclic voltammetry, Pourbaix).
enum class Kind { None, Distribution, LogConc, Titration, Diagram };

// What draws a plotted type: one renderer per plot family (render/renderers.h).
enum class Drawing {
    None,
    AcidDistribution,
    AcidLogConc,
    AcidTitration,
    LigandDistribution,
    LigandLogConc,
    LigandTitration,
    MasterDistribution,
    MasterLogConc,
    PrecipitationTitration,
    RedoxDistribution,
    RedoxLogConc,
    RedoxTitration,
    Frost,
    Pourbaix,
    Voltammetry,
    Definitions,
};

// The section of the keep record that writes a type (core/keep/sections.h).
enum class KeepSection {
    None,
    AcidBase,
    MetalLigand,
    SolveLigand,
    MasterIon,
    MasterLog,
    Precipitation,
    SolveMaster,
    SolveSpecies,
    Activity,
    BaseSaturation,
    Redox,
    RedoxTitration,
    Cyclic,
    Pourbaix,
};

// The help window's page for a type, or that the window closes itself (the
// master-ion types and the moment the activity window recomputes).
enum class HelpPage { None, Close, AcidBase, MetalLigand, Precipitation, Redox, Voltammetry };

struct PlotType {
    int code;
    const char* menuitem; // the Plot, Solve or Definitions item that chooses it ("" for none)
    Family family;
    Kind kind;
    bool solve; // chosen from the Solve menu
    // The number of series a stacked titration draws of its own, derived
    // from series 1 (core/stacked.h); 0 for every other type.
    int stacked;
    Drawing drawing;
    // The margin the frame leaves right of the plot area, in drawing units:
    // 3 for the axis labels alone, 4 or 5 where the species legend and a
    // fraction scale stand there.
    int margin;
    std::optional<door::Window> serving; // the dialog a Plot/Solve command shows, Run repaints
    int titleslot; // index of M.plottitle, -1 without a title
    int noteslot; // index of M.datanote naming files and records, -1 for the product name
    bool overlay; // File > Overlay adds a series
    // Overlay gives the new series the activity corrections (the "f" box and
    // the ionic strength) of the series on screen: the Solve types that
    // compute with them.
    bool overlayactivity;
    bool indicator; // Options > Show indicator range applies
    bool save; // a plot to save as PNG or PDF
    // The metal-ligand types whose ligand is an acid: the acid-base dialog
    // serves as the ligand's acid, its fixed pH gives the fraction of free
    // ligand fully deprotonated.
    bool ligandAcid;
    KeepSection keep;
    HelpPage help;
};

// The row of code; a row of code None for any code without one.
const PlotType& info(int code);

// Family questions of the menus.
// Nothing chosen yet, or the record code of the activity or base-saturation
// window: the canvas shows the start text instead of a plot.
bool startscreen(int code);
bool runenabled(int code); // Run and the title dialog
bool printenabled(int code); // plots and Definitions pages
bool isdefinition(int code);

// One column of the row of code, for conditions that read better without
// the row.
Family family(int code);
Kind kind(int code);
bool isSolve(int code);
bool hasLigandAcid(int code);

// The code a Plot, Solve or Definitions item chooses: its first row (the
// distribution variant of a two-variant Solve item); None for any other item.
int menucode(QStringView item);
// The log-concentration variant of a two-variant Solve item (its second
// row); None for an item with one row.
int variantcode(QStringView item);

// A two-variant Solve type drawn the other way when its dialog's "Plot
// style" radio says so: the distribution or the log-concentration code of
// its pair (SolveAlphaLogConc, true: SolveAlphaDistribution). Any other code
// is returned as it is.
int styled(int code, bool distribution);

// Whether code and other are chosen by the same Plot, Solve or Definitions
// item: the two codes of a two-variant Solve item (SolveAlphaLogConc and
// SolveAlphaDistribution), or a type with an item and itself; never a code
// without an item. A Solve item is asked for this way, by either of its
// codes, not by listing both.
bool sameitem(int code, int other);

// The plots a user can choose, in code order: every type a Plot or Solve
// command or a "Plot style" radio sets that a renderer draws (not the
// records 29 and 30, not the Definitions pages).
std::vector<int> plots();

// The entry of M.indicatorvalue that holds the indicator band's centre for a
// type whose row has the `indicator` column set, by the row's `family`: 0 pH
// (AcidBase), 1 pM (MetalLigand), 2 precipitation (MasterIon), 3 potential
// (Redox), 4 the stacked redox titration's potential; -1 for a type without
// an indicator band.
int indicatorentry(int code);

} // namespace plottypes
