#pragma once

#include <QApplication>
#include <QFont>
#include <QFontInfo>

// The font Qt's GTK 3 platform theme hands the widgets, dark theme or
// light, where the desktop names no other: GTK's own interface font,
// "Sans 10", which fontconfig gives as DejaVu Sans on Debian; at 96 dots
// per inch 13 pixels against the usual 12, as wide as a GNOME desktop's
// Cantarell 11 within a pixel or two on a caption. No GTK is needed for it,
// and no font beyond the one the set-up installs for the plots.
inline QFont gtkfont()
{
    QFont f = QApplication::font();
    f.setFamilies({ QStringLiteral("DejaVu Sans") });
    f.setPointSize(10);
    return f;
}

// Whether the machine has that font: without it a test in its metric
// would measure a stand-in.
inline bool hasgtkfont()
{
    return QFontInfo(gtkfont()).family() == QLatin1String("DejaVu Sans");
}

// Sets the application font for the life of a scope and gives the one
// before back at its end, so that a test in the GTK metric leaves the
// usual font to the tests after it.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font)
        : m_before(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(m_before); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont m_before;
};
