#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

#include <functional>

// What the dialogs need of the main window and the program's resources,
// which live in the application layer above them. The application installs
// the services at start; until then (and in tests that install their own)
// they do nothing and answer empty.
namespace shell {

struct Services {
    std::function<void()> beep; // plays the beep sound once
    std::function<QRect()> maincontent; // the main window's client area, screen coordinates
    std::function<void(int, int)> setmaincontentsize; // resizes the plot canvas (width, height)
    std::function<void(const QString&, bool)> setmenuchecked; // a menu item's check mark by name
};

// Installs services; returns the ones that were installed before.
Services install(Services services);

void playbeep();
QRect maincontent();
void setmaincontentsize(int width, int height);
void setmenuchecked(const QString& item, bool checked);
// A picture of the program's resources by name ("daviesPNG"); a null icon
// when missing or while no loader is installed.
using PictureLoader = std::function<QIcon(const QString&)>;
void installpictures(PictureLoader loader);
QIcon picture(const QString& name);

} // namespace shell
