#pragma once

#include <QApplication>
#include <QFont>

// The font a GTK platform theme hands Qt's widgets on a Debian GNOME
// desktop, dark theme or light: its interface font, Cantarell at 11 points.
// Where Cantarell is not installed the desktop falls back to DejaVu Sans,
// which is wider still, so text is checked in whichever of the two this
// machine has; no GTK is needed for it.
inline QFont gtkfont()
{
    QFont f = QApplication::font();
    f.setFamilies({ QStringLiteral("Cantarell"), QStringLiteral("DejaVu Sans") });
    f.setPointSize(11);
    return f;
}
