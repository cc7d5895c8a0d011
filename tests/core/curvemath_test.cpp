#include "core/curvemath.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/module1.h"

#include "common/testsupport.h"

#include <cmath>
#include <limits>

// The per-point chemistry of the plots against values worked by hand.

namespace {

class CurveMath : public ModelTest {
protected:
    // A monoprotic acid or a strong acid or base in series s.
    void acid(int s, double pka, float c, float ct, int kind)
    {
        M.nsteps(s) = pka > 0 ? 1 : 0;
        M.ka(1, s) = pka > 0 ? float(std::pow(10.0, -pka)) : 0.0f;
        M.kw(s) = 1e-14;
        M.conc(s) = c;
        M.titrantconc(s) = ct;
        M.titrantkind(s) = kind;
        M.protonatedcharge(s) = 0;
        M.spectatorcharge(s) = 0;
        M.volume0(s) = 50.0f;
        davies(s);
    }

    void metal(int s, double logk, float cm, float cl)
    {
        M.nsteps(s) = 1;
        M.kf(1, s) = std::pow(10.0, logk);
        M.metalconc(s) = cm;
        M.ligandconc(s) = cl;
        M.alphan(s) = 1.0f;
        M.sidefactor(s) = 1.0;
        davies(s);
    }
};

// The chemistry of series s of the shared model as the renderers work it,
// with the series' own activity coefficients.
double titrated(double h, int s)
{
    return fractiontitrated(M, h, s, SeriesDissociation(M, s, daviesgamma(M, s)));
}

double buffer(double h, int s, double dilution = 1.0)
{
    return buffercapacity(M, daviesgamma(M, s), h, s, dilution);
}

LigandPoint ligandpoint(double L, int s)
{
    return ligandtitrationpoint(M, daviesgamma(M, s), L, s);
}

// Charge balance of the titration: phi = (protons lost - D / C) / (D / Ct + kind).
TEST_F(CurveMath, FractionTitratedOfAcidsWithAStrongBase)
{
    // 0.1 M acetic acid (pKa 4.757) with 0.1 M NaOH at pH = pKa: half the
    // acid is acetate, less the [H+] that the acid itself supplies:
    // (0.5 - 1.7498e-4) / (1 + 1.7498e-4) = 0.49974.
    acid(1, 4.757, 0.1f, 0.1f, 1);
    const SeriesDissociation acetic(M, 1, daviesgamma(M, 1));
    EXPECT_NEAR(fractiontitrated(M, std::pow(10.0, -4.757), 1, acetic), 0.49974, 2e-5);
    EXPECT_NEAR(acetic.alpha(1), 0.5, 1e-5);

    // 0.1 M HCl (no Ka, spectator Cl- of charge -1) at pH 2:
    // (1 - 0.01 / 0.1) / (0.01 / 0.1 + 1) = 0.9 / 1.1 = 0.81818.
    acid(2, 0.0, 0.1f, 0.1f, 1);
    M.spectatorcharge(2) = -1;
    EXPECT_NEAR(titrated(0.01, 2), 0.81818, 1e-5);

    // Equivalence of acetic acid, 0.05 M acetate: [OH-] = sqrt(Kw Kb C) =
    // 5.345e-6, pH 8.728, where phi = 1.
    EXPECT_NEAR(titrated(std::pow(10.0, -8.728), 1), 1.0, 1e-5);
}

TEST_F(CurveMath, FractionTitratedOfABaseWithAStrongAcid)
{
    // Ethylenediamine (H2en2+ pKa 6.848, 9.928, z0 = +2) 0.1 M with 0.1 M
    // HCl: at pH 9.928 en and Hen+ are equal (0.49979 each, H2en2+ 4.2e-4),
    // so protons lost = -0.50062; with D = -[OH-] = -8.47e-5 M:
    // (-0.50062 + 8.47e-4) / (-8.47e-4 - 1) = 0.49935.
    M.nsteps(1) = 2;
    M.ka(1, 1) = float(std::pow(10.0, -6.848));
    M.ka(2, 1) = float(std::pow(10.0, -9.928));
    M.kw(1) = 1e-14;
    M.protonatedcharge(1) = 2;
    M.conc(1) = 0.1f;
    M.titrantconc(1) = 0.1f;
    M.titrantkind(1) = -1;
    davies(1);
    EXPECT_NEAR(titrated(std::pow(10.0, -9.928), 1), 0.49935, 2e-5);
    EXPECT_DOUBLE_EQ(acidbaserange(M, 1), 3.0);
}

TEST_F(CurveMath, HorizontalRangeInEquivalents)
{
    const struct {
        int nsteps;
        int spectator;
        double range;
    } cases[] = { { 1, 0, 2 }, { 3, 0, 4 }, { 0, -1, 2 }, { 0, -2, 3 }, { 0, 1, 2 } };
    for (const auto& c : cases) {
        M.nsteps(1) = c.nsteps;
        M.spectatorcharge(1) = c.spectator;
        EXPECT_DOUBLE_EQ(acidbaserange(M, 1), c.range) << c.nsteps << " " << c.spectator;
    }
}

// beta = 2.303 (Kw / h + h + C Ka h / (Ka + h)^2)
TEST_F(CurveMath, BufferCapacity)
{
    // 0.1 M acetic acid / acetate at pH = pKa: 2.303 (0.025 + 1.75e-5) = 0.0576.
    acid(1, 4.757, 0.1f, 0.1f, 1);
    const double h = std::pow(10.0, -4.757);
    EXPECT_NEAR(buffer(h, 1), 0.0576, 5e-5);
    // Pure water at pH 7: 2.303 * 2e-7.
    M.conc(1) = 0.0f;
    EXPECT_NEAR(buffer(1e-7, 1), 4.606e-7, 1e-10);
}

TEST_F(CurveMath, BufferCapacityDilutedByTheTitrantVolume)
{
    // 50 mL of 0.1 M acetic acid with 12.5 mL of 0.2 M NaOH: half
    // neutralised, the acid now 0.1 * 50 / 62.5 = 0.08 M at pH = pKa:
    // 2.303 (0.08 / 4 + 1.75e-5) = 0.046101. The dilution is V0 / (V0 + v)
    // whatever the two concentrations are.
    acid(1, 4.757, 0.1f, 0.2f, 1);
    EXPECT_DOUBLE_EQ(dilution(50.0, 12.5), 0.8);
    EXPECT_NEAR(buffer(std::pow(10.0, -4.757), 1, dilution(50.0, 12.5)), 0.046101, 2e-6);
    // No volume in the flask: nothing to dilute.
    EXPECT_DOUBLE_EQ(dilution(0.0, 10.0), 1.0);
}

// A strong acid titrated with an acid (or a base with a base) ends at the
// mixture [ion] = (q C V0 + Ct V) / (V0 + V).
TEST_F(CurveMath, LikeWithLikeEndsAtTheMixture)
{
    // 0.1 M HCl with 0.05 M HCl to 2 equivalents: V = 4 V0, [H+] =
    // (0.1 + 0.05 * 4) / 5 = 0.06, pH 1.2218 (not the 0.0667 of an average).
    acid(1, 0.0, 0.1f, 0.05f, -1);
    M.spectatorcharge(1) = -1;
    ASSERT_TRUE(likewithlike(M, 1));
    LinePH ph = likewithlikeph(M, 1, 2.0, false);
    EXPECT_NEAR(ph.start, 1.0, 1e-6);
    EXPECT_NEAR(ph.end, 1.2218, 1e-4);
    // In mL: 100 mL of titrant to 50 mL: (5 + 5) mmol / 150 mL = 0.0667 M, pH 1.1761.
    ph = likewithlikeph(M, 1, 100.0, true);
    EXPECT_NEAR(ph.end, 1.1761, 1e-4);

    // 0.1 M NaOH with 0.2 M NaOH to 2 equivalents: V = V0, [OH-] =
    // (0.1 + 0.2) / 2 = 0.15, pH 13.1761.
    acid(2, 0.0, 0.1f, 0.2f, 1);
    M.spectatorcharge(2) = 1;
    ASSERT_TRUE(likewithlike(M, 2));
    ph = likewithlikeph(M, 2, 2.0, false);
    EXPECT_NEAR(ph.start, 13.0, 1e-6);
    EXPECT_NEAR(ph.end, 13.1761, 1e-4);

    // An acid with a base has its equivalence point.
    M.titrantkind(2) = -1;
    EXPECT_FALSE(likewithlike(M, 2));
    M.nsteps(2) = 1;
    M.titrantkind(2) = 1;
    EXPECT_FALSE(likewithlike(M, 2));
}

// x = (L / CM + n) / (1 - L / CL), pM = -log(delta0 CM CL / (CL + CM x))
TEST_F(CurveMath, MetalLigandTitrationPoint)
{
    // K = 1e8, 0.01 M metal and ligand, free ligand 1e-5 M: delta0 =
    // 1 / 1001, n = 1000 / 1001; x = (1e-3 + 0.999001) / 0.999 = 1.001,
    // pM = -log(9.99e-4 * 1e-4 / 0.02001) = 5.3017.
    metal(1, 8.0, 0.01f, 0.01f);
    const LigandPoint p = ligandpoint(1e-5, 1);
    EXPECT_NEAR(p.x, 1.001, 1e-4);
    EXPECT_NEAR(p.pM, 5.3017, 1e-4);

    // A ligand that is half protonated (alphan 0.5) needs twice the free
    // ligand in all its forms: L' = 2e-5, x = (2e-3 + 0.999001) / 0.998 = 1.00301.
    M.alphan(1) = 0.5f;
    EXPECT_NEAR(ligandpoint(1e-5, 1).x, 1.00301, 1e-5);
}

TEST_F(CurveMath, PMAxisEstimateDoesNotDependOnEarlierCalculations)
{
    // 0.1 M Co2+ with 0.1 M EDTA (log K 16.45) at 2 ligands per metal:
    // [L] = 1 / (2 / 0.1 + 1 / 0.1) = 1/30 M, delta0 = 30 / 10^16.45,
    // x = 2, pM = -log(30 * 10^-16.45 * 0.01 / 0.3) = 16.45; the axis
    // widens to 5 round(18.45 / 5) = 20.
    metal(1, 16.45, 0.1f, 0.1f);
    for (float left : { 0.0f, 1.0f, 37.0f, -5.0f }) {
        M.ligandsgained(1) = left;
        EXPECT_NEAR(pmestimate(M, 1, 2.0), 16.45, 1e-3) << "left over " << left;
        M.ligandsgained(1) = left;
        EXPECT_EQ(pmrange(M, 10.0f, 2.0), 20.0f) << "left over " << left;
    }
    // K = 1e8 at 0.01 M: pM 8 at the end keeps the axis at 10.
    metal(1, 8.0, 0.01f, 0.01f);
    EXPECT_NEAR(pmestimate(M, 1, 2.0), 8.0, 0.01);
    EXPECT_EQ(pmrange(M, 10.0f, 2.0), 10.0f);
    EXPECT_EQ(pmrange(M, 5.0f, 2.0), 10.0f);
    // Nothing to titrate: no estimate, the axis stays.
    M.metalconc(1) = 0.0f;
    EXPECT_TRUE(std::isnan(pmestimate(M, 1, 2.0)));
    EXPECT_EQ(pmrange(M, 10.0f, 2.0), 10.0f);
}

TEST_F(CurveMath, PLRangeGrowsInFivesAndIsBounded)
{
    const struct {
        double kf1;
        float base;
        float range;
    } cases[] = {
        { std::pow(10.0, 8.6), 5, 15 },
        { std::pow(10.0, 8.6), 10, 15 },
        { 100.0, 5, 5 },
        { 100.0, 10, 10 },
        { 0.0, 5, 5 }, // an empty Kf1
        { 1e300, 5, maxpl },
        { std::numeric_limits<double>::infinity(), 10, 10 },
        { std::numeric_limits<double>::quiet_NaN(), 10, 10 },
        { -5.0, 10, 10 },
    };
    for (const auto& c : cases) {
        M.kf(1, 1) = c.kf1;
        EXPECT_EQ(plrange(M, c.base), c.range) << c.kf1;
    }
    // Overlays widen to the largest.
    M.seriescount = 2;
    M.kf(1, 1) = 100.0;
    M.kf(1, 2) = std::pow(10.0, 12.0);
    EXPECT_EQ(plrange(M, 10.0f), 15.0f);
}

// x = (CT / CA) (Ks - CA T - T^2) / (T^2 - CT T - Ks)
TEST_F(CurveMath, PrecipitationTitration)
{
    // 0.1 M Ag+ with 0.1 M Cl-, Ks 1.8e-10: the equivalence point x = 1 at
    // [Cl-] = [Ag+] = sqrt(Ks), pX 4.872; the axis 0..10.
    M.conc(1) = 0.1f;
    M.titrantconc(1) = 0.1f;
    M.masternum(1, 1, 1) = 1.8e-10f;
    const double T = std::sqrt(double(1.8e-10f));
    EXPECT_NEAR(-std::log10(T), 4.872, 5e-4);
    const PrecipitationPoint eq = precipitationpoint(M, T, 1);
    EXPECT_NEAR(eq.x, 1.0, 1e-6);
    EXPECT_NEAR(-eq.logA, 4.872, 5e-4);
    EXPECT_EQ(precipitationprange(M), 10.0f);

    // Half way: [Ag+] = 0.05 / 1.5 = 0.0333 M (diluted by the titrant), so
    // [Cl-] = Ks / [Ag+] = 5.4e-9; x there is 0.5.
    const PrecipitationPoint half = precipitationpoint(M, 1.8e-10 / (0.05 / 1.5), 1);
    EXPECT_NEAR(half.x, 0.5, 1e-6);
    EXPECT_NEAR(-half.logA, 1.4771, 1e-4);
}

TEST_F(CurveMath, PrecipitationAxis)
{
    M.seriescount = 2;
    M.masternum(1, 1, 1) = 8.3e-17f; // pKs 16.08
    M.masternum(1, 1, 2) = 1.8e-10f;
    EXPECT_EQ(precipitationprange(M), 17.0f);
    // No Ks between 0 and 1: the axis is 0..1.
    M.masternum(1, 1, 1) = 5.0f;
    M.masternum(1, 1, 2) = 0.0f;
    EXPECT_EQ(precipitationprange(M), 1.0f);
}

TEST_F(CurveMath, MasterIonWeightsAndLines)
{
    // [AgCl2-] = K [Cl-] with K = 10^-4.4 (over the solid): at pX 2 its
    // weight is 10^-6.4; Ag+ = Ks / [Cl-] = 10^-7.7.
    M.masternum(0, 0, 1) = 1;
    M.masternum(1, 0, 1) = float(std::pow(10.0, -9.7));
    M.masternum(2, 0, 1) = -1;
    M.masternum(0, 2, 1) = 1;
    M.masternum(1, 2, 1) = float(std::pow(10.0, -4.4));
    M.masternum(2, 2, 1) = 1;
    EXPECT_NEAR(std::log10(speciesweight(M, 1, 2, 2.0)), -6.4, 1e-6);
    EXPECT_NEAR(std::log10(speciesweight(M, 1, 0, 2.0)), -7.7, 1e-6);
    // With a second component: Ag(NH3)2+ = K [NH3]^2 / [Cl-]^-1 ... at
    // [NH3] = 0.1, exponent 2: a factor 10^-2.
    M.masternum(3, 2, 1) = 2;
    M.otherconc(1) = 0.1f;
    EXPECT_NEAR(std::log10(speciesweight(M, 1, 2, 2.0)), -8.4, 1e-5);
    EXPECT_NEAR(specieslog(M, 1, 2), -6.4, 1e-5);

    // A product too small for a double still has its logarithm: 1e-30
    // times (1e-30)^10 is 10^-330, not log C = 0.
    M.masternum(1, 3, 1) = 1e-30f;
    M.masternum(3, 3, 1) = 10;
    M.otherconc(1) = 1e-30f;
    EXPECT_NEAR(specieslog(M, 1, 3), -330.0, 1e-3);
    // A row without a constant stays on the top edge.
    M.masternum(1, 4, 1) = 0.0f;
    EXPECT_EQ(specieslog(M, 1, 4), 0.0);
}

TEST_F(CurveMath, MasterIonShortName)
{
    const struct {
        const char* name;
        const char* shortname;
    } cases[] = {
        { "Cl-", "Cl" },
        { "Fe+3", "Fe" },
        { "SO4-2", "SO4" },
        { "NH4+", "NH4" },
        { "x-y+", "x-y" }, // cut at the "+" even after a "-"
        { "EDTA", "EDTA" },
        { "Hg 2+", "Hg 2" }, // the sign is sought before the blank
        { "en ligand", "en" },
        { "", "X" },
        { "+", "X" },
    };
    M.editseries = 3;
    for (const auto& c : cases) {
        M.mastername(3) = QString::fromUtf8(c.name);
        EXPECT_EQ(mastershortname(M), QString::fromUtf8(c.shortname)) << c.name;
    }
}

TEST_F(CurveMath, LogDepth)
{
    EXPECT_NEAR(logdepth(0.1, 1.0, 9.0f), 1.0 / 9.0, 1e-7);
    EXPECT_NEAR(logdepth(0.1, 1e-4, 5.0f), 1.0, 1e-6);
    // A series without concentration lies on the top edge.
    EXPECT_EQ(logdepth(0.0, 0.5, 9.0f), 0.0);
    // A share too small for a double lies below the frame, not at log C = 0.
    EXPECT_TRUE(std::isinf(logdepth(0.1, std::numeric_limits<double>::denorm_min(), 9.0f)));
    EXPECT_GT(logdepth(0.1, 0.0, 9.0f), 1.0);
}

TEST_F(CurveMath, CutAtTheBottomOfTheFrame)
{
    Segment inside { 0.0, 0.2, 1.0, 0.8 };
    EXPECT_TRUE(cutatbottom(inside));
    EXPECT_EQ(inside.d2, 0.8);

    Segment leaving { 0.0, 0.5, 1.0, 1.5 };
    ASSERT_TRUE(cutatbottom(leaving));
    EXPECT_DOUBLE_EQ(leaving.u2, 0.5);
    EXPECT_DOUBLE_EQ(leaving.d2, 1.0);

    Segment entering { 0.2, 3.0, 0.4, 0.0 };
    ASSERT_TRUE(cutatbottom(entering));
    EXPECT_NEAR(entering.u1, 0.4 - 0.2 / 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(entering.d1, 1.0);

    // From far below (a concentration that underflowed): straight up.
    Segment fromdeep { 0.2, std::numeric_limits<double>::infinity(), 0.4, 0.5 };
    ASSERT_TRUE(cutatbottom(fromdeep));
    EXPECT_DOUBLE_EQ(fromdeep.u1, 0.4);

    Segment below { 0.0, 1.2, 1.0, 4.0 };
    EXPECT_FALSE(cutatbottom(below));
    Segment nan { 0.0, std::nan(""), 1.0, 0.5 };
    EXPECT_FALSE(cutatbottom(nan));
}

} // namespace
