#pragma once

#include "render/renderers.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QScrollBar;
class QSlider;
class Surface;
class PlotCanvas;

// The main window. Its whole content is the plot canvas below the menu bar;
// the canvas carries the help pages' scroll bar and the voltammetry time
// slider with its readout, all hidden at start. Commands and dialogs never
// draw: they change the model and ask this window to repaint.
class Window1 : public QMainWindow {
    Q_OBJECT

public:
    // The one main window, created hidden on the first call.
    static Window1* instance();

    // The model's repaint and canvas-size hooks, answered by the main window
    // once it exists. Installed once at start, before anything swaps a hook
    // in and puts it back, so that whoever builds the window first, it never
    // loses them.
    static void installhooks();

    // The window's Left, Top, Width and Height as dialogs use them to place
    // themselves: the plot canvas's rectangle on the screen.
    QRect contentGeometry() const;
    // Sizes the window so that the plot canvas gets this size.
    void setContentSize(int width, int height);

    QWidget* Canvas1() const;
    QScrollBar* ScrollBar1() const { return m_scrollbar; }
    QSlider* Slider1() const { return m_slider; }
    QLabel* Label1() const { return m_label; }

    // Deferred repaint of the plot (the paint runs from the event loop).
    void repaintlater();

    // Hides the help pages' scroll bar, nothing else.
    void hidescrollbar();

    // The paint of the plot canvas: white plot area, near-black text colour,
    // then the drawing of the current plot type (a Definitions page with its
    // picture, scrolled as the scroll bar says).
    void Event_Paint(Surface& g);

    // What the canvas's paint hands the renderer: the model, the canvas's
    // size at scale 1, the Definitions pictures and the scroll bar's value.
    PlotInput plotinput() const;
    // The plot's layout on the canvas, as the last paint gave it back (the
    // slider is placed by it).
    PlotLayout plotlayout() const;

    // Sets the enabled state of the items that depend on the plot type and
    // the open dialogs. Run at start, before every menu opens, before every
    // shortcut is matched and after every command.
    void Event_MenuBarSelected();

    // Runs the command bound to a menu item, as choosing it does: refused
    // when the item is disabled once its enabling has been brought up to date.
    void runcommand(const QString& name);

    // ---- Menu commands; each returns false (the command is not reported as handled) ----
    // The Plot, Solve and Definitions items share three commands, told the
    // item they run for (the menu table, menu.cpp, binds each item): a plot
    // type of its own, a two-variant Solve type chosen by the style stored
    // for series 1, a Definitions page. The codes come from the plot-type
    // table.
    bool plotcommand(const QString& item);
    bool solvecommand(const QString& item);
    bool definitioncommand(const QString& item);

    bool _FileRun_Action();
    bool _FileOverlay_Action();
    bool _FileClose_Action();
    bool _FileClearCanvas_Action();
    bool _FileSavepng_Action();
    bool _FileSavepdf_Action();
    bool _FilePrint_Action();
    bool _FileQuit_Action();

    bool _OptionTitle_Action();
    bool _OptionIndicatorRange_Action();
    bool _OptionDavies_Action();
    bool _OptionBaseSaturation_Action();
    bool _OptionPreferences_Action();
    bool _Aboutthisprogram_Action();
    bool _OptionCheckforupdates_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PlotCanvas;
    Window1();

    void AddMenuHandlers();
    void editcommand(const QString& name);

    // Mouse and control handlers of the canvas.
    void Canvas1_MouseWheel(int deltaY);
    void Canvas1_DoublePressed();
    void ScrollBar1_ValueChanged();
    void Slider1_ValueChanged();
    void Event_Resizing();
    void placecontrols();
    // The voltammetry time slider and its readout for the edited series:
    // range, place and text. Run before every repaint, never in a paint.
    void placeslider();

    bool showplot(const QString& name, int code, int logconccode);
    void dialogtoggle(const QString& name, int window);

    PlotCanvas* m_canvas = nullptr;
    QScrollBar* m_scrollbar = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_label = nullptr;
    // "Toggle canvas": the next paint draws the white area only.
    bool m_blankonce = false;
    // What the last paint laid out.
    PlotLayout m_layout;
};

// Closes every open parameter, option and settings dialog (not the help,
// introduction or update window) with fieldsready cleared, and clears the
// check marks of the option items whose dialogs it closes.
void closewindows();

// Gives item the only check mark of the plot, solve, definition, option and
// canvas items, or none when it bore the mark (wasChecked).
void checkmenu(QAction* item, bool wasChecked);
