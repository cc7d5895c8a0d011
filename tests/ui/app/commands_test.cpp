/*
 * Checks the main window's menu commands: the plot type each item sets, the items and marks that
 * follow from it, and the dialogs asked to show, close or repaint. Tests either trigger items by
 * name, which respects their enabled state, or call the window's command methods directly, which
 * does not. Results are read from the shared model M, from the menu, and from two lists, requests
 * for dialogs and boxes for messages. Since requests grows from step to step, a test clears it
 * before a step it wants to see alone. A test that writes the plot type itself calls
 * Event_MenuBarSelected before relying on the items' enabled state.
 */
#include "shellfixture.h"

#include "ui/app/menu.h"
#include "ui/app/window1.h"

#include "core/module1.h"
#include "core/plottypes.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>
#include <QSet>

namespace {

QAction* item(const char* name)
{
    return menuitem(QString::fromLatin1(name));
}

// Goes through QAction::trigger, so a checkable item flips its mark before its command runs and a
// disabled item does nothing. The assertion on an unknown name ends only this helper; the calling
// test goes on.
void choose(const char* name)
{
    QAction* a = item(name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
}

// One row for each plot, solve or definition item. The item name is also the name expected among
// the checked items.
struct PlotCase {
    const char* item;
    int code; // with plotstyle(1) = 1, as at start
    // Differs from code in six Solve rows, where it is one less: SolveHydrogen sets 6 with style 1
    // and 5 with style -1.
    int distributioncode; // with plotstyle(1) = -1
    // Also the first word of the expected requests, as in "WindowKa Show". It is empty for exactly
    // the Definition rows, 41 to 54.
    const char* dialog; // the window shown, or "" for none
};

// The plot-type code table and the dialog that serves each code.
const PlotCase plotcases[] = {
    { "DistributionKa", 1, 1, "WindowKa" },
    { "LogConcKa", 2, 2, "WindowKa" },
    { "TitrateAcid", 3, 3, "WindowKa" },
    { "TitrateDistributionAcid", 4, 4, "WindowKa" },
    { "SolveHydrogen", 6, 5, "WindowKa" },
    { "SolveAlpha", 8, 7, "WindowKa" },
    { "StackedTitrationpH", 9, 9, "WindowKa" },
    { "TitrateLogCONCacid", 10, 10, "WindowKa" },
    { "DistributionKf", 11, 11, "WindowKf" },
    { "LogConcKf", 12, 12, "WindowKf" },
    { "TitrateKf", 13, 13, "WindowKf" },
    { "TitrateDistributionLigand", 14, 14, "WindowKf" },
    { "SolveLigand", 16, 15, "WindowKf" },
    { "SolveDelta", 18, 17, "WindowKf" },
    { "StackedTitrateKf", 19, 19, "WindowKf" },
    { "Distribution", 21, 21, "WindowK" },
    { "LogConc", 22, 22, "WindowK" },
    { "TitrateKs", 23, 23, "WindowKs" },
    { "StackedTitrateKs", 24, 24, "WindowKs" },
    { "SolveMaster", 26, 25, "WindowK" },
    { "SolveSpecies", 28, 27, "WindowK" },
    { "DistributionE", 31, 31, "WindowE" },
    { "LogConcE", 32, 32, "WindowE" },
    { "TitrateE", 33, 33, "WindowR" },
    { "TitrateDistributionVolts", 34, 34, "WindowR" },
    { "Frost", 35, 35, "WindowE" },
    { "CyclicVoltammetry", 36, 36, "WindowCyclic" },
    { "SolveRho", 37, 37, "WindowE" },
    { "Pourbaix", 39, 39, "WindowP" },
    { "StackedTitrateE", 40, 40, "WindowR" },
    { "DefinitionLogC", 41, 41, "" },
    { "DefinitionAlpha", 42, 42, "" },
    { "DefinitionSolvepH", 43, 43, "" },
    { "DefinitionTitration", 44, 44, "" },
    { "DefinitionBuffer", 45, 45, "" },
    { "DefinitionDelta", 46, 46, "" },
    { "DefinitionRedox", 47, 47, "" },
    { "DefinitionEHpH", 48, 48, "" },
    { "DefinitionCyclic", 49, 49, "" },
    { "DefinitionBaseSaturation", 50, 50, "" },
    { "DefinitionIonicStrength", 51, 51, "" },
    { "DefinitionFrost", 52, 52, "" },
    { "DefinitionChemDraw", 53, 53, "" },
    { "DefinitionKfTable", 54, 54, "" },
};

// The enabling table, written out code by code.
const QSet<int> overlaytypes { 1, 2, 3, 4, 6, 11, 12, 13, 14, 21, 22, 23, 26, 31, 32, 33, 34, 35,
    36 };
// The codes of the twelve titration plots. The stacked ones (9, 19, 24, 40) and 10 are here but
// not in overlaytypes, so neither set can be derived from the other.
const QSet<int> indicatortypes { 3, 4, 9, 10, 13, 14, 19, 23, 24, 33, 34, 40 };

// Compares seven items with the rules for type t, which the caller passes in; M.plottype is not
// read. "Close dialog windows" is left to the callers, because it depends on what is open and not
// on the type.
void expectenabling(int t)
{
    // For t = 44, a Definitions page, run is false and saving is off, yet printing stays on; for t
    // = 33 all seven items are enabled; for t = 0 none is.
    const bool run = t != 0 && t != 29 && t != 30 && !(t >= 41 && t <= 54);
    EXPECT_EQ(item("FileRun")->isEnabled(), run) << "type " << t;
    EXPECT_EQ(item("OptionTitle")->isEnabled(), run) << "type " << t;
    EXPECT_EQ(item("FileOverlay")->isEnabled(), overlaytypes.contains(t)) << "type " << t;
    EXPECT_EQ(item("OptionIndicatorRange")->isEnabled(), indicatortypes.contains(t))
        << "type " << t;
    EXPECT_EQ(item("FileSavepng")->isEnabled(), t >= 1 && t <= 40) << "type " << t;
    EXPECT_EQ(item("FileSavepdf")->isEnabled(), t >= 1 && t <= 40) << "type " << t;
    EXPECT_EQ(item("FilePrint")->isEnabled(), t != 0) << "type " << t;
}

} // namespace

using ShellCommands = ShellTest;

// Each row runs under both plot styles and is chosen twice: the first choice sets the type and its
// mark, the second takes both away again.
TEST_F(ShellCommands, EveryPlotSolveAndDefinitionItemSetsItsTypeAndTheOnlyCheckMark)
{
    for (const PlotCase& c : plotcases) {
        SCOPED_TRACE(c.item);
        for (int style : { 1, -1 }) {
            resetmodel();
            requests.clear();
            M.plotstyle(1) = style;
            // A previous overlay: the command returns to one series.
            M.seriescount = 4;
            M.editseries = 3;
            // These values all differ from what a plot command should leave, except overlaymode,
            // which must come through unchanged.
            M.overlaymode = 1;
            M.answerstatus = 2;
            M.scaletoggle = 1;
            const bool definition = QByteArray(c.item).startsWith("Definition");

            choose(c.item);

            // The style has to be set before the item is chosen, since the code is settled at that
            // moment: SolveAlpha gives 8 in the first pass and 7 in the second.
            const int code = style == 1 ? c.code : c.distributioncode;
            EXPECT_EQ(M.plottype, code);
            EXPECT_EQ(checkeditems(), QStringList { QString::fromLatin1(c.item) });
            EXPECT_EQ(M.scaletoggle, 0);
            // Choosing a plot leaves the overlay mode alone; it is Run that sets it back to 0.
            EXPECT_EQ(M.overlaymode, 1);
            if (definition) {
                // Pages change no series and show no dialog.
                EXPECT_EQ(M.seriescount, 4);
                EXPECT_EQ(M.editseries, 3);
                EXPECT_EQ(M.answerstatus, 2);
                EXPECT_TRUE(requests.isEmpty()) << requests.join(", ").toStdString();
            } else {
                EXPECT_EQ(M.seriescount, 1);
                EXPECT_EQ(M.editseries, 1);
                EXPECT_EQ(M.answerstatus, 0);
                // The whole list is compared, so a stray close or a second show would fail here
                // too.
                EXPECT_EQ(requests, QStringList { QString::fromLatin1(c.dialog) + " Show" });
            }
            // The same item can enable different commands in the two passes: SolveHydrogen allows
            // an overlay as type 6 but not as type 5.
            expectenabling(code);
            // With the dialog open, "Close dialog windows" is offered.
            EXPECT_EQ(item("FileClose")->isEnabled(), !definition);

            // Chosen again: no mark, no dialog, the start text.
            requests.clear();
            choose(c.item);
            EXPECT_EQ(M.plottype, 0);
            EXPECT_TRUE(checkeditems().isEmpty());
            if (!definition) {
                EXPECT_EQ(requests, QStringList { QString::fromLatin1(c.dialog) + " Close" });
            }
            expectenabling(0);
            EXPECT_FALSE(item("FileClose")->isEnabled());
            M.plotstyle(1) = 1;
        }
    }
}

TEST_F(ShellCommands, MovingFromOnePlotToAnotherClosesTheFirstDialogAndTheOptionMarks)
{
    // Type 3 is one for which both the indicator and the title items are enabled; with either
    // disabled, its choice below would do nothing and the three marks would not come together.
    choose("TitrateAcid");
    choose("OptionIndicatorRange");
    EXPECT_EQ(M.showindicator, 1);
    choose("OptionTitle");
    EXPECT_EQ(checkeditems().size(), 3);
    requests.clear();

    choose("LogConcE");

    EXPECT_EQ(M.plottype, 32);
    EXPECT_EQ(checkeditems(), QStringList { "LogConcE" });
    // closewindows' order: acid-base first, the title dialog before the indicator.
    EXPECT_EQ(requests,
        (QStringList {
            "WindowKa Close", "WindowTitle Close", "WindowIndicator Close", "WindowE Show" }));
    // The indicator dialog's closing hides the band.
    EXPECT_EQ(M.showindicator, 2);
}

TEST_F(ShellCommands, PlotSolveAndDefinitionCommandsClearEveryMarkButTheSettings)
{
    // Every mark at once, as no user could set them: each command leaves its
    // own item's and the settings item's, which only its dialog clears.
    for (const char* name : { "LogConcKa", "SolveRho", "DefinitionChemDraw" }) {
        SCOPED_TRACE(name);
        // The item under test starts unmarked, because triggering it flips its mark: had it been
        // marked already, the choice would count as a second one and turn the plot off. setChecked
        // only sets marks and triggers no command.
        for (QAction* a : Menu()->findChildren<QAction*>())
            a->setChecked(a->isCheckable() && a->objectName() != QLatin1String(name));
        choose(name);
        QStringList marked = checkeditems();
        // Both lists are sorted, so the comparison does not depend on the order in which the marks
        // are collected.
        marked.sort();
        QStringList expected { name, "OptionPreferences" };
        expected.sort();
        EXPECT_EQ(marked, expected);
        // These three items have the same code under either plot style (2, 37 and 53), so the
        // lookup by name alone is enough.
        EXPECT_EQ(M.plottype, plottypes::menucode(QString::fromLatin1(name)));
    }
}

TEST_F(ShellCommands, DefinitionsCloseTheHelpWindowAndOpenThePageAtItsTop)
{
    M.windowmessageopen = true;
    window()->ScrollBar1()->setValue(70);
    choose("DefinitionFrost");
    EXPECT_EQ(M.plottype, 52);
    EXPECT_EQ(requests, QStringList { "WindowMessage Close" });
    EXPECT_EQ(window()->ScrollBar1()->value(), 0);

    // A Plot command hides the page's scroll bar; a Definitions command does not.
    window()->ScrollBar1()->show();
    // This second choice takes the page's mark off again, but it is still a Definitions command
    // and must leave the bar alone.
    choose("DefinitionFrost");
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
    // whenever the window around it is not shown.
    EXPECT_FALSE(window()->ScrollBar1()->isHidden());
    choose("LogConcKa");
    EXPECT_TRUE(window()->ScrollBar1()->isHidden());
}

TEST_F(ShellCommands, RunReturnsToOneSeriesAndRepaintsTheServingDialog)
{
    // The type is written straight into the model, so no dialog request comes before the one from
    // Run.
    M.plottype = 35;
    M.seriescount = 5;
    M.editseries = 2;
    M.overlaymode = 1;
    M.scaletoggle = 1;
    window()->_FileRun_Action();
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(M.overlaymode, 0);
    EXPECT_EQ(M.scaletoggle, 0);
    EXPECT_EQ(requests, QStringList { "WindowE Repaint" });
    EXPECT_TRUE(boxes.isEmpty());

    // A Definitions page has no dialog.
    requests.clear();
    M.plottype = 44;
    // Called directly, as the menu keeps Run disabled for type 44 and for type 0 below; the
    // command must cope with both by itself.
    window()->_FileRun_Action();
    EXPECT_TRUE(requests.isEmpty());

    M.plottype = 0;
    window()->_FileRun_Action();
    EXPECT_EQ(boxes, QStringList { "First use Plot or Solve menu to select type." });
}

TEST_F(ShellCommands, OverlayAddsSeriesUpToTwenty)
{
    choose("TitrateE"); // 33
    requests.clear();
    // Set on series 1 only. Reaching series 20 takes nineteen copies, each from the series before,
    // so one missed step would show at the end.
    M.reductantrole(1) = 1;
    M.titrantkind(1) = -1;
    for (int i = 0; i < 19; ++i)
        window()->_FileOverlay_Action();
    EXPECT_EQ(M.seriescount, 20);
    EXPECT_EQ(M.editseries, 20);
    EXPECT_EQ(M.overlaymode, 1);
    EXPECT_EQ(requests.size(), 19);
    EXPECT_EQ(requests.first(), "WindowR Repaint");
    // Each new series takes the roles of the one before it.
    EXPECT_EQ(M.reductantrole(20), 1);
    EXPECT_EQ(M.titrantkind(20), -1);
    EXPECT_TRUE(boxes.isEmpty());

    requests.clear();
    // Set again to show that even a refused overlay clears it, while the series and the overlay
    // mode stay as they are.
    M.scaletoggle = 1;
    window()->_FileOverlay_Action();
    EXPECT_EQ(boxes,
        QStringList { "Sorry.\r\nThis program has a maximum of 20 overlay series.\r\nUse Run to "
                      "start a new series." });
    EXPECT_EQ(M.seriescount, 20);
    EXPECT_EQ(M.editseries, 20);
    EXPECT_EQ(M.overlaymode, 1);
    EXPECT_EQ(M.scaletoggle, 0);
    EXPECT_TRUE(requests.isEmpty());
}

// The new series has two sources: activity and ionic strength come from the series on screen (1),
// the roles from the last series (3). The two are given different values, so a copy from the wrong
// one fails.
TEST_F(ShellCommands, OverlayCopiesActivityFromTheSeriesOnScreenForTheActivitySolveTypes)
{
    // Solve pH, log conc: three series, the user has moved back to series 1.
    M.plottype = 6;
    M.seriescount = 3;
    M.editseries = 1;
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    M.activity(3) = 0;
    M.ionicstrength(3) = 0.5f;
    M.reductantrole(3) = 1;
    M.titrantkind(3) = -1;
    M.titrantkind(1) = 1;
    window()->_FileOverlay_Action();
    EXPECT_EQ(M.seriescount, 4);
    EXPECT_EQ(M.editseries, 4);
    EXPECT_EQ(M.activity(4), 1);
    EXPECT_FLOAT_EQ(M.ionicstrength(4), 0.1f);
    EXPECT_EQ(M.reductantrole(4), 1);
    EXPECT_EQ(M.titrantkind(4), -1);

    // Other types leave the activity of the new series alone.
    M.plottype = 2;
    // Series 1 and series 4 both hold activity 1 and strength 0.1 by now, so the zeros expected in
    // series 5 show that neither was copied.
    M.editseries = 1;
    window()->_FileOverlay_Action();
    EXPECT_EQ(M.activity(5), 0);
    EXPECT_FLOAT_EQ(M.ionicstrength(5), 0.0f);
}

// The action is called directly because the menu item is disabled for these four codes. The series
// is still added; only the repaint is left out.
TEST_F(ShellCommands, OverlayOfAStackedTitrationRepaintsNoDialog)
{
    for (int t : { 9, 19, 24, 40 }) {
        requests.clear();
        M.plottype = t;
        M.seriescount = 1;
        window()->_FileOverlay_Action();
        EXPECT_EQ(M.seriescount, 2) << t;
        EXPECT_TRUE(requests.isEmpty()) << t;
    }
}

TEST_F(ShellCommands, OverlayWithoutAPlotTypeSaysSoAndChangesNothing)
{
    M.seriescount = 1;
    M.editseries = 1;
    M.scaletoggle = 1;
    // A full copy of the model to compare with afterwards. Unlike the refusal at twenty series,
    // this one must leave scaletoggle at 1.
    const Module1 before = M;
    window()->_FileOverlay_Action();
    EXPECT_EQ(boxes, QStringList { "First use Plot or Solve menu to select type." });
    EXPECT_EQ(M.seriescount, before.seriescount);
    EXPECT_EQ(M.editseries, before.editseries);
    EXPECT_EQ(M.overlaymode, before.overlaymode);
    EXPECT_EQ(M.scaletoggle, before.scaletoggle);
    EXPECT_TRUE(M.titrantkind == before.titrantkind);
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(ShellCommands, ClosewindowsClosesTheOpenDialogsInOrderAndClearsTheirMarks)
{
    // Listed in another order than the requests expected below, so that the order seen is
    // closewindows' own.
    const dialogs::Window all[] = { dialogs::Window::Color, dialogs::Window::Ka,
        dialogs::Window::Davies, dialogs::Window::Preferences, dialogs::Window::Indicator,
        dialogs::Window::EData, dialogs::Window::BaseSaturation, dialogs::Window::Alpha };
    for (dialogs::Window w : all)
        *openflag(w) = true;
    M.windowmessageopen = true;
    for (const char* name :
        { "OptionIndicatorRange", "OptionDavies", "OptionBaseSaturation", "OptionPreferences" })
        setmenuchecked(QString::fromLatin1(name), true);
    M.fieldsready = false;

    closewindows();

    EXPECT_EQ(requests,
        (QStringList { "WindowKa Close", "WindowAlpha Close", "WindowBaseSaturation Close",
            "WindowIndicator Close", "WindowDavies Close", "WindowEData Close",
            "WindowPreferences Close", "WindowColor Close" }));
    EXPECT_TRUE(checkeditems().isEmpty());
    EXPECT_TRUE(M.fieldsready);
    // The help window stays open; "Close dialog windows" closes it first.
    EXPECT_TRUE(M.windowmessageopen);
    // The flags were set behind the menu's back, so the enabled state is brought up to date before
    // it is read.
    window()->Event_MenuBarSelected();
    EXPECT_TRUE(item("FileClose")->isEnabled());

    requests.clear();
    choose("FileClose");
    EXPECT_EQ(requests, QStringList { "WindowMessage Close" });
    EXPECT_FALSE(item("FileClose")->isEnabled());

    // Nothing open: nothing to close, the guard still ends set.
    requests.clear();
    M.fieldsready = false;
    closewindows();
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(M.fieldsready);
}

TEST_F(ShellCommands, OptionItemsToggleTheirDialogsWithTheirMarks)
{
    M.plottype = 3;
    // Without this the items would still be enabled as for the start text, where the title item is
    // off and choosing it would do nothing.
    window()->Event_MenuBarSelected();
    struct Toggle {
        const char* item;
        const char* window;
    };
    for (const Toggle& t :
        { Toggle { "OptionTitle", "WindowTitle" }, Toggle { "OptionDavies", "WindowDavies" },
            Toggle { "OptionBaseSaturation", "WindowBaseSaturation" },
            Toggle { "OptionPreferences", "WindowPreferences" } }) {
        SCOPED_TRACE(t.item);
        requests.clear();
        choose(t.item);
        EXPECT_TRUE(item(t.item)->isChecked());
        choose(t.item);
        EXPECT_FALSE(item(t.item)->isChecked());
        EXPECT_EQ(
            requests, (QStringList { QString(t.window) + " Show", QString(t.window) + " Close" }));
    }

    // The indicator: the band follows the mark; a dialog closed with its own
    // button leaves the mark, and the next choice only removes it.
    requests.clear();
    choose("OptionIndicatorRange");
    EXPECT_EQ(M.showindicator, 1);
    M.windowindicatoropen = false; // closed with its own button
    M.showindicator = 2;
    choose("OptionIndicatorRange");
    EXPECT_FALSE(item("OptionIndicatorRange")->isChecked());
    // The band's value goes from 1 with the mark set, to 2 once the dialog is closed, to 0 when
    // the mark is removed. The single request shows that the last choice neither closed nor
    // reopened the dialog.
    EXPECT_EQ(M.showindicator, 0);
    EXPECT_EQ(requests, QStringList { "WindowIndicator Show" });
}

TEST_F(ShellCommands, AboutClosesTheDialogsAndUpdateCheckOpensItsWindow)
{
    M.windowkaopen = true;
    M.windowtitleopen = true;
    choose("Aboutthisprogram");
    EXPECT_EQ(requests, (QStringList { "WindowKa Close", "WindowTitle Close" }));
    requests.clear();
    choose("OptionCheckforupdates");
    EXPECT_EQ(requests, QStringList { "WindowDownload Show" });
}

TEST_F(ShellCommands, DisabledItemsRunNothingWhenTriggered)
{
    // At the start text only "Close dialog windows" could be enabled.
    expectenabling(0);
    // With no plot type, either command would put up the "First use Plot or Solve menu" message if
    // it ran, so an empty boxes list shows that neither did.
    choose("FileOverlay");
    choose("FileRun");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(M.seriescount, 1);

    // A dialog changed the plot type behind the menu's back (the "Plot style"
    // radio turns 6 into 5): the command is refused all the same.
    M.plottype = 6;
    window()->Event_MenuBarSelected();
    // No refresh follows, so the item's state still dates from type 6, which allows overlays; type
    // 5 does not. The refusal must therefore come from the type at the time of the command.
    M.plottype = 5;
    window()->runcommand(QStringLiteral("FileOverlay"));
    EXPECT_EQ(M.seriescount, 1);
    M.plottype = 6;
    // The same call goes through once the type is 6 again, so it was the type that stopped it
    // before.
    window()->runcommand(QStringLiteral("FileOverlay"));
    EXPECT_EQ(M.seriescount, 2);
}
