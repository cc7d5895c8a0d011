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
    // The Options item that opens the window and bears a check mark while it
    // is open, or nullptr. Closing the dialogs ("Close dialog windows", a
    // new plot) clears it.
    const char* menumark;
    // The window's own closing clears menumark too. Not the indicator's: its
    // mark stays until chosen again, while the band it stands for goes.
    bool closingclearsmark;
    bool closedwithdialogs; // "Close dialog windows" and a new plot close it
};

// Every window, in the order in which "Close dialog windows" closes them.
// The dialogs take their open flag and menu mark from here.
std::span<const WindowInfo> windowtable();

const WindowInfo& windowinfo(Window window);

// The window's open flag; false for a window that keeps none.
bool isopen(Window window);

// True while any window with an open flag is open.
bool anywindowopen();

} // namespace door
