// While a modal dialog is open (a file dialog, the page set-up, a message or
// a question) no menu command runs: its keys belong to the dialog. The
// program's own parameter dialogs are modeless and keep the menu's keys
// (tests/ui/dialogs/menukeys_test.cpp).
#include "../activate.h"
#include "shellfixture.h"

#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/common/userio.h"

#include "core/module1.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct ModalCase {
    const char* name;
    std::function<void(Window1*)> open; // shows the modal dialog and waits for its answer
};

const ModalCase modalcases[] = {
    { "save as", [](Window1* w) { w->runcommand(QStringLiteral("FileSavepng")); } },
    { "page set-up", [](Window1* w) { w->runcommand(QStringLiteral("FilePrint")); } },
    { "message", [](Window1*) { userio::showmessage(QStringLiteral("The plot was saved.")); } },
    { "question",
        [](Window1*) {
            askuser(QStringLiteral("Normally Ka are smaller than 1 or log Ka <= 0."),
                QStringLiteral("Your calculation is likely incorrect."), QStringLiteral("Edit"),
                QString(), QStringLiteral("Continue"));
        } },
};

// Keys of menu commands that a text field or a box might otherwise pass on:
// Solve, Alpha fractions (select all in a field); Log[CONC] vs pH; Close
// dialog windows; Toggle canvas; Solve, Redox fractions; Title; Save as PNG;
// Run and Overlay.
const Qt::Key commandkeys[] = { Qt::Key_A, Qt::Key_1, Qt::Key_W, Qt::Key_K, Qt::Key_E, Qt::Key_T,
    Qt::Key_S, Qt::Key_R, Qt::Key_O };

// Calls open, which runs a modal dialog; while the dialog is up, calls inside
// with it, then cancels it. False when no modal dialog came up.
bool withmodal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    bool ran = false;
    int tries = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++tries > 500)
                poll.stop();
            return;
        }
        poll.stop();
        activate(modal);
        inside(modal);
        ran = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    poll.start();
    open();
    return ran;
}

} // namespace

class ModalKeys : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choose(QStringLiteral("LogConcKa"));
        requests.clear();
        // The real boxes and file dialogs, not the recorder.
        m_recorder = userio::setAnswerer(nullptr);
    }
    void TearDown() override
    {
        userio::setAnswerer(m_recorder);
        ShellTest::TearDown();
    }

    static void choose(const QString& name) { menuitem(name)->trigger(); }

    // Presses every command key on the widget that has the focus in the
    // modal dialog; anything a command would show is recorded, not shown.
    void presscommandkeys(QWidget* modal)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != modal)
            target = modal;
        const userio::Answerer real = userio::setAnswerer(m_recorder);
        for (Qt::Key key : commandkeys)
            QTest::keyClick(target, key, Qt::ControlModifier);
        userio::setAnswerer(real);
    }

    userio::Answerer m_recorder;
};

TEST_F(ModalKeys, NoMenuCommandRunsWhileAModalDialogIsOpen)
{
    for (const ModalCase& c : modalcases) {
        SCOPED_TRACE(c.name);
        const bool opened = withmodal([&] { c.open(window()); },
            [&](QWidget* modal) {
                presscommandkeys(modal);
                EXPECT_EQ(M.plottype, 2) << "no Plot or Solve command ran";
                EXPECT_EQ(checkeditems(), QStringList { "LogConcKa" });
                EXPECT_TRUE(requests.isEmpty()) << requests.join(", ").toStdString();
                EXPECT_TRUE(boxes.isEmpty()) << boxes.join(", ").toStdString();
                EXPECT_TRUE(modal->isVisible()) << "the dialog is still open";
            });
        EXPECT_TRUE(opened) << "a modal dialog came up";
        EXPECT_EQ(M.plottype, 2);
    }
}

TEST_F(ModalKeys, TheFileNameFieldKeepsItsOwnKeys)
{
    QString selected;
    QString name;
    const bool opened = withmodal([&] { window()->runcommand(QStringLiteral("FileSavepng")); },
        [&](QWidget* modal) {
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(field, nullptr) << "the file name has the focus";
            ASSERT_TRUE(qobject_cast<QFileDialog*>(modal));
            field->setText(QStringLiteral("acetic acid.png"));
            field->deselect();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            selected = field->selectedText();
            name = field->text();
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(name, "acetic acid.png");
    EXPECT_EQ(selected, "acetic acid.png") << "Ctrl+A selects the whole name";
    EXPECT_EQ(M.plottype, 2);
}
