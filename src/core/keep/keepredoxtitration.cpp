#include "core/keep/keepframe.h"
#include "core/keep/sections.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/stacked.h"

#include <algorithm>

namespace {

// One half reaction, every piece as typed: row r's electrons, H+ and H2O
// texts and its E°, between the oxidised species i and the reduced one j.
QString halfreaction(int r, int i, int j, int n)
{
    return M.rtittext(1, i, n) + QStringLiteral(" + ") + M.rtittext(2, r, n)
        + QStringLiteral(" e- + ") + M.rtittext(3, r, n) + QStringLiteral(" H+ = ")
        + M.rtittext(1, j, n) + QStringLiteral(" + ") + M.rtittext(5, r, n)
        + QStringLiteral(" H2O, Eo = ") + M.rtittext(4, r, n);
}

// The lines of one series below its note: the reductant's species, concentration and half
// reactions, the oxidant's, the pH (given), the reference electrode, the
// initial volume while the axis is in mL, and the first of the two closing
// " " lines (the frame writes the second).
void series(QStringList& lines, int n, float ph)
{
    // Rows 1..3 belong to the reductant.
    const int nsteps = keepsteps(n, 3);
    lines << QStringLiteral("Reductant (gets oxidized)");
    for (int u = 1; u <= nsteps + 1; ++u)
        lines << M.rtittext(1, u, n);
    lines << QStringLiteral("Concentration  = ") + keepsingle(M.conc(n));
    for (int u = 1; u <= nsteps; ++u)
        lines << halfreaction(u, u + 1, u, n);
    lines << QStringLiteral(" ");

    // Row 4 joins the oxidant's two lowest states, the rows climbing from
    // there to the last species filled.
    const int noxidant = std::clamp(M.noxidant(n), 0, 3);
    lines << QStringLiteral("Oxidant (gets reduced)");
    for (int u = 1; u <= noxidant + 1; ++u)
        lines << M.rtittext(1, 4 + u, n);
    lines << QStringLiteral("Concentration  = ") + keepsingle(M.titrantconc(n));
    int last = 5;
    for (int i : { 8, 7, 6 }) {
        if (!M.rtittext(1, i, n).isEmpty()) {
            last = i;
            break;
        }
    }
    for (int j = 1; j <= last - 5; ++j)
        lines << halfreaction(3 + j, last - j, last - j + 1, n);
    lines << QStringLiteral(" ");

    lines << QStringLiteral("pH  = ") + keepsingle(ph);
    lines << QStringLiteral("reference voltage  = ") + keepsingle(M.refvolts(n));
    if (M.xinml == 1)
        lines << QStringLiteral("initial mL  = ") + keepsingle(M.volume0(n));
    lines << QStringLiteral(" ");
}

} // namespace

// The redox titrations (33, 34 and 40): the title, then every series under
// its heading ("Redox titration", or "Redox titration, series n" with
// several), each ended by two " " lines. A half reaction reads
//   "Sn+4 + 2 e- + 0 H+ = Sn+2 + 0 H2O, Eo = 0.139"
// with every field as typed; the oxidant's rows climb from its two lowest
// states, as the dialog shows them.
//
// The stacked titration (40) draws nine titrations of series 1 at pH 0 to 8,
// whatever the other series hold: the record lists those, as the plot
// labels them.
QStringList keepredoxtitration(int code)
{
    const QString kind = QStringLiteral("Redox titration");
    const auto note = [](int n) { return M.rtittext(0, 0, n); };
    QStringList lines;
    if (plottypes::info(code).stacked) {
        keepstackedframe(lines, 5, kind, plottypes::info(code).stacked, note,
            [](QStringList& l, int n) { series(l, 1, stacked::redoxph(n)); });
        return lines;
    }
    keepframe(lines, 5, kind, note, [](QStringList& l, int n) { series(l, n, M.ph(n)); });
    return lines;
}
