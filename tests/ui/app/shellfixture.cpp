#include "shellfixture.h"

#include "ui/app/menu.h"
#include "ui/app/window1.h"

#include "core/module1.h"
#include "render/geometry.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>

using dialogs::Action;
using dialogs::Window;

bool* openflag(Window w)
{
    bool Module1::*flag = door::windowinfo(w).openflag;
    return flag ? &(M.*flag) : nullptr;
}

namespace {
const char* actionname(Action a)
{
    switch (a) {
    case Action::Show:
        return "Show";
    case Action::Repaint:
        return "Repaint";
    case Action::Close:
        return "Close";
    }
    return "";
}
}

void ShellTest::SetUp()
{
    ModelTest::SetUp();
    m_observer = dialogs::setObserver([this](Window w, Action a) {
        requests << QString::fromLatin1(dialogs::windowname(w)) + QLatin1Char(' ')
                + QString::fromLatin1(actionname(a));
        bool* flag = openflag(w);
        if (a == Action::Close) {
            if (flag)
                *flag = false;
            // What the windows' closing does besides: the dialog frame
            // unchecks the menu mark the window table names, and the
            // indicator's own closing hides the band.
            const door::WindowInfo& info = door::windowinfo(w);
            if (info.menumark && info.closingclearsmark)
                setmenuchecked(QString::fromLatin1(info.menumark), false);
            if (w == Window::Indicator && M.showindicator == 1)
                M.showindicator = 2;
        } else if (flag) {
            *flag = true;
        }
        return true;
    });
    m_answerer = userio::setAnswerer([this](const userio::Request& r) {
        boxes << r.text;
        return userio::Answer {};
    });
    // The canvas toggle goes off through its command, so a blank paint it
    // asked for does not outlive an earlier test.
    if (QAction* blank = menuitem(QStringLiteral("FileClearCanvas")); blank && blank->isChecked())
        blank->trigger();
    for (QAction* item : Menu()->findChildren<QAction*>())
        item->setChecked(false);
    Window1* w = window();
    w->ScrollBar1()->setValue(0);
    w->hidescrollbar();
    setgeometry();
    w->Event_MenuBarSelected();
}

void ShellTest::TearDown()
{
    dialogs::setObserver(m_observer);
    userio::setAnswerer(m_answerer);
    ModelTest::TearDown();
}

Window1* ShellTest::window() const
{
    return Window1::instance();
}

QStringList ShellTest::checkeditems()
{
    QStringList names;
    for (QAction* item : Menu()->findChildren<QAction*>()) {
        if (item->isChecked())
            names << item->objectName();
    }
    return names;
}
