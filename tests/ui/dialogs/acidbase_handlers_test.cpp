// The acid-base dialog driven as a user drives it: typing into fields by
// name, pressing its buttons, and checking the model and the plot type.
#include "acidbase_fixture.h"

#include "ui/common/fieldnumbers.h"

#include "core/numtext.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

// Drives the dialog through its own widgets and then compares the shared model M, the widget texts
// and the visible controls with what a user should get. A test opens the dialog for a plot type,
// types into fields by name and presses buttons; PushButton4 is the Apply that turns texts into
// numbers in M. M outlives a dialog, so loops call resetmodel and closeifopen to keep one row out
// of the next, while some tests carry values from one opening to another on purpose. The recorders
// plotrepaints, boxes and questions accumulate, and are cleared just before the step under test.
class KaHandlers : public KaDialogTest { };

TEST_F(KaHandlers, ApplyStoresTheTypedSeries)
{
    openfor(2);
    EXPECT_TRUE(named<QCheckBox>("CheckboxLogK")->isChecked()) << "log K at start";
    type("EditField2", "-4.76", 0);
    // The last argument of type counts the K fields from 0 while M.ka counts steps from 1, so
    // field 2 lands in ka(3, 1). The step count is the position of the last usable constant, 3
    // here, not the number of filled fields, 2.
    type("EditField2", "-9", 2); // K2 blank, K3 filled: three steps, K2 = 0
    type("EditField1", "0.1");
    type("EditFieldKw", "-13.5");
    // Cleared after the typing, so that the count checked below comes from Apply alone.
    plotrepaints = 0;
    press("PushButton4");

    EXPECT_EQ(M.plottype, 2);
    EXPECT_EQ(M.kalog(1), 1);
    // M.ka is compared in single precision, hence the cast: 10^-4.76 is about 1.738e-5. Kw is
    // compared as a double, and the 1e-20 tolerance is narrow enough to tell 3.16e-14 from the
    // default 1e-14.
    EXPECT_FLOAT_EQ(M.ka(1, 1), float(std::pow(10.0, -4.76)));
    EXPECT_EQ(M.ka(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(M.ka(3, 1), 1e-9f);
    EXPECT_EQ(M.nsteps(1), 3);
    EXPECT_NEAR(M.kw(1), std::pow(10.0, -13.5), 1e-20);
    EXPECT_FLOAT_EQ(M.conc(1), 0.1f);
    // katext keeps the typed strings beside the numbers, by row and series: row 1 is the
    // concentration, the constants start at row 2 and row 13 is Kw. The log text stays "-4.76"
    // even though ka holds the converted value.
    EXPECT_EQ(M.katext(1, 1), "0.1");
    EXPECT_EQ(M.katext(2, 1), "-4.76");
    EXPECT_EQ(M.katext(13, 1), "-13.5");
    EXPECT_GT(plotrepaints, 0) << "Apply redraws the plot";

    // Enter anywhere presses Apply.
    type("EditField1", "0.25");
    // The key goes to the text field and not to the button, so the new concentration reaches M
    // only if the dialog passes Return on to Apply.
    QTest::keyClick(named("EditField1"), Qt::Key_Return);
    EXPECT_FLOAT_EQ(M.conc(1), 0.25f);
}

namespace {

// One row of typed texts with the numbers expected in M after Apply. ka1 and ka2 are plain
// constants in both modes, with 0 for a blank or refused field.
struct StoreCase {
    const char* what;
    bool logmode;
    QStringList k; // K1..K6 texts
    const char* kw;
    float ka1, ka2;
    int nsteps;
    double kwafter; // the series' Kw starts at 1e-14
};

} // namespace

// Covers how Apply turns text into constants, including what it refuses. A refused K leaves 0 in
// the model and a refused Kw leaves the previous value, while the typed text is kept in both
// cases.
TEST_F(KaHandlers, ConstantsAsTypedInBothModes)
{
    // The step count runs up to the last positive constant: -1e-3 followed by 1e-6 gives 2, but
    // -1e-3 alone gives 0. The row with log K 40 is refused because 10^40 lies above the single
    // precision limit of about 3.4e38.
    const StoreCase cases[] = {
        { "log K -4.76", true, { "-4.76" }, "-14", float(std::pow(10.0, -4.76)), 0, 1, 1e-14 },
        // Text that is not a number is refused: the fresh series keeps no step
        // (it used to read 0, log K 0 plotting K = 1 without a word).
        { "log mode, not a number is refused", true, { "abc" }, "", 0, 0, 0, 1e-14 },
        { "K mode, not a number is refused", false, { "abc" }, "1e-14", 0, 0, 0, 1e-14 },
        { "Kw not a number: kept", false, {}, "abc", 0, 0, 0, 1e-14 },
        { "K1 blank, K2 filled", false, { "", "1e-5" }, "1e-14", 0, 1e-5f, 2, 1e-14 },
        { "negative K below a positive one counts", false, { "-1e-3", "1e-6" }, "", -1e-3f, 1e-6f,
            2, 1e-14 },
        { "negative K alone is no step", false, { "-1e-3" }, "", -1e-3f, 0, 0, 1e-14 },
        { "K mode Kw", false, {}, "2e-14", 0, 0, 0, 2e-14 },
        { "Kw of 0 is no Kw: kept", false, {}, "0", 0, 0, 0, 1e-14 },
        { "log K that overflows a single is refused", true, { "40" }, "", 0, 0, 0, 1e-14 },
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh model: an expected Kw of 1e-14 then means that the default
        // survived, not that an earlier row stored it.
        resetmodel();
        M.fieldsready = true;
        WindowKa* w = openfor(1);
        // The mode is set before the texts because switching log K rewrites the Kw field, which
        // would replace the row's own text if it came later.
        control<QCheckBox>(w, "CheckboxLogK")->setChecked(c.logmode);
        for (int i = 0; i < 6; ++i)
            control<QLineEdit>(w, "EditField2", i)->setText(i < c.k.size() ? c.k[i] : QString());
        control<QLineEdit>(w, "EditFieldKw")->setText(QString::fromLatin1(c.kw));
        press("PushButton4");
        EXPECT_EQ(M.kalog(1), c.logmode ? 1 : 0);
        EXPECT_FLOAT_EQ(M.ka(1, 1), c.ka1);
        EXPECT_FLOAT_EQ(M.ka(2, 1), c.ka2);
        EXPECT_EQ(M.nsteps(1), c.nsteps);
        // Compared as a ratio, since an absolute tolerance of 1e-12 would accept even 0 in place
        // of 1e-14.
        EXPECT_NEAR(M.kw(1) / c.kwafter, 1.0, 1e-12);
        EXPECT_EQ(M.katext(13, 1), QString::fromLatin1(c.kw)) << "the text as typed";
        // Every refusal is marked on its field with the reason.
        const QString k1 = c.k.isEmpty() ? QString() : c.k[0];
        // An empty mark means the field was accepted. Negative constants and blank fields are not
        // marked, although a negative K alone adds no step.
        EXPECT_EQ(fieldmark(control<QLineEdit>(w, "EditField2", 0)),
            k1 == "abc"      ? "not a number"
                : k1 == "40" ? "too large"
                             : "");
        const QString kw = QString::fromLatin1(c.kw);
        EXPECT_EQ(fieldmark(control<QLineEdit>(w, "EditFieldKw")),
            kw == "abc"     ? "not a number"
                : kw == "0" ? "not above 0"
                            : "");
        WindowKa::closeifopen();
    }
}

TEST_F(KaHandlers, ChargesAndTheActivityTable)
{
    openfor(3);
    type("EditField9", "2.7");
    type("EditField10", "-2.7");
    press("PushButton4");
    // Charges are cut toward zero: 2.7 becomes 2 and -2.7 becomes -2. Rounding would give 3 and
    // -3, and rounding down would give -3 for the second.
    EXPECT_EQ(M.protonatedcharge(1), 2);
    EXPECT_EQ(M.spectatorcharge(1), -2);
    EXPECT_TRUE(boxes.isEmpty()) << "no charge test without corrections";

    named<QCheckBox>("Checkboxf")->click();
    // The click alone reaches the model; no Apply comes between it and this check.
    EXPECT_EQ(M.activity(1), 1);
    type("EditField9", "10");
    type("EditField10", "-10");
    press("PushButton4");
    EXPECT_EQ(M.activity(1), 1) << "10 is the largest charge of the table";
    EXPECT_TRUE(boxes.isEmpty());

    type("EditField9", "11");
    type("EditField10", "12");
    press("PushButton4");
    // Both charges, 11 and 12, are above the limit of 10, yet a single box appears and it names
    // the protonated species, which is tested first.
    EXPECT_EQ(boxes,
        QStringList { "A charge on the fully protonated species of 11 is too large for "
                      "activity corrections!" })
        << "only the first charge is reported";
    // A charge outside the table switches the corrections off in the model and in the check box,
    // but does not stop Apply from storing the charges.
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_FALSE(named<QCheckBox>("Checkboxf")->isChecked());
    EXPECT_EQ(M.protonatedcharge(1), 11) << "the rest of the series is stored";

    boxes.clear();
    type("EditField9", "1");
    // The protonated charge is now in range while the spectator field still holds 12, so the
    // second message can appear. Clicking the box runs the charge test by itself, without Apply.
    named<QCheckBox>("Checkboxf")->click();
    EXPECT_EQ(boxes,
        QStringList { "A spectator ion charge of 12 is too large for activity "
                      "corrections!" });
    EXPECT_EQ(M.activity(1), 0);
}

TEST_F(KaHandlers, NavigationKeepsEachSeries)
{
    // The overlay state is set before the dialog is created, so it opens on series 1 of 3 with no
    // way back from there.
    M.overlaymode = 1;
    M.plottype = 2;
    M.seriescount = 3;
    M.editseries = 1;
    WindowKa::instance();
    EXPECT_TRUE(shownnow("LabelOverlay"));
    EXPECT_FALSE(shownnow("PushButton2"));
    const char* conc[] = { "0.1", "0.02", "0.003" };
    const char* logk[] = { "-4.76", "-9.244", "-2" };
    // PushButton3 moves forward and PushButton2 back. Apply is not pressed anywhere in this test,
    // so the values checked at the end must have reached M through typing and moving alone.
    for (int s = 1; s <= 3; ++s) {
        // Stops the test at once if a move failed, because the rest of the loop would type into
        // the wrong series.
        ASSERT_EQ(M.editseries, s);
        type("EditField1", conc[s - 1]);
        type("EditField2", logk[s - 1], 0);
        if (s < 3)
            press("PushButton3");
    }
    EXPECT_FALSE(shownnow("PushButton3")) << "at the last series";
    EXPECT_TRUE(shownnow("PushButton2"));
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Equilibrium series 3 of 3");
    press("PushButton2");
    EXPECT_EQ(M.editseries, 2);
    EXPECT_TRUE(shownnow("PushButton2"));
    EXPECT_TRUE(shownnow("PushButton3"));
    EXPECT_EQ(named<QLineEdit>("EditField1")->text(), "0.02");
    press("PushButton2");
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "-4.76");
    // Checks all three series after the walk back to the first, to show that loading one series
    // for display does not overwrite another. The arrays count from 0 and the series from 1.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_FLOAT_EQ(M.conc(s), float(numtext::val(QString::fromLatin1(conc[s - 1])))) << s;
        EXPECT_FLOAT_EQ(
            M.ka(1, s), float(std::pow(10.0, numtext::val(QString::fromLatin1(logk[s - 1])))))
            << s;
        EXPECT_EQ(M.katext(1, s), conc[s - 1]);
    }
}

TEST_F(KaHandlers, NavigationHiddenWhereItDoesNotBelong)
{
    M.overlaymode = 1;
    // Both types get the middle one of three series, where the navigation would otherwise have
    // somewhere to go in either direction; it must stay hidden all the same.
    for (int t : { 9, 13 }) {
        M.plottype = t;
        M.seriescount = 3;
        M.editseries = 2;
        WindowKa::instance();
        EXPECT_FALSE(shownnow("LabelOverlay")) << t;
        EXPECT_FALSE(shownnow("GroupBox2")) << t;
        WindowKa::closeifopen();
    }
}

// The same pair of radio buttons has different effects by plot type: for 7 and 8, and for 5 and 6,
// it picks the plot style and with it the plot type, while for type 3 it picks the titrant.
TEST_F(KaHandlers, RadioChoosesTitrantOrPlotStyle)
{
    M.plotstyle(1) = 1;
    WindowKa* w = openfor(8);
    ASSERT_TRUE(shownnow("EditField1"));
    // Set to a nonzero value so that the reset made by the radio click can be seen.
    M.scaletoggle = 1;
    control<QRadioButton>(w, "RadioButton1", 0)->click(); // "distribution"
    EXPECT_EQ(M.plottype, 7);
    EXPECT_EQ(M.plotstyle(1), -1);
    EXPECT_FALSE(shownnow("EditField1"));
    EXPECT_EQ(M.scaletoggle, 0);
    control<QRadioButton>(w, "RadioButton1", 1)->click();
    EXPECT_EQ(M.plottype, 8);
    EXPECT_TRUE(shownnow("EditField1"));
    WindowKa::closeifopen();

    // M is not reset between these blocks, so plot style 1 is still in force and asking for type 5
    // opens type 6. Radio button 0 then leads back to 5.
    w = openfor(5);
    EXPECT_EQ(M.plottype, 6) << "plot style 1 selects log conc";
    control<QRadioButton>(w, "RadioButton1", 0)->click();
    EXPECT_EQ(M.plottype, 5);
    EXPECT_EQ(M.titrantkind(1), 1) << "the titrant is left alone";
    WindowKa::closeifopen();

    w = openfor(3);
    // Read here rather than written as a number, because the clicks above have already changed the
    // style.
    const int style = M.plotstyle(1);
    control<QRadioButton>(w, "RadioButton1", 0)->click(); // "strong acid"
    EXPECT_EQ(M.titrantkind(1), -1);
    EXPECT_EQ(M.plottype, 3);
    EXPECT_EQ(M.plotstyle(1), style);
}

TEST_F(KaHandlers, ClearEmptiesTheInputs)
{
    for (bool logmode : { true, false }) {
        SCOPED_TRACE(logmode);
        resetmodel();
        M.fieldsready = true;
        // These values are put in the model before the dialog opens so that it loads them, and
        // activity and plotkw start at the opposite of what Clear must leave.
        M.activity(1) = 1;
        M.ionicstrength(1) = 0.05f;
        M.plotkw = 0;
        WindowKa* w = openfor(7);
        control<QCheckBox>(w, "CheckboxLogK")->setChecked(logmode);
        type("EditField2", "-3", 0);
        type("EditField11", "5.5");
        type("EditField9", "1");
        press("BevelButtonClear");
        EXPECT_TRUE(control<QLineEdit>(w, "EditField2", 0)->text().isEmpty());
        EXPECT_TRUE(control<QLineEdit>(w, "EditField9")->text().isEmpty());
        // Clear does not blank Kw but puts back the default, written for the current mode: -14 as
        // a logarithm or 1e-14 as a plain constant.
        EXPECT_EQ(control<QLineEdit>(w, "EditFieldKw")->text(), logmode ? "-14" : "1e-14");
        EXPECT_EQ(control<QLineEdit>(w, "EditField11")->text(), "5.5") << "the chosen pH stays";
        EXPECT_EQ(control<QLineEdit>(w, "EditField13")->text(), "0.05")
            << "the ionic strength stays";
        EXPECT_TRUE(control<QCheckBox>(w, "CheckboxKw")->isChecked());
        EXPECT_EQ(M.plotkw, 1);
        EXPECT_FALSE(control<QCheckBox>(w, "Checkboxf")->isChecked());
        EXPECT_EQ(M.activity(1), 0) << "after the Apply that clear presses";
        // The ionic strength field is hidden because the corrections are now off, though its text
        // is still 0.05.
        EXPECT_FALSE(shownnow("EditField13"));
        // Zero steps shows that the emptied constants were applied to the model as well as removed
        // from the screen.
        EXPECT_EQ(M.nsteps(1), 0);
        WindowKa::closeifopen();
    }
}

TEST_F(KaHandlers, LogKBoxConvertsKw)
{
    WindowKa* w = openfor(2);
    EXPECT_EQ(control<QLineEdit>(w, "EditFieldKw")->text(), "-14");
    control<QCheckBox>(w, "CheckboxLogK")->click();
    EXPECT_EQ(control<QLineEdit>(w, "EditFieldKw")->text(), "1e-14");
    EXPECT_EQ(control<QLabel>(w, "StaticText8")->text(),
        "K values (may use E notation, leave blank if no value)");
    EXPECT_EQ(M.kalog(1), 0);
    // Typed as a plain K and left unchanged when the box goes back on, so it is then read as log K
    // = 0.0000175. That is just above 0, a K slightly over 1, which is what brings up Label3.
    type("EditField2", "1.75e-5", 0);
    control<QCheckBox>(w, "CheckboxLogK")->click();
    EXPECT_EQ(control<QLineEdit>(w, "EditFieldKw")->text(), "-14");
    EXPECT_EQ(control<QLineEdit>(w, "EditField2", 0)->text(), "1.75e-5")
        << "constants are not converted";
    EXPECT_EQ(M.kalog(1), 1);
    EXPECT_TRUE(shownnow("Label3")) << "a positive log K1 (read as log) warns";
    control<QCheckBox>(w, "CheckboxLogK")->click();
    EXPECT_FALSE(shownnow("Label3"));
}

TEST_F(KaHandlers, OptionBoxes)
{
    WindowKa* w = openfor(3);
    EXPECT_FALSE(shownnow("EditField12"));
    EXPECT_TRUE(shownnow("Label9"));
    control<QCheckBox>(w, "CheckboxmL")->click();
    EXPECT_EQ(M.xinml, 1);
    EXPECT_TRUE(shownnow("EditField12"));
    EXPECT_FALSE(shownnow("Label9")) << "the x axis is now in mL";
    EXPECT_EQ(control<QCheckBox>(w, "CheckboxBuffer")->text(), "Plot buffer capacity (dilution)");
    control<QCheckBox>(w, "CheckboxmL")->click();
    EXPECT_EQ(control<QCheckBox>(w, "CheckboxBuffer")->text(), "Plot buffer capacity");
    WindowKa::closeifopen();

    w = openfor(1);
    EXPECT_FALSE(shownnow("EditField1"));
    control<QCheckBox>(w, "CheckboxBuffer")->click();
    EXPECT_EQ(M.plotbuffer, 1);
    EXPECT_TRUE(shownnow("EditField1")) << "type 1 shows the concentration with the buffer curve";
    WindowKa::closeifopen();
    w = openfor(2);
    // plotbuffer is still 1 from the type 1 dialog above, so this click turns it off. The
    // concentration stays visible because type 2 shows it without the buffer curve.
    control<QCheckBox>(w, "CheckboxBuffer")->click();
    EXPECT_EQ(M.plotbuffer, 0);
    EXPECT_TRUE(shownnow("EditField1"));
    plotrepaints = 0;
    control<QCheckBox>(w, "CheckboxKw")->click();
    EXPECT_EQ(M.plotkw, 0);
    // Exactly one repaint is expected, so a handler that redraws twice fails here too.
    EXPECT_EQ(plotrepaints, 1);
}

TEST_F(KaHandlers, WarningLabels)
{
    openfor(3);
    type("EditField1", "0");
    type("EditField8", "");
    press("PushButton4");
    // Label4 goes with the concentration in EditField1 and Label5 with EditField8. A zero in the
    // one and a blank in the other are enough to raise them.
    EXPECT_TRUE(shownnow("Label4"));
    EXPECT_TRUE(shownnow("Label5"));
    type("EditField1", "0.1");
    type("EditField8", "0.1");
    press("PushButton4");
    EXPECT_FALSE(shownnow("Label4"));
    EXPECT_FALSE(shownnow("Label5"));

    // A concentration too large for a single is refused, not stored as infinity.
    type("EditField1", "1e39");
    press("PushButton4");
    EXPECT_TRUE(shownnow("Label4"));
    // 1e39 is above the single precision limit of about 3.4e38. The label describes the typed
    // text, while the model keeps the last accepted value, 0.1.
    EXPECT_FLOAT_EQ(M.conc(1), 0.1f);
}

TEST_F(KaHandlers, TypedPhWithoutUsableHydrogenIsRefused)
{
    // Style -1 belongs to type 7 and style 1 to type 8, so this keeps openfor(7) on the plot that
    // has a chosen pH.
    M.plotstyle(1) = -1;
    openfor(7);
    type("EditField11", "4.5");
    press("PushButton4");
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_EQ(M.answer, "4.5");
    EXPECT_FALSE(shownnow("LabelpH"));
    // Each text fails in its own way: 10^-400 is too small even for a double and becomes 0, 10^400
    // is too large, and 1e999 is itself beyond the range of a double.
    for (const char* bad : { "400", "-400", "1e999" }) {
        SCOPED_TRACE(bad);
        type("EditField11", bad);
        press("PushButton4");
        EXPECT_EQ(M.answerstatus, 0) << "no mark for a refused pH";
        EXPECT_TRUE(shownnow("LabelpH"));
    }
    {
        // With a decimal comma the mark stands at the pH typed, 4.76, not 4.
        const CommaDecimals comma;
        type("EditField11", "4,76");
        press("PushButton4");
        EXPECT_EQ(M.answerstatus, 1);
        EXPECT_DOUBLE_EQ(numtext::val(M.answer), 4.76);
    }
    type("EditField11", "");
    press("PushButton4");
    // Blank counts as pH 0, where [H+] is 10^0 = 1, so it is usable and gets its mark.
    EXPECT_EQ(M.answerstatus, 1) << "an empty chosen pH is pH 0";
    EXPECT_EQ(M.answer, "");
    WindowKa::closeifopen();

    // Ligand-acid mode: the fixed pH gives the fraction fully deprotonated.
    M.kftext(11, 1) = QStringLiteral("9.244");
    // For this type the pH field is filled from kftext row 11, which therefore has to be set
    // before the dialog opens.
    WindowKa* w = openfor(13);
    EXPECT_EQ(control<QLineEdit>(w, "EditField11")->text(), "9.244");
    type("EditField2", "-9.244", 0);
    plotrepaints = 0;
    press("PushButton4");
    // At a pH equal to -log K, K and [H+] are the same, so the fraction K / (K + [H+]) is one
    // half. The label holds more than the number, so only the part after the equals sign is read.
    EXPECT_NEAR(
        numtext::val(control<QLabel>(w, "StaticText14")->text().section('=', 1)), 0.5, 1e-6);
    EXPECT_NEAR(M.hchosen(1), std::pow(10.0, -9.244), 1e-18);
    EXPECT_EQ(plotrepaints, 0) << "the metal-ligand dialog repaints types 11-19";
    type("EditField11", "50"); // 1e-50 is 0 in single precision
    press("PushButton4");
    EXPECT_TRUE(shownnow("LabelpH"));
    EXPECT_NEAR(M.hchosen(1), std::pow(10.0, -9.244), 1e-18) << "kept";
    EXPECT_TRUE(std::isfinite(M.hchosen(1)));
}

TEST_F(KaHandlers, NeverStoredSeriesShowsTheWaterConstant)
{
    // Overlay while the dialog is closed: series 2 was never stored.
    M.plottype = 2;
    M.overlaymode = 1;
    M.seriescount = 2;
    M.editseries = 2;
    WindowKa* w = WindowKa::instance();
    EXPECT_EQ(control<QLineEdit>(w, "EditFieldKw")->text(), "-14");
    // Opening the dialog writes the default into the model too, not just into the field. A series
    // that is never applied can therefore still be computed.
    EXPECT_EQ(M.kw(2), 1e-14) << "not 1, not 0";
    WindowKa::closeifopen();

    // Even a Kw of 0 in the model is no Kw: the default stands in.
    M.kw(2) = 0.0;
    // The default is filled in while the dialog loads a series, which is why it was closed before
    // Kw was set to 0. editseries still points at series 2.
    w = WindowKa::instance();
    EXPECT_EQ(control<QLineEdit>(w, "EditFieldKw")->text(), "-14");
    EXPECT_EQ(M.kw(2), 1e-14);
}

namespace {

// One example button pressed in one plot type, with the texts it must leave. A null conc also
// marks the rows for types 13 and 16, whose note goes into a different title.
struct ExampleCase {
    int type;
    const char* button;
    bool logmode;
    QStringList k;
    const char* conc; // EditField1, or nullptr when not written
    const char* charge;
    const char* note;
    int noteleft;
    int radio; // -1 unchanged
};

} // namespace

TEST_F(KaHandlers, WorkedExamplesFillTheFields)
{
    // In K mode the buttons write their own text, not a conversion of the log value: acetic acid
    // gives 1.75e-5, whereas 10^-4.76 would be 1.738e-5.
    const ExampleCase cases[] = {
        { 2, "BevelButtonExample1", true, { "-4.76" }, "0.1", "0", "CH3COOH", 4, -1 },
        { 2, "BevelButtonExample1", false, { "1.75e-5" }, "0.1", "0", "CH3COOH", 4, -1 },
        { 4, "BevelButtonExample2", true, { "-2.88", "-4.75", "-7.13" }, "0.1", "0", "C6H3(COOH)3",
            80, 1 },
        { 9, "BevelButtonExample3", true, { "-6.848", "-9.928" }, "3.16", "+2", "H2NCH2CH2NH2", 156,
            0 },
        { 13, "BevelButtonExample1", true, { "0.00", "-1.5", "-2.00", "-2.69", "-6.13", "-10.37" },
            nullptr, "+2", "{CH2NH(CH2COOH)2}2+2", 4, -1 },
        { 16, "BevelButtonExample3", false, { "5.702e-10" }, nullptr, "+1", "NH3", 156, -1 },
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.button);
        resetmodel();
        M.fieldsready = true;
        M.datanote(1) = QStringLiteral("Cu+2 with NH3");
        WindowKa* w = openfor(c.type);
        control<QCheckBox>(w, "CheckboxLogK")->setChecked(c.logmode);
        // A bigger data set first: its higher constants must not survive.
        for (int i = 0; i < 6; ++i)
            control<QLineEdit>(w, "EditField2", i)->setText(QStringLiteral("-1"));
        // Starts at 1 so that the 0 expected after the button press proves a reset.
        M.scaletoggle = 1;
        press(c.button);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(
                control<QLineEdit>(w, "EditField2", i)->text(), i < c.k.size() ? c.k[i] : QString())
                << i;
        if (c.conc) {
            EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), c.conc);
            EXPECT_EQ(control<QLineEdit>(w, "EditField8")->text(), c.conc);
            EXPECT_EQ(control<QLineEdit>(w, "EditFieldKw")->text(), c.logmode ? "-14" : "1e-14");
            EXPECT_EQ(control<QLineEdit>(w, "EditField12")->text(), "50");
            EXPECT_EQ(M.plottitle(0), c.note);
            EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
            EXPECT_FLOAT_EQ(M.conc(1), float(numtext::val(QString::fromLatin1(c.conc))))
                << "applied";
        } else {
            // Here the note is added to the one already in datanote(1), which was set before
            // opening. The last row gives "Cu+2 with NH3, NH3 titrant protonation".
            EXPECT_EQ(M.plottitle(1),
                QStringLiteral("Cu+2 with NH3, ") + c.note + " titrant protonation");
        }
        EXPECT_EQ(control<QLineEdit>(w, "EditField9")->text(), c.charge);
        EXPECT_EQ(control<QLineEdit>(w, "EditField13")->text(), "0.1");
        EXPECT_EQ(M.datanote(0), c.note);
        // The position depends on the button, not on the plot type: 4, 80 and 156 for examples 1,
        // 2 and 3. The same number is kept as text in katext row 14.
        EXPECT_EQ(M.noteleft(0), c.noteleft);
        EXPECT_EQ(M.katext(14, 1), QString::number(c.noteleft));
        EXPECT_EQ(M.scaletoggle, 0);
        if (c.radio >= 0) {
            EXPECT_TRUE(control<QRadioButton>(w, "RadioButton1", c.radio)->isChecked());
        }
        // Stored K agrees with the text shown.
        EXPECT_NEAR(M.ka(1, 1)
                / float(c.logmode ? std::pow(10.0, numtext::val(c.k[0])) : numtext::val(c.k[0])),
            1.0, 1e-6);
        WindowKa::closeifopen();
    }
}

TEST_F(KaHandlers, ExamplesOutsideTheirTypesOnlyClearTheConstants)
{
    WindowKa* w = openfor(11);
    type("EditField2", "-3", 0);
    // In type 11 this example has no data to offer: the typed constant goes and the note position
    // still moves to 80, but the note stays empty and no step is stored.
    press("BevelButtonExample2");
    EXPECT_TRUE(control<QLineEdit>(w, "EditField2", 0)->text().isEmpty());
    EXPECT_EQ(M.noteleft(0), 80);
    EXPECT_TRUE(M.datanote(0).isEmpty());
    EXPECT_EQ(M.nsteps(1), 0);
}

TEST_F(KaHandlers, CheckInputAsksAboutImplausibleConstants)
{
    WindowKa* w = openfor(2);
    type("EditField2", "-4", 0);
    type("EditField2", "-3", 1);
    questionanswer = 1; // "Edit"
    // CheckInput returns true when the user chooses to edit, and false when the user continues or
    // there is nothing to ask. Log K of -4 then -3 means 1e-4 followed by 1e-3, a rise where a
    // fall is required.
    EXPECT_TRUE(w->CheckInput());
    EXPECT_EQ(questions, QStringList { "Each Ka must be larger than the next one." });
    // The box names the rule, explains on two lines and offers Edit as the
    // action and Continue as the cancel button, no alternate.
    EXPECT_EQ(lastquestion.explanation,
        "Your calculation is likely incorrect.\r\nEdit values or continue with these values?");
    EXPECT_EQ(lastquestion.buttons, (QStringList { "Edit", "", "Continue" }));
    questions.clear();
    questionanswer = 3; // "Continue"
    // Log K2 = 2 is a constant of 100, which breaks both the size rule and the falling order. Only
    // the size question is asked, so that test takes precedence.
    type("EditField2", "2", 1);
    EXPECT_FALSE(w->CheckInput());
    EXPECT_EQ(questions, QStringList { "Normally Ka are smaller than 1 or log Ka <= 0." });
    questions.clear();
    control<QCheckBox>(w, "CheckboxLogK")->click();
    // With the log box off, the -4 still in the first field is a negative constant and this 0 is
    // not positive either, yet one question covers both.
    type("EditField2", "0", 1);
    w->CheckInput();
    EXPECT_EQ(questions, QStringList { "Equilibrium constants are always greater than zero" });
    questions.clear();
    type("EditField2", "", 1);
    type("EditField2", "1e-4", 0);
    EXPECT_FALSE(w->CheckInput());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(KaHandlers, SolvePhSeriesShareOneSolution)
{
    // Types 5 and 6 mix every series into one solution: one ionic strength
    // and one activity setting; other types copy nothing.
    for (int t : { 6, 1 }) {
        SCOPED_TRACE(t);
        resetmodel();
        M.fieldsready = true;
        M.plotstyle(1) = 1;
        M.plottype = t;
        M.overlaymode = 1;
        M.seriescount = 3;
        // The middle series is edited so that copying has to reach both the one before it and the
        // one after it.
        M.editseries = 2;
        WindowKa* w = WindowKa::instance();
        control<QCheckBox>(w, "Checkboxf")->click();
        type("EditField13", "0.05");
        press("PushButton4");
        for (int s = 1; s <= 3; ++s) {
            // The condition groups as (s == 2 || t == 6): type 6 gives every series 0.05, and type
            // 1 gives it to series 2 alone while the others stay at 0.
            EXPECT_FLOAT_EQ(M.ionicstrength(s), s == 2 || t == 6 ? 0.05f : 0.0f) << s;
            EXPECT_EQ(M.activity(s), s == 2 || t == 6 ? 1 : 0) << s;
        }
        WindowKa::closeifopen();
    }
}

TEST_F(KaHandlers, ActivityControlsByType)
{
    // Corrections off: no ionic strength; the charges only where the type
    // needs them.
    struct Row {
        int type;
        bool protonated, spectator;
    };
    for (const Row& r : { Row { 1, false, false }, Row { 2, false, false }, Row { 5, true, true },
             Row { 8, true, false }, Row { 3, true, true } }) {
        SCOPED_TRACE(r.type);
        WindowKa* w = openfor(r.type);
        EXPECT_FALSE(shownnow("EditField13"));
        EXPECT_EQ(shownnow("EditField9"), r.protonated);
        EXPECT_EQ(shownnow("EditField10"), r.spectator);
        // Corrections on: the ionic strength and the charge they need appear.
        control<QCheckBox>(w, "Checkboxf")->click();
        EXPECT_TRUE(shownnow("EditField13"));
        // The protonated charge appears for every type once corrections are on, but the spectator
        // charge keeps the visibility it had before.
        EXPECT_TRUE(shownnow("EditField9"));
        EXPECT_EQ(shownnow("EditField10"), r.spectator);
        WindowKa::closeifopen();
        // The click above left the corrections on in M, and the next row has to start with them
        // off.
        resetmodel();
        M.fieldsready = true;
    }
}

TEST_F(KaHandlers, NeverSetChoiceSelectsTheSecondRadio)
{
    // 0 is neither of the titrant choices, which the radio test shows as 1 and -1. It is set
    // before opening because the dialog picks its button while loading.
    M.titrantkind(1) = 0;
    WindowKa* w = openfor(4);
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton1", 1)->isChecked());
    // isVisibleTo asks whether the field would show if its window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_EQ(control<QLineEdit>(w, "EditField11")->isVisibleTo(w), false);
}

namespace {
// Kept at namespace scope because a Qt message handler is a plain function pointer and cannot
// capture a local list.
QStringList traced;
void tracehandler(QtMsgType, const QMessageLogContext&, const QString& text)
{
    traced << text;
}
} // namespace

TEST_F(KaHandlers, TraceLines)
{
    M.tracking = true;
    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(tracehandler);
    openfor(2);
    press("PushButton4");
    // The earlier handler comes back before the checks, so their own messages are not collected.
    // The checks look for each line anywhere in the list, so order and extra lines do not matter.
    qInstallMessageHandler(previous);
    for (const char* line : { "Tracking on: WindowKa.Opening", "Tracking on: WindowKa.wDavies, 1",
             "Tracking on: WindowKa.retrieve, 1", "Tracking on: WindowKa.process",
             "Tracking on: WindowKa.store, 1" })
        EXPECT_TRUE(traced.contains(QString::fromLatin1(line))) << line;
}

TEST_F(KaHandlers, HelpTableAndKeepGoThroughTheWindowDoor)
{
    QStringList asked;
    // The observer records only requests to show a window, by name. The lambda refers to the local
    // list, so the previous observer must be put back before this test returns.
    const dialogs::Observer previous
        = dialogs::setObserver([&asked](dialogs::Window w, dialogs::Action a) {
              if (a == dialogs::Action::Show)
                  asked << QString::fromLatin1(dialogs::windowname(w));
              return true;
          });
    M.plotstyle(1) = -1;
    openfor(7);
    press("BevelButtonHelp");
    EXPECT_EQ(asked, QStringList { "WindowMessage" });
    asked.clear();
    type("EditField11", "5");
    // The new pH is typed without pressing Apply, so finding it in M.answer proves that this
    // button applies before it asks for the table.
    press("PushButton6");
    EXPECT_EQ(asked, QStringList { "WindowAlpha" });
    EXPECT_EQ(M.answer, "5") << "Show Table applies first";
    asked.clear();
    type("EditField11", "5.5");
    press("BevelButtonKeep");
    EXPECT_EQ(asked, QStringList { "WindowAlpha" }) << "the record of type 7 needs the table";
    EXPECT_EQ(M.answer, "5.5") << "keep applies first";
    WindowKa::closeifopen();

    asked.clear();
    // Type 3 is the counterexample: the same keep button asks for no window here.
    openfor(3);
    press("BevelButtonKeep");
    EXPECT_TRUE(asked.isEmpty());
    dialogs::setObserver(previous);
}
