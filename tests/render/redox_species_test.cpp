#include "redox_fixture.h"
#include "render/palette.h"

#include "core/redox.h"
#include "render/renderers.h"

#include <algorithm>
#include <cmath>
#include <limits>

class RedoxSpeciesTest : public RedoxTest {
protected:
    // Fe(s), Fe2+, Fe3+: E° -0.44 V (2 e-) and 0.771 V (1 e-), 0.1 mol/L.
    void iron(int s = 1)
    {
        setSpecies(s, { QStringLiteral("Fe(s)"), QStringLiteral("Fe+2"), QStringLiteral("Fe+3") },
            { { -0.44f, 2, 0 }, { 0.771f, 1, 0 } });
    }
    RecordingSurface draw(int type)
    {
        M.plottype = type;
        RecordingSurface g;
        display30(g);
        return g;
    }
    // Device x of a potential on the species plots (margin 4).
    double xOf(double E) const
    {
        return 2.0 * unit()
            + (E - lay.xmin) / (double(lay.xmax) - lay.xmin) * (M.plotwidth - 4.0 * unit());
    }
};

TEST_F(RedoxSpeciesTest, IronRangeAndGrid)
{
    iron();
    const RecordingSurface g = draw(31);
    EXPECT_FLOAT_EQ(lay.xmin, -1.0f);
    EXPECT_FLOAT_EQ(lay.xmax, 2.0f);
    EXPECT_EQ(lay.margin, 4); // as xOf maps the potentials
    // The solid takes no part: Fe2+ (colour 1) and Fe3+ (colour 2) run as
    // unbroken curves across the whole axis.
    EXPECT_TRUE(linesIn(g, palettecolor(0)).empty());
    for (int k : { 1, 2 }) {
        const auto curve = linesIn(g, palettecolor(k));
        ASSERT_FALSE(curve.empty());
        EXPECT_NEAR(curve.front().x1, xOf(-1.0), 1e-3);
        EXPECT_NEAR(curve.back().x2, xOf(2.0), 1e-3);
        for (std::size_t i = 1; i < curve.size(); ++i)
            EXPECT_EQ(curve[i].x1, curve[i - 1].x2);
        // At E° = 0.771 V the two ions are half and half.
        bool crossed = false;
        for (const auto& l : curve) {
            const double y = yscreen(0.5f);
            if ((l.y1 - y) * (l.y2 - y) <= 0.0 && l.y1 != l.y2) {
                EXPECT_NEAR(l.x1 + (y - l.y1) / (l.y2 - l.y1) * (l.x2 - l.x1), xOf(0.771), 0.5)
                    << k;
                crossed = true;
            }
        }
        EXPECT_TRUE(crossed) << k;
    }
}

TEST_F(RedoxSpeciesTest, OnlyFirstAndLastPotentialSetTheRange)
{
    // Manganese: the couple at 2.258 V lies outside the -2..2 V axis.
    setSpecies(1,
        { QStringLiteral("Mn(s)"), QStringLiteral("Mn+2"), QStringLiteral("Mn+3"),
            QStringLiteral("MnO2"), QStringLiteral("MnO4-2"), QStringLiteral("MnO4-") },
        { { -1.182f, 2, 0 }, { 1.56f, 1, 0 }, { 0.90f, 1, 4 }, { 2.258f, 2, 4 }, { 0.56f, 1, 0 } });
    draw(32);
    EXPECT_FLOAT_EQ(lay.xmin, -2.0f);
    EXPECT_FLOAT_EQ(lay.xmax, 2.0f);
    // An overlaid series widens the range.
    setSpecies(2, { QStringLiteral("A"), QStringLiteral("B") }, { { 2.7f, 1, 0 } });
    M.seriescount = 2;
    draw(31);
    EXPECT_FLOAT_EQ(lay.xmax, 4.0f);
}

TEST_F(RedoxSpeciesTest, SolidBoundaryInTheLogPlot)
{
    iron();
    double eb = 0.0;
    ASSERT_TRUE(redox::solidBoundary(M, 1, eb));
    // Eb = -0.44 + (0.05916 / 2) log 0.1
    EXPECT_NEAR(eb, -0.44 - 0.05916 / 2.0, 1e-6);
    const RecordingSurface g = draw(32);
    EXPECT_FLOAT_EQ(lay.ymax, 9.0f);
    // The solid along the top edge from the left edge to Eb.
    const auto solid = linesIn(g, palettecolor(0));
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_NEAR(solid[0].x1, xscreen(0.0f), 1e-3);
    EXPECT_NEAR(solid[0].x2, xOf(eb), 1e-2);
    EXPECT_NEAR(solid[0].y1, yscreen(0.0f), 1e-3);
    // Below Eb Fe2+ falls 2 / 0.05916 decades per volt and enters the plot
    // (log C = -9) at -0.44 - 9 x 0.05916 / 2 V.
    const auto fe2 = linesIn(g, palettecolor(1));
    ASSERT_FALSE(fe2.empty());
    const double entry = -0.44 - 9.0 * 0.05916 / 2.0;
    const double step = 1.0 / redox::speciesDensity(M);
    EXPECT_NEAR((fe2.front().x1 - xOf(0.0)) / (xOf(1.0) - xOf(0.0)), entry, step + 1e-6);
    // log C = 2 (E + 0.44) / 0.05916 just above the entry.
    const double E = entry + 0.05;
    EXPECT_NEAR(redox::solidLogConc(M, E, 1), -9.0 + 2.0 * 0.05 / 0.05916, 1e-6);
    // A double click's scale toggles the depth to 5.
    M.scaletoggle = 1;
    draw(32);
    EXPECT_FLOAT_EQ(lay.ymax, 5.0f);
    draw(31);
    EXPECT_FLOAT_EQ(lay.ymax, 0.0f);
}

TEST_F(RedoxSpeciesTest, DistributionCurvesPassEveryGridPoint)
{
    // The long flat stretches of a distribution and of a log plot are
    // passed over quickly; the curves must still run within a quarter unit
    // of every grid point's fraction or log C. Fractions by Nernst: a chain's state k over state 0
    // is 10^(sum over its rows of (E - E°) n / 0.05916 + m pH).
    struct Case {
        const char* what;
        QStringList names;
        std::vector<Row> rows;
        float pH;
    };
    const Case cases[] = {
        { "iron", { QStringLiteral("Fe(s)"), QStringLiteral("Fe+2"), QStringLiteral("Fe+3") },
            { { -0.44f, 2, 0 }, { 0.771f, 1, 0 } }, 0.0f },
        { "nitrogen at pH 7",
            { QStringLiteral("NH4+"), QStringLiteral("N2H5+"), QStringLiteral("NH3OH+"),
                QStringLiteral("N2"), QStringLiteral("N2O"), QStringLiteral("NO"),
                QStringLiteral("HNO2"), QStringLiteral("NO3-") },
            { { 0.27f, 6, 8 }, { -1.87f, 2, 0 }, { -0.23f, 2, 2 }, { 1.77f, 2, 2 }, { 1.59f, 1, 1 },
                { 1.0f, 1, 1 }, { 0.79f, 1, 0 } },
            7.0f },
    };
    for (int resolution : { 0, 4 }) {
        for (int type : { 31, 32 }) {
            for (const Case& c : cases) {
                M.resolution = resolution;
                setSpecies(1, c.names, c.rows, c.pH);
                // (The log plot draws the solid's first dissolved species on a
                // line of its own below Eb.)
                if (type == 32 && M.firstsolid(1) == 1)
                    continue;
                const RecordingSurface g = draw(type);
                const int fs = M.firstsolid(1);
                const int density = redox::speciesDensity(M);
                for (int k = fs; k < int(c.names.size()); ++k) {
                    const auto curve = linesIn(g, palettecolor(k));
                    // (A log plot may have no point of a species on its axis;
                    // any point it has is looked for below.)
                    if (type == 31) {
                        ASSERT_FALSE(curve.empty()) << c.what << " " << k;
                    }
                    for (long long j = std::llround(lay.xmin * density);
                         j <= std::llround(double(lay.xmax) * density); ++j) {
                        const double E = double(j) / density;
                        double logs[8] = {};
                        double top = 0.0;
                        for (int r = fs + 1; r < int(c.names.size()); ++r) {
                            const Row& row = c.rows[r - 1];
                            logs[r - fs] = logs[r - fs - 1] + (E - row.e0) * row.n / 0.05916
                                + row.m * double(c.pH);
                            top = std::max(top, logs[r - fs]);
                        }
                        double sum = 0.0;
                        for (int r = 0; r < int(c.names.size()) - fs; ++r)
                            sum += std::pow(10.0, logs[r] - top);
                        const double f = std::pow(10.0, logs[k - fs] - top) / sum;
                        const double x = xOf(E);
                        // Log C on a 9-decade axis (0.1 mol/L); only what lies on it.
                        const double logC = std::log10(M.conc(1) * f);
                        if (type == 32 && !(logC > -lay.ymax + 0.01))
                            continue;
                        const double y = type == 31
                            ? yscreen(1.0f) + f * (yscreen(0.0f) - yscreen(1.0f))
                            : yscreen(0.0f) - logC / lay.ymax * (yscreen(1.0f) - yscreen(0.0f));
                        double best = 1e9;
                        for (const auto& l : curve) {
                            const double dx = l.x2 - l.x1;
                            const double dy = l.y2 - l.y1;
                            const double len2 = dx * dx + dy * dy;
                            const double t = len2 > 0.0
                                ? std::clamp(((x - l.x1) * dx + (y - l.y1) * dy) / len2, 0.0, 1.0)
                                : 0.0;
                            best = std::min(best, std::hypot(x - l.x1 - t * dx, y - l.y1 - t * dy));
                        }
                        EXPECT_LT(best, 0.3) << c.what << " type " << type << " res " << resolution
                                             << " species " << k << " at " << E << " V";
                    }
                }
            }
        }
    }
}

TEST_F(RedoxSpeciesTest, SolveTypesDrawTheSameCurves)
{
    iron();
    const auto lines
        = [](const RecordingSurface& g) { return g.ofKind(RecordingSurface::Kind::Line).size(); };
    EXPECT_EQ(lines(draw(37)), lines(draw(31)));
    EXPECT_EQ(lines(draw(38)), lines(draw(32)));
}

TEST_F(RedoxSpeciesTest, RangesThatAreNotFiniteAreCapped)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (float e : { 1e30f, -1e30f, inf, -inf, std::numeric_limits<float>::quiet_NaN() }) {
        setSpecies(1, { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") },
            { { e, 1, 0 }, { e, 0, 0 } });
        for (int type : { 31, 32 }) {
            draw(type);
            EXPECT_GE(lay.xmin, -redox::rangecap);
            EXPECT_LE(lay.xmax, redox::rangecap);
        }
    }
}

TEST_F(RedoxSpeciesTest, OtherCodesDrawNothing)
{
    iron();
    // (36, the voltammogram, is drawn by its own renderer.)
    for (int type : { 30, 60 }) {
        const RecordingSurface g = draw(type);
        EXPECT_TRUE(g.ops().empty()) << type;
    }
}

TEST_F(RedoxSpeciesTest, LogPlotDrawsOnlyConcentrationsItHas)
{
    // A species has a log C only where it has a concentration: none given
    // (0 mol/L), or so little that no number holds it (an eight-electron
    // step hundreds of decades away), is below the bottom edge, never a line
    // at log C = 0 along the top.
    struct Case {
        const char* what;
        float conc;
        float e0low, e0high, n;
    };
    const Case cases[] = {
        { "no concentration", 0.0f, 0.0f, 0.771f, 1.0f },
        { "hundreds of decades down", 0.1f, -2.0f, 2.0f, 8.0f },
    };
    for (const Case& c : cases) {
        setSpecies(1, { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") },
            { { c.e0low, c.n, 0 }, { c.e0high, c.n, 0 } }, 0.0f, c.conc);
        const RecordingSurface g = draw(32);
        // log C <= log 0.1 = -1 on a 9-decade axis.
        const double highest = yscreen(float(1.0 / 9.0)) - 1e-3;
        int drawn = 0;
        for (int k : { 0, 1, 2 })
            for (const auto& l : linesIn(g, palettecolor(k))) {
                EXPECT_GE(std::min(l.y1, l.y2), highest) << c.what << " species " << k;
                ++drawn;
            }
        if (c.conc > 0.0f)
            EXPECT_GT(drawn, 0) << c.what;
        else
            EXPECT_EQ(drawn, 0) << c.what;
    }
}
