#include "redox_fixture.h"
#include "render/palette.h"

#include "core/redox.h"
#include "render/renderers.h"

class FrostTest : public RedoxTest {
protected:
    void iron(int s = 1)
    {
        setSpecies(s, { QStringLiteral("Fe(s)"), QStringLiteral("Fe+2"), QStringLiteral("Fe+3") },
            { { -0.44f, 2, 0 }, { 0.771f, 1, 0 } });
    }
    RecordingSurface draw()
    {
        M.plottype = 35;
        RecordingSurface g;
        display30(g);
        return g;
    }
    // The plotted (oxidation state, nE) of each filled circle's centre.
    std::vector<std::pair<double, double>> points(const RecordingSurface& g) const
    {
        std::vector<std::pair<double, double>> out;
        for (const auto& o : g.ofKind(RecordingSurface::Kind::FillOval))
            out.emplace_back(plotX(o.x1 + o.x2 / 2.0, 5), plotY(o.y1 + o.y2 / 2.0));
        return out;
    }
};

TEST_F(FrostTest, IronPoints)
{
    iron();
    const RecordingSurface g = draw();
    // Fe 0, Fe2+ 2 x -0.44 = -0.88, Fe3+ -0.88 + 0.771 = -0.109 volt-equivalents.
    EXPECT_FLOAT_EQ(lay.xmin, 0.0f);
    EXPECT_FLOAT_EQ(lay.xmax, 3.0f);
    EXPECT_FLOAT_EQ(lay.ymin, -2.0f);
    EXPECT_FLOAT_EQ(lay.ymax, 1.0f);
    const auto p = points(g);
    ASSERT_EQ(p.size(), 3u);
    const double expected[3][2] = { { 0, 0 }, { 2, -0.88 }, { 3, -0.109 } };
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(p[k].first, expected[k][0], 1e-4) << k;
        EXPECT_NEAR(p[k].second, expected[k][1], 1e-4) << k;
    }
    // Circles in the species colours; the label of species 0 right of its
    // point, of the last species left of it.
    const auto ovals = g.ofKind(RecordingSurface::Kind::FillOval);
    EXPECT_EQ(ovals[1].color, palettecolor(1));
    EXPECT_DOUBLE_EQ(ovals[0].x2, 10.0);
    // The labels are the texts drawn after the frame, with the points.
    std::vector<RecordingSurface::Op> texts;
    bool points = false;
    for (const auto& op : g.ops()) {
        points = points || op.kind == RecordingSurface::Kind::FillOval;
        if (points && op.kind == RecordingSurface::Kind::Text)
            texts.push_back(op);
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_GT(texts[0].x1, ovals[0].x1 + 5.0);
    EXPECT_LT(texts[2].x1 + 0.5 * texts[2].textSize * texts[2].text.size(), ovals[2].x1 + 5.0);
    EXPECT_EQ(lay.margin, 5); // as plotX reads the points
}

TEST_F(FrostTest, ElementAndPh)
{
    // Species 1 marked as the element, first half reaction 1 e-: the axis
    // starts at oxidation state -1 and nE is measured from species 1.
    setSpecies(1, { QStringLiteral("A-"), QStringLiteral("A"), QStringLiteral("A+") },
        { { 0.5f, 1, 0 }, { 1.0f, 1, 0 } }, 0.0f, 0.1f, 1);
    const auto p = points(draw());
    EXPECT_FLOAT_EQ(lay.xmin, -1.0f);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0].first, -1.0, 1e-4);
    EXPECT_NEAR(p[0].second, -0.5, 1e-4);
    EXPECT_NEAR(p[1].second, 0.0, 1e-4);
    EXPECT_NEAR(p[2].second, 1.0, 1e-4);

    // m = 4, n = 2: at pH 7 species 1 and above lie 0.05916 x 4 x 7 lower.
    setSpecies(1, { QStringLiteral("B"), QStringLiteral("BO2"), QStringLiteral("BO2+") },
        { { 1.0f, 2, 4 }, { 1.0f, 1, 0 } }, 7.0f);
    const redox::FrostSeries f = redox::frostSeries(M, 1);
    EXPECT_NEAR(f.N[1], 2.0 - 0.05916 * 4 * 7, 1e-6);
    EXPECT_NEAR(f.N[2], 3.0 - 0.05916 * 4 * 7, 1e-6);
}

// A mark beyond the species in use (left from a larger data set) falls back
// to species 0 instead of reading values that were never computed.
TEST_F(FrostTest, ElementBeyondTheLastSpecies)
{
    iron();
    M.elementspecies(1) = 8;
    const redox::FrostSeries f = redox::frostSeries(M, 1);
    EXPECT_EQ(f.element, 0);
    const auto p = points(draw());
    EXPECT_FLOAT_EQ(lay.xmin, 0.0f);
    EXPECT_FLOAT_EQ(lay.ymin, -2.0f);
    EXPECT_FLOAT_EQ(lay.ymax, 1.0f);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[1].second, -0.88, 1e-4);
}

TEST_F(FrostTest, SingleSpeciesAndOverlay)
{
    setSpecies(1, { QStringLiteral("X") }, {});
    draw();
    EXPECT_FLOAT_EQ(lay.xmin, 0.0f);
    EXPECT_FLOAT_EQ(lay.xmax, 4.0f);
    EXPECT_FLOAT_EQ(lay.ymin, -1.0f);
    EXPECT_FLOAT_EQ(lay.ymax, 1.0f);

    iron(1);
    iron(2);
    M.ph(2) = 7.0f;
    M.seriescount = 2;
    EXPECT_EQ(points(draw()).size(), 6u);
}
