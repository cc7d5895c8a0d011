#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Makes w's window the active one and waits until the application says so.
// QTest::qWaitForWindowActive is not enough: a dialog with a transient parent
// counts as active while its parent is, before its own activation arrives;
// and the offscreen platform can leave the focus window set while the
// application's active window is none (after the active window of an earlier
// test closed), so a second activation of the same window changes nothing.
inline bool activate(QWidget* w)
{
    QWidget* target = w->window();
    target->activateWindow();
    const auto active = [target] { return QApplication::activeWindow() == target; };
    if (QTest::qWaitFor(active, 500))
        return true;
    if (QGuiApplication::focusWindow() == target->windowHandle())
        QApplication::setActiveWindow(target);
    return QTest::qWaitFor(active, 1500);
}
