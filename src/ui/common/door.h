#pragma once

#include "core/plottypes.h"
#include "core/windows.h"

#include <functional>
#include <optional>

// The shell's one door to the dialog windows. The shell never names a dialog
// class: it asks for an action on a window, and the entry that the window's
// family registered (ui/dialogs/registerall.h) carries it out. A window with
// no entry yet opens nothing.
namespace dialogs {

using door::Window;

enum class Action {
    // Open the window: a closed one is created or shown (its opening sets its
    // open flag and fills it from editseries), an open one comes to the front.
    Show,
    // Run and Overlay: bring the series navigation up to date and repaint.
    // A window the user closed opens again.
    Repaint,
    // Close the window; its closing clears its own open flag (and, for the
    // option dialogs, its menu check mark). Asked only while the flag is set.
    Close,
};

using Entry = std::function<void(Action)>;

// Registers (or replaces) the entry of a window.
void registerEntry(Window window, Entry entry);

// Carries out one action on one window through its entry.
void act(Window window, Action action);

// The class name of a window ("WindowKa"), for trace lines and messages.
const char* windowname(Window window);

// The parameter dialog that serves a plot type: the one a Plot or Solve
// command shows and Run or Overlay repaints. None for 0, 29, 30, 41 and up.
std::optional<Window> servingwindow(int plottype);

// Tests watch the shell's requests here. An observer that returns true has
// handled the request itself and the entry is not called.
using Observer = std::function<bool(Window, Action)>;
Observer setObserver(Observer observer);

// The entry of a dialog W built on DialogWindow and SingleInstance<W>:
// Show opens it (or brings the open one to the front), Repaint refreshes and
// repaints it (opening a closed one), Close closes it when it is open.
template <class W> void windowact(Action action)
{
    switch (action) {
    case Action::Show: {
        W* w = W::instance();
        w->raise();
        w->activateWindow();
        break;
    }
    case Action::Repaint:
        W::instance()->repaintdialog();
        break;
    case Action::Close:
        W::closeifopen();
        break;
    }
}

} // namespace dialogs
