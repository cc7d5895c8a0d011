// The species table beside the redox species dialog (Redox fractions): the
// fractions of the dialog's series at its chosen potential, and the chosen
// potential and pH typed in the table written back into the dialog only
// while it is open.
#include "redox_species_fixture.h"

#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/controls.h"
#include "ui/dialogs/solubility/windowfraction.h"

class TableBesideE : public EDialogTest {
protected:
    void TearDown() override
    {
        WindowFraction::closeifopen();
        EDialogTest::TearDown();
    }

    double row(WindowFraction* t, int i)
    {
        return numtext::val(control<QLineEdit>(t, "EditField2", i)->text());
    }

    static void typein(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

TEST_F(TableBesideE, IronFractions)
{
    // Fe(s) / Fe+2 / Fe+3, the Fe+3/Fe+2 couple at E° 0.771 V, n 1, no H+:
    // [Fe+3]/[Fe+2] = 10^((E - 0.771) / 0.05916), 1 at 0.771 V and 9.938 at
    // 0.830 V (0.0914 and 0.9086). At these potentials the Fe+2/Fe(s)
    // couple (E° -0.44 V) leaves no metal in solution: the solid stands
    // apart on row 0.
    WindowE* e = openE(plottypes::SolveRedoxDistribution);
    e->move(700, 60);
    example(1);
    type(QStringLiteral("EditField5"), QStringLiteral("0"));
    type(QStringLiteral("EditField6"), QStringLiteral("0.771"));
    press(QStringLiteral("PushButton4"));
    press(QStringLiteral("PushButton6")); // Show Table
    WindowFraction* t = WindowFraction::ifopen();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->geometry().left(), e->geometry().left() - 250 - 4);
    EXPECT_EQ(t->windowTitle(), "Species Fractions");
    EXPECT_EQ(control<QLabel>(t, "LabelExample")->text(),
        "See menu Definitions/Redox fractions for details.");
    EXPECT_EQ(control<QLineEdit>(t, "EditField2", 0)->text(), "solid");
    EXPECT_NEAR(row(t, 1), 0.5, 1e-4);
    EXPECT_NEAR(row(t, 2), 0.5, 1e-4);
    EXPECT_TRUE(control<QLineEdit>(t, "EditField2", 3)->text().isEmpty());

    // A potential typed in the table: the dialog's field follows, the
    // fractions at once.
    typein(control<QLineEdit>(t, "EditField3"), QStringLiteral("0.830"));
    EXPECT_EQ(M.answer, "0.830");
    EXPECT_EQ(text(QStringLiteral("EditField6")), "0.830");
    EXPECT_NEAR(row(t, 1), 0.0914, 1e-4);
    EXPECT_NEAR(row(t, 2), 0.9086, 1e-4);
    // The pH goes to the dialog's pH field (the couple takes up no H+).
    typein(control<QLineEdit>(t, "EditField1"), QStringLiteral("2"));
    EXPECT_EQ(M.ph(1), 2.0f);
    EXPECT_EQ(text(QStringLiteral("EditField5")), "2");
    EXPECT_NEAR(row(t, 2), 0.9086, 1e-4);

    // The dialog closed: the table still edits the model and opens nothing.
    WindowE::closeifopen();
    typein(control<QLineEdit>(t, "EditField3"), QStringLiteral("0.771"));
    EXPECT_NEAR(row(t, 2), 0.5, 1e-4);
    typein(control<QLineEdit>(t, "EditField1"), QStringLiteral("1"));
    EXPECT_EQ(M.ph(1), 1.0f);
    EXPECT_EQ(WindowE::ifopen(), nullptr);
    EXPECT_FALSE(M.windoweopen);
}

TEST_F(TableBesideE, SolidRowFollowsTheDialogsReadingOfTheName)
{
    // The dialog takes the lowest species for a solid by its name: then the
    // fractions start on row 1 and row 0 must say "solid", whatever the
    // letter case of the mark; a mark only at the start is no solid.
    struct Case {
        const char* name;
        bool solid;
    };
    for (const Case c : { Case { "Fe(s)", true }, Case { "Fe(S)", true }, Case { "(s)Fe(s)", true },
             Case { "(S)Fe", false } }) {
        SCOPED_TRACE(c.name);
        openE(plottypes::SolveRedoxDistribution);
        example(1);
        type(QStringLiteral("EditField1"), QString::fromLatin1(c.name), 1);
        type(QStringLiteral("EditField5"), QStringLiteral("0"));
        type(QStringLiteral("EditField6"), QStringLiteral("0.771"));
        press(QStringLiteral("PushButton4"));
        press(QStringLiteral("PushButton6")); // Show Table
        WindowFraction* t = WindowFraction::ifopen();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(M.firstsolid(1), c.solid ? 1 : 0);
        if (c.solid) {
            // At E° of Fe+3/Fe+2 the two dissolved states are equal.
            EXPECT_EQ(control<QLineEdit>(t, "EditField2", 0)->text(), "solid");
            EXPECT_NEAR(row(t, 1), 0.5, 1e-4);
            EXPECT_NEAR(row(t, 2), 0.5, 1e-4);
        } else {
            EXPECT_NE(control<QLineEdit>(t, "EditField2", 0)->text(), "solid");
        }
        WindowFraction::closeifopen();
        WindowE::closeifopen();
    }
}
