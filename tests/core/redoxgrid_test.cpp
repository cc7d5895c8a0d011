#include "common/testsupport.h"

#include "core/fractions.h"
#include "core/module1.h"
#include "core/redox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

// The plots evaluate a series' chains once per grid point through
// redox::Chain and redox::TitrationSeries; their numbers must be those of
// Nernst's equation and of the electron balance, and the same as the
// fraction routines give to the species table.

namespace {

struct Row {
    float e0; // E°, volts
    float n; // electrons
    float m; // H+ coefficient
};

void writeSpecies(int s, const std::vector<Row>& rows, int solid = 0, float pH = 0.0f)
{
    for (int r = 0; r < int(rows.size()); ++r) {
        M.redoxnum(0, r + 1, s) = rows[r].e0;
        M.redoxnum(1, r + 1, s) = rows[r].n;
        M.redoxnum(2, r + 1, s) = rows[r].m;
    }
    M.nsteps(s) = int(rows.size());
    M.firstsolid(s) = solid;
    M.ph(s) = pH;
}

void writeTitration(int s, const std::vector<Row>& reductant, const std::vector<Row>& oxidant,
    float pH = 0.0f, int role = 0)
{
    for (int i = 0; i < int(reductant.size()); ++i)
        for (int k = 0; k < 3; ++k)
            M.rtitnum(k, 1 + i, s) = k == 0 ? reductant[i].e0
                : k == 1                    ? reductant[i].n
                                            : reductant[i].m;
    for (int i = 0; i < int(oxidant.size()); ++i)
        for (int k = 0; k < 3; ++k)
            M.rtitnum(k, 4 + i, s) = k == 0 ? oxidant[i].e0 : k == 1 ? oxidant[i].n : oxidant[i].m;
    M.nsteps(s) = int(reductant.size());
    M.noxidant(s) = int(oxidant.size());
    M.firstsolid(s) = 0;
    M.ph(s) = pH;
    M.reductantrole(s) = role;
}

// The titrant volume at which series s has the potential E, from the
// fractions titrationfractions leaves in M.redoxfrac: the reductant's state i
// has given off the electrons of rows firstsolid + 1 .. firstsolid + i, R in
// units of n1; the oxidant, fully oxidised at first, in state 4 + j has taken
// up those of rows 4 + j .. 3 + q, O in units of n4; and C_red V_red R n1 =
// C_ox V_ox O n4 gives V_eq R / O, or V_eq O / R with the reductant in the
// buret.
double balanceVolume(float E, int s, double veq)
{
    titrationfractions(E, s);
    const int fs = std::clamp(M.firstsolid(s), 0, 1);
    const int k = std::clamp(M.nsteps(s) - fs, 0, 3 - fs);
    double given = 0.0;
    double R = 0.0;
    for (int i = 1; i <= k; ++i) {
        given += M.rtitnum(1, fs + i, s);
        R += M.redoxfrac(i) * given;
    }
    R /= M.rtitnum(1, 1, s);
    double taken = 0.0;
    double O = 0.0;
    for (int j = redox::oxidantSteps(M, s) - 1; j >= 0; --j) {
        taken += M.rtitnum(1, 4 + j, s);
        O += M.redoxfrac(4 + j) * taken;
    }
    O /= M.rtitnum(1, 4, s);
    return M.reductantrole(s) == 1 ? veq / (R / O) : veq * R / O;
}

std::array<double, 8> gridFractions(int s, float E, double negligible)
{
    const redox::Chain chain = redox::speciesChain(M, s);
    std::array<double, 8> t {};
    std::array<double, 8> f {};
    chain.logterms(E, t.data());
    redox::chainFractions(t.data(), chain.last, f.data(), negligible);
    return f;
}

// Vanadium(II) titrated with permanganate: V3+/V2+, VO2+/V3+ (2 H+),
// VO2+ +/VO2+ (2 H+); MnO4-/Mn2+ (5 e-, 8 H+).
const std::vector<Row> vanadium { { -0.255f, 1, 0 }, { 0.337f, 1, 2 }, { 1.0f, 1, 2 } };
const std::vector<Row> permanganate { { 1.51f, 5, 8 } };

class RedoxGridTest : public ModelTest { };

TEST_F(RedoxGridTest, SpeciesFractionsFollowNernst)
{
    // Fe3+ + e- = Fe2+, E° 0.771 V: equal at E°, 10 : 1 one Nernst slope above.
    writeSpecies(1, { { 0.771f, 1, 0 } });
    auto f = gridFractions(1, 0.771f, std::numeric_limits<double>::infinity());
    EXPECT_NEAR(f[0], 0.5, 1e-6);
    EXPECT_NEAR(f[1], 0.5, 1e-6);
    f = gridFractions(1, 0.771f + 0.05916f, 20.0);
    EXPECT_NEAR(f[1], 10.0 / 11.0, 1e-5);
    EXPECT_NEAR(f[0], 1.0 / 11.0, 1e-5);

    // VO2+ + 2 H+ + e- = VO2+ at pH 1: the two are equal 2 x 0.05916 V below E°.
    writeSpecies(2, { { 1.0f, 1, 2 } }, 0, 1.0f);
    f = gridFractions(2, float(1.0 - 2.0 * 0.05916), 20.0);
    EXPECT_NEAR(f[0], 0.5, 1e-6);

    // Above a solid (Fe(s) | Fe2+ | Fe3+) the states are the dissolved ones.
    writeSpecies(3, { { -0.44f, 2, 0 }, { 0.771f, 1, 0 } }, 1);
    f = gridFractions(3, 0.771f, 20.0);
    EXPECT_NEAR(f[0], 0.5, 1e-6);
    EXPECT_NEAR(f[1], 0.5, 1e-6);

    // Two electrons 0.6 V from E°: 20.3 decades apart. Left out as
    // negligible, the lower state is exactly 0 and the upper exactly 1; worked
    // out, it is 10^-20.28.
    writeSpecies(4, { { 0.0f, 2, 0 } });
    f = gridFractions(4, 0.6f, 20.0);
    EXPECT_EQ(f[0], 0.0);
    EXPECT_EQ(f[1], 1.0);
    f = gridFractions(4, 0.6f, std::numeric_limits<double>::infinity());
    EXPECT_NEAR(std::log10(f[0]), -2.0 * 0.6 / 0.05916, 1e-4);
}

TEST_F(RedoxGridTest, SpeciesFractionsAreThoseOfTheFractionRoutine)
{
    // Every chain shape the plots meet: a solid, protons at a pH, eight
    // states, steps hundreds of decades apart, a row that is not a number.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<Row> rows;
        int solid;
        float pH;
    };
    const std::vector<Case> cases {
        { { { 0.771f, 1, 0 } }, 0, 0.0f },
        { { { -0.44f, 2, 0 }, { 0.771f, 1, 0 } }, 1, 0.0f },
        { vanadium, 0, 3.5f },
        { { { 0.27f, 6, 8 }, { -1.87f, 2, 0 }, { -0.23f, 2, 2 }, { 1.77f, 2, 2 }, { 1.59f, 1, 1 },
              { 1.0f, 1, 1 }, { 0.79f, 1, 0 } },
            0, 7.0f },
        { { { -2.0f, 8, 0 }, { 2.0f, 8, 0 } }, 0, 0.0f },
        { { { 0.5f, 1, 3 }, { nan, 1, 0 }, { 1.0f, 2, 1 } }, 0, 6.3f },
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        writeSpecies(1, cases[c].rows, cases[c].solid, cases[c].pH);
        const int last = redox::speciesChain(M, 1).last;
        for (int j = -300; j <= 300; ++j) {
            const float E = float(j / 100.0);
            redoxfractions(E, 1);
            const auto exact = gridFractions(1, E, std::numeric_limits<double>::infinity());
            const auto quick = gridFractions(1, E, 20.0);
            for (int i = 0; i <= last; ++i) {
                EXPECT_EQ(exact[i], M.redoxfrac(i)) << c << " " << E << " " << i;
                // Left out only where it is below 1e-20, which no plot shows.
                if (M.redoxfrac(i) >= 1e-20)
                    EXPECT_DOUBLE_EQ(quick[i], M.redoxfrac(i)) << c << " " << E << " " << i;
                else
                    EXPECT_LT(quick[i], 1e-20) << c << " " << E << " " << i;
            }
        }
    }
}

TEST_F(RedoxGridTest, OneStateHoldsTheChainOnlyWhereNernstPutsTheOthersFarBelow)
{
    // Fe3+/Fe2+ (E° 0.771 V, one electron): Fe3+ is 9 decades above Fe2+
    // from E° + 9 x 0.05916 = 1.3034 V, Fe2+ 9 above Fe3+ up to 0.2386 V.
    // VO2+/VO2+ (E° 1.0 V, 2 H+) at pH 1: equal at 1.0 - 2 x 0.05916 =
    // 0.8817 V, 9 decades apart from 1.4141 V. Vanadium's three couples at
    // pH 0: V2+ holds below -0.255 - 9 x 0.05916 = -0.7874 V, VO2+ above
    // 1.0 + 0.5324 = 1.5324 V.
    struct Case {
        const char* what;
        std::vector<Row> rows;
        float pH;
        float ea, eb;
        int dominant;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        { "Fe3+ above", { { 0.771f, 1, 0 } }, 0.0f, 1.31f, 2.0f, 1 },
        { "just short of 9 decades", { { 0.771f, 1, 0 } }, 0.0f, 1.29f, 2.0f, -1 },
        { "Fe2+ below", { { 0.771f, 1, 0 } }, 0.0f, -1.0f, 0.23f, 0 },
        { "one state at each end", { { 0.771f, 1, 0 } }, 0.0f, 0.23f, 1.31f, -1 },
        { "across E°", { { 0.771f, 1, 0 } }, 0.0f, 0.0f, 0.771f, -1 },
        { "protons at pH 1", { { 1.0f, 1, 2 } }, 1.0f, 1.42f, 3.0f, 1 },
        { "protons, short", { { 1.0f, 1, 2 } }, 1.0f, 1.40f, 3.0f, -1 },
        { "V2+ below", vanadium, 0.0f, -2.0f, -0.79f, 0 },
        { "V2+, short", vanadium, 0.0f, -2.0f, -0.78f, -1 },
        { "VO2+ above", vanadium, 0.0f, 1.54f, 2.0f, 3 },
        { "V3+ between its couples, too close", vanadium, 0.0f, 0.0f, 0.05f, -1 },
        { "a row that is no number", { { 0.771f, 1, 0 }, { nan, 1, 0 } }, 0.0f, 1.9f, 2.0f, -1 },
    };
    for (const Case& c : cases) {
        writeSpecies(1, c.rows, 0, c.pH);
        const redox::Chain chain = redox::speciesChain(M, 1);
        const double slack = chain.roundingSlack(3.0);
        std::array<double, 8> ta {};
        std::array<double, 8> tb {};
        chain.logterms(c.ea, ta.data());
        chain.logterms(c.eb, tb.data());
        const int d
            = std::isfinite(slack) ? chain.dominantBetween(ta.data(), tb.data(), 9.0 + slack) : -1;
        EXPECT_EQ(d, c.dominant) << c.what;
        if (std::isfinite(slack)) {
            EXPECT_LT(slack, 1e-3) << c.what;
        }
    }

    // Wherever a stretch of the grid is so at both ends, every grid point
    // inside it has each other state below 1e-9 of the whole: nitrogen's
    // eight states at pH 7, stretches of every length from every start.
    writeSpecies(1,
        { { 0.27f, 6, 8 }, { -1.87f, 2, 0 }, { -0.23f, 2, 2 }, { 1.77f, 2, 2 }, { 1.59f, 1, 1 },
            { 1.0f, 1, 1 }, { 0.79f, 1, 0 } },
        0, 7.0f);
    const redox::Chain chain = redox::speciesChain(M, 1);
    const double gap = 9.0 + chain.roundingSlack(3.0);
    int certified = 0;
    for (int a = -300; a <= 300; a += 7) {
        for (int len : { 1, 5, 40, 300 }) {
            const int b = std::min(300, a + len);
            std::array<double, 8> ta {};
            std::array<double, 8> tb {};
            chain.logterms(float(a / 100.0), ta.data());
            chain.logterms(float(b / 100.0), tb.data());
            const int d = chain.dominantBetween(ta.data(), tb.data(), gap);
            if (d < 0)
                continue;
            ++certified;
            for (int j = a; j <= b; ++j) {
                const auto f = gridFractions(1, float(j / 100.0), 20.0);
                for (int i = 0; i <= chain.last; ++i) {
                    if (i != d) {
                        EXPECT_LE(f[i], 1.001e-9) << a << " " << b << " " << j << " " << i;
                    }
                }
            }
        }
    }
    EXPECT_GT(certified, 0);
}

TEST_F(RedoxGridTest, TitrationVolumesOfTheElectronBalance)
{
    // V2+ (50 mL, 0.1 M) with MnO4- (0.02 M): five electrons per MnO4-, so
    // the first equivalence takes 50 x 0.1 / (0.02 x 5) = 50 mL.
    writeTitration(1, vanadium, permanganate);
    M.xinml = 1;
    M.conc(1) = 0.1f;
    M.titrantconc(1) = 0.02f;
    M.volume0(1) = 50.0f;
    const double veq = redox::equivalenceVolume(M, 1);
    ASSERT_NEAR(veq, 50.0, 1e-5);
    const redox::TitrationSeries series(M, 1);
    std::array<double, 8> f {};
    // At each couple's E° (pH 0) its step is half done: 0.5, 1.5 and 2.5 veq.
    EXPECT_NEAR(series.volume(-0.255f, veq, f.data()), 25.0, 1e-4);
    EXPECT_NEAR(f[0], 0.5, 1e-6);
    EXPECT_NEAR(series.volume(0.337f, veq, f.data()), 75.0, 1e-4);
    EXPECT_NEAR(series.volume(1.0f, veq, f.data()), 125.0, 1e-4);
    // At E° of permanganate half of the excess is reduced again: twice the
    // volume of the last equivalence, 6 veq.
    EXPECT_NEAR(series.volume(1.51f, veq, f.data()), 300.0, 1e-3);
    EXPECT_NEAR(f[4], 0.5, 1e-6); // Mn2+
    EXPECT_NEAR(f[5], 0.5, 1e-6); // MnO4-

    // Reductant in the buret: Fe3+ titrated with Sn2+ (two electrons). At
    // E°(Fe3+/Fe2+) half the iron is reduced, which took a quarter of a
    // tin equivalent per iron: V = 50 x 0.1 x 0.5 / (0.1 x 2) = 12.5 mL.
    writeTitration(2, { { 0.139f, 2, 0 } }, { { 0.771f, 1, 0 } }, 0.0f, 1);
    M.conc(2) = 0.1f;
    M.titrantconc(2) = 0.1f;
    M.volume0(2) = 50.0f;
    const double v2 = redox::equivalenceVolume(M, 2);
    EXPECT_NEAR(redox::TitrationSeries(M, 2).volume(0.771f, v2, f.data()), 12.5, 1e-4);
}

TEST_F(RedoxGridTest, VolumeGrowsWithThePotentialOnlyWithTheReductantInTheFlask)
{
    // The plot stops stepping once a growing volume is past the axis; it
    // may only when the volume really never comes back.
    struct Case {
        const char* what;
        std::vector<Row> reductant;
        std::vector<Row> oxidant;
        int role;
        bool growing;
    };
    const Case cases[] = {
        { "V2+ with MnO4-", vanadium, permanganate, 0, true },
        { "Fe3+ with Sn2+ from the buret", { { 0.139f, 2, 0 } }, { { 0.771f, 1, 0 } }, 1, false },
        { "a negative electron count", { { 0.771f, -1, 0 } }, { { 1.44f, 1, 0 } }, 0, false },
    };
    for (const Case& c : cases) {
        writeTitration(1, c.reductant, c.oxidant, 0.0f, c.role);
        M.conc(1) = 0.1f;
        M.titrantconc(1) = 0.1f;
        M.volume0(1) = 50.0f;
        const redox::TitrationSeries series(M, 1);
        EXPECT_EQ(series.growing(), c.growing) << c.what;
        if (!c.growing)
            continue;
        std::array<double, 8> f {};
        double before = 0.0;
        for (int j = -100; j <= 300; ++j) {
            const double x = series.volume(float(j / 100.0), 1.0, f.data());
            EXPECT_GE(x, before) << c.what << " " << j;
            before = x;
        }
    }
}

TEST_F(RedoxGridTest, TitrationNumbersAreThoseOfTheFractionRoutines)
{
    struct Case {
        std::vector<Row> reductant;
        std::vector<Row> oxidant;
        float pH;
        int role;
        int solid = 0; // the reductant's lowest state is a solid
    };
    // Chains of every length a titration has: no dissolved state below the
    // solid's couple, one to three rows each side.
    const std::vector<Case> cases {
        { { { 0.771f, 1, 0 } }, { { 1.44f, 1, 0 } }, 0.0f, 0 },
        { vanadium, permanganate, 0.0f, 0 },
        { vanadium, permanganate, 4.75f, 0 },
        { { { 0.139f, 2, 0 } }, { { 0.771f, 1, 0 }, { 1.2f, 2, 3 } }, 6.3f, 1 },
        { { { -0.255f, 1, 0 }, { 0.337f, 1, 2 } },
            { { 1.51f, 1, 0 }, { 0.95f, 1, 4 }, { 1.70f, 3, 4 } }, 1.0f, 0 },
        { { { 0.521f, 1, 0 }, { 0.153f, 1, 0 } }, { { 0.771f, 1, 0 } }, 0.0f, 0, 1 },
        { { { 0.34f, 2, 0 } }, { { 1.44f, 1, 0 } }, 0.0f, 1, 1 },
    };
    M.xinml = 1;
    for (std::size_t c = 0; c < cases.size(); ++c) {
        writeTitration(1, cases[c].reductant, cases[c].oxidant, cases[c].pH, cases[c].role);
        M.firstsolid(1) = cases[c].solid;
        M.conc(1) = 0.1f;
        M.titrantconc(1) = 0.05f;
        M.volume0(1) = 25.0f;
        const double veq = redox::equivalenceVolume(M, 1);
        const redox::TitrationSeries series(M, 1);
        for (int j = -100; j <= 250; ++j) {
            const float E = float(j / 100.0);
            for (int i = 0; i <= 7; ++i)
                M.redoxfrac(i) = 0.0;
            const double expected = balanceVolume(E, 1, veq);
            std::array<double, 8> f {};
            const double x = series.volume(E, veq, f.data());
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(x)) << c << " " << E;
            else
                EXPECT_DOUBLE_EQ(x, expected) << c << " " << E;
            for (int i = 0; i <= 7; ++i) {
                // States left out are below 1e-20 of the largest.
                if (M.redoxfrac(i) >= 1e-20)
                    EXPECT_DOUBLE_EQ(f[i], M.redoxfrac(i)) << c << " " << E << " " << i;
                else
                    EXPECT_LT(f[i], 1e-20) << c << " " << E << " " << i;
            }
        }
    }
}

} // namespace
