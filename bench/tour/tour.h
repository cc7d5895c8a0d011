#pragma once

// The tour: every dialog opened through the real menu commands, its first
// example pressed (or its start values applied), and the main window with
// its open dialogs written side by side as one picture, for a person to
// review every dialog at a glance. `make tour` writes build/tour/.
//
// Each dialog family adds its rows in a file of its own in this folder (see
// acidbase.cpp); the rows register themselves, so no list is edited:
//
//     static const tour::Rows rows {
//         { "type-21", { tour::choose("Distribution"), tour::press("WindowK",
//         "BevelButtonExample1") } }, { "title", { tour::choose("LogConcKa"),
//         tour::choose("OptionTitle"),
//                      tour::type("WindowTitle", "EditField1", "Acetic acid"),
//                      tour::press("WindowTitle", "PushButton1") } },
//     };
//
// Every row starts from a fresh run: start values, no dialog open, no menu
// check mark, the main window at 800 x 600.

#include <QString>

class Window1;

#include <functional>
#include <initializer_list>
#include <vector>

namespace tour {

// One thing a user does. A step that cannot be done (a disabled menu item,
// a window that is not open, a control that is missing or hidden) fails its
// row: the tour says which and goes on with the next row.
struct Step {
    QString what; // "choose LogConcKa", for the failure message
    std::function<QString()> run; // empty text: done; else why it failed
};

// Chooses a menu item by its name ("LogConcKa", "FileOverlay", "OptionTitle").
Step choose(const QString& item);

// Presses a button of an open window, found by the window's class name and
// the control's name (and its index in a control set).
Step press(const QString& window, const QString& button, int index = -1);

// Types into a text field of an open window as a user does: everything
// selected, then the keys.
Step type(const QString& window, const QString& field, const QString& text, int index = -1);

// Sets something in the model before (or between) the commands, such as the
// stored plot style that picks the variant of a Solve command.
Step model(const QString& what, std::function<void()> change);

struct Row {
    QString picture; // file name without ".png": "type-02", "title", "help-acidbase"
    std::vector<Step> steps;
};

// A family's rows; constructing a static Rows adds them to the tour.
struct Rows {
    Rows(std::initializer_list<Row> rows);
};

// Every registered row, in the order of their picture names.
std::vector<Row> allrows();

// The plot style of series 1 that a two-variant Solve command reads:
// -1 its distribution type, 1 its log-concentration type.
Step plotstyle(int style);

// The main window's plot area in a fresh run.
constexpr int plotwidth = 800;
constexpr int plotheight = 600;

// Settles deferred repaints and deletions.
void settle();

// A fresh run: no dialog, no check mark, start values, the main window shown
// at the top left with a plot area of plotwidth x plotheight.
void freshrun(Window1* main);

// A plot-type row ("type-NN") writes its keep record to path by pressing the
// keep button of the window that serves code NN, while the save dialog
// answers with path; false (with the reason on stderr) when no record was
// written. Rows of other pictures write none and return true.
bool writekeep(const QString& picture, const QString& path);

} // namespace tour
