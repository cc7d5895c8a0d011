#include "shellfixture.h"

#include "ui/app/plotoutput.h"
#include "ui/app/plotoutputdialogs.h"
#include "ui/app/resources.h"
#include "ui/app/window1.h"

#include "core/module1.h"
#include "render/geometry.h"
#include "render/output.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

using Kind = RecordingSurface::Kind;

class DefinitionsPages : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_folder = resourcefolder();
    }
    void TearDown() override
    {
        setresourcefolder(m_folder);
        plotoutput::setPrinterDialogs({});
        ShellTest::TearDown();
    }

    // The ops the page draws on a recording surface of W x H, as the
    // canvas hands it its pictures and scroll bar, on screen or printed.
    std::vector<RecordingSurface::Op> draw(int code, int W, int H, bool printed = false)
    {
        M.plottype = code;
        PlotInput in = window()->plotinput();
        in.width = W;
        in.height = H;
        in.printed = printed;
        g.clear();
        drawplot(g, in);
        return g.ops();
    }

    RecordingSurface g;
    QString m_folder;
};

// On screen the picture spans the width clear of the scroll bar; its top
// follows the scroll value from 10 (value 0) to a bottom at H - 10 (100).
TEST_F(DefinitionsPages, ScreenPictureFollowsTheScrollValue)
{
    const QImage& picture = LogConcPNG();
    ASSERT_FALSE(picture.isNull());
    const int W = 1024, H = 768;
    const long long hd = (static_cast<long long>(picture.height()) * (W - 35)) / picture.width();
    for (int v : { 0, 50, 100 }) {
        window()->ScrollBar1()->setValue(v);
        const auto ops = draw(41, W, H);
        ASSERT_EQ(ops.size(), 1u) << v;
        ASSERT_EQ(ops[0].kind, Kind::Picture);
        EXPECT_DOUBLE_EQ(ops[0].x1, 10);
        EXPECT_DOUBLE_EQ(ops[0].x2, W - 35);
        EXPECT_DOUBLE_EQ(ops[0].y2, double(hd));
        EXPECT_DOUBLE_EQ(ops[0].y1, 10.0 - double((hd + 20 - H) * v) / 100.0) << v;
    }
    EXPECT_DOUBLE_EQ(g.ops()[0].y1 + g.ops()[0].y2, H - 10);
    // The paint changes no widget: the bar stays as the commands left it.
    EXPECT_TRUE(window()->ScrollBar1()->isHidden());
}

// A missing picture says so on the page; a window too narrow for a picture
// draws nothing; neither divides by zero.
TEST_F(DefinitionsPages, MissingPictureAndNarrowWindow)
{
    QTemporaryDir empty;
    setresourcefolder(empty.path());
    auto ops = draw(45, 800, 600);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Kind::Text);
    EXPECT_TRUE(ops[0].text.contains(QStringLiteral("BufferCapacityPNG.png")));
    ops = draw(45, 800, 600, true);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, Kind::Text);

    setresourcefolder(m_folder);
    window()->ScrollBar1()->setValue(30);
    EXPECT_TRUE(draw(45, 34, 600).empty());
    EXPECT_TRUE(draw(57, 800, 600).empty()); // a code without a page
    EXPECT_EQ(window()->ScrollBar1()->value(), 30);
}

// Printing fits the picture into the page both ways; code 54 prints its two
// halves on two pages, each fitted, never past the right edge.
TEST_F(DefinitionsPages, PrintFitsAndTheTableTakesTwoPages)
{
    const int W = 600, H = 400;
    auto ops = draw(41, W, H, true);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_LE(ops[0].x1 + ops[0].x2, W - 10 + 1e-9);
    EXPECT_LE(ops[0].y1 + ops[0].y2, H - 10 + 1e-9);

    for (const QSize page : { QSize(600, 400), QSize(300, 2000) }) {
        ops = draw(54, page.width(), page.height(), true);
        ASSERT_EQ(ops.size(), 3u);
        EXPECT_EQ(ops[0].kind, Kind::Picture);
        EXPECT_EQ(ops[1].kind, Kind::NewPage);
        EXPECT_EQ(ops[2].kind, Kind::Picture);
        for (const auto& op : { ops[0], ops[2] }) {
            EXPECT_LE(op.x1 + op.x2, page.width() - 10 + 1e-9);
            EXPECT_LE(op.y1 + op.y2, page.height() - 10 + 1e-9);
            // One side fills the page less its margins.
            EXPECT_TRUE(std::fabs(op.x2 - (page.width() - 20)) < 1e-9
                || std::fabs(op.y2 - (page.height() - 20)) < 1e-9);
        }
    }
}

// The print command on a PDF printer: code 54 gives two pages, another page
// one; the screen goes back to the top of the page.
TEST_F(DefinitionsPages, PrintedTableHasTwoPdfPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    plotoutput::PrinterDialogs d;
    d.pageSetup = [](QPrinter&) { return true; };
    d.print = [&path](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(path);
        return true;
    };
    plotoutput::setPrinterDialogs(d);
    const auto pages = [&path] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QString pdf = QString::fromLatin1(f.readAll());
        int n = 0;
        auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])")).globalMatch(pdf);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    };
    for (const auto& [code, expected] : { std::pair { 54, 2 }, std::pair { 48, 1 } }) {
        M.plottype = code;
        window()->ScrollBar1()->setValue(60);
        printplot();
        EXPECT_EQ(pages(), expected) << code;
        EXPECT_EQ(window()->ScrollBar1()->value(), 0);
        QFile::remove(path);
    }
}

// One notch of the wheel moves the page by one step of the bar, in the
// wheel's direction: down the page for a notch towards the user.
TEST_F(DefinitionsPages, WheelMovesOneStepPerNotch)
{
    Window1* w = window();
    QWidget* canvas = w->Canvas1();
    const auto wheel = [canvas](int angle) {
        const QPointF at(200, 200);
        QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &e);
    };
    M.plottype = 44;
    w->ScrollBar1()->setValue(10);
    wheel(-120);
    EXPECT_EQ(w->ScrollBar1()->value(), 11);
    wheel(120);
    wheel(120);
    EXPECT_EQ(w->ScrollBar1()->value(), 9);
    // Half notches add up to one.
    wheel(-60);
    EXPECT_EQ(w->ScrollBar1()->value(), 9);
    wheel(-60);
    EXPECT_EQ(w->ScrollBar1()->value(), 10);
}

// A Definitions command shows the bar at the top of its page; the paint of
// the page shows the picture in the canvas.
TEST_F(DefinitionsPages, CommandShowsThePageAtItsTop)
{
    Window1* w = window();
    w->ScrollBar1()->setValue(40);
    w->runcommand(QStringLiteral("DefinitionIonicStrength"));
    EXPECT_EQ(M.plottype, 51);
    EXPECT_EQ(w->ScrollBar1()->value(), 0);
    EXPECT_FALSE(w->ScrollBar1()->isHidden());
    // Chosen again: the start text returns and the bar stays until a plot.
    w->runcommand(QStringLiteral("DefinitionIonicStrength"));
    EXPECT_EQ(M.plottype, 0);
    EXPECT_FALSE(w->ScrollBar1()->isHidden());
    w->runcommand(QStringLiteral("LogConcKa"));
    EXPECT_TRUE(w->ScrollBar1()->isHidden());
}

} // namespace
