#pragma once

#include "acidbase_fixture.h"

#include "core/numtext.h"
#include "ui/controls.h"
#include "ui/dialogs/fractions/windowalpha.h"
#include "ui/dialogs/fractions/windowbufferkf.h"

#include <QCheckBox>
#include <QLabel>

// The acid-base fixture (fresh model, recorded messages and questions,
// counted plot repaints) with the fraction table and the buffer dialog
// closed again after each test, and helpers that reach a control of any
// open window by its name.
class FractionsTest : public KaDialogTest {
protected:
    void TearDown() override
    {
        WindowAlpha::closeifopen();
        WindowBufferKf::closeifopen();
        KaDialogTest::TearDown();
    }

    template <class T = QWidget> T* in(QWidget* window, const QString& name, int index = -1)
    {
        return control<T>(window, name, index);
    }

    // The acid-base dialog for Solve alpha with phosphoric acid typed in
    // (pKa 2.15, 7.20, 12.35), 0.1 mol/L, at pH 7.2, and applied.
    WindowKa* phosphoric()
    {
        WindowKa* ka = openfor(8);
        type("EditField2", "-2.15", 0);
        type("EditField2", "-7.20", 1);
        type("EditField2", "-12.35", 2);
        type("EditField1", "0.1");
        type("EditField11", "7.2");
        press("PushButton4");
        return ka;
    }

    // Types into a field of any window as a user does.
    void typein(QWidget* window, const QString& field, const QString& text, int index = -1)
    {
        QLineEdit* f = in<QLineEdit>(window, field, index);
        ASSERT_NE(f, nullptr);
        f->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Delete);
        else
            QTest::keyClicks(f, text);
        ASSERT_EQ(f->text(), text);
    }

    void pressin(QWidget* window, const QString& button)
    {
        auto* b = in<QAbstractButton>(window, button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisibleTo(window)) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    bool shownin(QWidget* window, const QString& name, int index = -1)
    {
        QWidget* w = in(window, name, index);
        return w && w->isVisibleTo(window);
    }

    QString textof(QWidget* window, const QString& name, int index = -1)
    {
        if (auto* f = qobject_cast<QLineEdit*>(findcontrol(window, name, index)))
            return f->text();
        if (auto* l = qobject_cast<QLabel*>(findcontrol(window, name, index)))
            return l->text();
        ADD_FAILURE() << "no text control " << name.toStdString();
        return {};
    }

    // The number a table field shows.
    double number(QWidget* window, const QString& name, int index = -1)
    {
        return numtext::val(textof(window, name, index));
    }
};
