/*
 * Remembers the line edit that last took the focus, once tracklastfield has run with a
 * QApplication in place.
 */
#include "ui/common/lastfield.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace {
// Becomes null by itself when the field is destroyed.
QPointer<QLineEdit> s_last;
bool s_tracking = false;
}

void tracklastfield()
{
    if (s_tracking || !qApp)
        return;
    s_tracking = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (auto* field = qobject_cast<QLineEdit*>(now))
            s_last = field;
    });
    // A field focused before the connection was made raised no signal here.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        s_last = field;
}

QLineEdit* lastfield()
{
    QLineEdit* field = s_last.data();
    return field && field->isVisible() ? field : nullptr;
}
