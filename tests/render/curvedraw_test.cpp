#include "render/curvedraw.h"

#include "render/chords.h"
#include "render/surface.h"

#include "common/testsupport.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

using Kind = RecordingSurface::Kind;

// A polyline through the points as connected segments.
Lines through(std::initializer_list<std::pair<double, double>> points)
{
    Lines out;
    const auto* p = points.begin();
    for (const auto* q = p + 1; q != points.end(); ++p, ++q)
        out.push_back({ p->first, p->second, q->first, q->second });
    return out;
}

std::vector<RecordingSurface::Op> drawn(const Lines& lines)
{
    RecordingSurface g;
    drawlines(g, lines);
    return g.ofKind(Kind::Line);
}

TEST(DrawLines, StraightRunsBecomeFewSegmentsWithTheSameEnds)
{
    Lines flat;
    for (int k = 0; k < 100; ++k)
        flat.push_back({ 10.0 + k, 50.0, 11.0 + k, 50.0 });
    const auto ops = drawn(flat);
    EXPECT_LE(ops.size(), 5u);
    EXPECT_EQ(ops.front().x1, 10.0);
    EXPECT_EQ(ops.back().x2, 110.0);
    for (std::size_t k = 1; k < ops.size(); ++k)
        EXPECT_EQ(ops[k].x1, ops[k - 1].x2);
}

TEST(DrawLines, CornersAndVisibleBendsStay)
{
    // A right angle and a bend of 1 device unit keep their middle point.
    for (const Lines& bent : { through({ { 0, 0 }, { 10, 0 }, { 10, 10 } }),
             through({ { 0, 0 }, { 5, 1 }, { 10, 0 } }) }) {
        const auto ops = drawn(bent);
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(ops[0].x2, bent[0].x2);
        EXPECT_EQ(ops[0].y2, bent[0].y2);
    }
    // Doubling back along the same line is not straight either.
    EXPECT_EQ(drawn(through({ { 0, 0 }, { 10, 0 }, { 5, 0 } })).size(), 2u);
    // A wiggle of a tenth of a unit is.
    EXPECT_EQ(drawn(through({ { 0, 0 }, { 5, 0.1 }, { 10, 0 } })).size(), 1u);
}

TEST(DrawLines, SeparateSegmentsAndBadPointsStaySeparate)
{
    Lines gaps { { 0, 0, 10, 0 }, { 11, 0, 20, 0 } };
    EXPECT_EQ(drawn(gaps).size(), 2u);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    RecordingSurface g;
    drawlines(g, through({ { 0, 0 }, { nan, 5 }, { 10, 0 } }));
    EXPECT_TRUE(g.ofKind(Kind::Line).empty());
    EXPECT_EQ(g.droppedCount(), 2);

    // Many steps on one point (a titration crowding at its start) draw as
    // one point, not as hundreds.
    Lines crowd;
    for (int k = 0; k < 200; ++k)
        crowd.push_back({ 5.0, 5.0, 5.0, 5.0 });
    EXPECT_LE(drawn(crowd).size(), 10u);
}

// Species curves run along levels (a fraction of 0 or 1) for much of their
// length, and come down to them from within a quarter unit. drawlines must
// choose exactly the chords chordpoints chooses for the same points, level
// runs or not; the points are placed on the device's float grid as the
// renderers place them.
TEST(DrawLines, LevelRunsGiveTheChordsOfThePlainRule)
{
    auto device = [](double v) { return double(float(v)); };
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
    };
    std::vector<Case> cases;
    // A fraction rising from 0 to 1 and one falling to a level a little
    // off the bottom, many steps along each level.
    for (const double tail : { 0.0, 0.1, 0.24, 0.2499, 0.25, 0.3, -0.2 }) {
        Case c { "sigmoid with a tail", {} };
        for (int k = 0; k <= 120; ++k) {
            const double f = 1.0 / (1.0 + std::exp(-(k - 40) * 0.4));
            const double y = k > 70 ? 700.0 - tail : 700.0 - 600.0 * f;
            c.points.push_back({ device(76.0 + 7.4464 * k), device(y) });
        }
        cases.push_back(c);
    }
    // Steps along a level that shrink to nothing, and go back.
    Case shrink { "steps shrinking along a level", { { 0, 50 } } };
    for (double x = 1.0, step = 8.0; step > 1e-18; step /= 4.0, x += step)
        shrink.points.push_back({ x, 50.1 });
    shrink.points.push_back({ 0, 50.1 });
    shrink.points.push_back({ 20, 50.1 });
    cases.push_back(shrink);
    cases.push_back(
        { "a level walked leftwards", { { 100, 5 }, { 80, 5 }, { 60, 5 }, { 40, 5 } } });
    cases.push_back({ "two levels a tenth apart",
        { { 0, 5 }, { 10, 5 }, { 20, 5.1 }, { 30, 5.1 }, { 40, 5.1 }, { 50, 5 }, { 60, 5 },
            { 70, 5.2 }, { 80, 5.2 } } });
    // Random curves of level runs and jumps, on the float grid.
    std::mt19937 random(26);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int n = 0; n < 200; ++n) {
        Case c { "random levels", {} };
        double x = 50.0 * unit(random), y = 300.0;
        for (int k = 0; k < 150; ++k) {
            const double r = unit(random);
            if (r < 0.08)
                y += 40.0 * (unit(random) - 0.5); // a jump
            else if (r < 0.2)
                y += 0.3 * (unit(random) - 0.5); // within about a quarter unit
            x += r < 0.95 ? 5.0 * unit(random) + 1e-3 : -3.0 * unit(random);
            c.points.push_back({ device(x), device(y) });
        }
        cases.push_back(c);
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines lines;
        std::vector<QPointF> points;
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            points.push_back({ c.points[k].first, c.points[k].second });
            if (k > 0)
                lines.push_back({ c.points[k - 1].first, c.points[k - 1].second, c.points[k].first,
                    c.points[k].second });
        }
        const auto ops = drawn(lines);
        const std::vector<QPointF> kept = chordpoints(points);
        ASSERT_EQ(ops.size() + 1, kept.size());
        for (std::size_t k = 0; k < ops.size(); ++k) {
            EXPECT_EQ(QPointF(ops[k].x1, ops[k].y1), kept[k]) << k;
            EXPECT_EQ(QPointF(ops[k].x2, ops[k].y2), kept[k + 1]) << k;
        }
    }
}

// Steps of the metal-ligand and precipitation titrations: counted when an
// end lies strictly inside 0 < x < xmax, cut at the edges along x.
TEST(TitrationSteps, CutAtTheEdges)
{
    const struct {
        double xp, x;
        bool handled;
        double cxp, cx, cyp, cy; // the ends after cutting
    } cases[] = {
        { 0.5, 1.5, true, 0.5, 1.5, 1.0, 3.0 }, // inside
        { -1.0, 1.0, true, 0.0, 1.0, 2.0, 3.0 }, // enters on the left
        { 1.0, 3.0, true, 1.0, 2.0, 1.0, 2.0 }, // leaves on the right
        { 1.0, -1.0, true, 1.0, 0.0, 1.0, 2.0 }, // leaves on the left
        { 4.0, 1.0, true, 2.0, 1.0, 1.0 + 2.0 * 2.0 / 3.0, 3.0 }, // enters on the right
        { -1.0, -0.5, false, -1.0, -0.5, 1.0, 3.0 }, // outside
        { 3.0, 5.0, false, 3.0, 5.0, 1.0, 3.0 },
        { 0.0, 2.0, false, 0.0, 2.0, 1.0, 3.0 }, // on the edges only
    };
    for (const auto& c : cases) {
        TitrationStep st { c.xp, c.x, { 1.0, -1.0 }, { 3.0, -3.0 } };
        EXPECT_EQ(cuttitrationstep(st, 2.0), c.handled) << c.xp << " " << c.x;
        if (!c.handled)
            continue;
        EXPECT_DOUBLE_EQ(st.xp, c.cxp) << c.xp << " " << c.x;
        EXPECT_DOUBLE_EQ(st.x, c.cx) << c.xp << " " << c.x;
        EXPECT_NEAR(st.yp[0], c.cyp, 1e-12) << c.xp << " " << c.x;
        EXPECT_NEAR(st.y[0], c.cy, 1e-12) << c.xp << " " << c.x;
        // The second curve is cut at the same x.
        EXPECT_NEAR(st.yp[1], -c.cyp, 1e-12);
        EXPECT_NEAR(st.y[1], -c.cy, 1e-12);
    }
}

} // namespace
