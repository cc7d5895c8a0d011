/*
 * Passes each request to the entry function of one window, after offering it to an observer that
 * may take it over. The observer is a single variable shared by all calls, and replacing it
 * affects every later request. Separate lookups turn a window into its name and a plot type into
 * the window that serves it.
 */
#include "dialogs.h"

namespace dialogs {

namespace {
Observer observer;
}

// After the swap o holds the previous observer, so a caller can put it back later. An empty one
// switches observing off.
Observer setObserver(Observer o)
{
    std::swap(observer, o);
    return o;
}

void act(Window window, Action action)
{
    // The emptiness test comes first because calling an empty std::function throws. A false result
    // lets the request go on to the window.
    if (observer && observer(window, action))
        return;
    switch (window) {
    case Window::Ka: return windowKa(action);
    case Window::Kf: return windowKf(action);
    case Window::Alpha: return windowAlpha(action);
    case Window::BufferKf: return windowBufferKf(action);
    case Window::BaseSaturation: return windowBaseSaturation(action);
    case Window::K: return windowK(action);
    case Window::Title: return windowTitle(action);
    case Window::Indicator: return windowIndicator(action);
    case Window::Davies: return windowDavies(action);
    case Window::Fraction: return windowFraction(action);
    case Window::Ks: return windowKs(action);
    case Window::E: return windowE(action);
    case Window::R: return windowR(action);
    case Window::Cyclic: return windowCyclic(action);
    case Window::EData: return windowEData(action);
    case Window::P: return windowP(action);
    case Window::Preferences: return windowPreferences(action);
    case Window::Color: return windowColor(action);
    case Window::Message: return windowMessage(action);
    case Window::Download: return windowDownload(action);
    }
}

const char* windowname(Window window)
{
    switch (window) {
    case Window::Ka: return "WindowKa";
    case Window::Kf: return "WindowKf";
    case Window::Alpha: return "WindowAlpha";
    case Window::BufferKf: return "WindowBufferKf";
    case Window::BaseSaturation: return "WindowBaseSaturation";
    case Window::K: return "WindowK";
    case Window::Title: return "WindowTitle";
    case Window::Indicator: return "WindowIndicator";
    case Window::Davies: return "WindowDavies";
    case Window::Fraction: return "WindowFraction";
    case Window::Ks: return "WindowKs";
    case Window::E: return "WindowE";
    case Window::R: return "WindowR";
    case Window::Cyclic: return "WindowCyclic";
    case Window::EData: return "WindowEData";
    case Window::P: return "WindowP";
    case Window::Preferences: return "WindowPreferences";
    case Window::Color: return "WindowColor";
    case Window::Message: return "WindowMessage";
    case Window::Download: return "WindowDownload";
    }
    // Reached only by a value that matches no enumerator.
    return "";
}

// The ranges do not overlap, so the order of the tests does not matter. 24 gives Ks and 25 gives
// K; 20 and negative numbers fall through to none.
std::optional<Window> servingwindow(int t)
{
    if (t >= 1 && t <= 10)
        return Window::Ka;
    if (t >= 11 && t <= 19)
        return Window::Kf;
    if (t == 21 || t == 22 || (t >= 25 && t <= 28))
        return Window::K;
    if (t == 23 || t == 24)
        return Window::Ks;
    if (t == 31 || t == 32 || t == 35 || t == 37 || t == 38)
        return Window::E;
    if (t == 33 || t == 34 || t == 40)
        return Window::R;
    if (t == 36)
        return Window::Cyclic;
    if (t == 39)
        return Window::P;
    return std::nullopt;
}

} // namespace dialogs
