#include "core/keep/keepframe.h"
#include "core/keep/keepmasterlines.h"
#include "core/keep/sections.h"
#include "core/module1.h"

#include <algorithm>

// Solve master ion: the master ion's name, the family's note, the species
// equations of the last series and the answer "Found pCl = 2.000" (or, when
// the Solve found none, "Found pCl = No answer found."), then an empty line.
QStringList keepsolvemaster(int /*code*/)
{
    const int n = keepseriescount();
    // The dialog writes the master ion's name into every series; the edited
    // one names it here.
    const QString name = M.mastername(std::clamp(M.editseries, 1, maxseries));
    QStringList lines { M.plottitle(2), QStringLiteral("Solve master ion, ") + name,
        M.datanote(2) };
    keepspeciesequations(lines, n, false);
    lines << QStringLiteral("Found p") + keepbarename(name) + QStringLiteral(" = ")
            + keepanswer(M.answer, QStringLiteral("-0.000"));
    lines << QString();
    return lines;
}
