#include "core/keep/keepframe.h"
#include "core/keep/sections.h"
#include "core/module1.h"
#include "core/voltammetry.h"

// Cyclic voltammetry: per series every parameter as typed, then, for the
// i(V) and V(t) views, the data list of the parameters as they are now (a
// series whose run is not at hand for its current texts is simulated here),
// then " ".
QStringList keepcyclic(int /*code*/)
{
    // The label of each parameter and its row in the series' record, in the
    // order of the record: the two couples, the sweep, then the electrode.
    struct Param {
        int row;
        const char* label;
    };
    static constexpr Param params[] = {
        { 5, "Concentration, mol/L = " },
        { 1, "Eo1, volts = " },
        { 2, "n1 = " },
        { 3, "Eo2, volts = " },
        { 4, "n2 = " },
        { 12, "Scan rate, V/s = " },
        { 13, "Initial volts = " },
        { 14, "Upper volts = " },
        { 15, "Lower volts = " },
        { 16, "Scan direction = " },
        { 6, "Electrode area, cm+2 = " },
        { 7, "Diffusion coefficient, cm+2/s = " },
        { 8, "ke1 electron transfer rate, cm/s = " },
        { 9, "kc1 chemical decomposition rate, s-1 = " },
        { 10, "ke2 electron transfer rate, cm/s = " },
        { 11, "kc2 chemical decomposition rate, s-1 = " },
    };

    QStringList lines;
    keepframe(
        lines, 6, QStringLiteral("Cyclic voltammetry"), [](int n) { return M.cvparams(0, n); },
        [](QStringList& l, int n) {
            for (const Param& p : params)
                l << QString::fromLatin1(p.label) + M.cvparams(p.row, n);
        });
    // The profile view has no list of its own.
    if (M.cvplot == 0 || M.cvplot == 1) {
        // Every row of the list ends with its own CR LF, which the record's
        // line ends give back.
        QStringList rows = voltammetry::DataList::current().text().split(QStringLiteral("\r\n"));
        rows.removeLast();
        lines << rows;
    }
    lines << QStringLiteral(" ");
    return lines;
}
