#include "render/curvedraw.h"

#include "render/surface.h"

#include "common/testsupport.h"

#include <cmath>
#include <limits>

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
