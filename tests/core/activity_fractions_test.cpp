#include "core/activity.h"
#include "core/fractions.h"
#include "core/module1.h"

#include "common/testsupport.h"

#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

// What a fraction routine leaves in the model at one point: the fractions,
// their sum, and the mean number of protons lost or ligands gained.
struct Left {
    std::vector<double> fractions;
    double sum;
    float mean;
};

// Every point worked once by the plain routine of the shared model and once
// by its per-series form, each pass on a model fresh from the same set-up.
struct TwoWays {
    std::vector<Left> byroutine, byseries;
    int messagesbyroutine = 0;
    QString notice; // what the per-series form has to say
};

class Calculators : public ModelTest {
protected:
    // makeseries is called after setup, as a plot makes its series' routine,
    // and reads only the model. A series whose corrections the per-series
    // form refuses (a charge beyond the table, said in its notice) is worked
    // by the plain routine with its corrections off, as the plain routine
    // works it after its message.
    template <typename Setup, typename Plain, typename MakeSeries, typename ReadPlain,
        typename ReadSeries>
    TwoWays twoways(Setup setup, std::span<const float> points, Plain plain, MakeSeries makeseries,
        ReadPlain readplain, ReadSeries readseries)
    {
        TwoWays out;
        resetmodel();
        setup();
        const Module1 before = M;
        const auto series = makeseries();
        out.notice = series.notice();
        for (float p : points) {
            series.at(p);
            out.byseries.push_back(readseries(series));
        }
        EXPECT_TRUE(M == before) << "the per-series form wrote the model";

        resetmodel();
        messages.clear();
        setup();
        if (!out.notice.isEmpty())
            M.activity(1) = 0;
        for (float p : points) {
            plain(p);
            out.byroutine.push_back(readplain());
        }
        out.messagesbyroutine = int(messages.size());
        return out;
    }

    // Both ways give the very same numbers at every point.
    static void expectSame(const TwoWays& r, const char* notice, double first)
    {
        EXPECT_EQ(r.notice.toStdString(), notice);
        EXPECT_EQ(r.messagesbyroutine, 0);
        ASSERT_EQ(r.byseries.size(), r.byroutine.size());
        for (size_t k = 0; k < r.byroutine.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "point " << k << ", first constant " << first);
            EXPECT_EQ(r.byseries[k].fractions, r.byroutine[k].fractions);
            EXPECT_EQ(r.byseries[k].sum, r.byroutine[k].sum);
            EXPECT_EQ(r.byseries[k].mean, r.byroutine[k].mean);
        }
    }
};

// Davies with the 0.15 I term, worked by hand: at I = 0.1,
// 0.51 sqrt(I)/(1 + sqrt(I)) - 0.15 I = 0.107530, gamma_z = 10^(-z^2 0.107530).
TEST_F(Calculators, DaviesCoefficients)
{
    const struct {
        float I;
        int z;
        double gamma;
        double tol;
    } cases[] = {
        { 0.1f, 1, 0.7807, 1e-4 },
        { 0.1f, 2, 0.3714, 1e-4 },
        { 0.1f, 3, 0.1077, 1e-4 },
        { 0.1f, 4, 0.0191, 1e-4 },
        { 0.001f, 1, 0.9650, 1e-4 },
        { 0.001f, 2, 0.8670, 1e-4 },
        { 0.0f, 5, 1.0, 1e-12 },
        { 2.0f, 10, 1.33, 0.01 },
    };
    for (const auto& c : cases) {
        M.activity(3) = 1;
        M.ionicstrength(3) = c.I;
        davies(3);
        EXPECT_NEAR(M.gamma(c.z), c.gamma, c.tol) << "I=" << c.I << " z=" << c.z;
        EXPECT_EQ(M.gamma(0), 1.0f);
    }
}

TEST_F(Calculators, DaviesIsOneWhenCorrectionsAreOffUnlessTheActivityDialogAsks)
{
    M.ionicstrength(2) = 0.1f;
    for (int flag : { 0, 2 }) {
        M.activity(2) = flag;
        davies(2);
        for (int z = 0; z <= 10; ++z)
            EXPECT_EQ(M.gamma(z), 1.0f) << "activity " << flag << " z " << z;
    }
    M.activity(2) = 0;
    M.plottype = 29;
    davies(2);
    EXPECT_NEAR(M.gamma(1), 0.7807, 1e-4);
}

TEST_F(Calculators, DaviesNeverWritesNaNOrInfinity)
{
    for (float I : { -0.1f, std::numeric_limits<float>::quiet_NaN(),
             std::numeric_limits<float>::infinity(), 5.0f, 1e30f }) {
        M.activity(1) = 1;
        M.ionicstrength(1) = I;
        davies(1);
        for (int z = 0; z <= 10; ++z)
            EXPECT_TRUE(std::isfinite(M.gamma(z))) << "I=" << I << " z=" << z;
    }
    // A negative or non-finite strength computes like corrections off.
    M.ionicstrength(1) = -0.1f;
    davies(1);
    EXPECT_EQ(M.gamma(2), 1.0f);
}

TEST_F(Calculators, SafeLog10)
{
    EXPECT_EQ(safelog10(0.0), 0.0f);
    EXPECT_FLOAT_EQ(safelog10(1e-7), -7.0f);
    EXPECT_FLOAT_EQ(safelog10(100.0), 2.0f);
    EXPECT_EQ(safelog10(std::nan("")), 0.0f);
    EXPECT_TRUE(std::isnan(safelog10(-1.0)));
}

// Acid fractions against hand-worked cases.
TEST_F(Calculators, AcidFractions)
{
    // Diprotic acid Ka1 1e-4, Ka2 1e-8 at [H+] 1e-6: terms 1, 100, 1 over 102.
    M.nsteps(1) = 2;
    M.ka(1, 1) = 1e-4f;
    M.ka(2, 1) = 1e-8f;
    dissociation(1e-6f, 1);
    EXPECT_NEAR(M.alpha(0), 1.0 / 102, 1e-6);
    EXPECT_NEAR(M.alpha(1), 100.0 / 102, 1e-6);
    EXPECT_NEAR(M.alpha(2), 1.0 / 102, 1e-6);
    EXPECT_NEAR(M.dissociationsum, 102, 1e-3);
    EXPECT_NEAR(M.protonslost(1), 1.0, 1e-6); // 0*a0 + 1*a1 + 2*a2 = 102/102

    // Phosphoric acid at pH = pKa2: H2PO4- and HPO4-2 in equal amounts.
    M.nsteps(2) = 3;
    M.ka(1, 2) = 7.11e-3f;
    M.ka(2, 2) = 6.32e-8f;
    M.ka(3, 2) = 4.5e-13f;
    dissociation(6.32e-8f, 2);
    EXPECT_NEAR(M.alpha(1) / M.alpha(2), 1.0, 1e-5);
    EXPECT_NEAR(M.alpha(1), 0.5, 1e-3);
    EXPECT_NEAR(M.alpha(0) + M.alpha(1) + M.alpha(2) + M.alpha(3), 1.0, 1e-12);

    // No steps: everything is the protonated acid.
    M.nsteps(3) = 0;
    M.protonatedcharge(3) = 1;
    M.spectatorcharge(3) = -1;
    dissociation(1e-7f, 3);
    EXPECT_EQ(M.alpha(0), 1.0);
    EXPECT_EQ(M.dissociationsum, 1.0);
    EXPECT_FLOAT_EQ(M.protonslost(3), 1.0f - 1.0f); // -spectator - z0
}

TEST_F(Calculators, AcidFractionsWithActivityCorrections)
{
    // Ka 1e-5 at I = 0.1: K' = Ka / gamma1^2 = 1.6405e-5, alpha1 = K'/(K' + h) at h = 1e-5.
    M.nsteps(1) = 1;
    M.ka(1, 1) = 1e-5f;
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    davies(1);
    dissociation(1e-5f, 1);
    EXPECT_NEAR(M.alpha(1), 1.6405 / 2.6405, 2e-4);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Calculators, AcidChargeOutsideTheActivityTableWarnsOnceAndTurnsCorrectionsOff)
{
    M.nsteps(1) = 2;
    M.ka(1, 1) = 1e-3f;
    M.ka(2, 1) = 1e-6f;
    M.protonatedcharge(1) = 11;
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    davies(1);
    dissociation(1e-4f, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Ion charges are too large for activity corrections!");
    EXPECT_EQ(M.activity(1), 0);
    // Computed without corrections: terms 1, 10, 0.1.
    EXPECT_NEAR(M.alpha(1), 10 / 11.1, 1e-6);
}

TEST_F(Calculators, AcidFractionsStayFiniteForAnyHydrogenIon)
{
    M.nsteps(1) = 3;
    M.ka(1, 1) = 1e-2f;
    M.ka(2, 1) = 1e-7f;
    M.ka(3, 1) = 1e-12f;
    for (float h : { 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
             std::numeric_limits<float>::infinity(), 1e-45f }) {
        dissociation(h, 1);
        double sum = 0;
        for (int i = 0; i <= 3; ++i) {
            EXPECT_TRUE(std::isfinite(M.alpha(i))) << "h=" << h << " i=" << i;
            sum += M.alpha(i);
        }
        EXPECT_TRUE(std::isfinite(M.dissociationsum));
        EXPECT_TRUE(std::isfinite(M.protonslost(1)));
        EXPECT_NEAR(sum, 1.0, 1e-9) << "h=" << h;
    }
}

TEST_F(Calculators, MetalLigandFractions)
{
    // K1 1e4, K2 1e3 at [L] 1e-3: terms 1, 10, 10 over 21.
    M.nsteps(1) = 2;
    M.kf(1, 1) = 1e4;
    M.kf(2, 1) = 1e3;
    complexation(1e-3f, 1);
    EXPECT_NEAR(M.delta(0), 1.0 / 21, 1e-7);
    EXPECT_NEAR(M.delta(1), 10.0 / 21, 1e-6);
    EXPECT_NEAR(M.delta(2), 10.0 / 21, 1e-6);
    EXPECT_NEAR(M.ligandsgained(1), 30.0 / 21, 1e-5);

    // A side reaction with formation function 3 holds part of the metal.
    M.nsteps(2) = 1;
    M.kf(1, 2) = 1e4;
    M.sidefactor(2) = 3;
    complexation(1e-4f, 2);
    EXPECT_NEAR(M.formationsum, 4.0, 1e-6);
    EXPECT_NEAR(M.delta(0), 0.25, 1e-7);
    EXPECT_NEAR(M.delta(1), 0.25, 1e-7);

    // No free ligand: all free metal.
    complexation(0.0f, 1);
    EXPECT_EQ(M.delta(0), 1.0);
    EXPECT_EQ(M.delta(1), 0.0);
}

// The acid-base plots work the fractions of a series at many points through
// one SeriesDissociation, made once from a model it only reads: it must
// give exactly what a fresh dissociation call at each point leaves (which
// reads the model anew), with and without activity corrections, at [H+]
// from beyond 1 mol/L to none, and with a charge beyond the table (worked
// without corrections, as the routine works it after its message, which the
// per-series form gives as its notice). By
// hand, at [H+] = 1e-4 (uncorrected): acetic acid (Ka 10^-4.76) alpha0 =
// 1 / (1 + 10^-0.76) = 0.85195; H3A (10^-2.88, 10^-4.75, 10^-7.13) terms 1,
// 13.1826, 2.3442, 0.0017378: alpha0 = 1 / 16.5285 = 0.060501.
TEST_F(Calculators, SeriesDissociationLeavesWhatDissociationLeaves)
{
    struct Case {
        std::vector<double> logka;
        int z0, spectator;
        bool activity;
        double alpha0; // at [H+] = 1e-4, uncorrected cases, by hand; < 0: not checked
        const char* notice;
    };
    const Case cases[] = {
        { { -4.76 }, 0, 0, false, 0.85195, "" },
        { { -2.88, -4.75, -7.13 }, 0, 1, false, 0.060501, "" },
        { { -2.88, -4.75, -7.13 }, 0, 0, true, -1.0, "" },
        { { -6.848, -9.928 }, 2, -1, true, -1.0, "" },
        { { -1, -2, -3, -4, -5, -6 }, 3, 0, true, -1.0, "" },
        // charge 11 beyond the table
        { { -1, -2 }, 11, 0, true, -1.0, "Ion charges are too large for activity corrections!" },
        { { 300, 300 }, 0, 0, false, 0.0, "" }, // terms overflow: bounded
    };
    const float points[] = { 1e-4f, 1.0f, 10.0f, 1e-7f, 1e-14f, 1e-40f, 0.0f, -1.0f,
        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() };
    for (const Case& c : cases) {
        const int n = int(c.logka.size());
        const TwoWays r = twoways(
            [&] {
                M.nsteps(1) = n;
                for (int i = 1; i <= n; ++i)
                    M.ka(i, 1) = float(std::pow(10.0, c.logka[size_t(i - 1)]));
                M.protonatedcharge(1) = c.z0;
                M.spectatorcharge(1) = c.spectator;
                M.activity(1) = c.activity ? 1 : 0;
                M.ionicstrength(1) = 0.1f;
                davies(1);
            },
            points, [](float h) { dissociation(h, 1); },
            [] { return SeriesDissociation(M, 1, daviesgamma(M, 1)); },
            [&] {
                Left left { {}, M.dissociationsum, M.protonslost(1) };
                for (int i = 0; i <= n; ++i)
                    left.fractions.push_back(M.alpha(i));
                return left;
            },
            [&](const SeriesDissociation& d) {
                Left left { {}, d.sum(), d.protonslost() };
                for (int i = 0; i <= n; ++i)
                    left.fractions.push_back(d.alpha(i));
                return left;
            });
        expectSame(r, c.notice, c.logka[0]);
        if (c.alpha0 >= 0.0) {
            EXPECT_NEAR(r.byseries[0].fractions[0], c.alpha0, 1e-5);
        }
    }
}

// The plots work the fractions of a series at many points through one
// SeriesComplexation, made once from a model it only reads: it must give
// exactly what a fresh complexation call at each point leaves (which reads
// the model anew), with and without activity corrections and a side
// reaction, at free ligand values from none to beyond 1 mol/L, and with a
// charge beyond the table (worked without corrections, its notice given). The first point of the
// uncorrected cases is also worked by hand: delta0 = 1 / (side + K1 L + K1 K2 L^2).
TEST_F(Calculators, SeriesComplexationLeavesWhatComplexationLeaves)
{
    struct Case {
        std::vector<double> logkf;
        int zM, zL;
        bool activity;
        double side;
        double delta0; // at [L] = 1e-3, uncorrected cases, by hand; < 0: not checked
        const char* notice;
    };
    const Case cases[] = {
        { { 4.0, 3.0 }, 2, 0, false, 1.0, 1.0 / 21.0, "" }, // terms 1, 10, 10
        { { 4.0 }, 2, -1, false, 3.0, 1.0 / 13.0, "" }, // 3 + 10
        { { 3.99, 3.34, 2.73, 1.97 }, 2, 0, true, 1.0, -1.0, "" },
        { { 10.38, 4.01 }, 2, -3, true, 100.0, -1.0, "" },
        { { 1, 1, 1, 1, 1, 1 }, 2, -3, true, 1.0, -1.0,
            "ML5 complex charge of -13 is too large for activity corrections!" },
        { { 200, 200 }, 3, -2, false, 1.0, 0.0, "" }, // terms overflow: bounded
    };
    const float points[] = { 1e-3f, 1.0f, 10.0f, 1e-8f, 1e-40f, 0.0f, -1.0f,
        std::numeric_limits<float>::quiet_NaN() };
    for (const Case& c : cases) {
        const int n = int(c.logkf.size());
        const TwoWays r = twoways(
            [&] {
                M.nsteps(1) = n;
                for (int i = 1; i <= n; ++i)
                    M.kf(i, 1) = std::pow(10.0, c.logkf[size_t(i - 1)]);
                M.metalcharge(1) = c.zM;
                M.ligandcharge(1) = c.zL;
                M.activity(1) = c.activity ? 1 : 0;
                M.ionicstrength(1) = 0.1f;
                M.sidefactor(1) = c.side;
                davies(1);
            },
            points, [](float L) { complexation(L, 1); },
            [] { return SeriesComplexation(M, 1, daviesgamma(M, 1)); },
            [&] {
                Left left { {}, M.formationsum, M.ligandsgained(1) };
                for (int i = 0; i <= n; ++i)
                    left.fractions.push_back(M.delta(i));
                return left;
            },
            [&](const SeriesComplexation& d) {
                Left left { {}, d.sum(), d.ligandsgained() };
                for (int i = 0; i <= n; ++i)
                    left.fractions.push_back(d.delta(i));
                return left;
            });
        expectSame(r, c.notice, c.logkf[0]);
        if (c.delta0 >= 0.0) {
            EXPECT_NEAR(r.byseries[0].fractions[0], c.delta0, 1e-7);
        }
    }
}

TEST_F(Calculators, ComplexChargeOutsideTheActivityTable)
{
    M.nsteps(1) = 6;
    for (int i = 1; i <= 6; ++i)
        M.kf(i, 1) = 10.0;
    M.metalcharge(1) = 2;
    M.ligandcharge(1) = -3;
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    davies(1);
    complexation(0.1f, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "ML5 complex charge of -13 is too large for activity corrections!");
    EXPECT_EQ(M.activity(1), 0);

    // A metal charge beyond the table is never read there.
    messages.clear();
    M.metalcharge(2) = 12;
    M.ligandcharge(2) = -1;
    M.nsteps(2) = 1;
    M.kf(1, 2) = 1e3;
    M.activity(2) = 1;
    M.ionicstrength(2) = 0.1f;
    davies(2);
    EXPECT_NO_THROW(complexation(1e-3f, 2));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(M.activity(2), 0);
    EXPECT_NEAR(M.delta(1), 0.5, 1e-7);
}

TEST_F(Calculators, RedoxFractionsByNernst)
{
    // Fe+3 + e- -> Fe+2, E0 0.771 V.
    M.nsteps(1) = 1;
    M.redoxnum(0, 1, 1) = 0.771f;
    M.redoxnum(1, 1, 1) = 1;
    redoxfractions(0.771f, 1);
    EXPECT_NEAR(M.redoxfrac(0), 0.5, 1e-6);
    EXPECT_NEAR(M.redoxfrac(1), 0.5, 1e-6);
    redoxfractions(0.771f + 0.05916f, 1);
    EXPECT_NEAR(M.redoxfrac(1), 10.0 / 11, 1e-5);

    // With two protons at pH 1 the ratio at E0 is 100.
    M.redoxnum(2, 1, 1) = 2;
    M.ph(1) = 1;
    redoxfractions(0.771f, 1);
    EXPECT_NEAR(M.redoxfrac(1), 100.0 / 101, 1e-6);

    // A solid lowest state with one dissolved state: always all dissolved.
    M.nsteps(2) = 1;
    M.firstsolid(2) = 1;
    redoxfractions(-3.0f, 2);
    EXPECT_EQ(M.redoxfrac(0), 1.0);
}

TEST_F(Calculators, RedoxFractionsOfALongChainAtFarPotentialsStayFinite)
{
    // Seven five-electron steps at 3 V from every E0: ratios of 10^250 each.
    M.nsteps(1) = 7;
    for (int r = 1; r <= 7; ++r) {
        M.redoxnum(0, r, 1) = 0.0f;
        M.redoxnum(1, r, 1) = 5;
    }
    for (float E : { 3.0f, -3.0f }) {
        redoxfractions(E, 1);
        for (int i = 0; i <= 7; ++i)
            EXPECT_TRUE(std::isfinite(M.redoxfrac(i))) << E << " " << i;
        EXPECT_NEAR(M.redoxfrac(E > 0 ? 7 : 0), 1.0, 1e-12);
    }
}

TEST_F(Calculators, TitrationFractionsKeepTheTwoChainsApart)
{
    // Fe+3/Fe+2 reductant (E0 0.771), Ce+4/Ce+3 oxidant (E0 1.44), one electron each.
    M.nsteps(1) = 1;
    M.rtitnum(0, 1, 1) = 0.771f;
    M.rtitnum(1, 1, 1) = 1;
    M.noxidant(1) = 1;
    M.rtitnum(0, 4, 1) = 1.44f;
    M.rtitnum(1, 4, 1) = 1;
    M.redoxfrac(2) = 0.123;
    titrationfractions(1.44f, 1);
    EXPECT_NEAR(M.redoxfrac(4), 0.5, 1e-6);
    EXPECT_NEAR(M.redoxfrac(5), 0.5, 1e-6);
    EXPECT_NEAR(M.redoxfrac(0) + M.redoxfrac(1), 1.0, 1e-12);
    EXPECT_EQ(M.redoxfrac(2), 0.123); // untouched

    // Without an oxidant the upper half keeps the values of the last call.
    M.noxidant(1) = 0;
    titrationfractions(0.5f, 1);
    EXPECT_NEAR(M.redoxfrac(4), 0.5, 1e-6);
}

} // namespace

namespace {

// The activity window's computation forces the corrections on without
// touching the plot type, also when the series index is refused.
TEST_F(Calculators, ForcedDaviesLeavesThePlotType)
{
    M.plottype = 3;
    M.activity(2) = 0;
    M.ionicstrength(2) = 0.1f;
    daviesforced(2);
    EXPECT_NEAR(M.gamma(1), 0.7807, 1e-4) << "corrections on whatever the flag";
    EXPECT_EQ(M.plottype, 3);
    EXPECT_THROW(daviesforced(99), TableIndexError);
    EXPECT_EQ(M.plottype, 3);
}

} // namespace
