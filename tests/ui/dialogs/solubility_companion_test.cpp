// The species-concentration table beside the master-ion dialog: opened by
// its "Show Table", showing the dialog's series at the chosen pX (against
// hand-worked values), and its Live Edit fields written back into the
// dialog only while the dialog is open.
#include "masterion_fixture.h"

#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/controls.h"
#include "ui/dialogs/solubility/windowfraction.h"

#include <QLabel>

class TableBesideK : public KDialogTest {
protected:
    void TearDown() override
    {
        WindowFraction::closeifopen();
        KDialogTest::TearDown();
    }

    WindowFraction* showtable()
    {
        press(QStringLiteral("PushButton6")); // Show Table
        return WindowFraction::ifopen();
    }

    double row(WindowFraction* t, int i)
    {
        return numtext::val(control<QLineEdit>(t, "EditField2", i)->text());
    }
};

TEST_F(TableBesideK, SilverChlorideExample)
{
    // The worked example at its chosen pCl 2 (log-K entry): c = K [Cl-]^a.
    WindowK* k = openk(plottypes::SolveSpeciesLogConc);
    k->move(700, 60);
    press(QStringLiteral("BevelButtonExample"));
    WindowFraction* t = showtable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->geometry().left(), k->geometry().left() - 250 - 4) << "left of the dialog";
    EXPECT_EQ(t->geometry().top(), k->geometry().top());
    EXPECT_EQ(control<QLineEdit>(t, "EditField3")->text(), "2");
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen pCl");
    const double expected[] = { 1.995e-8, 3.981e-7, 3.981e-7, 3.981e-8, 1.995e-10, 0.01, 0.01 };
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(row(t, i), expected[i], expected[i] * 1e-3) << i;
    EXPECT_EQ(control<QLineEdit>(t, "EditField2", 6)->text(), "0.01")
        << "[Cl-] as a teacher writes it";
    EXPECT_TRUE(control<QLineEdit>(t, "EditField2", 7)->text().isEmpty());

    // A chosen pCl typed in the table reaches the dialog's field, not its
    // process; the dialog's next Apply takes it up and refreshes the table.
    QLineEdit* chosen = control<QLineEdit>(t, "EditField3");
    chosen->selectAll();
    QTest::keyClicks(chosen, QStringLiteral("3"));
    EXPECT_EQ(M.answer, "3");
    EXPECT_EQ(control<QLineEdit>(k, "EditField10")->text(), "3");
    EXPECT_NEAR(row(t, 0), 1.995e-7, 1e-10) << "Ag+ = Ks / [Cl-]";
    press(QStringLiteral("PushButton4"));
    EXPECT_EQ(control<QLineEdit>(t, "EditField3")->text(), "3");
    EXPECT_NEAR(row(t, 6), 1e-3, 1e-9);
}

TEST_F(TableBesideK, RainWater)
{
    // H+ with CO2(g) at 3.162e-4: at pH 5.66 HCO3- = 10^-5.66, CO3-2 =
    // 10^-10.33, OH- = 10^-8.34; the anions balance [H+] within 0.5 %.
    openk(plottypes::SolveSpeciesLogConc);
    type(QStringLiteral("EditField5"), QStringLiteral("H+"));
    type(QStringLiteral("EditField6"), QStringLiteral("CO2(g)"));
    type(QStringLiteral("EditField7"), QStringLiteral("3.162e-4"));
    typerows({ { "HCO3-", "-7.82", "-1", "1" }, { "CO3-2", "-18.15", "-2", "1" },
        { "OH-", "-14", "-1" } });
    type(QStringLiteral("EditField10"), QStringLiteral("5.66"));
    press(QStringLiteral("PushButton4"));
    WindowFraction* t = showtable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen pH");
    const double expected[] = { 2.188e-6, 4.677e-11, 4.571e-9, 2.188e-6 };
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(row(t, i), expected[i], expected[i] * 2e-3) << i;
    const double anions = row(t, 0) + 2 * row(t, 1) + row(t, 2);
    EXPECT_NEAR(anions / row(t, 3), 1.0, 0.005);
}

TEST_F(TableBesideK, IonicStrengthOnlyWhileTheDialogIsOpen)
{
    WindowK* k = openk(plottypes::SolveSpeciesDistribution);
    press(QStringLiteral("BevelButtonExample"));
    named<QAbstractButton>(QStringLiteral("Checkboxf"))->click();
    ASSERT_EQ(M.activity(1), 1);
    WindowFraction* t = showtable();
    ASSERT_NE(t, nullptr);
    t->repaintdialog();
    EXPECT_TRUE(control<QLineEdit>(t, "EditField1")->isVisibleTo(t));
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen -log[Cl]");
    control<QLineEdit>(t, "EditField1")->selectAll();
    QTest::keyClicks(control<QLineEdit>(t, "EditField1"), QStringLiteral("0.05"));
    EXPECT_EQ(M.ionicstrength(1), 0.05f);
    EXPECT_EQ(control<QLineEdit>(k, "Editfield9")->text(), "0.05");

    // The dialog closed: the table still edits the model, and no dialog is
    // built to receive the text.
    WindowK::closeifopen();
    ASSERT_FALSE(M.windowkopen);
    control<QLineEdit>(t, "EditField1")->selectAll();
    QTest::keyClicks(control<QLineEdit>(t, "EditField1"), QStringLiteral("0.2"));
    EXPECT_EQ(M.ionicstrength(1), 0.2f);
    control<QLineEdit>(t, "EditField3")->selectAll();
    QTest::keyClicks(control<QLineEdit>(t, "EditField3"), QStringLiteral("4"));
    EXPECT_EQ(M.answer, "4");
    EXPECT_EQ(WindowK::ifopen(), nullptr);
    EXPECT_FALSE(M.windowkopen);
}
