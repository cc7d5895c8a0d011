#pragma once

#include <QApplication>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// The application object. Its one addition to QApplication is the trap for
// errors that escape an event handler: such an error (a table index out of
// bounds, say) is reported in a message box and the program keeps running.
class App : public QApplication {
public:
    App(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery of an event; an exception that escapes it is reported
// through the message layer and the event counts as not handled.
bool guardedevent(const std::function<bool()>& deliver);

// Starts the program and runs its event loop; returns the exit code.
// Lets the dialogs reach the main window, its menu and the beep.
void installshellservices();

int runapplication(int argc, char* argv[]);

// The end of the program once its event loop has returned rc. Nothing is
// left to save then (every file is written when it is saved, settings last
// for the run), so the process ends at once, without tearing down the
// windows, the sound output and the desktop connection one by one, which
// takes a second or more on some desktops. Only while the program still
// owns the clipboard does it return rc for the ordinary teardown, which
// hands the copied text to the desktop's clipboard keeper.
int finishapplication(int rc);

// The opening of the application: start values, the main window's size and
// place, the plot geometry, then the introduction window.
void openingevent();

// The main window's plot size on a display of the given width: narrowed to
// the display width less 400 pixels when it is wider, height three quarters
// of the width. Never smaller than the window's minimum of 64 x 64.
QSize mainwindowsize(int displaywidth, QSize designsize);

// That plot size narrowed further, at the same proportions, when the window
// it makes would be higher than room: the pixels of available screen height
// left for the plot after the window's frame and menu bar.
QSize fitmainheight(QSize size, int room);

// Fills the introduction window, sets the version text and update address,
// and shows the window (at start and as the about box).
void introtext();

// Ends the program: the event loop stops and every window closes with it.
void quitapplication();
bool quitting();

// The file types the program writes, as the save dialogs name them.
struct FileType {
    QString name; // "text/plain"
    QString extension; // "txt"
    QString typecode; // "TEXT"
    QString creator;
    QString conformsto;
    QString identifier;
};
const std::vector<FileType>& filetypes();
