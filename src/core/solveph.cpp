#include "core/solveph.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/module1.h"
#include "core/numtext.h"

#include <cmath>

double kwvalue(int series)
{
    const double kw = M.kw(series);
    return (kw > 0.0 && std::isfinite(kw)) ? kw : 1E-14;
}

float chargebalance(float h, int kwseries)
{
    const double g1 = M.gamma(1);
    // [OH-] - [H+] with [OH-] = Kw / (gamma1^2 [H+]); double, then single.
    const float water = float(kwvalue(kwseries) / g1 / g1 / double(h) - double(h));
    float acids = 0.0f;
    for (int j = 1; j <= M.seriescount; ++j) {
        dissociation(h, j);
        acids += M.conc(j) * M.protonslost(j);
    }
    return water + acids;
}

void solvehydrogen(int s)
{
    constexpr int steps = 1000; // grid points per pH unit
    M.xmax = 14.0f;
    const int last = int(M.xmax) * steps;
    davies(M.seriescount);

    int best = 0;
    float bestresidual = std::fabs(chargebalance(1.0f, s));
    for (int i = 0; i <= last; ++i) {
        const float h = i == 0 ? 1.0f : float(std::pow(10.0, -double(i) / steps));
        const float r = std::fabs(chargebalance(h, s));
        if (r < bestresidual) {
            bestresidual = r;
            best = i;
        }
    }

    // A best point at either end means the balance is met only at or beyond
    // that end: pH 0 and pH 14 are not answers. The grid index names the pH
    // exactly, free of the rounding of a single-precision logarithm.
    if (best > 0 && best < last) {
        M.answerstatus = 1;
        M.answer = format(double(best) / steps, QStringLiteral("0.000"));
        M.katext(11, s) = M.answer;
        M.hchosen(s) = std::pow(10.0, -val(M.answer));
    } else {
        M.answerstatus = 2;
        M.answer = QString::fromLatin1(noanswertext);
    }
}
