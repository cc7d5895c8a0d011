#include "core/windows.h"

namespace door {

namespace {
    const WindowInfo table[] = {
        { Window::Ka, "WindowKa", &Module1::windowkaopen, nullptr, true },
        { Window::Kf, "WindowKf", &Module1::windowkfopen, nullptr, true },
        { Window::Alpha, "WindowAlpha", &Module1::windowalphaopen, nullptr, true },
        { Window::BufferKf, "WindowBufferKf", &Module1::windowbufferkfopen, nullptr, true },
        { Window::BaseSaturation, "WindowBaseSaturation", &Module1::windowbasesaturationopen,
            "OptionBaseSaturation", true },
        { Window::K, "WindowK", &Module1::windowkopen, nullptr, true },
        { Window::Title, "WindowTitle", &Module1::windowtitleopen, nullptr, true },
        { Window::Indicator, "WindowIndicator", &Module1::windowindicatoropen,
            "OptionIndicatorRange", true },
        { Window::Davies, "WindowDavies", &Module1::windowdaviesopen, "OptionDavies", true },
        { Window::Fraction, "WindowFraction", &Module1::windowfractionopen, nullptr, true },
        { Window::Ks, "WindowKs", &Module1::windowksopen, nullptr, true },
        { Window::E, "WindowE", &Module1::windoweopen, nullptr, true },
        { Window::R, "WindowR", &Module1::windowropen, nullptr, true },
        { Window::Cyclic, "WindowCyclic", &Module1::windowcyclicopen, nullptr, true },
        { Window::EData, "WindowEData", &Module1::windowedataopen, nullptr, true },
        { Window::P, "WindowP", &Module1::windowpopen, nullptr, true },
        { Window::Preferences, "WindowPreferences", &Module1::windowpreferencesopen,
            "OptionPreferences", true },
        { Window::Color, "WindowColor", &Module1::windowcoloropen, nullptr, true },
        { Window::Message, "WindowMessage", &Module1::windowmessageopen, nullptr, false },
        { Window::Download, "WindowDownload", nullptr, nullptr, false },
    };
}

std::span<const WindowInfo> windowtable()
{
    return table;
}

const WindowInfo& windowinfo(Window window)
{
    for (const WindowInfo& w : table)
        if (w.window == window)
            return w;
    return table[0];
}

bool isopen(Window window)
{
    const WindowInfo& w = windowinfo(window);
    return w.openflag && M.*(w.openflag);
}

bool anywindowopen()
{
    for (const WindowInfo& w : table)
        if (w.openflag && M.*(w.openflag))
            return true;
    return false;
}

} // namespace door
