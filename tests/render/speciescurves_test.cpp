#include "common/modelplot.h"
#include "render/speciescurves.h"

#include "core/module1.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/surface.h"

#include "common/testsupport.h"

#include <cmath>

namespace {

using Kind = RecordingSurface::Kind;

std::vector<RecordingSurface::Op> strokes(const RecordingSurface& g)
{
    return g.ofKind(Kind::Line);
}

class TitrationCurvesTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        setgeometry(1000, 750);
    }
};

TEST_F(TitrationCurvesTest, ACrowdedTailDrawsTheStrokesOfEveryStep)
{
    // A titration levelling off: a step of no length where it starts, a
    // rise, forty steps that stay on one point, a turn, then a gap and a
    // step of no length standing alone.
    Lines steps { { 100, 400, 100, 400 } };
    for (int k = 0; k < 30; ++k)
        steps.push_back({ 100.0 + 10 * k, 400.0 - 5 * k, 110.0 + 10 * k, 395.0 - 5 * k });
    for (int k = 0; k < 40; ++k)
        steps.push_back({ 400, 250, 400, 250 });
    steps.push_back({ 400, 250, 420, 300 });
    steps.push_back({ 420, 300, 420, 300 });
    steps.push_back({ 600, 100, 600, 100 });

    RecordingSurface all, collected;
    drawlines(all, steps);
    const Plot plot = modelplot();
    TitrationCurves curves(plot);
    curves.begin(0);
    for (const Line& l : steps)
        curves.curve(l.x1, l.y1, l.x2, l.y2);
    curves.draw(collected, nearblack());

    const auto a = strokes(all);
    const auto b = strokes(collected);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a[k].x1, b[k].x1);
        EXPECT_EQ(a[k].y1, b[k].y1);
        EXPECT_EQ(a[k].x2, b[k].x2);
        EXPECT_EQ(a[k].y2, b[k].y2);
    }
    // The rise is one chord from where the curve starts to where it levels
    // off, and the lone step after the gap is still drawn, as a dot.
    EXPECT_EQ(b.front().x1, 100.0);
    EXPECT_EQ(b.front().x2, 400.0);
    EXPECT_EQ(b.back().x1, 600.0);
    EXPECT_EQ(b.back().x2, 600.0);
}

TEST_F(TitrationCurvesTest, SpeciesRunFromTheTopAtOneToTheBottomAtZeroAndTheCurveTurnsBlack)
{
    const QColor series = palettecolor(3);
    const Plot plot = modelplot();
    TitrationCurves curves(plot);
    curves.begin(2);
    curves.curve(100, 500, 200, 450);
    EXPECT_TRUE(curves.coloured());
    const double before[2] = { 1.0, 0.0 };
    const double after[2] = { 0.25, 0.75 };
    curves.species(200, 300, before, after);
    EXPECT_FALSE(curves.coloured());
    curves.curve(200, 450, 300, 300);

    RecordingSurface g;
    curves.draw(g, series);
    const auto ops = strokes(g);
    ASSERT_EQ(ops.size(), 4u);
    // In the series colour until the species start.
    EXPECT_EQ(ops[0].color, series);
    EXPECT_EQ(ops[0].x2, 200.0);
    // Species 0 falls from the top edge to a quarter of the way up, species
    // 1 rises from the bottom edge to three quarters.
    EXPECT_EQ(ops[1].color, palettecolor(0));
    EXPECT_DOUBLE_EQ(ops[1].y1, yscreen(0.0f));
    EXPECT_DOUBLE_EQ(ops[1].y2, yscreen(0.75f));
    EXPECT_EQ(ops[2].color, palettecolor(1));
    EXPECT_DOUBLE_EQ(ops[2].y1, yscreen(1.0f));
    EXPECT_DOUBLE_EQ(ops[2].y2, yscreen(0.25f));
    // The rest of the curve near-black, drawn last.
    EXPECT_EQ(ops[3].color, nearblack());
    EXPECT_EQ(ops[3].x1, 200.0);
    EXPECT_EQ(ops[3].y2, 300.0);
}

} // namespace

// An acid HmA that gives up m protons at once (m = 1: a monoprotic acid), of
// total C on a log C axis ymax deep, pH 0-14, r = Ka / [H+]:
// log[HmA] = log C - log(1 + r^m), log[A] = log C - log(1 + r^-m).
// Worked by hand, the depth-1 crossing of each species: HmA leaves through
// the bottom where r^m = 10^(ymax + log C) - 1, A enters from it where
// r^-m = 10^(ymax + log C) - 1. Each curve starts (enters) or ends (leaves)
// there, and no step of it lies below the frame; m = 4 falls half a decade
// a step, so the step across the bottom has one end far below it.
TEST(LogConcentrationSegments, CurvesMeetTheBottomWhereTheirConcentrationDoes)
{
    struct Case {
        double pka, total;
        float ymax;
        int m;
        int species; // 0 HmA, 1 A
        bool enters;
        double crossing; // pH
    };
    const Case cases[] = {
        { 12.0, 1.0, 9.0f, 1, 1, true, 12.0 - std::log10(1e9 - 1.0) },
        { 4.76, 0.1, 9.0f, 1, 0, false, 4.76 + std::log10(1e8 - 1.0) },
        { 2.0, 1e-3, 5.0f, 1, 0, false, 2.0 + std::log10(99.0) },
        { 2.0, 1e-3, 5.0f, 1, 1, true, 2.0 - std::log10(99.0) },
        { 4.79, 0.1, 9.0f, 4, 0, false, 4.79 + std::log10(1e8 - 1.0) / 4 },
        { 9.21, 0.1, 9.0f, 4, 1, true, 9.21 - std::log10(1e8 - 1.0) / 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pKa " << c.pka << " species " << c.species);
        const double xmax = 14.0;
        const int n = 8;
        const StepPowers powers(n, 0, laststep(xmax, n));
        std::vector<Segment> out[2];
        logconcsegments(
            powers, n, xmax, c.ymax, c.total, 2, 2,
            [&](double h, double* f) {
                const double r = std::pow(std::pow(10.0, -c.pka) / h, c.m);
                f[0] = 1.0 / (1.0 + r);
                f[1] = r / (1.0 + r);
            },
            out);
        const std::vector<Segment>& segs = out[c.species];
        ASSERT_FALSE(segs.empty());
        for (const Segment& s : segs) {
            EXPECT_LE(s.d1, 1.0);
            EXPECT_LE(s.d2, 1.0);
        }
        // Where the straight log C line crosses: good to the chord's bend
        // and to the logarithm's single precision.
        if (c.enters) {
            EXPECT_NEAR(segs.front().u1 * xmax, c.crossing, 2e-3);
            EXPECT_DOUBLE_EQ(segs.front().d1, 1.0);
        } else {
            EXPECT_NEAR(segs.back().u2 * xmax, c.crossing, 2e-3);
            EXPECT_DOUBLE_EQ(segs.back().d2, 1.0);
        }
    }
}
