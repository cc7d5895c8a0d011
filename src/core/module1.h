#pragma once

#include "core/table.h"

#include <QString>

#include <cstdint>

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
    int plottype = 0;
    int seriescount = 0;
    int editseries = 0;
    int overlaymode = 0;
    int scaletoggle = 0;
    QString answer;
    int answerstatus = 0;

    // ---- Plot options kept across series ----
    int plotkw = 0;
    int plotbuffer = 0;
    int xinml = 0;
    int plotanalyte = 0;
    int plottitrant = 0;
    int showindicator = 0;
    int iupac = 0;
    int cvplot = 0;
    int cvspecies = 0;
    int slidervalue = 0; // Window1.Slider1's value: the moment the C(x) view shows
    int drawtarget = 0;

    // ---- Plot geometry and axis limits (device units; axis quantities) ----
    int plotwidth = 0;
    int plotheight = 0;
    int savedwidth = 0;
    int savedheight = 0;
    int unit = 0;
    int fontsize = 0;
    float scale = 0.0f;
    int margin = 0;
    float xoffset = 0.0f;
    float yoffset = 0.0f;
    float xmin = 0.0f;
    float xmax = 0.0f;
    float ymin = 0.0f;
    float ymax = 0.0f;

    // ---- Settings ----
    int penwidth = 0; // 1..5
    int fontdelta = 0; // -4..4 in steps of 2
    int resolution = 0; // 0..4
    int savescale = 0; // 0..5; 0 means one half
    int timestamp = 0;
    bool showplottype = false;
    bool beep = false;
    bool tracking = false;
    int colorscheme = 0;
    int colorinverse = 0;

    // ---- Results of the last calculator call ----
    double dissociationsum = 0.0;
    double formationsum = 0.0;

    // ---- Dialog coordination ----
    bool fieldsready = false;
    bool applytitle = false;
    bool applynote = false;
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
    int sidegap = 0;
    int belowgap = 0;

    // ---- Texts ----
    QString eol;
    QString appname;
    QString versiontext;
    QString updateurl;
    QString alphalabel;
    QString deltalabel;
    QString fractionlabel;
    QString minus;
    QString degree;

    // The page setup the print command offers again until the program ends.
    QString printsetup;

    // ================= Per-series tables (series 0..20) =================
    Table1<float> conc { "conc", maxseries };
    Table1<float> titrantconc { "titrantconc", maxseries };
    Table1<int> titrantkind { "titrantkind", maxseries };
    Table1<float> volume0 { "volume0", maxseries };
    Table1<int> protonatedcharge { "protonatedcharge", maxseries };
    Table1<int> spectatorcharge { "spectatorcharge", maxseries };
    Table1<double> kw { "kw", maxseries };
    Table1<double> hchosen { "hchosen", maxseries };
    Table1<int> kalog { "kalog", maxseries };
    Table1<float> metalconc { "metalconc", maxseries };
    Table1<float> ligandconc { "ligandconc", maxseries };
    Table1<int> metalcharge { "metalcharge", maxseries };
    Table1<int> ligandcharge { "ligandcharge", maxseries };
    Table1<float> alphan { "alphan", maxseries };
    Table1<double> sidefactor { "sidefactor", maxseries };
    Table1<float> lchosen { "lchosen", maxseries };
    Table1<int> plentry { "plentry", maxseries };
    Table1<int> kflog { "kflog", maxseries };
    Table1<QString> mastername { "mastername", maxseries };
    Table1<QString> othername { "othername", maxseries };
    Table1<float> otherconc { "otherconc", maxseries };
    Table1<int> klog { "klog", maxseries };
    Table1<float> ph { "ph", maxseries };
    Table1<float> refvolts { "refvolts", maxseries };
    Table1<int> noxidant { "noxidant", maxseries };
    Table1<int> reductantrole { "reductantrole", maxseries };
    Table1<int> elementspecies { "elementspecies", maxseries };
    Table1<int> firstsolid { "firstsolid", maxseries };
    Table1<int> activity { "activity", maxseries };
    Table1<float> ionicstrength { "ionicstrength", maxseries };
    Table1<int> plotstyle { "plotstyle", maxseries };
    Table1<int> nsteps { "nsteps", maxseries };
    Table1<float> protonslost { "protonslost", maxseries };
    Table1<float> ligandsgained { "ligandsgained", maxseries };
    Table1<int> bufferligandcharge { "bufferligandcharge", maxseries };

    // ---- Constants and names by step and series ----
    Table2<float> ka { "ka", 6, maxseries };
    Table2<double> kf { "kf", 6, maxseries };
    Table2<QString> speciesnames { "speciesnames", 10, maxseries };
    Table2<QString> acidspecies { "acidspecies", 8, maxseries };

    // ---- Text records: the fields of each dialog as typed ----
    Table2<QString> katext { "katext", 14, maxseries };
    Table2<QString> kftext { "kftext", 16, maxseries };
    Table2<QString> buffertext { "buffertext", 12, maxseries };
    Table2<QString> kstext { "kstext", 4, maxseries };
    Table2<QString> cvparams { "cvparams", 16, maxseries };
    Table3<QString> mastertext { "mastertext", 5, 9, maxseries };
    Table3<QString> redoxtext { "redoxtext", 7, 10, maxseries };
    Table3<QString> rtittext { "rtittext", 5, 8, maxseries };
    Table3<QString> pourbaixtext { "pourbaixtext", 5, 9, maxseries };
    Table1<QString> basesattext { "basesattext", 3 };

    // ---- Numbers of the multi-species dialogs ----
    Table3<float> masternum { "masternum", 3, 10, maxseries };
    Table3<float> redoxnum { "redoxnum", 5, 9, maxseries };
    Table3<float> rtitnum { "rtitnum", 3, 6, maxseries };
    Table3<float> pourbaixnum { "pourbaixnum", 3, 7, maxseries };
    Table1<float> basesatk { "basesatk", 3 };
    Table1<float> basesat { "basesat", 3 };

    // ---- Results of the calculators (one series at one x) ----
    Table1<double> alpha { "alpha", 6 };
    Table1<double> delta { "delta", 6 };
    Table1<double> redoxfrac { "redoxfrac", 7 };
    Table1<float> gamma { "gamma", 10 };

    // ---- By plot family or dialog family ----
    Table1<QString> plottitle { "plottitle", 7 };
    Table1<QString> datanote { "datanote", 6 };
    Table1<int> noteleft { "noteleft", 6 };
    Table1<float> indicatorvalue { "indicatorvalue", 4 };
    Table1<Rgb> palette { "palette", 15 }; // series/species colours, 0xAARRGGBB (QRgb)
};

// The one shared instance.
extern Module1 M;

// Colour of species or series index k as 0xAARRGGBB. The palette holds 16
// colours while a plot may hold 20 series; every caller goes through here so
// that the index wraps instead of leaving the table.
Rgb palettergb(int k);

// The start values of the whole model, as the program opens with them
// (everything but the main window's size, which the shell sets).
void startvalues(Module1& m);

// Puts the model back to a fresh run: zero values, then the start values.
void resetmodel();
