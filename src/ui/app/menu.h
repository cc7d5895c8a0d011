#pragma once

#include <QString>

#include <vector>

class QAction;
class QMenuBar;

// The program's one menu bar, built from one table. Every item is a QAction
// whose objectName is the item's name; code reaches an item only by its name,
// each time (menuitem), so there is no stored pointer to go stale.

class Window1;

struct MenuEntry {
    enum class Kind {
        Title, // a menu: File, Edit, Plot, Solve, Options, Definitions
        Command, // an item with a command of the main window
        Separator,
        Quit, // the application-quit item (File > Exit)
        Edit, // a standard edit command acting on the focused text field
    };
    // The check mark an item bears at times, and who clears it.
    enum class Mark {
        None, // never bears one
        Choice, // a Plot, Solve or Definitions item: at most one of them bears it (checkmenu)
        Option, // set by its own command; a Plot, Solve or Definitions command clears it
        Own, // set and cleared by its own command and its dialog only
    };
    // The command an item runs: one of the main window's own (File, Options),
    // or the shared Plot, Solve or Definitions command, told its item's name.
    struct Handler {
        using Own = bool (Window1::*)();
        using Shared = bool (Window1::*)(const QString& item);
        constexpr Handler() = default;
        constexpr Handler(Own command)
            : own(command)
        {
        }
        constexpr Handler(Shared command)
            : shared(command)
        {
        }
        explicit operator bool() const { return own || shared; }
        Own own = nullptr;
        Shared shared = nullptr;
    };
    Kind kind;
    const char* name;
    const char* caption; // titles keep their trailing blanks
    const char* shortcut; // "Ctrl+R", or empty
    Mark mark = Mark::None;
    Handler handler = {};
    bool visible = true;
};

// All titles and items in menu order; each item follows its title.
const std::vector<MenuEntry>& menutable();

// The row of an item by name; nullptr for a title, a separator or a name the
// table lacks.
const MenuEntry* menuentry(const QString& name);

// The one menu bar, built on the first call.
QMenuBar* Menu();

// The item (or title, as its menu action) of that name, looked up below the
// menu bar; nullptr for a name the bar lacks.
QAction* menuitem(const QString& name);

// Sets or clears the check mark of a checkable item. A dialog's closing
// clears the mark of the Options item the window table names for it.
void setmenuchecked(const QString& name, bool checked);
bool menuchecked(const QString& name);
