// Storing and retrieving a metal-ligand series, the handlers that switch
// its flags, clear, navigation across overlaid series, and the examples.
#include "metalligand_fixture.h"

#include "ui/common/fieldnumbers.h"

#include "core/numtext.h"
#include "ui/common/fieldsguard.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

// Drives the metal-ligand dialog through its own controls and checks what reaches the global model
// M, and what comes back to the fields. Typed text stays in the fields until PushButton4, a
// checkbox or a navigation button stores it; each series keeps its texts in kftext and its parsed
// values in arrays such as kf, metalconc and alphan. Opening the dialog reads the model, so modes
// and texts under test are set before openkf(). That call puts seriescount and editseries back to
// 1, so overlays are set up after it. Message boxes land in boxes, which the tests empty before
// the step they judge.
class KfSeries : public KfDialogTest { };

// One dialog is stored again and again without a reset, so each block starts from the texts and
// stored values the block before it left. Changing an early value shifts the step counts expected
// further down.
TEST_F(KfSeries, StoreReadsEveryFieldIntoTheSeries)
{
    openkf(13);
    // Log K mode (the start value): Kf3 alone, typed as log K.
    type("EditField2", "4", 2);
    type("EditField1", "0.02");
    type("EditField8", "0.1");
    type("EditField9", "0.25");
    type("EditField10", "3");
    type("EditField12", "25");
    press("PushButton4");
    // The field index counts from 0 and the K index from 1: text "4" in field 2 becomes Kf3 =
    // 10^4. The texts sit two rows further on than the field index, hence kftext(4, 1) for the
    // same entry.
    EXPECT_EQ(M.kf(1, 1), 0.0);
    EXPECT_EQ(M.kf(2, 1), 0.0);
    EXPECT_EQ(M.kf(3, 1), 1e4);
    // nsteps is the number of the highest step with a positive K, not a count of filled fields.
    // Kf1 and Kf2 are 0 here and the result is still 3.
    EXPECT_EQ(M.nsteps(1), 3) << "lower steps are not checked";
    EXPECT_FLOAT_EQ(M.metalconc(1), 0.02f);
    EXPECT_FLOAT_EQ(M.ligandconc(1), 0.1f);
    EXPECT_FLOAT_EQ(M.alphan(1), 0.25f);
    EXPECT_EQ(M.sidefactor(1), 3.0);
    EXPECT_FLOAT_EQ(M.volume0(1), 25.0f);
    EXPECT_EQ(M.kftext(4, 1), "4");
    EXPECT_EQ(M.kftext(12, 1), "25");
    EXPECT_EQ(M.kflog(1), 1);
    EXPECT_FALSE(shownnow("Label4"));
    EXPECT_FALSE(shownnow("Label5"));

    // Log K 0 is K = 1, a step; K mode 0 is no step; a negative K never counts.
    type("EditField2", "0", 0);
    type("EditField2", "", 2);
    press("PushButton4");
    EXPECT_EQ(M.kf(1, 1), 1.0);
    EXPECT_EQ(M.nsteps(1), 1);
    // The click stores the fields again by itself: no PushButton4 follows, yet nsteps drops from 1
    // to 0 because the text "0" now means K = 0 instead of 10^0 = 1.
    named<QCheckBox>("CheckboxLogK")->click();
    EXPECT_EQ(M.kflog(1), 0);
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "0") << "texts are not converted";
    EXPECT_EQ(named<QLabel>("StaticText8")->text(),
        "K values (may use E notation, leave blank if no value)");
    EXPECT_EQ(M.nsteps(1), 0);
    type("EditField2", "-5", 1);
    type("EditField2", "2.5e3", 3);
    press("PushButton4");
    EXPECT_EQ(M.kf(2, 1), -5.0);
    EXPECT_EQ(M.kf(4, 1), 2500.0);
    // Step 2 holds -5 and step 4 holds 2500, so the highest positive step gives 4. The negative K
    // is stored as typed but adds nothing.
    EXPECT_EQ(M.nsteps(1), 4);

    // Text that is not a number is refused and marked: the series keeps its
    // concentration; a value beyond double is refused like a blank.
    const float metal = M.metalconc(1);
    type("EditField1", "abc");
    type("EditField2", "1e999", 3);
    press("PushButton4");
    EXPECT_EQ(M.metalconc(1), metal);
    EXPECT_EQ(fieldmark(named<QLineEdit>("EditField1")), "not a number");
    // The label follows the refused text, not the model: metalconc still holds its earlier
    // positive value while the label asks for a concentration.
    EXPECT_TRUE(shownnow("Label4")) << "mol/L required";
    EXPECT_EQ(M.kf(4, 1), 2500.0) << "the step keeps its K";
    EXPECT_EQ(M.nsteps(1), 4);
    EXPECT_EQ(fieldmark(named<QLineEdit>("EditField2", 3)), "too large");
    type("EditField2", "", 3);
    press("PushButton4");
    // Blank and refused text differ here: "1e999" left Kf4 at 2500, a blank removes it. What
    // remains is 0 in step 1 and -5 in step 2, neither positive, so no step is left.
    EXPECT_EQ(M.nsteps(1), 0) << "a blank field is no step";
    // 1e99 fits a double but not the float that holds the concentration, so the limit tested here
    // is narrower than the one for the K fields.
    type("EditField8", "1e99");
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.ligandconc(1), 0.1f) << "no single holds 1e99: kept";
    EXPECT_TRUE(shownnow("Label5"));
}

// One text, two meanings: with the pL box on, "2" is stored as 10^-2 = 0.01 mol/L; with it off, as
// 2 mol/L, whose pL is -log10(2) = -0.30103.
TEST_F(KfSeries, ChosenLigandInItsUnit)
{
    openkf(17);
    M.lchosen(1) = 0.5f;
    type("EditField13", "");
    press("PushButton4");
    EXPECT_EQ(M.lchosen(1), 0.5f) << "an empty field keeps the value";
    type("EditField13", "2");
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.lchosen(1), 0.01f);
    named<QCheckBox>("CheckboxpL")->click();
    EXPECT_EQ(M.plentry(1), 0);
    EXPECT_FLOAT_EQ(M.lchosen(1), 2.0f) << "the same text read as [L]";
    EXPECT_EQ(M.answer, "-0.30103") << "pL of 2 mol/L";
}

// The limit is the same for both ions, judged by size and not by sign: 10 and -10 pass, 11 and -11
// are refused. A refusal switches activity corrections off for the series.
TEST_F(KfSeries, ChargesAreCheckedAgainstTheActivityTable)
{
    struct Case {
        const char* metal;
        const char* ligand;
        int activity;
        // Also selects the branch of checks below; its wording decides which charge field has to
        // stay visible.
        const char* message; // nullptr: accepted
    };
    const Case cases[] = {
        { "10", "-10", 1, nullptr },
        { "10.9", "0", 1, nullptr }, // truncated to 10
        { "11", "0", 0, "A metal charge of 11 is too large for activity corrections!" },
        { "12", "15", 0, "A metal charge of 12 is too large for activity corrections!" },
        // The message quotes the charge judged, as stored.
        { "11.7", "0", 0, "A metal charge of 11 is too large for activity corrections!" },
        { "+11", "0", 0, "A metal charge of 11 is too large for activity corrections!" },
        { "+2", "-11", 0, "A ligand charge of -11 is too large for activity corrections!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metal) + " " + c.ligand);
        // A refusal leaves activity at 0 and the bad charge in the model, so every case needs a
        // fresh model and dialog. Activity is switched on before opening so that the dialog comes
        // up with its charge fields in use.
        restart();
        M.activity(1) = 1;
        openkf(12);
        boxes.clear();
        type("EditField14", c.metal);
        type("EditField15", c.ligand);
        type("EditField16", "0.1");
        press("PushButton4");
        EXPECT_EQ(M.activity(1), c.activity);
        if (c.message) {
            EXPECT_EQ(boxes, QStringList { c.message }) << "one message, the first charge";
            EXPECT_FALSE(named<QCheckBox>("Checkboxf")->isChecked());
            const bool metal = QString::fromLatin1(c.message).contains(QStringLiteral("metal"));
            EXPECT_TRUE(shownnow(metal ? "EditField14" : "EditField15"))
                << "the refused charge stays in reach";
            EXPECT_FALSE(shownnow("EditField16")) << "the other activity controls are hidden";
        } else {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_LT(M.gamma(2), 1.0f) << "coefficients computed for the series";
        }
    }
    // These are the values of the last case: the refused -11 is stored all the same, and only the
    // activity flag is taken back.
    EXPECT_EQ(M.metalcharge(1), 2);
    EXPECT_EQ(M.ligandcharge(1), -11);
}

// The charge check works on the stored number, so a text that cannot be parsed leaves the previous
// charge to be judged again.
TEST_F(KfSeries, ARefusedChargeTextIsNotQuotedAsTheChargeJudged)
{
    M.activity(1) = 1;
    WindowKf* w = openkf(12);
    type("EditField14", "12");
    press("PushButton4");
    ASSERT_EQ(boxes.size(), 1);
    ASSERT_EQ(M.metalcharge(1), 12);
    // Not a number: the stored 12 stays, and it is 12 that is refused again.
    type("EditField14", "e");
    boxes.clear();
    // The first refusal cleared the box, so this click switches activity back on and stores the
    // fields, which runs the check a second time and ends at 0 again.
    control<QCheckBox>(w, "Checkboxf")->click();
    EXPECT_EQ(boxes, QStringList { "A metal charge of 12 is too large for activity corrections!" });
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_EQ(fieldmark(named<QLineEdit>("EditField14")), QStringLiteral("not a number"))
        << "the field says what is wrong with its own text";
}

TEST_F(KfSeries, ActivityBoxShowsTheChargesAndAppliesAtOnce)
{
    WindowKf* w = openkf(12);
    EXPECT_FALSE(shownnow("EditField16"));
    control<QCheckBox>(w, "Checkboxf")->click();
    EXPECT_EQ(M.activity(1), 1);
    for (const char* n : { "StaticText17", "StaticText18", "Label8", "StaticText19", "EditField14",
             "EditField15", "EditField16" })
        EXPECT_TRUE(shownnow(n)) << n;
    control<QCheckBox>(w, "Checkboxf")->click();
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_FALSE(shownnow("EditField14"));

    // Set by code while the dialog fills itself, the box changes nothing.
    {
        // setChecked() emits its signal just as a user's click does. The guard, alive until the
        // end of this block, makes the handler ignore it; without it the activity flag would turn
        // to 1.
        FieldsGuard guard;
        control<QCheckBox>(w, "Checkboxf")->setChecked(true);
    }
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_FALSE(shownnow("EditField14"));
}

// Ionic strength and the activity flag entered for series 2 must reach series 1 and 3 in the one
// type and stay with series 2 in the other.
TEST_F(KfSeries, IonicStrengthIsSharedInSolveLigand)
{
    M.plotstyle(1) = -1;
    M.overlaymode = 1;
    openkf(16);
    M.seriescount = 3;
    M.editseries = 2;
    // Loads series 2 into the fields after editseries was changed behind the dialog's back.
    WindowKf::ifopen()->repaintdialog();
    named<QCheckBox>("Checkboxf")->click();
    type("EditField16", "0.1");
    press("PushButton4");
    for (int s = 1; s <= 3; ++s) {
        EXPECT_FLOAT_EQ(M.ionicstrength(s), 0.1f) << s;
        EXPECT_EQ(M.activity(s), 1) << s;
    }

    // Not in Solve delta.
    restart();
    M.overlaymode = 1;
    openkf(17);
    M.seriescount = 3;
    M.editseries = 2;
    named<QCheckBox>("Checkboxf")->click();
    type("EditField16", "0.1");
    press("PushButton4");
    EXPECT_EQ(M.ionicstrength(1), 0.0f);
    EXPECT_EQ(M.activity(3), 0);
    EXPECT_FLOAT_EQ(M.ionicstrength(2), 0.1f);
}

// The pH text in row 11 is derived from hchosen as -log10[H+]: 10^-7.5 gives "7.500". Series 3
// holds pH 4, so reading the last series instead of the edited one would show "4.000".
TEST_F(KfSeries, LigandPhRowBelongsToItsSeries)
{
    // Three series; series 1 is stored while series 3 has another pH.
    M.overlaymode = 1;
    openkf(13);
    M.seriescount = 3;
    M.hchosen(1) = std::pow(10.0, -7.5);
    M.hchosen(3) = std::pow(10.0, -4.0);
    press("PushButton4");
    EXPECT_EQ(M.kftext(11, 1), "7.500") << "the series' own pH, not the last series'";

    // A series without a usable [H+] keeps the pH it showed.
    M.editseries = 2;
    // Zero has no logarithm, so there is no pH to write and the old text has to survive the store.
    M.hchosen(2) = 0.0;
    M.kftext(11, 2) = QStringLiteral("14.000");
    press("PushButton4");
    EXPECT_EQ(M.kftext(11, 2), "14.000");
}

TEST_F(KfSeries, PlotStyleBelongsToTheEditedSeries)
{
    M.plotstyle(1) = -1;
    M.overlaymode = 1;
    WindowKf* w = openkf(17);
    ASSERT_EQ(M.plottype, 17);
    EXPECT_FALSE(shownnow("EditField1"));
    // With three series and series 1 still edited, the edited and the last series differ, which
    // lets the checks on plotstyle tell them apart.
    M.seriescount = 3;
    control<QRadioButton>(w, "RadioButton1", 1)->click();
    EXPECT_EQ(M.plottype, 18);
    EXPECT_TRUE(shownnow("EditField1")) << "the total metal of the log-conc variant";
    EXPECT_EQ(M.plotstyle(1), 1) << "the edited series";
    EXPECT_EQ(M.plotstyle(3), 0) << "not the last series";
    control<QRadioButton>(w, "RadioButton1", 0)->click();
    EXPECT_EQ(M.plottype, 17);
    EXPECT_FALSE(shownnow("EditField1"));
    EXPECT_EQ(M.plotstyle(1), -1);

    // In the other types the radio only records the style.
    restart();
    M.plotstyle(1) = -1;
    w = openkf(15);
    ASSERT_TRUE(shownnow("EditField1"));
    control<QRadioButton>(w, "RadioButton1", 1)->click();
    // The type moves from 15 to 16, but both show the total metal, so the field's visibility does
    // not change as it does between 17 and 18.
    EXPECT_EQ(M.plottype, 16);
    EXPECT_TRUE(shownnow("EditField1"));
}

// Moving on stores the series being left, then fills the fields from the new one. A series without
// stored data shows blanks, except for the two factors in EditField9 and EditField10, which start
// at 1.
TEST_F(KfSeries, RetrieveOfANeverStoredSeries)
{
    M.overlaymode = 1;
    openkf(12);
    press("BevelButtonExample1");
    M.seriescount = 2;
    WindowKf::ifopen()->repaintdialog();
    press("PushButton3");
    ASSERT_EQ(M.editseries, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(named<QLineEdit>("EditField2", i)->text().isEmpty());
    EXPECT_TRUE(named<QLineEdit>("EditField1")->text().isEmpty());
    EXPECT_EQ(named<QLineEdit>("EditField9")->text(), "1");
    EXPECT_EQ(named<QLineEdit>("EditField10")->text(), "1");
    // datanote(1) and noteleft(1) belong to the series on screen, not to series 1; the note of
    // each series is kept in kftext(0, s).
    EXPECT_TRUE(M.datanote(1).isEmpty());
    EXPECT_EQ(M.noteleft(1), 0);
    EXPECT_EQ(M.kftext(2, 1), "3.99") << "the series left was stored";
}

// Builds the overlay by hand: raise both counters, repaint so that the new series is on screen,
// then load an example into it. Without the repaint in between, the fields would still show the
// series before.
TEST_F(KfSeries, OverlayOfThreeSeriesKeepsEach)
{
    M.overlaymode = 1;
    WindowKf* w = openkf(11);
    press("BevelButtonExample1");
    M.seriescount = 2;
    M.editseries = 2;
    w->repaintdialog();
    press("BevelButtonExample2");
    M.seriescount = 3;
    M.editseries = 3;
    w->repaintdialog();
    press("BevelButtonExample3");
    // Shown only with activity corrections, but stored all the same.
    named<QLineEdit>("EditField16")->setText(QStringLiteral("0.05"));
    press("PushButton4");
    EXPECT_EQ(control<QLabel>(w, "LabelOverlay")->text(), "Equilibrium series 3 of 3");
    EXPECT_FALSE(shownnow("PushButton3"));
    EXPECT_EQ(M.nsteps(1), 4);
    EXPECT_EQ(M.nsteps(2), 2);
    EXPECT_EQ(M.nsteps(3), 2);
    // The tolerance is relative, one part in a thousand, since K is about 4.6e10 here.
    EXPECT_NEAR(M.kf(1, 2), std::pow(10.0, 10.66), 1e-3 * std::pow(10.0, 10.66));

    press("PushButton2");
    EXPECT_EQ(M.editseries, 2);
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "10.66");
    EXPECT_EQ(M.datanote(1), "Cu+2 with H2NCH2CH2NH2");
    EXPECT_EQ(M.noteleft(1), 77);
    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(named<QLineEdit>("EditField2", 3)->text(), "1.97");
    EXPECT_FALSE(shownnow("PushButton2"));
    press("PushButton3");
    press("PushButton3");
    EXPECT_EQ(M.editseries, 3);
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "2.23");
    EXPECT_EQ(named<QLineEdit>("EditField16")->text(), "0.05");
    EXPECT_EQ(M.kftext(0, 3), "Cu+2 with CH3COO-");
    EXPECT_EQ(M.kftext(2, 1), "3.99") << "each series keeps its own constants";
}

TEST_F(KfSeries, NavigationStoresButDoesNotRedraw)
{
    openkf(12);
    // Taken after opening, so that repaints caused by the opening do not count.
    const int before = plotrepaints;
    type("EditField2", "6", 0);
    // Called directly because the button is hidden on the first series.
    WindowKf::ifopen()->PushButton2_Pressed(); // series 1 of 1: stays
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(M.kftext(2, 1), "6");
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "6");
    EXPECT_EQ(plotrepaints, before);
}

TEST_F(KfSeries, ClearEmptiesTheInputsAndKeepsTheChoices)
{
    M.datanote(0) = QStringLiteral("NH3");
    M.datanote(5) = QStringLiteral("Buffer");
    M.activity(1) = 1;
    WindowKf* w = openkf(11);
    press("BevelButtonExample1");
    M.alphan(1) = 0.5f;
    // Both factors are put straight into the model after the example was applied. The title is
    // built from them before Clear resets them to 1, which is why the first Clear still names
    // protonation and complexation and the second leaves the title empty.
    M.sidefactor(1) = 2.0;
    press("BevelButtonClear");
    EXPECT_EQ(M.plottitle(1), ", NH3 titrant protonation, Buffer additional complexation");
    EXPECT_TRUE(M.datanote(1).isEmpty());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(control<QLineEdit>(w, "EditField2", i)->text().isEmpty());
    EXPECT_EQ(control<QLineEdit>(w, "EditField9")->text(), "1");
    EXPECT_EQ(control<QLineEdit>(w, "EditField10")->text(), "1");
    EXPECT_EQ(control<QLineEdit>(w, "EditField14")->text(), "+2") << "charges are kept";
    EXPECT_EQ(control<QLineEdit>(w, "EditField16")->text(), "0.1");
    EXPECT_TRUE(control<QCheckBox>(w, "CheckboxLogK")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(w, "Checkboxf")->isChecked());
    EXPECT_EQ(M.nsteps(1), 0) << "clear applies";
    EXPECT_EQ(M.alphan(1), 1.0f);

    press("BevelButtonClear");
    EXPECT_TRUE(M.plottitle(1).isEmpty());

    restart();
    M.datanote(5) = QStringLiteral("Buffer");
    M.sidefactor(1) = 2.0;
    // Opening the dialog stores the texts into the series, so the text has to agree with the
    // factor set above or the factor would be back at 1 before Clear is pressed.
    M.kftext(10, 1) = QStringLiteral("2");
    openkf(13);
    press("BevelButtonClear");
    EXPECT_EQ(M.plottitle(1), ", Buffer buffer complexation");
}

TEST_F(KfSeries, KeepAppliesFirst)
{
    openkf(12);
    type("EditField2", "7", 0);
    press("BevelButtonKeep");
    EXPECT_EQ(M.kf(1, 1), 1e7) << "typed but not applied values reach the record";
}

namespace {

// One press of an example button in a given plot type and entry mode, with the texts expected
// afterwards. Constants may list fewer than six entries; the fields beyond them must be blank.
struct ExampleCase {
    int button;
    int type;
    bool logk;
    bool pl;
    QStringList constants; // Kf1 .. as the fields show them
    const char* note;
    const char* chosen; // EditField13; nullptr: the answer of Solve ligand
    const char* ligandcharge;
    int noteleft;
};

} // namespace

TEST_F(KfSeries, ExamplesFillTheirDataSet)
{
    // The same button loads different data depending on the type: button 1 gives 16.45 in type 13
    // but 3.99 in type 11. The entry modes change only the notation: log K 16.45 appears as K
    // 2.8e16, and pL 3 as [L] 0.0010.
    const ExampleCase cases[] = {
        { 1, 13, true, true, { "16.45", "", "", "", "", "" }, "Co+2 with {CH2N(CH2COO)2}2-4", "3",
            "-4", 4 },
        { 1, 13, false, false, { "2.8e16", "" }, "Co+2 with {CH2N(CH2COO)2}2-4", "3", "-4", 4 },
        { 1, 11, true, true, { "3.99", "3.34", "2.73", "1.97", "", "" }, "Cu+2 with NH3", "3", "0",
            4 },
        { 1, 17, true, false, { "3.99", "3.34", "2.73", "1.97" }, "Cu+2 with NH3", "0.0010", "0",
            4 },
        { 2, 14, false, true, { "2.4e10", "1.0e4", "" }, "Co+2 with N(CH2COO)3-3", "3", "-3", 77 },
        { 3, 12, true, true, { "2.23", "1.40", "" }, "Cu+2 with CH3COO-", "3", "-1", 150 },
        { 3, 19, true, true, { "5.89", "4.83", "3.10" }, "Co+2 with H2NCH2CH2NH2", "3", "0", 150 },
        { 4, 13, true, true, { "18.0", "" }, "Pb+2 with CH2N(CH2COO)2}2-4", "3", "-4",
            221 + 148 - 6 * 27 },
        // Solve ligand replaces the chosen pL by its answer.
        { 4, 15, false, true, { "35.5", "4.47", "0.398", "0.457" }, "Pb+2 with Cl-", nullptr, "-1",
            223 },
        { 5, 19, true, true, { "4.9", "1.9", "" }, "Pb+2 with C2O4-2", "3", "-2", 276 },
        { 5, 18, true, true, { "6.4", "4.5", "3.0", "2.4" }, "Pb+2 with OH-", "3", "-1", 296 },
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " in type " + std::to_string(c.type));
        restart();
        // Both modes and the style are set before opening, since the dialog takes its boxes and
        // its plot variant from them; type 18 needs style 1 to stay 18.
        M.kflog(1) = c.logk ? 1 : 0;
        M.plentry(1) = c.pl ? 1 : 0;
        M.plotstyle(1) = c.type == 18 ? 1 : -1;
        WindowKf* w = openkf(c.type);
        ASSERT_EQ(M.plottype, c.type);
        // Fields beyond the data set end up empty even when they held values.
        for (int i = 0; i < 6; ++i)
            control<QLineEdit>(w, "EditField2", i)->setText(QStringLiteral("9"));
        press(QStringLiteral("BevelButtonExample%1").arg(c.button));
        for (int i = 0; i < 6; ++i) {
            const QString want = i < c.constants.size() ? c.constants[i] : QString();
            EXPECT_EQ(control<QLineEdit>(w, "EditField2", i)->text(), want) << i;
        }
        EXPECT_EQ(control<QCheckBox>(w, "CheckboxLogK")->isChecked(), c.logk)
            << "the example keeps the box";
        EXPECT_EQ(control<QCheckBox>(w, "CheckboxpL")->isChecked(), c.pl);
        EXPECT_EQ(M.datanote(1), c.note);
        EXPECT_EQ(M.kftext(0, 1), c.note);
        EXPECT_EQ(M.plottitle(1), c.note);
        EXPECT_EQ(M.noteleft(1), c.noteleft);
        EXPECT_EQ(control<QLineEdit>(w, "EditField13")->text(),
            c.chosen ? QString::fromLatin1(c.chosen) : M.answer);
        EXPECT_EQ(control<QLineEdit>(w, "EditField15")->text(), c.ligandcharge);
        EXPECT_EQ(control<QLineEdit>(w, "EditField14")->text(), "+2");
        EXPECT_EQ(control<QLineEdit>(w, "EditField16")->text(), "0.1");
        EXPECT_EQ(control<QLineEdit>(w, "EditField12")->text(), "50");
        EXPECT_EQ(control<QLineEdit>(w, "EditField9")->text(), "1");
        EXPECT_FLOAT_EQ(M.metalconc(1), 0.1f) << "applied";
        EXPECT_EQ(M.plottype, c.type) << "the example keeps the variant";
        // Counting the non-blank constants equals the highest step only because blanks come last
        // in every case: six entries with two blanks give 4.
        EXPECT_EQ(M.nsteps(1), int(c.constants.size()) - int(c.constants.count(QString())));
    }
}

// The title is put together while the series still has the factors 0.5 and 2, so the first press
// names both effects. The example then stores its own 1 and 1, and a second press gives the plain
// title.
TEST_F(KfSeries, ExampleTitleReadsTheSeriesBeforeItsTexts)
{
    M.datanote(0) = QStringLiteral("NH3");
    M.datanote(5) = QStringLiteral("Buffer");
    M.kftext(9, 1) = QStringLiteral("0.5");
    M.kftext(10, 1) = QStringLiteral("2");
    openkf(12);
    // Confirms that opening already turned the text "0.5" into the stored factor; otherwise the
    // title check below would prove nothing about the order.
    ASSERT_EQ(M.alphan(1), 0.5f);
    press("BevelButtonExample1");
    EXPECT_EQ(
        M.plottitle(1), "Cu+2 with NH3, NH3 titrant protonation, Buffer additional complexation");
    EXPECT_EQ(M.alphan(1), 1.0f) << "the example's own texts are stored after";
    press("BevelButtonExample1");
    EXPECT_EQ(M.plottitle(1), "Cu+2 with NH3");
}

// The example sets [H+] to 1e-14, shown as pH 14.000, for series 1 alone, although series 2 is the
// last one.
TEST_F(KfSeries, ExamplePhBelongsToTheEditedSeries)
{
    M.overlaymode = 1;
    openkf(13);
    M.seriescount = 2;
    M.hchosen(1) = 1e-5;
    M.hchosen(2) = 1e-5;
    press("BevelButtonExample1");
    EXPECT_EQ(M.hchosen(1), 1e-14);
    EXPECT_EQ(M.hchosen(2), 1e-5) << "the last series is not the one on screen";
    EXPECT_EQ(M.kftext(11, 1), "14.000");
}

TEST_F(KfSeries, ButtonsOpenTheirWindowsThroughTheShell)
{
    QStringList asked;
    // The observer records the windows asked for, in order, so the expected lists depend on the
    // order of the presses.
    const dialogs::Observer previous
        = dialogs::setObserver([&asked](dialogs::Window w, dialogs::Action a) {
              if (a == dialogs::Action::Show)
                  asked << QString::fromLatin1(dialogs::windowname(w));
              return true;
          });
    M.plotstyle(1) = -1;
    openkf(17);
    press("BevelButtonHelp");
    press("PushButton5");
    press("PushButton6");
    EXPECT_EQ(asked, (QStringList { "WindowMessage", "WindowBufferKf", "WindowKa" }));
    asked.clear();
    type("EditField13", "4.5");
    press("PushButton7");
    EXPECT_EQ(asked, QStringList { "WindowAlpha" });
    EXPECT_EQ(M.answer, "4.5") << "Show Table applies first";
    // The observer holds a reference to the local list, so it must be replaced before the test
    // returns; a later call would write to a destroyed object.
    dialogs::setObserver(previous);
}
