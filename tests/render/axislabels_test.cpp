// The numbers along the x axis must stay readable however narrow the plot:
// neighbouring labels never run into each other, and a step widened for
// room is still a round one.
#include "common/modelplot.h"
#include "common/testsupport.h"

#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>

namespace {

class AxisLabels : public ModelTest { };

struct Case {
    const char* what;
    int plottype;
    int width; // the window's: it sets the unit and the font
    int plotwidth; // the plot's: the side panel of type 10 takes half
    const char* xtitle;
    float upperx;
    std::vector<const char*> expected; // the whole row when given
};

// The labels under the plot, left to right.
std::vector<RecordingSurface::Op> xlabels(const RecordingSurface& g, const PlotLayout& l)
{
    std::vector<RecordingSurface::Op> row;
    const double y = l.yscreen(1) + g.textHeight();
    for (const auto& op : g.texts()) {
        if (op.kind == RecordingSurface::Kind::Text && std::fabs(op.y1 - y) < 0.5)
            row.push_back(op);
    }
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    return row;
}

TEST_F(AxisLabels, NeverRunIntoEachOther)
{
    const Case cases[] = {
        // The log-concentration panel beside a titration: half the window.
        { "type 10 side panel", plottypes::TitrateLogConcAcid, 800, 400, "Log C", 9.0f,
            { "0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9" } },
        // Wide enough: the step of the plot as before, one pH apart.
        { "type 2 at 1024", plottypes::LogConcKa, 1024, 1024, "pH", 14.0f,
            { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14" } },
        { "type 2 at 240", plottypes::LogConcKa, 240, 240, "pH", 14.0f, {} },
        { "type 10 side panel at 1366", plottypes::TitrateLogConcAcid, 1366, 683, "Log C", 9.0f,
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M.plottype = c.plottype;
        PlotLayout l = plotlayout(c.width, 600, 1.0f, M.fontdelta);
        l.plotwidth = c.plotwidth;
        RecordingSurface g;
        g.setTextSize(l.fontsize);
        axes(g, Plot(M, l), QString::fromLatin1(c.xtitle), QStringLiteral("pH"), 0.0f, c.upperx,
            0.0f, 14.0f, QString());
        const auto row = xlabels(g, l);
        ASSERT_GE(row.size(), 2u);
        for (std::size_t i = 1; i < row.size(); ++i) {
            EXPECT_LT(row[i - 1].x1 + g.textWidth(row[i - 1].text), row[i].x1)
                << row[i - 1].text.toStdString() << " runs into " << row[i].text.toStdString();
        }
        // A round step: 1, 2 or 5 times a power of ten.
        const double step = std::fabs(numtext::val(row[1].text) - numtext::val(row[0].text));
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6
            || std::fabs(mantissa - 5) < 1e-6)
            << step;
        if (!c.expected.empty()) {
            ASSERT_EQ(row.size(), c.expected.size());
            for (std::size_t i = 0; i < row.size(); ++i)
                EXPECT_EQ(row[i].text, QString::fromLatin1(c.expected[i]));
        }
    }
}

} // namespace
