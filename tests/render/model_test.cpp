/*
 * Checks the ground the plots stand on: the start values and index bounds of the global model M,
 * the series colours, the layout computed from a picture's size, and the two drawing surfaces. The
 * Model tests read M directly, and the layout test uses both the PlotLayout that plotlayout
 * returns and the geometry that setgeometry leaves in M. The surface tests need no model: one
 * reads back what a RecordingSurface kept, the other paints through a PainterSurface and samples
 * pixels of the image.
 */
#include "common/modelplot.h"
#include "core/module1.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/surface.h"

#include "common/testsupport.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

class Model : public ModelTest { };

TEST_F(Model, TablesRefuseIndicesOutsideTheirBounds)
{
    EXPECT_NO_THROW(M.ka(6, 20) = 1.0f);
    EXPECT_NO_THROW(M.ka(0, 0) = 1.0f);
    // Caught by hand because the text matters too: it must name the table, the indices asked for
    // and the bounds of both dimensions.
    try {
        M.ka(7, 1) = 1.0f;
        FAIL() << "no error";
    } catch (const TableIndexError& e) {
        EXPECT_STREQ(e.what(), "ka(7, 1): index outside 0..6 by 0..20");
    }
    // Each of these is just one step outside: conc ends at 20, palette at 15, the middle index of
    // mastertext at 9 and gamma at 10.
    EXPECT_THROW(M.conc(21), TableIndexError);
    EXPECT_THROW(M.conc(-1), TableIndexError);
    EXPECT_THROW(M.palette(16), TableIndexError);
    EXPECT_THROW(M.mastertext(0, 10, 0), TableIndexError);
    EXPECT_THROW(M.gamma(11), TableIndexError);
}

TEST_F(Model, TablesHaveTheirBounds)
{
    // An upper bound is the last index accepted, not a count: ka.upper(0) is 6, so ka(6, 20) is
    // valid and ka(7, 1) throws.
    const struct {
        long long upper;
        long long expected;
    } bounds[] = {
        { M.conc.upper(), 20 },
        { M.ka.upper(0), 6 },
        { M.kf.upper(1), 20 },
        { M.speciesnames.upper(0), 10 },
        { M.acidspecies.upper(0), 8 },
        { M.katext.upper(0), 14 },
        { M.kftext.upper(0), 16 },
        { M.buffertext.upper(0), 12 },
        { M.kstext.upper(0), 4 },
        { M.cvparams.upper(0), 16 },
        { M.mastertext.upper(1), 9 },
        { M.redoxtext.upper(0), 7 },
        { M.redoxtext.upper(1), 10 },
        { M.rtittext.upper(1), 8 },
        { M.pourbaixtext.upper(1), 9 },
        { M.masternum.upper(1), 10 },
        { M.redoxnum.upper(0), 5 },
        { M.redoxnum.upper(1), 9 },
        { M.rtitnum.upper(1), 6 },
        { M.pourbaixnum.upper(1), 7 },
        { M.alpha.upper(), 6 },
        { M.redoxfrac.upper(), 7 },
        { M.gamma.upper(), 10 },
        { M.plottitle.upper(), 7 },
        { M.datanote.upper(), 6 },
        { M.indicatorvalue.upper(), 4 },
        { M.palette.upper(), 15 },
        { M.basesattext.upper(), 3 },
    };
    for (const auto& b : bounds)
        EXPECT_EQ(b.upper, b.expected);
    EXPECT_EQ(maxseries, 20);
}

TEST_F(Model, StartValues)
{
    EXPECT_EQ(M.eol, "\r\n");
    EXPECT_EQ(M.appname, "Vemra");
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(M.plottype, 0);
    EXPECT_EQ(M.savescale, 4);
    EXPECT_EQ(M.penwidth, 2);
    EXPECT_EQ(M.resolution, 1);
    EXPECT_EQ(M.plotanalyte, 1);
    EXPECT_EQ(M.iupac, 1);
    EXPECT_FALSE(M.showplottype);
    EXPECT_TRUE(M.applytitle);
    EXPECT_EQ(M.minus, QString(QChar(0x2212)));
    EXPECT_EQ(M.fractionlabel, QStringLiteral("Fraction titrated, ") + QChar(0x03D5));
    EXPECT_FLOAT_EQ(M.indicatorvalue(0), 5.0f);
    EXPECT_FLOAT_EQ(M.indicatorvalue(4), 0.5f);
    // fromRgba keeps the alpha byte, so equality with an opaque QColor also requires the stored
    // alpha to be 255.
    EXPECT_EQ(QColor::fromRgba(M.palette(0)), QColor(128, 128, 128));
    EXPECT_EQ(QColor::fromRgba(M.palette(10)), QColor(255, 225, 0));
    EXPECT_EQ(QColor::fromRgba(M.palette(15)), QColor(219, 195, 163));
    EXPECT_EQ(qAlpha(M.palette(3)), 255); // opaque
    EXPECT_EQ(M.kftext(11, 20), "14.000");
    EXPECT_EQ(M.katext(9, 7), "0");
    // These are compared as text, so "0.1" and ".1" are different start values although they are
    // the same number.
    EXPECT_EQ(M.cvparams(12, 1), "0.1");
    EXPECT_EQ(M.cvparams(12, 2), ".1");
    EXPECT_EQ(M.cvparams(6, 1), "0.0314");
    EXPECT_EQ(M.kflog(13), 1);
    EXPECT_DOUBLE_EQ(M.sidefactor(20), 1.0);
    EXPECT_EQ(M.speciesnames(8, 1), "H+");
    EXPECT_DOUBLE_EQ(M.hchosen(1), 1e-14);
    for (int z = 0; z <= 10; ++z)
        EXPECT_EQ(M.gamma(z), 1.0f);
    // Every series computes with the water constant until stored.
    for (int s = 1; s <= 20; ++s)
        EXPECT_DOUBLE_EQ(M.kw(s), 1e-14) << s;
}

TEST_F(Model, PaletteColourWrapsForSeriesBeyondSixteen)
{
    EXPECT_EQ(palettecolor(0), QColor::fromRgba(M.palette(0)));
    EXPECT_EQ(palettecolor(15), QColor::fromRgba(M.palette(15)));
    EXPECT_EQ(palettecolor(16), QColor::fromRgba(M.palette(0))); // series 17 uses colour 16
    EXPECT_EQ(palettecolor(19), QColor::fromRgba(M.palette(3))); // series 20
    // A negative index wraps from the end. The % operator alone would leave -1, which lies outside
    // 0..15.
    EXPECT_EQ(palettecolor(-1), QColor::fromRgba(M.palette(15)));
}

TEST_F(Model, Geometry)
{
    // The expected unit is a twentieth of the shorter side, cut to a whole number: 768 / 20 = 38.4
    // gives 38. The font is half a unit, 19.
    PlotLayout l = plotlayout(1024, 768, 1.0f, 0);
    EXPECT_EQ(l.unit, 38);
    EXPECT_EQ(l.fontsize, 19);
    EXPECT_FLOAT_EQ(l.xscreen(0), 76);
    EXPECT_FLOAT_EQ(l.xscreen(1), 986);
    EXPECT_FLOAT_EQ(l.xscreen(0.5f), (76 + 986) / 2.0f);
    EXPECT_FLOAT_EQ(l.yscreen(0), 47.5f);
    EXPECT_FLOAT_EQ(l.yscreen(1), 701.5f);
    // xscreen reads the margin at each call, so changing it afterwards moves the right edge in by
    // 76, two units, while the left edge stays.
    l.margin = 5;
    EXPECT_FLOAT_EQ(l.xscreen(1), 910);
    EXPECT_FLOAT_EQ(l.xscreen(0), 76);

    l = plotlayout(1000, 700, 1.0f, 0);
    EXPECT_EQ(l.unit, 35);
    EXPECT_EQ(l.fontsize, 18); // 17.5 rounds up
    // Portrait: the unit comes from the width.
    EXPECT_EQ(plotlayout(600, 900, 1.0f, 0).unit, 30);
    // The scale multiplies the font offset and not the base size: 19 + 2 * -4 = 11.
    EXPECT_EQ(plotlayout(1024, 768, 2.0f, -4).fontsize, 19 - 8);

    // A surface shrunk to nothing still gives sizes that can be drawn with.
    l = plotlayout(0, -5, 1.0f, -4);
    EXPECT_GE(l.plotwidth, 1);
    EXPECT_GE(l.plotheight, 1);
    EXPECT_GE(l.fontsize, 1);
    setgeometry(0, -5);
    EXPECT_GE(M.plotwidth, 1);
    EXPECT_GE(M.plotheight, 1);
}

TEST(SurfaceTest, DropsWhatIsNotFiniteAndKeepsFontsAtLeastOnePixel)
{
    RecordingSurface g;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One bad coordinate is enough to drop a whole call, which is then counted instead of
    // recorded: four dropped, one kept.
    g.drawLine(0, 0, nan, 1);
    g.drawLine(0, inf, 1, 1);
    g.drawText("x", nan, 0);
    g.fillRect(0, 0, inf, 1);
    g.drawLine(0, 0, 1, 1);
    EXPECT_EQ(g.ops().size(), 1u);
    EXPECT_EQ(g.droppedCount(), 4);
    g.setTextSize(-3);
    EXPECT_EQ(g.textSize(), 1);
    // NaN compares false with every number, so a simple "less than one" test would let it through.
    g.setTextSize(nan);
    EXPECT_EQ(g.textSize(), 1);
}

TEST(SurfaceTest, PaintsOnAnImage)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read, and g, declared last, goes
        // before the painter it draws with.
        QPainter p(&image);
        PainterSurface g(p);
        g.setColor(QColor(255, 0, 0));
        g.setPenSize(3);
        // Three pixels wide around y = 50, the line covers 48.5 to 51.5, so row 50 is fully red
        // even with smoothed edges.
        g.drawLine(10, 50, 190, 50);
        g.setColor(QColor(0, 0, 255));
        g.fillRect(20, 70, 10, 10);
        g.setTextSize(20);
        // Only relations and a loose minimum are checked, since real font metrics differ between
        // machines.
        EXPECT_GT(g.textWidth("WWW"), g.textWidth("W"));
        EXPECT_GT(g.textHeight(), 15);
        EXPECT_LT(g.textAscent(), g.textHeight());
        g.drawLine(0, std::numeric_limits<double>::quiet_NaN(), 5, 5);
    }
    EXPECT_EQ(image.pixelColor(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(25, 75), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(100, 10), QColor(255, 255, 255));
}

} // namespace
