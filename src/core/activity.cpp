#include "core/activity.h"

#include "core/module1.h"
#include "core/plottypes.h"

#include <cmath>
#include <limits>

void davies(int series)
{
    if (M.activity(series) == 1 || M.plottype == plottypes::ActivityRecord) {
        M.gamma(0) = 1.0f;
        const double I = M.ionicstrength(series);
        // A negative or non-finite ionic strength has no coefficients; the
        // dialogs report the bad value, and meanwhile the series computes as
        // if corrections were off rather than spreading NaN into every curve.
        if (!(I >= 0.0) || !std::isfinite(I)) {
            for (long long z = 1; z <= M.gamma.upper(); ++z)
                M.gamma(z) = 1.0f;
            return;
        }
        // Davies: log10 gamma_z = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I), I in mol/L
        const double rootI = std::sqrt(I);
        const double bracket = 0.51 * rootI / (1.0 + rootI) - 0.15 * I;
        for (long long z = 1; z <= M.gamma.upper(); ++z) {
            const double g = std::pow(10.0, -double(z * z) * bracket);
            // Far beyond the range where the equation means anything (I > 2
            // makes the coefficients grow); keep them finite for the tables.
            M.gamma(z) = std::isfinite(float(g)) ? float(g) : std::numeric_limits<float>::max();
        }
    } else {
        for (long long z = 0; z <= M.gamma.upper(); ++z)
            M.gamma(z) = 1.0f;
    }
}

void daviesforced(int series)
{
    struct Restore {
        int plottype;
        ~Restore() { M.plottype = plottype; }
    } restore { M.plottype };
    M.plottype = plottypes::ActivityRecord;
    davies(series);
}

float safelog10(double x)
{
    if (x == 0.0 || std::isnan(x))
        return 0.0f;
    return float(std::log(x) / std::log(10.0));
}
