#include "render/helppage.h"
#include "render/surface.h"

#include "common/testsupport.h"

#include "core/module1.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = RecordingSurface::Kind;
using help::Page;

// At text size 15 the recording surface's text height is 15.0, so the line
// unit is 16 and row r lies at y = 16 r + 16.
constexpr double unit = 16;
double rowy(double row)
{
    return row * unit + 16;
}

struct Drawn {
    RecordingSurface g;
    explicit Drawn(int plottype)
    {
        g.setTextSize(15);
        help::drawpage(g, plottype);
    }
    const RecordingSurface::Op* find(const QString& text) const
    {
        for (const auto& op : g.ops())
            if (op.kind == Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }
    // The row of the last text drawn: the page's last line.
    double lastrow() const
    {
        const auto texts = g.texts();
        return texts.empty() ? -1 : (texts.back().y1 - 16) / unit;
    }
};

// The pages read the degree sign of the model's start values.
class HelpPage : public ModelTest { };

const QString example = QStringLiteral("Example will supply some typical values.");

TEST_F(HelpPage, PageChoiceByPlotType)
{
    const struct {
        int from, to;
        Page page;
    } cases[] = {
        { -5, 0, Page::None },
        { 1, 10, Page::AcidBase },
        { 11, 19, Page::MetalLigand },
        { 20, 20, Page::None },
        { 21, 22, Page::Close },
        { 23, 24, Page::Precipitation },
        { 25, 29, Page::Close },
        { 30, 30, Page::None },
        { 31, 35, Page::Redox },
        { 36, 36, Page::Voltammetry },
        { 37, 40, Page::Redox },
        { 41, 60, Page::None },
    };
    for (const auto& c : cases)
        for (int t = c.from; t <= c.to; ++t)
            EXPECT_EQ(help::pagefor(t), c.page) << "plot type " << t;
    // Nothing is drawn where there is no page.
    for (int t : { 0, 20, 21, 25, 29, 30, 41, 54, 60 })
        EXPECT_TRUE(Drawn(t).g.ops().empty()) << "plot type " << t;
}

// The rows of the example line and of the last line of every page.
TEST_F(HelpPage, ExampleAndLastRowsByPlotType)
{
    const struct {
        int type;
        double example, last;
    } cases[] = {
        { 1, 22.25, 30.25 },
        { 2, 23.75, 31.75 },
        { 3, 29.25, 37.25 },
        { 4, 31.75, 39.75 },
        { 5, 27.25, 35.25 },
        { 6, 28.75, 36.75 },
        { 7, 26.25, 34.25 },
        { 8, 27.75, 35.75 },
        { 9, 25.75, 33.75 },
        { 10, 31.75, 39.75 },
        { 11, 13.5, 21.5 },
        { 12, 15, 23 },
        { 13, 16, 27 },
        { 14, 18.5, 29.5 },
        { 15, 17.5, 28.5 },
        { 16, 17.5, 28.5 },
        { 17, 15, 26 },
        { 18, 16.5, 27.5 },
        { 19, 18.5, 24 },
        { 31, 16.5, 16.5 },
        { 32, 19, 19 },
        { 33, 26.5, 26.5 },
        { 34, 29, 29 },
        { 35, 23, 23 },
        { 36, 33.5, 33.5 },
        { 37, 18, 18 },
        { 38, 20.5, 20.5 },
        { 39, 15, 15 },
        { 40, 26.5, 26.5 },
    };
    for (const auto& c : cases) {
        const Drawn d(c.type);
        const auto* line = d.find(example);
        ASSERT_NE(line, nullptr) << "plot type " << c.type;
        EXPECT_DOUBLE_EQ(line->y1, rowy(c.example)) << "plot type " << c.type;
        EXPECT_TRUE(line->bold) << "plot type " << c.type;
        EXPECT_DOUBLE_EQ(d.lastrow(), c.last) << "plot type " << c.type;
        // The paragraphs stand at their column: 50 on the acid-base and
        // metal-ligand pages, 40 on the redox pages.
        EXPECT_DOUBLE_EQ(line->x1, c.type <= 19 ? 50 : 40) << "plot type " << c.type;
    }
    // The precipitation page has no example line and ends at row 10.5.
    for (int t : { 23, 24 }) {
        const Drawn d(t);
        EXPECT_EQ(d.find(example), nullptr);
        EXPECT_DOUBLE_EQ(d.lastrow(), 10.5);
    }
}

// Raised and lowered pieces stand a quarter text height off their row, at
// the width of the text before them; names at the name column.
TEST_F(HelpPage, PiecesOfTheEquations)
{
    const double th = 15;
    const auto w = [](const QString& s) { return 7.5 * s.size(); };
    const QString blanks(19, u' ');
    {
        const Drawn d(4);
        // "HA- = H+ + A-2", row 4.5: the charge -2 and the name Ka2.
        const auto& ops = d.g.ops();
        bool charge = false, name = false;
        for (const auto& op : ops) {
            if (op.text == QStringLiteral("-2") && op.y1 == rowy(4.5) - th / 4) {
                EXPECT_DOUBLE_EQ(op.x1, 100 + w(blanks + QStringLiteral("HA- = H+ + A")));
                charge = true;
            }
            if (op.text == QStringLiteral("a2") && op.y1 == rowy(4.5) + th / 4) {
                EXPECT_DOUBLE_EQ(op.x1, 325 + w(QStringLiteral("K")));
                name = true;
            }
        }
        EXPECT_TRUE(charge && name);
        // The italic f of the activity check box, in its hole.
        const auto* f = d.find(QStringLiteral("f"));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->italic);
        EXPECT_DOUBLE_EQ(f->x1, 50 + w(QStringLiteral("Click on ")));
    }
    {
        // ML5 + L = ML6: the lowered 6 of row 7 and "+ L = ML" in line with row 2.
        const Drawn d(11);
        int signs = 0;
        for (const auto& op : d.g.ops()) {
            if (op.text == QStringLiteral("+ L = ML")) {
                const QString digit = op.y1 <= rowy(4)
                    ? QStringLiteral("2")
                    : QString::number(int(std::lround((op.y1 - 16) / unit)) - 2);
                EXPECT_DOUBLE_EQ(op.x1, 100 + w(blanks + QStringLiteral("ML") + digit + u' '));
                ++signs;
            }
            if (op.text == QStringLiteral("6") && op.y1 == rowy(7) + th / 4) {
                EXPECT_DOUBLE_EQ(op.x1, 100 + w(blanks + QStringLiteral("ML5 + L = ML")));
            }
        }
        EXPECT_EQ(signs, 6);
    }
    {
        // The square of [Cl-] on the precipitation equation.
        const Drawn d(23);
        const QString eq = QStringLiteral("PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]");
        const auto texts = d.g.texts();
        bool square = false;
        for (const auto& op : texts) {
            if (op.text == QStringLiteral("2") && op.x1 == 100 + w(eq)) {
                EXPECT_DOUBLE_EQ(op.y1, rowy(4) - th / 4);
                square = true;
            }
        }
        EXPECT_TRUE(square);
    }
}

// The Nernst row of the redox pages with L = 16: numerators, bars,
// denominators and the pieces below the bars at their heights.
TEST_F(HelpPage, NernstFractions)
{
    for (int type : { 31, 36, 39 }) {
        const Drawn d(type);
        std::vector<double> bars;
        for (const auto& op : d.g.ops())
            if (op.kind == Kind::Line)
                bars.push_back(op.y1);
        ASSERT_EQ(bars.size(), 4u) << type;
        for (double y : bars)
            EXPECT_DOUBLE_EQ(y, 88 - 0.3 * 15);
        int over = 0, under = 0, below = 0;
        for (const auto& op : d.g.texts()) {
            if (op.text == QStringLiteral("RT") || op.text == QStringLiteral("0.05916")
                || (op.text == QStringLiteral("[R]")))
                over += op.y1 == 80.5;
            if (op.text == QStringLiteral("nF") || op.text == QStringLiteral("n")
                || op.text == QStringLiteral("[O][H  ]"))
                under += op.y1 == 95.5;
            if ((op.text == QStringLiteral("+") || op.text == QStringLiteral("y")) && op.y1 == 92.5)
                ++below;
        }
        EXPECT_EQ(over, 4);
        EXPECT_EQ(under, 4);
        EXPECT_EQ(below, 4);
    }
    // The page of type 36: its first line at 128, the subscript of row 27.
    const Drawn cv(36);
    const auto* first
        = cv.find(QStringLiteral("The voltage is varied according to the scan settings."));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->y1, 128);
    bool subscript = false;
    for (const auto& op : cv.g.texts())
        subscript
            = subscript || (op.text == QStringLiteral("e") && std::fabs(op.y1 - 451.2) < 1e-9);
    EXPECT_TRUE(subscript);
    // The degree sign of E° in the running text.
    EXPECT_TRUE(cv.g.textLog().contains(QStringLiteral("rotated 180") + QChar(0x00B0)));
}

// The metal-ligand titration pages say what the plot draws: pM against the
// ligand added, and for the stacked type the fifteen titrations the renderer
// lays over each other (metal and ligand alike at 10^(-(s - 1)/2) M for
// series s = 1..15: 1 M, 0.316 M, ... 1e-7 M). None of them draws
// log-concentration lines.
TEST_F(HelpPage, TitrationPagesDescribeTheirCurves)
{
    const struct {
        int type;
        QStringList says;
    } cases[] = {
        { 13, { QStringLiteral("The plotted lines show the pM of the solution as a function") } },
        { 14,
            { QStringLiteral("The plotted lines show the pM of the solution as a function"),
                QStringLiteral("The plotted lines also show the relative amount of each") } },
        { 19,
            { QStringLiteral("The plotted lines show the pM of the solution as a function"),
                QStringLiteral("The fifteen lines repeat the titration with metal and ligand"),
                QStringLiteral("both at 1 M, 0.316 M, ... down to 1e-7 M (see key on plot).") } },
    };
    for (const auto& c : cases) {
        const Drawn page(c.type);
        for (const QString& line : c.says)
            EXPECT_NE(page.find(line), nullptr) << c.type << ": " << line.toStdString();
        EXPECT_FALSE(page.g.textLog().contains(QStringLiteral("log(concentration)"))) << c.type;
    }
}

// Every page leaves the surface in regular type, whatever it switched.
TEST_F(HelpPage, StylesSwitchedOffAgain)
{
    for (int t = 1; t <= 40; ++t) {
        RecordingSurface g;
        help::drawpage(g, t);
        EXPECT_FALSE(g.bold()) << t;
        EXPECT_FALSE(g.italic()) << t;
    }
}

// Remembers how far right the texts reach, in the real font.
class MeasuringSurface : public PainterSurface {
public:
    using PainterSurface::PainterSurface;
    double right = 0;
    QString widest;

protected:
    void doText(const QString& text, double x, double y) override
    {
        if (x + textWidth(text) > right) {
            right = x + textWidth(text);
            widest = text;
        }
        PainterSurface::doText(text, x, y);
    }
};

// Every page drawn in the help window's text size, for a person to read; no
// line runs past the window's right edge.
TEST_F(HelpPage, PagesAsPicturesFitTheWindow)
{
    for (int type = 1; type <= 40; ++type) {
        if (help::pagefor(type) == Page::None || help::pagefor(type) == Page::Close)
            continue;
        QImage picture(475, 700, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        MeasuringSurface g(painter);
        g.setTextSize(11); // the help window's text size
        help::drawpage(g, type);
        painter.end();
        picture.save(
            testOutputDir() + QStringLiteral("/help-page-%1.png").arg(type, 2, 10, QChar(u'0')));
        EXPECT_LE(g.right, 475) << "plot type " << type << ": " << g.widest.toStdString();
    }
}

} // namespace
