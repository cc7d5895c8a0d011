#include "core/basesaturation.h"
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using basesaturation::Exponent;

// The worked peat-soil example. Log mode: K1 = 10^6.5, K2 = 10^0.98,
// K3 = 10^4.62, so p = sqrt(K3^3 / K2 / K1^2) = 10^-0.06 = 0.8710 and with
// S0 = 0.5 the root of HX^3 + 0.8710 HX - 0.4355 = 0 is 0.4166; AlX3 = 0.0834;
// c = (2*6.5 + 0.98 + 3 log 0.5 - 2 log 0.0834) / 3 = 5.079.
// K mode: 3e6, 9.6, 4.2e4: p = 0.9260, HX = 0.4200, AlX3 = 0.0800,
// c = (2 log 3e6 + log 9.6 + 3 log 0.5 - 2 log 0.08) / 3 = 5.076.
const float LogK1 = float(std::pow(10.0, 6.5));
const float LogK2 = float(std::pow(10.0, 0.98));
const float LogK3 = float(std::pow(10.0, 4.62));

TEST(BaseSaturation, WorkedCases)
{
    const struct {
        const char* what;
        float s0, k1, k2, k3;
        bool withK3;
        double hx, alx3;
        Exponent exponent;
        double c;
    } cases[] = {
        { "log-mode example", 0.5f, LogK1, LogK2, LogK3, true, 0.417, 0.083, Exponent::Value,
            5.079 },
        { "K-mode example", 0.5f, 3e6f, 9.6f, 4.2e4f, true, 0.420, 0.080, Exponent::Value, 5.076 },
        // No H/Ca constant: HX = 0, AlX3 = 1 - S0 = 0.5,
        // c = (13 + 0.98 - 0.903 + 0.602) / 3 = 4.560.
        { "without H/Ca", 0.5f, LogK1, LogK2, LogK3, false, 0.0, 0.5, Exponent::Value, 4.560 },
        // S0 = 0: HX^3 + 0.8710 HX - 0.8710 = 0 gives HX = 0.664, AlX3 = 0.336;
        // no calcium on the exchanger, so no exponent.
        { "no base saturation", 0.0f, LogK1, LogK2, LogK3, true, 0.664, 0.336, Exponent::NoCalcium,
            0.0 },
    };
    for (const auto& c : cases) {
        const auto r = basesaturation::solve(c.s0, c.k1, c.k2, c.k3, c.withK3);
        EXPECT_NEAR(r.hx, c.hx, 0.0006) << c.what;
        EXPECT_NEAR(r.alx3, c.alx3, 0.0006) << c.what;
        EXPECT_EQ(r.exponent, c.exponent) << c.what;
        EXPECT_NEAR(r.c, c.c, 0.0006) << c.what;
        // The three fractions add up to 1 whenever they are numbers.
        EXPECT_NEAR(r.hx + r.alx3 + c.s0, 1.0, 1e-6) << c.what;
    }
}

// Where the calcium relation has no meaning the exponent is a reason, never a
// number: a full base saturation leaves no AlX3 (exactly 0 with the log-mode
// constants, a rounding residue just below 0 with the K-mode ones, where an
// unguarded exponent would read a large number), a negative base saturation
// makes the ratio negative, a zero K in K mode makes the fractions no numbers,
// and a base saturation typed in percent drives AlX3 far below 0.
TEST(BaseSaturation, ExponentWithoutMeaning)
{
    const struct {
        const char* what;
        float s0, k1, k2, k3;
        Exponent exponent;
    } cases[] = {
        { "S0 = 1, log mode", 1.0f, LogK1, LogK2, LogK3, Exponent::NoAluminium },
        { "S0 = 1, K mode", 1.0f, 3e6f, 9.6f, 4.2e4f, Exponent::NoAluminium },
        { "S0 in percent", 50.0f, LogK1, LogK2, LogK3, Exponent::NoAluminium },
        { "negative S0", -0.5f, LogK1, LogK2, LogK3, Exponent::NoRealValue },
        { "K1 = 0", 0.5f, 0.0f, 9.6f, 4.2e4f, Exponent::NoRealValue },
        { "K2 = 0", 0.5f, 3e6f, 0.0f, 4.2e4f, Exponent::NoRealValue },
        { "K3 = 0", 0.5f, 3e6f, 9.6f, 0.0f, Exponent::NoRealValue },
    };
    for (const auto& c : cases) {
        const auto r = basesaturation::solve(c.s0, c.k1, c.k2, c.k3, true);
        EXPECT_EQ(r.exponent, c.exponent) << c.what;
        EXPECT_EQ(r.c, 0.0f) << c.what;
        const QString text = basesaturation::exponentText(r.exponent, r.c);
        double number = 0;
        EXPECT_NE(numtext::readnumber(text, number), numtext::NumberRead::Number) << c.what;
        EXPECT_FALSE(text.isEmpty()) << c.what;
    }
    // S0 = 1: HX 0.000 and AlX3 0.000 as the fractions say.
    const auto full = basesaturation::solve(1.0f, LogK1, LogK2, LogK3, true);
    EXPECT_NEAR(full.hx, 0.0, 1e-6);
    EXPECT_EQ(full.alx3, 0.0f);
    // The K-mode constants leave a rounding residue of one single-precision
    // step below 0 (-5.96e-8), which must not pass for a fraction.
    const auto kfull = basesaturation::solve(1.0f, 3e6f, 9.6f, 4.2e4f, true);
    EXPECT_LT(kfull.alx3, 0.0f);
    EXPECT_GT(kfull.alx3, -1e-7f);
    // In percent: HX = -3.412, AlX3 = 1 - 50 + 3.412 = -45.588, still shown.
    const auto percent = basesaturation::solve(50.0f, LogK1, LogK2, LogK3, true);
    EXPECT_NEAR(percent.hx, -3.412, 0.0006);
    EXPECT_NEAR(percent.alx3, -45.588, 0.0006);
}

TEST(BaseSaturation, ExponentFromStoredValues)
{
    // The record reads the stored S0, K1, K2 and AlX3 and gets what the
    // calculator showed.
    float c = -1.0f;
    EXPECT_EQ(basesaturation::exponent(0.5f, 3e6f, 9.6f, 0.08f, c), Exponent::Value);
    EXPECT_NEAR(c, 5.076, 0.0006);
    EXPECT_EQ(basesaturation::exponentText(Exponent::Value, c), "+5.076");
    EXPECT_EQ(basesaturation::exponent(0.0f, 3e6f, 9.6f, 0.3f, c), Exponent::NoCalcium);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(basesaturation::exponent(1.0f, 3e6f, 9.6f, 0.0f, c), Exponent::NoAluminium);
    EXPECT_EQ(basesaturation::exponent(-0.5f, 3e6f, 9.6f, 1.2f, c), Exponent::NoRealValue);
    EXPECT_EQ(basesaturation::exponent(0.5f, 3e6f, 9.6f, NAN, c), Exponent::NoRealValue);
    // Distinct reasons read differently.
    EXPECT_NE(basesaturation::exponentText(Exponent::NoCalcium, 0),
        basesaturation::exponentText(Exponent::NoAluminium, 0));
    EXPECT_NE(basesaturation::exponentText(Exponent::NoAluminium, 0),
        basesaturation::exponentText(Exponent::NoRealValue, 0));
}

} // namespace
