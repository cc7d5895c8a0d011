#pragma once

#include <QString>

// The soil base-saturation calculator: an exchange site X holds H, Al and Ca
// as HX, AlX3 and CaX2, whose fractions add up to 1. From the exchange
// constants K1 (H/Al), K2 (Al/Ca) and K3 (H/Ca), all as K, and the base
// saturation S0 (the CaX2 fraction) it solves for HX and AlX3 and for the
// exponent c of the calcium relation [Ca+2] = 10^c [H+]^2.
namespace basesaturation {

// Whether the exponent c means anything.
enum class Exponent {
    Value, // c is the exponent
    NoCalcium, // S0 = 0: no calcium on the exchanger, [Ca+2] is 0
    NoAluminium, // AlX3 <= 0: no aluminium left, the relation divides by 0 or less
    NoRealValue, // the ratio under the cube root is negative or not a number
};

struct Result {
    float hx = 0.0f; // HX fraction
    float alx3 = 1.0f; // AlX3 fraction
    float c = 0.0f; // exponent of [Ca+2] = 10^c [H+]^2; 0 unless exponent is Value
    Exponent exponent = Exponent::NoCalcium;
};

// The fractions and the exponent. withK3 says whether the H/Ca constant was
// given at all: without it HX is 0 (whatever k3 holds) and AlX3 = 1 - S0.
// Inputs are the stored single-precision values; arithmetic in double, and
// the results rounded to single at the same steps as the stored values.
Result solve(float s0, float k1, float k2, float k3, bool withK3);

// The exponent from the stored values (what a record of the calculator
// writes): c is set only for Exponent::Value, else 0.
Exponent exponent(float s0, float k1, float k2, float alx3, float& c);

// The exponent as the calculator shows and records it: "+5.079" for a
// value, else a short text saying why there is none, never a number:
// "no CaX2" (S0 = 0), "no AlX3 left" (AlX3 <= 0), "no real value".
QString exponentText(Exponent e, float c);

} // namespace basesaturation
