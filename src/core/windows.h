#pragma once

#include "core/module1.h"

#include <span>

// The program's windows other than the main window, and the one table of
// facts about them. The shell and the dialogs name a window by this id; the
// window's class lives in the dialogs layer and is reached through the door.
namespace door {

enum class Window {
    Ka,
    Kf,
    Alpha,
    BufferKf,
    BaseSaturation,
    K,
    Title,
    Indicator,
    Davies,
    Fraction,
    Ks,
    E,
    R,
    Cyclic,
    EData,
    P,
    Preferences,
    Color,
    Message,
    Download,
};

struct WindowInfo {
    Window window;
    const char* classname; // "WindowKa": trace lines, messages, tests
    bool Module1::*openflag; // set while the window is open; nullptr for the update window
    const char* menumark; // Options item checked while the window is open, or nullptr
    bool closedwithdialogs; // "Close dialog windows" and a new plot close it
};

// Every window, in the order in which "Close dialog windows" closes them.
std::span<const WindowInfo> windowtable();

const WindowInfo& windowinfo(Window window);

// The window's open flag; false for a window that keeps none.
bool isopen(Window window);

// True while any window with an open flag is open.
bool anywindowopen();

} // namespace door
