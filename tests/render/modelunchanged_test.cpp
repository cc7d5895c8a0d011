// A paint reads the model and never writes it: every plot type with each of
// its gallery models, every Definitions page, at every resolution, painted
// on the screen and through each output, leaves the whole model as it was,
// every table to the bit.
#include "gallery_cases.h"
#include "gallery_type36.h"
#include "gallery_types1to28.h"
#include "gallery_types31to40.h"

#include "common/testsupport.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "render/output.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QDateTime>
#include <QImage>

#include <set>

namespace {

GalleryCases everycase()
{
    GalleryCases cases;
    appendcases(cases, gallerycases1to28());
    appendcases(cases, gallerycases31to40());
    appendcases(cases, cyclicexamples::gallerycases36());
    // The Definitions pages, with the picture the caller hands them.
    for (int code = plottypes::FirstDefinition; code <= plottypes::LastDefinition; ++code)
        cases.push_back({ code, QStringLiteral("page"), [] {} });
    return cases;
}

// The screen at scale 1 and each output at its saving scale.
enum class Surroundings { Screen, Printer, Picture, Document };

class ModelUnchanged : public ModelTest, public ::testing::WithParamInterface<int> { };

TEST_P(ModelUnchanged, ByAnyPaintOfAnyType)
{
    const int resolution = GetParam();
    const QImage page(40, 30, QImage::Format_RGB32);
    std::set<int> painted;
    for (const GalleryCase& c : everycase()) {
        resetmodel();
        M.plottype = c.plottype;
        c.setup();
        M.resolution = resolution;
        M.savescale = 0; // the outputs at half scale: a scale other than the screen's
        for (const Surroundings where : { Surroundings::Screen, Surroundings::Printer,
                 Surroundings::Picture, Surroundings::Document }) {
            // A Definitions page is printed, never saved.
            if (plottypes::isdefinition(c.plottype)
                && (where == Surroundings::Picture || where == Surroundings::Document))
                continue;
            SCOPED_TRACE(QStringLiteral("type %1 %2, surface %3")
                             .arg(c.plottype)
                             .arg(c.variant)
                             .arg(int(where))
                             .toStdString());
            const Module1 before = M;
            RecordingSurface g;
            if (where == Surroundings::Screen) {
                PlotInput in { M, 640, 480 };
                in.scroll = 50;
                in.picture = [&](const QString&) -> const QImage& { return page; };
                paintplot(g, in);
            } else if (where == Surroundings::Printer) {
                const PlotInput in = output::printInput(
                    M, 800, 600, [&](const QString&) -> const QImage& { return page; });
                output::drawOutput(g, in, output::Target::Printer, QDateTime::currentDateTime());
            } else {
                output::drawOutput(g, output::savedInput(M, 640, 480),
                    where == Surroundings::Picture ? output::Target::Picture
                                                   : output::Target::Document,
                    QDateTime::currentDateTime());
            }
            ASSERT_FALSE(g.ops().empty()) << "nothing painted";
            EXPECT_TRUE(M == before) << "the paint changed the model";
        }
        painted.insert(c.plottype);
    }
    // Every type a user can plot, and every page, is among the cases.
    for (const int code : plottypes::plots())
        EXPECT_TRUE(painted.count(code)) << "type " << code << " was not painted";
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ModelUnchanged, ::testing::Range(0, 5));

} // namespace
