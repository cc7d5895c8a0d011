#include "core/keep/keepframe.h"
#include "core/keep/keepmasterlines.h"
#include "core/keep/sections.h"
#include "core/module1.h"
#include "core/speciestable.h"

#include <algorithm>

// Solve species concentrations: the family's note, the species equations of
// the last series, an empty line, then the species table as its window shows
// it: "Chosen pCl = 2", "[species] = c" per row and "[Cl-] = 0.01" for the
// master ion. The values are computed here from the model, the way the
// window computes them, so keeping never needs the window open.
QStringList keepsolvespecies(int /*code*/)
{
    const int n = keepseriescount();
    const int edited = std::clamp(M.editseries, 1, maxseries);
    QStringList lines { M.plottitle(2), QStringLiteral("Solve species concentrations"),
        M.datanote(2) };
    keepspeciesequations(lines, n, false);
    lines << QString();

    // The table holds the last series at the chosen pX; its caption and the
    // master ion's label follow the edited series. No chosen pX, no values.
    lines << QStringLiteral("Chosen ") + keepmasteraxis(edited) + QStringLiteral(" = ") + M.answer;
    const speciestable::Rows rows = M.answer.isEmpty()
        ? speciestable::Rows {}
        : speciestable::masterion(n, keepvalue(M.answer));
    const int last = keepspeciesrows(n);
    for (int j = 0; j <= last; ++j)
        lines << QLatin1Char('[') + M.mastertext(2, j, n) + QStringLiteral("] = ")
                + speciestable::text(rows[size_t(j)]);
    lines << QLatin1Char('[') + M.mastername(edited) + QStringLiteral("] = ")
            + speciestable::text(rows[size_t(last + 1)]);
    return lines;
}
