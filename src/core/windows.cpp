/*
 * Answers what a window's class is called, which menu mark belongs to it and whether it is open,
 * all from one constant table. The rows hold pointers to members of Module1 rather than values, so
 * the table keeps no state: isopen and anywindowopen apply those pointers to the global M at the
 * moment of the call. Nothing here writes a flag. Rows are found by the id they carry, not by
 * position, which leaves their order free to serve as the closing order.
 */
#include "core/windows.h"

namespace door {

namespace {
    constexpr bool Clears = true; // the window's closing clears its menu mark
    // Stands in the closing column where the window's own closing leaves the menu alone: the rows
    // without a mark, and Indicator.
    constexpr bool _ = false;

    // clang-format off
    const WindowInfo table[] = {
        // window                class name              open flag                            menu mark               closing  with dialogs
        { Window::Ka,             "WindowKa",             &Module1::windowkaopen,              nullptr,                _,       true },
        { Window::Kf,             "WindowKf",             &Module1::windowkfopen,              nullptr,                _,       true },
        { Window::Alpha,          "WindowAlpha",          &Module1::windowalphaopen,           nullptr,                _,       true },
        { Window::BufferKf,       "WindowBufferKf",       &Module1::windowbufferkfopen,        nullptr,                _,       true },
        { Window::BaseSaturation, "WindowBaseSaturation", &Module1::windowbasesaturationopen,  "OptionBaseSaturation", Clears,  true },
        { Window::K,              "WindowK",              &Module1::windowkopen,               nullptr,                _,       true },
        { Window::Title,          "WindowTitle",          &Module1::windowtitleopen,           "OptionTitle",          Clears,  true },
        { Window::Indicator,      "WindowIndicator",      &Module1::windowindicatoropen,       "OptionIndicatorRange", _,       true },
        { Window::Davies,         "WindowDavies",         &Module1::windowdaviesopen,          "OptionDavies",         Clears,  true },
        { Window::Fraction,       "WindowFraction",       &Module1::windowfractionopen,        nullptr,                _,       true },
        { Window::Ks,             "WindowKs",             &Module1::windowksopen,              nullptr,                _,       true },
        { Window::E,              "WindowE",              &Module1::windoweopen,               nullptr,                _,       true },
        { Window::R,              "WindowR",              &Module1::windowropen,               nullptr,                _,       true },
        { Window::Cyclic,         "WindowCyclic",         &Module1::windowcyclicopen,          nullptr,                _,       true },
        { Window::EData,          "WindowEData",          &Module1::windowedataopen,           nullptr,                _,       true },
        { Window::P,              "WindowP",              &Module1::windowpopen,               nullptr,                _,       true },
        { Window::Preferences,    "WindowPreferences",    &Module1::windowpreferencesopen,     "OptionPreferences",    Clears,  true },
        { Window::Color,          "WindowColor",          &Module1::windowcoloropen,           nullptr,                _,       true },
        { Window::Message,        "WindowMessage",        &Module1::windowmessageopen,         nullptr,                _,       false },
        { Window::Download,       "WindowDownload",       nullptr,                             nullptr,                _,       false },
    };
    // clang-format on
}

std::span<const WindowInfo> windowtable()
{
    // The span views the static array itself, so it stays valid for the whole run and no rows are
    // copied.
    return table;
}

const WindowInfo& windowinfo(Window window)
{
    for (const WindowInfo& w : table)
        if (w.window == window)
            return w;
    // A reference has to come back, so an id without a row gets the first one, that of Ka. A new
    // Window value therefore needs its own row, or isopen would report Ka's flag for it.
    return table[0];
}

bool isopen(Window window)
{
    const WindowInfo& w = windowinfo(window);
    // The null test must come first, because applying a null member pointer to M is undefined.
    // Download has no flag and so gives false.
    return w.openflag && M.*(w.openflag);
}

bool anywindowopen()
{
    // Stops at the first flag that is set; a row without a flag is passed over, so Download does
    // not count here.
    for (const WindowInfo& w : table)
        if (w.openflag && M.*(w.openflag))
            return true;
    return false;
}

} // namespace door
