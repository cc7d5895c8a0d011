#pragma once

// Worked examples of the redox family written into the model as the redox
// species, redox titration and Pourbaix dialogs store them, for the gallery
// and the benchmarks.

#include "model/module1.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace redoxsamples {

struct Row {
    float e0; // E°, volts
    float n; // electrons
    float m; // H+ coefficient
};

// A redox species series (types 31, 32, 35, 37, 38): names lowest state first.
inline void species(int s, const QStringList& names, const std::vector<Row>& rows, int element = 0)
{
    for (int k = 0; k <= 8; ++k)
        M.speciesnames(k, s) = names.value(k);
    for (int r = 0; r < int(rows.size()); ++r) {
        M.redoxnum(0, r + 1, s) = rows[r].e0;
        M.redoxnum(1, r + 1, s) = rows[r].n;
        M.redoxnum(2, r + 1, s) = rows[r].m;
    }
    M.nsteps(s) = int(rows.size());
    M.firstsolid(s) = names.value(0).indexOf(QLatin1String("(s)"), 0, Qt::CaseInsensitive) >= 1 ? 1 : 0;
    M.ph(s) = 0.0f;
    M.conc(s) = 0.1f;
    M.elementspecies(s) = element;
}

inline void iron(int s)
{
    species(s, { QStringLiteral("Fe(s)"), QStringLiteral("Fe+2"), QStringLiteral("Fe+3") },
        { { -0.44f, 2, 0 }, { 0.771f, 1, 0 } });
}

inline void manganese(int s)
{
    species(s,
        { QStringLiteral("Mn(s)"), QStringLiteral("Mn+2"), QStringLiteral("Mn+3"), QStringLiteral("MnO2"),
            QStringLiteral("MnO4-2"), QStringLiteral("MnO4-") },
        { { -1.182f, 2, 0 }, { 1.56f, 1, 0 }, { 0.90f, 1, 4 }, { 2.258f, 2, 4 }, { 0.56f, 1, 0 } });
}

inline void chlorine(int s)
{
    species(s,
        { QStringLiteral("Cl-"), QStringLiteral("Cl2"), QStringLiteral("HOCl"), QStringLiteral("ClO2-"),
            QStringLiteral("ClO2"), QStringLiteral("ClO3-"), QStringLiteral("ClO4-") },
        { { 1.396f, 1, 0 }, { 1.630f, 1, 1 }, { 1.674f, 2, 2 }, { 1.068f, 1, 0 }, { 1.130f, 1, 0.2f },
            { 1.226f, 2, 2 } },
        1);
}

// A redox titration series (types 33, 34, 40): reductant rows 1..,
// oxidant rows 4.. (row 4 joins the oxidant's two lowest states). The
// oxidant's names highest first, as the dialog stores them; for type 34 it
// stores them lowest first, the order of the fractions, and clears 8 and 9.
inline void titration(int s, const QStringList& reductantnames, const std::vector<Row>& reductant,
    const QStringList& oxidantnames, const std::vector<Row>& oxidant)
{
    const int q = int(oxidant.size());
    for (int i = 0; i < 4; ++i) {
        M.speciesnames(i, s) = reductantnames.value(i);
        M.speciesnames(4 + i, s) = M.plottype == 34 ? oxidantnames.value(q - i) : oxidantnames.value(i);
    }
    if (M.plottype == 34) {
        M.speciesnames(8, s).clear();
        M.speciesnames(9, s).clear();
    }
    for (int i = 1; i <= 6; ++i)
        for (int k = 0; k <= 3; ++k)
            M.rtitnum(k, i, s) = 0.0f;
    auto put = [s](int row, const Row& r) {
        M.rtitnum(0, row, s) = r.e0;
        M.rtitnum(1, row, s) = r.n;
        M.rtitnum(2, row, s) = r.m;
    };
    for (int i = 0; i < int(reductant.size()); ++i)
        put(1 + i, reductant[i]);
    for (int i = 0; i < int(oxidant.size()); ++i)
        put(4 + i, oxidant[i]);
    M.nsteps(s) = int(reductant.size());
    M.noxidant(s) = int(oxidant.size());
    M.firstsolid(s) = 0;
    M.conc(s) = 0.1f;
    M.titrantconc(s) = 0.1f;
    M.volume0(s) = 50.0f;
    M.reductantrole(s) = 0;
    M.refvolts(s) = 0.0f;
    M.ph(s) = 0.0f;
}

// Sn2+ titrated with Fe3+ (the dialog's example 1).
inline void tinIron(int s)
{
    titration(s, { QStringLiteral("Sn+2"), QStringLiteral("Sn+4") }, { { 0.139f, 2, 0 } },
        { QStringLiteral("Fe+3"), QStringLiteral("Fe+2") }, { { 0.732f, 1, 0 } });
}

// V2+ titrated with MnO4- (example 3): three reductant steps.
inline void vanadiumPermanganate(int s)
{
    titration(s, { QStringLiteral("V+2"), QStringLiteral("V+3"), QStringLiteral("VO+2"), QStringLiteral("VO2+") },
        { { -0.255f, 1, 0 }, { 0.337f, 1, 2 }, { 1.001f, 1, 2 } }, { QStringLiteral("MnO4-"), QStringLiteral("Mn+2") },
        { { 1.507f, 5, 8 } });
}

// The iron Pourbaix example (type 39), limits 2 and -2 V.
inline void ironPourbaix(int s)
{
    struct PRow {
        const char* name;
        float h2o, h, e, e0; // element + a H2O + b H+ + c e- = species, E°
    };
    const PRow rows[] = {
        { "Fe+2", 0, 0, -2, -0.440f },
        { "Fe+3", 0, 0, -3, -0.0363f },
        { "Fe(OH)2(s)", 2, -2, -2, -0.049f },
        { "Fe(OH)3(s)", 3, -3, -3, 0.0547f },
        { "FeO4-2", 4, -8, -6, 1.08f },
    };
    M.speciesnames(0, s) = QStringLiteral("Fe(s)");
    for (int k = 1; k <= 5; ++k) {
        const PRow& r = rows[k - 1];
        M.speciesnames(k, s) = QString::fromLatin1(r.name);
        M.pourbaixnum(0, k, s) = r.e0;
        M.pourbaixnum(1, k, s) = r.e;
        M.pourbaixnum(2, k, s) = r.h;
        M.pourbaixnum(3, k, s) = r.h2o;
    }
    for (int k = 6; k <= 7; ++k)
        M.speciesnames(k, s).clear();
    M.nsteps(s) = 5;
    M.speciesnames(8, s) = QStringLiteral("H+");
    M.speciesnames(9, s) = QStringLiteral("H2O");
    M.ymax = 2.0f;
    M.ymin = -2.0f;
}

// The example plot of a redox type in series 1 (20 overlaid series with
// overlay > 1), with its note and title.
inline void example(int type, int overlay = 1)
{
    M.plottype = type;
    M.seriescount = 1;
    M.xinml = 1;
    switch (type) {
    case 31:
    case 32:
    case 37:
    case 38:
    case 35:
        for (int s = 1; s <= overlay; ++s) {
            manganese(s);
            M.ph(s) = float(s - 1) * 0.5f;
        }
        if (overlay == 1 && type == 35) {
            iron(1);
            manganese(2);
            M.seriescount = 2;
        }
        M.datanote(3) = type == 35 ? QStringLiteral("Iron and manganese") : QStringLiteral("Manganese");
        M.plottitle(3) = M.datanote(3);
        break;
    case 33:
    case 34:
    case 40:
        for (int s = 1; s <= overlay; ++s) {
            if (type != 33 || overlay > 1)
                vanadiumPermanganate(s);
            else
                tinIron(s);
            M.ph(s) = float(s - 1) * 0.25f;
        }
        M.datanote(3) = type != 33 || overlay > 1 ? QStringLiteral("Titration of V+2 with MnO4-")
                                                  : QStringLiteral("Titration of Sn+2 with Fe+3");
        M.plottitle(5) = M.datanote(3);
        break;
    case 39:
        ironPourbaix(1);
        M.datanote(3) = QStringLiteral("Iron");
        M.plottitle(7) = M.datanote(3);
        break;
    default:
        break;
    }
    if (overlay > 1)
        M.seriescount = overlay;
    if (type == 37 || type == 38) {
        M.answer = QStringLiteral(".5");
        M.answerstatus = 1;
    }
}

} // namespace redoxsamples
