#pragma once

#include "ui/common/controltable.h"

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
