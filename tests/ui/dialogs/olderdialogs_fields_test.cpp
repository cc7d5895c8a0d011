// The acid-base, metal-ligand, fraction-table and buffer dialogs as a
// teacher reads and types into them: every number the program writes is
// readable at the field's width and reads back to the value it stands for;
// text that is not a number is marked and changes nothing; a charge the
// activity corrections refuse can be corrected where it stands; the buffer
// pH warning comes only after values the user applied.
#include "fractions_fixture.h"

#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QCheckBox>
#include <QFontMetrics>

#include <cmath>

namespace {

// The text fits the field: nothing of it scrolled out of sight.
bool fitsfield(const QLineEdit* field)
{
    return field->fontMetrics().horizontalAdvance(field->text()) + 8 <= field->width();
}

bool fitslabel(const QLabel* label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->width();
}

} // namespace

class OlderDialogFields : public FractionsTest {
protected:
    void TearDown() override
    {
        WindowKf::closeifopen();
        FractionsTest::TearDown();
    }

    // Phosphoric acid, pKa 2.15, 7.20 and 12.35, 0.1 mol/L, at pH 7.2, with
    // its fraction table open.
    WindowAlpha* phosphorictable()
    {
        phosphoric();
        press("PushButton6");
        return WindowAlpha::ifopen();
    }
};

TEST_F(OlderDialogFields, FractionTableShowsReadableNumbers)
{
    WindowAlpha* t = phosphorictable();
    ASSERT_NE(t, nullptr);
    // alpha_i = (Ka1..Kai h^(3-i)) / D, D the sum of the four terms, at
    // h = 10^-7.2: the textbook fractions of a triprotic acid.
    const double h = std::pow(10.0, -7.2);
    const double k1 = std::pow(10.0, -2.15), k2 = std::pow(10.0, -7.2), k3 = std::pow(10.0, -12.35);
    const double terms[4] = { h * h * h, k1 * h * h, k1 * k2 * h, k1 * k2 * k3 };
    const double d = terms[0] + terms[1] + terms[2] + terms[3];
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double alpha = terms[i] / d;
        for (QLineEdit* f :
            { control<QLineEdit>(t, "EditField1", i), control<QLineEdit>(t, "EditField2", i) }) {
            const double shown = f == control<QLineEdit>(t, "EditField1", i) ? alpha : alpha * 0.1;
            EXPECT_TRUE(fitsfield(f)) << f->text().toStdString();
            EXPECT_NEAR(numtext::val(f->text()) / shown, 1.0, 1e-4) << f->text().toStdString();
            EXPECT_EQ(f->cursorPosition(), 0) << "the first digits in view";
        }
    }
    // The tiny fractions keep their exponent in sight: 4.456e-6 and 3.54e-6.
    EXPECT_TRUE(control<QLineEdit>(t, "EditField1", 0)->text().contains(QStringLiteral("e-6")))
        << control<QLineEdit>(t, "EditField1", 0)->text().toStdString();
    EXPECT_TRUE(control<QLineEdit>(t, "EditField1", 3)->text().contains(QStringLiteral("e-6")))
        << control<QLineEdit>(t, "EditField1", 3)->text().toStdString();
    // D of the table is the sum over h^3, 224405.49 (no tail of digits
    // beyond the field), protons lost 1.5.
    EXPECT_TRUE(fitsfield(control<QLineEdit>(t, "EditField5")))
        << control<QLineEdit>(t, "EditField5")->text().toStdString();
    EXPECT_NEAR(
        numtext::val(control<QLineEdit>(t, "EditField5")->text()) / (d / (h * h * h)), 1.0, 1e-5);
    EXPECT_NEAR(numtext::val(control<QLineEdit>(t, "EditField6")->text()), 1.5, 1e-5);
    // The inputs written back: singles by their shortest text.
    EXPECT_EQ(control<QLineEdit>(t, "EditField4")->text(), "0.1");
}

TEST_F(OlderDialogFields, NumbersWrittenIntoTheAcidBaseDialog)
{
    WindowKa* ka = openfor(1);
    // Kw turned from log Kw into K and back: 1e-14 and -14, not a long tail.
    type("EditFieldKw", "-14");
    named<QCheckBox>("CheckboxLogK")->setChecked(false);
    EXPECT_EQ(control<QLineEdit>(ka, "EditFieldKw")->text(), "1e-14");
    named<QCheckBox>("CheckboxLogK")->setChecked(true);
    EXPECT_EQ(control<QLineEdit>(ka, "EditFieldKw")->text(), "-14");

    // The ionic strength of a series, stored as a single, read back as typed.
    M.ionicstrength(1) = 0.05f;
    M.activity(1) = 1;
    ka->retrieve(1);
    EXPECT_EQ(control<QLineEdit>(ka, "EditField13")->text(), "0.05");

    // Types 13-19: the fraction of the ligand fully deprotonated at pH 9.244
    // for ammonia (log Ka -9.244) is 1/2, written into the label.
    WindowKa::closeifopen();
    M.activity(1) = 0;
    ka = openfor(13);
    type("EditField2", "-9.244", 0);
    type("EditField11", "9.244");
    press("PushButton4");
    EXPECT_TRUE(fitslabel(control<QLabel>(ka, "StaticText14")))
        << control<QLabel>(ka, "StaticText14")->text().toStdString();
    const QString shown
        = control<QLabel>(ka, "StaticText14")->text().section(QStringLiteral("= "), 1);
    EXPECT_NEAR(numtext::val(shown), 0.5, 1e-6) << shown.toStdString();
}

TEST_F(OlderDialogFields, BufferFormationFunctionMirroredReadably)
{
    // Cobalt(II) in an ammonia buffer, [NH3] 0.1 mol/L, log K 1.99, 1.51,
    // 0.93, 0.64, 0.06, -0.74: Fo = 1 + sum beta_i 0.1^i = 82.43.
    openfor(13);
    M.plottype = 13;
    WindowKf* kf = WindowKf::instance();
    WindowBufferKf* w = WindowBufferKf::instance();
    pressin(w, "BevelButtonExample");
    const double logk[6] = { 1.99, 1.51, 0.93, 0.64, 0.06, -0.74 };
    double fo = 1.0, beta = 0.0;
    for (int i = 0; i < 6; ++i) {
        beta += logk[i];
        fo += std::pow(10.0, beta - (i + 1));
    }
    ASSERT_NEAR(fo, 82.43, 0.01);
    EXPECT_TRUE(fitslabel(control<QLabel>(w, "StaticText13")))
        << control<QLabel>(w, "StaticText13")->text().toStdString();
    EXPECT_NEAR(
        numtext::val(control<QLabel>(w, "StaticText13")->text().section(QStringLiteral("= "), 1))
            / fo,
        1.0, 1e-5);
    // The metal-ligand dialog's side-reaction field shows it in full view
    // and reads back to the digits shown.
    EXPECT_TRUE(fitsfield(control<QLineEdit>(kf, "EditField10")))
        << control<QLineEdit>(kf, "EditField10")->text().toStdString();
    EXPECT_EQ(control<QLineEdit>(kf, "EditField10")->cursorPosition(), 0);
    EXPECT_NEAR(numtext::val(control<QLineEdit>(kf, "EditField10")->text()) / fo, 1.0, 1e-5);
    EXPECT_NEAR(M.sidefactor(1) / fo, 1.0, 1e-5);
}

struct RefusedText {
    const char* window;
    const char* field;
    const char* text;
};

TEST_F(OlderDialogFields, TextThatIsNoNumberIsMarkedAndChangesNothing)
{
    // Each field holds a number the series uses; then text that is not a
    // number is applied: the field is marked and the value stays.
    const RefusedText cases[] = {
        { "WindowKa", "EditField9", "abc" }, // charge of the protonated form
        { "WindowKa", "EditField11", "4,76" }, // chosen pH
        { "WindowKf", "EditField13", "abc" }, // chosen pL
        { "WindowKf", "EditField14", "two" }, // metal charge
        { "WindowBufferKf", "EditField4", "1e400" }, // log K1 of the buffer
        { "WindowBufferKf", "EditField1", "abc" }, // buffer base form
        { "WindowAlpha", "EditField3", "seven" }, // the table's chosen pH
    };
    for (const RefusedText& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.field + " " + c.text);
        resetmodel();
        M.fieldsready = true;
        M.activity(1) = 1;
        M.ionicstrength(1) = 0.1f;
        const QString window = QString::fromLatin1(c.window);
        QWidget* w = nullptr;
        if (window == "WindowKa" || window == "WindowAlpha") {
            phosphorictable();
            if (window == "WindowKa")
                typein(WindowKa::ifopen(), "EditField9", "0");
            w = window == "WindowKa" ? static_cast<QWidget*>(WindowKa::ifopen())
                                     : WindowAlpha::ifopen();
        } else {
            M.plottype = window == "WindowKf" ? 17 : 13;
            w = WindowKf::instance();
            typein(w, "EditField1", "0.01");
            typein(w, "EditField2", "4", 0);
            typein(w, "EditField13", "3");
            typein(w, "EditField14", "2");
            if (window == "WindowBufferKf") {
                w = WindowBufferKf::instance();
                typein(w, "EditField1", "0.1");
                typein(w, "EditField4", "2");
            }
            pressin(w, "PushButton4");
        }
        const double hbefore = M.hchosen(1);
        const float lbefore = M.lchosen(1);
        const int zbefore = M.protonatedcharge(1);
        const int mbefore = M.metalcharge(1);
        const double kbefore = M.kf(1, 0);
        const double fobefore = M.sidefactor(1);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();

        // Pasted: the table and the fields it mirrors read every keystroke,
        // and a prefix such as "4" is a number of its own.
        QLineEdit* f = in<QLineEdit>(w, QString::fromLatin1(c.field));
        f->setText(QString::fromLatin1(c.text));
        if (window != "WindowAlpha") // the table reads as the user types
            pressin(w, "PushButton4");
        EXPECT_FALSE(fieldmark(f).isEmpty()) << "the field is marked";
        EXPECT_EQ(f->text(), QString::fromLatin1(c.text)) << "the text stays for correcting";
        EXPECT_DOUBLE_EQ(M.hchosen(1), hbefore);
        EXPECT_FLOAT_EQ(M.lchosen(1), lbefore);
        EXPECT_EQ(M.protonatedcharge(1), zbefore);
        EXPECT_EQ(M.metalcharge(1), mbefore);
        EXPECT_DOUBLE_EQ(M.kf(1, 0), kbefore);
        EXPECT_NEAR(M.sidefactor(1), fobefore, 1e-9 * fobefore);
        WindowAlpha::closeifopen();
        WindowBufferKf::closeifopen();
        WindowKf::closeifopen();
        WindowKa::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OlderDialogFields, ChargeTooLargeCanBeCorrectedWhereItStands)
{
    // A charge of 12, typed while the field was in view (type 3), then
    // hidden: in type 1 the field shows only with the corrections.
    openfor(3);
    type("EditField9", "12");
    press("PushButton4");
    ASSERT_TRUE(boxes.isEmpty()) << "no charge test without corrections";
    WindowKa::closeifopen();
    WindowKa* ka = openfor(1);
    ASSERT_FALSE(shownnow("EditField9"));

    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        boxes.clear();
        named<QCheckBox>("Checkboxf")->click();
        EXPECT_EQ(boxes,
            QStringList {
                "A charge on the fully protonated species of 12 is too large for activity "
                "corrections!" })
            << "one message";
        EXPECT_FALSE(control<QCheckBox>(ka, "Checkboxf")->isChecked());
        EXPECT_EQ(M.activity(1), 0);
        EXPECT_TRUE(shownnow("EditField9")) << "the charge stays in reach";
        EXPECT_TRUE(shownnow("StaticText11"));
        EXPECT_EQ(ka->focusWidget(), control<QLineEdit>(ka, "EditField9")) << "and has the focus";
        EXPECT_EQ(fieldmark(control<QLineEdit>(ka, "EditField9")), "too large");
    }

    // Corrected where it stands, then f again: corrections on, no message.
    boxes.clear();
    QTest::keyClicks(control<QLineEdit>(ka, "EditField9"), "2"); // replaces the selected text
    EXPECT_EQ(control<QLineEdit>(ka, "EditField9")->text(), "2");
    EXPECT_TRUE(fieldmark(control<QLineEdit>(ka, "EditField9")).isEmpty());
    named<QCheckBox>("Checkboxf")->click();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(M.activity(1), 1);
    EXPECT_EQ(M.protonatedcharge(1), 2);

    // The metal-ligand dialog: its charges show only with the corrections.
    WindowKa::closeifopen();
    resetmodel();
    M.fieldsready = true;
    M.plottype = 12;
    M.seriescount = 1;
    M.editseries = 1;
    WindowKf* kf = WindowKf::instance();
    control<QCheckBox>(kf, "Checkboxf")->click();
    typein(kf, "EditField16", "0.1");
    typein(kf, "EditField15", "-11");
    boxes.clear();
    pressin(kf, "PushButton4");
    EXPECT_EQ(
        boxes, QStringList { "A ligand charge of -11 is too large for activity corrections!" });
    EXPECT_TRUE(shownin(kf, "EditField15"));
    EXPECT_EQ(kf->focusWidget(), control<QLineEdit>(kf, "EditField15"));
    QTest::keyClicks(control<QLineEdit>(kf, "EditField15"), "-1");
    control<QCheckBox>(kf, "Checkboxf")->click();
    EXPECT_EQ(M.activity(1), 1);
    EXPECT_EQ(M.ligandcharge(1), -1);
}

TEST_F(OlderDialogFields, BufferWarningOnlyAfterTheUserApplies)
{
    M.plottype = 15;
    M.seriescount = 1;
    M.editseries = 1;
    WindowBufferKf* w = WindowBufferKf::instance();
    EXPECT_FALSE(shownin(w, "LabelpH")) << "not on opening empty";
    control<QCheckBox>(w, "CheckboxLogK")->setChecked(true);
    // The chloride example has no acid constant: no pH, and no warning.
    pressin(w, "BevelButtonExample");
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH =");
    EXPECT_FALSE(shownin(w, "LabelpH")) << "not after its own example";
    // Applied by the user: the values give no pH, now it says so.
    pressin(w, "PushButton4");
    EXPECT_TRUE(shownin(w, "LabelpH"));
    // The user makes it a buffer: the warning goes, the pH is there.
    typein(w, "EditField3", "-9.244");
    pressin(w, "PushButton4");
    EXPECT_FALSE(shownin(w, "LabelpH"));
    EXPECT_EQ(control<QLabel>(w, "StaticText10")->text(), "Buffer pH = 9.244");
    // Clear empties it again: nothing applied, nothing to warn about.
    pressin(w, "BevelButtonClear");
    EXPECT_FALSE(shownin(w, "LabelpH"));
}
