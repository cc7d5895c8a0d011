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

using dialogs::Action;
using dialogs::Window;

namespace {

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
    const MenuEntry* entry = menuentry(name);
    if (!item || !item->isEnabled() || !entry || !entry->handler)
        return;
    if (entry->handler.own)
        (this->*(entry->handler.own))();
    else
        (this->*(entry->handler.shared))(name);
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
    for (const MenuEntry& e : menutable()) {
        if (e.mark == MenuEntry::Mark::Choice || e.mark == MenuEntry::Mark::Option)
            setmenuchecked(QString::fromLatin1(e.name), false);
    }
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
    if (plottypes::info(M.plottype).overlayactivity) {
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
