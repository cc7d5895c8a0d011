// The second-ligand and buffer dialog: its controls and modes, the
// side-reaction formation function and the buffer pH against hand-worked
// values, data set 0, the text record, the examples and the faults it must
// not have.
#include "fractions_fixture.h"

#include "core/activity.h"
#include "render/surface.h"
#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>

#include <cmath>

// Helpers over the shared model M and the one open buffer dialog. The tests set M's flags first,
// open the window, type and apply, then check both M and the controls, since a result can be right
// in one and stale in the other.
class BufferDialog : public FractionsTest {
protected:
    // The plot type selects the dialog's captions and controls, so it is set in M before
    // instance() opens the window. A test that wants another mode closes the dialog before calling
    // this again.
    WindowBufferKf* openbuffer(int plottype)
    {
        // The count is forced to 1 here; a test with two series has to set it again after opening.
        M.plottype = plottype;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowBufferKf::instance();
    }

    // Fills the dialog's fields 1..12 (nullptr leaves one as it is) and applies.
    void fill(WindowBufferKf* w, std::initializer_list<const char*> texts)
    {
        // Counts from 1 to match the field names. A nullptr still uses up its number, while an
        // empty text clears the field; fields past the end of the list keep their text.
        int i = 1;
        for (const char* t : texts) {
            if (t)
                typein(w, QStringLiteral("EditField%1").arg(i), QString::fromLatin1(t));
            ++i;
        }
        pressin(w, "PushButton4");
    }

    // The Davies coefficient of charge z at I = 0.1, worked by hand:
    // log10 gamma = -z^2 (0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I).
    static double gamma01(int z)
    {
        // At I = 0.1 this is 0.316228, so log10 gamma is -0.107529 for charge 1 (gamma 0.7807) and
        // four times that for charge 2 (gamma 0.371436).
        const double r = std::sqrt(0.1);
        // The 0.015 is 0.15 x 0.1. The charge enters squared, so its sign makes no difference.
        return std::pow(10.0, -z * z * (0.51 * r / (1 + r) - 0.015));
    }
};

// Its controls as its table gives them: a test over every window
// (everywindow_test.cpp).
TEST_F(BufferDialog, CreationStatesAndTabOrder)
{
    // Built directly, not through instance(), so the checks see a window that no test step has
    // filled or applied.
    WindowBufferKf w;
    EXPECT_EQ(w.windowTitle(), "Other Metal Formation Constants");
    EXPECT_EQ(w.size(), QSize(370, 405));
    for (QLineEdit* f : { control<QLineEdit>(&w, "EditField10"),
             control<QLineEdit>(&w, "EditField11"), control<QLineEdit>(&w, "EditField12") })
        EXPECT_EQ(f->text(), "0");
    EXPECT_TRUE(control<QLineEdit>(&w, "EditField1")->text().isEmpty());
    EXPECT_FALSE(control<QCheckBox>(&w, "CheckboxLogK")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(&w, "Checkboxf")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(&w, "Checkboxf")->font().italic());
    EXPECT_TRUE(control<QLabel>(&w, "StaticText13")->font().bold());
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton4")->isDefault());
    EXPECT_EQ(control<QLabel>(&w, "StaticText24")->text(), "charge on the\nbuffer ligand");

    // Tab visits the twelve fields by number.
    QWidget* at = control<QLineEdit>(&w, "EditField1");
    for (int i = 2; i <= 12; ++i) {
        at = at->nextInFocusChain();
        // The focus chain also holds widgets that Tab passes over, such as labels. Anything that
        // does take Tab stops the walk, so a check box or button between two fields fails the name
        // check.
        while (!(at->focusPolicy() & Qt::TabFocus))
            at = at->nextInFocusChain();
        EXPECT_EQ(at->objectName(), QStringLiteral("EditField%1").arg(i));
    }
}

TEST_F(BufferDialog, OpensLeftOfTheAcidBaseDialogAndLabelsIt)
{
    WindowKa* ka = openfor(13);
    // Moved before the buffer dialog opens, because the opening takes its place from where this
    // window stands then.
    ka->move(700, 80);
    const int left = ka->geometry().left();
    // Asserted first, so that the label seen later is known to come from the opening of the buffer
    // dialog.
    ASSERT_FALSE(shownnow("Label10"));
    WindowBufferKf* w = WindowBufferKf::instance();
    EXPECT_TRUE(M.windowbufferkfopen);
    // 370 is the dialog's own width and 4 the gap: with the acid-base dialog's left edge at 700 it
    // lands at 326.
    EXPECT_EQ(w->geometry().left(), left - 370 - 4);
    EXPECT_EQ(w->geometry().top(), ka->geometry().top());
    EXPECT_TRUE(shownnow("Label10")) << "Solution pH controlled by buffer.";
    EXPECT_EQ(w->windowTitle(), "Metal and Buffer Equilibria");
    EXPECT_EQ(control<QLabel>(w, "StaticText8")->text(), "Log K values (leave blank if no value)");
    pressin(w, "PushButton1");
    EXPECT_FALSE(M.windowbufferkfopen);
    EXPECT_FALSE(shownnow("Label10"));

    // Too little room on the left: from 200 the same sum gives -174, so the dialog is expected
    // where fittedplace() puts it for x = 0.
    ka->move(200, 80);
    // The dialog was closed above, so the pointer is fetched anew and the old one is not used
    // again.
    w = WindowBufferKf::instance();
    EXPECT_EQ(w->geometry().left(), fittedplace(w, { 0, ka->geometry().top() }).x());
}

TEST_F(BufferDialog, CaptionsByMode)
{
    // Set before opening, since the heading checked below is chosen from this flag when the window
    // opens.
    M.kflog(1) = 0;
    WindowBufferKf* w = openbuffer(11);
    EXPECT_EQ(w->windowTitle(), "Other Metal Formation Constants");
    EXPECT_EQ(control<QLabel>(w, "StaticText1")->text(), "Other ligand, mol/L");
    EXPECT_EQ(control<QLabel>(w, "StaticText24")->text(), "Charge on          other ligand");
    for (const char* n :
        { "StaticText10", "Label9", "StaticText9", "EditField2", "EditField3", "LabelpH" })
        EXPECT_FALSE(shownin(w, n)) << n;
    EXPECT_EQ(control<QLabel>(w, "StaticText8")->text(),
        "K values (may use E notation, leave blank if no value)")
        << "the heading follows Log K off, though the box did not change";
    EXPECT_TRUE(
        control<QLabel>(w, "StaticText13")->text().startsWith("Other formation function = "));
    // Closed so that mode 16 is taken up by a new opening and not by the window still showing mode
    // 11.
    WindowBufferKf::closeifopen();

    w = openbuffer(16);
    EXPECT_EQ(w->windowTitle(), "Other Metal Formation Constants");
    EXPECT_EQ(control<QLabel>(w, "StaticText1")->text(), "Buffer base form, mol/L");
    EXPECT_TRUE(shownin(w, "EditField3"));
    EXPECT_TRUE(
        control<QLabel>(w, "StaticText13")->text().startsWith("Buffer formation function = "));
}

namespace {

// One row of constants with its expected sum. Constants missing from the end of kf are typed as
// empty fields, so a row needs only as many as it uses.
struct FormationCase {
    const char* what;
    bool logmode;
    const char* base;
    std::vector<const char*> kf; // Kf1..
    double fo; // worked by hand
    // The number of the last filled constant, gaps included: "2", "", "3" gives 3 although only
    // the first term adds to the sum.
    int nsteps;
};

} // namespace

TEST_F(BufferDialog, FormationFunctionByHand)
{
    // Fo = 1 + beta1 [L] + beta2 [L]^2 + ..., beta_i = Kf1 ... Kf_i.
    const FormationCase cases[] = {
        { "no constants", true, "0.1", {}, 1.0, 0 },
        { "log Kf1 2 at 0.1: 1 + 10", true, "0.1", { "2" }, 11.0, 1 },
        { "log 2, 1 at 0.1: 1 + 10 + 1000 x 0.01", true, "0.1", { "2", "1" }, 21.0, 2 },
        { "Kf2 empty: beta2 = beta3 = 0", true, "0.1", { "2", "", "3" }, 11.0, 3 },
        { "K mode 2.5 at 0.1", false, "0.1", { "2.5" }, 1.25, 1 },
        // Co(II) with ammonia, six steps at 0.1 mol/L: 1 + 9.77237 + 31.6228
        // + 26.9153 + 11.7490 + 1.34896 + 0.0245471.
        { "cobalt ammines", true, "0.1", { "1.99", "1.51", "0.93", "0.64", "0.06", "-0.74" },
            82.43298, 6 },
    };
    for (const FormationCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a reset model, so the flags the dialog depends on are set again
        // before it opens.
        resetmodel();
        M.fieldsready = true;
        M.kflog(1) = c.logmode ? 1 : 0;
        WindowBufferKf* w = openbuffer(15);
        typein(w, "EditField1", c.base);
        for (int i = 0; i < 6; ++i)
            typein(w, QStringLiteral("EditField%1").arg(4 + i),
                i < int(c.kf.size()) ? QString::fromLatin1(c.kf[i]) : QString());
        // The six constants sit in fields 4 to 9, and nothing is checked until Apply has stored
        // and summed them.
        pressin(w, "PushButton4");
        // The tolerance is relative, one part in a million, so it suits sums from 1 to 82.
        EXPECT_NEAR(M.formationsum, c.fo, c.fo * 1e-6);
        EXPECT_EQ(M.nsteps(0), c.nsteps);
        // "Buffer formation function = " is 28 characters long, so mid(28) leaves just the number.
        // The "Other formation function = " of the other-ligand mode is one shorter, so this cut
        // holds for the buffer modes only.
        EXPECT_NEAR(
            numtext::val(control<QLabel>(w, "StaticText13")->text().mid(28)), c.fo, c.fo * 1e-6);
        EXPECT_EQ(M.sidefactor(0), 1.0);
        EXPECT_EQ(M.sidefactor(1), 1.0) << "the metal-ligand dialog is not open: no side factor";
        WindowBufferKf::closeifopen();
    }
}

TEST_F(BufferDialog, ActivityCorrectedSideReaction)
{
    // Cu+2 with Cl-, K1 = 2.5 at 0.1 mol/L and I = 0.1: the term is
    // K1 [L] gamma2 gamma1 / gamma1 = 0.25 x 0.371436, so Fo = 1.092859.
    M.kflog(1) = 0;
    // Set before opening, so the window comes up with its f box ticked and the charge fields
    // shown.
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    WindowBufferKf* w = openbuffer(17);
    EXPECT_TRUE(control<QCheckBox>(w, "Checkboxf")->isChecked());
    EXPECT_TRUE(shownin(w, "EditField11"));
    fill(w,
        { "0.1", nullptr, nullptr, "2.5", nullptr, nullptr, nullptr, nullptr, nullptr, "+2", "-1",
            "0.1" });
    // The free ion has charge 2 and both the ligand and the 1:1 complex have charge 1, so the last
    // two coefficients cancel and gamma2 alone remains.
    EXPECT_NEAR(M.formationsum, 1.0 + 0.25 * gamma01(2), 1e-6);
    // Index 0 holds the buffer's own data set; index 1 is the series. The activity flag has to
    // reach both.
    EXPECT_EQ(M.metalcharge(0), 2);
    EXPECT_EQ(M.ligandcharge(0), -1);
    EXPECT_EQ(M.activity(0), 1);

    // The f box off: the plain 1 + 0.25.
    control<QCheckBox>(w, "Checkboxf")->setChecked(false);
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_FALSE(shownin(w, "EditField11"));
    EXPECT_NEAR(M.formationsum, 1.25, 1e-6);
}

TEST_F(BufferDialog, BufferpHByHand)
{
    // Ammonia buffer, 0.1 and 0.1 mol/L, log Ka -9.244: [H+] = 10^-9.244.
    WindowKa* ka = openfor(13);
    // Opened with instance() rather than openbuffer(), so the mode set up by openfor(13) stays and
    // the acid-base dialog is there to receive the pH.
    WindowBufferKf* w = WindowBufferKf::instance();
    fill(w, { "0.1", "0.1", "-9.244" });
    // With acid and base equal their ratio is 1 and [H+] is Ka itself, about 5.70e-10; the
    // tolerance is some 2e-5 of that.
    EXPECT_NEAR(M.hchosen(1), std::pow(10.0, -9.244), 1e-14);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH = 9.244");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), "9.244")
        << "the acid-base dialog's fixed pH";
    EXPECT_TRUE(shownin(w, "Label9"));
    EXPECT_FALSE(shownin(w, "LabelpH"));

    // An acetate buffer (base charge -1, acid form neutral) at I = 0.1:
    // pH = 4.76 + 2 log10 gamma1 = 4.545.
    M.activity(1) = 1;
    w->wDavies(1);
    fill(w,
        { "0.1", "0.1", "-4.76", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "0", "-1",
            "0.1" });
    // Checks the hand-worked figure, not the dialog. The neutral acid has coefficient 1, so [H+] =
    // Ka [HA] / ([A-] gamma1^2), and pH = 4.76 - 2 x 0.107529 = 4.545.
    EXPECT_NEAR(4.76 + 2 * std::log10(gamma01(1)), 4.545, 5e-4);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH = 4.545");
}

namespace {

// A buffer from which no pH can be had, as the texts typed into fields 1 to 3.
struct BadBuffer {
    const char* what;
    const char* base;
    const char* acid;
    const char* logka; // nullptr: no Ka ever stored
};

} // namespace

TEST_F(BufferDialog, UnusableBufferKeepsTheSeriesHydrogenIon)
{
    const BadBuffer cases[] = {
        { "no base form", "0", "0.1", "-9.244" },
        { "base form empty", "", "0.1", "-9.244" },
        { "negative acid form", "0.1", "-0.1", "-9.244" },
        { "no Ka", "0.1", "0.1", nullptr },
        { "acid form not finite", "0.1", "1e999", "-9.244" },
    };
    for (const BadBuffer& c : cases) {
        SCOPED_TRACE(c.what);
        resetmodel();
        M.fieldsready = true;
        // The model's [H+] and the acid-base dialog's text are both given a known value, because
        // each could be overwritten without the other.
        M.hchosen(1) = 1e-7;
        WindowKa* ka = openfor(14);
        type("EditField11", "7.000");
        WindowBufferKf* w = WindowBufferKf::instance();
        // fill() skips a nullptr, so a missing Ka is passed as an empty text.
        fill(w, { c.base, c.acid, c.logka ? c.logka : "" });
        EXPECT_DOUBLE_EQ(M.hchosen(1), 1e-7);
        // LabelpH is the warning and Label9 its counterpart for a usable buffer: exactly one of
        // them may show.
        EXPECT_TRUE(shownin(w, "LabelpH"));
        EXPECT_FALSE(shownin(w, "Label9"));
        EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH =");
        EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), "7.000") << "nothing passed on";
        // The buffer dialog goes first, while the acid-base dialog it passes its pH to is still
        // open.
        WindowBufferKf::closeifopen();
        WindowKa::closeifopen();
    }

    // An acid form of 0 is a buffer of [H+] = 0: written, and the pH text
    // is the 14.000 of no hydrogen ion.
    resetmodel();
    M.fieldsready = true;
    WindowBufferKf* w = openbuffer(14);
    fill(w, { "0.1", "0", "-9.244" });
    // [H+] = Ka x acid / base, so an acid form of 0 gives exactly 0, whereas a base form of 0
    // would be a division by zero and is refused above.
    EXPECT_EQ(M.hchosen(1), 0.0);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH = 14.000");
    WindowBufferKf::closeifopen();

    // Other-ligand mode fixes no pH: the series' [H+] stays.
    M.hchosen(1) = 1e-7;
    w = openbuffer(12);
    fill(w, { "0.1", "0.1", "-9.244" });
    EXPECT_DOUBLE_EQ(M.hchosen(1), 1e-7);
    EXPECT_FALSE(shownin(w, "LabelpH"));
}

TEST_F(BufferDialog, LigandChargeBeyondTheActivityTable)
{
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    WindowBufferKf* w = openbuffer(15);
    fill(w,
        { "0.1", "0.1", "-4.76", "1", nullptr, nullptr, nullptr, nullptr, nullptr, "+2", "-1",
            "0.1" });
    // A valid charge has to be stored first, or the later check that the refused one left it alone
    // would prove nothing.
    ASSERT_EQ(M.ligandcharge(0), -1);
    ASSERT_TRUE(boxes.isEmpty());

    // 11 is refused with the metal-ligand dialog's message; corrections go off.
    typein(w, "EditField11", "11");
    pressin(w, "PushButton4");
    EXPECT_EQ(
        boxes, QStringList { "A ligand charge of 11 is too large for activity corrections!" });
    EXPECT_EQ(M.ligandcharge(0), -1) << "refused";
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_EQ(M.activity(0), 0);
    EXPECT_FALSE(control<QCheckBox>(w, "Checkboxf")->isChecked());
    EXPECT_TRUE(shownin(w, "EditField11")) << "the refused charge stays in reach";
    EXPECT_FALSE(shownin(w, "EditField12")) << "the other activity controls are hidden";

    // Charge 10 is in the table, its acid form (11) is not: the pH is then
    // computed without coefficients, and nothing reads past the table.
    boxes.clear();
    // The refusal switched corrections off, so they are turned on again in M and in the window
    // before charge 10 is tried.
    M.activity(1) = 1;
    w->wDavies(1);
    typein(w, "EditField11", "10");
    EXPECT_NO_THROW(pressin(w, "PushButton4"));
    EXPECT_EQ(M.ligandcharge(0), 10);
    // Acid and base are equal, so without coefficients the pH is the pKa itself.
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH = 4.760");

    // With corrections off a charge out of the table is not stored either,
    // and no message is shown for a field the user cannot see.
    control<QCheckBox>(w, "Checkboxf")->setChecked(false);
    // Emptied after the box is unticked, so only a message raised by Apply would be found.
    boxes.clear();
    // The field is hidden now, so its text is set directly instead of being typed. The minus sign
    // shows that the limit is on the size of the charge.
    control<QLineEdit>(w, "EditField11")->setText(QStringLiteral("-12"));
    pressin(w, "PushButton4");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(M.ligandcharge(0), 10);
}

TEST_F(BufferDialog, StoreAndRetrieveTheTextRecord)
{
    M.seriescount = 2;
    WindowBufferKf* w = openbuffer(15);
    // openbuffer() has just set the count to 1, so the second series is put back.
    M.seriescount = 2;
    M.datanote(5) = QStringLiteral("my buffer");
    fill(w,
        { "0.2", "0.1", "-9", "2", nullptr, nullptr, nullptr, nullptr, nullptr, "1.7", "-2.9",
            "0.05" });
    // Slot 0 of a record holds the data note and slots 1 to 12 the fields' texts, the second index
    // being the series.
    EXPECT_EQ(M.buffertext(0, 1), "my buffer");
    EXPECT_EQ(M.buffertext(1, 1), "0.2");
    EXPECT_EQ(M.buffertext(3, 1), "-9");
    EXPECT_EQ(M.buffertext(10, 1), "1.7");
    EXPECT_EQ(M.buffertext(12, 1), "0.05");
    // Only the number is cut to a whole charge. The record keeps "1.7" and "-2.9" as typed, which
    // is why field 11 shows "-2.9" again further down.
    EXPECT_EQ(M.metalcharge(0), 1) << "truncated toward zero";
    EXPECT_EQ(M.ligandcharge(0), -2);
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.05f);
    // With Log K on, the -9 is an exponent. Ka is kept as a float, hence the float comparison.
    EXPECT_FLOAT_EQ(M.ka(0, 0), 1e-9f);

    // An emptied Ka field is no Ka: no buffer pH, and the warning.
    typein(w, "EditField3", "");
    pressin(w, "PushButton4");
    EXPECT_EQ(M.ka(0, 0), 0.0f);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH =");
    EXPECT_TRUE(shownin(w, "LabelpH"));
    // A text that is not a number is refused: the field is marked and the
    // Ka stored before stays. Ka 1e-9, acid/base 1/2: pH 9.301.
    typein(w, "EditField3", "-9");
    pressin(w, "PushButton4");
    typein(w, "EditField3", "abc");
    pressin(w, "PushButton4");
    EXPECT_FLOAT_EQ(M.ka(0, 0), 1e-9f);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH = 9.301");
    EXPECT_FALSE(fieldmark(control<QLineEdit>(w, "EditField3")).isEmpty());
    typein(w, "EditField3", "");
    pressin(w, "PushButton4");

    // Series 2 has its own record; series 1 comes back as typed.
    M.buffertext(1, 2) = QStringLiteral("0.5");
    M.buffertext(4, 2) = QStringLiteral("3");
    // Slot 12 of this record is left unset: field 12 has to take its value from the series' ionic
    // strength.
    M.ionicstrength(2) = 0.2f;
    // The edited series and the argument of retrieve() are changed together, here and on the way
    // back.
    M.editseries = 2;
    w->retrieve(2);
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), "0.5");
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "");
    EXPECT_EQ(control<QLineEdit>(w, "EditField12")->text(), "0.2")
        << "the series' own ionic strength";
    // Log Kf1 = 3 and 0.5 mol/L give 1 + 1000 x 0.5 = 501, so retrieve() has to compute as well as
    // fill the fields.
    EXPECT_NEAR(M.formationsum, 1 + 1000 * 0.5, 1e-3);
    M.editseries = 1;
    w->retrieve(1);
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), "0.2");
    EXPECT_EQ(control<QLineEdit>(w, "EditField11")->text(), "-2.9");
    EXPECT_EQ(M.datanote(5), "my buffer");
}

TEST_F(BufferDialog, OpeningKeepsTheSeriesIonicStrength)
{
    // A series whose ionic strength was set in the acid-base dialog, and
    // no buffer record yet: opening the buffer dialog must not wipe it.
    M.activity(1) = 1;
    openfor(13);
    type("EditField13", "0.05");
    press("PushButton4");
    // The value must have reached the model before the second dialog opens, or there would be
    // nothing to wipe.
    ASSERT_FLOAT_EQ(M.ionicstrength(1), 0.05f);
    WindowBufferKf* w = WindowBufferKf::instance();
    EXPECT_EQ(control<QLineEdit>(w, "EditField12")->text(), "0.05");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.05f);
    EXPECT_EQ(named<QLineEdit>("EditField13")->text(), "0.05");

    // The buffer's ionic strength reaches the acid-base dialog as typed.
    typein(w, "EditField12", "0.2");
    EXPECT_EQ(named<QLineEdit>("EditField13")->text(), "0.2");
    // The link runs both ways, and neither direction waits for Apply.
    type("EditField13", "0.3");
    EXPECT_EQ(control<QLineEdit>(w, "EditField12")->text(), "0.3");
}

TEST_F(BufferDialog, ExamplesAndClear)
{
    // Holds both marks at which the example cuts the note, " plus" and a comma; the first of them
    // decides, leaving "Cu+2 with NH3".
    M.datanote(1) = QStringLiteral("Cu+2 with NH3 plus more, and more");
    M.datanote(0) = QStringLiteral("NH4+");
    // Together with the note "NH4+" this sets up the titrant part that the plot title is expected
    // to carry.
    M.alphan(1) = 0.5f;
    WindowBufferKf* w = openbuffer(13);
    pressin(w, "BevelButtonExample");
    const QStringList logforms = { "0.1", "0.1", "-9.244", "1.99", "1.51", "0.93", "0.64", "0.06",
        "-0.74", "+2", "0", "0.1" };
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(textof(w, QStringLiteral("EditField%1").arg(i)), logforms[i - 1]) << i;
    EXPECT_EQ(M.noteleft(5), 202);
    EXPECT_EQ(M.datanote(5), "Co+2 with NH3");
    EXPECT_EQ(M.datanote(1), "Cu+2 with NH3");
    EXPECT_EQ(M.plottitle(1),
        "Cu+2 with NH3, NH4+ titrant protonation, Co+2 with NH3 buffer complexation");
    // These are the cobalt ammine constants of FormationFunctionByHand, so the sum is the same.
    EXPECT_NEAR(M.formationsum, 82.43298, 1e-3);
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH = 9.244");

    // K forms with the Log K box off.
    control<QCheckBox>(w, "CheckboxLogK")->setChecked(false);
    EXPECT_EQ(M.kflog(1), 0);
    pressin(w, "BevelButtonExample");
    // Starts at field 3, the Ka, because the two concentrations do not depend on the Log K box.
    const QStringList kforms = { "5.70e-10", "98", "32", "8.5", "4.4", "1.2", "0.18" };
    for (int i = 3; i <= 9; ++i)
        EXPECT_EQ(textof(w, QStringLiteral("EditField%1").arg(i)), kforms[i - 3]) << i;
    // Each term is the one before times the next K times 0.1: 9.8, then 9.8 x 32 x 0.1 = 31.36,
    // and so on. The K forms are rounded, so the sum is near 81.977 and not 82.433.
    EXPECT_NEAR(M.formationsum, 1 + 9.8 + 31.36 + 26.656 + 11.72864 + 1.40744 + 0.02533, 1e-3);

    // clear empties the constants and concentrations only.
    M.activity(1) = 1;
    w->wDavies(1);
    pressin(w, "BevelButtonClear");
    for (int i = 1; i <= 9; ++i)
        EXPECT_TRUE(textof(w, QStringLiteral("EditField%1").arg(i)).isEmpty()) << i;
    EXPECT_EQ(control<QLineEdit>(w, "EditField10")->text(), "+2");
    EXPECT_EQ(control<QLineEdit>(w, "EditField12")->text(), "0.1");
    EXPECT_FALSE(control<QCheckBox>(w, "Checkboxf")->isChecked());
    EXPECT_EQ(M.activity(1), 0);
    EXPECT_TRUE(M.datanote(5).isEmpty());
    EXPECT_EQ(M.plottitle(1), "Cu+2 with NH3, NH4+ titrant protonation");
    // With no constants only the leading 1 is left, so the comparison can be exact.
    EXPECT_EQ(M.formationsum, 1.0);
}

namespace {

// A plot type, the metal-ligand note before the example is pressed, and the note expected after
// it.
struct TrimCase {
    int type;
    const char* note;
    const char* after;
};

} // namespace

TEST_F(BufferDialog, ExampleTrimsTheMetalLigandNote)
{
    // The cut falls just before " plus" or the comma, leaving 13 characters in the first two rows.
    // A mark at the very start would leave an empty note, so nothing is cut, and mode 11 adds a
    // ligand without touching the note.
    const TrimCase cases[] = {
        { 15, "Cu+2 with NH3 plus Cl-", "Cu+2 with NH3" },
        { 15, "Cu+2 with NH3, more", "Cu+2 with NH3" },
        { 15, " plus at the start", " plus at the start" },
        { 15, ", at the start", ", at the start" },
        { 11, "Cu+2 with NH3 plus Cl-", "Cu+2 with NH3 plus Cl-" },
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.note);
        resetmodel();
        M.fieldsready = true;
        M.datanote(1) = QString::fromLatin1(c.note);
        WindowBufferKf* w = openbuffer(c.type);
        pressin(w, "BevelButtonExample");
        EXPECT_EQ(M.datanote(1), c.after);
        EXPECT_EQ(M.datanote(5), "Cu+2 with Cl-");
        // Only the end is compared, since the title begins with the note, which differs from row
        // to row.
        EXPECT_TRUE(M.plottitle(1).endsWith(c.type == 11 ? "Cu+2 with Cl- additional complexation"
                                                         : "Cu+2 with Cl- buffer complexation"));
        WindowBufferKf::closeifopen();
    }
}

TEST_F(BufferDialog, PaintOnlyPaintsAndEnterApplies)
{
    // Put into the record before opening, which retrieves it as the note that drawlabels() then
    // draws.
    M.buffertext(0, 1) = QStringLiteral("Co+2 with NH3"); // the series' data note
    WindowBufferKf* w = openbuffer(13);
    // Records the drawn text instead of pixels. The pieces of a label are parted by bars in its
    // log, so labels are searched for piece by piece.
    RecordingSurface g;
    g.setTextSize(20);
    w->drawlabels(g);
    const QString log = g.textLog();
    EXPECT_TRUE(log.contains("K|a")) << log.toStdString();
    EXPECT_TRUE(log.contains("K|f|6")) << log.toStdString();
    EXPECT_TRUE(log.contains("N|H|3")) << "the data note";
    // Changed while the window stays open: drawlabels() must go by the plot type at the time of
    // drawing. The log is cleared next, or the earlier K|a would still be found.
    M.plottype = 11;
    g.clear();
    w->drawlabels(g);
    EXPECT_FALSE(g.textLog().contains("K|a"));

    // False is a marker: a paint that ran the fill or process steps could set it again. The plot
    // type has also changed since opening, so captions redone by the paint could show in the
    // title.
    M.fieldsready = false;
    const QString title = w->windowTitle();
    QImage image(w->size(), QImage::Format_ARGB32);
    w->render(&image);
    EXPECT_FALSE(M.fieldsready);
    EXPECT_EQ(w->windowTitle(), title);
    // Restored before typing, so that the fields and Apply work as in normal use.
    M.fieldsready = true;

    typein(w, "EditField4", "2");
    typein(w, "EditField1", "0.1");
    // Return in a field presses the default button, PushButton4, giving 1 + 10^2 x 0.1 = 11.
    QTest::keyClick(control<QLineEdit>(w, "EditField1"), Qt::Key_Return);
    EXPECT_NEAR(M.formationsum, 11.0, 1e-5) << "Enter pressed Apply";
}

namespace {
// A message handler is a plain function and can capture nothing, so it collects into this list,
// which outlives the test and is cleared before use.
QStringList traced;
void tracehandler(QtMsgType, const QMessageLogContext&, const QString& text)
{
    traced << text;
}
} // namespace

TEST_F(BufferDialog, TraceLinesOfBothWindows)
{
    // Switched on before either window exists, because the lines wanted come from their opening.
    M.tracking = true;
    traced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(tracehandler);
    openbuffer(15);
    M.plottype = 17;
    WindowAlpha::instance();
    // The previous handler is put back before the checks, so neither they nor later tests write
    // into the list.
    qInstallMessageHandler(previous);
    // Each line must match a whole message; their order and further messages are not checked.
    for (const char* line :
        { "Tracking on: WindowBufferKf.Opening", "Tracking on: WindowBufferKf.retrieve, 1",
            "Tracking on: WindowBufferKf.process", "Tracking on: WindowBufferKf.store, 1",
            "Tracking on: WindowBufferKf.wDavies, 1", "Tracking on: WindowAlpha.Opening",
            "Tracking on: WindowAlpha.retrieve, 1", "Tracking on: WindowAlpha.process" })
        EXPECT_TRUE(traced.contains(QString::fromLatin1(line))) << line;
}
