// Show Table opens the species table beside the redox species dialog; the
// two keep one chosen potential and one pH between them.
#include "redox_species_fixture.h"

#include "core/numtext.h"
#include "ui/controls.h"
#include "ui/dialogs/solubility/windowfraction.h"

class ETable : public EDialogTest {
protected:
    void TearDown() override
    {
        WindowFraction::closeifopen();
        EDialogTest::TearDown();
    }
    // The fraction in row i of the open table.
    double row(int i)
    {
        WindowFraction* t = WindowFraction::ifopen();
        auto* f = qobject_cast<QLineEdit*>(findcontrol(t, QStringLiteral("EditField2"), i));
        return f ? numtext::val(f->text()) : -1.0;
    }
};

TEST_F(ETable, TheTableShowsTheFractionsAtTheChosenPotential)
{
    WindowE* w = openE(37);
    example(2); // vanadium at 0.5 V, pH 0
    // Clear of the screen's top edge: beside a main window at the screen's
    // corner the dialog stands at its very top, and the platform moves a new
    // window whose frame would stick out above the screen down by the frame.
    w->setGeometry(w->geometry().left(), 120, w->width(), w->height());
    press("PushButton6");
    WindowFraction* t = WindowFraction::ifopen();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->geometry().left(),
        fittedplace(t,
            { besidedialogleft(w->geometry().left(), t->width(), M.sidegap), w->geometry().top() })
            .x())
        << "left of the dialog";
    EXPECT_EQ(t->geometry().top(), w->geometry().top());
    // Row 0 is the solid V(s); rows 1..4 V+2, V+3, VO+2, VO2+ (hand-worked).
    EXPECT_NEAR(row(3), 0.998246, 2e-6);
    EXPECT_NEAR(row(2), 1.754e-3, 2e-6);

    // A potential typed in the dialog reaches the table on Apply:
    // at 0.337 V, E = E°(VO+2/V+3), the two are equal.
    type("EditField6", "0.337");
    press("PushButton4");
    EXPECT_NEAR(row(2), row(3), 1e-4);

    // A pH typed in the table reaches the dialog's field and the series.
    control<QLineEdit>(t, "EditField1")->selectAll();
    QTest::keyClicks(control<QLineEdit>(t, "EditField1"), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>(w, "EditField5")->text(), "1");
    EXPECT_FLOAT_EQ(M.ph(1), 1.0f);
    press("PushButton4");
    EXPECT_FLOAT_EQ(M.ph(1), 1.0f) << "Apply keeps the pH the table wrote";
    // [VO+2]/[V+3] = 10^(2 pH) = 100 at the couple's E°.
    EXPECT_NEAR(row(3) / row(2), 100.0, 0.1);
}
