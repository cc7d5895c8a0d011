#include "core/solvemaster.h"

#include "core/activity.h"
#include "core/chemname.h"
#include "core/gridsearch.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/solveph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int lastrow = 9; // species rows 0..9

int rows(int s)
{
    return std::clamp(M.nsteps(s), 0, lastrow);
}

bool rowexists(int j, int s)
{
    return !M.mastertext(3, j, s).isEmpty();
}

// A charge the coefficient table holds (|z| <= 10).
bool intable(long long z)
{
    return std::llabs(z) <= M.gamma.upper();
}

} // namespace

double masterconstant(const QString& text, int klog)
{
    double v = 0.0;
    if (numtext::readnumber(text, v) != numtext::NumberRead::Number)
        return std::numeric_limits<double>::quiet_NaN();
    return klog == 1 ? std::pow(10.0, v) : v;
}

void masterconstants(int s)
{
    const int n = rows(s);
    for (int j = 0; j <= n; ++j) {
        if (!rowexists(j, s))
            continue;
        float K = 0.0f;
        if (numtext::tosingle(masterconstant(M.mastertext(3, j, s), M.klog(s)), K)
            == numtext::NumberRead::Number)
            M.masternum(1, j, s) = K;
    }
    if (M.activity(s) != 1)
        return;

    // Every charge must index the table before any constant changes.
    const long long m = chargeof(M.mastername(s));
    QString outside = intable(m) ? QString() : M.mastername(s);
    for (int j = 0; j <= n && outside.isEmpty(); ++j)
        if (rowexists(j, s) && !intable(chargeof(M.mastertext(2, j, s))))
            outside = M.mastertext(2, j, s);
    if (!outside.isEmpty()) {
        hooks::message(QStringLiteral("The charge of ") + outside
            + QStringLiteral(" is too large for activity corrections!"));
        M.activity(s) = 0;
        davies(s);
        return;
    }

    davies(s);
    const double gm = M.gamma(std::abs(int(m)));
    for (int j = 0; j <= n; ++j) {
        if (!rowexists(j, s))
            continue;
        const int z = chargeof(M.mastertext(2, j, s));
        const double a = M.masternum(2, j, s);
        // K' = K / gamma(|z|) * gamma(|m|)^a
        double K = double(M.masternum(1, j, s)) / double(M.gamma(std::abs(z)));
        if (a != 0.0)
            K *= std::pow(gm, a);
        if (std::isfinite(float(K)))
            M.masternum(1, j, s) = float(K);
    }
}

namespace {

// One term z C x^a of the charge balance: zc = z C, a the exponent of X.
struct Term {
    double zc;
    double a;
};

// Whether every term of f(x) = m x + sum zc x^a moves the same way as x
// falls (the grid index rises): +1 when none falls (each zc a <= 0, and
// m <= 0), -1 when none rises (each zc a >= 0, and m >= 0), 0 when they
// pull both ways or an exponent is not a number. d(zc x^a)/dx = zc a x^(a-1)
// with x > 0, so the sign of zc a is the sign of the term's slope in x.
int termsdirection(double m, const Term* terms, int count)
{
    bool rise = m <= 0.0;
    bool fall = m >= 0.0;
    for (int t = 0; t < count; ++t) {
        if (!std::isfinite(terms[t].a))
            return 0;
        const double slope = terms[t].zc * terms[t].a;
        rise = rise && slope <= 0.0;
        fall = fall && slope >= 0.0;
    }
    return rise ? 1 : (fall ? -1 : 0);
}

} // namespace

void solvemaster(int s)
{
    constexpr int steps = 1000; // grid points per pX unit
    M.xmax = 14.0f;
    const int last = int(M.xmax) * steps;

    // The terms of the balance: charge z_j, factor C_j = K_j [C]^b_j, exponent a_j.
    Term terms[lastrow + 1];
    int count = 0;
    const double m = chargeof(M.mastername(s));
    double zcsum = 0.0;
    for (int j = 0; j <= rows(s); ++j) {
        if (!rowexists(j, s))
            continue;
        float C = M.masternum(1, j, s);
        const float b = M.masternum(3, j, s);
        if (b != 0.0f)
            C = float(double(C) * std::pow(double(M.otherconc(s)), double(b)));
        const double zc = double(chargeof(M.mastertext(2, j, s))) * double(C);
        if (zc != 0.0 && std::isfinite(zc)) {
            terms[count++] = { zc, double(M.masternum(2, j, s)) };
            zcsum += std::fabs(zc);
        }
    }
    // f(x) = m x + sum z_j C_j x^a_j, x = [X] in mol/L, in double; with the
    // sum of the terms' magnitudes.
    auto evaluate = [&](int k, double& magnitude) {
        const double x = k == 0 ? 1.0 : double(float(std::pow(10.0, -double(k) / steps)));
        double f = m * x;
        magnitude = std::fabs(f);
        for (int t = 0; t < count; ++t) {
            const double term = terms[t].zc * std::pow(x, terms[t].a);
            f += term;
            magnitude += std::fabs(term);
        }
        return f;
    };
    auto balance = [&](int k) {
        double magnitude = 0.0;
        return evaluate(k, magnitude);
    };

    // The points from..to in turn. A root lies between two grid points whose
    // balances differ in sign (or on a point where the balance is exactly 0
    // while a neighbour's is not); the closer of the two is the answer, of
    // several roots the one with the smallest |f|, the first on a tie.
    auto signchange = [&](int from, int to) {
        int best = -1;
        double bestf = 0.0;
        double fprev = balance(from);
        for (int k = from + 1; k <= to; ++k) {
            const double f = balance(k);
            const bool change = (fprev < 0.0 && f > 0.0) || (fprev > 0.0 && f < 0.0)
                || (fprev == 0.0) != (f == 0.0);
            if (change) {
                const int k0 = std::fabs(f) < std::fabs(fprev) ? k : k - 1;
                const double f0 = std::min(std::fabs(f), std::fabs(fprev));
                if (best < 0 || f0 < bestf) {
                    best = k0;
                    bestf = f0;
                }
            }
            fprev = f;
        }
        return best;
    };

    // Where every term moves the same way the balance changes sign only
    // within the few points around its crossing, which bisection finds (some
    // 20 balances instead of 14,001); the sign rule then runs over those
    // alone. The rounding of the balance stays within a thousand times the
    // precision of a double on the sum of its terms' magnitudes (a dozen
    // roundings reach each), plus 1e-300 on the sum of the |z C| for a power
    // that underflows (whose error is some 1e-323 times its |z C|).
    const int direction = termsdirection(m, terms, count);
    int best = -1;
    bool searched = false;
    if (direction != 0) {
        const double floor = 1e-300 * (zcsum + 1.0);
        const gridsearch::Span span = gridsearch::signspan(last, [&](int k) {
            double magnitude = 0.0;
            const double f = evaluate(k, magnitude);
            return gridsearch::Computed { direction * f,
                1000.0 * std::numeric_limits<double>::epsilon() * magnitude + floor };
        });
        if (span.first >= 0) {
            best = signchange(span.first, span.end);
            searched = true;
        }
    }
    if (!searched)
        best = signchange(0, last);

    if (best > 0 && best < last) {
        M.answerstatus = 1;
        M.answer = numtext::format(double(best) / steps, QStringLiteral("0.000"));
    } else {
        M.answerstatus = 2;
        M.answer = QString::fromLatin1(noanswertext);
    }
}
