// The solubility and electrochemical parameters dialogs read their fields
// strictly: text that is not a number is marked with its reason and the
// series keeps the value it had, instead of reading as 0.
#include "solubility_fixture.h"

#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"
#include "ui/dialogs/voltammetry/windowcyclic.h"

namespace {

// One round of the Ks test: the text put into the field, and the mark that field must carry after
// Apply.
struct Refused {
    const char* field;
    const char* text;
    const char* reason;
};

// A comma is no decimal sign here, so "4,76" is refused whole rather than read as 4. "1e400" is
// well formed but lies beyond the double range (about 1.8e308), hence its own reason.
const Refused refused[] = {
    { "EditField2", "abc", "not a number" },
    { "EditField2", "4,76", "not a number" },
    { "EditField2", "1e400", "too large" },
    { "EditField1", "two", "not a number" },
    { "EditField8", "0.1.1", "not a number" },
};

} // namespace

class KsFields : public KsDialogTest { };

TEST_F(KsFields, TextThatIsNoNumberKeepsTheSeriesValues)
{
    for (const Refused& c : refused) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        ASSERT_NE(openks(), nullptr);
        press("BevelButtonExample"); // AgCl titrated with Ag+, 0.1 mol/L
        const float ks = M.masternum(1, 1, 1);
        const float conc = M.conc(1), titrant = M.titrantconc(1);
        // A kept value of 0 could not be told from a refused text read as 0, so the example must
        // first have stored positive numbers.
        ASSERT_GT(ks, 0.0f);
        ASSERT_GT(conc, 0.0f);
        QLineEdit* f = named<QLineEdit>(c.field);
        f->setText(QString::fromLatin1(c.text));
        press("PushButton4");
        EXPECT_EQ(fieldmark(f), c.reason);
        EXPECT_EQ(M.masternum(1, 1, 1), ks) << "the series keeps its Ks";
        EXPECT_EQ(M.conc(1), conc);
        EXPECT_EQ(M.titrantconc(1), titrant);
        EXPECT_FALSE(named<QLabel>("LabelWarning")->isVisible()) << "the plot is still drawn";
        EXPECT_TRUE(questions.isEmpty()) << "nothing asked about a refused text";
        // The user's correction clears the mark and is used.
        f->selectAll();
        QTest::keyClicks(f, "0.2");
        EXPECT_TRUE(fieldmark(f).isEmpty());
        WindowKs::closeifopen();
        // No event loop runs between rounds, so deferred deletions are carried out here, before
        // the next round opens the dialog again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        questions.clear();
    }
}

class CyclicFields : public KaDialogTest {
protected:
    // The inherited helpers look up fields and buttons in the widget returned here.
    QWidget* dialog() const override { return WindowCyclic::ifopen(); }
    void TearDown() override
    {
        WindowCyclic::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KaDialogTest::TearDown();
    }
};

TEST_F(CyclicFields, TextThatIsNoNumberKeepsTheStoredParameter)
{
    M.plottype = 36;
    M.seriescount = 1;
    M.editseries = 1;
    WindowCyclic* w = WindowCyclic::instance();
    press("BevelButtonExample1");
    ASSERT_TRUE(control<QLabel>(w, "Label3")->text().isEmpty())
        << control<QLabel>(w, "Label3")->text().toStdString();
    for (const char* name : { "EditField12", "EditField5", "EditField1", "EditField14" }) {
        SCOPED_TRACE(name);
        QLineEdit* f = named<QLineEdit>(name);
        // "EditField" has nine characters, so mid(9) leaves the number: "EditField12" gives 12,
        // which is also the parameter's index in cvparams.
        const int k = QString::fromLatin1(name).mid(9).toInt();
        const QString before = M.cvparams(k, 1);
        // The stored text is typed back at the end of the round, so it must not be empty.
        ASSERT_FALSE(before.isEmpty());
        f->setText(QStringLiteral("abc"));
        press("PushButton4");
        EXPECT_EQ(fieldmark(f), "not a number");
        EXPECT_EQ(M.cvparams(k, 1), before) << "the series keeps its value";
        EXPECT_TRUE(control<QLabel>(w, "Label3")->text().isEmpty())
            << "no warning: the scan is still drawn";
        // The dialog stays open for all four fields; restoring this one leaves the next round with
        // a single refused text.
        f->setText(before);
        press("PushButton4");
        EXPECT_TRUE(fieldmark(f).isEmpty());
    }
}
