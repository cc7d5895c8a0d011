#pragma once

// Gallery cases and worked-example data of plot types 1-28 (acid-base,
// metal-ligand, master-ion and precipitation). The example writers put the
// dialogs' worked examples into one series of the model the way the
// dialogs' Apply stores them (constants typed as log K become K), so the
// paint benchmark can fill any number of series with them.

#include "gallery_cases.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "core/solveligand.h"
#include "core/solveph.h"

#include <array>
#include <cmath>
#include <vector>

namespace examples {

inline double tenpow(double logk)
{
    return std::pow(10.0, logk);
}

// ---- acid-base: the three examples of the acid-base dialog ----

struct AcidExample {
    const char* name;
    std::vector<double> logka;
    int protonatedcharge;
    int titrantkind; // types 3, 4, 9, 10
};

inline const AcidExample& acidexample(int example)
{
    static const AcidExample data[3] = {
        { "CH3COOH", { -4.76 }, 0, 1 },
        { "C6H3(COOH)3", { -2.88, -4.75, -7.13 }, 0, 1 },
        { "H2NCH2CH2NH2", { -6.848, -9.928 }, 2, -1 },
    };
    return data[(example - 1) % 3];
}

// Example 1-3 into series s; conc the acid and titrant concentration
// (0.1, or 3.16 in type 9).
inline void writeacid(int s, int example, float conc)
{
    const AcidExample& e = acidexample(example);
    for (int i = 1; i <= 6; ++i)
        M.ka(i, s) = 0.0f;
    for (std::size_t i = 0; i < e.logka.size(); ++i)
        M.ka(int(i) + 1, s) = float(tenpow(e.logka[i]));
    M.nsteps(s) = int(e.logka.size());
    M.kw(s) = 1e-14;
    M.kalog(s) = 1;
    M.conc(s) = conc;
    M.titrantconc(s) = conc;
    M.protonatedcharge(s) = e.protonatedcharge;
    M.spectatorcharge(s) = 0;
    M.hchosen(s) = 1e-6;
    M.volume0(s) = 50.0f;
    M.ionicstrength(s) = 0.1f;
    // The titrations take the example's titrant.
    if (plottypes::info(M.plottype).indicator)
        M.titrantkind(s) = e.titrantkind;
    M.datanote(0) = QString::fromLatin1(e.name);
    M.plottitle(0) = M.datanote(0);
}

// ---- metal-ligand: the metal-ligand dialog's examples ----

struct LigandExample {
    const char* name;
    std::vector<double> logkf;
    int metalcharge;
    int ligandcharge;
};

// The titration set (types 13, 14, 19) or the other set (11, 12, 15-18).
inline const LigandExample& ligandexample(int example, bool titration)
{
    static const std::array<LigandExample, 3> titrations = { {
        { "Co+2 with {CH2N(CH2COO)2}2-4", { 16.45 }, 2, -4 },
        { "Co+2 with N(CH2COO)3-3", { 10.38, 4.01 }, 2, -3 },
        { "Co+2 with H2NCH2CH2NH2", { 5.89, 4.83, 3.10 }, 2, 0 },
    } };
    static const std::array<LigandExample, 3> others = { {
        { "Cu+2 with NH3", { 3.99, 3.34, 2.73, 1.97 }, 2, 0 },
        { "Cu+2 with H2NCH2CH2NH2", { 10.66, 9.33 }, 2, 0 },
        { "Cu+2 with CH3COO-", { 2.23, 1.40 }, 2, -1 },
    } };
    const std::array<LigandExample, 3>& set = titration ? titrations : others;
    return set[std::size_t(example - 1) % set.size()];
}

inline void writeligand(int s, int example)
{
    const LigandExample& e = ligandexample(example, plottypes::info(M.plottype).indicator);
    for (int k = 1; k <= 6; ++k)
        M.kf(k, s) = 0.0;
    for (std::size_t k = 0; k < e.logkf.size(); ++k)
        M.kf(int(k) + 1, s) = tenpow(e.logkf[k]);
    M.nsteps(s) = int(e.logkf.size());
    M.metalconc(s) = 0.1f;
    M.ligandconc(s) = 0.1f;
    M.lchosen(s) = 0.001f;
    M.volume0(s) = 50.0f;
    M.alphan(s) = 1.0f;
    M.sidefactor(s) = 1.0;
    M.metalcharge(s) = e.metalcharge;
    M.ligandcharge(s) = e.ligandcharge;
    M.ionicstrength(s) = 0.1f;
    M.hchosen(s) = 1e-14;
    M.datanote(1) = QString::fromLatin1(e.name);
    M.plottitle(1) = M.datanote(1);
}

// ---- master ion: "AgCl(s) with 0.01 M K+" of the master-ion dialog ----

inline void writemasterion(int s)
{
    struct Row {
        const char* name;
        float number;
        double logk;
        float xexponent;
    };
    static const Row rows[6] = {
        { "Ag+", 1, -9.7, -1 },
        { "AgCl(aq)", 1, -6.4, 0 },
        { "AgCl2-", 1, -4.4, 1 },
        { "AgCl3-2", 1, -3.4, 2 },
        { "AgCl4-3", 1, -3.7, 3 },
        { "K+", 0, -2.0, 0 },
    };
    for (int j = 0; j <= 9; ++j) {
        M.speciesnames(j, s).clear();
        for (int f = 0; f <= 3; ++f)
            M.masternum(f, j, s) = 0.0f;
    }
    for (int j = 0; j < 6; ++j) {
        M.speciesnames(j, s) = QString::fromLatin1(rows[j].name);
        M.masternum(0, j, s) = rows[j].number;
        M.masternum(1, j, s) = float(tenpow(rows[j].logk));
        M.masternum(2, j, s) = rows[j].xexponent;
    }
    M.nsteps(s) = 5;
    M.mastername(s) = QStringLiteral("Cl-");
    M.othername(s).clear();
    M.otherconc(s) = 0.0f;
    M.ionicstrength(s) = 0.1f;
    M.datanote(2) = QStringLiteral("AgCl(s) with 0.01 M K+");
    M.plottitle(2) = M.datanote(2);
}

// ---- precipitation: the solubility dialog's example ----

inline void writeprecipitation(int s)
{
    M.volume0(s) = 50.0f;
    if (M.plottype == plottypes::StackedTitrationKs) {
        M.masternum(1, 1, s) = float(tenpow(-16.08));
        M.datanote(4) = QStringLiteral("Ag+ with I-");
    } else {
        M.conc(s) = 0.1f;
        M.titrantconc(s) = 0.1f;
        M.masternum(1, 1, s) = float(tenpow(-9.7));
        M.datanote(4) = QStringLiteral("0.1 M Ag+ titrated with 0.1 M Cl-");
    }
    M.plotanalyte = 1;
    M.plottitle(4) = M.datanote(4);
}

// Example data for series s of the current plot type (1-28).
inline void writeseries(int s, int example)
{
    using namespace plottypes;
    const int t = M.plottype;
    const PlotType& type = info(t);
    if (type.family == Family::AcidBase)
        writeacid(s, example, t == StackedTitrationPh ? 3.16f : 0.1f);
    else if (type.family == Family::MetalLigand)
        writeligand(s, example);
    else if (type.serving == door::Window::Ks)
        writeprecipitation(s);
    else if (type.family == Family::MasterIon)
        writemasterion(s);
}

// The Solve answer the dialogs would set for the examples: Solve pH and
// Solve ligand computed by their own routines for example 1 (as Apply does,
// so a solver regression shows in the pictures), the chosen values as the
// examples type them.
inline void writeanswer(int example)
{
    using namespace plottypes;
    const int t = M.plottype;
    const bool phanswer = t == SolvePhDistribution || t == SolvePhLogConc;
    const bool ligandanswer = t == SolveLigandDistribution || t == SolveLigandLogConc;
    if (example != 1 && (phanswer || ligandanswer))
        return;
    if (phanswer) {
        solvehydrogen(1);
        return;
    }
    if (ligandanswer) {
        solveligand(1);
        return;
    }
    QString a;
    switch (t) {
    case SolveAlphaDistribution:
    case SolveAlphaLogConc:
        a = QStringLiteral("6");
        break;
    case SolveDeltaDistribution:
    case SolveDeltaLogConc:
        a = QStringLiteral("3");
        break;
    case SolveMasterDistribution:
    case SolveMasterLogConc:
    case SolveSpeciesDistribution:
    case SolveSpeciesLogConc:
        a = QStringLiteral("2");
        break;
    default:
        return;
    }
    M.answer = a;
    M.answerstatus = 1;
}

// Series 1..count filled with the examples in turn (1, 2, 3, 1, ...), each
// later series a little more dilute so that overlays do not coincide.
inline void writeoverlay(int count)
{
    M.seriescount = count;
    for (int s = 1; s <= count; ++s) {
        writeseries(s, (s - 1) % 3 + 1);
        const float dilution = float(std::pow(10.0, -0.25 * ((s - 1) / 3)));
        const int t = M.plottype;
        const plottypes::Family family = plottypes::info(t).family;
        if (family == plottypes::Family::AcidBase || t == plottypes::TitrateKs) {
            M.conc(s) *= dilution;
            M.titrantconc(s) *= dilution;
        } else if (family == plottypes::Family::MetalLigand) {
            M.metalconc(s) *= dilution;
            M.ligandconc(s) *= dilution;
        }
    }
}

} // namespace examples

// Every type 1-28 with the model's start values ("default") and with the
// worked examples ("example1" ...), plus overlays and options where the type
// has them.
inline GalleryCases gallerycases1to28()
{
    using namespace examples;
    using namespace plottypes;
    GalleryCases cases;
    // Type 20 has no menu item and draws nothing, not even a frame: its
    // picture is blank by design.
    cases.push_back({ BlankMasterIon, QStringLiteral("default"), [] {} });
    for (int t : plots()) {
        const Family family = info(t).family;
        if (family == Family::Redox)
            continue;
        cases.push_back({ t, QStringLiteral("default"), [] {} });
        // Three worked examples in the acid-base and metal-ligand dialogs.
        const int count = family == Family::AcidBase || family == Family::MetalLigand ? 3 : 1;
        for (int e = 1; e <= count; ++e)
            cases.push_back({ t, QStringLiteral("example%1").arg(e), [e] {
                                 writeseries(1, e);
                                 writeanswer(e);
                             } });
    }
    for (int t :
        { DistributionKa, LogConcKa, TitrateAcid, DistributionKf, LogConcKf, TitrateKf, TitrateKs })
        cases.push_back({ t, QStringLiteral("overlay"), [] { writeoverlay(3); } });
    cases.push_back({ LogConcKa, QStringLiteral("buffer"), [] {
                         writeseries(1, 2);
                         M.plotbuffer = 1;
                     } });
    cases.push_back({ DistributionKa, QStringLiteral("toggle"), [] {
                         writeseries(1, 2);
                         M.plotbuffer = 1;
                         M.scaletoggle = 1;
                     } });
    cases.push_back({ TitrateAcid, QStringLiteral("mlbuffer"), [] {
                         writeseries(1, 1);
                         M.xinml = 1;
                         M.plotbuffer = 1;
                         M.showindicator = 1;
                         M.indicatorvalue(0) = 8.7f;
                     } });
    cases.push_back({ TitrateDistributionAcid, QStringLiteral("buffer"), [] {
                         writeseries(1, 2);
                         M.plotbuffer = 1;
                     } });
    cases.push_back({ TitrateAcid, QStringLiteral("strongacid"), [] {
                         // 0.1 M HCl with 0.1 M NaOH, and 0.1 M HCl with 0.05 M HCl.
                         M.seriescount = 2;
                         for (int s = 1; s <= 2; ++s) {
                             M.nsteps(s) = 0;
                             M.conc(s) = 0.1f;
                             M.spectatorcharge(s) = -1;
                             M.kw(s) = 1e-14;
                             M.volume0(s) = 50.0f;
                         }
                         M.titrantconc(1) = 0.1f;
                         M.titrantkind(1) = 1;
                         M.titrantconc(2) = 0.05f;
                         M.titrantkind(2) = -1;
                     } });
    cases.push_back({ TitrateDistributionLigand, QStringLiteral("side"), [] {
                         writeseries(1, 3);
                         M.sidefactor(1) = 100.0;
                     } });
    cases.push_back({ DistributionKf, QStringLiteral("side"), [] {
                         writeseries(1, 1);
                         M.sidefactor(1) = 1000.0;
                     } });
    cases.push_back({ LogConcKf, QStringLiteral("side"), [] {
                         writeseries(1, 1);
                         M.sidefactor(1) = 1000.0;
                     } });
    cases.push_back({ TitrateKs, QStringLiteral("both"), [] {
                         writeseries(1, 1);
                         M.plottitrant = 1;
                         M.xinml = 1;
                     } });
    cases.push_back({ StackedTitrationKs, QStringLiteral("titrant"), [] {
                         writeseries(1, 1);
                         M.plottitrant = 1;
                         M.plotanalyte = 0;
                     } });
    cases.push_back({ LogConcMaster, QStringLiteral("other"), [] {
                         // Ag+ with NH3 at a fixed 0.1 M: the ammine complexes as
                         // rows with an exponent of the second component.
                         writeseries(1, 1);
                         M.othername(1) = QStringLiteral("NH3");
                         M.otherconc(1) = 0.1f;
                         M.speciesnames(5, 1) = QStringLiteral("Ag(NH3)2+");
                         M.masternum(0, 5, 1) = 1;
                         M.masternum(1, 5, 1) = float(examples::tenpow(-9.7 + 7.2));
                         M.masternum(2, 5, 1) = -1;
                         M.masternum(3, 5, 1) = 2;
                     } });
    return cases;
}
