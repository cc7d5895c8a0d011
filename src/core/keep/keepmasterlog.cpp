#include "core/keep/keepframe.h"
#include "core/keep/keepmasterlines.h"
#include "core/keep/sections.h"
#include "core/module1.h"

// Log[CONC] vs pX: per series the heading, the note and the species
// equations; an empty line ends each series.
QStringList keepmasterlog(int /*code*/)
{
    QStringList lines { M.plottitle(2) };
    const int count = keepseriescount();
    for (int n = 1; n <= count; ++n) {
        lines << keepheading(
            QStringLiteral("Logarithmic concentration vs ") + keepmasteraxis(n), n);
        lines << M.mastertext(0, 0, n);
        keepspeciesequations(lines, n, false);
        lines << QString();
    }
    return lines;
}
