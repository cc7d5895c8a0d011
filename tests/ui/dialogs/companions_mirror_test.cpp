// The quantities several open dialogs show at once: the chosen value of the
// fraction table (pH or pL), its total concentration, the ionic strength
// and the metal's charge. What is typed into one dialog's field stands in
// every other open dialog's field at once, and the fraction table
// recomputes from each keystroke; a dialog that only shows stored values
// (the activity window) waits for a store.
#include "fractions_fixture.h"

#include "../controls.h"
#include "core/textrows.h"
#include "ui/controls.h"
#include "ui/dialogs/metalligand/windowkf.h"
#include "ui/dialogs/options/windowdavies.h"

#include <QCheckBox>

#include <cmath>

namespace {

// Davies, log10 gamma_z = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I),
// worked by hand; for M2+ + Cl- = MCl+ with K1 = 1e4 at [Cl-] = 1e-3 mol/L,
// the activity-corrected delta_1 = K' [L] / (1 + K' [L]) with
// K' = K1 gamma_M gamma_L / gamma_ML = 1e4 gamma_2.
struct IonicCase {
    const char* window; // class of the dialog typed into
    const char* field;
    const char* text; // mol/L
    double delta1;
};

const IonicCase ioniccases[] = {
    { "WindowKa", "EditField13", "0.05", 0.819544 }, // gamma_2 = 0.454153
    { "WindowKf", "EditField16", "0.1", 0.787882 }, // gamma_2 = 0.371436
    { "WindowBufferKf", "EditField12", "0.2", 0.755351 }, // gamma_2 = 0.308749
    { "WindowAlpha", "Editfield10", "0.3", 0.741683 }, // gamma_2 = 0.287121
};

// The four ionic-strength fields of the metal-ligand family.
const std::pair<const char*, const char*> ionicfields[] = {
    { "WindowKa", "EditField13" },
    { "WindowKf", "EditField16" },
    { "WindowBufferKf", "EditField12" },
    { "WindowAlpha", "Editfield10" },
};

} // namespace

class MirrorGroups : public FractionsTest {
protected:
    void TearDown() override
    {
        WindowDavies::closeifopen();
        WindowKf::closeifopen();
        FractionsTest::TearDown();
    }

    QWidget* window(const char* classname) const { return opendialog(classname); }

    // Solve delta (type 17) for M2+ with Cl- (K1 = 1e4) at pL 3, activity
    // corrections on, with the dialogs asked for opened beside it through
    // their buttons: "Calc" (the ligand acid), the buffer and the table.
    QWidget* chloride(bool acid, bool buffer, bool table)
    {
        M.plottype = 17;
        M.seriescount = 1;
        M.editseries = 1;
        WindowKf* kf = WindowKf::instance();
        control<QCheckBox>(kf, "Checkboxf")->click();
        if (acid) {
            pressin(kf, "PushButton6");
            // Cl- has no acid steps: its charge as such reaches the metal dialog.
            typein(window("WindowKa"), "EditField9", "-1");
        }
        typein(kf, "EditField2", "4", 0);
        typein(kf, "EditField1", "0.01");
        typein(kf, "EditField13", "3");
        typein(kf, "EditField14", "+2");
        typein(kf, "EditField15", "-1");
        pressin(kf, "PushButton4");
        if (buffer)
            pressin(kf, "PushButton5");
        if (table)
            pressin(kf, "PushButton7");
        return kf;
    }

    // Solve alpha (type 8) for acetic acid, log Ka -4.757, 0.1 mol/L, at the
    // given pH, with the fraction table opened through its button.
    void acetic(const char* ph)
    {
        openfor(8);
        ASSERT_TRUE(named<QCheckBox>("CheckboxLogK")->isChecked());
        type("EditField2", "-4.757", 0);
        type("EditField1", "0.1");
        type("EditField11", ph);
        press("PushButton4");
        press("PushButton6");
        ASSERT_NE(window("WindowAlpha"), nullptr);
    }
};

TEST_F(MirrorGroups, IonicStrengthTypedAnywhereReachesEveryOpenDialogAndTheTableRecomputes)
{
    chloride(true, true, true);
    for (const auto& [classname, field] : ionicfields)
        ASSERT_NE(window(classname), nullptr) << classname;
    EXPECT_EQ(M.activity(1), 1);
    QWidget* table = window("WindowAlpha");
    EXPECT_NEAR(number(table, "EditField1", 1), 10.0 / 11.0, 1e-5) << "I = 0 to begin with";

    for (const IonicCase& c : ioniccases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.field);
        typein(window(c.window), c.field, c.text);
        for (const auto& [classname, field] : ionicfields)
            EXPECT_EQ(textof(window(classname), field), c.text) << classname;
        EXPECT_FLOAT_EQ(M.ionicstrength(1), float(numtext::val(c.text)));
        EXPECT_NEAR(number(table, "EditField1", 1), c.delta1, 2e-5) << "recomputed at once";
        EXPECT_NEAR(number(table, "EditField1", 0), 1.0 - c.delta1, 2e-5);
    }

    pressin(window("WindowKf"), "PushButton4");
    for (const auto& [classname, field] : ionicfields)
        EXPECT_EQ(textof(window(classname), field), "0.3") << classname;
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.3f);
}

TEST_F(MirrorGroups, IonicStrengthTypedWithOnlyTheBufferOpenSurvivesTheApply)
{
    // The acid-base dialog closed: the buffer dialog, stored first by the
    // Apply, must already hold what was typed into the metal-ligand dialog.
    QWidget* kf = chloride(false, true, false);
    ASSERT_EQ(window("WindowKa"), nullptr);
    QWidget* davies = WindowDavies::instance();
    typein(kf, "EditField16", "0.2");
    EXPECT_EQ(textof(window("WindowBufferKf"), "EditField12"), "0.2");
    EXPECT_EQ(textof(davies, "EditField3"), "0") << "the activity window waits for the store";
    pressin(kf, "PushButton4");
    EXPECT_EQ(textof(kf, "EditField16"), "0.2");
    EXPECT_EQ(textof(davies, "EditField3"), "0.2");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.2f);

    // And the other way, typed into the buffer dialog.
    typein(window("WindowBufferKf"), "EditField12", "0.05");
    EXPECT_EQ(textof(kf, "EditField16"), "0.05");
    pressin(kf, "PushButton4");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.05f);
}

TEST_F(MirrorGroups, ChosenPhTypedInEitherDialogReachesTheOtherAndTheTableRecomputes)
{
    // Acetic acid, log Ka = -4.757, 0.1 mol/L, Solve alpha: alpha_0 = h / (h + Ka).
    ASSERT_NO_FATAL_FAILURE(acetic("4.76"));
    QWidget* ka = window("WindowKa");
    QWidget* table = window("WindowAlpha");

    const struct {
        QWidget* into;
        const char* field;
        QWidget* other;
        const char* otherfield;
        const char* ph;
        double alpha0;
    } cases[] = {
        { ka, "EditField11", table, "EditField3", "4", 0.851075 }, // 1e-4 / 1.17498e-4
        { table, "EditField3", ka, "EditField11", "5", 0.363657 }, // 1e-5 / 2.74981e-5
        { ka, "EditField11", table, "EditField3", "3.5", 0.947566 }, // 3.16228e-4 / 3.33726e-4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ph);
        typein(c.into, c.field, c.ph);
        EXPECT_EQ(textof(c.other, c.otherfield), c.ph);
        EXPECT_EQ(M.answer, c.ph);
        EXPECT_NEAR(number(table, "EditField1", 0), c.alpha0, 1e-5);
        EXPECT_NEAR(number(table, "EditField1", 1), 1.0 - c.alpha0, 1e-5);
    }
}

TEST_F(MirrorGroups, ChosenPlReachesTheMetalDialogButNotTheLigandAcidsFixedPh)
{
    QWidget* kf = chloride(true, false, true);
    QWidget* ka = window("WindowKa");
    QWidget* table = window("WindowAlpha");
    ASSERT_NE(table, nullptr);
    control<QCheckBox>(kf, "Checkboxf")->click(); // no corrections: delta_1 = K1 [L] / (1 + K1 [L])
    ASSERT_EQ(M.activity(1), 0);
    const QString fixedph = textof(ka, "EditField11");

    const struct {
        bool pl; // the metal dialog enters pL (else [L], mol/L)
        const char* typed;
        const char* shown;
        double delta1;
    } cases[] = {
        { true, "2", "2", 100.0 / 101.0 },
        { false, "", "1", 1e4 / (1e4 + 1) }, // empty: [L] = 1 mol/L
        { true, "4.5", "4.5", 0.240253 }, // K1 [L] = 10^-0.5
        { false, "3", "0.001", 10.0 / 11.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        control<QCheckBox>(kf, "CheckboxpL")->setChecked(c.pl);
        typein(table, "EditField3", c.typed);
        EXPECT_EQ(textof(kf, "EditField13"), c.shown);
        EXPECT_NEAR(number(table, "EditField1", 1), c.delta1, 1e-5);
        EXPECT_EQ(textof(ka, "EditField11"), fixedph) << "the ligand acid's pH is another value";
    }

    // The fixed pH typed in the acid dialog is no chosen pL either.
    typein(ka, "EditField11", "7");
    EXPECT_EQ(textof(table, "EditField3"), "3");
}

TEST_F(MirrorGroups, TotalConcentrationTypedInEitherDialogReachesTheOtherAndTheTableRecomputes)
{
    // Acetic acid (log Ka -4.757) at pH 4: alpha_1 = Ka / (h + Ka) = 0.148925,
    // [A-] = alpha_1 C.
    ASSERT_NO_FATAL_FAILURE(acetic("4"));
    QWidget* ka = window("WindowKa");
    QWidget* table = window("WindowAlpha");

    const struct {
        QWidget* into;
        const char* field;
        QWidget* other;
        const char* otherfield;
        const char* total;
    } cases[] = {
        { ka, "EditField1", table, "EditField4", "0.2" },
        { table, "EditField4", ka, "EditField1", "0.05" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        typein(c.into, c.field, c.total);
        EXPECT_EQ(textof(c.other, c.otherfield), c.total);
        const double total = numtext::val(c.total);
        EXPECT_FLOAT_EQ(M.conc(1), float(total));
        EXPECT_NEAR(number(table, "EditField2", 1), 0.148925 * total, 1e-6 * total);
    }
}

TEST_F(MirrorGroups, TheLigandAcidsTotalNeverStandsForTheTablesTotalMetal)
{
    // Two series of the metal-ligand type 17, with the ligand acid's dialog
    // and the table open: the table's total is the metal's, whichever
    // series the metal-ligand dialog steps to.
    QWidget* kf = chloride(true, false, true);
    QWidget* table = window("WindowAlpha");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(textof(table, "EditField4"), "0.01");
    M.overlaymode = 1;
    M.seriescount = 2;
    M.kftext(textrows::KfTotalMetal, 2) = QStringLiteral("0.02");
    M.katext(textrows::KaTotalAcid, 2) = QStringLiteral("0.5");
    M.katext(textrows::KaTotalAcid, 1) = QStringLiteral("0.7");
    WindowKf::ifopen()->repaintdialog();

    pressin(kf, "PushButton3"); // ">"
    ASSERT_EQ(M.editseries, 2);
    EXPECT_EQ(textof(window("WindowKa"), "EditField1"), "0.5");
    EXPECT_EQ(textof(table, "EditField4"), "0.02");
    pressin(kf, "PushButton2"); // "<"
    EXPECT_EQ(textof(table, "EditField4"), "0.01");
}

TEST_F(MirrorGroups, MetalChargeTypedInTheBufferDialogReachesTheMetalDialogAtOnce)
{
    QWidget* kf = chloride(false, true, false);
    QWidget* buffer = window("WindowBufferKf");
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(textof(buffer, "EditField10"), "+2");

    typein(buffer, "EditField10", "+3");
    EXPECT_EQ(textof(kf, "EditField14"), "+3");

    // Typed into the metal-ligand dialog, it reaches the buffer dialog when
    // stored.
    typein(kf, "EditField14", "+1");
    EXPECT_EQ(textof(buffer, "EditField10"), "+3");
    pressin(kf, "PushButton4");
    EXPECT_EQ(textof(buffer, "EditField10"), "+1");
    EXPECT_EQ(M.metalcharge(1), 1);
}
