#pragma once

#include "core/module1.h"
#include "core/windows.h"

#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <initializer_list>

// The common frame of every parameter dialog: a floating tool window with a
// close button only, modeless, destroyed when it closes, whose open flag
// lives in the model (M.windowkaopen, ...; the window table names it). The
// dialog owns no data.
//
// Window events map onto Qt like this: opening() runs once, right after the
// first show; closing() from closeEvent; activated()/deactivated() from the
// activation change. A paint event only paints: captions, visibility and
// texts that follow the model are set by refresh(), which repaintdialog()
// runs before it asks for the (deferred) repaint.
//
// Companion dialogs reach each other only while open, by their type
// (WindowKf::ifopen()), and then by control names (setfieldtext), through a
// mirror group or through the virtual operations below.
class QLabel;
class Surface;

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    ~DialogWindow() override;

    bool isopen() const { return m_open; }

    // The operations one dialog may call on another (no-ops unless a dialog has them).
    virtual void process() { }
    virtual void retrieve(int /*series*/) { }
    virtual void store(int /*series*/) { }
    virtual void wDavies(int /*series*/) { }
    virtual void overlay() { }

    // What the dialog draws itself (constant labels, formulas, the data
    // note) on the surface the paint prologue set up: the dialog's font
    // family and pixel size, black text (white on a dark desktop). Paints
    // only; tests call it with a recording surface.
    virtual void drawlabels(Surface& /*g*/) const { }

    // Brings captions and visibility in line with the model. Never called
    // from paintEvent and never touches M.fieldsready.
    virtual void refresh() { }
    // refresh(), then a deferred repaint: what other code means by
    // "repaint the dialog".
    void repaintdialog();

    // A control of this dialog by name, and a text or caption written into
    // it as code does (the control's change handler runs when it changes).
    QWidget* control(const QString& name, int index = -1) const;
    bool setfieldtext(const QString& name, const QString& text, int index = -1);
    // A number written into a field of this dialog readably (setnumber).
    bool setfieldnumber(const QString& name, double v, int index = -1);
    bool setfieldnumber(const QString& name, float v, int index = -1);
    bool setcaption(const QString& name, const QString& caption, int index = -1);
    // A check box of this dialog ticked or cleared as code does: its handler
    // runs when the state changes (hold a FieldsGuard to keep it from
    // applying).
    bool setchecked(const QString& name, bool on, int index = -1);

    // Applies the given dialogs, in that order, as one Apply: process() of
    // each that is open (a null one is skipped). A message several of them
    // give alike, each refusing its own copy of a mirrored field, is told
    // once.
    static void applytogether(std::initializer_list<DialogWindow*> dialogs);

    // The open window a table names (a family's note slot, a plot's parent
    // dialog), or nullptr; never creates one. A dialog that knows its
    // companion's class asks it directly: WindowKf::ifopen().
    static DialogWindow* openwindow(door::Window window);

    // Runs the opening once; the single-instance accessor calls it right
    // after the first show.
    void runopening();

    // Moves the window to its place (beside the main window or a parent
    // dialog). The accessor calls it before the first show, so the window
    // appears where it belongs; an opening may call it again.
    virtual void place() { }

protected:
    // window: this window's row of the window table, which gives its open
    // flag in the model and the Options item its closing unchecks.
    explicit DialogWindow(door::Window window, QWidget* parent = nullptr);

    // Where an example note painted at the bottom starts: at left (beside the
    // example button that chose it), moved left as far as needed to end 2
    // pixels inside the window, never left of 2 pixels.
    double notex(Surface& g, const QString& note, double left) const;

    // The steps every dialog that edits one series of several takes alike.
    // "<" (by = -1) or ">" (by = +1): the fields are stored into the series
    // on screen, the next series in that direction (if any) is retrieved,
    // and overlay() shows where the dialog now stands.
    void stepseries(int by);
    // overlay()'s navigation: the caption "Equilibrium series 2 of 3"
    // between "<" and ">" in their frame. Shown, the caption names the
    // edited series, "<" hides on the first series and ">" on the last;
    // otherwise all four are hidden. The caption's first word is the
    // dialog's own ("Overlay" in most dialogs).
    static void shownavigation(bool shown, QLabel* caption, QWidget* frame, QWidget* previous,
        QWidget* next, const char* word = "Equilibrium");
    // The "f" box changed: a change the user made switches the corrections
    // of the series on screen (wDavies() shows what goes with them) and
    // applies; a change made while fields are being filled does nothing.
    void activitychanged(bool on);
    // After series is stored: a Solve type this dialog serves that computes
    // one solution of all its series (the plot-type table's
    // overlayactivity) gives every series the ionic strength and activity
    // setting of the one stored.
    void sharecorrections(int series) const;

    virtual void opening() { }
    virtual void closing() { }
    virtual void activated() { }
    virtual void deactivated() { }

    // The paint prologue of every dialog: a painter on the window with
    // antialiased text, a PainterSurface in the dialog's font family and
    // pixel size and in black (white on a dark desktop), then drawlabels().
    // A dialog draws its labels, formulas and notes by overriding
    // drawlabels(), not paintEvent.
    void paintEvent(QPaintEvent* event) override;

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setopenflag(bool open);

    const door::WindowInfo& m_info;
    bool m_open = false;
    bool m_opened = false;
};

// The main window (class Window1) when there is one, else nullptr: the
// dialogs' parent and the window they are placed beside.
QWidget* dialogparent();

// Moves a top-level window as little as it takes for its whole frame, title
// bar included, to lie on the available geometry of its screen (the one
// under its centre, else the primary screen). A window larger than that area
// keeps its title bar and left edge in view.
void keeponscreen(QWidget* window);
// Where keeponscreen() puts the client area of a window that its placement
// rule puts at wanted.
QPoint fittedplace(const QWidget* window, QPoint wanted);

// The same rule on given geometries: where the client area goes, given its
// rectangle, the frame around it and the available area.
QPoint onscreen(const QRect& client, const QMargins& frame, const QRect& available);

// The frame a window's client area gets from the desktop: the window's own
// once it is known, else that of another framed window already shown, else
// the style's title bar with a narrow border.
QMargins framemargins(const QWidget* window);

// One instance per window class, built on first use. instance() returns the
// open window, or builds one, shows it and runs its opening (so asking for
// a closed dialog opens it); ifopen() never builds one. Derive the window
// from it: class WindowKa : public DialogWindow, public SingleInstance<WindowKa>.
template <class W> class SingleInstance {
public:
    static W* instance()
    {
        if (W* w = ifopen())
            return w;
        W* w = new W(dialogparent());
        s_window = w;
        w->place();
        keeponscreen(w);
        w->show();
        w->runopening();
        // The opening may have resized it (a layout by plot type).
        keeponscreen(w);
        return w;
    }
    static W* ifopen()
    {
        W* w = s_window.data();
        return (w && w->isopen()) ? w : nullptr;
    }
    // Closes the window when it is open; never creates one.
    static void closeifopen()
    {
        if (W* w = ifopen())
            w->close();
    }

private:
    static inline QPointer<W> s_window;
};

// Placement rules, in whole pixels, on client-area geometry (a window's
// Left, Top and Width are those of its client area, as QWidget::geometry()
// gives them for a window).
// Beside the main window: against its right edge, or against the right edge
// of the first display when it would not fit there (no lower bound).
int besidemainleft(int mainleft, int mainwidth, int displaywidth, int width);
// Beside a parent dialog: to its left with a gap, never left of x = 0.
int besidedialogleft(int parentleft, int width, int gap);
// The width of the first display.
int firstdisplaywidth();

// A companion dialog's place: left of the first of parents that is open
// (right edge sidegap pixels from its left edge, never left of x = 0, tops
// aligned), else beside the main window. Returns the parent it went beside.
DialogWindow* placebeside(QWidget* window, std::initializer_list<door::Window> parents);

// A parameter dialog's place: against the main window's right edge, or the
// first display's when it would not fit there, tops aligned. Nothing
// happens without a main window.
void placebesidemain(QWidget* window);

// A settings-like window's place: against the main window's right edge with
// the bottoms level, moved left or up only as far as the first display
// requires. Nothing happens without a main window.
void placebesidemainbottom(QWidget* window);

// The desktop shows dark: the window colour is darker than its text.
bool darkmode();
