#pragma once

// Gallery cases and worked-example data of the redox plot types 31-40 but
// the voltammogram (36): redox species, Frost, redox titrations and Pourbaix
// diagrams. The writers put the dialogs' worked examples into one series of
// the model the way the dialogs' Apply stores them, so the paint and export
// benchmarks can fill any number of series with them.

#include "gallery_cases.h"

#include "core/module1.h"
#include "core/plottypes.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace redoxexamples {

struct Row {
    float e0; // E°, volts
    float n; // electrons
    float m; // H+ coefficient
};

struct SpeciesExample {
    const char* name;
    QStringList species; // lowest oxidation state first
    std::vector<Row> rows; // row r reduces species r to species r - 1
    int element;
};

// The five examples of the redox species dialog, with their balanced
// H+ coefficients.
inline const SpeciesExample& speciesexample(int example)
{
    static const SpeciesExample data[5] = {
        { "Iron", { "Fe(s)", "Fe+2", "Fe+3" }, { { -0.44f, 2, 0 }, { 0.771f, 1, 0 } }, 0 },
        { "Vanadium", { "V(s)", "V+2", "V+3", "VO+2", "VO2+" },
            { { -1.125f, 2, 0 }, { -0.255f, 1, 0 }, { 0.337f, 1, 2 }, { 1.001f, 1, 2 } }, 0 },
        { "Manganese", { "Mn(s)", "Mn+2", "Mn+3", "MnO2", "MnO4-2", "MnO4-" },
            { { -1.182f, 2, 0 }, { 1.56f, 1, 0 }, { 0.90f, 1, 4 }, { 2.258f, 2, 4 },
                { 0.56f, 1, 0 } },
            0 },
        { "Nitrogen", { "NH4+", "N2H5+", "NH3OH+", "N2", "N2O", "NO", "HNO2", "NO2", "HNO3" },
            { { 1.33f, 1, 1.5f }, { 1.40f, 1, 0.5f }, { -1.83f, 1, 2 }, { 1.769f, 1, 1 },
                { 1.587f, 1, 1 }, { 0.984f, 1, 1 }, { 1.07f, 1, 1 }, { 0.798f, 1, 1 } },
            3 },
        { "Chlorine", { "Cl-", "Cl2", "HOCl", "HClO2", "ClO2", "ClO3-", "ClO4-" },
            { { 1.396f, 1, 0 }, { 1.630f, 1, 1 }, { 1.674f, 2, 2 }, { 1.184f, 1, 1 },
                { 1.130f, 1, 2 }, { 1.226f, 2, 2 } },
            1 },
    };
    return data[(example - 1) % 5];
}

// Redox species example 1-5 into series s (types 31, 32, 35, 37, 38), at
// pH 0, 0.1 mol/L, chosen E 0.5 V; the note and title of the family.
inline void writeredox(int s, int example)
{
    const SpeciesExample& e = speciesexample(example);
    for (int k = 0; k <= 8; ++k)
        M.speciesnames(k, s) = e.species.value(k);
    for (int r = 1; r <= 8; ++r) {
        const Row row = r <= int(e.rows.size()) ? e.rows[r - 1] : Row { 0, 0, 0 };
        M.redoxnum(0, r, s) = row.e0;
        M.redoxnum(1, r, s) = row.n;
        M.redoxnum(2, r, s) = row.m;
    }
    // The calculations take at most seven half reactions.
    M.nsteps(s) = std::min(7, int(e.rows.size()));
    M.firstsolid(s)
        = e.species.value(0).indexOf(QLatin1String("(s)"), 0, Qt::CaseInsensitive) >= 1 ? 1 : 0;
    M.elementspecies(s) = e.element;
    M.ph(s) = 0.0f;
    M.conc(s) = 0.1f;
    M.answer = QStringLiteral(".5");
    M.datanote(3) = QString::fromLatin1(e.name);
    M.plottitle(3) = M.datanote(3);
}

struct TitrationExample {
    const char* title;
    QStringList reductant; // lowest state first
    std::vector<Row> reductantrows;
    QStringList oxidant; // highest state first
    std::vector<Row> oxidantrows; // row 4 joins the two lowest states
};

// The three examples of the redox titration dialog.
inline const TitrationExample& titrationexample(int example)
{
    static const TitrationExample data[3] = {
        { "Titration of Sn+2 with Fe+3", { "Sn+2", "Sn+4" }, { { 0.139f, 2, 0 } },
            { "Fe+3", "Fe+2" }, { { 0.732f, 1, 0 } } },
        { "Titration of U+4 with Ce+4", { "U+4", "UO2+2" }, { { 0.334f, 2, 4 } },
            { "Ce+4", "Ce+3" }, { { 1.44f, 1, 0 } } },
        { "Titration of V+2 with MnO4-", { "V+2", "V+3", "VO+2", "VO2+" },
            { { -0.255f, 1, 0 }, { 0.337f, 1, 2 }, { 1.001f, 1, 2 } }, { "MnO4-", "Mn+2" },
            { { 1.507f, 5, 8 } } },
    };
    return data[(example - 1) % 3];
}

// Redox titration example 1-3 into series s (types 33, 34, 40): 50 mL of
// 0.1 M reductant with 0.1 M oxidant at pH 0 against the hydrogen electrode.
// For type 34 the oxidant's names are stored lowest first, the order of its
// fractions, as the dialog stores them for that type.
inline void writetitration(int s, int example)
{
    const TitrationExample& e = titrationexample(example);
    const int q = int(e.oxidantrows.size());
    const bool distribution = M.plottype == plottypes::TitrateDistributionVolts;
    for (int i = 0; i < 4; ++i) {
        M.speciesnames(i, s) = e.reductant.value(i);
        M.speciesnames(4 + i, s) = distribution ? e.oxidant.value(q - i) : e.oxidant.value(i);
    }
    if (distribution) {
        M.speciesnames(8, s).clear();
        M.speciesnames(9, s).clear();
    }
    for (int i = 1; i <= 6; ++i) {
        Row row { 0, 0, 0 };
        if (i <= 3 && i <= int(e.reductantrows.size()))
            row = e.reductantrows[i - 1];
        if (i >= 4 && i - 3 <= q)
            row = e.oxidantrows[i - 4];
        M.rtitnum(0, i, s) = row.e0;
        M.rtitnum(1, i, s) = row.n;
        M.rtitnum(2, i, s) = row.m;
    }
    M.nsteps(s) = int(e.reductantrows.size());
    M.noxidant(s) = q;
    M.firstsolid(s) = 0;
    M.conc(s) = 0.1f;
    M.titrantconc(s) = 0.1f;
    M.volume0(s) = 50.0f;
    M.refvolts(s) = 0.0f;
    M.ph(s) = 0.0f;
    M.datanote(3) = QString::fromLatin1(e.title);
    M.plottitle(5) = M.datanote(3);
}

struct PourbaixRow {
    const char* species;
    float h2o, h, e, e0; // element + a H2O + b H+ + c e- = species, E°
};

// The two examples of the Pourbaix dialog into series s (type 39): "Sulfur"
// and "Iron", limits 2 and -2 V.
inline void writepourbaix(int s, int example)
{
    static const PourbaixRow sulfur[5] = {
        { "HSO4-", 4, -7, -6, 0.333f },
        { "SO4-2", 4, -8, -6, 0.353f },
        { "H2S", 0, 2, 2, 0.144f },
        { "HS-", 0, 1, 2, -0.062f },
        { "S-2", 0, 0, 2, -0.444f },
    };
    static const PourbaixRow iron[5] = {
        { "Fe+2", 0, 0, -2, -0.440f },
        { "Fe+3", 0, 0, -3, -0.0363f },
        { "Fe(OH)2(s)", 2, -2, -2, -0.049f },
        { "Fe(OH)3(s)", 3, -3, -3, 0.0547f },
        { "FeO4-2", 4, -8, -6, 1.08f },
    };
    const bool first = (example - 1) % 2 == 0;
    const PourbaixRow* rows = first ? sulfur : iron;
    M.speciesnames(0, s) = first ? QStringLiteral("S(s)") : QStringLiteral("Fe(s)");
    for (int k = 1; k <= 7; ++k) {
        const PourbaixRow r = k <= 5 ? rows[k - 1] : PourbaixRow { "", 0, 0, 0, 0 };
        M.speciesnames(k, s) = QString::fromLatin1(r.species);
        M.pourbaixnum(0, k, s) = r.e0;
        M.pourbaixnum(1, k, s) = r.e;
        M.pourbaixnum(2, k, s) = r.h;
        M.pourbaixnum(3, k, s) = r.h2o;
    }
    M.nsteps(s) = 5;
    M.speciesnames(8, s) = QStringLiteral("H+");
    M.speciesnames(9, s) = QStringLiteral("H2O");
    M.pourbaixemax = 2.0f;
    M.pourbaixemin = -2.0f;
    M.datanote(3) = first ? QStringLiteral("Sulfur") : QStringLiteral("Iron");
    M.plottitle(7) = M.datanote(3);
}

// Example e in series s of whatever redox type is current.
inline void writeredoxseries(int s, int example)
{
    const int t = M.plottype;
    if (plottypes::info(t).serving == door::Window::R)
        writetitration(s, example);
    else if (t == plottypes::Pourbaix)
        writepourbaix(s, example);
    else
        writeredox(s, example);
}

// count series of example e, each half a pH unit above the one before
// (in every redox type but the species plots and Frost: a quarter), for
// overlays and the benchmarks.
inline void writeredoxoverlay(int count, int example)
{
    using namespace plottypes;
    const int t = M.plottype;
    const bool quarter
        = info(t).family == Family::Redox && t != DistributionE && t != LogConcE && t != Frost;
    M.seriescount = count;
    for (int s = 1; s <= count; ++s) {
        writeredoxseries(s, example);
        M.ph(s) = float(s - 1) * (quarter ? 0.25f : 0.5f);
    }
}

} // namespace redoxexamples

// Every redox type but 36 with the model's start values ("default") and with
// the dialogs' worked examples ("example1" ...), plus overlays and options.
inline GalleryCases gallerycases31to40()
{
    using namespace redoxexamples;
    using namespace plottypes;
    GalleryCases cases;
    for (int t : plots()) {
        if (info(t).family != Family::Redox || t == CyclicVoltammetry)
            continue;
        cases.push_back({ t, QStringLiteral("default"), [] {} });
        // The Pourbaix dialog has two examples, the titration dialog three,
        // the redox species dialog five.
        const int count = t == Pourbaix ? 2 : info(t).serving == door::Window::R ? 3 : 5;
        for (int e = 1; e <= count; ++e)
            cases.push_back(
                { t, QStringLiteral("example%1").arg(e), [e] {
                     M.xinml = 1;
                     writeredoxseries(1, e);
                     if (M.plottype == SolveRedoxDistribution || M.plottype == SolveRedoxLogConc)
                         M.answerstatus = 1;
                 } });
    }
    for (int t : { DistributionE, LogConcE, Frost })
        cases.push_back({ t, QStringLiteral("overlay"), [] { writeredoxoverlay(3, 3); } });
    cases.push_back({ TitrateE, QStringLiteral("overlay"), [] {
                         M.xinml = 1;
                         writeredoxoverlay(3, 3);
                     } });
    cases.push_back({ LogConcE, QStringLiteral("toggle"), [] {
                         writeredox(1, 1);
                         M.scaletoggle = 1;
                     } });
    cases.push_back({ TitrateE, QStringLiteral("fraction"), [] { writetitration(1, 1); } });
    cases.push_back({ TitrateE, QStringLiteral("reference"), [] {
                         // Against a reference electrode at 0.2 V.
                         M.xinml = 1;
                         writetitration(1, 1);
                         M.refvolts(1) = 0.2f;
                     } });
    cases.push_back({ TitrateE, QStringLiteral("titrant"), [] {
                         // Fe3+ in the flask titrated with Sn2+, with the indicator band.
                         M.xinml = 1;
                         writetitration(1, 1);
                         M.reductantrole(1) = 1;
                         M.datanote(3) = QStringLiteral("Titration of Fe+3 with Sn+2");
                         M.plottitle(5) = M.datanote(3);
                         M.showindicator = 1;
                         M.indicatorvalue(3) = 0.35f;
                     } });
    cases.push_back({ StackedTitrationE, QStringLiteral("titrant"), [] {
                         M.xinml = 1;
                         writetitration(1, 3);
                         M.reductantrole(1) = 1;
                     } });
    return cases;
}
