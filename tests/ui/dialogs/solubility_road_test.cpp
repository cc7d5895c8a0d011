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
        fittedplace(w,
            { besidemainleft(
                  main->geometry().left(), main->geometry().width(), firstdisplaywidth(), 370),
                main->geometry().top() })
            .x());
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
    EXPECT_EQ(main->plotlayout().xmax, 100.0f);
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

TEST_F(KsRoad, OverlayKeepsTheEntryFormOnScreen)
{
    // Series 1 typed as K (the box unticked); Overlay, only the analyte
    // changed, Apply: the K still on screen is stored as typed, K, never as
    // 10^K (10^1.8e-10 = 1), and the box goes on showing K. Each way round.
    struct Case {
        bool logk;
        const char* ks;
        double value; // Ks, mol^2/L^2
    };
    for (const Case c :
        { Case { false, "1.8e-10", 1.8e-10 }, Case { true, "-9.7", 1.99526e-10 } }) {
        SCOPED_TRACE(c.logk);
        choose("TitrateKs");
        // The other entry form for series 2, as an earlier use left it.
        M.klog(2) = c.logk ? 0 : 1;
        if (ticked("CheckboxLogK") != c.logk)
            QTest::mouseClick(named<QCheckBox>("CheckboxLogK"), Qt::LeftButton);
        press("BevelButtonExample");
        ASSERT_EQ(named<QLineEdit>("EditField2")->text(), QString::fromLatin1(c.ks));
        press("PushButton4");

        choose("FileOverlay");
        ASSERT_EQ(M.editseries, 2);
        EXPECT_EQ(ticked("CheckboxLogK"), c.logk) << "the box shows the form of the K on screen";
        EXPECT_EQ(caption("StaticText2"), c.logk ? "Log K" : "K");
        type("EditField1", "0.05");
        questions.clear();
        press("PushButton4");
        EXPECT_TRUE(questions.isEmpty()) << "a plausible Ks asks nothing";
        EXPECT_EQ(M.klog(2), c.logk ? 1 : 0);
        EXPECT_NEAR(M.masternum(1, 1, 2), c.value, c.value * 1e-5);
        EXPECT_FLOAT_EQ(M.conc(2), 0.05f);
        EXPECT_NEAR(M.masternum(1, 1, 1), c.value, c.value * 1e-5) << "series 1 as it was";
        closewindows();
        uncheckmenu();
        resetmodel();
        M.fieldsready = true;
    }
}
