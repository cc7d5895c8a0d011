#include "core/activity.h"

#include "core/module1.h"
#include "core/plottypes.h"

#include <cmath>
#include <limits>

Gamma daviesgamma(const Module1& m, int series, bool forced)
{
    Gamma gamma;
    gamma.fill(1.0f);
    if (m.activity(series) != 1 && !forced)
        return gamma;
    const double I = m.ionicstrength(series);
    // A negative or non-finite ionic strength has no coefficients; the
    // dialogs report the bad value, and meanwhile the series computes as if
    // corrections were off rather than spreading NaN into every curve.
    if (!(I >= 0.0) || !std::isfinite(I))
        return gamma;
    // Davies: log10 gamma_z = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I), I in mol/L
    const double rootI = std::sqrt(I);
    const double bracket = 0.51 * rootI / (1.0 + rootI) - 0.15 * I;
    for (std::size_t z = 1; z < gamma.size(); ++z) {
        const double g = std::pow(10.0, -double(z * z) * bracket);
        // Far beyond the range where the equation means anything (I > 2
        // makes the coefficients grow); keep them finite for the tables.
        gamma[z] = std::isfinite(float(g)) ? float(g) : std::numeric_limits<float>::max();
    }
    return gamma;
}

namespace {

void storegamma(const Gamma& gamma)
{
    for (std::size_t z = 0; z < gamma.size(); ++z)
        M.gamma(static_cast<long long>(z)) = gamma[z];
}

} // namespace

void davies(int series)
{
    storegamma(daviesgamma(M, series, M.plottype == plottypes::ActivityRecord));
}

void daviesforced(int series)
{
    storegamma(daviesgamma(M, series, true));
}

float safelog10(double x)
{
    if (x == 0.0 || std::isnan(x))
        return 0.0f;
    return float(std::log(x) / std::log(10.0));
}
