#pragma once

#include <QString>

#include <vector>

class QAction;
class QMenuBar;

// The program's one menu bar, built from one table. Every item is a QAction
// whose objectName is the item's name; code reaches an item only by its name,
// each time (menuitem), so there is no stored pointer to go stale.

struct MenuEntry {
    enum class Kind {
        Title, // a menu: File, Edit, Plot, Solve, Options, Definitions
        Command, // an item with a command of the main window
        Separator,
        Quit, // the application-quit item (File > Exit)
        Edit, // a standard edit command acting on the focused text field
    };
    Kind kind;
    const char* name;
    const char* caption; // titles keep their trailing blanks
    const char* shortcut; // "Ctrl+R", or empty
    bool checkable = false; // bears a check mark at times
    bool visible = true;
};

// All titles and items in menu order; each item follows its title.
const std::vector<MenuEntry>& menutable();

// The one menu bar, built on the first call.
QMenuBar* Menu();

// The item (or title, as its menu action) of that name, looked up below the
// menu bar; nullptr for a name the bar lacks.
QAction* menuitem(const QString& name);

// Sets or clears the check mark of a checkable item. Dialogs call this from
// their closing events ("OptionTitle", "OptionDavies", ...).
void setmenuchecked(const QString& name, bool checked);
bool menuchecked(const QString& name);
