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

} // namespace
