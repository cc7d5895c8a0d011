#pragma once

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
    // then the drawing of the current plot type.
    void Event_Paint(Surface& g);

    // The Definitions page of the current plot type (41-54) on g.
    void display40(Surface& g);

    // Sets the enabled state of the items that depend on the plot type and
    // the open dialogs. Run at start, before every menu opens, before every
    // shortcut is matched and after every command.
    void Event_MenuBarSelected();

    // Runs the command bound to a menu item, as choosing it does: refused
    // when the item is disabled once its enabling has been brought up to date.
    void runcommand(const QString& name);

    // ---- Menu commands; each returns false (the command is not reported as handled) ----
    bool _FileRun_Action();
    bool _FileOverlay_Action();
    bool _FileClose_Action();
    bool _FileClearCanvas_Action();
    bool _FileSavepng_Action();
    bool _FileSavepdf_Action();
    bool _FilePrint_Action();
    bool _FileQuit_Action();

    bool _LogConcKa_Action();
    bool _DistributionKa_Action();
    bool _TitrateAcid_Action();
    bool _TitrateDistributionAcid_Action();
    bool _TitrateLogCONCacid_Action();
    bool _StackedTitrationpH_Action();
    bool _LogConc_Action();
    bool _Distribution_Action();
    bool _TitrateKs_Action();
    bool _StackedTitrateKs_Action();
    bool _LogConcKf_Action();
    bool _DistributionKf_Action();
    bool _TitrateKf_Action();
    bool _TitrateDistributionLigand_Action();
    bool _StackedTitrateKf_Action();
    bool _LogConcE_Action();
    bool _DistributionE_Action();
    bool _TitrateE_Action();
    bool _TitrateDistributionVolts_Action();
    bool _StackedTitrateE_Action();
    bool _CyclicVoltammetry_Action();
    bool _Frost_Action();
    bool _Pourbaix_Action();

    bool _SolveAlpha_Action();
    bool _SolveHydrogen_Action();
    bool _SolveSpecies_Action();
    bool _SolveMaster_Action();
    bool _SolveDelta_Action();
    bool _SolveLigand_Action();
    bool _SolveRho_Action();

    bool _OptionTitle_Action();
    bool _OptionIndicatorRange_Action();
    bool _OptionDavies_Action();
    bool _OptionBaseSaturation_Action();
    bool _OptionPreferences_Action();
    bool _Aboutthisprogram_Action();
    bool _OptionCheckforupdates_Action();

    bool _DefinitionLogC_Action();
    bool _DefinitionAlpha_Action();
    bool _DefinitionSolvepH_Action();
    bool _DefinitionTitration_Action();
    bool _DefinitionBuffer_Action();
    bool _DefinitionDelta_Action();
    bool _DefinitionKfTable_Action();
    bool _DefinitionRedox_Action();
    bool _DefinitionCyclic_Action();
    bool _DefinitionFrost_Action();
    bool _DefinitionEHpH_Action();
    bool _DefinitionBaseSaturation_Action();
    bool _DefinitionIonicStrength_Action();
    bool _DefinitionChemDraw_Action();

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

    // The shared bodies of the Plot, Solve and Definitions commands.
    bool plotcommand(const QString& name);
    bool solvecommand(const QString& name);
    bool definitioncommand(const QString& name);
    bool showplot(const QString& name, int code, int logconccode);
    void dialogtoggle(const QString& name, int window);

    PlotCanvas* m_canvas = nullptr;
    QScrollBar* m_scrollbar = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_label = nullptr;
    // "Toggle canvas": the next paint draws the white area only.
    bool m_blankonce = false;
};

// Closes every open parameter, option and settings dialog (not the help,
// introduction or update window) with fieldsready cleared, and clears the
// check marks of the option items whose dialogs it closes.
void closewindows();

// Gives item the only check mark of the plot, solve, definition, option and
// canvas items, or none when it bore the mark (wasChecked).
void checkmenu(QAction* item, bool wasChecked);
