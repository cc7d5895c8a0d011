#include "ui/common/shell.h"

#include <utility>

namespace shell {

namespace {
    Services current;
}

Services install(Services services)
{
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

} // namespace shell
