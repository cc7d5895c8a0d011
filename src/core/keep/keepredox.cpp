#include "core/keep/keepframe.h"
#include "core/keep/sections.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/speciestable.h"

namespace {

// A series holds at most eight species (seven couples): what the dialog
// stores and the fraction table holds.
int couples(int n)
{
    return keepsteps(n, int(M.redoxfrac.upper()));
}

// Solve redox fractions (37, 38): the last series' chosen potential, its pH
// and the fraction of every species as the species table shows it. The
// values are computed here from the model, the way the table window computes
// them, so keeping never needs the window open.
QStringList solveredox()
{
    const int n = keepseriescount();
    QStringList lines { M.plottitle(3), QStringLiteral("Solve redox fractions"), M.datanote(3),
        QStringLiteral("E = ") + M.answer, QStringLiteral("pH = ") + keepsingle(M.ph(n)) };
    // No chosen potential, no values.
    const speciestable::Rows rows = M.answer.isEmpty()
        ? speciestable::Rows {}
        : speciestable::redox(n, float(keepvalue(M.answer)));
    const int last = couples(n);
    for (int j = 0; j <= last; ++j)
        lines << M.speciesnames(j, n) + QStringLiteral(" = ") + speciestable::text(rows[size_t(j)]);
    return lines;
}

} // namespace

// The redox species types: 31 (distribution), 32 (log concentration) and 35
// (Frost) write per series the species from the lowest oxidation state up,
// one half reaction per couple as typed
//   "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.771"
// and the pH; 32 adds the total concentration, 35 the element's species.
QStringList keepredox(int code)
{
    if (plottypes::sameitem(code, plottypes::SolveRedoxDistribution))
        return solveredox();

    QString kind = QStringLiteral("Redox distribution");
    if (code == plottypes::LogConcE)
        kind = QStringLiteral("Redox Logarithmic Concentration Diagram");
    else if (code == plottypes::Frost)
        kind = QStringLiteral("Frost Oxidation State Diagram");
    const bool frost = code == plottypes::Frost;

    QStringList lines;
    keepframe(
        lines, 3, kind, [](int n) { return M.redoxtext(0, 0, n); },
        [code, frost](QStringList& l, int n) {
            const int last = couples(n);
            l << QStringLiteral("Lowest to highest oxidation state");
            for (int j = 1; j <= last + 1; ++j)
                l << M.redoxtext(1, j, n);
            // Half reaction j reduces species j + 1 to species j.
            for (int j = 1; j <= last; ++j)
                l << M.redoxtext(1, j + 1, n) + QStringLiteral(" + ") + M.redoxtext(2, j, n)
                        + QStringLiteral(" e- + ") + M.redoxtext(3, j, n) + QStringLiteral(" H+ = ")
                        + M.redoxtext(1, j, n) + QStringLiteral(" + ") + M.redoxtext(5, j, n)
                        + QStringLiteral(" H2O, Eo = ") + M.redoxtext(4, j, n);
            if (!frost)
                l << QStringLiteral(" ");
            l << QStringLiteral("pH  = ") + keepsingle(M.ph(n));
            if (code == plottypes::LogConcE)
                l << QStringLiteral("Concentration  = ") + keepsingle(M.conc(n));
            if (frost)
                l << QStringLiteral("Element is species ") + keepint(M.elementspecies(n) + 1LL);
        });
    return lines;
}
