#include "redox_fixture.h"
#include "render/palette.h"

#include "core/fractions.h"
#include "core/redox.h"
#include "render/renderers.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The volume of the drawn curve where it passes the plotted potential E:
// the near-black segment spanning E, interpolated; NaN when none does.
double drawnVolumeAt(const std::vector<RecordingSurface::Op>& lines, double E,
    const std::function<double(double, int)>& px, const std::function<double(double)>& py)
{
    for (const auto& l : lines) {
        const double e1 = py(l.y1);
        const double e2 = py(l.y2);
        if ((e1 <= E && E <= e2) && e2 > e1) {
            const double t = (E - e1) / (e2 - e1);
            return px(l.x1 + t * (l.x2 - l.x1), 3);
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

class RedoxTitrationTest : public RedoxTest {
protected:
    // plotX and plotY of the last paint, for drawnVolumeAt.
    const std::function<double(double, int)> px = [this](double x, int m) { return plotX(x, m); };
    const std::function<double(double)> py = [this](double y) { return plotY(y); };

    // Fe2+ (50 mL, 0.1 M) titrated with Ce4+ (0.1 M).
    void ironCerium(int role = 0, float ref = 0.0f)
    {
        setTitration(1, { { 0.771f, 1, 0 } }, { { 1.44f, 1, 0 } }, 0.1f, 0.1f, 50.0f, role, ref);
        M.speciesnames(0, 1) = QStringLiteral("Fe+2");
        M.speciesnames(1, 1) = QStringLiteral("Fe+3");
        M.speciesnames(4, 1) = QStringLiteral("Ce+4");
        M.speciesnames(5, 1) = QStringLiteral("Ce+3");
    }
    // Sn2+ (50 mL, 0.1 M) titrated with Fe3+ (0.1 M).
    void tinIron() { setTitration(1, { { 0.139f, 2, 0 } }, { { 0.732f, 1, 0 } }); }

    // The titrant volume at which series 1 has the potential E, as its curve
    // is drawn.
    static double volumeAt(float E, double veq)
    {
        std::array<double, 8> f {};
        return redox::TitrationSeries(M, 1).volume(E, veq, f.data());
    }

    RecordingSurface draw(int type)
    {
        M.plottype = type;
        RecordingSurface g;
        display30(g);
        return g;
    }
};

TEST_F(RedoxTitrationTest, IronCeriumVolumesAtGivenPotentials)
{
    M.xinml = 1;
    ironCerium();
    const double veq = redox::equivalenceVolume(M, 1);
    EXPECT_DOUBLE_EQ(veq, 50.0);
    // Half-way, E = E°(Fe3+/Fe2+) = 0.771 V; at equivalence E = (0.771 + 1.44) / 2 = 1.1055 V.
    EXPECT_NEAR(volumeAt(0.771f, veq), 25.0, 1e-3);
    EXPECT_NEAR(volumeAt(1.1055f, veq), 50.0, 1e-3);
    // Beyond equivalence at E°(Ce4+/Ce3+) half the excess cerium is reduced: 100 mL.
    EXPECT_NEAR(volumeAt(1.44f, veq), 100.0, 1e-3);

    const RecordingSurface g = draw(33);
    EXPECT_FLOAT_EQ(lay.xmax, 100.0f); // (1 + 1) x 50 mL
    EXPECT_FLOAT_EQ(lay.ymin, 0.0f);
    EXPECT_FLOAT_EQ(lay.ymax, 2.0f);
    const auto curve = curveLines(g, nearblack());
    ASSERT_FALSE(curve.empty());
    EXPECT_NEAR(drawnVolumeAt(curve, 0.771, px, py), 25.0, 0.2);
    EXPECT_NEAR(drawnVolumeAt(curve, 1.1055, px, py), 50.0, 0.2);
}

TEST_F(RedoxTitrationTest, TinWithIronEquivalenceAndAxes)
{
    M.xinml = 1;
    tinIron();
    const double veq = redox::equivalenceVolume(M, 1);
    EXPECT_DOUBLE_EQ(veq, 100.0); // 50 mL x 2 e- x 0.1 M / (0.1 M x 1 e-)
    // E at equivalence (2 x 0.139 + 0.732) / 3 = 0.3367 V; half-way E°(Sn4+/Sn2+).
    EXPECT_NEAR(volumeAt(0.3367f, veq), 100.0, 1e-2);
    EXPECT_NEAR(volumeAt(0.139f, veq), 50.0, 1e-3);

    const RecordingSurface g = draw(33);
    EXPECT_FLOAT_EQ(lay.xmax, 200.0f);
    EXPECT_FLOAT_EQ(lay.ymin, 0.0f);
    EXPECT_FLOAT_EQ(lay.ymax, 1.0f);
    EXPECT_EQ(redox::titrationDensity(M), 300); // 301 steps of 1/300 V from 0 to 1 V
    const auto curve = curveLines(g, nearblack());
    EXPECT_NEAR(drawnVolumeAt(curve, 0.3367, px, py), 100.0, 0.3);
    EXPECT_NEAR(drawnVolumeAt(curve, 0.139, px, py), 50.0, 0.3);

    // Fraction titrated: the same curve from 0 to 2.
    M.xinml = 0;
    draw(33);
    EXPECT_FLOAT_EQ(lay.xmax, 2.0f);
    EXPECT_NEAR(volumeAt(0.3367f, redox::equivalenceVolume(M, 1)), 1.0, 1e-4);
}

TEST_F(RedoxTitrationTest, ReferenceElectrodeShiftsTheAxis)
{
    M.xinml = 1;
    tinIron();
    M.refvolts(1) = 0.2f;
    EXPECT_NEAR(redox::formalPotential(M, 4, 1), 0.532, 1e-6);
    EXPECT_NEAR(redox::formalPotential(M, 1, 1), -0.061, 1e-6);
    const RecordingSurface g = draw(33);
    EXPECT_FLOAT_EQ(lay.ymin, -0.5f);
    EXPECT_FLOAT_EQ(lay.ymax, 1.0f);
    // Every point is drawn at E - 0.2 V: equivalence at 0.1367 V on the axis.
    EXPECT_NEAR(drawnVolumeAt(curveLines(g, nearblack()), 0.1367, px, py), 100.0, 0.3);
}

TEST_F(RedoxTitrationTest, FormalPotentialWithProtonsSetsTheTop)
{
    // MnO4- + 8 H+ + 5 e- at pH 2: E' = 1.507 - 2 x 0.06 x 8 / 5 = 1.315 V.
    setTitration(1, { { 0.771f, 1, 0 } }, { { 1.507f, 5, 8 } }, 0.1f, 0.1f, 50.0f, 0, 0.0f, 2.0f);
    EXPECT_NEAR(redox::formalPotential(M, 4, 1), 1.315, 1e-6);
    EXPECT_DOUBLE_EQ(redox::titrationRange(M).hi, 1.5);
}

// Two and three oxidant half reactions: each oxidant state is credited with
// the electrons it has taken up from the fully oxidised state.
TEST_F(RedoxTitrationTest, OxidantElectronBalanceWithSeveralRows)
{
    M.xinml = 1;
    struct Case {
        std::vector<Row> oxidant;
        double veq; // 50 mL x n1 0.1 M / (0.1 M x n4)
        double volume; // by hand at E = 1.0 V
    };
    // A reductant far below (E° 0 V) is fully oxidised at 1.0 V: 5 mmol e-.
    // n4 = 2, n5 = 3, both E° 1.0 V: the states C, B, A (top) are 1/3 each and
    // have taken 5, 3 and 0 e-: 8/3 e- per oxidant, 5 / (8/3) = 1.875 mmol = 18.75 mL.
    // n4 = 1, n5 = 2, n6 = 3: four states of 1/4 with 6, 5, 3, 0 e-: 3.5 e-,
    // 5 / 3.5 mmol = 14.2857 mL.
    const Case cases[] = {
        { { { 1.0f, 2, 0 }, { 1.0f, 3, 0 } }, 25.0, 18.75 },
        { { { 1.0f, 1, 0 }, { 1.0f, 2, 0 }, { 1.0f, 3, 0 } }, 50.0, 50.0 / 3.5 },
    };
    for (const Case& c : cases) {
        setTitration(1, { { 0.0f, 1, 0 } }, c.oxidant);
        const double veq = redox::equivalenceVolume(M, 1);
        EXPECT_DOUBLE_EQ(veq, c.veq);
        EXPECT_NEAR(volumeAt(1.0f, veq), c.volume, 1e-6);
    }

    // Rows stored beyond the oxidant's count take no part.
    setTitration(1, { { 0.0f, 1, 0 } }, { { 1.0f, 1, 0 } });
    M.rtitnum(0, 5, 1) = 1.2f;
    M.rtitnum(1, 5, 1) = 3.0f;
    // One row: at E° half is reduced, 0.5 e- per oxidant: 5 mmol / 0.5 = 100 mL.
    EXPECT_NEAR(volumeAt(1.0f, redox::equivalenceVolume(M, 1)), 100.0, 1e-6);
}

TEST_F(RedoxTitrationTest, ReductantAsTitrant)
{
    // Ce4+ (50 mL, 0.1 M) in the flask titrated with Fe2+ (0.1 M): half-way
    // at E°(Ce4+/Ce3+), equivalence 50 mL.
    M.xinml = 1;
    ironCerium(1);
    const double veq = redox::equivalenceVolume(M, 1);
    EXPECT_DOUBLE_EQ(veq, 50.0);
    EXPECT_NEAR(volumeAt(1.44f, veq), 25.0, 1e-3);
    EXPECT_NEAR(volumeAt(1.1055f, veq), 50.0, 1e-3);
    EXPECT_NEAR(volumeAt(0.771f, veq), 100.0, 1e-3);
}

// The curve is a chain of steps in rising potential, so no segment runs
// down. A negative reference electrode used to add a chord from a point up
// the curve back to its first point.
TEST_F(RedoxTitrationTest, CurveStartsAtItsFirstComputedPoint)
{
    for (int role : { 0, 1 }) {
        for (float ref : { -0.3f, 0.0f, 0.25f }) {
            ironCerium(role, ref);
            M.xinml = 1;
            const auto curve = curveLines(draw(33), nearblack());
            ASSERT_GT(curve.size(), 10u) << role << " " << ref;
            for (std::size_t i = 0; i < curve.size(); ++i)
                EXPECT_LE(curve[i].y2, curve[i].y1 + 1e-9)
                    << "segment " << i << " runs down, ref " << ref;
        }
    }
}

TEST_F(RedoxTitrationTest, UnusableSeriesNeverHang)
{
    M.xinml = 1;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Row reductant;
        Row oxidant;
        float ref;
        float cred;
    };
    const Case cases[] = {
        { "empty reductant electrons", { 0.771f, 0, 0 }, { 1.44f, 1, 0 }, 0.0f, 0.1f },
        { "empty oxidant electrons", { 0.771f, 1, 0 }, { 1.44f, 0, 0 }, 0.0f, 0.1f },
        { "huge E°", { 1e30f, 1, 0 }, { 1.44f, 1, 0 }, 0.0f, 0.1f },
        { "infinite E°", { -inf, 1, 0 }, { inf, 1, 0 }, 0.0f, 0.1f },
        { "E° not a number", { nan, 1, 0 }, { 1.44f, 1, 0 }, 0.0f, 0.1f },
        { "infinite reference", { 0.771f, 1, 0 }, { 1.44f, 1, 0 }, inf, 0.1f },
        { "huge reference", { 0.771f, 1, 0 }, { 1.44f, 1, 0 }, 1e30f, 0.1f },
        { "tiny analyte", { 0.771f, 1, 0 }, { 1.44f, 1, 0 }, 0.0f, 1e-38f },
    };
    for (const Case& c : cases) {
        for (int type : { 33, 34, 40 }) {
            setTitration(1, { c.reductant }, { c.oxidant }, c.cred, 0.1f, 50.0f, 0, c.ref);
            M.seriescount = 1;
            draw(type);
            EXPECT_TRUE(
                std::isfinite(lay.xmax) && std::isfinite(lay.ymin) && std::isfinite(lay.ymax))
                << c.what;
            EXPECT_LE(lay.ymax, redox::rangecap) << c.what;
            EXPECT_GE(lay.ymin, -redox::rangecap) << c.what;
        }
    }
    // Without any half reaction the axis is -1.5 to 1.5 V and nothing is drawn.
    setTitration(1, {}, {});
    M.seriescount = 1;
    const RecordingSurface g = draw(33);
    EXPECT_FLOAT_EQ(lay.ymin, -1.5f);
    EXPECT_FLOAT_EQ(lay.ymax, 1.5f);
    EXPECT_TRUE(curveLines(g, nearblack()).empty());
}

TEST_F(RedoxTitrationTest, DistributionDuringTitration)
{
    M.xinml = 1;
    ironCerium();
    const RecordingSurface g = draw(34);
    EXPECT_EQ(lay.margin, 5); // as the volumes below are read
    // Fe2+ and Fe3+ in colours 0 and 1, Ce3+ and Ce4+ in 2 and 3.
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(linesIn(g, palettecolor(k)).empty()) << k;
    // At 25 mL half the iron is oxidised: both iron curves at fraction 0.5.
    const double half = yscreen(0.5f);
    for (int k : { 0, 1 }) {
        bool found = false;
        for (const auto& l : linesIn(g, palettecolor(k))) {
            const double v1 = (l.x1 - 2.0 * unit()) / (M.plotwidth - 5.0 * unit()) * 100.0;
            const double v2 = (l.x2 - 2.0 * unit()) / (M.plotwidth - 5.0 * unit()) * 100.0;
            if (v1 <= 25.0 && 25.0 <= v2) {
                const double y = l.y1 + (25.0 - v1) / (v2 - v1) * (l.y2 - l.y1);
                EXPECT_NEAR(y, half, 2.0) << k;
                found = true;
            }
        }
        EXPECT_TRUE(found) << k;
    }
}

// Fe2+ titrated with Ce4+, past the equivalence: at 90 mL, 4.0 of the 9.0
// mmol of cerium are left as Ce4+ (fractions 4/9 and 5/9), and Fe2+ is a
// fraction 10^-((1.44 - 0.771) / 0.05916), about 5e-12, of the iron: on the
// bottom edge. Its curve reaches both edges exactly (early on it is all of
// the iron), on the frame's lines, and no species curve leaves the frame.
TEST_F(RedoxTitrationTest, DistributionFractionsAfterEquivalenceAndOnTheEdges)
{
    M.xinml = 1;
    ironCerium();
    const RecordingSurface g = draw(34);
    const double top = yscreen(0.0f);
    const double bottom = yscreen(1.0f);
    auto volume
        = [](double x) { return (x - 2.0 * unit()) / (M.plotwidth - 5.0 * unit()) * 100.0; };
    // The curve's height at 90 mL, interpolated along its segment there.
    auto heightAt90 = [&](int colour) {
        for (const auto& l : linesIn(g, palettecolor(colour))) {
            const double v1 = volume(l.x1);
            const double v2 = volume(l.x2);
            if (v1 <= 90.0 && 90.0 <= v2 && v2 > v1)
                return l.y1 + (90.0 - v1) / (v2 - v1) * (l.y2 - l.y1);
        }
        return std::numeric_limits<double>::quiet_NaN();
    };
    EXPECT_NEAR(heightAt90(2), yscreen(float(1.0 - 5.0 / 9.0)), 1.0); // Ce3+
    EXPECT_NEAR(heightAt90(3), yscreen(float(1.0 - 4.0 / 9.0)), 1.0); // Ce4+
    // Within the quarter unit by which the drawn curve may leave out points.
    EXPECT_NEAR(heightAt90(0), bottom, 0.25); // Fe2+
    EXPECT_NEAR(heightAt90(1), top, 0.25); // Fe3+
    bool ontop = false;
    bool onbottom = false;
    for (int k = 0; k <= 3; ++k)
        for (const auto& l : linesIn(g, palettecolor(k)))
            for (const double y : { l.y1, l.y2 }) {
                EXPECT_GE(y, top) << k;
                EXPECT_LE(y, bottom) << k;
                ontop = ontop || (k == 0 && y == top);
                onbottom = onbottom || (k == 0 && y == bottom);
            }
    EXPECT_TRUE(ontop);
    EXPECT_TRUE(onbottom);
}

// Every point of the titration curves is placed by the plot's mapping, in
// single precision as the frame and every other plot place theirs: a curve
// worked out in double precision would sit a fraction of a pixel off and
// change the drawn pixels. Iron with cerium, with the flask's reductant and
// as titrant, so that the curves run across the axis's ends.
TEST_F(RedoxTitrationTest, CurvePointsAreMappedInSinglePrecision)
{
    for (const int type : { 33, 34, 40 })
        for (const int role : { 0, 1 }) {
            SetUp(); // a fresh model for each case
            M.xinml = 1;
            ironCerium(role);
            const RecordingSurface g = draw(type);
            int points = 0;
            for (const auto& l : g.ofKind(RecordingSurface::Kind::Line))
                for (const double v : { l.x1, l.y1, l.x2, l.y2 }) {
                    EXPECT_EQ(double(float(v)), v) << type << " " << role;
                    ++points;
                }
            EXPECT_GT(points, 40) << type << " " << role;
        }
}

// With a solid lowest state (Cu(s), Cu+, Cu2+) the dissolved states keep the
// colours of their species, as the legend shows them; the solid's colour
// draws nothing.
TEST_F(RedoxTitrationTest, DistributionWithASolidReductant)
{
    M.xinml = 1;
    setTitration(1, { { 0.52f, 1, 0 }, { 0.153f, 1, 0 } }, { { 1.44f, 1, 0 } });
    M.firstsolid(1) = 1;
    const RecordingSurface g = draw(34);
    EXPECT_TRUE(linesIn(g, palettecolor(0)).empty());
    EXPECT_FALSE(linesIn(g, palettecolor(1)).empty());
    EXPECT_FALSE(linesIn(g, palettecolor(2)).empty());
    // Ce3+ and Ce4+ follow the two reductant rows.
    EXPECT_FALSE(linesIn(g, palettecolor(3)).empty());
    EXPECT_FALSE(linesIn(g, palettecolor(4)).empty());
}

TEST_F(RedoxTitrationTest, StackedTitrationDrawsSeriesOneAtNinePhValues)
{
    M.xinml = 1;
    tinIron();
    M.ph(1) = 5.0f;
    M.seriescount = 1;
    const Module1 before = M;
    const RecordingSurface g = draw(40);
    // The nine titrations are drawn, not stored: the user's series stay.
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_EQ(M.ph(1), 5.0f);
    EXPECT_TRUE(M.ph == before.ph && M.rtitnum == before.rtitnum && M.conc == before.conc);
    for (int s = 1; s <= 9; ++s)
        EXPECT_FALSE(linesIn(g, palettecolor(s - 1)).empty()) << s;
    // Nine labels "pH = .00  " .. "pH = 8.00  " (the pattern "#.00" drops a
    // lone zero before the point), stacked up from the bottom with the
    // reductant in the flask: pH 8 lowest.
    std::vector<RecordingSurface::Op> labels;
    for (const auto& t : g.texts())
        if (t.text.startsWith(QLatin1String("pH = ")))
            labels.push_back(t);
    ASSERT_EQ(labels.size(), 9u);
    EXPECT_EQ(labels.front().text, QStringLiteral("pH = .00  "));
    EXPECT_EQ(labels[1].text, QStringLiteral("pH = 1.00  "));
    EXPECT_EQ(labels.back().text, QStringLiteral("pH = 8.00  "));
    EXPECT_GT(labels.back().y1, labels.front().y1);
    // Right-aligned at the end of the axis (fixed metrics: a character is half the text size).
    const auto& first = labels.front();
    EXPECT_NEAR(first.x1 + 0.5 * first.textSize * first.text.size(), xscreen(1.0f), 1e-3);
    EXPECT_DOUBLE_EQ(first.textSize, lay.fontsize - 3.0);
    EXPECT_EQ(labels[3].color, palettecolor(3));

    // With the reductant in the buret the labels stack down from the top, pH 0 highest.
    M.reductantrole(1) = 1;
    std::vector<double> ys;
    for (const auto& t : draw(40).texts())
        if (t.text.startsWith(QLatin1String("pH = ")))
            ys.push_back(t.y1);
    ASSERT_EQ(ys.size(), 9u);
    EXPECT_LT(ys.front(), ys.back());
    EXPECT_NEAR(ys.front(), yscreen(0.0f) + (lay.fontsize - 3.0) * 1.4, 1e-3);
}
