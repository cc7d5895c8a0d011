#include "core/solveligand.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/gridsearch.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/textrows.h"

#include <algorithm>
#include <cmath>
#include <limits>

float ligandscanrange()
{
    float range = 10.0f;
    for (int i = 1; i <= std::clamp(M.seriescount, 1, maxseries); ++i) {
        // log10 of a negative or non-finite Kf1 is no number: no step.
        float logk = safelog10(M.kf(1, i));
        if (!std::isfinite(logk))
            logk = 0.0f;
        // Halves round away from zero (log Kf1 8.5 gives a range of 15).
        const double n = std::round((double(logk) + 4.0) / 5.0);
        range = std::max(range, float(5.0 * n));
    }
    return range;
}

double ligandbalance(float L, int s)
{
    complexation(L, s);
    // CL - CM nbar, with nbar = sum i delta_i, loses everything to rounding
    // when nearly all the metal holds n ligands (nbar -> n); written as
    // (CL - n CM) + CM sum (n - i) delta_i it keeps the small terms. The sum
    // runs over every form of the metal, so the share held by the side
    // reaction, (side - 1) / formationsum, which holds none of the ligand,
    // counts with n - 0 = n.
    const int n = std::clamp(M.nsteps(s), 0, int(M.delta.upper()));
    double side = M.sidefactor(s);
    if (!(side > 0.0) || !std::isfinite(side))
        side = 1.0; // as complexation takes it
    double unbound = double(n) * ((side - 1.0) / M.formationsum);
    for (int i = 0; i < n; ++i)
        unbound += double(n - i) * M.delta(i);
    const double CL = M.ligandconc(s);
    const double CM = M.metalconc(s);
    const double bound = (CL - double(n) * CM) + CM * unbound;
    return bound - double(L) / double(M.alphan(s));
}

double ligandresidual(float L, int s)
{
    return std::fabs(ligandbalance(L, s));
}

namespace {

constexpr int plsteps = 1000; // grid points per pL unit

// [L] at grid point j: 10^(-j / 1000) in single precision, exactly 1 at 0.
float gridl(int j)
{
    return j == 0 ? 1.0f : float(std::pow(10.0, -double(j) / plsteps));
}

// Whether the balance of series s can only rise from one grid point to the
// next (pL rising): the totals and constants numbers of 0 or above, the
// free ligand's fraction and the activity coefficients positive, and no
// formation term so large at [L] = 1 that it is held at the largest double.
// Then the bound ligand CM nbar and the free ligand both fall as [L] falls.
// Returns the bound on the computed balance's rounding: a thousand times the
// precision of a double on the sum of the magnitudes of its terms.
bool balancerises(int s, double& noise)
{
    for (long long z = 0; z <= M.gamma.upper(); ++z)
        if (!(M.gamma(z) > 0.0f) || !std::isfinite(M.gamma(z)))
            return false;
    const double CL = M.ligandconc(s);
    const double CM = M.metalconc(s);
    const double alphan = M.alphan(s);
    if (!std::isfinite(CL) || !(CM >= 0.0) || !std::isfinite(CM) || !(alphan > 0.0)
        || !std::isfinite(alphan))
        return false;
    const int n = std::clamp(M.nsteps(s), 0, int(M.delta.upper()));
    for (int i = 1; i <= n; ++i)
        if (!(M.kf(i, s) >= 0.0) || !std::isfinite(M.kf(i, s)))
            return false;
    complexation(1.0f, s);
    if (!(M.formationsum < 1e300))
        return false;
    noise = 1000.0 * std::numeric_limits<double>::epsilon()
        * (std::fabs(CL) + 2.0 * n * CM + 1.0 / alphan);
    return std::isfinite(noise);
}

} // namespace

void solveligand(int s)
{
    davies(s);
    // The first balance also reports charges too large for the corrections
    // (and turns them off), so it stands apart from the grid's own point 0.
    const double start = ligandresidual(1.0f, s);

    M.xmax = ligandscanrange();
    const int last = int(std::lround(double(M.xmax) * plsteps));
    auto balance = [s](int j) { return ligandbalance(gridl(j), s); };
    // The balance rises with the grid index: bisection finds the point the
    // scan would, in some 20 balances instead of 10,000 and more.
    int best = -1;
    double noise = 0.0;
    if (balancerises(s, noise) && std::fabs(balance(0)) == start)
        best = gridsearch::bisect(last, balance, noise);
    if (best < 0)
        best = gridsearch::scan(last, balance, start);
    // The work tables as a scan leaves them: at the last grid point.
    balance(last);
    const float bestL = gridl(best);

    // pL 1 and below (no complex can hold the ligand back) and the far end of
    // the range are not answers. The grid index names the pL exactly, free of
    // the rounding of a single-precision logarithm.
    if (best > plsteps && best < last) {
        M.answerstatus = 1;
        M.answer = numtext::format(double(best) / plsteps, QStringLiteral("0.000"));
        M.kftext(textrows::KfChosenPl, s) = M.plentry(s) == 1 ? M.answer : numtext::str(bestL);
    } else {
        M.answerstatus = 2;
        M.answer = QString::fromLatin1(noligandtext);
    }
}
