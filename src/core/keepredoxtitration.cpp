/*
 * Turns the redox titration held in M into record lines, one block per series: reductant, oxidant,
 * then the conditions. Names and half-reaction fields are copied from rtittext as typed, whereas
 * concentrations, pH and volts are numbers formatted by str. Both halves share the same table: the
 * reductant has species 1 to 4 and rows 1 to 3, the oxidant species 5 to 8 and rows 4 to 6.
 */
#include "core/keepredoxtitration.h"

#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"

#include <algorithm>

namespace {

// One half reaction, every piece as typed: row r's electrons, H+ and H2O
// texts and its E°, between the oxidised species i and the reduced one j.
QString halfreaction(int r, int i, int j, int s)
{
    // The second index of rtittext is a species in field 1 but a half reaction in fields 2 to 5,
    // hence i and j beside r.
    return M.rtittext(1, i, s) + QStringLiteral(" + ") + M.rtittext(2, r, s)
        + QStringLiteral(" e- + ") + M.rtittext(3, r, s) + QStringLiteral(" H+ = ")
        + M.rtittext(1, j, s) + QStringLiteral(" + ") + M.rtittext(5, r, s)
        + QStringLiteral(" H2O, Eo = ") + M.rtittext(4, r, s);
}

} // namespace

QStringList keepredoxtitration()
{
    const QString kind = QStringLiteral("Redox titration");
    const int count
        = plottypes::info(M.plottype).stacked ? 1 : std::clamp(M.seriescount, 1, maxseries);
    QStringList lines;
    lines << M.plottitle(5);
    for (int s = 1; s <= count; ++s) {
        lines << (count >= 2 ? kind + QStringLiteral(", series ") + str(double(s)) : kind);
        lines << M.rtittext(0, 0, s);

        const int nsteps = std::clamp(M.nsteps(s), 0, 3);
        lines << QStringLiteral("Reductant (gets oxidized)");
        for (int u = 1; u <= nsteps + 1; ++u)
            lines << M.rtittext(1, u, s);
        lines << QStringLiteral("Concentration  = ") + str(M.conc(s));
        // Oxidation states climb with the index on this side: two steps give species 2 to 1, then
        // 3 to 2.
        for (int u = 1; u <= nsteps; ++u)
            lines << halfreaction(u, u + 1, u, s);
        lines << QStringLiteral(" ");

        // Row 4 joins the oxidant's two lowest states, the rows climbing
        // from there to the last species filled.
        const int noxidant = std::clamp(M.noxidant(s), 0, 3);
        lines << QStringLiteral("Oxidant (gets reduced)");
        for (int u = 1; u <= noxidant + 1; ++u)
            lines << M.rtittext(1, 4 + u, s);
        lines << QStringLiteral("Concentration  = ") + str(M.titrantconc(s));
        int last = 5;
        for (int i : { 8, 7, 6 }) {
            if (!M.rtittext(1, i, s).isEmpty()) {
                last = i;
                break;
            }
        }
        // Here the lowest state has the highest index. With species 7 the last filled, row 4 reads
        // 6 to 7 and row 5 reads 5 to 6; with nothing filled after species 5 the loop writes no
        // equation.
        for (int j = 1; j <= last - 5; ++j)
            lines << halfreaction(3 + j, last - j, last - j + 1, s);
        lines << QStringLiteral(" ");

        lines << QStringLiteral("pH  = ") + str(M.ph(s));
        lines << QStringLiteral("reference voltage  = ") + str(M.refvolts(s));
        if (M.xinml == 1)
            lines << QStringLiteral("initial mL  = ") + str(M.volume0(s));
        lines << QStringLiteral(" ");
        lines << QStringLiteral(" ");
    }
    return lines;
}
