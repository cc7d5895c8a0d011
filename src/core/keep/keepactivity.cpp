#include "core/keep/sections.h"

#include "core/keep/keepblocks.h"
#include "core/keep/keepframe.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <algorithm>

QStringList keepactivity(int /*code*/)
{
    QStringList lines;
    lines << M.plottitle(2) << QStringLiteral("Davies Activity Corrections");
    // The coefficients of the edited series as the activity dialog computes
    // them: with its code as the plot type they are computed whether or not
    // the series has corrections on. The plot type is the user's again after.
    const int n = std::clamp(M.editseries, 0, maxseries);
    {
        const PlotTypeGuard guard(plottypes::ActivityRecord);
        keepdavies(lines, n);
    }
    // Kw' = Kw / f1^2 with Kw = 1e-14 (mol/L)^2 at 25 degrees C.
    const double f1 = double(M.gamma(1));
    lines << QStringLiteral("Kw = ") + keepdouble(1e-14 / (f1 * f1));
    return lines;
}
