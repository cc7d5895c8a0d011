#include "core/basesaturation.h"

#include "core/activity.h"
#include "core/numtext.h"

#include <cmath>

namespace basesaturation {

Result solve(float s0, float k1, float k2, float k3, bool withK3)
{
    Result r;
    r.hx = 0.0f;
    if (withK3) {
        // HX^3 = p (1 - S0 - HX) with p = sqrt(K3^3 / (K2 K1^2)): the real root
        // of HX^3 + p HX + q = 0, q = (S0 - 1) p, by Cardano's formula
        // u = cbrt(q/2 + sqrt(q^2/4 + p^3/27)), HX = p/(3u) - u.
        const double K1 = k1, K2 = k2, K3 = k3;
        const float p = float(std::pow(std::pow(K3, 3) / K2 / std::pow(K1, 2), 0.5));
        const float q = float((double(s0) - 1.0) * p);
        const double qd = q, pd = p;
        const float u = float(std::pow(
            qd / 2 + std::pow(std::pow(qd, 2) / 4 + std::pow(pd, 3) / 27, 0.5), 1.0 / 3.0));
        r.hx = float(pd / 3 / u) - u;
    }
    // The fractions add up to 1: AlX3 = 1 - CaX2 - HX.
    r.alx3 = float(1.0 - double(s0) - double(r.hx));
    r.exponent = exponent(s0, k1, k2, r.alx3, r.c);
    return r;
}

Exponent exponent(float s0, float k1, float k2, float alx3, float& c)
{
    c = 0.0f;
    // [Ca+2] / [H+]^2 = cbrt(K1^2 K2 S0^3 / AlX3^2), so
    // c = log10 cbrt(K1^2 K2 S0^3 / AlX3^2).
    const double K1 = k1, K2 = k2, S0 = s0, A = alx3;
    const double ratio = std::pow(K1, 2) * K2 * std::pow(S0, 3) / std::pow(A, 2);
    if (std::isnan(A) || std::isnan(ratio) || ratio < 0.0)
        return Exponent::NoRealValue;
    if (A <= 0.0)
        return Exponent::NoAluminium;
    if (ratio == 0.0)
        return Exponent::NoCalcium;
    const float value = safelog10(std::pow(ratio, 1.0 / 3.0));
    if (!std::isfinite(value))
        return Exponent::NoRealValue;
    c = value;
    return Exponent::Value;
}

QString exponentText(Exponent e, float c)
{
    switch (e) {
    case Exponent::Value:
        return numtext::format(c, "+0.000");
    case Exponent::NoCalcium:
        return QStringLiteral("no CaX2");
    case Exponent::NoAluminium:
        return QStringLiteral("no AlX3 left");
    case Exponent::NoRealValue:
        break;
    }
    return QStringLiteral("no real value");
}

} // namespace basesaturation
