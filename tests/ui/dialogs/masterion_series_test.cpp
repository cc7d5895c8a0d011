// The master-ion series record through the dialog: what store derives from
// the typed texts, what retrieve shows again, the corrections applied once
// on every Apply, the entry form following the edited series, clear and
// the worked example.
#include "masterion_fixture.h"

#include "core/numtext.h"
#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

class KSeries : public KDialogTest { };

TEST_F(KSeries, StoreDerivesTheNumbersFromTheTypedTexts)
{
    WindowK* w = openk(22);
    type("EditField5", "Cl-");
    typerows({ { "Ag+", "-9.7", "-1" }, { "", "-6.4", "0" }, { "AgCl2-", "", "1" },
        { "AgCl3-2", "-3.4", "2" } });
    type("EditField1", "", 3);
    press("PushButton4");

    EXPECT_EQ(M.nsteps(1), 3) << "the last row with a constant";
    EXPECT_NEAR(M.masternum(1, 0, 1), 1.995e-10, 1e-13) << "10^-9.7";
    EXPECT_FLOAT_EQ(M.masternum(2, 0, 1), -1.0f);
    EXPECT_EQ(M.mastertext(2, 1, 1), "Eqn \\2") << "a blank name keeps its row number";
    EXPECT_EQ(M.speciesnames(1, 1), "Eqn \\2");
    EXPECT_EQ(control<QLineEdit>(w, "EditField1", 3)->text(), "1")
        << "a blank number in distribution is 1";
    EXPECT_FLOAT_EQ(M.masternum(0, 3, 1), 1.0f);
    EXPECT_FLOAT_EQ(M.masternum(3, 3, 1), 0.0f) << "no second component";

    // Another dialog used the shared cells of row 2; with no constant typed
    // there, nothing of it stands in for a species.
    M.speciesnames(2, 1) = QStringLiteral("Fe+3");
    M.masternum(1, 2, 1) = 0.5f;
    press("PushButton4");
    EXPECT_TRUE(M.speciesnames(2, 1).isEmpty());
    EXPECT_EQ(M.masternum(1, 2, 1), 0.0f);
    EXPECT_EQ(M.mastertext(2, 2, 1), "AgCl2-") << "the typed text is kept for the fields";

    // Every series takes the master ion's name.
    M.seriescount = 3;
    press("PushButton4");
    EXPECT_EQ(M.mastername(3), "Cl-");

    // Back from the model: the texts as typed, the numbers in their shortest form.
    type("EditField6", "CO2(g)");
    type("EditField7", "2.0e-4");
    press("PushButton4");
    w->retrieve(1);
    EXPECT_FLOAT_EQ(float(numtext::val(control<QLineEdit>(w, "EditField7")->text())), 2e-4f)
        << "the stored number, read back";
    EXPECT_EQ(control<QLineEdit>(w, "EditField3", 0)->text(), "-9.7");
    EXPECT_EQ(control<QLineEdit>(w, "EditField2", 1)->text(), "Eqn \\2");
}

TEST_F(KSeries, DistributionLeavesOutSpeciesOfNumberZero)
{
    struct Case {
        int type;
        bool listed;
    };
    for (const Case c :
        { Case { 21, false }, Case { 22, true }, Case { 25, false }, Case { 28, true } }) {
        SCOPED_TRACE(c.type);
        M.plotstyle(1) = c.type % 2 == 0 ? 1 : -1;
        openk(c.type);
        press("BevelButtonExample");
        EXPECT_EQ(M.speciesnames(5, 1).isEmpty(), !c.listed) << "K+, number 0";
        EXPECT_EQ(M.speciesnames(0, 1), "Ag+");
        WindowK::closeifopen();
    }
}

TEST_F(KSeries, CorrectedConstantsOnEveryApplyFromTheTypedOnes)
{
    // Davies at I = 0.1: gamma1 = 0.78068, gamma2 = 0.37144;
    // K' = K / gamma(|z|) * gamma1^a. Log-K entry: Ag+ 10^-9.7 / gamma1^2,
    // AgCl3-2 10^-3.4 gamma1^2 / gamma2, K+ 0.01 / gamma1.
    struct Case {
        bool logk;
        double ag, agcl3, k;
    };
    for (const Case c : { Case { true, 3.274e-10, 6.532e-4, 0.012809 },
             Case { false, 2.954e-10, 6.563e-4, 0.012809 } }) {
        SCOPED_TRACE(c.logk);
        M.klog(1) = c.logk ? 1 : 0;
        WindowK* w = openk(21);
        ASSERT_EQ(control<QCheckBox>(w, "CheckboxExp")->isChecked(), c.logk);
        press("BevelButtonExample");
        control<QCheckBox>(w, "Checkboxf")->click();
        ASSERT_TRUE(shownnow("Editfield9"));
        EXPECT_EQ(control<QLineEdit>(w, "Editfield9")->text(), "0.1");
        for (int apply = 0; apply < 3; ++apply) {
            press("PushButton4");
            EXPECT_NEAR(M.masternum(1, 0, 1), c.ag, c.ag * 3e-4);
            EXPECT_NEAR(M.masternum(1, 3, 1), c.agcl3, c.agcl3 * 3e-4);
            EXPECT_NEAR(M.masternum(1, 5, 1), c.k, c.k * 3e-4);
        }
        // Off: the typed constants come back.
        control<QCheckBox>(w, "Checkboxf")->click();
        EXPECT_FALSE(shownnow("Editfield9"));
        EXPECT_FLOAT_EQ(M.masternum(1, 5, 1), 0.01f);
        WindowK::closeifopen();
    }
}

TEST_F(KSeries, ConstantsTypedWithADecimalCommaAreCorrectedOnceToo)
{
    // Where decimals are written with a comma: the example's log K of Ag+
    // retyped as "-9,7" is 10^-9.7 / gamma1^2 = 3.274e-10 at I = 0.1 on
    // every Apply, as "-9.7" is, never corrected once more.
    const CommaDecimals comma;
    WindowK* w = openk(21);
    press("BevelButtonExample");
    type("EditField3", "-9,7", 0);
    control<QCheckBox>(w, "Checkboxf")->click();
    for (int apply = 0; apply < 3; ++apply) {
        press("PushButton4");
        EXPECT_NEAR(M.masternum(1, 0, 1), 3.274e-10, 3.274e-10 * 3e-4) << apply;
    }
    EXPECT_EQ(M.mastertext(3, 0, 1), "-9.7") << "kept in the program's own form";
    EXPECT_EQ(control<QLineEdit>(w, "EditField3", 0)->text(), "-9,7") << "shown as typed";
}

TEST_F(KSeries, OtherSeriesAreCorrectedOnceToo)
{
    WindowK* w = openk(21);
    press("BevelButtonExample");
    control<QCheckBox>(w, "Checkboxf")->click();
    M.overlaymode = 1;
    M.seriescount = 2;
    M.editseries = 2;
    w->followseries();
    press("PushButton4");
    const float first = M.masternum(1, 0, 1);
    // Applying series 2 again and again leaves series 1 as it was.
    press("PushButton4");
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.masternum(1, 0, 1), first);
    EXPECT_NEAR(first, 3.274e-10, 1e-13);
}

TEST_F(KSeries, TooLargeAChargeSwitchesCorrectionsOff)
{
    for (const char* master : { "Cl-1e30", "Cl-11" }) {
        SCOPED_TRACE(master);
        messages.clear();
        WindowK* w = openk(25);
        press("BevelButtonExample");
        type("EditField5", QString::fromLatin1(master));
        control<QCheckBox>(w, "Checkboxf")->click();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0],
            QStringLiteral("The charge of ") + master
                + QStringLiteral(" is too large for activity corrections!"));
        EXPECT_EQ(M.activity(1), 0);
        EXPECT_FALSE(control<QCheckBox>(w, "Checkboxf")->isChecked())
            << "the box shows the corrections are off";
        EXPECT_NEAR(M.masternum(1, 0, 1), 1.995e-10, 1e-13) << "uncorrected";
        // Mended, the corrections apply.
        type("EditField5", "Cl-");
        control<QCheckBox>(w, "Checkboxf")->click();
        EXPECT_EQ(messages.size(), 1);
        EXPECT_EQ(M.answer, "1.892");
        control<QCheckBox>(w, "Checkboxf")->click();
        WindowK::closeifopen();
    }
}

TEST_F(KSeries, EntryFormFollowsTheEditedSeries)
{
    // Series 1 typed as log K; series 2 added by Overlay, its box unticked
    // and typed as K.
    WindowK* w = openk(21);
    press("BevelButtonExample");
    M.overlaymode = 1;
    M.seriescount = 2;
    M.editseries = 2;
    w->followseries(); // what Overlay does through the door
    EXPECT_EQ(M.klog(2), 1) << "the new series is stored from the fields on screen";
    control<QCheckBox>(w, "CheckboxExp")->click();
    typerows({ { "Ag+", "1.8e-10", "-1" } });
    press("PushButton4");
    EXPECT_NEAR(M.masternum(1, 0, 2), 1.8e-10, 1e-15) << "K as typed, not 10^K";

    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    EXPECT_TRUE(control<QCheckBox>(w, "CheckboxExp")->isChecked()) << "series 1 is typed as log K";
    EXPECT_EQ(control<QLineEdit>(w, "EditField3", 0)->text(), "-9.7");
    press("PushButton3");
    EXPECT_FALSE(control<QCheckBox>(w, "CheckboxExp")->isChecked());
    EXPECT_EQ(control<QLineEdit>(w, "EditField3", 0)->text(), "1.8e-10");
    press("PushButton4");
    EXPECT_NEAR(M.masternum(1, 0, 2), 1.8e-10, 1e-15);
    EXPECT_NEAR(M.masternum(1, 0, 1), 1.995e-10, 1e-13);
}

TEST_F(KSeries, ExampleTakesTheColumnOfTheSeriesForm)
{
    struct Case {
        int klog;
        const char* row0;
        const char* row5;
    };
    for (const Case c : { Case { 1, "-9.7", "-2" }, Case { 0, "1.8e-10", ".01" } }) {
        SCOPED_TRACE(c.klog);
        M.klog(1) = c.klog;
        WindowK* w = openk(22);
        type("EditField6", "CO2(g)");
        type("EditField3", "1", 8);
        press("BevelButtonExample");
        EXPECT_EQ(control<QLineEdit>(w, "EditField3", 0)->text(), QString::fromLatin1(c.row0));
        EXPECT_EQ(control<QLineEdit>(w, "EditField3", 5)->text(), QString::fromLatin1(c.row5));
        EXPECT_TRUE(control<QLineEdit>(w, "EditField3", 8)->text().isEmpty());
        EXPECT_EQ(w->width(), 370) << "no second component in the example";
        EXPECT_FALSE(shownnow("EditField8", 0));
        EXPECT_EQ(M.nsteps(1), 5);
        EXPECT_EQ(M.datanote(2), "AgCl(s) with 0.01 M K+");
        EXPECT_EQ(M.noteleft(2), 208);
        WindowK::closeifopen();
    }
}

TEST_F(KSeries, ClearEmptiesTheRowsOfTheEditedSeries)
{
    WindowK* w = openk(27);
    press("BevelButtonExample");
    M.seriescount = 2;
    M.masternum(1, 0, 2) = 7.0f;
    press("BevelButtonClear");
    EXPECT_EQ(M.nsteps(1), 0);
    EXPECT_EQ(M.masternum(1, 0, 1), 0.0f);
    EXPECT_TRUE(M.speciesnames(0, 1).isEmpty());
    EXPECT_EQ(M.masternum(1, 0, 2), 7.0f) << "other series untouched";
    EXPECT_TRUE(M.datanote(2).isEmpty());
    EXPECT_TRUE(M.plottitle(2).isEmpty());
    EXPECT_EQ(control<QLineEdit>(w, "EditField5")->text(), "Cl-") << "the master ion stays";
    EXPECT_EQ(control<QLineEdit>(w, "Editfield9")->text(), "0.1");
    EXPECT_TRUE(control<QLineEdit>(w, "EditField10")->text().isEmpty());
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_TRUE(M.answer.isEmpty());
}

TEST_F(KSeries, SolveSpeciesTakesTheChosenPx)
{
    WindowK* w = openk(28);
    press("BevelButtonExample");
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_EQ(M.answer, "2");
    type("EditField10", "3.5");
    QTest::keyClick(control<QLineEdit>(w, "EditField10"), Qt::Key_Return);
    EXPECT_EQ(M.answer, "3.5");
}

TEST_F(KSeries, TextThatIsNoNumberIsMarkedAndRefused)
{
    WindowK* w = openk(22);
    press("BevelButtonExample");
    const float ag = M.masternum(1, 0, 1);
    for (const char* text : { "abc", "4,76x", "400" }) {
        SCOPED_TRACE(text);
        type("EditField3", QString::fromLatin1(text), 0);
        press("PushButton4");
        EXPECT_FALSE(fieldmark(control<QLineEdit>(w, "EditField3", 0)).isEmpty()) << "marked";
        EXPECT_FLOAT_EQ(M.masternum(1, 0, 1), ag) << "the series keeps its constant";
        EXPECT_EQ(M.nsteps(1), 5);
    }
    type("EditField3", "-9", 0);
    press("PushButton4");
    EXPECT_TRUE(fieldmark(control<QLineEdit>(w, "EditField3", 0)).isEmpty());
    EXPECT_FLOAT_EQ(M.masternum(1, 0, 1), 1e-9f);

    // The ionic strength follows the one rule of every dialog.
    control<QCheckBox>(w, "Checkboxf")->click();
    boxes.clear();
    type("Editfield9", "-1");
    press("PushButton4");
    EXPECT_TRUE(boxes.contains(ionicstrengthrefused()));
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
}

TEST_F(KSeries, ExponentsBeyondAHundredAreRefused)
{
    // An exponent counts the ions a species holds; 1e9 of them is no
    // species. Refused like a constant too large: marked, the row keeps
    // the exponent it had. A hundred, or a negative one (a hydroxo species
    // written with H+ as the master ion), is stored.
    WindowK* w = openk(22);
    press("BevelButtonExample");
    const struct {
        const char* field;
        const char* typed;
        bool refused;
        float stored; // when not refused
    } cases[] = {
        { "EditField4", "1e9", true, 0 },
        { "EditField4", "-1e9", true, 0 },
        { "EditField4", "-150", true, 0 },
        { "EditField4", "100", false, 100 },
        { "EditField4", "-3", false, -3 },
        { "EditField8", "1e9", true, 0 },
        { "EditField8", "-100", false, -100 },
        { "EditField8", "2", false, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        const int cell = QLatin1String(c.field) == QLatin1String("EditField4") ? 2 : 3;
        const float before = M.masternum(cell, 0, 1);
        type(QString::fromLatin1(c.field), QString::fromLatin1(c.typed), 0);
        press("PushButton4");
        QLineEdit* f = control<QLineEdit>(w, c.field, 0);
        EXPECT_EQ(f->text(), QString::fromLatin1(c.typed)) << "the text is kept";
        if (c.refused) {
            EXPECT_EQ(fieldmark(f), "too large");
            EXPECT_FLOAT_EQ(M.masternum(cell, 0, 1), before);
        } else {
            EXPECT_TRUE(fieldmark(f).isEmpty());
            EXPECT_FLOAT_EQ(M.masternum(cell, 0, 1), c.stored);
        }
    }
}
