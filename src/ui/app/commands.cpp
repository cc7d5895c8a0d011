// The menu commands of the main window: plot types, Run and Overlay, the
// File and Options commands, menu enabling and closing the dialogs.

#include "ui/app/window1.h"

#include "ui/app/application.h"
#include "ui/app/menu.h"
#include "ui/app/menurules.h"
#include "ui/app/plotoutput.h"
#include "ui/common/door.h"
#include "ui/common/userio.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>
#include <map>

using dialogs::Action;
using dialogs::Window;

namespace {

using Handler = bool (Window1::*)();

// Every command item and its handler.
const std::map<QString, Handler>& bindings()
{
    static const std::map<QString, Handler> table {
        { QStringLiteral("FileRun"), &Window1::_FileRun_Action },
        { QStringLiteral("FileOverlay"), &Window1::_FileOverlay_Action },
        { QStringLiteral("FileClose"), &Window1::_FileClose_Action },
        { QStringLiteral("FileClearCanvas"), &Window1::_FileClearCanvas_Action },
        { QStringLiteral("FileSavepng"), &Window1::_FileSavepng_Action },
        { QStringLiteral("FileSavepdf"), &Window1::_FileSavepdf_Action },
        { QStringLiteral("FilePrint"), &Window1::_FilePrint_Action },
        { QStringLiteral("FileQuit"), &Window1::_FileQuit_Action },
        { QStringLiteral("LogConcKa"), &Window1::_LogConcKa_Action },
        { QStringLiteral("DistributionKa"), &Window1::_DistributionKa_Action },
        { QStringLiteral("TitrateAcid"), &Window1::_TitrateAcid_Action },
        { QStringLiteral("TitrateDistributionAcid"), &Window1::_TitrateDistributionAcid_Action },
        { QStringLiteral("TitrateLogCONCacid"), &Window1::_TitrateLogCONCacid_Action },
        { QStringLiteral("StackedTitrationpH"), &Window1::_StackedTitrationpH_Action },
        { QStringLiteral("LogConc"), &Window1::_LogConc_Action },
        { QStringLiteral("Distribution"), &Window1::_Distribution_Action },
        { QStringLiteral("TitrateKs"), &Window1::_TitrateKs_Action },
        { QStringLiteral("StackedTitrateKs"), &Window1::_StackedTitrateKs_Action },
        { QStringLiteral("LogConcKf"), &Window1::_LogConcKf_Action },
        { QStringLiteral("DistributionKf"), &Window1::_DistributionKf_Action },
        { QStringLiteral("TitrateKf"), &Window1::_TitrateKf_Action },
        { QStringLiteral("TitrateDistributionLigand"),
            &Window1::_TitrateDistributionLigand_Action },
        { QStringLiteral("StackedTitrateKf"), &Window1::_StackedTitrateKf_Action },
        { QStringLiteral("LogConcE"), &Window1::_LogConcE_Action },
        { QStringLiteral("DistributionE"), &Window1::_DistributionE_Action },
        { QStringLiteral("TitrateE"), &Window1::_TitrateE_Action },
        { QStringLiteral("TitrateDistributionVolts"), &Window1::_TitrateDistributionVolts_Action },
        { QStringLiteral("StackedTitrateE"), &Window1::_StackedTitrateE_Action },
        { QStringLiteral("CyclicVoltammetry"), &Window1::_CyclicVoltammetry_Action },
        { QStringLiteral("Frost"), &Window1::_Frost_Action },
        { QStringLiteral("Pourbaix"), &Window1::_Pourbaix_Action },
        { QStringLiteral("SolveAlpha"), &Window1::_SolveAlpha_Action },
        { QStringLiteral("SolveHydrogen"), &Window1::_SolveHydrogen_Action },
        { QStringLiteral("SolveSpecies"), &Window1::_SolveSpecies_Action },
        { QStringLiteral("SolveMaster"), &Window1::_SolveMaster_Action },
        { QStringLiteral("SolveDelta"), &Window1::_SolveDelta_Action },
        { QStringLiteral("SolveLigand"), &Window1::_SolveLigand_Action },
        { QStringLiteral("SolveRho"), &Window1::_SolveRho_Action },
        { QStringLiteral("OptionTitle"), &Window1::_OptionTitle_Action },
        { QStringLiteral("OptionIndicatorRange"), &Window1::_OptionIndicatorRange_Action },
        { QStringLiteral("OptionDavies"), &Window1::_OptionDavies_Action },
        { QStringLiteral("OptionBaseSaturation"), &Window1::_OptionBaseSaturation_Action },
        { QStringLiteral("OptionPreferences"), &Window1::_OptionPreferences_Action },
        { QStringLiteral("Aboutthisprogram"), &Window1::_Aboutthisprogram_Action },
        { QStringLiteral("OptionCheckforupdates"), &Window1::_OptionCheckforupdates_Action },
        { QStringLiteral("DefinitionLogC"), &Window1::_DefinitionLogC_Action },
        { QStringLiteral("DefinitionAlpha"), &Window1::_DefinitionAlpha_Action },
        { QStringLiteral("DefinitionSolvepH"), &Window1::_DefinitionSolvepH_Action },
        { QStringLiteral("DefinitionTitration"), &Window1::_DefinitionTitration_Action },
        { QStringLiteral("DefinitionBuffer"), &Window1::_DefinitionBuffer_Action },
        { QStringLiteral("DefinitionDelta"), &Window1::_DefinitionDelta_Action },
        { QStringLiteral("DefinitionKfTable"), &Window1::_DefinitionKfTable_Action },
        { QStringLiteral("DefinitionRedox"), &Window1::_DefinitionRedox_Action },
        { QStringLiteral("DefinitionCyclic"), &Window1::_DefinitionCyclic_Action },
        { QStringLiteral("DefinitionFrost"), &Window1::_DefinitionFrost_Action },
        { QStringLiteral("DefinitionEHpH"), &Window1::_DefinitionEHpH_Action },
        { QStringLiteral("DefinitionBaseSaturation"), &Window1::_DefinitionBaseSaturation_Action },
        { QStringLiteral("DefinitionIonicStrength"), &Window1::_DefinitionIonicStrength_Action },
        { QStringLiteral("DefinitionChemDraw"), &Window1::_DefinitionChemDraw_Action },
    };
    return table;
}

// The items that bear at most one check mark among them, in the order in
// which checkmenu clears them. "Settings Preferences" is not among them.
const char* const checkeditems[] = {
    "DistributionKa",
    "LogConcKa",
    "TitrateAcid",
    "TitrateDistributionAcid",
    "TitrateLogCONCacid",
    "StackedTitrationpH",
    "LogConc",
    "Distribution",
    "TitrateKs",
    "StackedTitrateKs",
    "DistributionKf",
    "LogConcKf",
    "TitrateKf",
    "TitrateDistributionLigand",
    "StackedTitrateKf",
    "DistributionE",
    "LogConcE",
    "TitrateE",
    "StackedTitrateE",
    "TitrateDistributionVolts",
    "CyclicVoltammetry",
    "Frost",
    "Pourbaix",
    "SolveAlpha",
    "SolveHydrogen",
    "SolveMaster",
    "SolveSpecies",
    "SolveDelta",
    "SolveLigand",
    "SolveRho",
    "OptionTitle",
    "OptionIndicatorRange",
    "OptionDavies",
    "OptionBaseSaturation",
    "FileClearCanvas",
    "DefinitionLogC",
    "DefinitionAlpha",
    "DefinitionSolvepH",
    "DefinitionTitration",
    "DefinitionBuffer",
    "DefinitionDelta",
    "DefinitionRedox",
    "DefinitionCyclic",
    "DefinitionFrost",
    "DefinitionEHpH",
    "DefinitionBaseSaturation",
    "DefinitionIonicStrength",
    "DefinitionChemDraw",
    "DefinitionKfTable",
};

bool oneof(int t, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), t) != codes.end();
}

void setenabled(const char* name, bool enabled)
{
    if (QAction* item = menuitem(QString::fromLatin1(name)))
        item->setEnabled(enabled);
}

void refreshmenus()
{
    // Menu enabling follows every change of the plot type or an open flag.
    Window1::instance()->Event_MenuBarSelected();
}

} // namespace

// ---------------------------------------------------------------- binding

void Window1::AddMenuHandlers()
{
    for (const MenuEntry& e : menutable()) {
        const QString name = QString::fromLatin1(e.name);
        QAction* item = menuitem(name);
        if (!item)
            continue;
        switch (e.kind) {
        case MenuEntry::Kind::Command:
        case MenuEntry::Kind::Quit:
            connect(item, &QAction::triggered, this, [this, item, name](bool checked) {
                // A checkable action flips its own mark before this runs; the
                // commands decide the mark themselves from the mark it bore.
                if (item->isCheckable())
                    item->setChecked(!checked);
                runcommand(name);
            });
            break;
        case MenuEntry::Kind::Edit:
            connect(item, &QAction::triggered, this, [this, name] { editcommand(name); });
            break;
        default:
            break;
        }
    }
    Event_MenuBarSelected();
}

void Window1::runcommand(const QString& name)
{
    // A modal dialog waits for its answer in the middle of a command (a file
    // name, a question): no other command may change the model meanwhile.
    if (QApplication::activeModalWidget())
        return;
    Event_MenuBarSelected();
    QAction* item = menuitem(name);
    const auto found = bindings().find(name);
    if (!item || !item->isEnabled() || found == bindings().end())
        return;
    (this->*(found->second))();
    Event_MenuBarSelected();
}

// ---------------------------------------------------------------- enabling

void Window1::Event_MenuBarSelected()
{
    const int t = M.plottype;
    setenabled("OptionIndicatorRange", indicatorenabled(t));
    setenabled("FileOverlay", overlayenabled(t));
    setenabled("FileRun", runenabled(t));
    setenabled("OptionTitle", runenabled(t));
    setenabled("FileSavepng", saveenabled(t));
    setenabled("FileSavepdf", saveenabled(t));
    setenabled("FilePrint", printenabled(t));
    setenabled("FileClose", anywindowopen());
}

// ---------------------------------------------------------------- module routines

void checkmenu(QAction* item, bool wasChecked)
{
    M.scaletoggle = 0;
    for (const char* name : checkeditems)
        setmenuchecked(QString::fromLatin1(name), false);
    item->setChecked(!wasChecked);
}

void closewindows()
{
    trace(QStringLiteral("Module1.closewindows"));
    // No change handler of a closing dialog may recompute meanwhile.
    M.fieldsready = false;
    for (const door::WindowInfo& row : door::windowtable()) {
        if (row.closedwithdialogs && door::isopen(row.window)) {
            dialogs::act(row.window, Action::Close);
            if (row.menumark)
                setmenuchecked(QString::fromLatin1(row.menumark), false);
        }
    }
    M.fieldsready = true;
    refreshmenus();
}

// ---------------------------------------------------------------- Plot, Solve, Definitions

bool Window1::showplot(const QString& name, int code, int logconccode)
{
    QAction* item = menuitem(name);
    const bool wasChecked = item->isChecked();
    checkmenu(item, wasChecked);
    closewindows();
    hidescrollbar();
    M.plottype = plottypes::None;
    M.answerstatus = 0;
    if (item->isChecked()) {
        M.plottype = code;
        M.seriescount = 1;
        M.editseries = 1;
        // A two-variant Solve type takes the style stored for series 1:
        // -1 the distribution plot, anything else the log-concentration plot.
        if (logconccode != plottypes::None && M.plotstyle(M.seriescount) != -1)
            M.plottype = logconccode;
        if (auto window = dialogs::servingwindow(M.plottype))
            dialogs::act(*window, Action::Show);
    }
    repaintlater();
    refreshmenus();
    return false;
}

// The codes of the items come from the plot-type table.
bool Window1::plotcommand(const QString& name)
{
    return showplot(name, plottypes::menucode(name), plottypes::None);
}

bool Window1::solvecommand(const QString& name)
{
    return showplot(name, plottypes::menucode(name), plottypes::variantcode(name));
}

bool Window1::definitioncommand(const QString& name)
{
    const int code = plottypes::menucode(name);
    QAction* item = menuitem(name);
    const bool wasChecked = item->isChecked();
    checkmenu(item, wasChecked);
    if (M.windowmessageopen)
        dialogs::act(Window::Message, Action::Close);
    closewindows();
    M.plottype = plottypes::None;
    if (item->isChecked()) {
        M.plottype = code;
        // A page always opens at its top, with the bar to scroll it; the bar
        // stays until a Plot or Solve command hides it.
        m_scrollbar->setValue(0);
        m_scrollbar->show();
    }
    repaintlater();
    refreshmenus();
    return false;
}

bool Window1::_LogConcKa_Action()
{
    return plotcommand(QStringLiteral("LogConcKa"));
}
bool Window1::_DistributionKa_Action()
{
    return plotcommand(QStringLiteral("DistributionKa"));
}
bool Window1::_TitrateAcid_Action()
{
    return plotcommand(QStringLiteral("TitrateAcid"));
}
bool Window1::_TitrateDistributionAcid_Action()
{
    return plotcommand(QStringLiteral("TitrateDistributionAcid"));
}
bool Window1::_TitrateLogCONCacid_Action()
{
    return plotcommand(QStringLiteral("TitrateLogCONCacid"));
}
bool Window1::_StackedTitrationpH_Action()
{
    return plotcommand(QStringLiteral("StackedTitrationpH"));
}
bool Window1::_Distribution_Action()
{
    return plotcommand(QStringLiteral("Distribution"));
}
bool Window1::_LogConc_Action()
{
    return plotcommand(QStringLiteral("LogConc"));
}
bool Window1::_TitrateKs_Action()
{
    return plotcommand(QStringLiteral("TitrateKs"));
}
bool Window1::_StackedTitrateKs_Action()
{
    return plotcommand(QStringLiteral("StackedTitrateKs"));
}
bool Window1::_DistributionKf_Action()
{
    return plotcommand(QStringLiteral("DistributionKf"));
}
bool Window1::_LogConcKf_Action()
{
    return plotcommand(QStringLiteral("LogConcKf"));
}
bool Window1::_TitrateKf_Action()
{
    return plotcommand(QStringLiteral("TitrateKf"));
}
bool Window1::_TitrateDistributionLigand_Action()
{
    return plotcommand(QStringLiteral("TitrateDistributionLigand"));
}
bool Window1::_StackedTitrateKf_Action()
{
    return plotcommand(QStringLiteral("StackedTitrateKf"));
}
bool Window1::_DistributionE_Action()
{
    return plotcommand(QStringLiteral("DistributionE"));
}
bool Window1::_LogConcE_Action()
{
    return plotcommand(QStringLiteral("LogConcE"));
}
bool Window1::_TitrateE_Action()
{
    return plotcommand(QStringLiteral("TitrateE"));
}
bool Window1::_TitrateDistributionVolts_Action()
{
    return plotcommand(QStringLiteral("TitrateDistributionVolts"));
}
bool Window1::_Frost_Action()
{
    return plotcommand(QStringLiteral("Frost"));
}
bool Window1::_CyclicVoltammetry_Action()
{
    return plotcommand(QStringLiteral("CyclicVoltammetry"));
}
bool Window1::_Pourbaix_Action()
{
    return plotcommand(QStringLiteral("Pourbaix"));
}
bool Window1::_StackedTitrateE_Action()
{
    return plotcommand(QStringLiteral("StackedTitrateE"));
}

bool Window1::_SolveHydrogen_Action()
{
    return solvecommand(QStringLiteral("SolveHydrogen"));
}
bool Window1::_SolveAlpha_Action()
{
    return solvecommand(QStringLiteral("SolveAlpha"));
}
bool Window1::_SolveLigand_Action()
{
    return solvecommand(QStringLiteral("SolveLigand"));
}
bool Window1::_SolveDelta_Action()
{
    return solvecommand(QStringLiteral("SolveDelta"));
}
bool Window1::_SolveMaster_Action()
{
    return solvecommand(QStringLiteral("SolveMaster"));
}
bool Window1::_SolveSpecies_Action()
{
    return solvecommand(QStringLiteral("SolveSpecies"));
}
// Redox fractions always start as the distribution plot; only the redox
// dialog's "log conc" radio turns it into 38.
bool Window1::_SolveRho_Action()
{
    return plotcommand(QStringLiteral("SolveRho"));
}

bool Window1::_DefinitionLogC_Action()
{
    return definitioncommand(QStringLiteral("DefinitionLogC"));
}
bool Window1::_DefinitionAlpha_Action()
{
    return definitioncommand(QStringLiteral("DefinitionAlpha"));
}
bool Window1::_DefinitionSolvepH_Action()
{
    return definitioncommand(QStringLiteral("DefinitionSolvepH"));
}
bool Window1::_DefinitionTitration_Action()
{
    return definitioncommand(QStringLiteral("DefinitionTitration"));
}
bool Window1::_DefinitionBuffer_Action()
{
    return definitioncommand(QStringLiteral("DefinitionBuffer"));
}
bool Window1::_DefinitionDelta_Action()
{
    return definitioncommand(QStringLiteral("DefinitionDelta"));
}
bool Window1::_DefinitionRedox_Action()
{
    return definitioncommand(QStringLiteral("DefinitionRedox"));
}
bool Window1::_DefinitionEHpH_Action()
{
    return definitioncommand(QStringLiteral("DefinitionEHpH"));
}
bool Window1::_DefinitionCyclic_Action()
{
    return definitioncommand(QStringLiteral("DefinitionCyclic"));
}
bool Window1::_DefinitionBaseSaturation_Action()
{
    return definitioncommand(QStringLiteral("DefinitionBaseSaturation"));
}
bool Window1::_DefinitionIonicStrength_Action()
{
    return definitioncommand(QStringLiteral("DefinitionIonicStrength"));
}
bool Window1::_DefinitionFrost_Action()
{
    return definitioncommand(QStringLiteral("DefinitionFrost"));
}
bool Window1::_DefinitionChemDraw_Action()
{
    return definitioncommand(QStringLiteral("DefinitionChemDraw"));
}
bool Window1::_DefinitionKfTable_Action()
{
    return definitioncommand(QStringLiteral("DefinitionKfTable"));
}

// ---------------------------------------------------------------- Run and Overlay

bool Window1::_FileRun_Action()
{
    M.seriescount = 1;
    M.editseries = 1;
    M.overlaymode = 0;
    M.scaletoggle = 0;
    if (M.plottype == plottypes::None) {
        userio::showmessage(QStringLiteral("First use Plot or Solve menu to select type."));
        return false;
    }
    // The dialog shows or hides its series navigation; the plot itself
    // changes at the next Apply.
    if (auto window = dialogs::servingwindow(M.plottype))
        dialogs::act(*window, Action::Repaint);
    return false;
}

bool Window1::_FileOverlay_Action()
{
    // Without a plot type there is nothing to overlay: say so, change nothing.
    if (M.plottype == plottypes::None) {
        userio::showmessage(QStringLiteral("First use Plot or Solve menu to select type."));
        return false;
    }
    M.scaletoggle = 0;
    M.seriescount = M.seriescount + 1;
    if (M.seriescount >= maxseries + 1) {
        userio::showmessage(QStringLiteral("Sorry.") + M.eol
            + QStringLiteral("This program has a maximum of 20 overlay series.") + M.eol
            + QStringLiteral("Use Run to start a new series."));
        M.seriescount = maxseries;
        return false;
    }
    const int n = M.seriescount;
    M.reductantrole(n) = M.reductantrole(n - 1);
    M.titrantkind(n) = M.titrantkind(n - 1);
    // The Solve types that compute with activity corrections carry the
    // corrections of the series on screen into the new one.
    if (oneof(M.plottype,
            { plottypes::SolvePhDistribution, plottypes::SolvePhLogConc,
                plottypes::SolveLigandDistribution, plottypes::SolveLigandLogConc,
                plottypes::SolveMasterDistribution, plottypes::SolveMasterLogConc })) {
        M.activity(n) = M.activity(M.editseries);
        M.ionicstrength(n) = M.ionicstrength(M.editseries);
    }
    M.editseries = n;
    M.overlaymode = 1;
    // The stacked titrations set their own number of series when drawn.
    if (!plottypes::info(M.plottype).stacked) {
        if (auto window = dialogs::servingwindow(M.plottype))
            dialogs::act(*window, Action::Repaint);
    }
    return false;
}

// ---------------------------------------------------------------- File

bool Window1::_FileClose_Action()
{
    if (M.windowmessageopen)
        dialogs::act(Window::Message, Action::Close);
    closewindows();
    return false;
}

bool Window1::_FileClearCanvas_Action()
{
    QAction* item = menuitem(QStringLiteral("FileClearCanvas"));
    item->setChecked(!item->isChecked());
    if (item->isChecked()) {
        m_slider->hide();
        m_label->hide();
        // The next paint draws the white area only; the plot type itself is
        // never changed, so nothing can read a borrowed value.
        m_blankonce = true;
        Canvas1()->repaint();
    } else {
        // A blank paint asked for while the canvas could not paint (hidden,
        // minimised) must not blank the plot that comes back.
        m_blankonce = false;
        repaintlater();
        if (M.cvplot == 2) {
            m_slider->show();
            m_slider->setFocus();
            m_label->show();
        }
    }
    return false;
}

bool Window1::_FileSavepng_Action()
{
    if (saveenabled(M.plottype))
        savepng();
    return false;
}

bool Window1::_FileSavepdf_Action()
{
    if (saveenabled(M.plottype))
        savepdf();
    return false;
}

bool Window1::_FilePrint_Action()
{
    if (printenabled(M.plottype))
        printplot();
    return false;
}

bool Window1::_FileQuit_Action()
{
    quitapplication();
    return false;
}

// ---------------------------------------------------------------- Options

void Window1::dialogtoggle(const QString& name, int window)
{
    const auto w = Window(window);
    QAction* item = menuitem(name);
    item->setChecked(!item->isChecked());
    if (item->isChecked())
        dialogs::act(w, Action::Show);
    else if (door::isopen(w))
        dialogs::act(w, Action::Close);
}

bool Window1::_OptionTitle_Action()
{
    dialogtoggle(QStringLiteral("OptionTitle"), int(Window::Title));
    return false;
}

bool Window1::_OptionDavies_Action()
{
    dialogtoggle(QStringLiteral("OptionDavies"), int(Window::Davies));
    return false;
}

bool Window1::_OptionBaseSaturation_Action()
{
    dialogtoggle(QStringLiteral("OptionBaseSaturation"), int(Window::BaseSaturation));
    return false;
}

bool Window1::_OptionPreferences_Action()
{
    dialogtoggle(QStringLiteral("OptionPreferences"), int(Window::Preferences));
    return false;
}

bool Window1::_OptionIndicatorRange_Action()
{
    QAction* item = menuitem(QStringLiteral("OptionIndicatorRange"));
    item->setChecked(!item->isChecked());
    if (item->isChecked()) {
        M.showindicator = 1;
        dialogs::act(Window::Indicator, Action::Show);
    } else {
        M.showindicator = 0;
        if (M.windowindicatoropen)
            dialogs::act(Window::Indicator, Action::Close);
    }
    trace(QStringLiteral("Window1.OptionIndicatorRange ") + QString::number(M.showindicator));
    repaintlater();
    return false;
}

bool Window1::_Aboutthisprogram_Action()
{
    closewindows();
    introtext();
    return false;
}

bool Window1::_OptionCheckforupdates_Action()
{
    dialogs::act(Window::Download, Action::Show);
    return false;
}
