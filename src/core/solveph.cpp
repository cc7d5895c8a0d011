#include "core/solveph.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/textrows.h"

#include <algorithm>
#include <cmath>

double kwvalue(int series)
{
    const double kw = M.kw(series);
    return (kw > 0.0 && std::isfinite(kw)) ? kw : 1E-14;
}

double chargebalance(float h, int kwseries)
{
    const double g1 = M.gamma(1);
    // [OH-] - [H+] with [OH-] = Kw / (gamma1^2 [H+]).
    const double water = kwvalue(kwseries) / g1 / g1 / double(h) - double(h);
    double acids = 0.0;
    for (int j = 1; j <= M.seriescount; ++j) {
        dissociation(h, j);
        // protons lost = -spectator + sum_i alpha_i (i - z0), in double: the
        // series' single-precision copy rounds away the small differences
        // that decide the balance near its root.
        const int n = std::clamp(M.nsteps(j), 0, int(M.alpha.upper()));
        double lost = -double(M.spectatorcharge(j));
        for (int i = 0; i <= n; ++i)
            lost += M.alpha(i) * (double(i) - double(M.protonatedcharge(j)));
        acids += double(M.conc(j)) * lost;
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
    double bestresidual = std::fabs(chargebalance(1.0f, s));
    for (int i = 0; i <= last; ++i) {
        const float h = i == 0 ? 1.0f : float(std::pow(10.0, -double(i) / steps));
        const double r = std::fabs(chargebalance(h, s));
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
        M.katext(textrows::KaChosenPh, s) = M.answer;
        M.hchosen(s) = std::pow(10.0, -val(M.answer));
    } else {
        M.answerstatus = 2;
        M.answer = QString::fromLatin1(noanswertext);
    }
}
