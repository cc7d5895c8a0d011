#pragma once

#include <functional>
#include <optional>

// The shell's one door to the dialog windows. The shell never names a dialog
// class: it asks for an action on a window, and that window's entry function
// (one per window, in src/app/dialogs/<family>.cpp) carries it out. A dialog
// plugs in by replacing the placeholder body of its entry function.
namespace dialogs {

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

// Carries out one action on one window through its entry function.
void act(Window window, Action action);

// The class name of a window ("WindowKa"), for trace lines and messages.
const char* windowname(Window window);

// The parameter dialog that serves a plot type: the one a Plot or Solve
// command shows and Run or Overlay repaints. None for 0, 29, 30, 41 and up.
std::optional<Window> servingwindow(int plottype);

// Tests watch the shell's requests here. An observer that returns true has
// handled the request itself and the entry function is not called.
using Observer = std::function<bool(Window, Action)>;
Observer setObserver(Observer observer);

// The entry body of a dialog W built on DialogWindow and SingleInstance<W>:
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

// ---- Entry functions, one per window ----
void windowKa(Action action); // acid-base constants (dialogs/acidbase.cpp)
void windowKf(Action action); // metal-ligand constants (dialogs/metalligand.cpp)
void windowAlpha(Action action); // fraction table (dialogs/fractions.cpp)
void windowBufferKf(Action action); // second ligand and buffer (dialogs/fractions.cpp)
void windowK(Action action); // master-ion equilibria (dialogs/masterion.cpp)
void windowKs(Action action); // solubility (dialogs/solubility.cpp)
void windowFraction(Action action); // species concentrations (dialogs/solubility.cpp)
void windowE(Action action); // redox species (dialogs/redox.cpp)
void windowR(Action action); // redox titration (dialogs/redoxtitration.cpp)
void windowP(Action action); // Pourbaix (dialogs/pourbaix.cpp)
void windowCyclic(Action action); // voltammetry parameters (dialogs/voltammetry.cpp)
void windowEData(Action action); // voltammetry data list (dialogs/voltammetry.cpp)
void windowTitle(Action action); // plot title and data note (dialogs/options.cpp)
void windowIndicator(Action action); // indicator range (dialogs/options.cpp)
void windowDavies(Action action); // activity corrections (dialogs/options.cpp)
void windowBaseSaturation(Action action); // base saturation (dialogs/options.cpp)
void windowPreferences(Action action); // settings (dialogs/settings.cpp)
void windowColor(Action action); // colour palettes (dialogs/settings.cpp)
void windowMessage(Action action); // help window (dialogs/help.cpp)
void windowDownload(Action action); // update check (dialogs/help.cpp)

} // namespace dialogs
