#include "redox_fixture.h"
#include "render/palette.h"

#include "core/redox.h"
#include "render/renderers.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

class PourbaixTest : public RedoxTest {
protected:
    struct PRow {
        QString name;
        float h2o, h, e, e0; // element + a H2O + b H+ + c e- = species, E°
    };
    // The iron example of the Pourbaix dialog.
    void iron(int s = 1)
    {
        const PRow rows[] = {
            { QStringLiteral("Fe+2"), 0, 0, -2, -0.440f },
            { QStringLiteral("Fe+3"), 0, 0, -3, -0.0363f },
            { QStringLiteral("Fe(OH)2(s)"), 2, -2, -2, -0.049f },
            { QStringLiteral("Fe(OH)3(s)"), 3, -3, -3, 0.0547f },
            { QStringLiteral("FeO4-2"), 4, -8, -6, 1.08f },
        };
        M.speciesnames(0, s) = QStringLiteral("Fe(s)");
        for (int k = 1; k <= 5; ++k) {
            const PRow& r = rows[k - 1];
            M.speciesnames(k, s) = r.name;
            M.pourbaixnum(0, k, s) = r.e0;
            M.pourbaixnum(1, k, s) = r.e;
            M.pourbaixnum(2, k, s) = r.h;
            M.pourbaixnum(3, k, s) = r.h2o;
        }
        M.nsteps(s) = 5;
        M.speciesnames(8, s) = QStringLiteral("H+");
        M.pourbaixemax = 2.0f;
        M.pourbaixemin = -2.0f;
    }
    QImage picture()
    {
        M.plottype = 39;
        QImage image(M.plotwidth, M.plotheight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface g(painter);
        display30(g);
        return image;
    }
    // Device point of (pH, E) with the diagram's limits (margin 5).
    QPoint at(double pH, double E) const
    {
        const double x = 2.0 * unit() + pH / 14.0 * (M.plotwidth - 5.0 * unit());
        const double y = 1.25 * unit()
            + (lay.ymax - E) / (double(lay.ymax) - lay.ymin) * (M.plotheight - 3.0 * unit());
        return QPoint(int(x), int(y));
    }
};

TEST_F(PourbaixTest, WaterLinesAtPh14)
{
    EXPECT_NEAR(redox::waterLine(14.0, false), -0.828, 5e-4);
    EXPECT_NEAR(redox::waterLine(14.0, true), 0.401, 5e-4);
    EXPECT_NEAR(redox::waterLine(0.0, true), 1.229, 1e-12);

    iron();
    M.plottype = 39;
    RecordingSurface g;
    display30(g);
    const auto lines = curveLines(g, nearblack());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(plotY(lines[0].y1), 0.0, 1e-4);
    EXPECT_NEAR(plotY(lines[0].y2), -0.828, 5e-4);
    EXPECT_NEAR(plotY(lines[1].y1), 1.229, 1e-4);
    EXPECT_NEAR(plotY(lines[1].y2), 0.401, 5e-4);

    // Another master ion: no water lines.
    M.speciesnames(8, 1) = QStringLiteral("OH-");
    g.clear();
    display30(g);
    EXPECT_TRUE(curveLines(g, nearblack()).empty());
}

// Any series reads its own rows: iron copied into a middle and the last
// series, with every neighbouring series' rows set to scores that would win
// everywhere, gives the same hand-worked species.
TEST_F(PourbaixTest, PredominantSpeciesOfEachSeriesFromItsOwnRows)
{
    iron();
    for (const int s : { 7, int(maxseries) }) {
        for (int k = 0; k <= 10; ++k)
            M.speciesnames(k, s) = M.speciesnames(k, 1);
        M.nsteps(s) = M.nsteps(1);
        for (int k = 0; k <= 7; ++k)
            for (int f = 0; f <= 3; ++f)
                M.pourbaixnum(f, k, s) = M.pourbaixnum(f, k, 1);
    }
    for (const int s : { 6, 8, int(maxseries) - 1 })
        for (int k = 0; k <= 7; ++k) {
            M.pourbaixnum(0, k, s) = 50.0f;
            M.pourbaixnum(1, k, s) = 10.0f;
            M.pourbaixnum(2, k, s) = -10.0f;
        }
    for (const int s : { 7, int(maxseries) }) {
        EXPECT_EQ(redox::pourbaixSpecies(M, 0.0f, 1.0f, s), 2) << s;
        EXPECT_EQ(redox::pourbaixSpecies(M, 0.0f, 0.5f, s), 1) << s;
        EXPECT_EQ(redox::pourbaixSpecies(M, 14.0f, -1.0f, s), 0) << s;
        EXPECT_EQ(redox::pourbaixSpecies(M, 14.0f, 0.0f, s), 4) << s;
    }
}

TEST_F(PourbaixTest, PredominantIronSpecies)
{
    iron();
    // By hand, L = c (E° - E) / 0.05916 - b pH against the element's 0:
    // pH 0, 1.0 V: Fe3+ 52.6 beats Fe2+ 48.7; pH 0, 0.5 V: Fe2+ 31.8 beats
    // Fe3+ 27.2; pH 14, -1.0 V: every other score is negative, Fe(s);
    // pH 14, 0 V: Fe(OH)3 39.2 beats Fe(OH)2 29.7.
    EXPECT_EQ(redox::pourbaixSpecies(M, 0.0f, 1.0f, 1), 2);
    EXPECT_EQ(redox::pourbaixSpecies(M, 0.0f, 0.5f, 1), 1);
    EXPECT_EQ(redox::pourbaixSpecies(M, 14.0f, -1.0f, 1), 0);
    EXPECT_EQ(redox::pourbaixSpecies(M, 14.0f, 0.0f, 1), 4);

    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(at(1.0, 1.2)), palettecolor(2));
    EXPECT_EQ(image.pixelColor(at(1.0, 0.3)), palettecolor(1));
    EXPECT_EQ(image.pixelColor(at(13.0, -1.5)), palettecolor(0));
    EXPECT_EQ(image.pixelColor(at(13.0, 0.2)), palettecolor(4));
    EXPECT_EQ(lay.margin, 5); // as at() finds the points
}

TEST_F(PourbaixTest, LimitsOutOfOrderOrMissing)
{
    iron();
    const QImage ordered = picture();
    // Typed the wrong way round: the same diagram, limits in order.
    M.pourbaixemax = -2.0f;
    M.pourbaixemin = 2.0f;
    EXPECT_EQ(picture(), ordered);
    EXPECT_FLOAT_EQ(lay.ymax, 2.0f);
    EXPECT_FLOAT_EQ(lay.ymin, -2.0f);

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float cases[][2] = { { 0, 0 }, { inf, -2 }, { 2, -inf }, { nan, 1 }, { 1, 1 } };
    for (const auto& c : cases) {
        M.pourbaixemax = c[0];
        M.pourbaixemin = c[1];
        picture();
        EXPECT_FLOAT_EQ(lay.ymax, 1.5f);
        EXPECT_FLOAT_EQ(lay.ymin, -1.5f);
    }
    // A range of one single-precision step: its rows lie beyond what a
    // single-precision counter can step through, and the grid still ends.
    M.pourbaixemax = 1.0f;
    M.pourbaixemin = std::nextafter(1.0f, 0.0f);
    picture();
    EXPECT_FLOAT_EQ(lay.ymax, 1.0f);

    // Huge limits are capped; the grid then has no rows, the lines still draw.
    M.pourbaixemax = 1e30f;
    M.pourbaixemin = -1e30f;
    M.plottype = 39;
    RecordingSurface g;
    display30(g);
    EXPECT_LE(lay.ymax, 100.0f);
    EXPECT_GE(lay.ymin, -100.0f);
    EXPECT_TRUE(g.ofKind(RecordingSurface::Kind::FillRect).empty());
    EXPECT_EQ(curveLines(g, nearblack()).size(), 2u);
}

TEST_F(PourbaixTest, OnlyTheElementFillsThePlot)
{
    M.speciesnames(0, 1) = QStringLiteral("X");
    M.nsteps(1) = 0;
    M.pourbaixemax = 2.0f;
    M.pourbaixemin = -2.0f;
    const QImage image = picture();
    for (double pH : { 0.5, 7.0, 13.5 })
        for (double E : { -1.9, 0.0, 1.9 })
            EXPECT_EQ(image.pixelColor(at(pH, E)), palettecolor(0)) << pH << " " << E;
}

TEST_F(PourbaixTest, XTitle)
{
    const std::pair<const char*, const char*> cases[] = { { "H+", "pH" }, { "OH-", "pOH" },
        { "", "pX" }, { "Cl-", "pCl" }, { "+Na", "p+Na" }, { "Ag", "pAg" } };
    for (const auto& [master, title] : cases)
        EXPECT_EQ(redox::pourbaixXTitle(QString::fromLatin1(master)), QString::fromLatin1(title));
}

// ---- Hand-worked boundaries, the water lines, rows with no name ----

class PourbaixBoundaryTest : public PourbaixTest {
protected:
    // The sulfur example as the dialog stores it.
    void sulfur(int s = 1)
    {
        const PRow rows[] = {
            { QStringLiteral("HSO4-"), 4, -7, -6, 0.333f },
            { QStringLiteral("SO4-2"), 4, -8, -6, 0.353f },
            { QStringLiteral("H2S"), 0, 2, 2, 0.144f },
            { QStringLiteral("HS-"), 0, 1, 2, -0.062f },
            { QStringLiteral("S-2"), 0, 0, 2, -0.444f },
        };
        M.speciesnames(0, s) = QStringLiteral("S(s)");
        for (int k = 1; k <= 5; ++k) {
            const PRow& r = rows[k - 1];
            M.speciesnames(k, s) = r.name;
            M.pourbaixnum(0, k, s) = r.e0;
            M.pourbaixnum(1, k, s) = r.e;
            M.pourbaixnum(2, k, s) = r.h;
            M.pourbaixnum(3, k, s) = r.h2o;
        }
        M.nsteps(s) = 5;
        M.speciesnames(8, s) = QStringLiteral("H+");
        M.pourbaixemax = 2.0f;
        M.pourbaixemin = -2.0f;
    }
    // The grid's cell at the default resolution: 80 / 14 -> 5 columns per
    // pH unit, 80 / (2 - -2) = 20 rows per volt.
    static constexpr double cellpH = 0.2;
    static constexpr double cellvolts = 0.05;

    // pH where the colour along potential E turns from colour a to colour b,
    // scanning from pH lo to hi; NaN when it never does.
    double boundarypH(const QImage& image, double E, double lo, double hi, QColor a, QColor b) const
    {
        // Midway between the last pixel of a and the first of b after it (an
        // edge pixel may be a blend of the two).
        const int y = at(0, E).y();
        int lasta = -1;
        for (int x = at(lo, E).x(); x <= at(hi, E).x(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == a)
                lasta = x;
            else if (c == b && lasta >= 0)
                return plotX(0.5 * (lasta + x), 5);
        }
        return std::nan("");
    }
};

TEST_F(PourbaixBoundaryTest, SulfurAcidBoundariesLieWhereTheHandWorkPutsThem)
{
    // SO4-2 against HSO4-: both take 6 e-, so the boundary is where one H+
    // more is worth the 0.020 V between them: pH = 6 (0.353 - 0.333) /
    // 0.05916 = 2.03. H2S against HS-: pH = 2 (0.144 + 0.062) / 0.05916 = 6.96.
    sulfur();
    const QImage image = picture();
    image.save(testOutputDir() + QStringLiteral("/pourbaix-sulfur.png"));
    EXPECT_NEAR(boundarypH(image, 1.0, 1.0, 3.0, palettecolor(1), palettecolor(2)), 2.03, cellpH);
    EXPECT_NEAR(boundarypH(image, -0.35, 6.0, 8.0, palettecolor(3), palettecolor(4)), 6.96, cellpH);
}

TEST_F(PourbaixBoundaryTest, IronCoupleBoundaryAtItsFormalPotential)
{
    // Fe3+ + e- = Fe2+: E° = 3 (-0.0363) - 2 (-0.440) = 0.771 V, a
    // horizontal line while both ions are dissolved (low pH).
    iron();
    const QImage image = picture();
    const int x = at(0.5, 0).x();
    double found = std::nan("");
    int lastfe2 = -1; // device y of the last Fe2+ pixel going up
    for (int y = at(0.5, 0.6).y(); y >= at(0.5, 0.95).y() && std::isnan(found); --y) {
        const QColor c = image.pixelColor(x, y);
        if (c == palettecolor(1))
            lastfe2 = y;
        else if (c == palettecolor(2) && lastfe2 >= 0)
            found = plotY(0.5 * (lastfe2 + y));
    }
    EXPECT_NEAR(found, 0.771, cellvolts);
}

TEST_F(PourbaixBoundaryTest, WaterLinesAtPh7)
{
    // H2: E = -0.05916 pH; O2: E = 1.229 - 0.05916 pH; at pH 7 -0.414 and 0.815 V.
    iron();
    M.plottype = 39;
    RecordingSurface g;
    display30(g);
    const auto lines = curveLines(g, nearblack());
    ASSERT_EQ(lines.size(), 2u);
    const double expected[] = { -0.414, 0.815 };
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& l = lines[i];
        const double xd = 2.0 * unit() + 7.0 / 14.0 * (M.plotwidth - 5.0 * unit()); // pH 7
        const double t = (xd - l.x1) / (l.x2 - l.x1);
        EXPECT_NEAR(plotY(l.y1 + t * (l.y2 - l.y1)), expected[i], 1e-3);
    }
}

TEST_F(PourbaixBoundaryTest, WaterLinesStayInsideTheFrame)
{
    iron();
    struct Case {
        float emax, emin;
        int lines; // how many of the two water lines cross the window
    };
    // A narrow window from -0.2 to 0.5 V holds part of both lines; one from
    // -0.1 to 0.1 V only the hydrogen line (oxygen stays above 0.401 V up to
    // pH 14); one above 1.3 V neither; the full window both, end to end.
    const Case cases[]
        = { { 0.5f, -0.2f, 2 }, { 0.1f, -0.1f, 1 }, { 2.0f, 1.5f, 0 }, { 2.0f, -2.0f, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emax);
        M.pourbaixemax = c.emax;
        M.pourbaixemin = c.emin;
        M.plottype = 39;
        RecordingSurface g;
        display30(g);
        const auto lines = curveLines(g, nearblack());
        ASSERT_EQ(int(lines.size()), c.lines);
        const double left = xscreen(0.0f), right = xscreen(1.0f);
        const double top = yscreen(0.0f), bottom = yscreen(1.0f);
        for (const auto& l : lines) {
            for (double x : { l.x1, l.x2 }) {
                EXPECT_GE(x, left - 1e-6);
                EXPECT_LE(x, right + 1e-6);
            }
            for (double y : { l.y1, l.y2 }) {
                EXPECT_GE(y, top - 1e-6);
                EXPECT_LE(y, bottom + 1e-6);
            }
            // Still the water line: E = E0 - 0.05916 pH at both ends.
            const double pH1 = plotX(l.x1, 5), pH2 = plotX(l.x2, 5);
            const double e1 = plotY(l.y1), e2 = plotY(l.y2);
            EXPECT_NEAR((e2 - e1) / (pH2 - pH1), -0.05916, 1e-4);
        }
    }
}

TEST_F(PourbaixBoundaryTest, RowWithoutANameTakesNoPartInTheRanking)
{
    // Iron with an unnamed row between Fe+2 and Fe+3: its zero coefficients
    // score 0 everywhere, the element's score, and must not take the
    // element's region (or any other).
    iron();
    const QImage before = picture();
    int compact[64][64];
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            compact[i][j] = redox::pourbaixSpecies(M, 14.0f * i / 63, -2.0f + 4.0f * j / 63, 1);

    for (int k = 5; k >= 2; --k) {
        M.speciesnames(k + 1, 1) = M.speciesnames(k, 1);
        for (int f = 0; f <= 3; ++f)
            M.pourbaixnum(f, k + 1, 1) = M.pourbaixnum(f, k, 1);
    }
    M.speciesnames(2, 1).clear();
    for (int f = 0; f <= 3; ++f)
        M.pourbaixnum(f, 2, 1) = 0.0f;
    M.nsteps(1) = 6;
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j) {
            const int k = redox::pourbaixSpecies(M, 14.0f * i / 63, -2.0f + 4.0f * j / 63, 1);
            ASSERT_NE(k, 2);
            EXPECT_EQ(k >= 3 ? k - 1 : k, compact[i][j]) << i << " " << j;
        }
    // The element's region in the picture is the same, pixel for pixel.
    const QImage after = picture();
    int elementpixels = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixelColor(x, y) == palettecolor(0)) {
                ++elementpixels;
                ASSERT_EQ(after.pixelColor(x, y), palettecolor(0)) << x << " " << y;
            }
    EXPECT_GT(elementpixels, 1000);

    // The legend names each region in the region's colour: nothing in the
    // unnamed row's colour, Fe+3 (row 3) in colour 3.
    M.plottype = 39;
    RecordingSurface g;
    display30(g);
    QString row3;
    for (const auto& op : g.texts()) {
        EXPECT_NE(op.color, palettecolor(2)) << op.text.toStdString();
        if (op.color == palettecolor(3))
            row3 += op.text;
    }
    EXPECT_EQ(row3, QStringLiteral("Fe+3"));
}
