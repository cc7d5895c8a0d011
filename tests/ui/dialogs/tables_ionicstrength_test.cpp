// The ionic-strength fields of the two tables that apply as they are typed:
// the fraction table beside the acid-base dialog and the species table
// beside the master-ion dialog. Each judges the typed text by the rule of
// every ionic-strength field, in the form of a live field: a refused text is
// marked, never told at each keystroke, and the series keeps its last good
// value; a value above 0.5 mol/L is used and told once, when the typing
// settles, or at the dialog's Apply when it was typed there.
#include "fractions_fixture.h"

#include "ui/common/fieldnumbers.h"
#include "ui/dialogs/masterion/windowk.h"
#include "ui/dialogs/solubility/windowfraction.h"

#include <QCheckBox>

#include <cmath>
#include <ostream>

namespace {

struct LiveTable {
    const char* name;
    const char* solve; // the Solve menu item
    const char* dialog; // the dialog it opens
    const char* example; // the dialog's first example
    const char* dialogfield; // the dialog's ionic-strength field
    const char* table; // the table "Show Table" opens
    const char* field; // the table's ionic-strength field
};

const LiveTable tables[] = {
    { "FractionTable", "SolveAlpha", "WindowKa", "BevelButtonExample1", "EditField13",
        "WindowAlpha", "Editfield10" },
    { "SpeciesTable", "SolveSpecies", "WindowK", "BevelButtonExample", "Editfield9",
        "WindowFraction", "EditField1" },
};

// Davies, log10 f1 = -(0.51 sqrt(I) / (1 + sqrt(I)) - 0.15 I), worked by hand.
constexpr double f1at01 = 0.780676; // I = 0.1 mol/L
constexpr double f1at08 = 0.757200; // I = 0.8 mol/L

void PrintTo(const LiveTable& t, std::ostream* os)
{
    *os << t.name;
}

const QString refused = QStringLiteral("Ionic strength must be a number of 0 or more (mol/L).");

} // namespace

class LiveIonicStrength : public RoadFixture<FractionsTest>,
                          public ::testing::WithParamInterface<LiveTable> {
protected:
    // Solve, the dialog's example, "f" ticked, ionic strength 0.1, Apply,
    // "Show Table": the table with its ionic-strength field in sight.
    QWidget* opentable()
    {
        const LiveTable& c = GetParam();
        choose(QString::fromLatin1(c.solve));
        m_dialog = opendialog(c.dialog);
        EXPECT_NE(m_dialog, nullptr);
        if (!m_dialog)
            return nullptr;
        pressin(m_dialog, QString::fromLatin1(c.example));
        auto* f = in<QCheckBox>(m_dialog, "Checkboxf");
        if (!f->isChecked())
            QTest::mouseClick(f, Qt::LeftButton);
        typein(m_dialog, QString::fromLatin1(c.dialogfield), "0.1");
        pressin(m_dialog, "PushButton4");
        EXPECT_EQ(M.activity(1), 1);
        EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
        pressin(m_dialog, "PushButton6");
        QWidget* t = opendialog(c.table);
        EXPECT_NE(t, nullptr);
        if (t) {
            EXPECT_TRUE(shownin(t, QString::fromLatin1(c.field)));
        }
        boxes.clear();
        return t;
    }

    QWidget* dialog() const override { return m_dialog; }

    QLineEdit* field(QWidget* table)
    {
        return in<QLineEdit>(table, QString::fromLatin1(GetParam().field));
    }

    // Text pasted over the whole field: one change, no texts on the way.
    static void paste(QLineEdit* f, const QString& text)
    {
        f->selectAll();
        f->insert(text);
        ASSERT_EQ(f->text(), text);
    }

    QString dialogtext() { return textof(m_dialog, QString::fromLatin1(GetParam().dialogfield)); }

private:
    QWidget* m_dialog = nullptr;
};

TEST_P(LiveIonicStrength, RefusedTextIsMarkedAndTheSeriesKeepsItsLastGoodValue)
{
    QWidget* t = opentable();
    ASSERT_NE(t, nullptr);
    QLineEdit* f = field(t);
    const bool acid = QByteArray(GetParam().table) == "WindowAlpha";

    for (const char* bad : { "-0.1", "abc", "1e39", "-1e-3" }) {
        SCOPED_TRACE(bad);
        paste(f, QString::fromLatin1(bad));
        EXPECT_FALSE(fieldmark(f).isEmpty()) << "marked";
        EXPECT_TRUE(boxes.isEmpty()) << "no box while typing: " << boxes.join(" | ").toStdString();
        EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
        EXPECT_EQ(M.activity(1), 1);
        // The table computes on with the corrections of I = 0.1.
        EXPECT_NEAR(M.gamma(1), f1at01, 1e-5);
        if (acid) {
            EXPECT_NEAR(number(t, "EditField8"), numtext::val(M.answer) - std::log10(f1at01), 1e-4)
                << "pH of the hydrogen-ion activity";
        }
        EXPECT_EQ(dialogtext(), QString::fromLatin1(bad)) << "the dialog shows what was typed";
    }
    EXPECT_EQ(fieldmark(f), "below 0");

    // The dialog's Apply refuses its copy with the message; the series keeps
    // 0.1 and the table shows it again, unmarked.
    pressin(dialog(), "PushButton4");
    EXPECT_EQ(boxes, QStringList { refused });
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
    EXPECT_EQ(f->text(), "0.1");
    EXPECT_TRUE(fieldmark(f).isEmpty());

    // Typed key by key, no text on the way is used, not even "-0": the
    // series keeps 0.1 and its corrections at every keystroke.
    boxes.clear();
    f->selectAll();
    for (const QChar key : QStringLiteral("-0.1")) {
        QTest::keyClicks(f, QString(key));
        EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f) << f->text().toStdString();
        EXPECT_NEAR(M.gamma(1), f1at01, 1e-5) << f->text().toStdString();
    }
    EXPECT_EQ(f->text(), "-0.1");
    EXPECT_EQ(fieldmark(f), "below 0");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_TRUE(boxes.isEmpty()) << "the mark tells it: " << boxes.join(" | ").toStdString();

    // The user's correction clears the mark and is used at once.
    typein(t, QString::fromLatin1(GetParam().field), "0.1");
    EXPECT_TRUE(fieldmark(f).isEmpty());
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.1f);
    EXPECT_NEAR(M.gamma(1), f1at01, 1e-5);
}

TEST_P(LiveIonicStrength, AboveTheDaviesRangeIsUsedAndToldOnceWhenTheTypingSettles)
{
    QWidget* t = opentable();
    ASSERT_NE(t, nullptr);
    QLineEdit* f = field(t);
    typein(t, QString::fromLatin1(GetParam().field), "0.8");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.8f) << "used all the same";
    EXPECT_NEAR(M.gamma(1), f1at08, 1e-5);
    EXPECT_TRUE(fieldmark(f).isEmpty());
    EXPECT_TRUE(boxes.isEmpty()) << "no box while typing";

    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(boxes, QStringList { ionicstrengthoutside() });
    QTest::keyClick(f, Qt::Key_Return);
    pressin(dialog(), "PushButton4");
    EXPECT_EQ(boxes, QStringList { ionicstrengthoutside() }) << "told once for the value";
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.8f);

    // A new value, and the dialog's Apply comes before the typing settles:
    // told there, once.
    boxes.clear();
    typein(t, QString::fromLatin1(GetParam().field), "0.9");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.9f);
    pressin(dialog(), "PushButton4");
    pressin(dialog(), "PushButton4");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(boxes, QStringList { ionicstrengthoutside() });
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Tables, LiveIonicStrength, ::testing::ValuesIn(tables),
    [](const ::testing::TestParamInfo<LiveTable>& info) { return std::string(info.param.name); });

class FractionTableIonicStrength : public RoadFixture<FractionsTest> { };

// Typed into the acid-base dialog, each keystroke reaches the open fraction
// table, which takes it into the series at once; the dialog's Apply still
// tells that 0.7 mol/L is beyond the Davies range, once.
TEST_F(FractionTableIonicStrength, ValueTypedInTheDialogIsToldAtItsApply)
{
    M.plotstyle(1) = 1;
    choose("SolveAlpha");
    ASSERT_NE(WindowKa::ifopen(), nullptr);
    press("BevelButtonExample1");
    if (!named<QCheckBox>("Checkboxf")->isChecked())
        named<QCheckBox>("Checkboxf")->click();
    ASSERT_EQ(M.activity(1), 1);
    press("PushButton6");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(shownin(t, "Editfield10"));
    boxes.clear();
    type("EditField13", "0.7");
    EXPECT_EQ(textof(t, "Editfield10"), "0.7");
    EXPECT_FLOAT_EQ(M.ionicstrength(1), 0.7f) << "the table took it";
    EXPECT_TRUE(boxes.isEmpty());
    press("PushButton4");
    EXPECT_EQ(boxes, QStringList { ionicstrengthoutside() });
    press("PushButton4");
    EXPECT_EQ(boxes, QStringList { ionicstrengthoutside() }) << "told once for the value";
}
