#include "../activate.h"
#include "shellfixture.h"

#include "ui/app/application.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"

#include "core/module1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using Opening = ShellTest;

TEST_F(Opening, StartsFromTheStartValuesWithTheIntroductionShown)
{
    // Something of an earlier run that the opening must not keep.
    M = Module1 {};
    M.plottype = 12;
    Window1* main = window();
    main->show();
    WindowIntro::closeifopen();

    openingevent();

    // A spot check of the start values, table by table.
    EXPECT_EQ(M.plottype, 0);
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(M.eol, "\r\n");
    EXPECT_EQ(M.appname, "Vemra");
    EXPECT_EQ(M.savescale, 4);
    EXPECT_EQ(M.penwidth, 2);
    EXPECT_EQ(M.sidegap, 4);
    EXPECT_DOUBLE_EQ(M.kw(1), 1E-14);
    EXPECT_EQ(M.plotstyle(1), 1);
    EXPECT_EQ(M.titrantkind(1), 1);
    EXPECT_EQ(M.katext(9, 20), "0");
    EXPECT_EQ(M.kftext(11, 7), "14.000");
    EXPECT_EQ(M.cvparams(12, 1), "0.1");
    EXPECT_EQ(M.cvparams(12, 2), ".1");
    EXPECT_EQ(M.speciesnames(8, 1), "H+");
    EXPECT_FLOAT_EQ(M.indicatorvalue(3), 0.5f);
    EXPECT_FLOAT_EQ(M.gamma(4), 1.0f);
    EXPECT_EQ(QColor::fromRgba(M.palette(0)), QColor(128, 128, 128));
    EXPECT_EQ(QColor::fromRgba(M.palette(5)), QColor(0, 77, 77));
    EXPECT_EQ(QColor::fromRgba(M.palette(15)), QColor(219, 195, 163));
    EXPECT_EQ(qAlpha(M.palette(10)), 255);
    EXPECT_FALSE(M.windowkaopen);

    // The plot geometry follows the canvas; the main window waits hidden.
    EXPECT_EQ(M.plotwidth, main->Canvas1()->width());
    EXPECT_EQ(M.plotheight, main->Canvas1()->height());
    EXPECT_FALSE(main->isVisible());
    // Its first place leaves room on the right for a dialog beside it.
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    if (avail.width() >= main->frameGeometry().width() + 374) {
        EXPECT_LE(main->frameGeometry().right() + 1 + 370, avail.right() + 1);
        EXPECT_GE(main->x(), avail.x());
    }

    EXPECT_EQ(M.versiontext, "6.50 March 7, 2024");
    // The update address follows the build's host setting; without one it
    // is empty and nothing is ever sent.
    if (QStringLiteral(VEMRA_UPDATE_HOST).isEmpty())
        EXPECT_TRUE(M.updateurl.isEmpty());
    else
        EXPECT_EQ(M.updateurl, "https://" VEMRA_UPDATE_HOST "/classes/programs/");

    WindowIntro* intro = WindowIntro::instance();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(intro->windowTitle(), "Vemra");
    EXPECT_EQ(intro->size(), QSize(475, 520));
    EXPECT_TRUE(intro->Label1()->text().startsWith(
        "Logarithmic concentration, distribution, and titration plots for"));
    EXPECT_FALSE(intro->Label1()->text().contains('\n'));
    const QStringList usage = intro->Label2()->text().split('\n');
    ASSERT_EQ(usage.size(), 19);
    EXPECT_EQ(usage[0], "To begin choose a plot type from the Plot menu, ");
    EXPECT_EQ(usage[3], "");
    EXPECT_EQ(usage[9], "Use menu File/Save plot as png or CTRL-S to save the picture as png.");
    EXPECT_EQ(usage[18], "will be modified using the Davies activity corrections.");
    const QStringList version = intro->Label3()->text().split('\n');
    ASSERT_EQ(version.size(), 2);
    EXPECT_TRUE(version[0].endsWith('.'));
    EXPECT_EQ(version[1], "Version 6.50 March 7, 2024 (64 bit) HiDPI.");
    EXPECT_EQ(intro->PushButton1()->text(), "OK");
    EXPECT_EQ(intro->PushButton2()->text(), "Quit");
    EXPECT_TRUE(intro->PushButton1()->isDefault());

    // Its right edge lies four pixels inside the main window's.
    const QRect m = main->contentGeometry();
    EXPECT_EQ(intro->x(), std::max(0, m.x() + m.width() - 475 - 4));

    // OK: on to the main window.
    intro->PushButton1()->click();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(intro->isVisible());
    EXPECT_FALSE(intro->isopen());
}

TEST_F(Opening, TheIntroductionNeverLeavesTheScreenAndNamesDarkMode)
{
    Window1* main = window();
    // A narrow main window whose right edge is left of 479.
    main->setContentSize(300, 300);
    main->move(10, 40);
    WindowIntro* intro = WindowIntro::instance();
    intro->close();
    introtext();
    EXPECT_EQ(intro->x(), 0);
    main->setContentSize(1024, 768);
    // "About" a second time: the same window, not placed again.
    intro->move(33, intro->y());
    introtext();
    EXPECT_EQ(intro->x(), 33);

    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    introtext();
    QApplication::setPalette(light);
    EXPECT_TRUE(
        intro->Label3()->text().endsWith("Version 6.50 March 7, 2024 (64 bit) HiDPI dark mode."));

    // Closed with its close box while the main window is hidden, the
    // introduction hands over to the main window.
    main->hide();
    intro->close();
    EXPECT_TRUE(main->isVisible());
}

TEST_F(Opening, EnterPressesOkAndEscapePressesNeither)
{
    Window1* main = window();
    main->hide();
    introtext();
    WindowIntro* intro = WindowIntro::instance();
    ASSERT_TRUE(activate(intro));
    QTRY_VERIFY(intro->LabelEnter()->isVisible());
    QTest::keyClick(intro, Qt::Key_Escape);
    EXPECT_TRUE(intro->isVisible());
    QTest::keyClick(intro, Qt::Key_Return);
    EXPECT_FALSE(intro->isVisible());
    EXPECT_TRUE(main->isVisible());
}
