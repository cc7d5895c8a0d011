/*
 * Checks the cyclic voltammetry plot from its typed parameters through to what is drawn. A helper
 * fills the parameter texts of one series in the shared model M; a test then changes single fields
 * or the view chosen by M.cvplot, and only after that paints. Most tests paint on a recording
 * surface and compare the recorded lines and texts with the layout that drawplot returns. One
 * paints real pixels and saves them as PNGs, and one reads the slider's text and captions without
 * painting.
 */
#include "common/modelplot.h"
#include "common/testsupport.h"

#include "core/module1.h"
#include "core/voltammetry.h"
#include "render/displaycyclic.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <cmath>

namespace {

using Kind = RecordingSurface::Kind;

// The dialog's vanadium examples: V+3/V+2 at -0.255 V and VO+2/V+3 at
// 0.337 V, 10 mM, swept at 0.1 V/s between 1 and -1 V.
void vanadium(int s, const QString& initial, const QString& direction)
{
    // The place in this list, counted from 1, is the field number the tests use later: 3 and 4
    // belong to the -0.255 V couple, 5 is the concentration, 12 the sweep rate, 13 the initial
    // potential, 14 and 15 the upper and lower limits, 16 the direction. Inserting an entry would
    // shift all those numbers.
    const QStringList t { ".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1", "0", "1",
        "0", "0.1", initial, "1", "-1", direction };
    for (int i = 0; i < t.size(); ++i)
        M.cvparams(i + 1, s) = t[i];
}

// Starts each test from one vanadium series on a 1000 x 750 surface, swept from -0.7 V rising.
// Tests that need more series must raise M.seriescount and fill them themselves.
class CyclicTest : public ModelTest {
protected:
    // What the last paint laid out.
    PlotLayout lay;

    void SetUp() override
    {
        ModelTest::SetUp();
        M.plottype = 36;
        M.seriescount = 1;
        M.editseries = 1;
        setgeometry(1000, 750);
        vanadium(1, QStringLiteral("-0.7"), QStringLiteral("rising"));
    }

    // Lines drawn in colour c.
    static std::vector<RecordingSurface::Op> linesIn(const RecordingSurface& g, const QColor& c)
    {
        // Colours are compared exactly, so an empty result means that nothing was drawn in
        // precisely this colour.
        std::vector<RecordingSurface::Op> out;
        for (const auto& op : g.ofKind(Kind::Line))
            if (op.color == c)
                out.push_back(op);
        return out;
    }

    static QImage picture()
    {
        QImage image(1000, 750, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // The geometry must agree with the image before modelinput() is called, as that call is
        // given no size of its own.
        setgeometry(image.width(), image.height());
        QPainter painter(&image);
        PainterSurface g(painter);
        paintplot(g, modelinput());
        return image;
    }

    static void save(const QImage& image, const QString& name)
    {
        // QImage::save does not create missing folders, so the folder has to exist first.
        QDir().mkpath(testOutputDir());
        image.save(testOutputDir() + QStringLiteral("/cyclic_") + name + QStringLiteral(".png"));
    }
};

} // namespace

TEST_F(CyclicTest, VoltammogramIsLabelledInMicroamperesAndFollowsTheConvention)
{
    // One couple, VO+2/V+3 at 0.337 V, from 0.7 V falling: the reduction
    // peak, about 85 µA, lies 28.5 mV below E°.
    vanadium(1, QStringLiteral("0.7"), QStringLiteral("falling"));
    M.cvparams(3, 1).clear();
    M.cvparams(4, 1).clear();
    struct Case {
        int iupac;
        const char* title;
    };
    for (const Case c :
        { Case { 1, "Oxidation Current, µA" }, Case { 0, "Reduction Current, µA" } }) {
        SCOPED_TRACE(c.iupac);
        M.iupac = c.iupac;
        RecordingSurface g;
        lay = drawplot(g, modelinput());
        EXPECT_TRUE(g.textLog().contains(QString::fromUtf8(c.title))) << g.textLog().toStdString();
        EXPECT_EQ(g.droppedCount(), 0);
        // The current axis is rounded out to whole tens around the peaks.
        EXPECT_FLOAT_EQ(lay.ymax, 90.0f);
        // A remainder of zero also holds for negative multiples of ten, so the lower limit is
        // checked without fixing its value.
        EXPECT_EQ(std::fmod(lay.ymin, 10.0f), 0.0f);
        EXPECT_LT(lay.ymin, -40.0f);
        // Reduction down with IUPAC axes, up without; potential rising to
        // the right with IUPAC axes, to the left without.
        double extreme = c.iupac ? -1e9 : 1e9, xat = 0;
        for (const auto& op : g.ofKind(Kind::Line)) {
            if (op.pen < double(M.penwidth) + 1)
                continue; // the frame
            // Screen y grows downwards, so a peak pointing down is the largest y and one pointing
            // up the smallest. The start values of -1e9 and 1e9 lie beyond the plot, so the first
            // curve line replaces them.
            if (c.iupac ? op.y1 > extreme : op.y1 < extreme) {
                extreme = op.y1;
                xat = op.x1;
            }
        }
        // The peak is expected at 0.337 - 0.0285 = 0.3085 V. On an axis from -1 to 1 V that is the
        // fraction 1.3085 / 2 = 0.654 from the left, or 0.346 when the axis is mirrored.
        const double f = (0.3085 + 1) / 2;
        const double expectedx = xscreen(float(c.iupac ? f : 1 - f));
        EXPECT_NEAR(xat, expectedx, 0.01 * (xscreen(1) - xscreen(0)));
        // The peak of 85.1 lies 4.9 short of the limit of 90. If the lower limit were -50, that
        // would be 4.9 / 140 = 0.035 of the height away from the edge the peak points at: the
        // bottom with IUPAC axes, the top without.
        const double expectedy = c.iupac ? yscreen(1 - (90 - 85.1) / (90 - lay.ymin))
                                         : yscreen((90 - 85.1) / (90 - lay.ymin));
        EXPECT_NEAR(extreme, expectedy, 0.01 * (yscreen(1) - yscreen(0)));
    }
}

TEST_F(CyclicTest, TwentySeriesStayWithinThePalette)
{
    M.seriescount = 20;
    // Series 1 is already filled by SetUp. The initial potentials run from -0.72 V for series 2 to
    // 0.9 V for series 20, all within the sweep limits of 1 and -1 V.
    for (int s = 2; s <= 20; ++s)
        vanadium(s, QString::number(-0.9 + 0.09 * s), QStringLiteral("rising"));
    for (int plot : { 0, 1 }) {
        SCOPED_TRACE(plot);
        M.cvplot = plot;
        RecordingSurface g;
        lay = drawplot(g, modelinput());
        EXPECT_EQ(g.droppedCount(), 0);
        for (int s = 2; s <= 20; ++s)
            EXPECT_FALSE(linesIn(g, palettecolor(s)).empty()) << s;
    }
    // The palette repeats after sixteen colours, which is why series numbers above it can still be
    // drawn.
    EXPECT_EQ(palettecolor(17), palettecolor(1));
}

TEST_F(CyclicTest, TheVoltammogramSpansTheWidestLimitsOfAllSeries)
{
    // Series 1 sweeps 1 V to -1 V; series 2 has limits of its own. The
    // potential axis runs over both ranges together; limits that are no
    // numbers widen nothing.
    struct Case {
        const char* upper;
        const char* lower;
        float xmin, xmax;
    };
    // Each expected range is the union with series 1. With 1.5 and -0.5 V the upper end comes from
    // series 2 and the lower from series 1, giving -1 to 1.5 V. The texts with 1e400 exceed the
    // range of a double, so series 1 alone decides.
    const Case cases[] = {
        { "1.5", "-0.5", -1.0f, 1.5f },
        { "0.5", "-1.2", -1.2f, 1.0f },
        { "1.3", "-1.4", -1.4f, 1.3f },
        { "1e400", "-1e400", -1.0f, 1.0f },
    };
    M.seriescount = 2;
    M.cvplot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        vanadium(2, QStringLiteral("0"), QStringLiteral("rising"));
        M.cvparams(14, 2) = QString::fromLatin1(c.upper);
        M.cvparams(15, 2) = QString::fromLatin1(c.lower);
        RecordingSurface g;
        lay = drawplot(g, modelinput());
        EXPECT_FLOAT_EQ(lay.xmin, c.xmin);
        EXPECT_FLOAT_EQ(lay.xmax, c.xmax);
    }
}

TEST_F(CyclicTest, InputThatCannotBeSimulatedLeavesTheFrameOnly)
{
    struct Case {
        int field;
        const char* text;
    };
    // In turn: a sweep rate of zero and a negative one, an upper limit below the lower limit of -1
    // V and one equal to it, a zero in field 7, no concentration, and an initial potential of 3 V
    // outside the limits.
    const Case cases[] = { { 12, "0" }, { 12, "-1" }, { 14, "-1.5" }, { 14, "-1" }, { 7, "0" },
        { 5, "" }, { 13, "3" } };
    for (int plot : { 0, 1, 2 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(
                std::to_string(plot) + ": field " + std::to_string(c.field) + " = " + c.text);
            // Every field is written again, so that the bad text of the previous case does not
            // carry over into this one.
            vanadium(1, QStringLiteral("-0.7"), QStringLiteral("rising"));
            M.cvparams(c.field, 1) = QString::fromLatin1(c.text);
            M.cvplot = plot;
            RecordingSurface g;
            lay = drawplot(g, modelinput());
            EXPECT_EQ(g.droppedCount(), 0);
            EXPECT_TRUE(std::isfinite(lay.xmin) && std::isfinite(lay.xmax)
                && std::isfinite(lay.ymin) && std::isfinite(lay.ymax));
            // The frame's four sides and ticks, no curve: no line in a wide pen.
            for (const auto& op : g.ofKind(Kind::Line))
                ASSERT_LE(op.pen, double(M.penwidth) * 0.5 + 1e-9);
            EXPECT_TRUE(messages.isEmpty());
        }
    }
}

TEST_F(CyclicTest, ProfilesBrightenWithTimeAndMarkTheSliderMoment)
{
    M.cvplot = 2;
    M.slidervalue = 200;
    for (int species : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(species);
        M.cvspecies = species;
        RecordingSurface g;
        lay = drawplot(g, modelinput());
        EXPECT_EQ(g.droppedCount(), 0);
        int thick = 0;
        int brightest = 0;
        for (const auto& op : g.ofKind(Kind::Line)) {
            const QColor c = op.color;
            // The largest single channel serves as brightness, whatever the hue, so 255 means that
            // at least one line reached full strength.
            brightest = std::max({ brightest, c.red(), c.green(), c.blue() });
            // Counts the emphasised profile: a pen more than 1.5 wider than the half pen width of
            // the frame, and not in the frame's near-black.
            if (op.pen > double(M.penwidth) * 0.5 + 1.5 && c != QColor(1, 1, 1))
                ++thick;
        }
        EXPECT_EQ(brightest, 255);
        EXPECT_GT(thick, 0);
        // No profile runs past the end of the distance axis.
        for (const auto& op : g.ofKind(Kind::Line)) {
            // Only coloured lines are held to the end of the axis; the allowance of 0.01 absorbs
            // float rounding.
            if (op.color != QColor(1, 1, 1)) {
                ASSERT_LE(std::max(op.x1, op.x2), xscreen(1) + 0.01);
            }
        }
        // The ring of the inset stands on the moment shown.
        EXPECT_EQ(g.ofKind(Kind::Oval).size(), 1u);
    }
}

TEST_F(CyclicTest, ReadoutAndCaptionsFollowTheEditedSeries)
{
    // Example 1 at step 200: 20 s into the 40 s cycle, falling back from 1 V.
    CyclicReadout r = cyclicreadout(M, 200);
    EXPECT_EQ(r.maximum, 400);
    EXPECT_EQ(r.step, 10);
    EXPECT_EQ(r.text, QStringLiteral("20 seconds, 0.7 volts"));
    // At -0.7 V, below both couples, the bulk holds the most reduced species, so the other two
    // captions can only be oxidized forms. Without IUPAC axes the same captions come in reverse
    // order.
    EXPECT_EQ(r.captions, QStringList({ "Initial", "Oxidized", "Twice oxidized" }));
    M.iupac = 0;
    EXPECT_EQ(
        cyclicreadout(M, 0).captions, QStringList({ "Twice oxidized", "Oxidized", "Initial" }));
    EXPECT_EQ(cyclicreadout(M, 0).text, QStringLiteral("0 seconds, -0.7 volts"));
    // Bulk holding the intermediate, either direction.
    for (const char* direction : { "rising", "falling" }) {
        // 0 V lies between the couples at -0.255 and 0.337 V, so the bulk starts as the middle
        // species, with one neighbour oxidized and the other reduced.
        vanadium(1, QStringLiteral("0"), QString::fromLatin1(direction));
        EXPECT_EQ(cyclicreadout(M, 0).captions, QStringList({ "Oxidized", "Initial", "Reduced" }));
    }
    M.resolution = 4;
    EXPECT_EQ(cyclicreadout(M, 0).maximum, 1000);
}

TEST_F(CyclicTest, GalleryPicturesOfTheThreeViews)
{
    struct View {
        int plot;
        int species;
        const char* name;
    };
    const View views[] = { { 0, 0, "iV" }, { 1, 0, "Vt" }, { 2, 0, "Cx" }, { 2, 3, "Cx_all" } };
    for (const View& v : views) {
        M.cvplot = v.plot;
        M.cvspecies = v.species;
        M.slidervalue = 120;
        const QImage image = picture();
        save(image, QString::fromLatin1(v.name));
        // Something was drawn in colour besides the near-black frame.
        int coloured = 0;
        // Sampling every second pixel in both directions looks at a quarter of the picture, 187500
        // points.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                // The spread between the strongest and weakest channel is zero for white, grey and
                // the near-black frame, so only clearly coloured pixels pass 60.
                if (std::max({ c.red(), c.green(), c.blue() })
                        - std::min({ c.red(), c.green(), c.blue() })
                    > 60)
                    ++coloured;
            }
        if (v.plot == 2) {
            EXPECT_GT(coloured, 200) << v.name;
        }
    }
}

// A surface whose letters are half as wide again as the recording surface's,
// as a bold or large desktop font measures them.
class WideSurface : public RecordingSurface {
public:
    // This factor must equal the perchar of the wide metric in the test below, which works out
    // where a title ends from it. Ten characters at size 20 measure 150 here.
    double textWidth(const QString& text) const override { return 0.75 * textSize() * text.size(); }
};

TEST_F(CyclicTest, ConcentrationTitleKeepsClearOfTheFrame)
{
    M.cvplot = 2;
    struct Metric {
        double perchar; // character width / text size
        bool wide;
    };
    for (const QSize size : { QSize(966, 743), QSize(800, 600), QSize(1366, 705) }) {
        for (const Metric metric : { Metric { 0.5, false }, Metric { 0.75, true } }) {
            for (const int species : { 0, 3 }) {
                SCOPED_TRACE(QStringLiteral("%1x%2 %3 species %4")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(metric.perchar)
                                 .arg(species)
                                 .toStdString());
                M.cvspecies = species;
                RecordingSurface fixed;
                WideSurface wide;
                // The reference lets the same code paint on either surface, and the overridden
                // textWidth still applies through it.
                RecordingSurface& g = metric.wide ? wide : fixed;
                const PlotLayout l = drawplot(g, PlotInput { M, size.width(), size.height() });
                int titles = 0;
                for (const auto& op : g.ofKind(Kind::Text)) {
                    if (!op.text.contains(QStringLiteral("mmol/L")))
                        continue;
                    ++titles;
                    // The record holds only where a text starts and its size, so its right end is
                    // computed with the character width of the surface in use.
                    const double end = op.x1 + metric.perchar * op.textSize * op.text.size();
                    EXPECT_GE(op.x1, l.xoffset);
                    // The gap between a title and the frame is at least 2 px.
                    EXPECT_LE(end, l.xscreen(0) - 2.0) << op.text.toStdString();
                    EXPECT_GE(op.textSize, 1.0);
                }
                // Without this count the checks in the loop would also pass when no title was
                // drawn at all.
                EXPECT_EQ(titles, 1);
            }
        }
    }
}
