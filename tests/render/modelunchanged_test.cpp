// A paint reads the model and never writes it: every plot type with each of
// its gallery models, with activity corrections off, on, and on with charges
// beyond the coefficient table, every Definitions page, at every resolution,
// painted on the screen and through each output, leaves the whole model as
// it was, every table to the bit.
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

#include <QCoreApplication>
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

// The activity corrections of every series: as the gallery has them (off),
// on, or on with charges beyond the coefficient table, which the calculators
// report; the paint passes that on, and the series' corrections are switched
// off once it is over.
enum class Corrections { AsGiven, On, BeyondTable };

void correct(Corrections corrections)
{
    if (corrections == Corrections::AsGiven)
        return;
    for (int s = 0; s <= maxseries; ++s) {
        M.activity(s) = 1;
        if (M.ionicstrength(s) <= 0.0f)
            M.ionicstrength(s) = 0.1f;
        if (corrections == Corrections::BeyondTable) {
            M.protonatedcharge(s) = 12;
            M.ligandcharge(s) = -12;
        }
    }
}

class ModelUnchanged : public ModelTest, public ::testing::WithParamInterface<int> { };

TEST_P(ModelUnchanged, ByAnyPaintOfAnyType)
{
    const int resolution = GetParam();
    const QImage page(40, 30, QImage::Format_RGB32);
    std::set<int> painted;
    std::set<int> noticed;
    for (const GalleryCase& c : everycase()) {
        for (const Corrections corrections :
            { Corrections::AsGiven, Corrections::On, Corrections::BeyondTable }) {
            // A Definitions page draws no series.
            if (plottypes::isdefinition(c.plottype) && corrections != Corrections::AsGiven)
                continue;
            for (const Surroundings where : { Surroundings::Screen, Surroundings::Printer,
                     Surroundings::Picture, Surroundings::Document }) {
                // A Definitions page is printed, never saved.
                if (plottypes::isdefinition(c.plottype)
                    && (where == Surroundings::Picture || where == Surroundings::Document))
                    continue;
                SCOPED_TRACE(QStringLiteral("type %1 %2, corrections %3, surface %4")
                                 .arg(c.plottype)
                                 .arg(c.variant)
                                 .arg(int(corrections))
                                 .arg(int(where))
                                 .toStdString());
                resetmodel();
                M.plottype = c.plottype;
                c.setup();
                M.resolution = resolution;
                M.savescale = 0; // the outputs at half scale: a scale other than the screen's
                correct(corrections);
                const Module1 before = M;
                messages.clear();
                RecordingSurface g;
                if (where == Surroundings::Screen) {
                    PlotInput in { M, 640, 480 };
                    in.scroll = 50;
                    in.picture = [&](const QString&) -> const QImage& { return page; };
                    paintplot(g, in);
                } else if (where == Surroundings::Printer) {
                    const PlotInput in = output::printInput(
                        M, 800, 600, [&](const QString&) -> const QImage& { return page; });
                    output::drawOutput(
                        g, in, output::Target::Printer, QDateTime::currentDateTime());
                } else {
                    output::drawOutput(g, output::savedInput(M, 640, 480),
                        where == Surroundings::Picture ? output::Target::Picture
                                                       : output::Target::Document,
                        QDateTime::currentDateTime());
                }
                ASSERT_FALSE(g.ops().empty()) << "nothing painted";
                EXPECT_TRUE(M == before) << "the paint changed the model";
                // What the paint found is said, and acted on, once it is over:
                // the series' corrections are switched off then.
                QCoreApplication::processEvents();
                if (!messages.isEmpty()) {
                    const QString said = messages.join(u'|');
                    EXPECT_TRUE(corrections == Corrections::BeyondTable
                        && said.endsWith(QStringLiteral(" too large for activity corrections!")))
                        << said.toStdString();
                    EXPECT_EQ(M.activity(1), 0) << "the corrections stayed on";
                    noticed.insert(c.plottype);
                }
            }
        }
        painted.insert(c.plottype);
    }
    for (const int code : plottypes::plots()) {
        // Every type a user can plot, and every page, is among the cases.
        EXPECT_TRUE(painted.count(code)) << "type " << code << " was not painted";
        // The charges beyond the table reach the paint of every type that
        // corrects for activity.
        const plottypes::Family f = plottypes::info(code).family;
        if (f == plottypes::Family::AcidBase || f == plottypes::Family::MetalLigand) {
            EXPECT_TRUE(noticed.count(code)) << "type " << code << " said nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ModelUnchanged, ::testing::Range(0, 5));

} // namespace
