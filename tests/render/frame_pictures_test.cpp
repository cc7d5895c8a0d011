// Frames drawn on a real painter into a QImage: the pixels where the band,
// the frame and the rotated titles must be, and PNGs of the main frame styles
// in the test output folder for a person to look at.

#include "common/modelplot.h"
#include "common/testsupport.h"

#include "core/module1.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

class FramePictureTest : public ModelTest {
protected:
    // The layout the frames are drawn with: 1024 x 768 at scale 1, margin
    // and ranges as each test sets them.
    PlotLayout lay = plotlayout(1024, 768, 1.0f, 0);
    Plot plot() const { return Plot(M, lay); }
    float xscreen(float f) const { return lay.xscreen(f); }
    float yscreen(float f) const { return lay.yscreen(f); }

    // Paints as the main window does before a renderer runs: white, the plot
    // font size and the frame colour; then draw(); then saves the picture.
    QImage render(const QString& name, const std::function<void(Surface&)>& draw)
    {
        QImage image(lay.plotwidth, lay.plotheight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PainterSurface g(painter);
            g.setTextSize(lay.fontsize);
            g.setColor(QColor(1, 1, 1));
            draw(g);
            EXPECT_EQ(g.droppedCount(), 0) << name.toStdString();
        }
        const QString path = testOutputDir() + u'/' + name + QStringLiteral(".png");
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return image;
    }

    // Ink: a thin line is antialiased over two pixel rows, each about half grey.
    static bool dark(QRgb c) { return qGray(c) < 180; }

    // Dark pixels in the rectangle.
    static int darkPixels(const QImage& image, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += dark(image.pixel(x, y));
        return n;
    }
};

TEST_F(FramePictureTest, PStyleTitrationWithBandFractionsAndBufferAxis)
{
    M.plottype = 4;
    lay.margin = 4;
    M.nsteps(1) = 2;
    M.showindicator = 1;
    M.indicatorvalue(0) = 8.2f;
    lay.ymin = 0;
    lay.ymax = 14;
    M.plottitle(0) = "Phosphoric acid, 0.1 M";
    const QImage image = render("frame-p", [this](Surface& g) {
        indicator(g, plot());
        axes(g, plot(), "mL", "pH", 0, 25, 0, 14, QString(QChar(0x03B1)));
        axes4(g, plot(), "Buffer capacity", "0.25", -1);
    });

    // The band from pH 7.2 to 9.2: pale yellow half-way between its edges,
    // white well outside it.
    const int x = int(xscreen(0.5f));
    const int yBand = int(yscreen(1 - 8.2f / 14));
    EXPECT_EQ(image.pixel(x, yBand), qRgb(255, 255, 150));
    EXPECT_EQ(image.pixel(x, int(yscreen(1 - 11.0f / 14))), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(x, int(yscreen(1 - 5.0f / 14))), qRgb(255, 255, 255));
    // Its edge lines and the frame are near-black.
    const int yEdge = int(yscreen(1 - 9.2f / 14));
    EXPECT_GT(darkPixels(image, x, yEdge - 1, x, yEdge + 1), 0);
    const int xFrame = int(xscreen(0));
    EXPECT_GT(darkPixels(image, xFrame - 1, yBand + 100, xFrame + 1, yBand + 100), 0);
    // Labels left of the frame, the fraction scale right of it.
    EXPECT_GT(
        darkPixels(image, 0, int(yscreen(0)) - 10, int(xscreen(0)) - 2, int(yscreen(1)) + 10), 100);
    EXPECT_GT(darkPixels(image, int(xscreen(1)) + 2, int(yscreen(0)) - 10, int(xscreen(1)) + 40,
                  int(yscreen(1)) + 10),
        100);
}

TEST_F(FramePictureTest, LStyleMasterIonLogC)
{
    M.plottype = 22;
    M.seriescount = 2;
    M.mastername(2) = "Ag+";
    for (int k = 1; k <= 2; ++k) {
        M.nsteps(k) = 2;
        M.speciesnames(0, k) = "Ag+";
        M.speciesnames(1, k) = "AgCl";
        M.speciesnames(2, k) = "AgCl2-";
    }
    M.otherconc(1) = 0.1f;
    M.othername(1) = "NH3";
    lay.xmin = 0;
    lay.xmax = 14;
    M.answer = "4.87";
    M.answerstatus = 1;
    lay.margin = 5;
    M.plottitle(2) = "Silver chloride";
    const QImage image = render(
        "frame-L", [this](Surface& g) { axes(g, plot(), "pAg", "Log C", 0, 14, 0, 10, {}); });
    // The answer line crosses the plot at pAg 4.87.
    const int x = int(std::round(xscreen(4.87f / 14)));
    EXPECT_GT(
        darkPixels(image, x - 1, int(yscreen(0.5f)) - 50, x + 1, int(yscreen(0.5f)) + 50), 50);
}

TEST_F(FramePictureTest, FractionFrameWithIndexLegend)
{
    M.plottype = 11;
    M.nsteps(1) = 3;
    M.sidefactor(1) = 3;
    M.plottitle(1) = "Copper ammine";
    const QImage image = render("frame-fraction",
        [this](Surface& g) { axes(g, plot(), "pL", QString(QChar(0x03B4)), 0, 10, 0, 0, {}); });
    // The index legend stands in the left margin around the middle.
    EXPECT_GT(darkPixels(image, 0, int(yscreen(0.5f)) - 120, int(xscreen(0)) - 50,
                  int(yscreen(0.5f)) + 120),
        20);
}

TEST_F(FramePictureTest, PotentialFrameWithLegendAndRotatedCurrentTitle)
{
    M.plottype = 33;
    lay.margin = 5;
    M.seriescount = 1;
    const char* names[] = { "Fe+2", "Fe+3", "Ce+3", "Ce+4" };
    for (int m = 0; m <= 10; ++m)
        M.speciesnames(m, 1) = m < 4 ? names[m] : "";
    M.showindicator = 1;
    M.indicatorvalue(3) = 1.1f;
    lay.ymin = -0.5f;
    lay.ymax = 1.5f;
    M.plottitle(5) = "Iron(II) with cerium(IV)";
    render("frame-potential", [this](Surface& g) {
        indicator(g, plot());
        axes(g, plot(), "mL", "Volts", 0, 50, -0.5f, 1.5f, "Fraction");
    });

    M.plottype = 36;
    lay.margin = 3;
    M.iupac = 1;
    M.cvplot = 0;
    M.plottitle(6) = "Voltammogram";
    const QImage image = render("frame-current",
        [this](Surface& g) { axes(g, plot(), "Volts", "i, mA", -0.2f, 0.8f, -0.02f, 0.03f, {}); });
    // The rotated title stands upright in the left strip, from xoffset to
    // the ascent, around the middle of the plot height.
    const int ascent = lay.fontsize;
    EXPECT_GT(darkPixels(image, 0, int(yscreen(0.5f)) - 60, ascent, int(yscreen(0.5f)) + 60), 50);
}

} // namespace
