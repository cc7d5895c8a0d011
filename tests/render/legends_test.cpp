// The legends of the plots stay inside the picture: every text of every
// gallery case right of the picture's middle (the legends, the right-hand
// scales, the title), at the gallery's size and at the tour's main window
// size, measured with the recording surface's fixed metrics and with wider
// ones (a desktop font broader than the plot font the program ships with).

#include "gallery_cases.h"
#include "gallery_type36.h"
#include "gallery_types1to28.h"
#include "gallery_types31to40.h"

#include "core/module1.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"

#include "common/modelplot.h"
#include "common/testsupport.h"

namespace {

// Characters three quarters of the text size wide, half as wide again as
// the recording surface's own.
class WideSurface : public RecordingSurface {
public:
    double textWidth(const QString& text) const override { return 0.75 * textSize() * text.size(); }
};

class Legends : public ModelTest { };

TEST_F(Legends, EveryLegendOfEveryGalleryCaseEndsInsideThePicture)
{
    GalleryCases cases;
    appendcases(cases, gallerycases1to28());
    appendcases(cases, gallerycases31to40());
    appendcases(cases, cyclicexamples::gallerycases36());
    struct Metric {
        const char* name;
        double perchar; // character width / text size
    };
    const Metric metrics[] = { { "fixed", 0.5 }, { "wide", 0.75 } };
    const QSize sizes[] = { { 1024, 768 }, { 800, 600 } };
    for (const GalleryCase& c : cases) {
        for (const QSize& size : sizes) {
            for (const Metric& metric : metrics) {
                resetmodel();
                M.plottype = c.plottype;
                c.setup();
                setgeometry(size.width(), size.height());
                RecordingSurface fixed;
                WideSurface wide;
                RecordingSurface& g = metric.perchar > 0.5 ? wide : fixed;
                paintplot(g, modelinput());
                for (const auto& op : g.ofKind(RecordingSurface::Kind::Text)) {
                    if (op.x1 < 0.5 * size.width())
                        continue;
                    const double end = op.x1 + metric.perchar * op.textSize * op.text.size();
                    EXPECT_TRUE(end <= size.width() + 1e-9 && op.y1 <= size.height())
                        << "type " << c.plottype << " " << c.variant.toStdString() << " at "
                        << size.width() << " x " << size.height() << ", " << metric.name
                        << " metrics: \"" << op.text.toStdString() << "\" from " << op.x1 << " to "
                        << end;
                }
            }
        }
    }
}

} // namespace
