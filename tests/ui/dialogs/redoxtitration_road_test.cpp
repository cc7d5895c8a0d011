// The redox titration road in the running program: each menu command of the
// types 33, 34 and 40 opens the dialog beside the main window, every worked
// example draws its plot (pictures to look at in test-output), and the
// shell closes the dialog.
#include "redoxtitration_fixture.h"

#include "render/output.h"

#include <QLabel>

// The tests drive the running program through its menu commands and the dialog's buttons, then
// check the model M, the controls shown and the ink of the drawn plot. A menu command opens the
// dialog, a preset fills the series being edited, and the plot is drawn from M. The dialog can
// close on the way, so it is fetched again through WindowR::ifopen() instead of being kept from
// one opening to the next.
class RRoad : public RoadFixture<RDialogTest> {
protected:
    // The picture for looking at: the main window, joined by the dialog when one is open, else the
    // main window alone.
    QImage besidemain()
    {
        QImage all = main->grab().toImage();
        if (WindowR* r = WindowR::ifopen())
            all = besideeachother(all, r->grab().toImage());
        return all;
    }
};

TEST_F(RRoad, EveryTypeOpensTheDialogAndEveryPresetDraws)
{
    const struct {
        const char* item;
        int type;
    } rows[]
        = { { "TitrateE", 33 }, { "TitrateDistributionVolts", 34 }, { "StackedTitrateE", 40 } };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        choose(QString::fromLatin1(r.item));
        WindowR* w = WindowR::ifopen();
        // Stops the test here, since the checks below dereference w.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(M.plottype, r.type);
        EXPECT_TRUE(M.windowropen);
        const QRect m = main->geometry();
        // The expected left edge is worked out from the main window and the display width, so the
        // check does not depend on one screen size.
        EXPECT_EQ(w->geometry().left(),
            fittedplace(w, { besidemainleft(m.x(), m.width(), firstdisplaywidth(), 460), m.y() })
                .x());
        EXPECT_EQ(w->geometry().top(), m.y());
        EXPECT_EQ(w->windowTitle(), "Redox titration");
        // The stacked titration sets its own pH values.
        EXPECT_EQ(shownnow("EditField5"), r.type != 40);
        EXPECT_EQ(shownnow("StaticText1"), r.type != 40);
        EXPECT_EQ(shownnow("StaticText4"), r.type == 40);

        for (int example = 1; example <= 3; ++example) {
            SCOPED_TRACE(example);
            press(QStringLiteral("BevelButtonExample%1").arg(example));
            // A preset fills in a titration but must leave the plot type the menu chose.
            EXPECT_EQ(M.plottype, r.type);
            EXPECT_GT(plotink(), 500) << "a plot is drawn";
            // save returns false when the file cannot be written, which fails the test. Type and
            // example are both in the name, so the three types with three examples give nine
            // pictures and none overwrites another.
            EXPECT_TRUE(besidemain().save(testOutputDir()
                + QStringLiteral("/redoxtitration_road_type%1_example%2.png")
                      .arg(r.type)
                      .arg(example)));
        }
        if (r.type == 33) {
            // The same titration against the added volume.
            press("CheckboxmL");
            EXPECT_EQ(M.xinml, 1);
            EXPECT_GT(plotink(), 500);
            EXPECT_TRUE(besidemain().save(
                testOutputDir() + QStringLiteral("/redoxtitration_road_type33_mL.png")));
            // The box toggles, so the second press takes the mL axis back before the next type is
            // opened.
            press("CheckboxmL");
        }
        choose("FileClose");
        EXPECT_FALSE(M.windowropen);
    }
}

TEST_F(RRoad, OverlayAddsASeriesWithTheRoleBeforeItAndRunReturnsToOne)
{
    choose("TitrateE");
    press("BevelButtonExample1");
    // Chosen before the overlay is added, because the new series takes its role from the series
    // before it.
    choosemenu("PopupMenu1", 1); // tin in the buret
    choose("FileOverlay");
    EXPECT_EQ(M.seriescount, 2);
    EXPECT_EQ(M.editseries, 2);
    EXPECT_EQ(M.reductantrole(2), 1) << "the role of the series before it";
    WindowR* w = WindowR::ifopen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(named<QComboBox>("PopupMenu1")->currentIndex(), 1);
    EXPECT_TRUE(shownnow("LabelOverlay"));
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 2 of 2");
    press("BevelButtonExample2");
    // The substance in the buret stands after "with". The preset keeps role 1, so the reductant
    // U+4 is named last.
    EXPECT_EQ(M.datanote(3), "Titration of Ce+4 with U+4");
    EXPECT_TRUE(
        besidemain().save(testOutputDir() + QStringLiteral("/redoxtitration_road_overlay.png")));

    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    // Going back to series 1 reloads the fields: Sn+2 replaces the uranium preset of series 2.
    EXPECT_EQ(named<QLineEdit>("EditField1", 1)->text(), "Sn+2");
    // The preset was pressed while tin was still in the flask, so its note has to have followed
    // the later change of role.
    EXPECT_EQ(M.datanote(3), "Titration of Fe+3 with Sn+2") << "the note of series 1";

    choose("FileRun");
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_FALSE(shownnow("LabelOverlay"));
    EXPECT_FALSE(shownnow("PushButton3"));
}

TEST_F(RRoad, StackedTypeNamesItsFilesAfterTheTitrationNote)
{
    choose("StackedTitrateE");
    EXPECT_FALSE(menuitem("FileOverlay")->isEnabled()) << "the nine series are its own";
    press("BevelButtonExample1");
    EXPECT_EQ(M.datanote(3), "Titration of Sn+2 with Fe+3");
    // The default file name is the note plus the extension passed in, so it changes with the
    // titration.
    EXPECT_EQ(output::defaultFileName(QStringLiteral(".png")),
        QStringLiteral("Titration of Sn+2 with Fe+3.png"));
    EXPECT_EQ(output::defaultFileName(QStringLiteral(".pdf")),
        QStringLiteral("Titration of Sn+2 with Fe+3.pdf"));
    // Drawn, the stacked type's nine series are its own: the user's one
    // series stays, and the dialog offers no navigation.
    plotink();
    EXPECT_EQ(M.seriescount, 1);
    // Refreshed after the drawing, so that the dialog decides what to show from the model as the
    // drawing left it.
    WindowR::ifopen()->refresh();
    EXPECT_FALSE(shownnow("LabelOverlay"));
    EXPECT_FALSE(shownnow("PushButton3"));
}

TEST_F(RRoad, HelpKeepAndClose)
{
    QStringList requests;
    // The lambda holds requests by reference, so the previous observer has to be put back before
    // this test returns. Up to that point the checks are EXPECT, which do not return early on
    // failure.
    const dialogs::Observer previous
        = dialogs::setObserver([&requests](dialogs::Window w, dialogs::Action a) {
              // Other actions on a window are passed over; the list holds the names of windows
              // asked to show.
              if (a == dialogs::Action::Show)
                  requests << QString::fromLatin1(dialogs::windowname(w));
              return false;
          });
    choose("TitrateE");
    press("BevelButtonHelp");
    EXPECT_TRUE(requests.contains("WindowMessage"));
    dialogs::setObserver(previous);

    // keep stores what the fields show before the record is written.
    type("EditField1", "Zn", 1);
    press("BevelButtonKeep");
    // Apply was not pressed, so the name typed above is in the model without it.
    EXPECT_EQ(M.rtittext(1, 1, 1), "Zn");

    press("PushButton1");
    EXPECT_FALSE(M.windowropen);
    // The flag in the model and the window itself are checked separately, as both have to report
    // the closing.
    EXPECT_EQ(WindowR::ifopen(), nullptr);
}
