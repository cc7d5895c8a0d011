// The texts drawn on the plot stay whole and readable: none crosses the edge
// of the picture or another text, for every gallery case and for the cases
// below that once did, at the canvas's usual size and in a smaller window,
// measured with the recording surface's fixed metrics (see textboxes.h for
// what counts as one text).

#include "gallery_cases.h"
#include "gallery_type36.h"
#include "gallery_types1to28.h"
#include "gallery_types31to40.h"
#include "textboxes.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"

#include "common/modelplot.h"
#include "common/testsupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

class CanvasTexts : public ModelTest { };

// Frost draws each point's value beside it; with several series overlaid
// these labels meet by design.
TextExempt frostvalues()
{
    if (M.plottype != plottypes::Frost || M.seriescount <= 1)
        return {};
    static const QRegularExpression value(QStringLiteral("^[+-]\\d*\\.\\d{3}$"));
    return [](const TextBox& t) { return value.match(t.text).hasMatch(); };
}

// The plot as the canvas paints it, saved for a person to look at.
void savepicture(const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        PainterSurface g(painter);
        paintplot(g, PlotInput { M, width, height });
    }
    QDir().mkpath(testOutputDir());
    image.save(QStringLiteral("%1/canvastexts-type%2-%3-%4x%5.png")
                   .arg(testOutputDir())
                   .arg(M.plottype)
                   .arg(name)
                   .arg(width)
                   .arg(height));
}

// The recording surface's widths with the line of the plot font the program
// ships (DejaVu Sans): 1.164 of the text size high, its ascent 0.928. Its
// taller lines stack a column of labels higher than the recording
// surface's own.
class PlotFontSurface : public RecordingSurface {
public:
    double textHeight() const override { return 1.164 * textSize(); }
    double textAscent() const override { return 0.928 * textSize(); }
};

template <typename S = RecordingSurface> QStringList paintclashes(int width, int height)
{
    setgeometry(width, height);
    S g;
    paintplot(g, modelinput());
    return textclashes(g, width, height, frostvalues());
}

// The case painted at the canvas's usual size and in a smaller window, with
// both recording surfaces: no text crosses the edge or another text. Saved
// for a person to look at when asked.
void expectclear(
    int plottype, const std::function<void()>& setup, const QString& name, bool save = false)
{
    const QSize sizes[] = { { 1024, 768 }, { 800, 600 } };
    for (const QSize& size : sizes) {
        resetmodel();
        M.plottype = plottype;
        setup();
        const QStringList clashes = paintclashes(size.width(), size.height())
            + paintclashes<PlotFontSurface>(size.width(), size.height());
        if (save)
            savepicture(QString(name).replace(u' ', u'-'), size.width(), size.height());
        EXPECT_TRUE(clashes.isEmpty())
            << "type " << plottype << ", " << name.toStdString() << ", at " << size.width() << " x "
            << size.height() << ":\n  " << clashes.join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST_F(CanvasTexts, NoTextOfAGalleryCaseCrossesTheEdgeOrAnotherText)
{
    GalleryCases cases;
    appendcases(cases, gallerycases1to28());
    appendcases(cases, gallerycases31to40());
    appendcases(cases, cyclicexamples::gallerycases36());
    for (const GalleryCase& c : cases)
        expectclear(c.plottype, c.setup, c.variant);
}

// Left of the frame, a y title written across and the scale's labels on its
// row stand a blank apart: " nE°" beside the Frost diagram's "2.5" read as
// one word where they only met.
TEST_F(CanvasTexts, SideTitleStandsABlankFromTheLabelsBesideIt)
{
    constexpr double blank = 2.0; // pixels between the two, at least
    GalleryCases cases;
    appendcases(cases, gallerycases31to40());
    const auto besideframe = [](const RecordingSurface& g, const PlotLayout& lay) {
        std::vector<TextBox> left = textboxes(g);
        std::erase_if(left, [&](const TextBox& t) {
            return t.rotated || t.text.trimmed().isEmpty() || t.box.right() > lay.xscreen(0);
        });
        return left;
    };
    for (const GalleryCase& c : cases) {
        resetmodel();
        M.plottype = c.plottype;
        c.setup();
        setgeometry(1024, 768);
        for (bool plotfont : { false, true }) {
            RecordingSurface fixed;
            PlotFontSurface taller;
            RecordingSurface& g = plotfont ? taller : fixed;
            const PlotLayout lay = paintplot(g, modelinput());
            const std::vector<TextBox> left = besideframe(g, lay);
            for (std::size_t i = 0; i < left.size(); ++i) {
                for (std::size_t j = i + 1; j < left.size(); ++j) {
                    const QRectF& a = left[i].box;
                    const QRectF& b = left[j].box;
                    const double rows
                        = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                    if (rows <= 0.5)
                        continue;
                    const double apart = std::max(b.left() - a.right(), a.left() - b.right());
                    EXPECT_GE(apart, blank)
                        << "type " << c.plottype << " " << c.variant.toStdString() << ": "
                        << describe(left[i]).toStdString() << " and "
                        << describe(left[j]).toStdString();
                }
            }
        }
    }
}

// Copper in ammonia: long names, their charges after brackets and digits.
void copperammines()
{
    redoxexamples::writeredox(1, 1);
    M.speciesnames(0, 1) = QStringLiteral("Cu(s)");
    M.speciesnames(1, 1) = QStringLiteral("Cu(NH3)2+");
    M.speciesnames(2, 1) = QStringLiteral("Cu(NH3)4+2");
    M.redoxnum(0, 1, 1) = -0.12f;
    M.redoxnum(0, 2, 1) = 0.10f;
    M.datanote(3) = QStringLiteral("Copper in ammonia");
    M.plottitle(3) = M.datanote(3);
}

// Hexacyanoferrate(II) titrated with tetraamminecopper(II), the oxidant's
// names lowest first as the titration dialog stores them for type 34.
void cyanoferratewithcopper()
{
    M.xinml = 1;
    redoxexamples::writetitration(1, 1);
    M.speciesnames(0, 1) = QStringLiteral("Fe(CN)6-4");
    M.speciesnames(1, 1) = QStringLiteral("Fe(CN)6-3");
    M.speciesnames(4, 1) = QStringLiteral("Cu(NH3)2+");
    M.speciesnames(5, 1) = QStringLiteral("Cu(NH3)4+2");
}

// The iron diagram with names as a user may type them.
void ironwithlongnames()
{
    redoxexamples::writepourbaix(1, 2);
    M.speciesnames(1, 1) = QStringLiteral("Fe+2(aq)");
    M.speciesnames(2, 1) = QStringLiteral("Fe(OH)2+(aq)");
    M.speciesnames(3, 1) = QStringLiteral("Fe(OH)2(s)");
    M.speciesnames(4, 1) = QStringLiteral("Fe(OH)3(s)");
    M.speciesnames(5, 1) = QStringLiteral("Fe(OH)4-(aq)");
}

// Cases beyond the gallery's that once put a text over another or over the
// picture's edge, each in the window sizes where it did.
struct Variation {
    int plottype;
    const char* name;
    std::function<void()> setup;
};

// The type's example, its Solve answer chosen at x = answer.
std::function<void()> answered(int example, const char* answer)
{
    return [example, answer] {
        examples::writeseries(1, example);
        M.answer = QString::fromLatin1(answer);
        M.answerstatus = 1;
    };
}

const Variation variations[] = {
    // The Solve readout of an answer at the left end of the x range stood
    // over the top y label.
    { plottypes::SolveAlphaDistribution, "alpha fractions at pH 0", answered(1, "0") },
    { plottypes::SolveAlphaLogConc, "alpha fractions at pH 0.14", answered(1, "0.14") },
    { plottypes::SolvePhDistribution, "pH 0.14", answered(2, "0.14") },
    { plottypes::SolveDeltaDistribution, "delta fractions at pL 0", answered(1, "0") },
    { plottypes::SolveLigandLogConc, "pL 0.1", answered(2, "0.1") },
    { plottypes::SolveMasterDistribution, "pCl 0", answered(1, "0") },
    { plottypes::SolveSpeciesLogConc, "pCl 0.1", answered(1, "0.1") },
    // Keys of long names: shrunk out of sight (types 31, 32, 37, 38), drawn
    // over the right-hand scale (34) or into the plot (39).
    { plottypes::DistributionE, "copper ammines", copperammines },
    { plottypes::LogConcE, "copper ammines", copperammines },
    { plottypes::SolveRedoxDistribution, "copper ammines", copperammines },
    { plottypes::SolveRedoxLogConc, "copper ammines", copperammines },
    { plottypes::TitrateDistributionVolts, "cyanoferrate with copper", cyanoferratewithcopper },
    { plottypes::Pourbaix, "iron with long names", ironwithlongnames },
    // The two-panel titration drew its title in each panel: a long one ran
    // off the picture's left edge and over its other copy.
    { plottypes::TitrateLogConcAcid, "long title",
        [] {
            examples::writeseries(1, 1);
            M.plottitle(0)
                = QStringLiteral("Titration of 0.100 M CH3COOH with 0.100 M NaOH at 25 C");
        } },
    // A title longer than the picture is wide.
    { plottypes::TitrateKf, "title longer than the picture",
        [] {
            examples::writeseries(1, 3);
            M.plottitle(1) = QStringLiteral("Co+2 with H2NCH2CH2NH2, CH3COOH titrant protonation, "
                                            "NH3 buffer complexation, measured at 25 C in 0.1 M "
                                            "KNO3 by the second-year laboratory class");
        } },
    // The largest plot font (Preferences, +4): the current labels of the
    // voltammogram lost their minus sign at the picture's left edge.
    { plottypes::CyclicVoltammetry, "example 2, largest font",
        [] {
            cyclicexamples::writecyclic(1, 2);
            M.fontdelta = 4;
        } },
    { plottypes::CyclicVoltammetry, "overlay, largest font",
        [] {
            cyclicexamples::writecyclicoverlay(4);
            M.iupac = 0;
            M.fontdelta = 4;
        } },
    { plottypes::SolveAlphaDistribution, "alpha fractions at pH 14", answered(1, "14") },
};

TEST_F(CanvasTexts, NoTextOfTheVariationsCrossesTheEdgeOrAnotherText)
{
    for (const Variation& v : variations)
        expectclear(v.plottype, v.setup, QString::fromLatin1(v.name), true);
}

// The keys of long names keep every name whole and at a size a projector
// shows: not below four fifths of the plot font (15 px beside the 19 px
// tick labels; 12 beside 15 in an 800 x 600 window); a name too wide for
// the room there takes two lines. They stand right of the frame, clear of
// the plot's regions and curves.
TEST_F(CanvasTexts, KeysOfLongNamesStayReadableAndWhole)
{
    struct Size {
        int width, height;
        double floor;
    };
    const Size sizes[] = { { 1024, 768, 15 }, { 800, 600, 12 } };
    const struct {
        int plottype;
        void (*setup)();
        QStringList names;
    } cases[] = {
        { plottypes::DistributionE, copperammines, { "Cu(s)", "Cu(NH3)2+", "Cu(NH3)4+2" } },
        { plottypes::LogConcE, copperammines, { "Cu(s)", "Cu(NH3)2+", "Cu(NH3)4+2" } },
        { plottypes::SolveRedoxDistribution, copperammines,
            { "Cu(s)", "Cu(NH3)2+", "Cu(NH3)4+2" } },
        { plottypes::SolveRedoxLogConc, copperammines, { "Cu(s)", "Cu(NH3)2+", "Cu(NH3)4+2" } },
        { plottypes::TitrateDistributionVolts, cyanoferratewithcopper,
            { "Fe(CN)6-4", "Fe(CN)6-3", "Cu(NH3)2+", "Cu(NH3)4+2" } },
        { plottypes::Pourbaix, ironwithlongnames,
            { "Fe(s)", "Fe+2(aq)", "Fe(OH)2+(aq)", "Fe(OH)2(s)", "Fe(OH)3(s)", "Fe(OH)4-(aq)" } },
    };
    for (const auto& c : cases) {
        for (const Size& size : sizes) {
            resetmodel();
            M.plottype = c.plottype;
            c.setup();
            setgeometry(size.width, size.height);
            RecordingSurface g;
            const PlotLayout lay = paintplot(g, modelinput());
            const std::string where = "type " + std::to_string(c.plottype) + " at "
                + std::to_string(size.width) + " x " + std::to_string(size.height);
            // The key is what is drawn in the palette's colours.
            QString read;
            for (const TextBox& t : textboxes(g)) {
                if (t.colour == QColor(1, 1, 1))
                    continue;
                EXPECT_GE(t.size, size.floor) << where << ": " << t.text.toStdString();
                EXPECT_GE(t.box.left(), lay.xscreen(1)) << where << ": " << t.text.toStdString();
                read += t.text.trimmed();
            }
            EXPECT_EQ(read, c.names.join(QString())) << where;
        }
    }
}

// What of a stacked titration's key the curves run through, one line each.
template <typename S> QStringList keycrossings()
{
    S g;
    paintplot(g, modelinput());
    std::vector<TextBox> key;
    for (const TextBox& t : textboxes(g))
        if (t.text.endsWith(QLatin1String(" M   ")) || t.text.startsWith(QLatin1String("pH = ")))
            key.push_back(t);
    QStringList out;
    for (const auto& op : g.ofKind(RecordingSurface::Kind::Line)) {
        if (op.pen < double(M.penwidth) - 1e-9)
            continue; // the frame and its ticks
        for (const TextBox& t : key)
            if (crosses(t.box, { op.x1, op.y1 }, { op.x2, op.y2 }))
                out << QStringLiteral("%1 crossed by (%2, %3)-(%4, %5)")
                           .arg(describe(t))
                           .arg(op.x1)
                           .arg(op.y1)
                           .arg(op.x2)
                           .arg(op.y2);
    }
    return out;
}

// The key of a stacked titration names each series' concentration (or pH)
// in its colour inside the frame; no curve runs through it.
TEST_F(CanvasTexts, StackedTitrationKeysStandClearOfTheCurves)
{
    GalleryCases cases;
    appendcases(cases, gallerycases1to28());
    appendcases(cases, gallerycases31to40());
    const QSize sizes[] = { { 1024, 768 }, { 800, 600 } };
    for (const GalleryCase& c : cases) {
        // With the start values (no formation constants) the metal is not
        // titrated: fifteen flat curves fill both edges at every height the
        // key could take, and it goes where the fewest cross it.
        if (plottypes::info(c.plottype).stacked == 0
            || (c.plottype == plottypes::StackedTitrationKf
                && c.variant == QLatin1String("default")))
            continue;
        for (const QSize& size : sizes) {
            resetmodel();
            M.plottype = c.plottype;
            c.setup();
            setgeometry(size.width(), size.height());
            const QStringList crossings
                = keycrossings<RecordingSurface>() + keycrossings<PlotFontSurface>();
            EXPECT_TRUE(crossings.isEmpty())
                << "type " << c.plottype << " " << c.variant.toStdString() << " at " << size.width()
                << " x " << size.height() << ":\n  "
                << crossings.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// The readout stays above its line where there is room: centred on it in
// the middle of the range, over the line at the left end.
TEST_F(CanvasTexts, SolveReadoutStandsOverItsLine)
{
    struct Case {
        const char* answer;
        const char* label;
    };
    for (const Case c : { Case { "6", "6.000" }, Case { "0", "0.000" }, Case { "0.14", "0.140" },
             Case { "14", "14.000" } }) {
        resetmodel();
        M.plottype = plottypes::SolveAlphaDistribution;
        examples::writeseries(1, 1);
        M.answer = QString::fromLatin1(c.answer);
        M.answerstatus = 1;
        setgeometry(1024, 768);
        RecordingSurface g;
        const PlotLayout lay = paintplot(g, modelinput());
        const double line = lay.xscreen(
            float((QString::fromLatin1(c.answer).toDouble() - lay.xmin) / (lay.xmax - lay.xmin)));
        const auto texts = g.ofKind(RecordingSurface::Kind::Text);
        const auto label = std::find_if(texts.begin(), texts.end(),
            [&](const auto& op) { return op.text == QLatin1String(c.label); });
        ASSERT_NE(label, texts.end()) << c.answer;
        EXPECT_LE(label->x1, line + 1e-3) << c.answer;
        EXPECT_GE(label->x1 + label->textWidth, line - 1e-3) << c.answer;
        EXPECT_GE(label->x1, lay.xscreen(0) - 1e-3) << c.answer;
        EXPECT_LE(label->x1 + label->textWidth, lay.xscreen(1) + 1e-3) << c.answer;
        if (QLatin1String(c.answer) == QLatin1String("6")) {
            EXPECT_NEAR(label->x1 + label->textWidth / 2, line, 1e-3);
        }
    }
}

} // namespace
