#include "core/solveligand.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/textrows.h"

#include <algorithm>
#include <cmath>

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

double ligandresidual(float L, int s)
{
    complexation(L, s);
    // CL - CM nbar, with nbar = sum i delta_i, loses everything to rounding
    // when nearly all the metal holds n ligands (nbar -> n); written as
    // (CL - n CM) + CM sum (n - i) delta_i it keeps the small terms.
    const int n = std::clamp(M.nsteps(s), 0, int(M.delta.upper()));
    double unbound = 0.0;
    for (int i = 0; i < n; ++i)
        unbound += double(n - i) * M.delta(i);
    const double CL = M.ligandconc(s);
    const double CM = M.metalconc(s);
    const double bound = (CL - double(n) * CM) + CM * unbound;
    return std::fabs(bound - double(L) / double(M.alphan(s)));
}

void solveligand(int s)
{
    constexpr int steps = 1000; // grid points per pL unit
    davies(s);

    double bestresidual = ligandresidual(1.0f, s);
    int best = 0;
    float bestL = 1.0f;

    M.xmax = ligandscanrange();
    const int last = int(std::lround(double(M.xmax) * steps));
    for (int j = 0; j <= last; ++j) {
        const float L = j == 0 ? 1.0f : float(std::pow(10.0, -double(j) / steps));
        const double r = ligandresidual(L, s);
        if (r < bestresidual) {
            bestresidual = r;
            best = j;
            bestL = L;
        }
    }

    // pL 1 and below (no complex can hold the ligand back) and the far end of
    // the range are not answers. The grid index names the pL exactly, free of
    // the rounding of a single-precision logarithm.
    if (best > steps && best < last) {
        M.answerstatus = 1;
        M.answer = format(double(best) / steps, QStringLiteral("0.000"));
        M.kftext(textrows::KfChosenPl, s) = M.plentry(s) == 1 ? M.answer : str(bestL);
    } else {
        M.answerstatus = 2;
        M.answer = QString::fromLatin1(noligandtext);
    }
}
