// The fraction table as a window: its creation states, where it opens, the
// fractions it computes at a chosen pH or pL (against hand-worked values),
// the inputs it keeps in step with the acid-base dialog, and what its paint
// draws.
#include "fractions_fixture.h"

#include "render/surface.h"
#include "ui/common/door.h"
#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"

#include <QImage>
#include <QPushButton>

#include <cmath>

class AlphaTable : public FractionsTest {
protected:
    // A metal-ligand series made in the model: two steps K1 = 1e4, K2 = 1e3.
    WindowAlpha* metaltable(int plottype = 17)
    {
        M.plottype = plottype;
        M.seriescount = 1;
        M.editseries = 1;
        M.nsteps(1) = 2;
        M.kf(1, 1) = 1e4;
        M.kf(2, 1) = 1e3;
        M.metalconc(1) = 0.01f;
        M.answer = QStringLiteral("3.5");
        return WindowAlpha::instance();
    }
};

// The generic checks of the window (its controls as its table gives them,
// a paint that only paints) are tests over every window
// (everywindow_test.cpp); what only this table shows stays here.

TEST_F(AlphaTable, CreationStates)
{
    WindowAlpha w; // built, not opened: the creation states
    EXPECT_EQ(findcontrol(&w, "StaticText2", 0), nullptr) << "the set has no member 0";
    EXPECT_EQ(control<QLabel>(&w, "StaticText2", 7)->text(), "0");
    EXPECT_EQ(control<QLabel>(&w, "StaticText2", 7)->y(), 79);

    EXPECT_EQ(w.windowTitle(), "Acid Dissociation");
    EXPECT_EQ(w.size(), QSize(370, 510));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(control<QLabel>(&w, "StaticText3")->text(), "Chosen pH");
    EXPECT_EQ(control<QLabel>(&w, "StaticText4")->text(), "Total A, mol/L");
    EXPECT_EQ(control<QLabel>(&w, "StaticText5")->text(), "Dissociation Function, Do");
    EXPECT_EQ(control<QLabel>(&w, "StaticText10")->text(), "Chosen ionic\nstrength");
    EXPECT_EQ(
        control<QLabel>(&w, "LabelExample")->text(), "See menu Definitions/fractions for details.");
    EXPECT_FALSE(control<QLabel>(&w, "Label1")->isEnabled()) << "the Live Edit marks are dimmed";
    for (QPushButton* b :
        { control<QPushButton>(&w, "PushButton1"), control<QPushButton>(&w, "BevelButtonKeep") })
        EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(M.windowalphaopen);

    // Tab: the inputs, then the table row by row, then the summary fields.
    QWidget* at = control<QLineEdit>(&w, "EditField3");
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at->isHidden())
            at = at->nextInFocusChain();
        seen << at->objectName() + at->property("index").toString();
    }
    EXPECT_EQ(seen,
        QStringList({ "EditField4", "EditField10", "EditField20", "EditField11", "EditField21" }));
}

TEST_F(AlphaTable, OpensBesideTheAcidBaseDialog)
{
    WindowKa* ka = phosphoric();
    ka->move(600, 90);
    const QRect parent = ka->geometry();
    press("PushButton6"); // Show Table
    WindowAlpha* table = WindowAlpha::ifopen();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(M.windowalphaopen);
    EXPECT_EQ(table->geometry().left(), parent.left() - 370 - 4);
    EXPECT_EQ(table->geometry().top(), parent.top());
    EXPECT_EQ(control<QLabel>(table, "LabelExample")->text(),
        "See menu Definitions/Acid alpha fractions for details.");

    // Show Table again brings no second table; the shell's close-all closes it.
    press("PushButton6");
    EXPECT_EQ(WindowAlpha::ifopen(), table);
    dialogs::act(dialogs::Window::Alpha, dialogs::Action::Close);
    EXPECT_FALSE(M.windowalphaopen);

    // A parent nearer the left edge than its width puts the table at 0, or
    // as near as its frame allows.
    ka->move(100, 50);
    press("PushButton6");
    ASSERT_NE(WindowAlpha::ifopen(), nullptr);
    EXPECT_EQ(WindowAlpha::ifopen()->geometry().left(),
        fittedplace(WindowAlpha::ifopen(), { 0, ka->geometry().top() }).x());
    EXPECT_EQ(WindowAlpha::ifopen()->geometry().top(), ka->geometry().top());

    // The acid-base keep button in types 7 and 8 shows the table first.
    WindowAlpha::closeifopen();
    press("BevelButtonKeep");
    EXPECT_TRUE(M.windowalphaopen);
}

TEST_F(AlphaTable, PhosphoricAcidAtpH72)
{
    // Worked by hand: h = 10^-7.2; the terms 1, K1/h, K1K2/h^2, K1K2K3/h^3
    // are 1, 10^5.05, 10^5.05, 10^-0.1; their sum Do = 224405.485.
    phosphoric();
    press("PushButton6");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(textof(t, "EditField3"), "7.2");
    EXPECT_EQ(textof(t, "EditField4"), "0.1");
    const double alpha[] = { 4.45622e-6, 0.499996, 0.499996, 3.53970e-6 };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(number(t, "EditField1", i), alpha[i], alpha[i] * 1e-4);
        EXPECT_NEAR(number(t, "EditField2", i), 0.1 * alpha[i], 0.1 * alpha[i] * 1e-4);
    }
    for (int i = 4; i < 8; ++i)
        EXPECT_TRUE(textof(t, "EditField1", i).isEmpty()) << i;
    EXPECT_NEAR(number(t, "EditField5"), 224405.485, 224405.485 * 1e-4);
    EXPECT_NEAR(number(t, "EditField6"), 1.4999986, 1e-5) << "protons lost";
    EXPECT_NEAR(M.hchosen(1), std::pow(10.0, -7.2), 1e-12);
    // Species names for the keep record, by protons held.
    EXPECT_EQ(M.acidspecies(3, 1), "H3A");
    EXPECT_EQ(M.acidspecies(2, 1), "H2A-");
    EXPECT_EQ(M.acidspecies(1, 1), "HA-2");
    EXPECT_EQ(M.acidspecies(0, 1), "A-3");
}

TEST_F(AlphaTable, TwoStepComplexAtpL35)
{
    // [L] = 10^-3.5: beta1 [L] = 3.16228, beta2 [L]^2 = 1, Fo = 5.16228;
    // delta = 0.19371, 0.61257, 0.19371; ligands gained exactly 1.
    WindowAlpha* t = metaltable();
    EXPECT_EQ(t->windowTitle(), "Metal Ligand Formation");
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen pL");
    EXPECT_EQ(control<QLabel>(t, "StaticText4")->text(), "Total M, mol/L");
    EXPECT_EQ(control<QLabel>(t, "StaticText5")->text(), "Formation Function, Fo");
    EXPECT_EQ(control<QLabel>(t, "StaticText6")->text(), "Ligands gained");
    for (const char* n : { "StaticText7", "EditField7", "StaticText8", "EditField8", "EditField9",
             "StaticText9", "StaticText11" })
        EXPECT_TRUE(shownin(t, n)) << n;
    EXPECT_EQ(textof(t, "EditField4"), "0.01");

    const double delta[] = { 0.19371, 0.61257, 0.19371 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(number(t, "EditField1", i), delta[i], 1e-5) << i;
        EXPECT_NEAR(number(t, "EditField2", i), 0.01 * delta[i], 1e-7) << i;
    }
    EXPECT_TRUE(textof(t, "EditField1", 3).isEmpty()) << "no side reaction: no extra row";
    EXPECT_NEAR(number(t, "EditField5"), 5.16228, 1e-4);
    EXPECT_NEAR(number(t, "EditField6"), 1.0, 1e-6);
    EXPECT_NEAR(number(t, "EditField7"), 3.16228e-4 + 0.01, 1e-8) << "Total L";
    EXPECT_NEAR(number(t, "EditField8"), 3.16228e-4, 1e-9) << "uncomplexed L";
    EXPECT_NEAR(number(t, "EditField9"), 3.16228e-4, 1e-9) << "[L]";

    // A second ligand whose formation function is 21 holds most of the
    // metal: sum 21 + 3.16228 + 1 = 25.16228, delta0 = 0.039742,
    // delta1 = 0.125675, the bound metal 20 / 25.16228 = 0.794841.
    M.sidefactor(1) = 21.0;
    t->process();
    EXPECT_NEAR(number(t, "EditField1", 0), 0.039742, 1e-6);
    EXPECT_NEAR(number(t, "EditField1", 1), 0.125675, 1e-6);
    EXPECT_NEAR(number(t, "EditField1", 3), 0.794841, 1e-6);
    EXPECT_NEAR(number(t, "EditField2", 3), 0.00794841, 1e-8);
    double sum = 0;
    for (int i = 0; i <= 3; ++i)
        sum += number(t, "EditField1", i);
    EXPECT_NEAR(sum, 1.0, 1e-9);

    // Half of the free ligand protonated: the note goes, the uncomplexed
    // ligand doubles.
    M.alphan(1) = 0.5f;
    t->process();
    EXPECT_FALSE(shownin(t, "StaticText11"));
    EXPECT_NEAR(number(t, "EditField8"), 2 * 3.16228e-4, 1e-9);
}

TEST_F(AlphaTable, EdgeRowsAndAnEmptyChosenValue)
{
    // A monoprotic-free "acid" (no constants): one species, fraction 1.
    M.plottype = 7;
    M.conc(1) = 0.05f;
    M.answer = QStringLiteral("5");
    WindowAlpha* t = WindowAlpha::instance();
    EXPECT_EQ(textof(t, "EditField1", 0), "1");
    EXPECT_NEAR(number(t, "EditField2", 0), 0.05, 1e-9);
    EXPECT_TRUE(textof(t, "EditField1", 1).isEmpty());

    // An empty chosen pH means [H+] = 1 mol/L.
    typein(t, "EditField3", "");
    EXPECT_DOUBLE_EQ(M.hchosen(1), 1.0);
    EXPECT_EQ(M.answer, "");

    // Left open under a type of neither mode: the rows empty, the summary
    // stays, a typed total stores nothing.
    const QString summary = textof(t, "EditField5");
    M.plottype = 5;
    typein(t, "EditField4", "0.7");
    EXPECT_TRUE(textof(t, "EditField1", 0).isEmpty());
    EXPECT_EQ(textof(t, "EditField5"), summary);
    EXPECT_FLOAT_EQ(M.conc(1), 0.05f);
    EXPECT_FLOAT_EQ(M.metalconc(1), 0.0f);
}

TEST_F(AlphaTable, InputsStayInStepWithTheAcidBaseDialog)
{
    WindowKa* ka = phosphoric();
    press("PushButton6");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);

    // The table's chosen pH reaches the dialog and the model, and recomputes.
    typein(t, "EditField3", "2.15");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), "2.15");
    EXPECT_EQ(M.answer, "2.15");
    EXPECT_NEAR(number(t, "EditField1", 0), 0.5, 1e-3) << "pH = pKa1: H3A and H2A- half each";

    // The dialog's chosen pH reaches the table, which recomputes at once.
    type("EditField11", "12.35");
    EXPECT_EQ(textof(t, "EditField3"), "12.35");
    EXPECT_NEAR(number(t, "EditField1", 3), 0.5, 1e-3);

    // Total concentration, both ways.
    typein(t, "EditField4", "0.2");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField1")->text(), "0.2");
    EXPECT_FLOAT_EQ(M.conc(1), 0.2f);
    EXPECT_NEAR(number(t, "EditField2", 3), 0.1, 2e-4);
    type("EditField1", "0.3");
    EXPECT_EQ(textof(t, "EditField4"), "0.3");
    EXPECT_FLOAT_EQ(M.conc(1), 0.3f);

    // Ionic strength, shown with activity corrections: into the dialog and the model.
    control<QCheckBox>(ka, "Checkboxf")->setChecked(true);
    EXPECT_TRUE(shownin(t, "Editfield10"));
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(),
        QStringLiteral("Chosen ") + QChar(0x2212) + "log[H+]");
    EXPECT_EQ(control<QLabel>(t, "StaticText8")->text(), "pH");
    typein(t, "Editfield10", "0.1");
    EXPECT_EQ(control<QLineEdit>(ka, "EditField13")->text(), "0.1");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
    // The activity row: pH = -log10([H+] gamma1), gamma1 = 0.780676 at I = 0.1.
    EXPECT_NEAR(number(t, "EditField8"), 12.35 - std::log10(0.780676), 1e-4);
    control<QCheckBox>(ka, "Checkboxf")->setChecked(false);
    EXPECT_FALSE(shownin(t, "Editfield10"));
    EXPECT_FALSE(shownin(t, "EditField8"));
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen pH");

    // Writes made while the guard is cleared store and copy nothing.
    M.fieldsready = false;
    control<QLineEdit>(t, "EditField4")->setText("9");
    M.fieldsready = true;
    EXPECT_FLOAT_EQ(M.conc(1), 0.3f);
    EXPECT_EQ(control<QLineEdit>(ka, "EditField1")->text(), "0.3");
}

TEST_F(AlphaTable, ChosenValueThatUnderflowsIsRefused)
{
    phosphoric();
    press("PushButton6");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    const double before = M.hchosen(1);
    ASSERT_NEAR(before, std::pow(10.0, -7.2), 1e-12);
    // Pasted, so that no shorter prefix is computed on the way.
    for (const char* bad : { "400", "-50", "1e999" }) {
        SCOPED_TRACE(bad);
        control<QLineEdit>(t, "EditField3")->setText(QString::fromLatin1(bad));
        EXPECT_DOUBLE_EQ(M.hchosen(1), before) << "the series keeps its [H+]";
        EXPECT_TRUE(shownin(t, "LabelpH"));
        EXPECT_EQ(control<QLabel>(t, "LabelpH")->text(), "pH out of range");
        EXPECT_FALSE(fieldmark(control<QLineEdit>(t, "EditField3")).isEmpty());
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(textof(t, "EditField1", i).isEmpty()) << "no numbers of another pH";
    }
    typein(t, "EditField3", "7");
    EXPECT_FALSE(shownin(t, "LabelpH"));
    EXPECT_NEAR(M.hchosen(1), 1e-7, 1e-15);

    // A pL whose [L] underflows single precision.
    WindowKa::closeifopen();
    WindowAlpha::closeifopen();
    resetmodel();
    M.fieldsready = true;
    t = metaltable(18);
    const float lbefore = M.lchosen(1);
    control<QLineEdit>(t, "EditField3")->setText(QStringLiteral("50"));
    EXPECT_EQ(M.lchosen(1), lbefore);
    EXPECT_EQ(control<QLabel>(t, "LabelpH")->text(), "pL out of range");
    EXPECT_TRUE(textof(t, "EditField1", 0).isEmpty());
    EXPECT_TRUE(shownin(t, "LabelpH"));
    typein(t, "EditField3", "40");
    EXPECT_FALSE(shownin(t, "LabelpH")) << "1e-40 is still a single (denormal)";
}

TEST_F(AlphaTable, RefusedChosenPhEmptiesTheTableAndSaysWhy)
{
    // Acetic acid, Ka = 10^-4.76, 0.1 mol/L, at pH 6; then each text typed
    // key by key into the cleared field, as a user does. Usable prefixes
    // ("1", "-4") are computed on the way; the text finally typed is
    // refused, and the table then shows no numbers of an earlier keystroke,
    // only the reason, and the plot marks no answer.
    WindowKa* ka = openfor(8);
    press("BevelButtonExample1");
    press("PushButton6");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(textof(t, "EditField3"), "6");
    const struct {
        const char* typed;
        const char* warning;
    } cases[] = {
        { "1e400", "pH out of range" },
        { "-400", "pH out of range" },
        { "abc", "pH is not a number" },
        { "1e", "pH is not a number" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typein(t, "EditField3", QString::fromLatin1(c.typed));
        ASSERT_TRUE(shownin(t, "LabelpH"));
        EXPECT_EQ(textof(t, "LabelpH"), QString::fromLatin1(c.warning));
        EXPECT_FALSE(fieldmark(control<QLineEdit>(t, "EditField3")).isEmpty());
        EXPECT_EQ(textof(t, "EditField3"), QString::fromLatin1(c.typed)) << "the text is kept";
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(textof(t, "EditField1", i).isEmpty()) << i;
            EXPECT_TRUE(textof(t, "EditField2", i).isEmpty()) << i;
        }
        EXPECT_TRUE(textof(t, "EditField5").isEmpty());
        EXPECT_TRUE(textof(t, "EditField6").isEmpty());
        EXPECT_EQ(M.answerstatus, 0);
        // The dialog's field mirrors what is typed; its Apply judges it.
        EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), QString::fromLatin1(c.typed));
    }
    // The acid-base dialog's Apply refuses the last text for the same reason.
    press("PushButton4");
    EXPECT_EQ(textof(ka, "LabelpH"), "pH is not a number");
    EXPECT_TRUE(shownnow("LabelpH"));
    EXPECT_EQ(M.answerstatus, 0);

    // A usable pH fills the table again: at pH = pKa alpha0 = alpha1 = 1/2,
    // 0.05 mol/L each, Do = 1 + Ka/[H+] = 2, half a proton lost.
    typein(t, "EditField3", "4.76");
    EXPECT_FALSE(shownin(t, "LabelpH"));
    EXPECT_TRUE(fieldmark(control<QLineEdit>(t, "EditField3")).isEmpty());
    EXPECT_NEAR(number(t, "EditField1", 0), 0.5, 1e-6);
    EXPECT_NEAR(number(t, "EditField1", 1), 0.5, 1e-6);
    EXPECT_NEAR(number(t, "EditField2", 1), 0.05, 1e-7);
    EXPECT_NEAR(number(t, "EditField5"), 2.0, 1e-5);
    EXPECT_NEAR(number(t, "EditField6"), 0.5, 1e-6);
    EXPECT_EQ(M.answerstatus, 1);
}

TEST_F(AlphaTable, BothDialogsJudgeAChosenPhByOneRule)
{
    // Acetic acid again. A pH whose [H+] a single holds is usable in both
    // dialogs (pH 20: alpha0 = [H+] / ([H+] + Ka) = 1e-20 / 1.7378e-5 =
    // 5.7544e-16); one whose [H+] it does not hold is refused by both.
    WindowKa* ka = openfor(8);
    press("BevelButtonExample1");
    press("PushButton6");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    const struct {
        const char* ph;
        bool usable;
    } cases[] = { { "20", true }, { "-30", true }, { "1e400", false }, { "50", false },
        { "-45", false }, { "14", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ph);
        const QString text = QString::fromLatin1(c.ph);
        // Typed into the table: the table's own judgement.
        control<QLineEdit>(t, "EditField3")->setText(text);
        EXPECT_EQ(shownin(t, "LabelpH"), !c.usable);
        EXPECT_EQ(control<QLineEdit>(ka, "EditField11")->text(), text);
        // Applied in the acid-base dialog: the same judgement, the same
        // words, both fields marked alike.
        press("PushButton4");
        EXPECT_EQ(shownnow("LabelpH"), !c.usable);
        if (!c.usable) {
            EXPECT_EQ(textof(ka, "LabelpH"), "pH out of range");
            EXPECT_EQ(textof(t, "LabelpH"), "pH out of range");
        }
        EXPECT_EQ(M.answerstatus, c.usable ? 1 : 0);
        EXPECT_EQ(fieldmark(control<QLineEdit>(ka, "EditField11")).isEmpty(), c.usable);
        EXPECT_EQ(fieldmark(control<QLineEdit>(t, "EditField3")).isEmpty(), c.usable);
        if (c.usable) {
            const double h = std::pow(10.0, -numtext::val(text));
            const double ka1 = std::pow(10.0, -4.76);
            EXPECT_NEAR(number(t, "EditField1", 0), h / (h + ka1), h / (h + ka1) * 1e-5);
        }
    }
}

TEST_F(AlphaTable, RefusedChosenValueWithNothingToShowLeavesTheTableEmpty)
{
    // A series whose chosen value was never usable: the table shows no
    // numbers at all, the summary included, only the reason.
    for (int plottype : { 7, 17 }) {
        SCOPED_TRACE(plottype);
        resetmodel();
        M.fieldsready = true;
        M.plottype = plottype;
        M.seriescount = 2;
        M.editseries = 2;
        M.nsteps(2) = 1;
        M.ka(1, 2) = 1e-5f;
        M.kf(1, 2) = 1e4f;
        M.conc(2) = 0.1f;
        M.metalconc(2) = 0.1f;
        M.hchosen(2) = 0.0;
        M.lchosen(2) = 0.0f;
        M.answer = QStringLiteral("abc");
        WindowAlpha* t = WindowAlpha::instance();
        const QString p = plottype == 7 ? QStringLiteral("pH") : QStringLiteral("pL");
        EXPECT_EQ(textof(t, "LabelpH"), p + " is not a number");
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(textof(t, "EditField1", i).isEmpty()) << i;
        EXPECT_TRUE(textof(t, "EditField5").isEmpty());
        EXPECT_TRUE(textof(t, "EditField6").isEmpty());
        // A usable value fills it: pH = pKa 5, or pL = log K1 4.
        typein(t, "EditField3", plottype == 7 ? "5" : "4");
        EXPECT_FALSE(shownin(t, "LabelpH"));
        EXPECT_NEAR(number(t, "EditField1", 0), 0.5, 1e-5);
        WindowAlpha::closeifopen();
    }
}

namespace {

// The texts drawn on one baseline between x0 and x1, joined: the glyphs of
// one drawchem call.
QString drawnat(const RecordingSurface& g, double x0, double x1, double baseline)
{
    QString s;
    for (const auto& op : g.texts())
        if (op.x1 >= x0 && op.x1 < x1 && std::abs(op.y1 - baseline) <= 6)
            s += op.text;
    return s;
}

struct SpeciesCase {
    int nsteps;
    int protonatedcharge;
    QStringList rows; // names drawn in rows 0..nsteps
};

} // namespace

TEST_F(AlphaTable, SpeciesNamesFromTheSeriesOwnData)
{
    const SpeciesCase cases[] = {
        { 0, 0, { "[A]" } },
        { 2, 0, { "[H2A]", "[HA-]", "[A-2]" } },
        { 1, 1, { "[HA+]", "[A]" } },
        { 3, 3, { "[H3A+3]", "[H2A+2]", "[HA+]", "[A]" } },
    };
    for (const SpeciesCase& c : cases) {
        SCOPED_TRACE(c.rows.join(' ').toStdString());
        resetmodel();
        M.fieldsready = true;
        M.plottype = 7;
        M.nsteps(1) = c.nsteps;
        for (int i = 1; i <= c.nsteps; ++i)
            M.ka(i, 1) = 1e-5f;
        M.protonatedcharge(1) = c.protonatedcharge;
        M.acidspecies(7, 1) = QStringLiteral("untouched");
        WindowAlpha* t = WindowAlpha::instance();
        // Named by the computation, before and without any paint.
        for (int i = 0; i <= c.nsteps; ++i)
            EXPECT_EQ("[" + M.acidspecies(c.nsteps - i, 1) + "]", c.rows[i]);
        EXPECT_EQ(M.acidspecies(7, 1), "untouched");

        RecordingSurface g;
        g.setTextSize(20); // base = trunc(20 + 77) = 97
        t->drawlabels(g);
        for (int i = 0; i <= c.nsteps; ++i) {
            // Between the two columns of fields; a wide name starts left of 178.
            EXPECT_EQ(drawnat(g, 171, 370, 97 + 30 * i), c.rows[i]) << i;
            EXPECT_EQ(drawnat(g, 27, 50, 97 + 30 * i), M.alphalabel + QString::number(i)) << i;
        }
        EXPECT_TRUE(drawnat(g, 0, 400, 97 + 30 * (c.nsteps + 1)).isEmpty());
        WindowAlpha::closeifopen();
    }
}

TEST_F(AlphaTable, MetalLabelsWithTheBufferRow)
{
    WindowAlpha* t = metaltable();
    M.nsteps(1) = 3;
    M.kf(3, 1) = 10;
    RecordingSurface g;
    g.setTextSize(20);
    t->drawlabels(g);
    const QStringList names = { "[M]", "[ML]", "[ML2]", "[ML3]" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawnat(g, 190, 370, 97 + 30 * i), names[i]);
        EXPECT_EQ(drawnat(g, 27, 50, 97 + 30 * i), M.deltalabel + QString::number(i));
    }
    EXPECT_TRUE(drawnat(g, 0, 400, 97 + 30 * 4).isEmpty()) << "sidefactor 1: no buffer row";

    M.sidefactor(1) = 1.5;
    g.clear();
    t->drawlabels(g);
    // Between the two fields (172 to 224): at 20 px (10 a character here)
    // the name would run past the concentration field at 226, so it is drawn
    // at 11 px, from the fraction field's end.
    EXPECT_EQ(drawnat(g, 172, 370, 97 + 120), "[MBuffer]");
    EXPECT_EQ(drawnat(g, 172, 173, 97 + 120), "[");
    for (const auto& op : g.texts())
        if (std::abs(op.y1 - (97 + 120)) <= 6 && op.x1 >= 172) {
            EXPECT_EQ(op.textSize, 11);
            EXPECT_LE(op.x1 + 0.5 * op.textSize * op.text.size(), 224.0) << "ends before it";
        }
    EXPECT_EQ(g.texts().front().x1, 190) << "rows first";
    EXPECT_EQ(drawnat(g, 27, 50, 97 + 120), M.deltalabel);
}
