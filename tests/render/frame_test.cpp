// The plot frame on the recording surface (fixed metrics: a character is half
// the text size wide, a line one text size high). On a 1024 x 768 surface the
// unit is 38 and the font 19 pixels, so the plot area runs from x 76 to 986
// (910 wide) and from y 47.5 to 701.5 (654 high).

#include "common/modelplot.h"
#include "common/testsupport.h"
#include "render/palette.h"

#include "core/module1.h"
#include "core/numtext.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <QColor>

#include <cmath>
#include <limits>

namespace {

using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

constexpr double left = 76, right = 986, top = 47.5, bottom = 701.5;
constexpr double th = 19; // text height at the plot font size
const QColor frameColour(1, 1, 1);

double px(double f)
{
    return left + f * (right - left);
}
double textEnd(const RecordingSurface::Op& op)
{
    return op.x1 + 0.5 * op.textSize * op.text.size();
}
double py(double f)
{
    return top + f * (bottom - top);
}

class FrameTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        geometry(1024, 768);
        g.setTextSize(lay.fontsize);
        g.setColor(frameColour);
    }

    // The layout the frame is drawn with, as a renderer has set it up: a
    // surface of width x height at the drawing scale, margin 3, no ranges.
    PlotLayout lay;
    void geometry(int width, int height, float scale = 1.0f)
    {
        lay = plotlayout(width, height, scale, M.fontdelta);
    }
    Plot plot() const { return Plot(M, lay); }
    float xscreen(float f) const { return lay.xscreen(f); }
    float yscreen(float f) const { return lay.yscreen(f); }

    void draw(const QString& xtitle, const QString& ytitle, float lx, float ux, float ly, float uy,
        const QString& second = {})
    {
        axes(g, plot(), xtitle, ytitle, lx, ux, ly, uy, second);
    }

    // Texts whose baseline is at y, in drawing order.
    std::vector<Op> textsAt(double y) const
    {
        std::vector<Op> out;
        for (const Op& op : g.texts())
            if (std::abs(op.y1 - y) < 1e-3)
                out.push_back(op);
        return out;
    }

    // One line of text as drawchem draws it, character by character with
    // raised and lowered characters a quarter line off the baseline y, read
    // left to right among the texts starting at or right of xfrom.
    QString lineText(double y, double xfrom = -1e9, double xto = 1e9) const
    {
        std::vector<Op> ops;
        for (const Op& op : g.texts())
            if (std::abs(op.y1 - y) <= 0.25 * op.textSize + 1e-3 && op.x1 >= xfrom && op.x1 < xto)
                ops.push_back(op);
        std::stable_sort(
            ops.begin(), ops.end(), [](const Op& a, const Op& b) { return a.x1 < b.x1; });
        QString out;
        for (const Op& op : ops)
            out += op.text;
        return out;
    }

    // The x labels: centred on their tick one line below the frame.
    QStringList xLabels() const
    {
        QStringList out;
        for (const Op& op : textsAt(bottom + th))
            out << op.text;
        return out;
    }

    std::vector<double> xLabelCentres() const
    {
        std::vector<double> out;
        for (const Op& op : textsAt(bottom + th))
            out.push_back(op.x1 + 0.25 * op.textSize * op.text.size());
        return out;
    }

    // Labels right-aligned one blank before the left edge of the frame, with
    // the plot fraction of their baseline.
    std::vector<std::pair<QString, double>> leftLabels() const
    {
        std::vector<std::pair<QString, double>> out;
        for (const Op& op : g.ofKind(Kind::Text)) {
            const double end = op.x1 + 0.5 * op.textSize * (op.text.size() + 1);
            if (std::abs(end - left) < 1e-3)
                out.emplace_back(op.text, (op.y1 - 0.25 * op.textSize - top) / (bottom - top));
        }
        return out;
    }

    QStringList leftLabelTexts() const
    {
        QStringList out;
        for (const auto& [text, f] : leftLabels())
            out << text;
        return out;
    }

    // Horizontal tick marks of length 5 leaving the edge at x inwards.
    std::vector<double> yTicksAt(double x) const
    {
        std::vector<double> out;
        for (const Op& op : g.ofKind(Kind::Line))
            if (std::abs(op.x1 - x) < 1e-3 && std::abs(op.y1 - op.y2) < 1e-9
                && std::abs(std::abs(op.x2 - op.x1) - 5) < 1e-9)
                out.push_back((op.y1 - top) / (bottom - top));
        return out;
    }

    // Vertical tick marks of length 5 rising from the bottom edge.
    std::vector<double> xTicks() const
    {
        std::vector<double> out;
        for (const Op& op : g.ofKind(Kind::Line))
            if (std::abs(op.y1 - bottom) < 1e-3 && std::abs(op.y2 - (bottom - 5)) < 1e-3
                && op.x1 == op.x2)
                out.push_back((op.x1 - left) / (right - left));
        return out;
    }

    // Nothing drawn anywhere with a coordinate that is not finite, and no
    // call had to be dropped by the surface.
    void expectAllFinite() const
    {
        EXPECT_EQ(g.droppedCount(), 0);
        for (const Op& op : g.ops())
            for (double v : { op.x1, op.y1, op.x2, op.y2 })
                EXPECT_TRUE(std::isfinite(v)) << op.text.toStdString();
    }

    RecordingSurface g;
};

QStringList numbers(std::initializer_list<double> values)
{
    QStringList out;
    for (double v : values)
        out << numtext::str(v);
    return out;
}

QStringList range(double from, double to, double step)
{
    QStringList out;
    const int n = int(std::lround((to - from) / step));
    for (int i = 0; i <= n; ++i)
        out << numtext::str(from + i * step);
    return out;
}

// ---------------------------------------------------------------- frame, x

TEST_F(FrameTest, FrameIsFourLinesInTheFrameColour)
{
    M.plottype = 3;
    draw("mL", "pH", 0, 25, 0, 14);
    const auto lines = g.ofKind(Kind::Line);
    ASSERT_GE(lines.size(), 4u);
    const double expected[4][4] = {
        { left, top, left, bottom },
        { left, bottom, right, bottom },
        { right, bottom, right, top },
        { right, top, left, top },
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(lines[i].x1, expected[i][0], 1e-3) << i;
        EXPECT_NEAR(lines[i].y1, expected[i][1], 1e-3) << i;
        EXPECT_NEAR(lines[i].x2, expected[i][2], 1e-3) << i;
        EXPECT_NEAR(lines[i].y2, expected[i][3], 1e-3) << i;
    }
    // Everything of the frame in RGB(1, 1, 1) at half the pen width, and the
    // colour left set for the renderer.
    for (const Op& op : lines) {
        EXPECT_EQ(op.color, frameColour);
        EXPECT_DOUBLE_EQ(op.pen, M.penwidth * 0.5);
    }
    for (const Op& op : g.texts())
        EXPECT_EQ(op.color, frameColour) << op.text.toStdString();
    EXPECT_EQ(g.color(), frameColour);
}

TEST_F(FrameTest, XTicksAndLabelsForATableOfRanges)
{
    const struct {
        const char* what;
        int plottype;
        int width, height;
        const char* xtitle;
        float lx, ux;
        QStringList labels;
        int ticks; // labelled ticks at the bottom
        double lastTick; // plot fraction of the last one
    } cases[] = {
        { "pH 0-14", 1, 1024, 768, "pH", 0, 14, range(0, 14, 1), 15, 1 },
        { "pH -1 to 14", 1, 1024, 768, "pH", -1, 14, range(-1, 14, 1), 16, 1 },
        { "two-panel titration doubles the step", 10, 1024, 768, "pH", 0, 14, range(0, 14, 2), 8,
            1 },
        { "narrow window: one count is two pH units", 1, 400, 300, "pH", 0, 14, range(0, 14, 2), 8,
            1 },
        { "volts -1.5 to 1.5 every 0.25", 31, 1024, 768, "Volts", -1.5f, 1.5f,
            range(-1.5, 1.5, 0.25), 13, 1 },
        { "volts -0.5 to 0.5 every 0.1", 31, 1024, 768, "Volts", -0.5f, 0.5f,
            numbers({ -0.5, -0.4, -0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3, 0.4, 0.5 }), 11, 1 },
        { "titration to 25 mL: no tick at the right edge", 3, 1024, 768, "mL", 0, 25,
            range(0, 24, 2), 13, 24.0 / 25 },
        { "fraction titrated 0 to 2", 3, 1024, 768, "Fraction", 0, 2,
            numbers({ 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5,
                1.6, 1.7, 1.8, 1.9, 2 }),
            21, 1 },
        { "log C panel reads downwards", 10, 1024, 768, "Log C", 0, 9, range(0, -9, -1), 10, 1 },
        { "fraction titrated 0 to 1", 3, 1024, 768, "Fraction", 0, 1,
            numbers({ 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1 }), 11, 1 },
        { "volts -1 to 1", 31, 1024, 768, "Volts", -1, 1,
            numbers({ -1, -0.9, -0.8, -0.7, -0.6, -0.5, -0.4, -0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3,
                0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1 }),
            21, 1 },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(c.width, c.height);
        M.plottype = c.plottype;
        g.clear();
        g.setTextSize(lay.fontsize);
        axes(g, plot(), c.xtitle, "Log C", c.lx, c.ux, 0, 10, {});
        const double xl = xscreen(0), xr = xscreen(1), yb = yscreen(1);
        const double h = g.textHeight();
        QStringList labels;
        for (const Op& op : g.texts())
            if (std::abs(op.y1 - (yb + h)) < 1e-3)
                labels << op.text;
        EXPECT_EQ(labels, c.labels) << c.what;

        std::vector<double> ticks;
        for (const Op& op : g.ofKind(Kind::Line))
            if (std::abs(op.y1 - yb) < 1e-3 && std::abs(op.y2 - (yb - 5)) < 1e-3 && op.x1 == op.x2)
                ticks.push_back((op.x1 - xl) / (xr - xl));
        ASSERT_EQ(int(ticks.size()), c.ticks) << c.what;
        EXPECT_NEAR(ticks.front(), 0, 1e-6) << c.what;
        EXPECT_NEAR(ticks.back(), c.lastTick, 1e-6) << c.what;
        // evenly spaced
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i] - ticks[i - 1], ticks[1] - ticks[0], 1e-5) << c.what;
    }
}

TEST_F(FrameTest, XLabelsAreCentredOnTheirTicks)
{
    M.plottype = 1;
    draw("pH", "Log C", 0, 14, 0, 10);
    const auto centres = xLabelCentres();
    const auto ticks = xTicks();
    ASSERT_EQ(centres.size(), 15u);
    ASSERT_EQ(ticks.size(), 15u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(centres[i], px(i / 14.0), 1e-3);
        EXPECT_NEAR(ticks[i], i / 14.0, 1e-6);
    }
    // A matching tick hangs from the top edge.
    int topTicks = 0;
    for (const Op& op : g.ofKind(Kind::Line))
        if (std::abs(op.y1 - top) < 1e-3 && std::abs(op.y2 - (top + 5)) < 1e-3)
            ++topTicks;
    EXPECT_EQ(topTicks, 15);
}

TEST_F(FrameTest, ShortRangeGetsHalfwayTicksWithinTheRange)
{
    // Three ten-thousandths: e = 10000, n = 3 counts, ticks every count and
    // labelled half-way ticks between them, none beyond the right edge.
    M.plottype = 1;
    draw("pH", "Log C", 0, 0.0003f, 0, 10);
    const auto ticks = xTicks();
    const std::vector<double> expected = { 0, 0.5 / 3, 1 / 3.0, 1.5 / 3, 2 / 3.0, 2.5 / 3, 1 };
    ASSERT_EQ(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i], expected[i], 1e-6);
    const auto labels = xLabels();
    const auto centres = xLabelCentres();
    ASSERT_EQ(labels.size(), 7);
    for (int i = 0; i < labels.size(); ++i) {
        const double f = (centres[i] - left) / (right - left);
        EXPECT_NEAR(numtext::val(labels[i]), f * 0.0003, 1e-9) << labels[i].toStdString();
    }
}

TEST_F(FrameTest, VoltammogramPotentialRunsFromHighToLowInTheClassicalConvention)
{
    M.plottype = 36;
    M.cvplot = 0;
    M.iupac = 0;
    draw("Volts", "i, mA", -0.5f, 0.5f, -0.001f, 0.001f);
    QStringList labels = xLabels();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.front(), "0.5");
    EXPECT_EQ(labels.back(), "-0.5");

    for (auto [iupac, cvplot] : { std::pair { 1, 0 }, std::pair { 0, 1 } }) {
        g.clear();
        M.iupac = iupac;
        M.cvplot = cvplot;
        draw("Volts", "i, mA", -0.5f, 0.5f, -0.001f, 0.001f);
        labels = xLabels();
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.front(), "-0.5") << iupac << cvplot;
        EXPECT_EQ(labels.back(), "0.5") << iupac << cvplot;
    }
}

TEST_F(FrameTest, XTitleIsCentredAQuarterLineAboveTheBottom)
{
    M.plottype = 3;
    draw(":Volume", "pH", 0, 25, 0, 14);
    const auto ops = textsAt(768 - th * 0.25);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].text, "Volume");
    // Width measured on the text as passed, with its ":".
    EXPECT_NEAR(ops[0].x1, px(0.5) - 0.5 * th * 7 / 2, 1e-3);
}

TEST_F(FrameTest, ActivityCorrectionsTurnPFunctionsIntoMinusLog)
{
    const struct {
        const char* xtitle;
        const char* master;
        QString expected;
    } cases[] = {
        { "pH", "", QChar(0x2212) + QStringLiteral("log[H+]") },
        { "pL", "", QChar(0x2212) + QStringLiteral("log[L]") },
        { "pCl", "Cl-", QChar(0x2212) + QStringLiteral("log[Cl]") },
        { "pAg", "Ag+", QChar(0x2212) + QStringLiteral("log[Ag]") },
        { "pX", "EDTA", QChar(0x2212) + QStringLiteral("log[EDTA]") },
        { "Volts", "", QStringLiteral("Volts") },
    };
    for (const auto& c : cases) {
        for (int withActivity : { 0, 1 }) {
            resetmodel();
            geometry(1024, 768);
            M.plottype = 21;
            M.seriescount = 2;
            M.editseries = 2;
            M.activity(2) = withActivity; // only the second series
            M.mastername(2) = c.master;
            g.clear();
            draw(c.xtitle, "Fraction", 0, 14, 0, 0);
            const QString drawn = lineText(768 - th * 0.25);
            const QString expected = withActivity ? c.expected : QString(c.xtitle);
            EXPECT_EQ(drawn, expected) << c.xtitle << " activity " << withActivity;
        }
    }
}

TEST_F(FrameTest, PlotTypeStampOnlyWhenAskedFor)
{
    M.plottype = 22;
    draw("pX", "Log C", 0, 14, 0, 10);
    EXPECT_TRUE(textsAt(lay.fontsize).empty());
    g.clear();
    M.showplottype = true;
    draw("pX", "Log C", 0, 14, 0, 10);
    const auto stamp = textsAt(lay.fontsize);
    ASSERT_EQ(stamp.size(), 1u);
    EXPECT_EQ(stamp[0].text, "22");
    EXPECT_DOUBLE_EQ(stamp[0].x1, lay.fontsize * 0.5);
}

// ---------------------------------------------------------------- p and L

TEST_F(FrameTest, PStyleScaleByUpperLimit)
{
    const struct {
        float upper;
        QStringList labels;
    } cases[] = {
        { 14, range(14, 0, -1) },
        { 31, range(31, 1, -5) }, // the bottom edge has no label
        { 30, range(30, 0, -1) },
        { 60, range(60, 0, -5) },
        { 61, range(61, 1, -10) },
        { 14.5f, range(14.5, 0.5, -1) },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(1024, 768);
        M.plottype = 3;
        g.clear();
        draw("mL", "pH", 0, 25, 0, c.upper);
        const auto labels = leftLabels();
        ASSERT_EQ(int(labels.size()), c.labels.size()) << c.upper;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].first, c.labels[int(i)]) << c.upper;
            // the label's value sits at its height on the axis from 0 to upper
            EXPECT_NEAR(labels[i].second, 1 - numtext::val(labels[i].first) / c.upper, 1e-5)
                << c.upper;
        }
        // margin 3: ticks on both sides at every label
        EXPECT_EQ(yTicksAt(left).size(), labels.size()) << c.upper;
        EXPECT_EQ(yTicksAt(right).size(), labels.size()) << c.upper;
    }
}

TEST_F(FrameTest, PStyleTitleAndActivityTitle)
{
    M.plottype = 3;
    draw("mL", "pH", 0, 25, 0, 14);
    auto title = textsAt(py(0.5) + 1.25 * th);
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].text, "p");
    EXPECT_EQ(title[1].text, "H");
    EXPECT_DOUBLE_EQ(title[0].x1, 0.5 * th); // after one blank
    EXPECT_EQ(title[0].textSize, lay.fontsize);

    // With activity corrections: -log[H+] at two pixels less, then the size
    // goes back.
    g.clear();
    M.activity(1) = 1;
    draw("mL", "pH", 0, 25, 0, 14);
    const double y = py(0.5) + 1.25 * (lay.fontsize - 2);
    EXPECT_EQ(lineText(y, -1, left), QChar(0x2212) + QStringLiteral("log[H+]"));
    for (const Op& op : textsAt(y))
        EXPECT_EQ(op.textSize, lay.fontsize - 2);
    EXPECT_DOUBLE_EQ(textsAt(y).front().x1, 3) << "a gap from the picture's edge";
    EXPECT_EQ(g.textSize(), lay.fontsize);
}

TEST_F(FrameTest, PStyleWithFractionLegendAndRightScale)
{
    // A triprotic acid titration that also shows its fractions (margin 4).
    M.plottype = 4;
    lay.margin = 4;
    M.nsteps(1) = 3;
    const double xr = xscreen(1);
    draw("mL", "pH", 0, 25, 0, 14, QString(QChar(0x03B1)));

    // No right-hand ticks at the pH labels: 11 ticks of the fraction scale.
    std::vector<double> rightTicks;
    for (const Op& op : g.ofKind(Kind::Line))
        if (std::abs(op.x1 - xr) < 1e-3 && std::abs(op.x2 - (xr - 5)) < 1e-3)
            rightTicks.push_back((op.y1 - yscreen(0)) / (yscreen(1) - yscreen(0)));
    ASSERT_EQ(rightTicks.size(), 11u);
    for (int i = 0; i <= 10; ++i)
        EXPECT_NEAR(rightTicks[i], i / 10.0, 1e-6);

    QStringList scale;
    for (const Op& op : g.ofKind(Kind::Text))
        if (std::abs(op.x1 - xr) < 1e-3)
            scale << op.text;
    EXPECT_EQ(scale,
        QStringList({ " 1.0", " 0.9", " 0.8", " 0.7", " 0.6", " 0.5", " 0.4", " 0.3", " 0.2",
            " 0.1", " 0.0" }));

    // Four legend rows alpha0..alpha3 two lines apart around the middle,
    // right-aligned to the surface, in palette colours 0..3.
    for (int i = 0; i <= 3; ++i) {
        std::vector<Op> row; // right of the plot area (row 2 shares its height with the y title)
        for (const Op& op : textsAt(yscreen(0.5) + g.textHeight() * (2 * i + 0.25 - 3)))
            if (op.x1 > xr)
                row.push_back(op);
        ASSERT_EQ(row.size(), 1u) << i; // the letter; the index is lowered
        EXPECT_EQ(row[0].text, QString(QChar(0x03B1)));
        EXPECT_EQ(row[0].color, palettecolor(i));
        EXPECT_NEAR(row[0].x1, 1024 - 0.5 * th * 3, 1e-3);
    }
    // The rows follow the last series drawn, not the first.
    g.clear();
    M.seriescount = 2;
    M.nsteps(2) = 1;
    draw("mL", "pH", 0, 25, 0, 14, QString(QChar(0x03B1)));
    int rows = 0;
    for (const Op& op : g.texts())
        if (op.x1 > xr && op.text == QString(QChar(0x03B1))) {
            EXPECT_NEAR(op.y1, yscreen(0.5) + th * (2 * rows + 0.25 - 1), 1e-3);
            ++rows;
        }
    EXPECT_EQ(rows, 2);
    M.seriescount = 1;
    g.clear();
    draw("mL", "pH", 0, 25, 0, 14, QString(QChar(0x03B1)));

    // No B row without a side reaction.
    EXPECT_TRUE(textsAt(yscreen(0.5) + th * (2 * 4 + 0.5 - 3)).empty());

    g.clear();
    M.sidefactor(1) = 2;
    draw("mL", "pH", 0, 25, 0, 14, QString(QChar(0x03B1)));
    const auto letter = textsAt(yscreen(0.5) + th * (2 * 4 + 0.25 - 3));
    const auto b = textsAt(yscreen(0.5) + th * (2 * 4 + 0.5 - 3));
    ASSERT_EQ(letter.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].text, "B");
    EXPECT_EQ(letter[0].color, frameColour);
    EXPECT_EQ(b[0].color, frameColour);
    EXPECT_NEAR(letter[0].x1, 1024 - 0.5 * th * 4, 1e-3);
    EXPECT_NEAR(b[0].x1, 1024 - 0.5 * th * 3, 1e-3);
}

TEST_F(FrameTest, LStyleScale)
{
    M.plottype = 2;
    draw("pH", "Log C", 0, 14, 0, 10);
    EXPECT_EQ(leftLabelTexts(), range(0, -10, -1));

    g.clear();
    draw("pH", "Log C", 0, 14, 0, 9);
    const auto labels = leftLabels();
    ASSERT_EQ(labels.size(), 10u);
    for (int v = 0; v <= 9; ++v) {
        EXPECT_EQ(labels[v].first, QString::number(-v));
        EXPECT_NEAR(labels[v].second, v / 9.0, 1e-6);
    }
    EXPECT_EQ(yTicksAt(left).size(), 10u);
    EXPECT_EQ(yTicksAt(right).size(), 10u);
    const auto title = textsAt(py(0.5) + th * 0.25);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, " Log C");
    EXPECT_DOUBLE_EQ(title[0].x1, 0);
}

TEST_F(FrameTest, LStyleSpeciesLegendOfMasterIonAndRedoxPlots)
{
    // Master-ion log C, two series: the master ion, series 1 with its other
    // component, an empty row, series 2 from the same colours.
    M.plottype = 22;
    M.seriescount = 2;
    M.mastername(2) = "Ag+";
    M.nsteps(1) = 1;
    M.speciesnames(0, 1) = "AgCl";
    M.speciesnames(1, 1) = "AgCl2-";
    M.otherconc(1) = 0.01f;
    M.othername(1) = "NH3";
    M.nsteps(2) = 0;
    M.speciesnames(0, 2) = "Ag2S";
    M.speciesnames(8, 1).clear();
    M.speciesnames(9, 1).clear();
    lay.margin = 5;
    draw("pAg", "Log C", 0, 14, 0, 10);

    const struct {
        int row;
        QString name;
        QColor colour;
    } rows[] = {
        { 0, "Ag+", frameColour },
        { 1, "AgCl", palettecolor(0) },
        { 2, "AgCl2-", palettecolor(1) },
        { 3, "NH3", palettecolor(2) },
        { 5, "Ag2S", palettecolor(0) },
    };
    const double edge = xscreen(1);
    for (const auto& r : rows) {
        const double y = top + th * (1.5 * r.row + 1);
        EXPECT_EQ(lineText(y, edge), r.name) << r.row;
        for (const Op& op : g.texts()) {
            if (std::abs(op.y1 - y) <= th * 0.25 + 1e-3 && op.x1 >= edge) {
                EXPECT_EQ(op.color, r.colour) << r.row;
            }
        }
        // One blank after the right edge, at the plot font: the widest name
        // (" AgCl2-", seven characters, 66.5 px) fits the 111 px left of the
        // picture after a 3 px gap at this margin.
        const Op first = textsAt(y).front();
        EXPECT_EQ(first.textSize, th) << r.row;
        EXPECT_NEAR(first.x1, edge + 0.5 * first.textSize, 1e-3) << r.row;
    }
    EXPECT_TRUE(lineText(top + th * (1.5 * 4 + 1), edge).isEmpty());

    // Redox log C: no master-ion row, species from the top row.
    g.clear();
    M.plottype = 32;
    M.seriescount = 1;
    M.otherconc(1) = 0;
    M.speciesnames(0, 1) = "Fe";
    M.speciesnames(1, 1) = "Cu";
    M.nsteps(1) = 1;
    lay.margin = 4;
    draw("Volts", "Log C", -1, 1, 0, 10);
    EXPECT_EQ(lineText(top + th, xscreen(1)), "Fe");
    EXPECT_EQ(textsAt(top + th).front().color, palettecolor(0));
    EXPECT_EQ(lineText(top + th * 2.5, xscreen(1)), "Cu");
    EXPECT_EQ(textsAt(top + th * 2.5).front().color, palettecolor(1));
}

// A key shrinks to four fifths of the plot font at most; a name too wide
// there goes on further lines, broken before its charge, and a charge too
// wide for a line alone, or what is left after a third line, is cut with
// an ellipsis. The rows after a wrapped name move down by its further
// lines.
TEST_F(FrameTest, KeyWrapsNamesTooWideAtItsFloor)
{
    M.plottype = 32;
    M.seriescount = 1;
    M.nsteps(1) = 3;
    M.speciesnames(0, 1) = "Cu(s)";
    M.speciesnames(1, 1) = "Cu(NH3)4+2";
    M.speciesnames(2, 1) = "X+123456789012";
    M.speciesnames(3, 1) = "Abcdefghijklmnopqrstuvwxyz";
    lay.margin = 4;
    draw("Volts", "Log C", -1, 1, 0, 10);

    // 73 px from the frame to 3 px short of the picture's edge: nine
    // characters at 15 px, the floor beside 19 px.
    const double edge = xscreen(1);
    ASSERT_NEAR(1024 - 3 - edge, 73, 1e-3);
    const double further = 1.25 * 15;
    const struct {
        double y;
        QString text;
    } lines[] = {
        { top + th, "Cu(s)" },
        { top + th * 2.5, "Cu(NH3)4" },
        { top + th * 2.5 + further, "+2" },
        { top + th * 4 + further, "X" },
        { top + th * 4 + 2 * further, QStringLiteral("+123456\u2026") },
        // Three lines at most, the third cut.
        { top + th * 5.5 + 2 * further, "Abcdefgh" },
        { top + th * 5.5 + 3 * further, "ijklmnop" },
        { top + th * 5.5 + 4 * further, QStringLiteral("qrstuvw\u2026") },
    };
    for (const auto& l : lines) {
        EXPECT_EQ(lineText(l.y, edge), l.text) << l.text.toStdString();
        for (const Op& op : textsAt(l.y))
            EXPECT_EQ(op.textSize, 15) << l.text.toStdString();
    }
    EXPECT_EQ(g.textSize(), th);
}

// ---------------------------------------------------------------- titles

TEST_F(FrameTest, PlotTitleBySlotAndAnswerMark)
{
    for (int i = 0; i <= 7; ++i)
        M.plottitle(i) = QStringLiteral(":T%1").arg(i);
    const struct {
        int plottype;
        QString expected;
    } cases[] = {
        { 1, "T0" },
        { 10, "T0" },
        { 13, "T1" },
        { 21, "T2" },
        { 27, "T2" },
        { 32, "T3" },
        { 37, "T3" },
        { 23, "T4" },
        { 34, "T5" },
        { 40, "T5" },
        { 36, "T6" },
        { 39, "T7" },
    };
    for (const auto& c : cases) {
        M.plottype = c.plottype;
        g.clear();
        draw("pH", "Log C", 0, 14, 0, 10);
        const auto title = textsAt(th * 0.95);
        ASSERT_EQ(title.size(), 1u) << c.plottype;
        EXPECT_EQ(title[0].text, c.expected) << c.plottype;
        EXPECT_NEAR(title[0].x1, right - 0.5 * th * 3, 1e-3) << c.plottype;
    }
}

TEST_F(FrameTest, AnswerMarkForStatusOneAndTwo)
{
    M.plottype = 6;
    lay.xmin = 0;
    lay.xmax = 14;
    M.answer = "7.25";
    M.answerstatus = 1;
    draw("pH", "Log C", 0, 14, 0, 10);
    const double x = px(7.25 / 14);
    bool line = false;
    for (const Op& op : g.ofKind(Kind::Line))
        if (std::abs(op.x1 - x) < 1e-3 && std::abs(op.x2 - x) < 1e-3 && std::abs(op.y1 - top) < 1e-3
            && std::abs(op.y2 - bottom) < 1e-3)
            line = true;
    EXPECT_TRUE(line);
    auto mark = textsAt(top - th / 5);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].text, "7.250");
    EXPECT_NEAR(mark[0].x1 + 0.5 * th * 5 / 2, x, 1e-3);

    // Negative answers carry their sign.
    g.clear();
    lay.xmin = -2;
    M.answer = "-1.5";
    draw("pH", "Log C", -2, 14, 0, 10);
    mark = textsAt(top - th / 5);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].text, "-1.500");

    // Failure text at the top left, above the frame; no line.
    g.clear();
    M.answer = " No answer found.";
    M.answerstatus = 2;
    draw("pH", "Log C", 0, 14, 0, 10);
    mark = textsAt(top - th / 5);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].text, " No answer found.");
    EXPECT_DOUBLE_EQ(mark[0].x1, left);

    g.clear();
    M.answerstatus = 0;
    draw("pH", "Log C", 0, 14, 0, 10);
    EXPECT_TRUE(textsAt(top - th / 5).empty());
}

// ---------------------------------------------------------------- axes3

TEST_F(FrameTest, PotentialAndCurrentAxes)
{
    const struct {
        const char* what;
        int plottype;
        const char* ytitle;
        float lower, upper;
        std::vector<double> values; // labels from the top down
    } cases[] = {
        { "volts -1 to 1", 33, "Volts", -1, 1,
            { 1, 0.8, 0.6, 0.4, 0.2, 0, -0.2, -0.4, -0.6, -0.8, -1 } },
        { "redox titration", 33, "Volts", -0.5f, 1.5f,
            { 1.5, 1.3, 1.1, 0.9, 0.7, 0.5, 0.3, 0.1, -0.1, -0.3, -0.5 } },
        { "Pourbaix", 39, "Volts", -1, 2, { 2, 1.5, 1, 0.5, 0, -0.5, -1 } },
        { "Frost 7.3", 35, "nE", 0, 7.3f,
            { 7.3, 6.779, 6.257, 5.736, 5.214, 4.693, 4.171, 3.65, 3.129, 2.607, 2.086, 1.564,
                1.043, 0.521, 0 } },
        { "current range 1.5: 1500000 down to 15 intervals", 36, "i, mA", -0.5f, 1,
            { 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0, -0.1, -0.2, -0.3, -0.4, -0.5 } },
        { "current range 0.4: down to 4, doubled to 8", 36, "i, mA", 0, 0.4f,
            { 0.4, 0.35, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0 } },
        { "current range 0.0015: 15 intervals, thousandths", 36, "i, mA", 0, 0.0015f,
            { 0.0015, 0.0014, 0.0013, 0.0012, 0.0011, 0.001, 0.0009, 0.0008, 0.0007, 0.0006, 0.0005,
                0.0004, 0.0003, 0.0002, 0.0001, 0 } },
        { "potential vs time", 36, "Volts", -0.2f, 0.8f,
            { 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0, -0.1, -0.2 } },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(1024, 768);
        M.plottype = c.plottype;
        g.clear();
        draw("mL", c.ytitle, 0, 25, c.lower, c.upper);
        const auto labels = leftLabels();
        ASSERT_EQ(labels.size(), c.values.size()) << c.what;
        // Labels too wide beside the voltammogram's rotated title ("0.0015")
        // are drawn smaller, the bottom one raised until its line (0.2 of its
        // size below the baseline) ends where the x labels' begins (th - 0.8
        // th below the frame).
        double size = th;
        for (const Op& op : g.ofKind(Kind::Text))
            if (op.text == labels.back().first)
                size = op.textSize;
        const double raised = (bottom + 0.2 * th - 0.2 * size - 0.25 * size - top) / (bottom - top);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // to the nearest thousandth of the axis unit
            EXPECT_NEAR(numtext::val(labels[i].first), std::round(c.values[i] * 1000) / 1000, 1e-12)
                << c.what << " " << labels[i].first.toStdString();
            const bool last = i + 1 == labels.size();
            EXPECT_NEAR(labels[i].second,
                last && size < th ? raised : double(i) / (labels.size() - 1), 1e-6)
                << c.what;
        }
        EXPECT_EQ(yTicksAt(left).size(), c.values.size()) << c.what;
    }
}

TEST_F(FrameTest, HugeRangesAreLabelledInFewSteps)
{
    // Ranges whose millionths (current) or doubles (Frost, Pourbaix) pass
    // the single range: a few labelled steps all the same, from the upper
    // limit at the top down to the lower at the bottom.
    const struct {
        int plottype;
        const char* ytitle;
        float lower, upper;
        size_t fewest, most; // labels
    } cases[] = {
        { 36, "i, µA", -1e33f, 1e33f, 7, 26 },
        { 36, "i, µA", 0, 1.7e38f, 7, 26 },
        { 36, "i, µA", -3e37f, 1e38f, 7, 26 },
        { 39, "Volts", 0, 3e38f, 2, 51 },
        { 35, "nE", -1e38f, 2e38f, 2, 51 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.plottype) + " " + std::to_string(c.upper));
        resetmodel();
        geometry(1024, 768);
        M.plottype = c.plottype;
        g.clear();
        draw("Volts", c.ytitle, -1, 1, c.lower, c.upper);
        const auto labels = leftLabels();
        ASSERT_GE(labels.size(), c.fewest);
        ASSERT_LE(labels.size(), c.most);
        EXPECT_NEAR(numtext::val(labels.front().first) / c.upper, 1, 1e-6);
        EXPECT_NEAR(labels.front().second, 0, 1e-6);
        for (const auto& [text, f] : labels)
            EXPECT_TRUE(std::isfinite(numtext::val(text))) << text.toStdString();
    }
}

TEST_F(FrameTest, XLabelsOfHugeRangesNeverRunIntoEachOther)
{
    // Titrations that run to millions of litres or more: however wide the
    // range and however narrow the plot, each x label ends before the next
    // one begins.
    const struct {
        int width;
        float lower, upper;
    } cases[] = {
        { 1024, 0, 2.5e7f },
        { 1024, 0, 3e9f },
        { 1024, 0, 7.3e12f },
        { 1024, -4e20f, 9e20f },
        { 1024, 0, 3e38f },
        { 400, 0, 1.2e7f },
        { 400, 0, 5e15f },
        { 400, -1e37f, 1e37f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.upper));
        resetmodel();
        geometry(c.width, c.width * 3 / 4);
        M.plottype = 3;
        g.clear();
        g.setTextSize(lay.fontsize);
        draw("mL", "pH", c.lower, c.upper, 0, 14);
        std::vector<Op> labels;
        for (const Op& op : g.texts())
            if (std::abs(op.y1 - (yscreen(1) + g.textHeight())) < 1e-3)
                labels.push_back(op);
        ASSERT_GE(labels.size(), 2u);
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_LT(textEnd(labels[i - 1]), labels[i].x1)
                << labels[i - 1].text.toStdString() << " | " << labels[i].text.toStdString();
    }
}

TEST_F(FrameTest, RedoxLabelsReadAsTyped)
{
    M.plottype = 33;
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f);
    EXPECT_EQ(leftLabelTexts(),
        QStringList(
            { "1.5", "1.3", "1.1", "0.9", "0.7", "0.5", "0.3", "0.1", "-0.1", "-0.3", "-0.5" }));
}

TEST_F(FrameTest, PotentialAxisTitlesAndRightTicks)
{
    M.plottype = 33;
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f);
    auto title = textsAt(py(0.45) + th * 0.25);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].text, " Volts");
    EXPECT_EQ(yTicksAt(right).size(), 11u);

    // Type 34 has no right-hand ticks at the potential labels.
    g.clear();
    M.plottype = 34;
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f);
    EXPECT_TRUE(yTicksAt(right).empty());

    // The current (µA: mA per mol/L times the simulation's 1000) is titled
    // by its sign convention, rotated upwards.
    for (int iupac : { 0, 1 }) {
        g.clear();
        M.plottype = 36;
        M.iupac = iupac;
        draw("Volts", "i, µA", -0.5f, 0.5f, -0.001f, 0.001f);
        const auto rotated = g.ofKind(Kind::RotatedText);
        ASSERT_EQ(rotated.size(), 1u);
        EXPECT_EQ(rotated[0].text,
            QString::fromUtf8(iupac ? "Oxidation Current, µA" : "Reduction Current, µA"));
        EXPECT_NEAR(rotated[0].angle, -1.570795, 1e-9);
        EXPECT_NEAR(rotated[0].x1, 0.8 * th, 1e-9); // xoffset + ascent
        EXPECT_NEAR(rotated[0].y1, py(0.5), 1e-3);
        EXPECT_EQ(rotated[0].color, frameColour);
    }
}

TEST_F(FrameTest, RedoxTitrationLegendHoldsTwentyNames)
{
    M.plottype = 33;
    lay.margin = 5;
    M.seriescount = 3;
    for (int k = 1; k <= 3; ++k)
        for (int m = 0; m <= 10; ++m)
            M.speciesnames(m, k) = m <= 8 ? QStringLiteral(":S%1_%2").arg(k).arg(m) : QString();
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f, "Fraction");

    std::vector<Op> legend;
    for (const Op& op : g.ofKind(Kind::Text))
        if (op.text.startsWith('S'))
            legend.push_back(op);
    ASSERT_EQ(legend.size(), 20u);
    for (std::size_t j = 0; j < legend.size(); ++j) {
        EXPECT_NEAR(legend[j].y1, top + th * 1.5 * (j + 0.5), 1e-3) << j;
        EXPECT_NEAR(legend[j].x1 + 0.5 * th * (legend[j].text.size() + 2), 1024, 1e-3) << j;
    }
    // Series 1 in colours 0..8; series 2 starts in colour 2 (two empty rows of
    // series 1 skipped), series 3 draws its first two names only.
    EXPECT_EQ(legend[0].text, "S1_0");
    EXPECT_EQ(legend[0].color, palettecolor(0));
    EXPECT_EQ(legend[8].color, palettecolor(8));
    EXPECT_EQ(legend[9].text, "S2_0");
    EXPECT_EQ(legend[9].color, palettecolor(2));
    EXPECT_EQ(legend[18].text, "S3_0");
    EXPECT_EQ(legend[19].text, "S3_1");

    // With one series, the second title at two pixels less, half-way between
    // the right-hand scale's 0.5 and 0.4.
    g.clear();
    M.seriescount = 1;
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f, ":Fraction");
    const auto second = textsAt(py(0.55) + (th - 2) * 0.25);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, "Fraction");
    EXPECT_EQ(second[0].textSize, th - 2);
    EXPECT_NEAR(second[0].x1, 1024 - 0.5 * (th - 2) * 10, 1e-3);
    EXPECT_EQ(g.textSize(), th);
}

TEST_F(FrameTest, PotentialLegendColoursPastTheSixteenthWrap)
{
    // Many empty rows before the names push |m - s| past 15; the colour
    // wraps round the palette instead of leaving it.
    M.plottype = 40;
    lay.margin = 5;
    M.seriescount = 3;
    for (int k = 1; k <= 3; ++k)
        for (int m = 0; m <= 10; ++m)
            M.speciesnames(m, k) = m == 10 ? QStringLiteral(":N%1").arg(k) : QString();
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f, "Fraction");
    std::vector<Op> legend;
    for (const Op& op : g.ofKind(Kind::Text))
        if (op.text.startsWith('N'))
            legend.push_back(op);
    ASSERT_EQ(legend.size(), 3u);
    // series 3: m = 10, s = 20 + 10 skipped rows -> |10 - 30| = 20 -> colour 4
    EXPECT_EQ(legend[2].color, palettecolor(20));
    EXPECT_EQ(palettecolor(20), palettecolor(4));
}

TEST_F(FrameTest, PrecipitationTitrationTitles)
{
    const struct {
        int plottype, titrant, analyte;
        std::vector<std::pair<const char*, QColor>> titles;
    } cases[] = {
        { 23, 1, 1, { { "pTitrant", frameColour }, { "pAnalyte", QColor(0, 0, 255) } } },
        { 24, 1, 1, { { "pTitrant", frameColour }, { "pAnalyte", frameColour } } },
        { 23, 0, 1, { { "pAnalyte", frameColour } } },
        { 23, 1, 0, { { "pTitrant", frameColour } } },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(1024, 768);
        M.plottype = c.plottype;
        M.plottitrant = c.titrant;
        M.plotanalyte = c.analyte;
        g.clear();
        draw("mL", "pTitrant", 0, 25, 0, 14, "pAnalyte");
        const auto rotated = g.ofKind(Kind::RotatedText);
        ASSERT_EQ(rotated.size(), c.titles.size()) << c.plottype;
        for (std::size_t i = 0; i < rotated.size(); ++i) {
            EXPECT_EQ(rotated[i].text, c.titles[i].first);
            EXPECT_EQ(rotated[i].color, c.titles[i].second) << c.plottype << " " << i;
            const double x = rotated[i].text == "pAnalyte" ? th + 0.8 * th : 0.8 * th;
            EXPECT_NEAR(rotated[i].x1, x, 1e-9);
        }
        // The p scale of axes2 follows: 15 labels 14..0, no plain title.
        EXPECT_EQ(leftLabelTexts(), range(14, 0, -1)) << c.plottype;
        EXPECT_TRUE(textsAt(py(0.5) + 1.25 * th).empty());
    }
}

TEST_F(FrameTest, FractionAxesOfMasterIonAndRedoxDistributions)
{
    // Two series of three species: rows 0-2, an empty row, rows 4-6, the
    // same palette colours for both series.
    M.plottype = 21;
    M.seriescount = 2;
    for (int k = 1; k <= 2; ++k) {
        M.nsteps(k) = 2;
        for (int l = 0; l <= 2; ++l)
            M.speciesnames(l, k) = QString(QChar('A' + 3 * (k - 1) + l)) + QStringLiteral("x");
    }
    draw("pX", "Fraction", 0, 14, 0, 0);
    const int rows[] = { 0, 1, 2, 4, 5, 6 };
    for (int j = 0; j < 6; ++j) {
        const auto row = textsAt(top + th * (1.5 * rows[j] + 1));
        ASSERT_EQ(row.size(), 2u) << j;
        EXPECT_EQ(row[0].text + row[1].text, QString(QChar('A' + j)) + "x");
        EXPECT_EQ(row[0].color, palettecolor(j % 3));
        EXPECT_NEAR(row[0].x1, right + 0.5 * th, 1e-3); // after one blank
    }
    EXPECT_TRUE(textsAt(top + th * (1.5 * 3 + 1)).empty());

    const auto rotated = g.ofKind(Kind::RotatedText);
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_EQ(rotated[0].text, "Fraction");

    // Fraction scale: 1.0 at the top to 0.0 at the bottom, both sides ticked.
    EXPECT_EQ(leftLabelTexts(),
        QStringList(
            { "1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0.0" }));
    EXPECT_EQ(yTicksAt(left).size(), 11u);
    EXPECT_EQ(yTicksAt(right).size(), 11u);
}

TEST_F(FrameTest, IndexLegendOfAcidDistribution)
{
    // Diprotic acid: rows at -1.75, 0.25 and 2.25 lines from the middle.
    M.plottype = 1;
    M.nsteps(1) = 2;
    const QString alpha(QChar(0x03B1));
    draw("pH", alpha, 0, 14, 0, 0);
    const double offsets[] = { -1.75, 0.25, 2.25 };
    for (int i = 0; i <= 2; ++i) {
        const double y = py(0.5) + th * offsets[i];
        EXPECT_EQ(lineText(y, -1, 30), alpha + QString::number(i)) << i;
        const auto row = textsAt(y);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row[0].text, alpha);
        EXPECT_DOUBLE_EQ(row[0].x1, 0.5 * th); // after one blank
        EXPECT_EQ(row[0].color, palettecolor(i));
    }
    EXPECT_TRUE(g.ofKind(Kind::RotatedText).empty());

    // With a side reaction a fourth row carries the B index in the frame colour.
    g.clear();
    M.sidefactor(1) = 3;
    draw("pH", alpha, 0, 14, 0, 0);
    const auto letter = textsAt(py(0.5) + th * 4.25);
    const auto b = textsAt(py(0.5) + th * 4.5);
    ASSERT_EQ(letter.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(letter[0].text, alpha);
    EXPECT_EQ(b[0].text, "B");
    EXPECT_EQ(b[0].color, frameColour);
    EXPECT_DOUBLE_EQ(b[0].x1, 0.5 * th * 2);
}

// ---------------------------------------------------------------- axes4

TEST_F(FrameTest, RightHandAxisOutside)
{
    lay.fontsize = 20;
    axes4(g, plot(), "Buffer capacity", "3.00", 1);
    const auto texts = g.ofKind(Kind::Text);
    ASSERT_EQ(texts.size(), 17u);
    // 15 letters at 18 px, centred on the column one "W" (9) right of the edge.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(texts[i].text, QString("Buffer capacity").mid(i, 1));
        EXPECT_EQ(texts[i].textSize, 18);
        EXPECT_NEAR(texts[i].x1, right + 9 - 4.5, 1e-3);
        EXPECT_NEAR(texts[i].y1, py(0.3) + (i + 1) * 18, 1e-3);
    }
    // Labels at 16 px where they fit: "0.00" from one full stop (8) right of
    // the edge, ending a full stop inside the picture, the label ending where
    // it ends. The 38 px right of this frame leave 22 px between the two
    // full stops: "0.00" (2 x size wide here) at 11 px.
    ASSERT_NEAR(lay.plotwidth - right, 38, 1e-3);
    EXPECT_EQ(texts[15].text, "0.00");
    EXPECT_EQ(texts[15].textSize, 11);
    EXPECT_NEAR(texts[15].x1, right + 8, 1e-3);
    EXPECT_NEAR(textEnd(texts[15]), lay.plotwidth - 8, 1e-3);
    // Not centred on the bottom line (bottom + 11 * 0.25): raised until its
    // line (0.2 of 11 px below the baseline) ends where the line of the x
    // labels begins (20 - 16 below the frame), which reach under it.
    EXPECT_NEAR(texts[15].y1, bottom + 20 - 16 - 11 * 0.2, 1e-3);
    EXPECT_EQ(texts[16].text, "3.00");
    EXPECT_EQ(texts[16].textSize, 11);
    EXPECT_NEAR(textEnd(texts[16]), textEnd(texts[15]), 1e-3);
    EXPECT_NEAR(texts[16].y1, top - 11 * 0.25, 1e-3);
    EXPECT_EQ(g.textSize(), 20);

    g.clear();
    axes4(g, plot(), "Buffer capacity", "12.50", 1);
    const auto wide = g.ofKind(Kind::Text);
    EXPECT_NEAR(textEnd(wide[16]), textEnd(wide[15]), 1e-3);
    EXPECT_NEAR(textEnd(wide[16]), lay.plotwidth - 8, 1e-3);
}

TEST_F(FrameTest, RightHandAxisInsideAndEmptyTitle)
{
    lay.fontsize = 20;
    axes4(g, plot(), "", "0.25", -1);
    const auto texts = g.ofKind(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // both end one full stop (8 at 16 px) inside the right edge
    EXPECT_EQ(texts[0].text, "0.00");
    EXPECT_NEAR(textEnd(texts[0]), right - 8, 1e-3);
    EXPECT_NEAR(texts[0].y1, bottom - 8, 1e-3);
    EXPECT_EQ(texts[1].text, "0.25");
    EXPECT_NEAR(textEnd(texts[1]), right - 8, 1e-3);
    EXPECT_NEAR(texts[1].y1, top + 16, 1e-3);
}

TEST_F(FrameTest, ReducedFontSizesNeverFallBelowOnePixel)
{
    // A tiny surface: unit 1, font 1; fontsize - 2 and - 4 would be negative.
    geometry(30, 30);
    ASSERT_EQ(lay.fontsize, 1);
    g.setTextSize(lay.fontsize);
    axes4(g, plot(), "Buffer", "1", 1);
    M.plottype = 3;
    M.activity(1) = 1;
    axes(g, plot(), "mL", "pH", 0, 25, 0, 14, {});
    for (const Op& op : g.texts())
        EXPECT_GE(op.textSize, 1) << op.text.toStdString();

    // A saving scale of 5 at a normal size: fontsize - 4 * 5 stays positive
    // but never above the plot font.
    resetmodel();
    geometry(1024, 768, 5.0f);
    g.clear();
    g.setTextSize(lay.fontsize);
    axes4(g, plot(), "B", "1", 1);
    for (const Op& op : g.texts()) {
        EXPECT_GE(op.textSize, 1);
        EXPECT_LE(op.textSize, lay.fontsize);
    }
}

// ---------------------------------------------------------------- indicator

TEST_F(FrameTest, IndicatorBandForEachState)
{
    const struct {
        const char* what;
        int plottype;
        float ymin, ymax;
        int slot;
        float value;
        double lowEdge, highEdge;
    } cases[] = {
        { "pH titration", 3, 0, 14, 0, 8.2f, 7.2, 9.2 },
        { "redox titration", 33, -0.5f, 1.5f, 3, 0.9f, 0.9 - 0.05916, 0.9 + 0.05916 },
        { "stacked redox titration reads slot 4", 40, -0.5f, 1.5f, 4, 0.7f, 0.7 - 0.05916,
            0.7 + 0.05916 },
        { "the two-panel pH titration reads the pH entry", 10, 0, 14, 0, 4, 3, 5 },
        { "band beyond the top is not clipped", 13, 0, 14, 1, 13.5f, 12.5, 14.5 },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(1024, 768);
        M.plottype = c.plottype;
        M.showindicator = 1;
        lay.ymin = c.ymin;
        lay.ymax = c.ymax;
        for (int s = 0; s <= 4; ++s)
            M.indicatorvalue(s) = s == c.slot ? c.value : 99;
        g.clear();
        indicator(g, plot());
        const auto rects = g.ofKind(Kind::FillRect);
        ASSERT_EQ(rects.size(), 1u) << c.what;
        const double yHigh = py(1 - (c.highEdge - c.ymin) / (c.ymax - c.ymin));
        const double yLow = py(1 - (c.lowEdge - c.ymin) / (c.ymax - c.ymin));
        EXPECT_EQ(rects[0].color, QColor(255, 255, 150)) << c.what;
        EXPECT_NEAR(rects[0].x1, left + 1, 1e-3) << c.what;
        EXPECT_NEAR(rects[0].x2, right - left - 1, 1e-3) << c.what;
        EXPECT_NEAR(rects[0].y1, yHigh, 1e-3) << c.what;
        EXPECT_NEAR(rects[0].y2, yLow - yHigh + 1, 1e-3) << c.what;
        EXPECT_DOUBLE_EQ(rects[0].pen, 1);
        const auto lines = g.ofKind(Kind::Line);
        ASSERT_EQ(lines.size(), 2u) << c.what;
        EXPECT_NEAR(lines[0].y1, yHigh, 1e-3);
        EXPECT_NEAR(lines[1].y1, yLow, 1e-3);
        for (const Op& line : lines) {
            EXPECT_EQ(line.color, frameColour);
            EXPECT_NEAR(line.x1, left, 1e-3);
            EXPECT_NEAR(line.x2, right, 1e-3);
            EXPECT_EQ(line.y1, line.y2);
        }
        EXPECT_EQ(g.color(), frameColour);
        EXPECT_DOUBLE_EQ(g.penSize(), M.penwidth * lay.scale);
    }

    // Off, or closed while on: no band, the whole surface cleared to white.
    for (int state : { 0, 2 }) {
        M.showindicator = state;
        g.clear();
        g.setPenSize(3);
        indicator(g, plot());
        const auto ops = g.ops();
        ASSERT_EQ(ops.size(), 1u) << state;
        EXPECT_EQ(ops[0].kind, Kind::FillRect);
        EXPECT_EQ(ops[0].color, QColor(Qt::white));
        EXPECT_DOUBLE_EQ(ops[0].x1, 0);
        EXPECT_DOUBLE_EQ(ops[0].y1, 0);
        EXPECT_DOUBLE_EQ(ops[0].x2, 1024);
        EXPECT_DOUBLE_EQ(ops[0].y2, 768);
        EXPECT_EQ(g.color(), frameColour);
        EXPECT_DOUBLE_EQ(g.penSize(), 3);
    }
}

// ---------------------------------------------------------------- degenerate

TEST_F(FrameTest, DegenerateRangesPlaceNothingThatCannotBePlaced)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        int plottype;
        const char* ytitle;
        float lx, ux, ly, uy;
    } cases[] = {
        { "equal x limits", 3, "pH", 5, 5, 0, 14 },
        { "reversed x limits", 3, "pH", 14, 0, 0, 14 },
        { "infinite x limit", 3, "pH", 0, inf, 0, 14 },
        { "NaN x limit", 3, "pH", nan, 14, 0, 14 },
        { "x limits overflowing the scale", 1, "Log C", -3e38f, 3e38f, 0, 10 },
        { "upper y of 0, p style", 3, "pH", 0, 25, 0, 0 },
        { "negative upper y, p style", 3, "pH", 0, 25, 0, -14 },
        { "infinite upper y, p style", 3, "pH", 0, 25, 0, inf },
        { "upper y of 0, L style", 2, "Log C", 0, 14, 0, 0 },
        { "NaN upper y, L style", 2, "Log C", 0, 14, 0, nan },
        { "equal potential limits", 33, "Volts", 0, 25, 1, 1 },
        { "equal Pourbaix limits", 39, "Volts", 0, 14, 1, 1 },
        { "equal Frost limits", 35, "nE", -2, 5, 3, 3 },
        { "equal current limits", 36, "i, mA", -0.5f, 0.5f, 0.001f, 0.001f },
        { "infinite current range", 36, "i, mA", -0.5f, 0.5f, -inf, inf },
        { "NaN potential", 33, "Volts", 0, 25, nan, 1 },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(1024, 768);
        M.plottype = c.plottype;
        lay.margin = 4;
        g.clear();
        axes(g, plot(), "mL", c.ytitle, c.lx, c.ux, c.ly, c.uy, "Fraction");
        SCOPED_TRACE(c.what);
        expectAllFinite();
        // the frame is always there
        ASSERT_GE(g.ofKind(Kind::Line).size(), 4u);
    }

    // A Frost range too small for a half-volt step is labelled at its ends.
    g.clear();
    M.plottype = 35;
    lay.margin = 3;
    axes(g, plot(), "Oxidation state", "nE", -2, 5, 1, 1.3f, {});
    EXPECT_EQ(leftLabelTexts(), QStringList({ "1.3", "1" }));
}

TEST_F(FrameTest, HugeRangesDrawABoundedNumberOfTicks)
{
    const struct {
        const char* what;
        int plottype;
        const char* ytitle;
        float lx, ux, ly, uy;
    } cases[] = {
        { "huge x range", 1, "Log C", 0, 1e30f, 0, 10 },
        { "huge p range", 3, "pH", 0, 25, 0, 1e30f },
        { "huge log range", 2, "Log C", 0, 14, 0, 3e38f },
        { "huge Frost range", 35, "nE", -2, 5, -1e30f, 1e30f },
        { "huge current range", 36, "i, mA", -0.5f, 0.5f, -1e30f, 1e30f },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(1024, 768);
        M.plottype = c.plottype;
        g.clear();
        axes(g, plot(), "mL", c.ytitle, c.lx, c.ux, c.ly, c.uy, {});
        SCOPED_TRACE(c.what);
        expectAllFinite();
        EXPECT_LE(g.ops().size(), 400u);
        EXPECT_GE(g.ops().size(), 20u);
    }
    // The x labels of the huge range still stand at their values.
    resetmodel();
    geometry(1024, 768);
    M.plottype = 1;
    g.clear();
    axes(g, plot(), "pH", "Log C", 0, 1e6f, 0, 10, {});
    const auto labels = xLabels();
    const auto centres = xLabelCentres();
    ASSERT_GE(labels.size(), 5);
    ASSERT_LE(labels.size(), 51);
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_NEAR(numtext::val(labels[i]), (centres[i] - left) / (right - left) * 1e6, 1);
}

TEST_F(FrameTest, TablesAreNeverReadOutsideTheirBounds)
{
    // Row counts and series counts beyond the tables (a slip elsewhere) draw
    // what the tables hold instead of throwing or running on.
    const struct {
        int plottype;
        const char* ytitle;
        int seriescount, nsteps, margin;
    } cases[] = {
        { 1, "a", 1, 1000, 3 },
        { 4, "pH", 1, 1000, 4 },
        { 22, "Log C", 1, 1000, 3 },
        { 21, "Fraction", 1, 1000, 3 },
        { 39, "Volts", 1, 1000, 5 },
        { 33, "Volts", 99, 2, 5 },
        { 22, "Log C", -3, 2, 3 },
        { 1, "a", 1, -7, 3 },
    };
    for (const auto& c : cases) {
        resetmodel();
        geometry(1024, 768);
        M.plottype = c.plottype;
        M.seriescount = c.seriescount;
        M.editseries = c.seriescount;
        lay.margin = c.margin;
        M.otherconc(1) = 1;
        M.activity(1) = 1;
        for (int s = 0; s <= maxseries; ++s)
            M.nsteps(s) = c.nsteps;
        g.clear();
        EXPECT_NO_THROW(axes(g, plot(), "pX", c.ytitle, 0, 14, -1, 14, "F")) << c.plottype;
        EXPECT_LE(g.ops().size(), 2000u) << c.plottype;
    }
    M.plottype = 80;
    M.showindicator = 1;
    lay.ymax = 14;
    g.clear();
    EXPECT_NO_THROW(indicator(g, plot()));
}

TEST_F(FrameTest, AnswerMarkWithoutAnXRangeIsSkipped)
{
    M.plottype = 6;
    lay.xmin = 7;
    lay.xmax = 7;
    M.answer = "7";
    M.answerstatus = 1;
    draw("pH", "Log C", 0, 14, 0, 10);
    expectAllFinite();
    EXPECT_TRUE(textsAt(top - th / 5).empty());
}

TEST_F(FrameTest, IndicatorWithoutAYRangeDrawsNoBand)
{
    M.plottype = 3;
    M.showindicator = 1;
    for (auto [lo, hi] :
        { std::pair { 7.0f, 7.0f }, std::pair { 0.0f, std::numeric_limits<float>::infinity() } }) {
        lay.ymin = lo;
        lay.ymax = hi;
        g.clear();
        indicator(g, plot());
        expectAllFinite();
        EXPECT_TRUE(g.ofKind(Kind::FillRect).empty());
    }
}

TEST_F(FrameTest, TraceLinesOfTheChain)
{
    static QStringList lines;
    lines.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    M.tracking = true;
    M.plottype = 33;
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f, "Fraction");
    axes4(g, plot(), "Buffer capacity", "3.00", -1);
    M.showindicator = 2;
    indicator(g, plot());
    M.tracking = false;
    draw("mL", "Volts", 0, 25, -0.5f, 1.5f, "Fraction");
    qInstallMessageHandler(previous);
    EXPECT_EQ(lines,
        QStringList({
            "Tracking on: Module1.axes, mL, Volts, 0, 25, -0.5, 1.5, Fraction",
            "Tracking on: Module1.axes2, mL, Volts, 0, 25, -0.5, 1.5, Fraction",
            "Tracking on: Module1.axes3, mL, Volts, 0, 25, -0.5, 1.5, Fraction",
            "Tracking on: Module1.axes4, Buffer capacity, 3.00, -1",
            "Tracking on: Module1.indicator 2",
        }));
}

} // namespace
