#include "render/palette.h"
#include "render/renderers.h"

#include "core/curvemath.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "render/geometry.h"
#include "render/surface.h"

#include "common/modelplot.h"
#include "common/testsupport.h"
#include "gallery_types1to28.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

// What the renderers of types 1-28 draw, on the recording surface: curves
// per species and per series in their colours, the stacked series they
// write, and inputs that must neither hang nor throw.

namespace {

using Kind = RecordingSurface::Kind;

const QColor nearblack(1, 1, 1);

class Renderers : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        setgeometry(1024, 768);
    }

    void paint(int type)
    {
        M.plottype = type;
        g.clear();
        lay = drawplot(g, modelinput());
    }

    // What the last paint laid out.
    PlotLayout lay;

    // The margin of the plot area the checks map into: 3, 4 or 5 units by
    // plot type.
    int margin = 3;
    float xscreen(float f) const { return ::xscreen(f, margin); }

    // The lines of the curves: the renderers draw them with the pen
    // penwidth * scale (or wider), the frame with half of it.
    std::vector<RecordingSurface::Op> curvelines() const
    {
        std::vector<RecordingSurface::Op> out;
        for (const auto& op : g.ofKind(Kind::Line))
            if (op.pen >= double(M.penwidth) - 1e-9)
                out.push_back(op);
        return out;
    }

    int lines(const QColor& c) const
    {
        int n = 0;
        for (const auto& op : curvelines())
            n += op.color == c;
        return n;
    }

    // Horizontal extent of the curves in colour c: a curve that runs across
    // the whole plot area once adds the area's width.
    double span(const QColor& c) const
    {
        double sum = 0.0;
        for (const auto& op : curvelines())
            if (op.color == c)
                sum += std::abs(op.x2 - op.x1);
        return sum;
    }

    // Width of the plot area while a renderer draws with that margin.
    static double width(int margin = 3)
    {
        return double(::xscreen(1.0f, margin)) - double(::xscreen(0.0f, margin));
    }

    std::set<QRgb> linecolours() const
    {
        std::set<QRgb> out;
        for (const auto& op : curvelines())
            out.insert(op.color.rgb());
        return out;
    }

    // The concentration labels of the stacked titrations.
    std::vector<RecordingSurface::Op> labels() const
    {
        std::vector<RecordingSurface::Op> out;
        for (const auto& op : g.ofKind(Kind::Text))
            if (op.text.endsWith(QStringLiteral(" M   ")))
                out.push_back(op);
        return out;
    }

    // Acetic acid (example 1), H3A (example 2) or ethylenediamine (example 3).
    void acid(int s, int example, float c = 0.1f)
    {
        static const std::vector<double> logka[3]
            = { { -4.76 }, { -2.88, -4.75, -7.13 }, { -6.848, -9.928 } };
        const auto& k = logka[example - 1];
        for (std::size_t i = 0; i < k.size(); ++i)
            M.ka(int(i) + 1, s) = float(std::pow(10.0, k[i]));
        M.nsteps(s) = int(k.size());
        M.kw(s) = 1e-14;
        M.conc(s) = c;
        M.titrantconc(s) = c;
        M.protonatedcharge(s) = example == 3 ? 2 : 0;
        M.titrantkind(s) = example == 3 ? -1 : 1;
        M.volume0(s) = 50.0f;
    }

    void metal(int s, std::vector<double> logkf, float c = 0.1f)
    {
        for (std::size_t i = 0; i < logkf.size(); ++i)
            M.kf(int(i) + 1, s) = std::pow(10.0, logkf[i]);
        M.nsteps(s) = int(logkf.size());
        M.metalconc(s) = c;
        M.ligandconc(s) = c;
        M.metalcharge(s) = 2;
        M.volume0(s) = 50.0f;
    }

    void precipitation(int s, float c = 0.1f, float ks = 1.8e-10f)
    {
        M.conc(s) = c;
        M.titrantconc(s) = c;
        M.masternum(1, 1, s) = ks;
        M.volume0(s) = 50.0f;
    }

    RecordingSurface g;
};

TEST_F(Renderers, SpeciesPlotsDrawEverySpeciesOfEverySeriesInItsColour)
{
    // Every species across the whole pH axis, once per series.
    acid(1, 2);
    paint(1);
    for (int i = 0; i <= 3; ++i)
        EXPECT_NEAR(span(palettecolor(i)), width(), 0.5) << "species " << i;
    EXPECT_EQ(lines(palettecolor(4)), 0);

    // Overlaid series share the species colours.
    M.seriescount = 2;
    acid(2, 1);
    paint(1);
    EXPECT_NEAR(span(palettecolor(0)), 2 * width(), 1.0);
    EXPECT_NEAR(span(palettecolor(2)), width(), 0.5);

    // With the alternate scale pH -1 to 14.
    M.scaletoggle = 1;
    paint(7);
    EXPECT_NEAR(span(palettecolor(0)), 2 * width(), 1.0);
    EXPECT_EQ(lay.xmin, -1.0f);
}

TEST_F(Renderers, LogConcentrationPlotWithWaterLines)
{
    acid(1, 1);
    M.plotkw = 0;
    paint(2);
    EXPECT_EQ(lines(nearblack), 0);
    EXPECT_EQ(linecolours().size(), 2u);
    M.plotkw = 1;
    paint(2);
    EXPECT_EQ(lines(nearblack), 2); // log[H+] and log[OH-]
    // Overlaid series with the same Kw share their water lines; another Kw
    // has its own.
    M.seriescount = 3;
    acid(2, 2);
    acid(3, 3);
    paint(2);
    EXPECT_EQ(lines(nearblack), 2);
    M.kw(3) = 1e-15;
    paint(2);
    EXPECT_EQ(lines(nearblack), 4);
    M.seriescount = 1;
    // Solve types draw them whatever the option says.
    M.plotkw = 0;
    paint(6);
    EXPECT_EQ(lines(nearblack), 2);
    // pKw 8 is not deeper than the axis: no [OH-] line.
    M.kw(1) = 1e-8;
    paint(8);
    EXPECT_EQ(lines(nearblack), 1);
    EXPECT_EQ(lay.ymax, 9.0f);
    M.scaletoggle = 1;
    paint(2);
    EXPECT_EQ(lay.ymax, 5.0f);
}

TEST_F(Renderers, LogConcentrationCurvesAreCutAtTheBottom)
{
    acid(1, 1);
    paint(2);
    const float bottom = yscreen(1.0f);
    for (const auto& op : curvelines())
        if (op.color != nearblack) {
            EXPECT_LE(op.y1, bottom + 0.01);
            EXPECT_LE(op.y2, bottom + 0.01);
        }
}

TEST_F(Renderers, TitrationsColourEachSeries)
{
    acid(1, 1);
    paint(3);
    EXPECT_NEAR(span(nearblack), width(), 0.5);
    EXPECT_EQ(linecolours().size(), 1u); // one series: near-black only
    EXPECT_EQ(lay.xmax, 2.0f);
    EXPECT_EQ(lay.ymax, 14.0f);

    M.seriescount = 3;
    acid(2, 2);
    acid(3, 3);
    paint(3);
    for (int s = 1; s <= 3; ++s)
        EXPECT_NEAR(span(palettecolor(s - 1)), width(), 0.5) << "series " << s;
    EXPECT_EQ(lay.xmax, 4.0f);

    // In mL: 50 mL of 0.1 M, the triprotic acid needs 4 x 50 mL.
    M.xinml = 1;
    paint(3);
    EXPECT_EQ(lay.xmax, 200.0f);
}

TEST_F(Renderers, TitrationCurvesStayInsideTheFrame)
{
    acid(1, 2);
    M.xinml = 1;
    paint(3);
    const double left = xscreen(0.0f), right = xscreen(1.0f);
    ASSERT_GT(lines(nearblack), 0);
    for (const auto& op : curvelines()) {
        EXPECT_GE(std::min(op.x1, op.x2), left - 0.01);
        EXPECT_LE(std::max(op.x1, op.x2), right + 0.01);
    }
}

TEST_F(Renderers, TitrationWithSpeciesAndBufferCapacity)
{
    acid(1, 2);
    M.plotbuffer = 1;
    M.penwidth = 3;
    paint(4);
    for (int i = 0; i <= 3; ++i)
        EXPECT_NEAR(span(palettecolor(i)), width(4), 0.5) << "species " << i;
    // The buffer-capacity curve with the thinner pen (the frame's is 1.5).
    int thin = 0;
    for (const auto& op : g.ofKind(Kind::Line))
        thin += op.pen == 2.0;
    EXPECT_GT(thin, 20);
    EXPECT_EQ(lay.margin, 4);
}

TEST_F(Renderers, StrongAcidWithAnAcidIsOneStraightLine)
{
    M.nsteps(1) = 0;
    M.spectatorcharge(1) = -1;
    M.conc(1) = 0.1f;
    M.titrantconc(1) = 0.05f;
    M.titrantkind(1) = -1;
    paint(3);
    const auto all = curvelines();
    ASSERT_EQ(all.size(), 1u);
    // pH 1 at the start, 1.2218 at 2 equivalents.
    EXPECT_NEAR(all[0].y1, yscreen(float(1.0 - 1.0 / 14.0)), 0.01);
    EXPECT_NEAR(all[0].y2, yscreen(float(1.0 - 1.2218 / 14.0)), 0.01);
    EXPECT_NEAR(all[0].x2, xscreen(1.0f), 0.01);
}

// The stacked titrations draw fifteen titrations of series 1's system at a
// ladder of concentrations; the user's own series, series 1 among them, and
// the series count stay as the user left them.
TEST_F(Renderers, StackedTypesDrawFifteenSeriesOfTheirOwn)
{
    struct Case {
        int type;
        std::function<void()> setup;
        const char* first; // label of series 1
        const char* last; // label of series 15
    };
    const Case cases[] = {
        // 10^0.5 down to 10^-6.5 mol/L, series 2 exactly 1.
        { 9, [this] { acid(1, 1, 0.1f), acid(2, 2, 0.2f), acid(3, 3, 0.3f); }, "3.16e0 M   ",
            "3.16e-7 M   " },
        // 1 down to 10^-7 mol/L.
        { 19, [this] { metal(1, { 16.45 }), metal(2, { 4 }, 0.2f), metal(3, { 5 }, 0.3f); },
            "1.00e0 M   ", "1.00e-7 M   " },
        { 24,
            [this] {
                precipitation(1, 0.1f, 8.3e-17f), precipitation(2, 0.2f), precipitation(3, 0.3f);
            },
            "1.00e0 M   ", "1.00e-7 M   " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        resetmodel();
        setgeometry(1024, 768);
        c.setup();
        M.seriescount = 3;
        const Module1 before = M;
        paint(c.type);
        const auto stack = labels();
        ASSERT_EQ(stack.size(), 15u);
        EXPECT_EQ(stack.front().text, QString::fromUtf8(c.first));
        EXPECT_EQ(stack.back().text, QString::fromUtf8(c.last));
        for (int s = 1; s <= 15; ++s)
            EXPECT_GT(lines(palettecolor(s - 1)), 0) << "series " << s;
        EXPECT_EQ(M.seriescount, 3);
        bool same = true;
        eachseriestable([&](auto table) { same = same && M.*table == before.*table; });
        EXPECT_TRUE(same) << "a series of the user's changed";
    }
    // The labels stack up from the bottom right with a base titrant, series
    // 1 highest.
    resetmodel();
    setgeometry(1024, 768);
    acid(1, 1);
    paint(9);
    EXPECT_LT(labels().front().y1, labels().back().y1);
}

TEST_F(Renderers, TwoPanelTitrationGivesTheGeometryBack)
{
    acid(1, 3);
    paint(10);
    EXPECT_EQ(M.plotwidth, 1024);
    EXPECT_EQ(M.plotheight, 768);
    // The layout given back, for the slider and the mouse, is the
    // titration's: the right half.
    EXPECT_EQ(lay.plotwidth, 512);
    EXPECT_EQ(lay.plotheight, 768);
    EXPECT_EQ(lay.xoffset, 512.0f);
    EXPECT_EQ(lay.yoffset, 0.0f);
    EXPECT_EQ(lay.margin, 3);
    // The titration in the right half, the species on the left.
    bool right = false, left = false;
    for (const auto& op : curvelines()) {
        if (op.color == nearblack && op.x1 > 512)
            right = true;
        if (op.color == palettecolor(2)) {
            left = true;
            EXPECT_LT(std::max(op.x1, op.x2), 512.0);
        }
    }
    EXPECT_TRUE(right);
    EXPECT_TRUE(left);
}

TEST_F(Renderers, MetalLigandPlots)
{
    // Cu2+ with NH3: four steps, species 0-4; log Kf1 3.99 widens both
    // axes to 5 round(7.99 / 5) = 10.
    metal(1, { 3.99, 3.34, 2.73, 1.97 });
    paint(11);
    EXPECT_EQ(lay.xmax, 10.0f);
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(span(palettecolor(i)), width(), 0.5) << "species " << i;
    EXPECT_EQ(lines(nearblack), 0);
    paint(12);
    EXPECT_EQ(lay.xmax, 10.0f);
    EXPECT_EQ(lay.ymax, 9.0f);

    // A side reaction adds a near-black curve.
    M.sidefactor(1) = 100.0;
    paint(11);
    EXPECT_NEAR(span(nearblack), width(), 0.5);
    paint(12);
    EXPECT_GT(lines(nearblack), 0);

    // The titration: xmax one beyond the last step; pM axis 10.
    paint(13);
    EXPECT_EQ(lay.xmax, 5.0f);
    EXPECT_EQ(lay.ymax, 10.0f);
    EXPECT_NEAR(span(nearblack), width(), 0.5);
    paint(14);
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(span(palettecolor(i)), width(4), 0.5) << "species " << i;
    EXPECT_EQ(lay.margin, 4);
}

// The metal titrated with its ligand, read off the drawn curve: where no
// ligand has been added the metal is all free, pM = -log(CM / side factor),
// and with one strong complex (log K 16.45) half of it is bound at half an
// equivalent, in 1.5 volumes: pM = -log(0.5 CM / 1.5 / side factor). The
// fractions at the start: delta0 = 1, delta1 = 0 (no side reaction).
TEST_F(Renderers, MetalLigandTitrationCurvesRunToTheMetalAlone)
{
    struct Case {
        int type;
        float cm;
        double side;
        double pmstart;
        double pmhalf;
    };
    const Case cases[] = {
        { 13, 0.1f, 1.0, 1.0, 1.4771 },
        { 13, 0.01f, 1.0, 2.0, 2.4771 },
        { 13, 0.1f, 100.0, 3.0, 3.4771 },
        { 14, 0.1f, 1.0, 1.0, 1.4771 },
        { 19, 0.1f, 1.0, 1.0, 1.4771 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        resetmodel();
        setgeometry(1024, 768);
        metal(1, { 16.45 }, c.cm);
        M.sidefactor(1) = c.side;
        M.alphan(1) = 1.0f;
        paint(c.type);
        margin = c.type == 14 ? 4 : 3;
        auto xat = [&](double x) { return double(xscreen(float(x / lay.xmax))); };
        auto yat = [&](double pm) { return double(yscreen(float(1.0 - pm / lay.ymax))); };
        const double x0 = xat(0.0), xhalf = xat(0.5);
        margin = 3;
        // The stacked type draws series 1 (1 mol/L) first; its own metal.
        const double cm1 = c.type == 19 ? 1.0 : double(c.cm);
        const double pmstart = c.type == 19 ? 0.0 : c.pmstart;
        const double pmhalf = c.type == 19 ? -std::log10(0.5 * cm1 / 1.5) : c.pmhalf;
        const QColor colour = c.type == 19 ? palettecolor(0) : nearblack;

        bool start = false, half = false, top = false, bottom = false;
        for (const auto& op : curvelines()) {
            for (const auto& [x, y] : { std::pair(op.x1, op.y1), std::pair(op.x2, op.y2) }) {
                if (op.color == colour && std::abs(x - x0) < 0.5)
                    start = start || std::abs(y - yat(pmstart)) < 0.5;
                if (op.color == palettecolor(0) && c.type == 14 && std::abs(x - x0) < 0.5)
                    top = top || std::abs(y - yscreen(0.0f)) < 0.5;
                if (op.color == palettecolor(1) && c.type == 14 && std::abs(x - x0) < 0.5)
                    bottom = bottom || std::abs(y - yscreen(1.0f)) < 0.5;
            }
            if (op.color == colour && std::min(op.x1, op.x2) <= xhalf
                && std::max(op.x1, op.x2) >= xhalf && op.x1 != op.x2) {
                const double y = op.y1 + (xhalf - op.x1) / (op.x2 - op.x1) * (op.y2 - op.y1);
                EXPECT_NEAR(y, yat(pmhalf), 0.02 / lay.ymax * (yscreen(1.0f) - yscreen(0.0f)));
                half = true;
            }
        }
        EXPECT_TRUE(start);
        EXPECT_TRUE(half);
        if (c.type == 14) {
            EXPECT_TRUE(top);
            EXPECT_TRUE(bottom);
        }
    }
}

// The distribution during the titration with a side reaction of formation
// function 100 and one strong complex: the near-black side curve holds
// (100 - 1) / 100 = 0.99 of the metal before any ligand is added, and at
// half an equivalent, where delta1 = K[L] / S = 1/2 gives S = 200, it holds
// 99 / 200 = 0.495; the pM curve passes pM = -log(0.5 0.1 / 1.5 / 100) = 3.4771.
TEST_F(Renderers, MetalLigandTitrationShowsTheSideReactionsShare)
{
    metal(1, { 16.45 });
    M.sidefactor(1) = 100.0;
    M.alphan(1) = 1.0f;
    paint(14);
    margin = 4;
    const double x0 = xscreen(0.0f), xhalf = xscreen(float(0.5 / lay.xmax));
    const double pm = yscreen(float(1.0 - 3.4771 / lay.ymax));
    margin = 3;
    const double pixels = 0.01 * (yscreen(1.0f) - yscreen(0.0f)) / lay.ymax;
    bool start = false, side = false, curve = false;
    for (const auto& op : curvelines()) {
        if (op.color != nearblack)
            continue;
        if (std::abs(op.x2 - x0) < 0.5 && std::abs(op.y2 - yscreen(0.01f)) < 0.5)
            start = true;
        if (std::min(op.x1, op.x2) <= xhalf && std::max(op.x1, op.x2) >= xhalf && op.x1 != op.x2) {
            const double y = op.y1 + (xhalf - op.x1) / (op.x2 - op.x1) * (op.y2 - op.y1);
            side = side || std::abs(y - yscreen(float(1.0 - 0.495))) < 0.5;
            curve = curve || std::abs(y - pm) < pixels;
        }
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(side);
    EXPECT_TRUE(curve);
}

TEST_F(Renderers, MetalLigandSpeciesTooSmallForADoubleStayBelowTheFrame)
{
    // Formation constants of 1e-200: ML and ML2 are never above 10^-9 M;
    // ML2 at [L] = 1 is 10^-400, which a double holds as 0. Neither may
    // appear along the top edge.
    metal(1, { -200, -200 });
    paint(12);
    EXPECT_GT(lines(palettecolor(0)), 0);
    EXPECT_EQ(lines(palettecolor(1)), 0);
    EXPECT_EQ(lines(palettecolor(2)), 0);
}

TEST_F(Renderers, PrecipitationCurvesAndColours)
{
    precipitation(1);
    M.plotanalyte = 1;
    M.plottitrant = 0;
    paint(23);
    EXPECT_EQ(lay.ymax, 10.0f);
    EXPECT_EQ(lay.xmax, 2.0f);
    EXPECT_NEAR(span(nearblack), width(), 0.5);
    EXPECT_EQ(linecolours().size(), 1u);

    // Both curves of one series: titrant near-black, analyte blue.
    M.plottitrant = 1;
    paint(23);
    EXPECT_NEAR(span(nearblack), width(), 0.5);
    EXPECT_NEAR(span(QColor(0, 0, 255)), width(), 0.5);

    // Several series: both curves in the series colour.
    M.seriescount = 2;
    precipitation(2, 0.01f);
    paint(23);
    EXPECT_NEAR(span(palettecolor(0)), 2 * width(), 1.0);
    EXPECT_NEAR(span(palettecolor(1)), 2 * width(), 1.0);
    EXPECT_EQ(lines(QColor(0, 0, 255)), 0);

    // In mL, twice the largest equivalence volume: 2 x 50 x 0.1 / 0.1.
    M.xinml = 1;
    paint(23);
    EXPECT_EQ(lay.xmax, 100.0f);
}

TEST_F(Renderers, PrecipitationCurvesMeetTheAxisEndsAtHandWorkedPoints)
{
    // 0.1 M Ag+ titrated with 0.1 M Cl-, Ks 1.8e-10: pCl + pAg = pKs at every
    // point, also where a step is cut at an end of the axis. At x = 2 the
    // excess Cl- is 0.1 x 50 / 150 = 0.0333 M: pCl 1.477, pAg 8.268. At
    // x = 0, [Cl-] = Ks / 0.1: pCl 8.745, pAg 1.000. The curve between two
    // steps 1/8 of a p unit apart is straight, a few thousandths off there.
    precipitation(1);
    M.plottitrant = 1;
    M.plotanalyte = 1;
    paint(23);
    const double pks = -std::log10(double(1.8e-10f));
    auto p = [this](double y) {
        const double top = yscreen(0.0f), bottom = yscreen(1.0f);
        return double(lay.ymax) * (bottom - y) / (bottom - top);
    };
    // p at the left and the right end of the curve in colour c.
    auto ends = [&](const QColor& c) {
        double left = std::numeric_limits<double>::max(), right = -left;
        double pleft = 0.0, pright = 0.0;
        for (const auto& op : curvelines()) {
            if (op.color != c)
                continue;
            for (const auto& [x, y] : { std::pair { op.x1, op.y1 }, std::pair { op.x2, op.y2 } }) {
                if (x < left)
                    left = x, pleft = p(y);
                if (x > right)
                    right = x, pright = p(y);
            }
        }
        EXPECT_NEAR(left, xscreen(0.0f), 1e-3);
        EXPECT_NEAR(right, xscreen(1.0f), 1e-3);
        return std::pair { pleft, pright };
    };
    const auto [cl0, cl2] = ends(nearblack);
    const auto [ag0, ag2] = ends(QColor(0, 0, 255));
    EXPECT_NEAR(cl2, 1.477, 0.01);
    EXPECT_NEAR(ag2, 8.268, 0.01);
    EXPECT_NEAR(cl0, 8.745, 0.01);
    EXPECT_NEAR(ag0, 1.000, 0.01);
    EXPECT_NEAR(cl0 + ag0, pks, 1e-4);
    EXPECT_NEAR(cl2 + ag2, pks, 1e-4);
}

TEST_F(Renderers, MasterIonPlots)
{
    // Two rows: Ag+ = Ks / [Cl-] and AgCl(aq) at a fixed 10^-6.4.
    M.nsteps(1) = 1;
    M.mastername(1) = QStringLiteral("Cl-");
    M.masternum(0, 0, 1) = 1;
    M.masternum(1, 0, 1) = 1.8e-10f;
    M.masternum(2, 0, 1) = -1;
    M.masternum(0, 1, 1) = 1;
    M.masternum(1, 1, 1) = 4e-7f;
    M.masternum(2, 1, 1) = 0;
    paint(21);
    EXPECT_NEAR(span(palettecolor(0)), width(5), 0.5);
    EXPECT_NEAR(span(palettecolor(1)), width(5), 0.5);
    EXPECT_EQ(lay.margin, 5);

    paint(22);
    // One line per row, the second component's level line (when there is
    // one) and the master ion.
    EXPECT_EQ(lines(palettecolor(0)), 1);
    EXPECT_EQ(lines(palettecolor(1)), 1);
    EXPECT_EQ(lines(nearblack), 1);
    M.otherconc(1) = 0.01f;
    paint(22);
    EXPECT_EQ(lines(palettecolor(2)), 1);
    EXPECT_EQ(g.droppedCount(), 0);

    // Type 20 draws nothing at all, not even a frame.
    paint(20);
    EXPECT_TRUE(g.ops().empty());
}

TEST_F(Renderers, MasterIonDistributionCrossesAtTheHandWorkedPoint)
{
    // Ag+ = Ks / [Cl-] (Ks 1.8e-10) and AgCl(aq) at a fixed 4e-7 M: equal
    // shares where [Cl-] = 1.8e-10 / 4e-7 = 4.5e-4, pCl 3.347, fraction 0.5;
    // Ag+ leads below it. Each series moves the crossing by its own Ks.
    M.seriescount = 2;
    for (int s = 1; s <= 2; ++s) {
        M.nsteps(s) = 1;
        M.masternum(0, 0, s) = 1;
        M.masternum(1, 0, s) = s == 1 ? 1.8e-10f : 1.8e-9f; // [Cl-] 4.5e-3, pCl 2.347
        M.masternum(2, 0, s) = -1;
        M.masternum(0, 1, s) = 1;
        M.masternum(1, 1, s) = 4e-7f;
        M.masternum(2, 1, s) = 0;
    }
    paint(21);
    margin = 5; // the plot area of these plots, for xscreen below
    // Where a segment of the first curve crosses one of the second, in pCl
    // and fraction.
    std::vector<std::pair<double, double>> crossings;
    const auto ops = curvelines();
    for (const auto& a : ops)
        for (const auto& b : ops) {
            if (a.color != palettecolor(0) || b.color != palettecolor(1))
                continue;
            const double rx = a.x2 - a.x1, ry = a.y2 - a.y1;
            const double sx = b.x2 - b.x1, sy = b.y2 - b.y1;
            const double den = rx * sy - ry * sx;
            if (den == 0.0)
                continue;
            const double t = ((b.x1 - a.x1) * sy - (b.y1 - a.y1) * sx) / den;
            const double u = ((b.x1 - a.x1) * ry - (b.y1 - a.y1) * rx) / den;
            if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0)
                continue;
            const double x = a.x1 + t * rx, y = a.y1 + t * ry;
            crossings.push_back({ 14.0 * (x - xscreen(0.0f)) / (xscreen(1.0f) - xscreen(0.0f)),
                1.0 - (y - yscreen(0.0f)) / (yscreen(1.0f) - yscreen(0.0f)) });
        }
    // Each series' pair crosses once; the two series' curves cross each
    // other's too, elsewhere.
    for (const double pcl : { 3.347, 2.347 }) {
        const auto near = std::count_if(crossings.begin(), crossings.end(), [&](const auto& c) {
            return std::abs(c.first - pcl) < 0.02 && std::abs(c.second - 0.5) < 0.005;
        });
        EXPECT_EQ(near, 1) << pcl;
    }
}

TEST_F(Renderers, MasterIonLevelLines)
{
    // Exponent 0: K = 1 lies on the top edge and is drawn there; K = 10 and
    // K = 1e-10 lie outside the frame and are not drawn. No coordinate may
    // come from a division by the exponent 0.
    M.nsteps(1) = 2;
    const float ks[] = { 1.0f, 10.0f, 1e-10f };
    for (int i = 0; i <= 2; ++i) {
        M.masternum(0, i, 1) = 1;
        M.masternum(1, i, 1) = ks[i];
        M.masternum(2, i, 1) = 0;
    }
    paint(22);
    margin = 5; // the plot area of these plots, for xscreen below
    EXPECT_EQ(g.droppedCount(), 0);
    ASSERT_EQ(lines(palettecolor(0)), 1);
    EXPECT_EQ(lines(palettecolor(1)), 0);
    EXPECT_EQ(lines(palettecolor(2)), 0);
    for (const auto& op : curvelines())
        if (op.color == palettecolor(0)) {
            EXPECT_NEAR(op.y1, yscreen(0.0f), 0.01);
            EXPECT_NEAR(op.x1, xscreen(0.0f), 0.01);
            EXPECT_NEAR(op.x2, xscreen(1.0f), 0.01);
        }

    // A falling line is cut where it crosses the bottom edge.
    M.masternum(1, 0, 1) = 1e-3f;
    M.masternum(2, 0, 1) = 1; // log C = -3 - pX: the bottom (-9) at pX 6
    paint(22);
    margin = 5;
    for (const auto& op : curvelines())
        if (op.color == palettecolor(0)) {
            EXPECT_NEAR(op.x2, xscreen(6.0f / 14.0f), 0.01);
            EXPECT_NEAR(op.y2, yscreen(1.0f), 0.01);
        }
}

TEST_F(Renderers, MasterIonRowWithoutAConstantDrawsNothing)
{
    // Row 1 has no constant (K = 0, the dialog's blank row between two
    // species): no level line on the top edge, no curve along fraction 0.
    M.nsteps(1) = 2;
    const float ks[] = { 1e-3f, 0.0f, 1e-5f };
    for (int i = 0; i <= 2; ++i) {
        M.masternum(0, i, 1) = 1;
        M.masternum(1, i, 1) = ks[i];
        M.masternum(2, i, 1) = 0;
    }
    for (int type : { 21, 22 }) {
        SCOPED_TRACE(type);
        paint(type);
        EXPECT_GE(lines(palettecolor(0)), 1);
        EXPECT_EQ(lines(palettecolor(1)), 0);
        EXPECT_GE(lines(palettecolor(2)), 1);
    }
}

TEST_F(Renderers, SeriesBeyondSixteenWrapThePalette)
{
    M.seriescount = 20;
    for (int s = 1; s <= 20; ++s)
        acid(s, 1, 0.1f / s);
    paint(3);
    // Series 17 takes colour 16, which is colour 0.
    EXPECT_GT(span(palettecolor(16)), 1.5 * span(palettecolor(4)));
}

TEST_F(Renderers, DegenerateInputsDrawWithoutHangingOrThrowing)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void()> setup;
    };
    const Case cases[] = {
        { "empty titrant in mL", [] { M.xinml = 1; } },
        { "titrant 0 in mL",
            [&] {
                M.xinml = 1;
                M.titrantconc(1) = 0.0f;
                M.conc(1) = 0.1f;
                M.ligandconc(1) = 0.0f;
                M.metalconc(1) = 0.1f;
            } },
        { "infinite concentrations",
            [&] {
                M.conc(1) = inf;
                M.titrantconc(1) = inf;
                M.metalconc(1) = inf;
                M.ligandconc(1) = inf;
                M.volume0(1) = inf;
                M.xinml = 1;
            } },
        { "not-a-number everywhere",
            [&] {
                M.conc(1) = nan;
                M.titrantconc(1) = nan;
                M.ka(1, 1) = nan;
                M.nsteps(1) = 1;
                M.kf(1, 1) = std::nan("");
                M.metalconc(1) = nan;
                M.ligandconc(1) = nan;
                M.masternum(1, 1, 1) = nan;
                M.otherconc(1) = nan;
            } },
        { "huge log K",
            [&] {
                M.kf(1, 1) = 1e300;
                M.kf(2, 1) = std::numeric_limits<double>::infinity();
                M.nsteps(1) = 2;
                M.metalconc(1) = 0.1f;
                M.ligandconc(1) = 0.1f;
                M.ka(1, 1) = 3e38f;
                M.masternum(1, 1, 1) = 1e-45f;
                M.conc(1) = 0.1f;
                M.titrantconc(1) = 0.1f;
            } },
        { "counts out of range",
            [&] {
                M.nsteps(1) = 99;
                M.resolution = 99;
                M.spectatorcharge(1) = std::numeric_limits<int>::min();
                M.protonatedcharge(1) = std::numeric_limits<int>::min();
                M.metalcharge(1) = std::numeric_limits<int>::max();
                M.ligandcharge(1) = std::numeric_limits<int>::min();
                M.activity(1) = 1;
                M.conc(1) = 0.1f;
                M.titrantconc(1) = 0.1f;
                M.metalconc(1) = 0.1f;
                M.ligandconc(1) = 0.1f;
            } },
        { "no series", [] { M.seriescount = 0; } },
        { "too many series", [] { M.seriescount = 99; } },
        { "edited series out of range", [] { M.editseries = -4; } },
        { "fraction deprotonated 0",
            [&] {
                M.alphan(1) = 0.0f;
                M.metalconc(1) = 0.1f;
                M.ligandconc(1) = 0.1f;
                M.kf(1, 1) = 1e6;
                M.nsteps(1) = 1;
            } },
        { "tiny surface",
            [] {
                setgeometry(3, 3);
                M.showindicator = 1;
                M.plotbuffer = 1;
            } },
    };
    // The layout a type gives for its first worked example on a surface.
    const auto sound = [](int type, int width, int height) {
        resetmodel();
        M.plottype = type;
        examples::writeseries(1, 1);
        RecordingSurface g;
        return drawplot(g, PlotInput { M, width, height });
    };
    for (const Case& c : cases) {
        for (int type = 1; type <= 28; ++type) {
            SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(type));
            resetmodel();
            setgeometry(1024, 768);
            c.setup();
            M.plottype = type;
            const Module1 degenerate = M;
            const int width = degenerate.plotwidth;
            const int height = degenerate.plotheight;
            const PlotLayout want = sound(type, width, height);
            M = degenerate;
            RecordingSurface rec;
            PlotLayout got;
            EXPECT_NO_THROW(got = drawplot(rec, modelinput()));
            // What the canvas's mouse and slider read: the surface painted
            // with the type's margin, laid out as the worked example is
            // (one panel of a two-panel plot), and axis ranges that are
            // numbers and run the way the example's do; every type but the
            // blank one has an x axis.
            EXPECT_EQ(got.plotheight, height);
            EXPECT_EQ(got.unit, plotunit(width, height));
            EXPECT_EQ(got.margin, plottypes::info(type).margin);
            EXPECT_EQ(got.plotwidth, want.plotwidth);
            EXPECT_EQ(got.xoffset, want.xoffset);
            EXPECT_EQ(got.yoffset, want.yoffset);
            EXPECT_EQ(got.fontsize, want.fontsize);
            EXPECT_EQ(got.xmin < got.xmax, type != plottypes::BlankMasterIon);
            for (const auto& [lo, hi, soundlo, soundhi] :
                { std::array { got.xmin, got.xmax, want.xmin, want.xmax },
                    std::array { got.ymin, got.ymax, want.ymin, want.ymax } }) {
                EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi)) << lo << " .. " << hi;
                EXPECT_EQ(lo < hi, soundlo < soundhi) << lo << " .. " << hi;
            }
            for (const auto& op : rec.texts())
                EXPECT_GE(op.textSize, 1.0);
        }
    }
}

// On a real picture: the acetic acid and acetate curves of type 1 cross at
// pH 4.76, half way up, in their colours.
TEST_F(Renderers, DistributionCurvesCrossAtThePKaOnAPicture)
{
    acid(1, 1);
    M.plottype = 1;
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterSurface surface(painter);
        drawplot(surface, modelinput());
    }
    const int x = int(std::lround(xscreen(float(4.76 / 14.0))));
    const int y = int(std::lround(yscreen(0.5f)));
    bool found = false;
    for (int dy = -3; dy <= 3 && !found; ++dy)
        for (int dx = -3; dx <= 3 && !found; ++dx) {
            const QColor c = image.pixelColor(x + dx, y + dy);
            found = c == palettecolor(0) || c == palettecolor(1);
        }
    EXPECT_TRUE(found);
    // Far from any curve the picture is white.
    EXPECT_EQ(image.pixelColor(x, int(yscreen(0.25f))), QColor(Qt::white));
}

// The log-concentration curves drawn as merged chords still follow the
// chemistry: acetic acid, 0.1 M, pKa 4.76, log[HA] = log C - log(1 + Ka/h)
// and log[A-] = log C - log(1 + h/Ka); every point of the curves between
// the grid points lies within a third of a device unit of a chord of its
// colour, and the two curves, straight but for their bend at the pKa, take
// a few dozen chords instead of a stroke per grid step.
TEST_F(Renderers, LogConcentrationChordsFollowTheCurves)
{
    acid(1, 1);
    M.resolution = 4; // 20 points per pH unit: 280 steps per curve
    paint(2);
    const double C = 0.1;
    const double ka = double(M.ka(1, 1));
    for (int species = 0; species <= 1; ++species) {
        SCOPED_TRACE(species == 0 ? "HA" : "A-");
        const QColor colour = palettecolor(species);
        std::vector<RecordingSurface::Op> chords;
        for (const auto& op : curvelines())
            if (op.color == colour)
                chords.push_back(op);
        EXPECT_LT(chords.size(), 40u);
        double worst = 0.0;
        for (double ph = 0.013; ph < 14.0; ph += 0.047) {
            const double h = std::pow(10.0, -ph);
            const double logc
                = std::log10(C) - std::log10(species == 0 ? 1.0 + ka / h : 1.0 + h / ka);
            const double depth = -logc / 9.0;
            if (depth > 0.99)
                continue; // cut at the bottom of the frame
            const double x = xscreen(float(ph / 14.0));
            const double y = yscreen(float(depth));
            double nearest = std::numeric_limits<double>::infinity();
            for (const auto& op : chords) {
                const double dx = op.x2 - op.x1, dy = op.y2 - op.y1;
                const double t = std::clamp(
                    ((x - op.x1) * dx + (y - op.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                nearest = std::min(nearest, std::hypot(op.x1 + t * dx - x, op.y1 + t * dy - y));
            }
            worst = std::max(worst, nearest);
        }
        EXPECT_LE(worst, 0.33);
    }
}

} // namespace

// A document asks for plain axis letters through its surface's options; the
// model's Greek letters stay as they are for the screen.
TEST_F(Renderers, PlainLettersAreTheSurfacesOptionNotTheModels)
{
    const QString alpha(QChar(0x03B1));
    const QString delta(QChar(0x03B4));
    const QString phi(QChar(0x03D5));
    struct Case {
        int type;
        QString greek, plain;
    };
    const Case cases[] = {
        { 1, alpha, QStringLiteral("a") }, // distribution: alpha on the y axis
        { 11, delta, QStringLiteral("d") }, // metal-ligand distribution: delta
        { 3, QStringLiteral("Fractiontitrated,") + phi, QStringLiteral("Fractiontitrated") },
    };
    acid(1, 1);
    metal(1, { 4.0, 3.0 });
    // Axis titles are drawn letter by letter: the texts run together, spaces
    // left out.
    const auto texts = [this] {
        QString all;
        for (const auto& op : g.ofKind(Kind::Text))
            all += op.text;
        return all;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        g.setOptions({});
        paint(c.type);
        EXPECT_TRUE(texts().contains(c.greek));
        g.setOptions({ .plainletters = true });
        paint(c.type);
        EXPECT_FALSE(texts().contains(c.greek));
        EXPECT_TRUE(texts().contains(c.plain));
        EXPECT_FALSE(texts().contains(alpha) || texts().contains(delta) || texts().contains(phi));
    }
    EXPECT_EQ(M.alphalabel, alpha);
    EXPECT_EQ(M.deltalabel, delta);
    EXPECT_EQ(M.fractionlabel, QStringLiteral("Fraction titrated, ") + phi);
}
