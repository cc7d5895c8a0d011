/*
 * Holds the installed services and the picture loader as file-wide state; each call forwards to
 * its slot when that is filled, and otherwise does nothing or returns an empty value.
 */
#include "ui/common/shell.h"

#include <utility>

namespace shell {

namespace {
    Services current;
    PictureLoader pictures;
}

Services install(Services services)
{
    // After the swap the parameter holds the former services, so a caller can put them back later.
    std::swap(current, services);
    return services;
}

void playbeep()
{
    if (current.beep)
        current.beep();
}

QRect maincontent()
{
    return current.maincontent ? current.maincontent() : QRect();
}

void setmaincontentsize(int width, int height)
{
    if (current.setmaincontentsize)
        current.setmaincontentsize(width, height);
}

void setmenuchecked(const QString& item, bool checked)
{
    if (current.setmenuchecked)
        current.setmenuchecked(item, checked);
}

void installpictures(PictureLoader loader)
{
    pictures = std::move(loader);
}

QIcon picture(const QString& name)
{
    return pictures ? pictures(name) : QIcon();
}

} // namespace shell
