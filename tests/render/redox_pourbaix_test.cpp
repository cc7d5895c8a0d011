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
        M.ymax = 2.0f;
        M.ymin = -2.0f;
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
    static QPoint at(double pH, double E)
    {
        const double x = 2.0 * M.unit + pH / 14.0 * (M.plotwidth - 5.0 * M.unit);
        const double y = 1.25 * M.unit
            + (M.ymax - E) / (double(M.ymax) - M.ymin) * (M.plotheight - 3.0 * M.unit);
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

TEST_F(PourbaixTest, PredominantIronSpecies)
{
    iron();
    // By hand, L = c (E° - E) / 0.05916 - b pH against the element's 0:
    // pH 0, 1.0 V: Fe3+ 52.6 beats Fe2+ 48.7; pH 0, 0.5 V: Fe2+ 31.8 beats
    // Fe3+ 27.2; pH 14, -1.0 V: every other score is negative, Fe(s);
    // pH 14, 0 V: Fe(OH)3 39.2 beats Fe(OH)2 29.7.
    EXPECT_EQ(redox::pourbaixSpecies(0.0f, 1.0f, 1), 2);
    EXPECT_EQ(redox::pourbaixSpecies(0.0f, 0.5f, 1), 1);
    EXPECT_EQ(redox::pourbaixSpecies(14.0f, -1.0f, 1), 0);
    EXPECT_EQ(redox::pourbaixSpecies(14.0f, 0.0f, 1), 4);

    const QImage image = picture();
    EXPECT_EQ(image.pixelColor(at(1.0, 1.2)), palettecolor(2));
    EXPECT_EQ(image.pixelColor(at(1.0, 0.3)), palettecolor(1));
    EXPECT_EQ(image.pixelColor(at(13.0, -1.5)), palettecolor(0));
    EXPECT_EQ(image.pixelColor(at(13.0, 0.2)), palettecolor(4));
    EXPECT_EQ(M.margin, 3);
}

TEST_F(PourbaixTest, LimitsOutOfOrderOrMissing)
{
    iron();
    const QImage ordered = picture();
    // Typed the wrong way round: the same diagram, limits in order.
    M.ymax = -2.0f;
    M.ymin = 2.0f;
    EXPECT_EQ(picture(), ordered);
    EXPECT_FLOAT_EQ(M.ymax, 2.0f);
    EXPECT_FLOAT_EQ(M.ymin, -2.0f);

    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float cases[][2] = { { 0, 0 }, { inf, -2 }, { 2, -inf }, { nan, 1 }, { 1, 1 } };
    for (const auto& c : cases) {
        M.ymax = c[0];
        M.ymin = c[1];
        picture();
        EXPECT_FLOAT_EQ(M.ymax, 1.5f);
        EXPECT_FLOAT_EQ(M.ymin, -1.5f);
    }
    // A range of one single-precision step: its rows lie beyond what a
    // single-precision counter can step through, and the grid still ends.
    M.ymax = 1.0f;
    M.ymin = std::nextafter(1.0f, 0.0f);
    picture();
    EXPECT_FLOAT_EQ(M.ymax, 1.0f);

    // Huge limits are capped; the grid then has no rows, the lines still draw.
    M.ymax = 1e30f;
    M.ymin = -1e30f;
    M.plottype = 39;
    RecordingSurface g;
    display30(g);
    EXPECT_LE(M.ymax, 100.0f);
    EXPECT_GE(M.ymin, -100.0f);
    EXPECT_TRUE(g.ofKind(RecordingSurface::Kind::FillRect).empty());
    EXPECT_EQ(curveLines(g, nearblack()).size(), 2u);
}

TEST_F(PourbaixTest, OnlyTheElementFillsThePlot)
{
    M.speciesnames(0, 1) = QStringLiteral("X");
    M.nsteps(1) = 0;
    M.ymax = 2.0f;
    M.ymin = -2.0f;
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
