// The metal-ligand road in the running program (the menu opens the dialog
// beside the main window: everywindow_test.cpp): the examples draw
// their plots, Solve ligand answers with and without the ligand's acid,
// series are overlaid and run again, and the shell closes every dialog.
#include "common/modelplot.h"
#include "metalligand_fixture.h"

#include "core/numtext.h"
#include "render/renderers.h"
#include "render/surface.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

class KfRoad : public RoadFixture<KfDialogTest> {
protected:
    // The dialog (and the acid dialog when open) to the right of the main window.
    QImage besidemain()
    {
        QImage all = main->grab().toImage();
        if (WindowKa* ka = WindowKa::ifopen())
            all = besideeachother(all, ka->grab().toImage());
        if (WindowKf* kf = WindowKf::ifopen())
            all = besideeachother(all, kf->grab().toImage());
        return all;
    }
};

TEST_F(KfRoad, SolveLigandWithTheLigandAcid)
{
    // No metal, 0.001 M of a ligand whose acid HL+ has log Ka -9.244, fixed
    // at pH 9.244: half the free ligand is protonated, CL = 2 [L],
    // [L] = 5e-4 mol/L, pL = 3.301.
    M.plotstyle(1) = 1;
    choose("SolveLigand");
    ASSERT_EQ(M.plottype, 16);
    type("EditField1", "0");
    type("EditField8", "0.001");
    press("PushButton4");
    EXPECT_EQ(M.answer, "3.000");
    press("PushButton6");
    WindowKa* ka = WindowKa::ifopen();
    ASSERT_NE(ka, nullptr);
    control<QLineEdit>(ka, "EditField2", 0)->setText(QStringLiteral("-9.244"));
    control<QLineEdit>(ka, "EditField9")->setText(QStringLiteral("+1"));
    control<QLineEdit>(ka, "EditField11")->setText(QStringLiteral("9.244"));
    press("PushButton4");
    EXPECT_EQ(M.answer, "3.301");
    EXPECT_NEAR(M.alphan(1), 0.5f, 1e-6);

    // The acid dialog's own Apply runs the metal-ligand dialog after it.
    control<QLineEdit>(ka, "EditField11")->setText(QStringLiteral("14"));
    control<QPushButton>(ka, "PushButton4")->click();
    EXPECT_EQ(M.answer, "3.000");

    // A new plot type closes both dialogs.
    choose("LogConcKf");
    EXPECT_FALSE(M.windowkaopen);
    EXPECT_TRUE(M.windowkfopen);
}

TEST_F(KfRoad, OverlayThreeSeriesThenRun)
{
    choose("DistributionKf");
    press("BevelButtonExample1");
    choose("FileOverlay");
    EXPECT_EQ(M.seriescount, 2);
    EXPECT_EQ(M.editseries, 2);
    ASSERT_TRUE(shownnow("LabelOverlay"));
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Equilibrium series 2 of 2");
    press("BevelButtonExample2");
    choose("FileOverlay");
    press("BevelButtonExample3");
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Equilibrium series 3 of 3");
    EXPECT_EQ(M.nsteps(1), 4);
    EXPECT_EQ(M.nsteps(2), 2);
    EXPECT_EQ(M.nsteps(3), 2);

    press("PushButton2");
    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "3.99");
    EXPECT_EQ(M.datanote(1), "Cu+2 with NH3");
    EXPECT_NEAR(M.kf(1, 2), std::pow(10.0, 10.66), 1e3) << "each series keeps its constants";
    EXPECT_NEAR(M.kf(1, 3), std::pow(10.0, 2.23), 1e-9);

    const QImage picture = besidemain();
    const QString path = testOutputDir() + "/metalligand_road_overlay.png";
    ASSERT_TRUE(picture.save(path));
    EXPECT_EQ(QImage(path).size(), picture.size());

    choose("FileRun");
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_FALSE(shownnow("LabelOverlay"));
    EXPECT_TRUE(M.windowkfopen);
}

TEST_F(KfRoad, OverlayReopensAClosedDialog)
{
    choose("TitrateKf");
    press("PushButton1");
    EXPECT_FALSE(M.windowkfopen);
    choose("FileOverlay");
    EXPECT_TRUE(M.windowkfopen) << "repainting a closed dialog opens it";
    EXPECT_EQ(M.editseries, 2);
    EXPECT_EQ(named<QLineEdit>("EditField9")->text(), "1");
}

TEST_F(KfRoad, DialogBesideItsPlot)
{
    // Example 1 of the titrations, for a person to look at; the dialog's
    // fields and the plot's curve are both there.
    choose("TitrateKf");
    press("BevelButtonExample1");
    WindowKf* w = WindowKf::ifopen();
    const QImage dialog = w->grab().toImage();
    const QSize plotsize(720, 530);
    const QImage plot = renderedplot(plotsize);
    const QImage both = besideeachother(plot, dialog);
    const QString path = testOutputDir() + "/metalligand_dialog_beside_plot.png";
    ASSERT_TRUE(both.save(path));

    const QImage back(path);
    ASSERT_EQ(back.size(), both.size());
    const QPoint field
        = QPoint(plotsize.width(), 0) + control<QLineEdit>(w, "EditField2", 3)->geometry().center();
    EXPECT_EQ(back.pixelColor(field + QPoint(30, 0)), QColor(255, 255, 255));
    // Inside the frame only the curve draws: its ink runs across the plot.
    const QRect inside = QRect(QPoint(int(xscreen(0.0f)), int(yscreen(1.0f))),
        QPoint(int(xscreen(1.0f)), int(yscreen(0.0f))))
                             .normalized()
                             .adjusted(12, 12, -12, -12);
    int curve = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            curve += qGray(back.pixel(x, y)) < 128;
    EXPECT_GT(curve, inside.width()) << "the titration curve";
    setgeometry();
}
