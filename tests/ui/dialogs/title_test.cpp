// The title and note window: the text applied as the title of the plot
// family and as the notes of the open dialogs, with or without formatting.
#include "options_fixture.h"

#include "ui/controls.h"
#include "ui/dialogs/fractions/windowbufferkf.h"
#include "ui/dialogs/metalligand/windowkf.h"
#include "ui/dialogs/options/windowtitle.h"

#include <QCheckBox>

namespace {

class TitleRoad : public OptionsRoad {
protected:
    WindowTitle* open()
    {
        choose("OptionTitle");
        WindowTitle* w = WindowTitle::ifopen();
        EXPECT_NE(w, nullptr);
        use(w);
        return w;
    }
};

// "Title" and "Note" on an acid-base plot: the note of the open acid-base
// dialog and the title of its family take the text; with formatting off
// both carry one plain-text mark, however often the text is applied.
TEST_F(TitleRoad, ApplyWritesTheSlotsOfTheCurrentFamily)
{
    choose("LogConcKa");
    WindowTitle* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->height(), 100);
    EXPECT_TRUE(control<QCheckBox>(w, "CheckBox2")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "CheckBox3")->isChecked());
    const int repaints = plotrepaints;
    type("EditField1", "CH3COOH");
    QTest::keyClick(
        control<QLineEdit>(w, "EditField1"), Qt::Key_Return); // Enter presses "Apply to"
    EXPECT_EQ(M.datanote(0), "CH3COOH");
    EXPECT_EQ(M.plottitle(0), "CH3COOH");
    EXPECT_GT(plotrepaints, repaints);
    for (int slot : { 1, 2, 3, 4, 5 }) {
        EXPECT_EQ(M.datanote(slot), "") << "families whose dialog is closed keep their note";
        EXPECT_EQ(M.plottitle(slot), "");
    }
    control<QCheckBox>(w, "CheckBoxOff")->click(); // applies at once
    EXPECT_EQ(M.datanote(0), ":CH3COOH");
    EXPECT_EQ(M.plottitle(0), ":CH3COOH");
    press("PushButton4");
    EXPECT_EQ(M.plottitle(0), ":CH3COOH") << "one mark, not two";
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), "CH3COOH")
        << "the field never shows the mark";
    control<QCheckBox>(w, "CheckBoxOff")->click();
    EXPECT_EQ(M.plottitle(0), "CH3COOH");

    // Unticking records the choice only; neither box ticked changes nothing.
    control<QCheckBox>(w, "CheckBox2")->click();
    control<QCheckBox>(w, "CheckBox3")->click();
    EXPECT_FALSE(M.applytitle);
    EXPECT_FALSE(M.applynote);
    type("EditField1", "HAc");
    press("PushButton4");
    EXPECT_EQ(M.plottitle(0), "CH3COOH");
    EXPECT_EQ(M.datanote(0), "CH3COOH");
}

// Metal-ligand types: the title is composed from the three lines, and the
// acid-base dialog (the ligand's acid) takes its note from "Protonation",
// the buffer dialog from "Complexation".
TEST_F(TitleRoad, MetalLigandTitleAndTheNotesOfItsThreeDialogs)
{
    choose("TitrateKf");
    WindowKa::instance();
    WindowBufferKf::instance();
    M.alphan(1) = 0.5f;
    M.sidefactor(1) = 3.0;
    WindowTitle* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->height(), 150);
    paste("EditField1", "Cu+2 with NH3");
    paste("EditField3", "NH4+");
    paste("EditField2", "Cl-");
    press("PushButton4");
    EXPECT_EQ(M.plottitle(1), "Cu+2 with NH3, NH4+ titrant protonation, Cl- buffer complexation");
    EXPECT_EQ(M.datanote(1), "Cu+2 with NH3");
    EXPECT_EQ(M.datanote(0), "NH4+") << "the acid's note from its own line";
    EXPECT_EQ(M.datanote(5), "Cl-");
    w->grab().save(testOutputDir() + "/title-metalligand.png");
    control<QCheckBox>(w, "CheckBoxOff")->click();
    EXPECT_EQ(M.plottitle(1), ":Cu+2 with NH3, NH4+ titrant protonation, Cl- buffer complexation");

    // No protonation and no side reaction in the edited series: the base alone.
    control<QCheckBox>(w, "CheckBoxOff")->click();
    M.alphan(1) = 1.0f;
    M.sidefactor(1) = 1.0;
    press("PushButton4");
    EXPECT_EQ(M.plottitle(1), "Cu+2 with NH3");
}

// Opening keeps a stored plain-text mark: the box starts from the note.
TEST_F(TitleRoad, OpeningKeepsTheStoredMark)
{
    choose("LogConcKa");
    M.datanote(0) = ":abc";
    WindowTitle* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(control<QCheckBox>(w, "CheckBoxOff")->isChecked());
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), "abc");
    EXPECT_EQ(M.datanote(0), ":abc");
    w->repaintdialog();
    EXPECT_EQ(M.datanote(0), ":abc");
    press("PushButton1");
    EXPECT_FALSE(menuitem("OptionTitle")->isChecked());

    M.datanote(0) = "abc";
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(control<QCheckBox>(w, "CheckBoxOff")->isChecked());
    EXPECT_EQ(M.datanote(0), "abc");
}

// A dialog's new note reaches the field when that dialog asks the title
// window to repaint, over text typed but not applied (which paints alone
// never touch: everywindow_test.cpp).
TEST_F(TitleRoad, ANewNoteReachesTheFieldWhenItsDialogAsks)
{
    choose("LogConcKa");
    WindowTitle* w = open();
    ASSERT_NE(w, nullptr);
    type("EditField1", "typing");

    use(WindowKa::ifopen());
    press("BevelButtonExample1");
    press("PushButton4"); // the acid-base dialog's Apply
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), M.datanote(0));
    EXPECT_FALSE(M.datanote(0).isEmpty());
}

// "Note" means nothing with no dialog that has a note open: the window
// unticks it.
TEST_F(TitleRoad, NoteUntickedWithoutDialogs)
{
    choose("LogConcKa");
    WindowKa::closeifopen();
    WindowTitle* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(control<QCheckBox>(w, "CheckBox3")->isChecked());
    EXPECT_FALSE(M.applynote);
    EXPECT_TRUE(M.applytitle);
}

// The window's height and tab stops follow the plot type.
TEST_F(TitleRoad, HeightByPlotType)
{
    const struct {
        int type, height;
    } cases[] = { { 3, 100 }, { 11, 125 }, { 12, 125 }, { 13, 150 }, { 19, 150 }, { 23, 100 },
        { 39, 100 }, { 0, 100 } };
    for (const auto& c : cases)
        EXPECT_EQ(WindowTitle::heightfor(c.type), c.height) << c.type;

    choose("LogConcKf");
    WindowTitle* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->height(), 125);
    EXPECT_EQ(control<QLineEdit>(w, "EditField2")->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(control<QLineEdit>(w, "EditField3")->isVisibleTo(w));
    // Widening the window widens the lines.
    w->resize(700, w->height());
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->width(), 685);
}

} // namespace
