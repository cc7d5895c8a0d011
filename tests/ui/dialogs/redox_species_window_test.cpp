// The redox species dialog as built: its table by kind of control, the
// created state, and the keyboard order.
#include "redox_species_fixture.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QPushButton>

#include <map>

class EWindow : public EDialogTest { };

// Every row built where the table says: a test over every window
// (everywindow_test.cpp). The table holds the dialog's controls by kind.
TEST_F(EWindow, TheTableHoldsItsControlsByKind)
{
    std::map<ControlKind, int> kinds;
    for (const ControlSpec& r : WindowE::controltable())
        ++kinds[r.kind];
    EXPECT_EQ(kinds[ControlKind::TextField], 60);
    EXPECT_EQ(kinds[ControlKind::Label], 42);
    EXPECT_EQ(kinds[ControlKind::PushButton], 13);
    EXPECT_EQ(kinds[ControlKind::RadioButton], 11);
    EXPECT_EQ(kinds[ControlKind::GroupBox], 2);
}

TEST_F(EWindow, CreatedStateBeforeTheOpening)
{
    WindowE w;
    // Hidden until the opening or process shows them: the navigation, the
    // Solve controls, the element marks, the warning, Show Table and the
    // example label.
    QStringList hidden;
    for (const ControlSpec& r : WindowE::controltable())
        if (findcontrol(&w, QString::fromLatin1(r.name), r.index)->isHidden())
            hidden << Controls::key(QString::fromLatin1(r.name), r.index);
    EXPECT_EQ(hidden.size(), 23) << hidden.join(' ').toStdString();
    for (const char* name : { "GroupBox1", "GroupBox2", "Label7", "PushButton6", "EditField6",
             "EditField7", "LabelExample" })
        EXPECT_TRUE(hidden.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(control<QRadioButton>(&w, "RadioButton1", 1)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(&w, "RadioButton2", 0)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(&w, "RadioButton2", 8)->isChecked());
    EXPECT_EQ(control<QLineEdit>(&w, "EditField5")->text(), "0");
    EXPECT_EQ(w.windowTitle(), "Reduction equilibria");
    EXPECT_EQ(w.size(), QSize(604, 490));
    EXPECT_TRUE(control<QPushButton>(&w, "PushButton4")->isDefault());
    // The captions read example 1..5 from left to right; the names do not.
    const std::pair<QPushButton*, const char*> buttons[]
        = { { control<QPushButton>(&w, "BevelButtonExample1"), "example 1" },
              { control<QPushButton>(&w, "BevelButtonExample3"), "example 2" },
              { control<QPushButton>(&w, "BevelButtonExample2"), "example 3" },
              { control<QPushButton>(&w, "BevelButtonExample4"), "example 4" },
              { control<QPushButton>(&w, "BevelButtonExample5"), "example 5" } };
    int left = -1;
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_GT(button->x(), left);
        left = button->x();
    }
    auto* e0 = qobject_cast<QLabel*>(findcontrol(&w, QStringLiteral("StaticText67")));
    ASSERT_NE(e0, nullptr);
    EXPECT_EQ(e0->text(), QString::fromUtf8("E\u00b0 ="));
}

// Tab walks the text fields that are shown, in the order a half reaction reads.
TEST_F(EWindow, TabWalksSpeciesThenEachRowAsItReadsThenTheConditions)
{
    WindowE* w = openE(38);
    const auto next = [w](QWidget* from) {
        QWidget* n = from->nextInFocusChain();
        while (n != from && !((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(w)))
            n = n->nextInFocusChain();
        return n;
    };
    EXPECT_EQ(next(control<QLineEdit>(w, "EditField1", 1)), control<QLineEdit>(w, "EditField1", 2));
    EXPECT_EQ(next(control<QLineEdit>(w, "EditField1", 9)), control<QLineEdit>(w, "EditField9", 1));
    EXPECT_EQ(next(control<QLineEdit>(w, "EditField9", 1)), control<QLineEdit>(w, "EditField2", 1));
    EXPECT_EQ(
        next(control<QLineEdit>(w, "EditField3", 1)), control<QLineEdit>(w, "EditField10", 1));
    EXPECT_EQ(
        next(control<QLineEdit>(w, "EditField10", 1)), control<QLineEdit>(w, "EditField8", 1));
    EXPECT_EQ(next(control<QLineEdit>(w, "EditField4", 1)), control<QLineEdit>(w, "EditField9", 2));
    EXPECT_EQ(next(control<QLineEdit>(w, "EditField4", 8)), control<QLineEdit>(w, "EditField5"));
    EXPECT_EQ(next(control<QLineEdit>(w, "EditField5")), control<QLineEdit>(w, "EditField6"));
    // Buttons and radio buttons take no focus.
    EXPECT_EQ(control<QPushButton>(w, "PushButton4")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(control<QRadioButton>(w, "RadioButton2", 0)->focusPolicy(), Qt::NoFocus);
}
