#include "core/solveph.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/gridsearch.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/textrows.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

constexpr int phsteps = 1000; // grid points per pH unit

// [H+] at grid point i: 10^(-i / 1000) in single precision, exactly 1 at 0.
float gridh(int i)
{
    return i == 0 ? 1.0f : float(std::pow(10.0, -double(i) / phsteps));
}

// Whether the balance can only rise from one grid point to the next (pH
// rising): every concentration and constant a number of 0 or above, the
// activity coefficients positive, and no term of any fraction so large at
// the highest pH that it is held at the largest double (which would bend the
// fractions). Then every acid's net charge falls as [H+] falls, and so does
// [H+] - [OH-]. Returns, when it can, the bound on the computed balance's
// rounding: a thousand times the precision of a double on the sum of the
// magnitudes of its terms (a few dozen roundings reach each term).
bool balancerises(int kwseries, float hlow, double& noise)
{
    for (long long z = 0; z <= M.gamma.upper(); ++z)
        if (!(M.gamma(z) > 0.0f) || !std::isfinite(M.gamma(z)))
            return false;
    const double g1 = M.gamma(1);
    double magnitude = kwvalue(kwseries) / g1 / g1 / double(hlow) + 1.0;
    for (int j = 1; j <= M.seriescount; ++j) {
        const double c = M.conc(j);
        if (!(c >= 0.0) || !std::isfinite(c))
            return false;
        const int n = std::clamp(M.nsteps(j), 0, int(M.alpha.upper()));
        for (int i = 1; i <= n; ++i)
            if (!(M.ka(i, j) >= 0.0f) || !std::isfinite(M.ka(i, j)))
                return false;
        dissociation(hlow, j);
        if (!(M.dissociationsum < 1e300))
            return false;
        const double z0 = M.protonatedcharge(j);
        double charges = std::fabs(double(M.spectatorcharge(j)));
        for (int i = 0; i <= n; ++i)
            charges
                = std::max(charges, std::fabs(double(M.spectatorcharge(j))) + std::fabs(i - z0));
        magnitude += c * charges;
    }
    noise = 1000.0 * std::numeric_limits<double>::epsilon() * magnitude;
    return std::isfinite(noise);
}

} // namespace

void solvehydrogen(int s)
{
    M.xmax = 14.0f;
    const int last = int(M.xmax) * phsteps;
    davies(M.seriescount);

    // The first balance also reports charges too large for the corrections
    // (and turns them off), so it stands apart from the grid's own point 0.
    const double start = std::fabs(chargebalance(1.0f, s));
    auto balance = [s](int i) { return chargebalance(gridh(i), s); };
    // The balance rises with the grid index: bisection finds the point the
    // scan would, in some 20 balances instead of 14,001.
    int best = -1;
    double noise = 0.0;
    if (balancerises(s, gridh(last), noise) && std::fabs(balance(0)) == start)
        best = gridsearch::bisect(last, balance, noise);
    if (best < 0)
        best = gridsearch::scan(last, balance, start);
    // The work tables as a scan leaves them: at the last grid point.
    balance(last);

    // A best point at either end means the balance is met only at or beyond
    // that end: pH 0 and pH 14 are not answers. The grid index names the pH
    // exactly, free of the rounding of a single-precision logarithm.
    if (best > 0 && best < last) {
        M.answerstatus = 1;
        M.answer = numtext::format(double(best) / phsteps, QStringLiteral("0.000"));
        M.katext(textrows::KaChosenPh, s) = M.answer;
        M.hchosen(s) = std::pow(10.0, -numtext::val(M.answer));
    } else {
        M.answerstatus = 2;
        M.answer = QString::fromLatin1(noanswertext);
    }
}
