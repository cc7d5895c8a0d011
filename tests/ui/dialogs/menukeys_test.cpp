// The menu bar's keys while a dialog's text field has the focus, and the
// Edit items chosen from the main window's menu.
#include "../activate.h"
#include "acidbase_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

class MenuKeys : public RoadFixture<KaDialogTest> {
protected:
    // The dialog of type 2 with its first constant field focused and typed.
    QLineEdit* focusedfield()
    {
        uncheckmenu();
        choose("LogConcKa");
        WindowKa* w = WindowKa::ifopen();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(activate(w));
        auto* field = named<QLineEdit>("EditField2", 0);
        field->setFocus();
        field->setText(QStringLiteral("-4.76"));
        return field;
    }
};

TEST_F(MenuKeys, CommandKeysRunTheirItemAndLeaveTheFieldAlone)
{
    struct Key {
        Qt::Key key;
        bool newtype; // the item sets another plot type
    };
    const Key keys[] = {
        { Qt::Key_A, true }, // Solve, Alpha fractions (QLineEdit's select all)
        { Qt::Key_K, false }, // Toggle canvas (QLineEdit's delete to the end)
        { Qt::Key_U, false }, // Check for updates (QLineEdit's erase to the start)
        { Qt::Key_E, true }, // Solve, Redox fractions (QLineEdit's end of line)
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | Qt::ControlModifier).toString().toStdString());
        QLineEdit* field = focusedfield();
        field->setCursorPosition(3);
        const int before = M.plottype;
        QTest::keyClick(field, k.key, Qt::ControlModifier);
        EXPECT_EQ(M.plottype != before, k.newtype);
        if (WindowKa::ifopen() && field == named<QLineEdit>("EditField2", 0)) {
            EXPECT_EQ(field->text(), "-4.76") << "the field is not edited";
            EXPECT_FALSE(field->hasSelectedText());
        }
        closewindows();
    }
}

TEST_F(MenuKeys, EditItemsFromTheMainMenuActOnTheLastField)
{
    QLineEdit* field = focusedfield();
    field->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("1.75e-5"));
    // The menu of the main window takes the focus away first.
    activate(main);
    main->setFocus();
    menuitem(QStringLiteral("EditPaste"))->trigger();
    EXPECT_EQ(field->text(), "1.75e-5");
    field->selectAll();
    QGuiApplication::clipboard()->clear();
    menuitem(QStringLiteral("EditCopy"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.75e-5");
}
