// The precipitation titrations through the running program: the Plot menu
// opens the solubility dialog beside the plot, the example draws, and the
// pictures go to the test output for a person to look at.
#include "solubility_fixture.h"

#include "render/output.h"

#include <QImage>

class KsRoad : public RoadFixture<KsDialogTest> { };

TEST_F(KsRoad, PrecipitationTitrationFromTheMenu)
{
    choose("TitrateKs");
    ASSERT_EQ(M.plottype, plottypes::TitrateKs);
    WindowKs* w = WindowKs::ifopen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry().left(),
        besidemainleft(
            main->geometry().left(), main->geometry().width(), firstdisplaywidth(), 370));
    EXPECT_EQ(w->geometry().top(), main->geometry().top());
    const int empty = plotink();

    press("BevelButtonExample");
    QCoreApplication::processEvents();
    EXPECT_GT(plotink(), empty + 200) << "the titration curve";
    // Files and records are named after the solubility note.
    EXPECT_EQ(
        output::defaultFileName(QStringLiteral(".png")), "0.1 M Ag+ titrated with 0.1 M Cl-.png");
    w->repaintdialog();
    EXPECT_TRUE(besideeachother(main->grab().toImage(), w->grab().toImage())
                    .save(testOutputDir() + "/solubility_titration.png"));

    // Both curves against added volume.
    named<QCheckBox>("CheckboxmL")->setChecked(true);
    named<QCheckBox>("CheckboxTitrant")->setChecked(true);
    plotink(); // the canvas paints the plot now
    EXPECT_EQ(M.xmax, 100.0f);
    w->repaintdialog();
    EXPECT_TRUE(besideeachother(main->grab().toImage(), w->grab().toImage())
                    .save(testOutputDir() + "/solubility_titration_ml.png"));

    // Overlay: a second series edited in the same dialog.
    choose("FileOverlay");
    EXPECT_EQ(M.editseries, 2);
    EXPECT_TRUE(shownnow("GroupBox2"));
    EXPECT_EQ(caption("LabelOverlay"), "Overlay series 2 of 2");

    // Another plot type closes the dialog.
    choose("StackedTitrateKs");
    EXPECT_TRUE(M.windowksopen) << "the stacked type opens it again";
    EXPECT_FALSE(shownnow("GroupBox2"));
    press("BevelButtonExample");
    QCoreApplication::processEvents();
    EXPECT_EQ(output::defaultFileName(QStringLiteral(".pdf")), "Ag+ with I-.pdf");
    WindowKs::ifopen()->repaintdialog();
    EXPECT_TRUE(besideeachother(main->grab().toImage(), WindowKs::ifopen()->grab().toImage())
                    .save(testOutputDir() + "/solubility_stacked.png"));
}
