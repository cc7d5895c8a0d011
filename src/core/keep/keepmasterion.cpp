#include "core/keep/keepframe.h"
#include "core/keep/keepmasterlines.h"
#include "core/keep/sections.h"
#include "core/module1.h"

// Distribution vs pX: per series the heading, the note and the numbered
// species equations; an empty line ends each series.
QStringList keepmasterion(int /*code*/)
{
    QStringList lines { M.plottitle(2) };
    const int count = keepseriescount();
    for (int n = 1; n <= count; ++n) {
        lines << keepheading(QStringLiteral("Distribution diagram vs ") + keepmasteraxis(n), n);
        lines << M.mastertext(0, 0, n);
        keepspeciesequations(lines, n, true);
        lines << QString();
    }
    return lines;
}
