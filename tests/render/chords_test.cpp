#include "render/chords.h"

#include "core/module1.h"
#include "core/voltammetry.h"
#include "render/surface.h"

#include "common/testsupport.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

using Points = std::vector<QPointF>;

double distancetosegment(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

// Whether kept is the curve's points in order, starting and ending with its
// own, and every point left out lies within tolerance of the chord drawn in
// its place.
::testing::AssertionResult followsthecurve(const Points& curve, const Points& kept, double tol)
{
    if (kept.empty() || kept.front() != curve.front() || kept.back() != curve.back())
        return ::testing::AssertionFailure() << "ends moved";
    std::size_t k = 0; // kept[k] == curve[i] for the last kept point passed
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (k + 1 < kept.size() && curve[i] == kept[k + 1]) {
            ++k;
            continue;
        }
        if (i == 0)
            continue;
        // Past the last kept point only steps on that same spot remain.
        const double d = k + 1 < kept.size() ? distancetosegment(curve[i], kept[k], kept[k + 1])
                                             : distancetosegment(curve[i], kept[k], kept[k]);
        if (d > tol + 1e-9)
            return ::testing::AssertionFailure() << "point " << i << " lies " << d << " away";
    }
    if (k + 1 != kept.size())
        return ::testing::AssertionFailure() << "kept points out of order";
    return ::testing::AssertionSuccess();
}

// Whether every chord of kept runs on as long as the rule allows: its
// next point b could not end it instead, because some point it passes lies
// more than tolerance off the line from its start through b (or behind the
// start), or b falls short of the farthest of them by more than tolerance.
// A case within a ten-millionth of a unit of the edge is left to rounding.
::testing::AssertionResult endswhereitmust(const Points& curve, const Points& kept, double tol)
{
    constexpr double slack = 1e-7;
    std::size_t i = 0; // kept[k] == curve[i]
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        std::size_t j = i + 1;
        while (curve[j] != kept[k + 1])
            ++j;
        if (j + 1 < curve.size()) {
            const QPointF a = curve[i], b = curve[j + 1] - a;
            const double reach = std::hypot(b.x(), b.y());
            bool fits = reach > 0.0;
            double farthest = 0.0;
            for (std::size_t m = i + 1; m <= j && fits; ++m) {
                const QPointF v = curve[m] - a;
                const double d = std::hypot(v.x(), v.y());
                farthest = std::max(farthest, d);
                if (d <= tol + slack)
                    continue;
                const double off = std::abs(b.x() * v.y() - b.y() * v.x()) / reach;
                fits = off < tol - slack && b.x() * v.x() + b.y() * v.y() > 0.0;
            }
            if (fits && reach > farthest - tol + slack)
                return ::testing::AssertionFailure()
                    << "the chord from point " << i << " stops at " << j << " before " << j + 1;
        }
        i = j;
    }
    return ::testing::AssertionSuccess();
}

Points along(QPointF a, QPointF b, int steps)
{
    Points out;
    for (int k = 0; k <= steps; ++k)
        out.push_back(a + (b - a) * (double(k) / steps));
    return out;
}

TEST(ChordPoints, StraightPiecesKeepOnlyTheirCorners)
{
    // A ramp, and a triangle wave like the potential of a voltammetry cycle.
    const Points ramp = along({ 10, 20 }, { 400, 215 }, 390);
    EXPECT_EQ(chordpoints(ramp), (Points { { 10, 20 }, { 400, 215 } }));

    Points triangle = along({ 0, 300 }, { 500, 10 }, 1000);
    const Points down = along({ 500, 10 }, { 1000, 300 }, 1000);
    triangle.insert(triangle.end(), down.begin() + 1, down.end());
    EXPECT_EQ(chordpoints(triangle), (Points { { 0, 300 }, { 500, 10 }, { 1000, 300 } }));
}

TEST(ChordPoints, BendsTheEyeCanSeeStay)
{
    struct Case {
        const char* what;
        Points curve;
        std::size_t kept;
    };
    const Case cases[] = {
        { "a point 0.3 off the line", { { 0, 0 }, { 5, 0.3 }, { 10, 0 } }, 3 },
        { "a point 0.2 off the line", { { 0, 0 }, { 5, 0.2 }, { 10, 0 } }, 2 },
        { "a right angle", { { 0, 0 }, { 10, 0 }, { 10, 10 } }, 3 },
        // Out and back along one line: the turning point is the picture.
        { "doubling back", { { 0, 0 }, { 5, 0 }, { 10, 0 }, { 5, 0 }, { 0, 0 } }, 3 },
        { "one point", { { 3, 4 } }, 1 },
        { "steps on one spot", { { 5, 5 }, { 5, 5 }, { 5, 5 }, { 5, 5 } }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Points kept = chordpoints(c.curve);
        EXPECT_EQ(kept.size(), c.kept);
        EXPECT_TRUE(followsthecurve(c.curve, kept, 0.25));
    }
}

TEST(ChordPoints, APointThatIsNotFiniteStillBreaksTheCurve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Points curve { { 0, 0 }, { 1, 0 }, { 2, 0 }, { nan, 0 }, { 3, 0 }, { 4, 0 }, { 5, 0 } };
    const Points kept = chordpoints(curve);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[1], QPointF(2, 0));
    EXPECT_TRUE(std::isnan(kept[2].x()));
    EXPECT_EQ(kept[3], QPointF(3, 0));

    // The surface drops the same two segments either way.
    RecordingSurface whole, reduced;
    whole.drawPolyline(curve);
    reduced.drawPolyline(kept);
    EXPECT_EQ(whole.droppedCount(), 2);
    EXPECT_EQ(reduced.droppedCount(), 2);
}

TEST(ChordPoints, ASimulatedVoltammogramIsFollowedWithinAQuarterPixel)
{
    // The vanadium example, both couples, 1 V down to -1 V and back, at the
    // finest resolution, on a 1000-pixel-wide plot: a curve with sharp peaks
    // and long gentle tails.
    const QStringList t { ".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1",
        "0", "0.1", "1", "1", "-1", "falling" };
    std::array<QString, 17> fields;
    for (int i = 0; i < t.size(); ++i)
        fields[size_t(i) + 1] = t[i];
    const auto run = voltammetry::simulate(voltammetry::readparams(fields, 4));
    ASSERT_TRUE(run->simulated());
    Points curve;
    for (int k = 1; k <= run->stepcount; ++k)
        curve.push_back(
            { 500.0 * (1.0 - run->volts[size_t(k)]), 400.0 - 3.0 * run->current[size_t(k)] });
    const Points kept = chordpoints(curve);
    EXPECT_TRUE(followsthecurve(curve, kept, 0.25));
    EXPECT_TRUE(endswhereitmust(curve, kept, 0.25));
    // Far fewer strokes than steps.
    EXPECT_LT(kept.size(), curve.size() / 2);
}

// Steep and gentle curves as the plots step them, on the device's float
// grid: each chord stays within the tolerance and goes no shorter than it
// must, whether it ends one step after its start or hundreds.
TEST(ChordPoints, ChordsRunAsFarAsTheToleranceAllows)
{
    std::mt19937 random(26);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 300; ++n) {
        const double steps = 20.0 + 400.0 * unit(random);
        const double height = 5.0 + 600.0 * unit(random);
        const double steepness = 1.0 + 40.0 * unit(random);
        const double wobble = 3.0 * unit(random) * unit(random);
        Points curve;
        for (int k = 0; k <= int(steps); ++k) {
            const double u = k / steps;
            const double f = 1.0 / (1.0 + std::exp(-steepness * (u - 0.5)))
                + wobble / height * std::sin(60.0 * u);
            curve.push_back({ double(float(76.0 + 834.0 * u)), double(float(700.0 - height * f)) });
        }
        SCOPED_TRACE(n);
        const Points kept = chordpoints(curve);
        EXPECT_TRUE(followsthecurve(curve, kept, 0.25));
        EXPECT_TRUE(endswhereitmust(curve, kept, 0.25));
    }
}

} // namespace
