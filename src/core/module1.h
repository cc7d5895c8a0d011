#pragma once

#include "core/table.h"

#include <QString>

#include <cstdint>
#include <tuple>

// A colour as 0xAARRGGBB, the layout of QRgb, so the model needs no Qt Gui.
using Rgb = std::uint32_t;

// All shared state of the program: the plot state, the series model, the
// plot geometry, the settings and every per-series table. Dialogs,
// renderers, commands and the keep record read and write these members
// directly; there is one instance for the run (M).
//
// Types follow the data they hold: "single" values are float, "double"
// values double, integers int, Booleans bool, texts QString.

constexpr int maxseries = 20;

struct Module1 {
    // ---- Plot state and series model ----
    // The current plot type (plottypes::Code): 0 none; 1-28 acid-base, metal-ligand,
    // master-ion and precipitation; 29 only while the activity dialog recomputes (and its
    // record code), 30 the base-saturation record code; 31-40 redox; 41-54 the Definitions
    // pages; 60 a blank canvas for one repaint.
    int plottype = 0;
    int seriescount = 0; // series in use, 1..maxseries
    int editseries = 0; // the series the dialogs show and edit, 1..seriescount
    int overlaymode = 0; // 1 after Overlay (dialogs show "<" ">" navigation), 0 after Run
    int scaletoggle = 0; // 0/1: the alternate axis scale chosen by a double click on the plot
    QString answer; // the Solve answer drawn on the plot (pH, pL, pX or volts), or why none
    int answerstatus = 0; // 0 no answer, 1 answer or chosen value, 2 none in the scan range

    // ---- Plot options kept across series ----
    int plotkw = 0; // 1 = acid-base plots draw the water (Kw) lines
    int plotbuffer = 0; // 1 = acid-base titrations add the buffer-capacity curve and its axis
    int xinml = 0; // titration x axis: 1 = volume added in mL, 0 = fraction titrated
    int plotanalyte = 0; // 1 = the precipitation titration draws the analyte curve
    int plottitrant = 0; // 1 = the precipitation titration draws the titrant curve
    int showindicator = 0; // indicator band: 1 drawn, 0 off, 2 off since its dialog closed
    int iupac = 0; // 1 = voltammograms use the IUPAC current sign and axis direction
    int cvplot = 0; // voltammetry view: 0 i(V), 1 V(t), 2 C(x) concentration profiles
    int cvspecies = 0; // C(x) species: 0 initial, 1 reduced, 2 twice reduced, 3 all offset
    int slidervalue = 0; // Window1.Slider1's value: the moment the C(x) view shows

    // ---- Plot geometry and scan range ----
    // The main window's plot canvas in device units (pixels), which the dialogs and the
    // outputs read for its size. A paint lays out its own plot (render/plot.h: PlotLayout).
    int plotwidth = 0;
    int plotheight = 0;
    float xmax = 0.0f; // upper end of the last Solve scan: 14 (pH, pX) or the pL range

    // ---- Settings ----
    int penwidth = 0; // pen width of lines and frames, 1..5 (times scale when drawn)
    int fontdelta = 0; // plot font size offset in pixels, -4..4 in steps of 2
    int resolution = 0; // plotting resolution 0..4 (captions "-1".."+3"): points per axis unit
    int savescale = 0; // saved size as a multiple of the window, 0..5; 0 means one half
    int timestamp = 0; // 1 = printed and saved plots carry the date stamp
    bool showplottype = false; // true = the plot-type code is written at the top left of the plot
    bool beep = false; // true = the main window beeps after each repaint
    bool tracking = false; // true = traced routines write "Tracking on: ..." to the debug log
    int colorscheme = 0; // built-in palette chosen in the colour dialog, 0..5
    int colorinverse = 0; // 0/1: the chosen palette is copied in normal / reversed order

    // ---- Results of the last calculator call ----
    double dissociationsum = 0.0; // sum of the acid terms: the alpha fractions' denominator
    double formationsum = 0.0; // sidefactor + the complex terms: the delta fractions' denominator

    // ---- Dialog coordination ----
    // False while a dialog's own code fills its fields (opening, retrieve, examples, clear,
    // copying into open companions); change handlers recompute only while it is true.
    bool fieldsready = false;
    bool applytitle = false; // true = the title dialog writes into the current family's plot title
    bool applynote = false; // true = the title dialog writes into the open dialogs' data notes
    // One flag per window, true while that window is open (from its opening to its closing):
    // the Close command's enabling, closewindows and companions updating an open window.
    bool windowalphaopen = false;
    bool windowbasesaturationopen = false;
    bool windowbufferkfopen = false;
    bool windowcoloropen = false;
    bool windowcyclicopen = false;
    bool windowdaviesopen = false;
    bool windowedataopen = false;
    bool windoweopen = false;
    bool windowfractionopen = false;
    bool windowindicatoropen = false;
    bool windowkaopen = false;
    bool windowkfopen = false;
    bool windowkopen = false;
    bool windowksopen = false;
    bool windowmessageopen = false;
    bool windowpopen = false;
    bool windowpreferencesopen = false;
    bool windowropen = false;
    bool windowtitleopen = false;

    // ---- Window placement (pixels) ----
    int sidegap = 0; // gap beside a parent dialog; inset of the help/intro/update windows (4)
    int belowgap = 0; // gap below a parent window for a window opened under it (32)

    // ---- Texts ----
    QString eol; // line separator of messages, labels and the keep record: CR LF
    QString appname; // "Vemra"; the update archive is appname + ".zip"
    QString versiontext; // the running version as the introduction shows it
    QString updateurl; // base address of the update site; empty means no update check
    QString alphalabel; // alpha (U+03B1) of axis titles (a PDF draws "a": see alphaletter)
    QString deltalabel; // delta (U+03B4) of axis titles (a PDF draws "d")
    QString fractionlabel; // x title of fraction-titrated axes: "Fraction titrated, " + phi
    QString minus; // the minus sign U+2212 of axis titles and dialog labels
    QString degree; // the degree sign U+00B0 of "E°"

    // The page setup the print command offers again until the program ends.
    QString printsetup;

    // ================= Per-series tables (series 0..20) =================
    // Indexed by series 1..20; element 0 is no series, except in the metal-ligand tables
    // (ka, kf, nsteps, sidefactor, metalcharge, ligandcharge, activity, ionicstrength),
    // where it holds the second ligand or pH buffer of the buffer dialog.
    // main concentration, mol/L: total acid, analyte, redox total, or reductant
    Table1<float> conc { "conc", maxseries };
    // titrant, mol/L: strong acid/base, precipitant, or oxidant
    Table1<float> titrantconc { "titrantconc", maxseries };
    // acid-base titrant: -1 strong acid, 1 strong base
    Table1<int> titrantkind { "titrantkind", maxseries };
    // initial volume in the flask, mL (used when xinml is 1)
    Table1<float> volume0 { "volume0", maxseries };
    // charge of the fully protonated acid species
    Table1<int> protonatedcharge { "protonatedcharge", maxseries };
    // charge of the spectator ion that comes with the acid
    Table1<int> spectatorcharge { "spectatorcharge", maxseries };
    // water ion product Kw (typed as K or log K), start 1E-14
    Table1<double> kw { "kw", maxseries };
    // chosen or solved [H+], mol/L (shown as pH); ligand pH in metal-ligand types
    Table1<double> hchosen { "hchosen", maxseries };
    // 1 = acid-base constants typed as log K, 0 = as K
    Table1<int> kalog { "kalog", maxseries };
    // total metal CM, mol/L
    Table1<float> metalconc { "metalconc", maxseries };
    // ligand, mol/L: the titrant in titrations, else the total ligand
    Table1<float> ligandconc { "ligandconc", maxseries };
    // metal charge; series 0: the buffer dialog's metal
    Table1<int> metalcharge { "metalcharge", maxseries };
    // ligand charge; series 0: the buffer ligand's
    Table1<int> ligandcharge { "ligandcharge", maxseries };
    // fraction of free ligand fully deprotonated, 0..1 (1 = not protonated)
    Table1<float> alphan { "alphan", maxseries };
    // metal side-reaction (buffer) formation function, >= 1 (1 = none)
    Table1<double> sidefactor { "sidefactor", maxseries };
    // chosen free ligand [L], mol/L (Solve delta)
    Table1<float> lchosen { "lchosen", maxseries };
    // 1 = the chosen ligand is typed as pL, 0 = as [L] in mol/L
    Table1<int> plentry { "plentry", maxseries };
    // 1 = metal-ligand, buffer and base-saturation constants typed as log K
    Table1<int> kflog { "kflog", maxseries };
    // name of the master ion X (axis title "-log[X]")
    Table1<QString> mastername { "mastername", maxseries };
    // name of the second fixed component of the master-ion equilibria
    Table1<QString> othername { "othername", maxseries };
    // fixed concentration of that second component, mol/L
    Table1<float> otherconc { "otherconc", maxseries };
    // 1 = master-ion and solubility constants typed as log K
    Table1<int> klog { "klog", maxseries };
    // pH of the redox equilibria
    Table1<float> ph { "ph", maxseries };
    // reference-electrode potential of the redox titration, volts
    Table1<float> refvolts { "refvolts", maxseries };
    // number of oxidant half reactions of the redox titration, 0..3
    Table1<int> noxidant { "noxidant", maxseries };
    // 0 = the reductant is the analyte (flask), 1 = the titrant (buret)
    Table1<int> reductantrole { "reductantrole", maxseries };
    // species 0..8 taken as the element: the (0, 0) point of the Frost diagram
    Table1<int> elementspecies { "elementspecies", maxseries };
    // 1 = the lowest oxidation state is a solid ("(s)" in its name)
    Table1<int> firstsolid { "firstsolid", maxseries };
    // 1 = apply Davies activity corrections ("f" check box); 0 = off
    Table1<int> activity { "activity", maxseries };
    // chosen ionic strength I, mol/L, for the Davies corrections
    Table1<float> ionicstrength { "ionicstrength", maxseries };
    // Solve variant: -1 distribution, 1 log conc, 0 never chosen
    Table1<int> plotstyle { "plotstyle", maxseries };
    // rows in use: highest Ka/Kf step 0..6, or species / half-reaction rows
    Table1<int> nsteps { "nsteps", maxseries };
    // mean protons lost per formula unit (mean negative charge), last call
    Table1<float> protonslost { "protonslost", maxseries };
    // mean ligands bound per metal, last complexation call
    Table1<float> ligandsgained { "ligandsgained", maxseries };
    // printed as "Buffer ligand charge" by the record; stays 0
    Table1<int> bufferligandcharge { "bufferligandcharge", maxseries };

    // ---- Constants and names by step and series ----
    // (step i 1..6, series): acid dissociation constant Ka as K (10^x when typed as
    // log K); 0 = no such step. (0, 0): the buffer acid's Ka
    Table2<float> ka { "ka", 6, maxseries };
    // (step i 1..6, series): stepwise formation constant Kf as K; 0 = no such step;
    // series 0: the buffer or second ligand
    Table2<double> kf { "kf", 6, maxseries };
    // (row 0..10, series): species names of the legends and tables (master-ion rows,
    // redox, redox-titration and Pourbaix species); start "H+" (8, 1), "H2O" (9, 1)
    Table2<QString> speciesnames { "speciesnames", 10, maxseries };
    // (protons lost 0..8, series): acid species names built for the fraction table
    Table2<QString> acidspecies { "acidspecies", 8, maxseries };

    // ---- Text records: the fields of each dialog as typed ----
    // (textrows::Ka* row 0..14, series): the acid-base dialog
    Table2<QString> katext { "katext", 14, maxseries };
    // (textrows::Kf* row 0..16, series): the metal-ligand dialog
    Table2<QString> kftext { "kftext", 16, maxseries };
    // (row 0..12, series), the buffer dialog: 0 note, 1 base form and 2 acid form
    // mol/L, 3 log Ka, 4-9 log Kf1..Kf6, 10 metal charge, 11 ligand charge, 12 ionic strength
    Table2<QString> buffertext { "buffertext", 12, maxseries };
    // (row 0..4, series), the solubility dialog: 0 note, 1 total analyte mol/L,
    // 2 titrant mol/L, 3 initial volume mL, 4 Ks (or log Ks)
    Table2<QString> kstext { "kstext", 4, maxseries };
    // (row 0..16, series), the voltammetry dialog: 0 note, 1 E°1 V, 2 n1, 3 E°2 V, 4 n2,
    // 5 concentration mol/L, 6 area cm2, 7 D cm2/s, 8 ke1 cm/s, 9 kc1 1/s, 10 ke2 cm/s,
    // 11 kc2 1/s, 12 scan rate V/s, 13-15 initial, upper and lower volts, 16 "rising"/"falling"
    Table2<QString> cvparams { "cvparams", 16, maxseries };
    // (field 0..5, species row 0..9, series), the master-ion dialog: (0, 0) note; row j:
    // 1 stoichiometric number, 2 name, 3 K (or its exponent), 4 exponent of the master ion X,
    // 5 exponent of the second component
    Table3<QString> mastertext { "mastertext", 5, 9, maxseries };
    // (field 0..7, column 0..10, series), the redox species dialog: (0, 0) note; (1, i)
    // species 1..9, lowest to highest oxidation state; half reaction j 1..8: 2 electrons,
    // 3 H+, 4 E° V, 5 H2O, 6 and 7 the coefficients of its oxidised and reduced species
    Table3<QString> redoxtext { "redoxtext", 7, 10, maxseries };
    // (field 0..5, column 0..8, series), the redox-titration dialog: (0, 0) note; (1, i)
    // species 1..8 (reductant's, then oxidant's); half reaction j 1..6 (1-3 reductant,
    // 4-6 oxidant): 2 electrons, 3 H+, 4 E° V, 5 H2O
    Table3<QString> rtittext { "rtittext", 5, 8, maxseries };
    // (field 0..5, column 0..9, series), the Pourbaix dialog: (0, 0) note, (0, 1) E max,
    // (0, 2) E min; (1, j) species 0..9 (0 the element); row j: 2 electrons, 3 H+, 4 E° V, 5 H2O
    Table3<QString> pourbaixtext { "pourbaixtext", 5, 9, maxseries };
    // (0..3), the base-saturation dialog: 0 the base saturation, 1-3 its constants
    Table1<QString> basesattext { "basesattext", 3 };

    // ---- Numbers of the multi-species dialogs ----
    // (field 0..3, species row 0..10, series), master ion: 0 stoichiometric number,
    // 1 K (10^x when klog), 2 exponent of X, 3 of the second component; (1, 1) the solubility Ks
    Table3<float> masternum { "masternum", 3, 10, maxseries };
    // (field 0..5, half reaction 1..7, series), redox species: 0 E° V, 1 electrons, 2 H+,
    // 3 H2O, 4 oxidised and 5 reduced species coefficients
    Table3<float> redoxnum { "redoxnum", 5, 9, maxseries };
    // (field 0..3, half reaction 1..6, series), redox titration (reductant's, then oxidant's):
    // 0 E° V, 1 electrons, 2 H+, 3 H2O
    Table3<float> rtitnum { "rtitnum", 3, 6, maxseries };
    // (field 0..3, reaction row 1..7, series), Pourbaix: 0 E° V, 1 electrons, 2 H+, 3 H2O
    Table3<float> pourbaixnum { "pourbaixnum", 3, 7, maxseries };
    // The Pourbaix diagram's potential range, volts, one for all series: the E max and
    // E min the dialog last accepted (equal: the usual 1.5 to -1.5 V). Its own, not the
    // shared axis limits, which every other plot type rewrites.
    float pourbaixemax = 0.0f;
    float pourbaixemin = 0.0f;
    // base-saturation constants 1..3 as K: 1 H/Al, 2 Al/Ca, 3 H/Ca
    Table1<float> basesatk { "basesatk", 3 };
    // base-saturation results: 0 base saturation (CaX2 fraction), 1 HX fraction, 2 AlX3
    // fraction, 3 exponent c in [Ca+2] = 10^c [H+]^2
    Table1<float> basesat { "basesat", 3 };

    // ---- Results of the calculators (one series at one x) ----
    // acid fractions alpha(i), i = protons lost 0..nsteps, 0..1
    Table1<double> alpha { "alpha", 6 };
    // metal-ligand fractions delta(i), i = ligands bound 0..nsteps, 0..1
    Table1<double> delta { "delta", 6 };
    // fractions 0..1 of the oxidation states of one redox series at one potential
    Table1<double> redoxfrac { "redoxfrac", 7 };
    // activity coefficients by absolute charge 0..10 (gamma(0) = 1; all 1 with
    // corrections off) of the series last passed to davies
    Table1<float> gamma { "gamma", 10 };

    // ---- By plot family or dialog family ----
    // plot title of each plot family 0..7 (plottypes::info(code).titleslot), drawn on the
    // plot and heading the keep record
    Table1<QString> plottitle { "plottitle", 7 };
    // data note of each dialog family: 0 acid-base, 1 metal-ligand, 2 master ion, 3 redox
    // (species, titration, voltammetry, Pourbaix), 4 solubility, 5 buffer; 6 unused
    Table1<QString> datanote { "datanote", 6 };
    // x in pixels at which each dialog family (as datanote) draws its data note
    Table1<int> noteleft { "noteleft", 6 };
    // centre of the indicator band by plottype / 10: 0 pH, 1 pM, 2 pX, 3-4 E volts
    Table1<float> indicatorvalue { "indicatorvalue", 4 };
    Table1<Rgb> palette { "palette", 15 }; // series/species colours, 0xAARRGGBB (QRgb)

    // Every member equal (the tables to the bit): what a paint must leave.
    bool operator==(const Module1&) const = default;
};

#ifndef VEMRA_READ_ONLY_MODEL
// The one shared instance. The render layer is built without it (it defines
// VEMRA_READ_ONLY_MODEL): a paint reads the model it is handed, as a const
// reference, and never writes it.
extern Module1 M;
#else
// There the name stands for no model at all: a declaration of the shared
// instance written by hand (extern Module1 M;) conflicts with this one, and a
// member of M is not found where it is used.
struct NoSharedModelInTheRenderLayer { };
extern const NoSharedModelInTheRenderLayer M;
#endif

// Calls f(p) with the member pointer p of every per-series table: the tables
// whose last index is the series (0..maxseries), so that one series, or every
// series, can be copied from one model into another. A new per-series table
// is added here too.
template <typename F> void eachseriestable(F&& f)
{
    static constexpr std::tuple members { &Module1::conc, &Module1::titrantconc,
        &Module1::titrantkind, &Module1::volume0, &Module1::protonatedcharge,
        &Module1::spectatorcharge, &Module1::kw, &Module1::hchosen, &Module1::kalog,
        &Module1::metalconc, &Module1::ligandconc, &Module1::metalcharge, &Module1::ligandcharge,
        &Module1::alphan, &Module1::sidefactor, &Module1::lchosen, &Module1::plentry,
        &Module1::kflog, &Module1::mastername, &Module1::othername, &Module1::otherconc,
        &Module1::klog, &Module1::ph, &Module1::refvolts, &Module1::noxidant,
        &Module1::reductantrole, &Module1::elementspecies, &Module1::firstsolid, &Module1::activity,
        &Module1::ionicstrength, &Module1::plotstyle, &Module1::nsteps, &Module1::protonslost,
        &Module1::ligandsgained, &Module1::bufferligandcharge, &Module1::ka, &Module1::kf,
        &Module1::speciesnames, &Module1::acidspecies, &Module1::katext, &Module1::kftext,
        &Module1::buffertext, &Module1::kstext, &Module1::cvparams, &Module1::mastertext,
        &Module1::redoxtext, &Module1::rtittext, &Module1::pourbaixtext, &Module1::masternum,
        &Module1::redoxnum, &Module1::rtitnum, &Module1::pourbaixnum };
    std::apply([&f](auto... p) { (f(p), ...); }, members);
}

// Makes series to of m a copy of series from, in every per-series table.
void copyseries(Module1& m, int from, int to);

// Colour of species or series index k of model m's palette as 0xAARRGGBB.
// The palette holds 16 colours while a plot may hold 20 series; every caller
// goes through here so that the index wraps instead of leaving the table.
Rgb palettergb(const Module1& m, int k);
#ifndef VEMRA_READ_ONLY_MODEL
Rgb palettergb(int k); // of the shared model
#endif

// The start values of the whole model, as the program opens with them
// (everything but the main window's size, which the shell sets).
void startvalues(Module1& m);

// Puts the model back to a fresh run: zero values, then the start values.
void resetmodel();
