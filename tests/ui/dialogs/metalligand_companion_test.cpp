// The acid-base dialog as the ligand's acid in the metal-ligand types 13-19:
// opened by "Calc", it fixes the pH, computes the fraction of the free
// ligand fully deprotonated and its charge, and hands both to WindowKf.
#include "metalligand_fixture.h"

#include "core/numtext.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

class KfCompanion : public KfDialogTest {
protected:
    // Opens the metal-ligand dialog in that type and its acid companion,
    // and types the ligand acid HL+ of NH4+ (log Ka -9.244, charge +1).
    WindowKa* openboth(int plottype)
    {
        openkf(plottype);
        press("PushButton6");
        WindowKa* ka = WindowKa::ifopen();
        EXPECT_NE(ka, nullptr);
        if (ka) {
            control<QLineEdit>(ka, "EditField2", 0)->setText(QStringLiteral("-9.244"));
            control<QLineEdit>(ka, "EditField9")->setText(QStringLiteral("+1"));
            control<QLineEdit>(ka, "EditField11")->setText(QStringLiteral("9.244"));
        }
        return ka;
    }
};

TEST_F(KfCompanion, CalcOpensTheLigandAcidBesideTheDialog)
{
    WindowKf* kf = openkf(13);
    ASSERT_TRUE(shownnow("PushButton6"));
    press("PushButton6");
    WindowKa* ka = WindowKa::ifopen();
    ASSERT_NE(ka, nullptr);
    EXPECT_EQ(ka->windowTitle(), "Ligand Acid Dissociation Constants");
    EXPECT_EQ(ka->geometry().left(),
        fittedplace(
            ka, { besidedialogleft(kf->geometry().left(), 370, M.sidegap), kf->geometry().top() })
            .x());
    EXPECT_EQ(ka->geometry().top(), kf->geometry().top());
    EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), "14.000")
        << "the ligand's pH of the series";
    press("PushButton6");
    EXPECT_EQ(WindowKa::ifopen(), ka) << "no second window";
}

TEST_F(KfCompanion, ApplyTakesTheFractionAndThePh)
{
    WindowKf* kf = nullptr;
    openboth(13);
    kf = WindowKf::ifopen();
    press("PushButton4");
    // pH = pKa: half the free ligand is L, half HL+.
    EXPECT_NEAR(numtext::val(control<QLineEdit>(kf, "EditField9")->text()), 0.5, 1e-6);
    EXPECT_NEAR(M.alphan(1), 0.5f, 1e-6);
    EXPECT_EQ(control<QLabel>(kf, "StaticText10")->text(),
        "Fraction of free ligand fully deprotonated at pH 9.244");
    EXPECT_EQ(M.kftext(11, 1), "9.244") << "the row of the series' own pH";
    // The ligand L of HL+ carries charge 0.
    EXPECT_EQ(control<QLineEdit>(kf, "EditField15")->text(), "0");
    EXPECT_EQ(M.ligandcharge(1), 0);

    // One pH unit higher: 10 / 11 deprotonated.
    control<QLineEdit>(WindowKa::ifopen(), "EditField11")->setText(QStringLiteral("10.244"));
    press("PushButton4");
    EXPECT_NEAR(M.alphan(1), 10.0 / 11.0, 1e-6);
}

TEST_F(KfCompanion, LigandChargeReachesTheStoreAndIsChecked)
{
    WindowKa* ka = openboth(14);
    // H3L with three steps, fully protonated charge 0: L3-.
    control<QLineEdit>(ka, "EditField2", 1)->setText(QStringLiteral("-10"));
    control<QLineEdit>(ka, "EditField2", 2)->setText(QStringLiteral("-11"));
    control<QLineEdit>(ka, "EditField9")->setText(QStringLiteral("0"));
    press("PushButton4");
    EXPECT_EQ(named<QLineEdit>("EditField15")->text(), "-3");
    EXPECT_EQ(M.ligandcharge(1), -3) << "not lost when the dialog stores its own field";

    // A charge beyond the activity table: refused like a typed one as soon as
    // the corrections are asked for.
    control<QLineEdit>(ka, "EditField9")->setText(QStringLiteral("-8"));
    press("PushButton4");
    EXPECT_EQ(M.ligandcharge(1), -11);
    boxes.clear();
    named<QCheckBox>("Checkboxf")->click();
    EXPECT_EQ(
        boxes, QStringList { "A ligand charge of -11 is too large for activity corrections!" });
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_FALSE(named<QCheckBox>("Checkboxf")->isChecked());
}

TEST_F(KfCompanion, FixedPhWithoutAUsableHydrogenIsRefused)
{
    WindowKa* ka = openboth(13);
    press("PushButton4");
    const QString fraction = named<QLineEdit>("EditField9")->text();
    const double h = M.hchosen(1);
    for (const char* ph : { "400", "-400" }) {
        SCOPED_TRACE(ph);
        control<QLineEdit>(ka, "EditField11")->setText(QString::fromLatin1(ph));
        press("PushButton4");
        EXPECT_TRUE(control<QLabel>(ka, "LabelpH")->isVisibleTo(ka)) << "the acid dialog warns";
        EXPECT_EQ(named<QLineEdit>("EditField9")->text(), fraction) << "nothing handed on";
        EXPECT_EQ(M.hchosen(1), h);
        EXPECT_EQ(M.kftext(11, 1), "9.244");
        EXPECT_TRUE(std::isfinite(M.alphan(1)));
    }
}

TEST_F(KfCompanion, NavigationMovesBothDialogs)
{
    M.overlaymode = 1;
    WindowKa* ka = openboth(13);
    press("BevelButtonExample1");
    press("PushButton4");
    M.seriescount = 2;
    M.editseries = 2;
    M.kftext(11, 2) = QStringLiteral("6.000");
    WindowKf::ifopen()->repaintdialog();
    press("PushButton2");
    EXPECT_EQ(M.editseries, 1);
    EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), M.kftext(11, 1))
        << "the acid dialog shows series 1";
    press("PushButton3");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), "6.000");
}

TEST_F(KfCompanion, IonicStrengthAndExamplePhReachTheAcidDialog)
{
    M.plotstyle(1) = -1;
    WindowKa* ka = openboth(15);
    M.activity(1) = 1;
    WindowKf::ifopen()->wDavies(1);
    type("EditField16", "0.2");
    press("PushButton4");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField13")->text(), "0.2");

    // An example of the other set puts the acid back to pH 14.
    control<QLineEdit>(ka, "EditField11")->setText(QStringLiteral("7"));
    press("BevelButtonExample2");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), "14.000");
    EXPECT_GT(M.alphan(1), 0.999f);

    // A titration example leaves the acid dialog's pH alone.
    restart();
    ka = openboth(13);
    press("BevelButtonExample2");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), "9.244");
}

TEST_F(KfCompanion, ClosingTheMetalDialogLeavesTheAcidDialogAlone)
{
    openboth(19);
    press("PushButton1");
    EXPECT_FALSE(M.windowkfopen);
    EXPECT_TRUE(M.windowkaopen);
    // Applying the acid dialog alone reaches no closed window.
    control<QPushButton>(WindowKa::ifopen(), "PushButton4")->click();
    EXPECT_FALSE(M.windowkfopen);
}
