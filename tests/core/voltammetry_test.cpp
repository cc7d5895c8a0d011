#include "common/testsupport.h"

#include "core/module1.h"
#include "core/voltammetry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace voltammetry;

namespace {

constexpr double fRT = faraday / (gasconstant * temperature); // 1/V at 293 K

using Fields = std::array<QString, 17>;

// The texts of one series as the dialog stores them: E°1, n1, E°2, n2, C, A,
// D, ke1, kc1, ke2, kc2, scan rate, initial, upper, lower, direction.
Fields fields(const QStringList& t)
{
    Fields f;
    for (int i = 0; i < t.size(); ++i)
        f[size_t(i) + 1] = t[i];
    return f;
}

// The single reversible couple of the benchmark: E° 0, n 1, 0.01 M, 0.0314
// cm2, D 1e-5 cm2/s, 0.1 V/s from 0.5 V falling between 0.5 and -0.5 V.
Fields single(const QString& ke, const QString& kc = QStringLiteral("0"))
{
    return fields({ "0", "1", "", "", "0.01", "0.0314", "0.00001", ke, kc, "1", "0", "0.1", "0.5",
        "0.5", "-0.5", "falling" });
}

// The vanadium couples of the dialog's examples (V+3/V+2 and VO+2/V+3).
Fields vanadium(const QString& initial, const QString& direction)
{
    return fields({ ".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1", "0",
        "0.1", initial, "1", "-1", direction });
}

std::shared_ptr<const Run> simulated(const Fields& f, int resolution = 1)
{
    return simulate(readparams(f, resolution));
}

// The extreme of the current around sample k by the parabola through
// samples k - 1, k, k + 1: its potential and current.
struct Peak {
    double volts, current;
};

Peak vertex(const Run& r, int k)
{
    const double x0 = r.volts[size_t(k) - 1], x1 = r.volts[size_t(k)], x2 = r.volts[size_t(k) + 1];
    const double y0 = r.current[size_t(k) - 1], y1 = r.current[size_t(k)],
                 y2 = r.current[size_t(k) + 1];
    const double d = (x0 - x1) * (x0 - x2) * (x1 - x2);
    const double a = (x2 * (y1 - y0) + x1 * (y0 - y2) + x0 * (y2 - y1)) / d;
    const double b = (x2 * x2 * (y0 - y1) + x1 * x1 * (y2 - y0) + x0 * x0 * (y1 - y2)) / d;
    const double c
        = (x1 * x2 * (x1 - x2) * y0 + x2 * x0 * (x2 - x0) * y1 + x0 * x1 * (x0 - x1) * y2) / d;
    const double x = -b / (2 * a);
    return { x, a * x * x + b * x + c };
}

// The largest reduction (sign +1) or oxidation (sign -1) current among steps
// from..to, refined by the parabola.
Peak peak(const Run& r, int sign, int from, int to)
{
    int best = from;
    for (int k = from; k <= to; ++k)
        if (sign * r.current[size_t(k)] > sign * r.current[size_t(best)])
            best = k;
    return vertex(r, best);
}

// Randles-Sevcik at 293 K in µA: 0.4463 n F A C sqrt(n F v D / R T), with C
// in mol/cm3: 0.4463 * 96485 * 0.0314 * 1e-5 * sqrt(39.61 * 0.1 * 1e-5).
constexpr double randlessevcik = 85.09;

// Every peak of the cycle in order: each local extreme of the current that
// stands out over 100 mV of potential on either side and reaches a fifth of
// the largest current, refined by the parabola.
std::vector<Peak> peaks(const Run& r)
{
    double largest = 0;
    for (float i : r.current)
        largest = std::max(largest, double(std::abs(i)));
    const int n = r.stepcount;
    const int window = n / 40; // steps of 100 mV: the cycle sweeps 40 times as far
    std::vector<Peak> out;
    for (int k = 2; k < n - 1; ++k) {
        const float here = r.current[size_t(k)];
        if (std::abs(here) < 0.2 * largest)
            continue;
        const int sign = here > 0 ? +1 : -1;
        bool extreme = true;
        for (int j = std::max(1, k - window); j <= std::min(n, k + window) && extreme; ++j) {
            const float there = r.current[size_t(j)];
            extreme = j == k || sign * there < sign * here || (there == here && j > k);
        }
        if (extreme)
            out.push_back(vertex(r, k));
    }
    return out;
}

// Half-way between the two peaks' distance from E° = 2.218 RT/F.
double separation(const Run& r)
{
    const int half = r.stepcount / 2;
    return (peak(r, -1, half, r.stepcount - 1).volts - peak(r, +1, 1, half).volts) * 1000;
}

class VoltammetryTest : public ModelTest { };

} // namespace

TEST_F(VoltammetryTest, ReversibleCoupleMeetsRandlesSevcikAtEveryResolution)
{
    // A converged simulation of this sweep gives 56.6 mV (2.218 RT/F = 56.0
    // mV at 293 K, plus the finite rate and the switching 500 mV past E°).
    for (int resolution = 0; resolution <= 4; ++resolution) {
        SCOPED_TRACE(resolution);
        const auto r = simulated(single("1"), resolution);
        ASSERT_TRUE(r->simulated());
        EXPECT_EQ(r->stepcount, 200 * resolution + 200);
        const double tolerance = resolution == 1 ? 1.0 : 1.5;
        EXPECT_NEAR(separation(*r), 56.6, tolerance);
        EXPECT_NEAR(
            peak(*r, +1, 1, r->stepcount / 2).current, randlessevcik, 0.005 * randlessevcik);
    }
}

TEST_F(VoltammetryTest, DefaultResolutionPeaksLieCloseToTheRefinedCycle)
{
    // The same cycles in 20 times finer steps (of 0.25 and 0.5 mV, still
    // whole multiples of 0.01 mV), where the peaks no longer move: every
    // peak of the default resolution within 0.5 % of its refined value.
    struct Case {
        const char* name;
        Fields f;
        size_t count; // peaks of the cycle
    };
    const Case cases[] = {
        { "one couple", single("1"), 2 },
        { "example 1", vanadium(QStringLiteral("-0.7"), QStringLiteral("rising")), 4 },
        { "example 2", vanadium(QStringLiteral("0.7"), QStringLiteral("falling")), 4 },
        { "example 3", vanadium(QStringLiteral("0"), QStringLiteral("rising")), 4 },
        { "example 4", vanadium(QStringLiteral("0"), QStringLiteral("falling")), 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto coarse = simulated(c.f);
        Params fine = readparams(c.f, 1);
        fine.stepcount = 20 * coarse->stepcount;
        const auto refined = simulate(fine);
        ASSERT_TRUE(coarse->simulated() && refined->simulated());
        const std::vector<Peak> got = peaks(*coarse), want = peaks(*refined);
        ASSERT_EQ(got.size(), c.count);
        ASSERT_EQ(want.size(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].volts, want[i].volts, 0.002);
            EXPECT_NEAR(got[i].current, want[i].current, 0.005 * std::abs(want[i].current));
        }
    }
}

TEST_F(VoltammetryTest, QuasiReversibleCouplesFollowNicholson)
{
    // psi = ke / sqrt(pi D n F v / R T); converged separations for this sweep
    // at 293 K.
    struct Case {
        double psi, millivolts;
    };
    const Case cases[] = { { 20, 57.8 }, { 7, 60.2 }, { 3, 64.9 }, { 1, 81.2 }, { 0.5, 103.1 },
        { 0.25, 139.8 }, { 0.1, 213.2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.psi);
        const double ke = c.psi * std::sqrt(std::numbers::pi * 1e-5 * fRT * 0.1);
        const auto r = simulated(single(QString::number(ke, 'g', 9)));
        ASSERT_TRUE(r->simulated());
        EXPECT_NEAR(separation(*r), c.millivolts, 0.02 * c.millivolts);
    }
}

TEST_F(VoltammetryTest, SurfaceFollowsNernstAndMatterIsConserved)
{
    // Steps of 5 mV from 0.5 V down: E - E° = 0.05, 0 and -0.1 V at steps
    // 90, 100 and 120, all multiples of the profile step. With ke 1 cm/s the
    // kinetic term |w| / (kox C_I) stays below 1 % up to the peak; past it,
    // at -0.1 V, it is 1.8 %, so there a faster couple shows Nernst.
    struct Case {
        const char* ke;
        int step;
        double eta;
    };
    for (const Case c :
        { Case { "1", 90, 0.05 }, Case { "1", 100, 0.0 }, Case { "100", 120, -0.1 } }) {
        SCOPED_TRACE(c.eta);
        const auto r = simulated(single(QString::fromLatin1(c.ke)));
        ASSERT_NEAR(r->volts[size_t(c.step)], c.eta, 1e-6);
        const double ox = r->profile(Oxidized, c.step, 0);
        const double red = r->profile(MiddleOfCouple1, c.step, 0);
        EXPECT_NEAR(ox / red / std::exp(fRT * c.eta), 1, 0.01);
    }
    const auto r = simulated(single("1"));
    ASSERT_TRUE(r->simulated());
    // O + R per unit area, the trapezoid over the grid (the scheme's own
    // cells), against the bulk over the whole depth.
    const double depth = r->distance.back();
    for (int step = 0; step <= r->stepcount; step += 100) {
        double amount = 0;
        for (int x = 1; x < r->pointcount(); ++x) {
            const double h = r->distance[size_t(x)] - r->distance[size_t(x) - 1];
            for (int g : { Oxidized, MiddleOfCouple1 })
                amount += h / 2 * (r->profile(g, step, x) + r->profile(g, step, x - 1));
        }
        EXPECT_NEAR(amount / (0.01 * depth), 1, 0.001) << step;
    }
}

TEST_F(VoltammetryTest, FollowingDecayLowersTheReversePeak)
{
    double previous = 1e9;
    for (const char* kc : { "0", "0.1", "1", "10" }) {
        SCOPED_TRACE(kc);
        const auto r = simulated(single("1", QString::fromLatin1(kc)));
        ASSERT_TRUE(r->simulated());
        const double reverse = -peak(*r, -1, r->stepcount / 2, r->stepcount - 1).current;
        EXPECT_LT(reverse, previous);
        previous = reverse;
        // The forward peak rises from the reversible 0.4463 towards the
        // pure-kinetic 0.496 of a fast following reaction.
        const double forward = peak(*r, +1, 1, r->stepcount / 2).current;
        EXPECT_GT(forward, 0.995 * randlessevcik);
        EXPECT_LT(forward, 0.496 / 0.4463 * randlessevcik);
    }
}

TEST_F(VoltammetryTest, StiffAndExtremeInputsGiveFiniteCurrents)
{
    const Fields fast1 = single("1", "50");
    const Fields fast2 = single("1", "1000");
    // n 2 at E° 1.9 V swept down to -0.5 V: n F (E - E°) / R T reaches 190.
    const Fields far = fields({ "1.9", "2", "", "", "0.01", "0.0314", "0.00001", "1", "0", "1", "0",
        "0.1", "1.9", "1.9", "-0.5", "falling" });
    const Fields slow = single("1e-12");
    const Fields huge = single("1e30", "1e30");
    for (const Fields& f : { fast1, fast2, far, slow, huge }) {
        SCOPED_TRACE(f[9].toStdString() + " " + f[1].toStdString());
        const auto r = simulated(f);
        ASSERT_TRUE(r->simulated());
        for (float i : r->current)
            ASSERT_TRUE(std::isfinite(i));
        for (const auto& grid : r->profiles)
            for (float c : grid)
                ASSERT_TRUE(std::isfinite(c) && c > -1e-6f && c < 0.0101f);
    }
    // With kc 1000 the product is gone before it can come back, and the
    // forward peak is the pure-kinetic one: 0.496 in place of 0.4463.
    const auto r = simulated(fast2);
    EXPECT_NEAR(peak(*r, +1, 1, r->stepcount / 2).current, 0.496 / 0.4463 * randlessevcik,
        0.015 * randlessevcik);
    EXPECT_GT(peak(*r, -1, r->stepcount / 2, r->stepcount - 1).current, -0.05 * randlessevcik);
}

TEST_F(VoltammetryTest, InputsTheSchemeCannotTakeAreRefused)
{
    struct Case {
        int field;
        const char* text;
        Refusal why;
    };
    const Case cases[] = {
        { 12, "0", Refusal::ScanRate }, { 12, "-0.1", Refusal::ScanRate },
        { 12, "abc", Refusal::ScanRate }, { 14, "-0.5", Refusal::Limits }, // equal texts
        { 14, "-0.6", Refusal::Limits }, // inverted
        { 13, "0.6", Refusal::Initial }, { 7, "0", Refusal::Diffusion },
        { 7, "-1e-5", Refusal::Diffusion }, { 5, "", Refusal::Concentration },
        { 5, "0", Refusal::Concentration }, { 9, "-1", Refusal::Rates },
        { 8, "-1", Refusal::Rates }, { 5, "1e999", Refusal::NotFinite },
        { 14, "3e38", Refusal::NotFinite }, // a potential step beyond single precision
        // Currents beyond 1e30 µA: the plot could not scale them.
        { 5, "1e29", Refusal::NotFinite }, { 5, "1e30", Refusal::NotFinite },
        { 5, "1e31", Refusal::NotFinite }, { 5, "1e34", Refusal::NotFinite },
        { 5, "3e38", Refusal::NotFinite }, // concentrations beyond single precision
        { 6, "1e30", Refusal::NotFinite }, { 2, "1e30", Refusal::NotFinite },
        { 12, "1e-31", Refusal::NotFinite }, // a sweep of 2e31 s
    };
    for (const Case& c : cases) {
        Fields f = single("1");
        f[size_t(c.field)] = QString::fromLatin1(c.text);
        SCOPED_TRACE(std::to_string(c.field) + " = " + c.text);
        const auto r = simulated(f);
        EXPECT_EQ(r->refusal, c.why);
        EXPECT_EQ(r->stepcount, 400);
        for (float i : r->current)
            ASSERT_EQ(i, 0.0f);
        EXPECT_TRUE(std::isfinite(r->volts[0]));
    }
    // Large but storable: 1e25 mol/L gives about 8.5e28 µA.
    Fields large = single("1");
    large[5] = QStringLiteral("1e25");
    const auto r = simulated(large);
    ASSERT_TRUE(r->simulated());
    EXPECT_NEAR(
        peak(*r, +1, 1, r->stepcount / 2).current / 1e27, randlessevcik, 0.01 * randlessevcik);

    // A sweep of 7e-69 s: its time and its grid are 0 in single precision.
    Fields fastest = single("1");
    fastest[12] = QStringLiteral("3e38");
    fastest[13] = fastest[15] = QStringLiteral("0");
    fastest[14] = QStringLiteral("1e-30");
    EXPECT_EQ(simulated(fastest)->refusal, Refusal::NotFinite);

    // Both limits empty: the potential could not move.
    Fields f = single("1");
    f[14] = f[15] = QString();
    EXPECT_EQ(simulated(f)->refusal, Refusal::Limits);
    // Just inside the tolerance of the initial potential: simulated.
    f = single("1");
    f[13] = QStringLiteral("0.50005");
    EXPECT_TRUE(simulated(f)->simulated());
}

TEST_F(VoltammetryTest, EverySimulatedValueCanBeStoredAndDrawn)
{
    // Concentrations up to the single limit on electrodes small enough to
    // keep the current low: a run is either refused or holds nothing beyond
    // voltammetry::largest, the profiles included.
    struct Case {
        const char* conc;
        const char* area;
        bool simulated;
    };
    const Case cases[] = {
        { "3.3e38", "1e-30", false },
        { "1e31", "1e-30", false },
        { "2e30", "1e-25", false },
        { "1e29", "1e-25", true },
        { "1e-30", "1e30", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.conc) + " mol/L on " + c.area + " cm2");
        Fields f = single("1");
        f[5] = QString::fromLatin1(c.conc);
        f[6] = QString::fromLatin1(c.area);
        const auto r = simulated(f);
        EXPECT_EQ(r->simulated(), c.simulated);
        const auto storable = [](float v) { return std::abs(v) <= largest; };
        for (const auto* values : { &r->time, &r->volts, &r->current, &r->profiles[0],
                 &r->profiles[1], &r->profiles[2], &r->profiles[3] })
            for (float v : *values)
                ASSERT_TRUE(storable(v)) << v;
    }
}

TEST_F(VoltammetryTest, PotentialProgrammeOfTheExamples)
{
    struct Case {
        const char* initial;
        const char* direction;
        int startcase;
        int firstturn;
        float firstlimit;
        int secondturn;
        float secondlimit;
        int firstwave; // the step by which the first wave has passed its peak
    };
    const Case cases[] = {
        { "-0.7", "rising", 3, 170, 1.0f, 370, -1.0f, 74 },
        { "0.7", "falling", 0, 170, -1.0f, 370, 1.0f, 66 },
        { "0", "rising", 2, 100, 1.0f, 300, -1.0f, 100 },
        { "0", "falling", 1, 100, -1.0f, 300, 1.0f, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + " " + c.direction);
        const auto r
            = simulated(vanadium(QString::fromLatin1(c.initial), QString::fromLatin1(c.direction)));
        ASSERT_TRUE(r->simulated());
        EXPECT_EQ(r->startcase, c.startcase);
        EXPECT_EQ(r->stepcount, 400);
        EXPECT_FLOAT_EQ(r->sweeptime, 40.0f);
        EXPECT_EQ(r->volts[size_t(c.firstturn)], c.firstlimit);
        EXPECT_EQ(r->volts[size_t(c.secondturn)], c.secondlimit);
        EXPECT_EQ(r->volts[400], float(std::atof(c.initial)));
        EXPECT_EQ(r->time[1], 0.1f);
        EXPECT_EQ(r->time[200], 20.0f);
        EXPECT_EQ(r->time[400], 40.0f);
        // Every step 10 mV, to five decimals.
        for (int k = 1; k <= 400; ++k)
            ASSERT_NEAR(std::abs(r->volts[size_t(k)] - r->volts[size_t(k) - 1]), 0.01, 1e-6) << k;
        // One profile every tenth step.
        EXPECT_EQ(r->profiles[0].size(), size_t(41 * r->pointcount()));
        // The first wave of each example is one electron at 10 mM: Randles-
        // Sevcik, oxidation (negative) when the bulk holds the reduced form.
        const int sign = c.direction[0] == 'f' ? +1 : -1;
        EXPECT_NEAR(
            peak(*r, sign, 1, c.firstwave).current, sign * randlessevcik, 0.005 * randlessevcik);
    }
}

TEST_F(VoltammetryTest, IntermediateGridsAndStartCases)
{
    // Starting from O or R both intermediate grids see both fluxes.
    for (const char* initial : { "0.7", "-0.7" }) {
        const auto r = simulated(vanadium(QString::fromLatin1(initial), QStringLiteral("rising")));
        for (size_t i = 0; i < r->profiles[1].size(); ++i)
            ASSERT_EQ(r->profiles[1][i], r->profiles[2][i]);
    }
    // The initial potential on E°1 counts as above it, on E°2 as between.
    Fields f = vanadium(QStringLiteral(".337"), QStringLiteral("rising"));
    EXPECT_EQ(simulated(f)->startcase, 0);
    f = vanadium(QStringLiteral("-.255"), QStringLiteral("falling"));
    EXPECT_EQ(simulated(f)->startcase, 1);
}

TEST_F(VoltammetryTest, CouplesTypedInEitherOrderGiveTheSameCycle)
{
    // Each couple keeps its own n and rate constants when they exchange.
    const Fields ordered = fields({ ".337", "1", "-.255", "2", "0.01", "0.0314", "0.00001", "1",
        "0", "0.001", "0", "0.1", "-0.7", "1", "-1", "rising" });
    const Fields swapped = fields({ "-.255", "2", ".337", "1", "0.01", "0.0314", "0.00001", "0.001",
        "0", "1", "0", "0.1", "-0.7", "1", "-1", "rising" });
    const auto a = simulated(ordered);
    const auto b = simulated(swapped);
    ASSERT_TRUE(a->simulated() && b->simulated());
    EXPECT_EQ(a->current, b->current);
}

TEST_F(VoltammetryTest, EmptyNSwitchesTheCurrentOffAndEmptyEMovesTheCouple)
{
    // Example 1 (V+2 in the bulk, from -0.7 V rising) and example 2 (VO+2,
    // from 0.7 V falling) with couple 2 (V+3/V+2, -0.255 V) partly left
    // out. An empty n2 switches its current off, but V+2 stays the bulk
    // species: nothing can oxidize it, so no current flows at all. An empty
    // E°2 takes the couple away, so the bulk holds V+3 and the V+3 -> VO+2
    // wave of one electron appears (oxidation, negative).
    struct Case {
        const char* what;
        const char* initial;
        const char* direction;
        const char* estandard2;
        const char* n2;
        int startcase;
        size_t peakcount; // couple 1 alone: its two peaks; none without current
        double firstpeak; // µA
    };
    const Case cases[] = {
        { "example 1, n2 empty", "-0.7", "rising", "-.255", "", 3, 0, 0 },
        { "example 1, E°2 and n2 empty", "-0.7", "rising", "", "", 2, 2, -randlessevcik },
        { "example 1, E°2 empty", "-0.7", "rising", "", "1", 2, 2, -randlessevcik },
        { "example 2, n2 empty", "0.7", "falling", "-.255", "", 0, 2, randlessevcik },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fields f = vanadium(QString::fromLatin1(c.initial), QString::fromLatin1(c.direction));
        f[3] = QString::fromUtf8(c.estandard2);
        f[4] = QString::fromLatin1(c.n2);
        const auto r = simulated(f);
        ASSERT_TRUE(r->simulated());
        EXPECT_EQ(r->startcase, c.startcase);
        if (c.peakcount == 0) {
            for (float i : r->current)
                ASSERT_EQ(i, 0.0f);
            continue;
        }
        const std::vector<Peak> found = peaks(*r);
        ASSERT_EQ(found.size(), c.peakcount);
        EXPECT_NEAR(found[0].current, c.firstpeak, 0.005 * randlessevcik);
        EXPECT_NEAR(found[0].volts, 0.337 - std::copysign(0.0285, c.firstpeak), 0.005);
    }
}

TEST_F(VoltammetryTest, SeriesAreSimulatedOnlyWhenTheirInputsChange)
{
    const Fields f = vanadium(QStringLiteral("-0.7"), QStringLiteral("rising"));
    for (int s : { 1, 20 })
        for (int i = 1; i <= 16; ++i)
            M.cvparams(i, s) = f[size_t(i)];
    const auto first = series(1);
    EXPECT_EQ(series(1), first);
    EXPECT_NE(series(20), first);
    EXPECT_EQ(series(20)->current, first->current);
    M.cvparams(12, 1) = QStringLiteral("0.2");
    const auto faster = series(1);
    EXPECT_NE(faster, first);
    EXPECT_FLOAT_EQ(faster->sweeptime, 20.0f);
    M.resolution = 4;
    EXPECT_EQ(series(1)->stepcount, 1000);
}

TEST_F(VoltammetryTest, DataListHasAHeadingAStartAndOneRowPerStep)
{
    const Fields f = vanadium(QStringLiteral("-0.7"), QStringLiteral("rising"));
    M.seriescount = 3;
    M.editseries = 2;
    for (int s = 1; s <= 3; ++s)
        for (int i = 1; i <= 16; ++i)
            M.cvparams(i, s) = f[size_t(i)];
    M.cvparams(13, 3) = QStringLiteral("1.2"); // outside the limits: not simulated

    const DataList list = DataList::current();
    ASSERT_EQ(list.rows(), 402 + 402 + 2);
    const auto row = [&list](int r) {
        QStringList cells;
        for (int c = 0; c < DataList::columns; ++c)
            cells << list.cell(r, c);
        return cells;
    };
    EXPECT_EQ(row(0), QStringList({ "Index1", "Seconds", "Applied volts", "Microamps" }));
    EXPECT_EQ(row(1), QStringList({ "0", "0", "-0.7", "" }));
    EXPECT_EQ(row(2).mid(0, 3), QStringList({ "1", "0.1", "-0.69" }));
    EXPECT_EQ(row(401).mid(0, 3), QStringList({ "400", "40", "-0.7" }));
    // The 403rd row opens the second series.
    EXPECT_EQ(row(402)[0], QStringLiteral("Index2"));
    EXPECT_EQ(row(804), QStringList({ "Index3", "Seconds", "Applied volts", "Microamps" }));
    EXPECT_EQ(row(805), QStringList({ "0", "0", "1.2", "" }));
    EXPECT_EQ(list.cell(806, 0), QString());
    // Step 48, -0.22 V, is at the first (oxidation) peak: about -85 µA.
    EXPECT_EQ(list.cell(49, 2), QStringLiteral("-0.22"));
    EXPECT_NEAR(list.cell(49, 3).toDouble(), -85, 1.5);

    const QString text = list.text();
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 806);
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Index1\tSeconds\tApplied volts\tMicroamps\r\n0\t0\t-0.7\t\r\n")));

    // The C(x) view lists the edited series only.
    M.cvplot = 2;
    const DataList edited = DataList::current();
    EXPECT_EQ(edited.rows(), 402);
    EXPECT_EQ(edited.cell(0, 0), QStringLiteral("Index2"));
}
