#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <QApplication>
#include <cstring>

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// A dialog's control as a user finds it: by its name (and index in a control
// set) among the window's children, of the kind the test expects. A missing
// or differently kinded control fails the test that asked and gives null, so
// tests never reach into a dialog's members.
template <class T = QWidget> T* control(const QWidget* window, const QString& name, int index = -1)
{
    T* w = qobject_cast<T*>(findcontrol(window, name, index));
    if (!w)
        ADD_FAILURE() << "no control " << Controls::key(name, index).toStdString()
                      << " of that kind";
    return w;
}

// The open dialog of that class ("WindowKf") among the application's
// windows, as a user sees it on the screen, or null.
inline DialogWindow* opendialog(const char* classname)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        auto* d = qobject_cast<DialogWindow*>(w);
        if (d && d->isopen() && std::strcmp(d->metaObject()->className(), classname) == 0)
            return d;
    }
    return nullptr;
}
