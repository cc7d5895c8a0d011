/*
 * A table maps windows to their handlers; act offers a request to the observer, if one is set,
 * before the window's handler.
 */
#include "ui/common/door.h"

#include <map>

namespace dialogs {

namespace {
    Observer observer;

    std::map<Window, Entry>& entries()
    {
        // Built on the first call, so even a registration made during static initialization finds
        // it ready.
        static std::map<Window, Entry> table;
        return table;
    }
}

void registerEntry(Window window, Entry entry)
{
    entries()[window] = std::move(entry);
}

Observer setObserver(Observer o)
{
    std::swap(observer, o);
    return o;
}

void act(Window window, Action action)
{
    if (observer && observer(window, action))
        return;
    const auto found = entries().find(window);
    // Calling an empty std::function would throw.
    if (found != entries().end() && found->second)
        found->second(action);
}

const char* windowname(Window window)
{
    return door::windowinfo(window).classname;
}

std::optional<Window> servingwindow(int plottype)
{
    return plottypes::info(plottype).serving;
}

} // namespace dialogs
