/*
 * Runs the main window's save commands from start to end and checks the files they write. The
 * fixture answers the save dialogs with paths and records each request, then shows the window at
 * 1000 by 750. The test fills the global model M, runs both commands and compares one pixel of the
 * PNG with the same pixel of the canvas.
 */
#include "common/testsupport.h"
#include "render/palette.h"

#include "core/module1.h"
#include "core/plotgeometry.h"
#include "render/output.h"
#include "ui/app/window1.h"
#include "ui/common/userio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// The iron example of the Pourbaix dialog: element + a H2O + b H+ + c e- = species.
void ironPourbaix()
{
    // A negative coefficient puts its term on the product side: 2, -2, -2 for Fe(OH)2(s) reads Fe
    // + 2 H2O = Fe(OH)2 + 2 H+ + 2 e-.
    struct Row {
        const char* name;
        float a, b, c, e0;
    };
    const Row rows[] = { { "Fe+2", 0, 0, -2, -0.440f }, { "Fe+3", 0, 0, -3, -0.0363f },
        { "Fe(OH)2(s)", 2, -2, -2, -0.049f }, { "Fe(OH)3(s)", 3, -3, -3, 0.0547f },
        { "FeO4-2", 4, -8, -6, 1.08f } };
    M.speciesnames(0, 1) = QStringLiteral("Fe(s)");
    for (int k = 1; k <= 5; ++k) {
        M.speciesnames(k, 1) = QString::fromLatin1(rows[k - 1].name);
        // The first index runs potential, electrons, H+, water, so a, b and c go in reversed; k
        // starts at 1 because name slot 0 holds the element.
        M.pourbaixnum(0, k, 1) = rows[k - 1].e0;
        M.pourbaixnum(1, k, 1) = rows[k - 1].c;
        M.pourbaixnum(2, k, 1) = rows[k - 1].b;
        M.pourbaixnum(3, k, 1) = rows[k - 1].a;
    }
    M.nsteps(1) = 5;
    M.speciesnames(8, 1) = QStringLiteral("H+");
    M.pourbaixemax = 2.0f;
    M.pourbaixemin = -2.0f;
    M.datanote(3) = QStringLiteral("Iron");
    M.plottitle(7) = M.datanote(3);
}

} // namespace

// The File menu's save commands of the running main window, the save
// dialogs answered with paths in the test folder. The pictures stay there
// for a person to look at.
class OutputWindowTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The previous answerer is kept for TearDown, since this lambda captures the fixture. A
        // message also adds to names, so a stray box upsets that comparison too.
        m_answerer = userio::setAnswerer([this](const userio::Request& r) {
            if (r.kind == userio::Request::Kind::Message)
                shown << r.text;
            names << r.defaultname;
            userio::Answer a;
            a.path = QDir(testOutputDir()).filePath(QStringLiteral("window-") + r.defaultname);
            return a;
        });
        window = Window1::instance();
        window->setContentSize(1000, 750);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window->hide();
        userio::setAnswerer(m_answerer);
        ModelTest::TearDown();
    }
    Window1* window = nullptr;
    QStringList shown;
    QStringList names;

private:
    userio::Answerer m_answerer;
};

TEST_F(OutputWindowTest, SavesThePourbaixDiagramAsPngAndPdf)
{
    M.plottype = 39;
    ironPourbaix();
    M.savescale = 1;
    window->runcommand(QStringLiteral("FileSavepng"));
    window->runcommand(QStringLiteral("FileSavepdf"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    ASSERT_EQ(names, QStringList({ QStringLiteral("Iron.png"), QStringLiteral("Iron.pdf") }));
    const QImage png(QDir(testOutputDir()).filePath(QStringLiteral("window-Iron.png")));
    ASSERT_EQ(png.size(), QSize(1000, 750));
    // Fe3+ at pH 1 and 1.2 V, as on the screen.
    const QImage screen = window->Canvas1()->grab().toImage();
    ASSERT_EQ(screen.size(), QSize(1000, 750));
    const int unit = plotunit(1000, 750);
    // pH 1 lies 1/14 along the width; 1.2 V lies (2.0 - 1.2) / (2.0 + 2.0) = 0.2 down from the
    // top, by the limits set in ironPourbaix.
    const QPoint fe3(
        2 * unit + int(1.0 / 14.0 * (1000 - 5 * unit)), int(1.25 * unit + 0.2 * (750 - 3 * unit)));
    EXPECT_EQ(png.pixelColor(fe3), palettecolor(2));
    EXPECT_EQ(screen.pixelColor(fe3), palettecolor(2));
    QFile pdf(QDir(testOutputDir()).filePath(QStringLiteral("window-Iron.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    EXPECT_EQ(M.plotwidth, 1000);
}
