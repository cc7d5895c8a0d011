/*
 * Writes the Pourbaix record in one pass over the series. Names come from M.speciesnames and
 * coefficients from M.pourbaixnum, so the equations show the stored numbers; of the dialog's typed
 * texts only the note is used.
 */
#include "core/keeppourbaix.h"

#include "core/module1.h"
#include "core/numtext.h"

#include <algorithm>

QStringList keeppourbaix()
{
    const QString kind = QStringLiteral("EH vs pH (Pourbaix diagrams)");
    // One series is written even when seriescount is 0, and none beyond the tables' last index.
    const int count = std::clamp(M.seriescount, 1, maxseries);
    QStringList lines;
    lines << M.plottitle(7);
    if (count < 2)
        lines << kind;
    for (int s = 1; s <= count; ++s) {
        if (count >= 2)
            lines << kind + QStringLiteral(", series ") + str(double(s));
        // Seven is the last reaction row of pourbaixnum. The limit also keeps the species loops
        // off names 8 and 9, which are the master ion and the other reactant.
        const int rows = std::clamp(M.nsteps(s), 0, 7);
        const QString element = M.speciesnames(0, s);
        lines << M.pourbaixtext(0, 0, s);
        lines << QStringLiteral("Element = ") + element;
        lines << QStringLiteral("Other species containing that element");
        for (int i = 1; i <= rows; ++i)
            lines << M.speciesnames(i, s);
        lines << QStringLiteral("Master ion = ") + M.speciesnames(8, s);
        lines << QStringLiteral("Other = ") + M.speciesnames(9, s);
        lines << QStringLiteral("Balanced redox equations ");
        // The fields are read in the order 3, 2, 1, 0: other reactant, master ion, electrons, then
        // E°.
        for (int i = 1; i <= rows; ++i)
            lines << element + QStringLiteral(" + ") + str(M.pourbaixnum(3, i, s))
                    + QStringLiteral(" ") + M.speciesnames(9, s) + QStringLiteral(" + ")
                    + str(M.pourbaixnum(2, i, s)) + QStringLiteral(" ") + M.speciesnames(8, s)
                    + QStringLiteral(" + ") + str(M.pourbaixnum(1, i, s)) + QStringLiteral(" e- = ")
                    + M.speciesnames(i, s) + QStringLiteral(", Reduction half reaction Eo = ")
                    + str(M.pourbaixnum(0, i, s));
        if (count >= 2)
            lines << QStringLiteral(" ");
    }
    lines << QStringLiteral("Emax, V = ") + str(M.ymax);
    lines << QStringLiteral("Emin, V = ") + str(M.ymin);
    return lines;
}
