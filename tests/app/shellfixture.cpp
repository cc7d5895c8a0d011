/*
 * Test fixture that runs the application shell with its dialog requests and message boxes
 * intercepted. SetUp installs two hooks: one logs each dialog request in requests and updates the
 * matching open flag in M, the other logs box texts in boxes and replies at once. It then resets
 * the menu checks, scroll bar and geometry, and TearDown puts the earlier hooks back.
 */
#include "shellfixture.h"

#include "app/menu.h"
#include "app/window1.h"

#include "model/geometry.h"
#include "model/module1.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollBar>

using dialogs::Action;
using dialogs::Window;

// Returns a pointer into M so the caller can write the flag; null means the window has none, as
// for Download, so test it before use.
bool* openflag(Window w)
{
    switch (w) {
    case Window::Ka: return &M.windowkaopen;
    case Window::Kf: return &M.windowkfopen;
    case Window::Alpha: return &M.windowalphaopen;
    case Window::BufferKf: return &M.windowbufferkfopen;
    case Window::BaseSaturation: return &M.windowbasesaturationopen;
    case Window::K: return &M.windowkopen;
    case Window::Title: return &M.windowtitleopen;
    case Window::Indicator: return &M.windowindicatoropen;
    case Window::Davies: return &M.windowdaviesopen;
    case Window::Fraction: return &M.windowfractionopen;
    case Window::Ks: return &M.windowksopen;
    case Window::E: return &M.windoweopen;
    case Window::R: return &M.windowropen;
    case Window::Cyclic: return &M.windowcyclicopen;
    case Window::EData: return &M.windowedataopen;
    case Window::P: return &M.windowpopen;
    case Window::Preferences: return &M.windowpreferencesopen;
    case Window::Color: return &M.windowcoloropen;
    case Window::Message: return &M.windowmessageopen;
    case Window::Download: return nullptr;
    }
    return nullptr;
}

namespace {
const char* actionname(Action a)
{
    switch (a) {
    case Action::Show: return "Show";
    case Action::Repaint: return "Repaint";
    case Action::Close: return "Close";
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
        // Close clears the flag; Show and Repaint both set it, so a repaint request alone also
        // marks a window as open.
        bool* flag = openflag(w);
        if (a == Action::Close) {
            if (flag)
                *flag = false;
            // What the dialogs' own closing events do besides.
            if (w == Window::Title)
                setmenuchecked(QStringLiteral("OptionTitle"), false);
            if (w == Window::Davies)
                setmenuchecked(QStringLiteral("OptionDavies"), false);
            if (w == Window::BaseSaturation)
                setmenuchecked(QStringLiteral("OptionBaseSaturation"), false);
            if (w == Window::Preferences)
                setmenuchecked(QStringLiteral("OptionPreferences"), false);
            // Only a value of 1 moves to 2 on closing; any other value stays as it was.
            if (w == Window::Indicator && M.showindicator == 1)
                M.showindicator = 2;
        } else if (flag) {
            *flag = true;
        }
        return true;
    });
    m_answerer = userio::setAnswerer([this](const userio::Request& r) {
        boxes << r.text;
        // A default-constructed answer, whatever the request asks.
        return userio::Answer {};
    });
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
    // Both hooks capture this, so they must be replaced before the fixture is destroyed, or a
    // later request would call into a dead object.
    dialogs::setObserver(m_observer);
    userio::setAnswerer(m_answerer);
    ModelTest::TearDown();
}

Window1* ShellTest::window() const { return Window1::instance(); }

// Object names of the checked actions at any depth under the menu bar, submenus included; empty if
// none is checked.
QStringList ShellTest::checkeditems()
{
    QStringList names;
    for (QAction* item : Menu()->findChildren<QAction*>()) {
        if (item->isChecked())
            names << item->objectName();
    }
    return names;
}
