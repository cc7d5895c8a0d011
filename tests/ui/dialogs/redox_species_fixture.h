#pragma once

#include "acidbase_fixture.h"

#include "core/fractions.h"
#include "core/redox.h"
#include "ui/dialogs/redox/windowe.h"

#include <QLabel>
#include <QRadioButton>

// The redox species dialog on a fresh model, with the dialog fixture's
// recorders; the dialog is closed at the end.
class EDialogTest : public KaDialogTest {
protected:
    void TearDown() override
    {
        WindowE::closeifopen();
        KaDialogTest::TearDown();
    }

    // What a Plot or Solve command does before it shows the dialog.
    WindowE* openE(int plottype)
    {
        M.plottype = plottype;
        M.answerstatus = 0;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowE::instance();
    }

    QWidget* dialog() const override { return WindowE::ifopen(); }

    QString text(const QString& field, int index = -1)
    {
        auto* f = named<QLineEdit>(field, index);
        return f ? f->text() : QString();
    }

    // The example with that caption number (1..5), pressed as a user does.
    void example(int caption)
    {
        static const char* const buttons[6] = { "", "BevelButtonExample1", "BevelButtonExample3",
            "BevelButtonExample2", "BevelButtonExample4", "BevelButtonExample5" };
        press(QString::fromLatin1(buttons[caption]));
    }

    bool elementshown(int k) { return shownnow(QStringLiteral("RadioButton2"), k); }
    bool elementchecked(int k)
    {
        auto* r = named<QRadioButton>(QStringLiteral("RadioButton2"), k);
        return r && r->isChecked();
    }
};
