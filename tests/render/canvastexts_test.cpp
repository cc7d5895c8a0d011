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

QStringList paintclashes(int width, int height)
{
    setgeometry(width, height);
    RecordingSurface g;
    paintplot(g, modelinput());
    return textclashes(g, width, height, frostvalues());
}

TEST_F(CanvasTexts, NoTextOfAGalleryCaseCrossesTheEdgeOrAnotherText)
{
    GalleryCases cases;
    appendcases(cases, gallerycases1to28());
    appendcases(cases, gallerycases31to40());
    appendcases(cases, cyclicexamples::gallerycases36());
    const QSize sizes[] = { { 1024, 768 }, { 800, 600 } };
    for (const GalleryCase& c : cases) {
        for (const QSize& size : sizes) {
            resetmodel();
            M.plottype = c.plottype;
            c.setup();
            const QStringList clashes = paintclashes(size.width(), size.height());
            EXPECT_TRUE(clashes.isEmpty())
                << "type " << c.plottype << " " << c.variant.toStdString() << " at " << size.width()
                << " x " << size.height() << ":\n  "
                << clashes.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// Cases beyond the gallery's that once put a text over another or over the
// picture's edge, each in the window sizes where it did.
struct Variation {
    int plottype;
    const char* name;
    std::function<void()> setup;
};

const Variation variations[] = {
    // The Solve readout of an answer at the left end of the x range stood
    // over the top y label.
    { plottypes::SolveAlphaDistribution, "alpha fractions at pH 0",
        [] {
            examples::writeseries(1, 1);
            M.answer = QStringLiteral("0");
            M.answerstatus = 1;
        } },
    { plottypes::SolveAlphaLogConc, "alpha fractions at pH 0.14",
        [] {
            examples::writeseries(1, 1);
            M.answer = QStringLiteral("0.14");
            M.answerstatus = 1;
        } },
    { plottypes::SolvePhDistribution, "pH 0.14",
        [] {
            examples::writeseries(1, 2);
            M.answer = QStringLiteral("0.14");
            M.answerstatus = 1;
        } },
    { plottypes::SolveDeltaDistribution, "delta fractions at pL 0",
        [] {
            examples::writeseries(1, 1);
            M.answer = QStringLiteral("0");
            M.answerstatus = 1;
        } },
    { plottypes::SolveLigandLogConc, "pL 0.1",
        [] {
            examples::writeseries(1, 2);
            M.answer = QStringLiteral("0.1");
            M.answerstatus = 1;
        } },
    { plottypes::SolveMasterDistribution, "pCl 0",
        [] {
            examples::writeseries(1, 1);
            M.answer = QStringLiteral("0");
            M.answerstatus = 1;
        } },
    { plottypes::SolveSpeciesLogConc, "pCl 0.1",
        [] {
            examples::writeseries(1, 1);
            M.answer = QStringLiteral("0.1");
            M.answerstatus = 1;
        } },
    { plottypes::SolveAlphaDistribution, "alpha fractions at pH 14",
        [] {
            examples::writeseries(1, 1);
            M.answer = QStringLiteral("14");
            M.answerstatus = 1;
        } },
};

TEST_F(CanvasTexts, NoTextOfTheVariationsCrossesTheEdgeOrAnotherText)
{
    const QSize sizes[] = { { 1024, 768 }, { 800, 600 } };
    for (const Variation& v : variations) {
        for (const QSize& size : sizes) {
            resetmodel();
            M.plottype = v.plottype;
            v.setup();
            const QStringList clashes = paintclashes(size.width(), size.height());
            EXPECT_TRUE(clashes.isEmpty())
                << "type " << v.plottype << ", " << v.name << ", at " << size.width() << " x "
                << size.height() << ":\n  " << clashes.join(QStringLiteral("\n  ")).toStdString();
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
        if (QLatin1String(c.answer) == QLatin1String("6"))
            EXPECT_NEAR(label->x1 + label->textWidth / 2, line, 1e-3);
    }
}

} // namespace
