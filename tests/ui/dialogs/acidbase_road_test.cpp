// The whole road in the running program: a menu command opens the dialog
// beside the main window, values are typed and applied, series overlaid and
// run again, pH solved, and every dialog closed by the shell.
#include "acidbase_fixture.h"

#include "core/numtext.h"
#include "render/geometry.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

class KaRoad : public RoadFixture<KaDialogTest> { };

// The menu opens the dialog beside the main window: a test over every
// window (everywindow_test.cpp). Choosing another type closes the dialog and
// opens it again for that type.
TEST_F(KaRoad, AnotherTypeReopensTheDialogForIt)
{
    choose("LogConcKa");
    ASSERT_NE(WindowKa::ifopen(), nullptr);
    EXPECT_EQ(M.plottype, 2);
    choose("TitrateAcid");
    ASSERT_NE(WindowKa::ifopen(), nullptr);
    EXPECT_EQ(M.plottype, 3);
    EXPECT_TRUE(shownnow("EditField8"));
    // Choosing the checked item again clears the plot type and closes the dialog.
    choose("TitrateAcid");
    EXPECT_EQ(M.plottype, 0);
    EXPECT_FALSE(M.windowkaopen);
}

TEST_F(KaRoad, OverlayThreeSeriesThenRun)
{
    choose("DistributionKa");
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
    EXPECT_EQ(M.nsteps(1), 1);
    EXPECT_EQ(M.nsteps(2), 3);
    EXPECT_EQ(M.nsteps(3), 2);

    press("PushButton2");
    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "-4.76");
    EXPECT_EQ(M.nsteps(2), 3) << "each series keeps its values";
    EXPECT_EQ(M.datanote(0), "CH3COOH");

    const QString path = testOutputDir() + "/acidbase_road_overlay.png";
    const QImage both
        = besideeachother(main->grab().toImage(), WindowKa::ifopen()->grab().toImage());
    EXPECT_TRUE(both.save(path));

    choose("FileRun");
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_FALSE(shownnow("LabelOverlay"));
    EXPECT_TRUE(M.windowkaopen);
}

TEST_F(KaRoad, RunReopensAClosedDialog)
{
    choose("LogConcKa");
    press("PushButton1");
    EXPECT_FALSE(M.windowkaopen);
    choose("FileOverlay");
    EXPECT_TRUE(M.windowkaopen) << "repainting a closed dialog opens it";
    EXPECT_EQ(M.editseries, 2);
    EXPECT_EQ(named<QLineEdit>("EditFieldKw")->text(), "-14");
    EXPECT_EQ(M.kw(2), 1e-14);
}
