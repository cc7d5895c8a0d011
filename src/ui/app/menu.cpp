/*
 * Turns a table of rows into the menu bar and finds items in either by name. buildtable lists the
 * rows, menutable keeps the single copy, and build walks it once to make an action for each row,
 * with the row's name as objectName. That name ties the two together: menuitem goes from it to the
 * action, menuentry to the row with the handler. The key filter uses the same table, matching a
 * pressed key to a row's shortcut text and then triggering the action of that name.
 */
#include "ui/app/menu.h"

#include "ui/app/window1.h"
#include "ui/common/lastfield.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

using K = MenuEntry::Kind;

// Row order carries meaning: a Title opens a menu, and the rows after it go into that menu until
// the next Title, so the first row must be a Title. Command names have to be unique, because a
// lookup stops at the first match; the separators do repeat names, such as UntitledItem.
std::vector<MenuEntry> buildtable()
{
    using enum MenuEntry::Mark;
    // The shared commands: a Plot item (and Redox fractions, which always
    // starts as the distribution plot), a two-variant Solve item that takes
    // the style stored for series 1, a Definitions page.
    const MenuEntry::Handler plot = &Window1::plotcommand;
    const MenuEntry::Handler solve = &Window1::solvecommand;
    const MenuEntry::Handler page = &Window1::definitioncommand;
    // Fields left out at the end of a row take the defaults of MenuEntry: EditCopy stops after its
    // shortcut, so it has no mark and no handler and is visible. EditCut spells out the mark and
    // the empty handler only to reach the last field, whose false hides the item.
    return {
        { K::Title, "FileMenu", "File", "" },
        { K::Command, "FileRun", "Run same type", "Ctrl+R", None, &Window1::_FileRun_Action },
        { K::Command, "FileOverlay", "Overlay same type", "Ctrl+O", None,
            &Window1::_FileOverlay_Action },
        { K::Command, "FileClose", "Close dialog windows", "Ctrl+W", None,
            &Window1::_FileClose_Action },
        { K::Command, "FileClearCanvas", "Toggle canvas", "Ctrl+K", Option,
            &Window1::_FileClearCanvas_Action },
        { K::Separator, "UntitledSeparator", "-", "" },
        { K::Command, "FileSavepng", "Save plot as png", "Ctrl+S", None,
            &Window1::_FileSavepng_Action },
        { K::Command, "FileSavepdf", "Save plot as pdf", "Ctrl+N", None,
            &Window1::_FileSavepdf_Action },
        { K::Command, "FilePrint", "Print...", "Ctrl+P", None, &Window1::_FilePrint_Action },
        { K::Quit, "FileQuit", "E&xit", "Ctrl+Q", None, &Window1::_FileQuit_Action },

        { K::Title, "EditMenu", "Edit  ", "" },
        { K::Edit, "EditCut", "Cut", "Ctrl+X", None, {}, false },
        { K::Edit, "EditCopy", "Copy", "Ctrl+C" },
        { K::Edit, "EditPaste", "Paste", "Ctrl+V" },
        { K::Separator, "EditSeparator", "-", "" },
        { K::Edit, "EditUndo", "Undo", "Ctrl+Z" },

        { K::Title, "PlotMenu", "Plot   ", "" },
        { K::Command, "LogConcKa", "Log[CONC] vs pH for acid Ka", "Ctrl+1", Choice, plot },
        { K::Command, "DistributionKa", "Distribution vs pH for acid Ka", "Ctrl+2", Choice, plot },
        { K::Command, "TitrateAcid", "pH titration", "Ctrl+3", Choice, plot },
        { K::Command, "TitrateDistributionAcid", "Distribution during titration", "", Choice,
            plot },
        { K::Command, "TitrateLogCONCacid", "Log[CONC] during titration", "", Choice, plot },
        { K::Command, "StackedTitrationpH", "Stacked pH titration (M)", "", Choice, plot },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "LogConc", "Log[CONC] vs pX (with Ks)", "", Choice, plot },
        { K::Command, "Distribution", "Distribution vs pX (with Ks)", "", Choice, plot },
        { K::Command, "TitrateKs", "Precipitation titration", "", Choice, plot },
        { K::Command, "StackedTitrateKs", "Stacked precipitation titration (M)", "", Choice, plot },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "LogConcKf", "Log[CONC] vs pL for metal Kf", "Ctrl+4", Choice, plot },
        { K::Command, "DistributionKf", "Distribution vs pL for metal Kf", "Ctrl+5", Choice, plot },
        { K::Command, "TitrateKf", "pMetal titration", "Ctrl+6", Choice, plot },
        { K::Command, "TitrateDistributionLigand", "Distribution during titration", "", Choice,
            plot },
        { K::Command, "StackedTitrateKf", "Stacked pMetal titration (M)", "", Choice, plot },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "LogConcE", "Log[CONC] vs E for redox", "", Choice, plot },
        { K::Command, "DistributionE", "Distribution vs E for redox", "", Choice, plot },
        { K::Command, "TitrateE", "Redox titration", "Ctrl+7", Choice, plot },
        { K::Command, "TitrateDistributionVolts", "Distribution during titration", "", Choice,
            plot },
        { K::Command, "StackedTitrateE", "Stacked redox titration (pH)", "", Choice, plot },
        { K::Command, "CyclicVoltammetry", "Cyclic voltammetry", "Ctrl+8", Choice, plot },
        { K::Command, "Frost", "Frost oxidation state diagram", "Ctrl+9", Choice, plot },
        { K::Command, "Pourbaix", "E vs pH (Pourbaix)", "", Choice, plot },

        { K::Title, "SolveMenu", "Solve   ", "" },
        { K::Command, "SolveAlpha", "Alpha fractions", "Ctrl+A", Choice, solve },
        { K::Command, "SolveHydrogen", "Hydrogen ion concentration", "Ctrl+J", Choice, solve },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "SolveSpecies", "Species concentrations", "Ctrl+G", Choice, solve },
        { K::Command, "SolveMaster", "Master ion concentration", "Ctrl+M", Choice, solve },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "SolveDelta", "Delta fractions", "Ctrl+D", Choice, solve },
        { K::Command, "SolveLigand", "Ligand concentration", "Ctrl+L", Choice, solve },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "SolveRho", "Redox fractions", "Ctrl+E", Choice, plot },

        { K::Title, "OptionsMenu", "Options   ", "" },
        { K::Command, "OptionTitle", "Title", "Ctrl+T", Option, &Window1::_OptionTitle_Action },
        { K::Command, "OptionIndicatorRange", "Show indicator range", "Ctrl+I", Option,
            &Window1::_OptionIndicatorRange_Action },
        { K::Command, "OptionDavies", "Davies f (ionic strength)", "Ctrl+F", Option,
            &Window1::_OptionDavies_Action },
        { K::Command, "OptionBaseSaturation", "Base saturation", "Ctrl+B", Option,
            &Window1::_OptionBaseSaturation_Action },
        { K::Command, "OptionPreferences", "Settings Preferences", "Ctrl+Y", Own,
            &Window1::_OptionPreferences_Action },
        { K::Separator, "UntitledSeparator0", "-", "" },
        { K::Command, "Aboutthisprogram", "About this program", "", None,
            &Window1::_Aboutthisprogram_Action },
        { K::Command, "OptionCheckforupdates", "Check for updates...", "Ctrl+U", None,
            &Window1::_OptionCheckforupdates_Action },

        { K::Title, "DefinitionsMenu", "Definitions   ", "" },
        { K::Command, "DefinitionLogC", "Log concentration diagrams", "", Choice, page },
        { K::Command, "DefinitionAlpha", "Acid alpha fractions", "", Choice, page },
        { K::Command, "DefinitionSolvepH", "Solving for pH using alpha", "", Choice, page },
        { K::Command, "DefinitionTitration", "pH titrations using alpha", "", Choice, page },
        { K::Command, "DefinitionBuffer", "Buffer capacity", "", Choice, page },
        { K::Separator, "Definitions", "-", "" },
        { K::Command, "DefinitionDelta", "Metal ligand delta fractions", "", Choice, page },
        { K::Command, "DefinitionKfTable", "Kf Table", "", Choice, page },
        { K::Separator, "UntitledItem01", "-", "" },
        { K::Command, "DefinitionRedox", "Redox fractions", "", Choice, page },
        { K::Command, "DefinitionCyclic", "Cyclic voltammetry", "", Choice, page },
        { K::Command, "DefinitionFrost", "Frost oxidation state diagrams", "", Choice, page },
        { K::Command, "DefinitionEHpH", "E vs pH (Pourbaix)", "", Choice, page },
        { K::Separator, "UntitledItem02", "-", "" },
        { K::Command, "DefinitionBaseSaturation", "Base saturation", "", Choice, page },
        { K::Command, "DefinitionIonicStrength", "Ionic strength", "", Choice, page },
        { K::Separator, "UntitledItem03", "-", "" },
        { K::Command, "DefinitionChemDraw", "ChemDraw labelling", "", Choice, page },
    };
}

// The bar's keys win over a text field's own: QLineEdit claims Ctrl+A,
// Ctrl+E, Ctrl+U, Ctrl+K and more in its shortcut override, so the commands
// would not run and the field would edit itself instead (Ctrl+U erases it).
// A key of a Command item reaching a field runs the item (when enabled) and
// never reaches the field; the Edit items' keys stay with the field, which
// does what they mean. A modal dialog (a file dialog, the page set-up, a
// message or question) keeps every key: the commands wait until it closes.
class MenuKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // One key stroke in a field can arrive here twice. For Ctrl+R the ShortcutOverride comes first
    // and is accepted, which makes Qt send the key on as a KeyPress; that second event runs the
    // item. Returning true ends the event here, returning false lets it go on to the field.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The filter sits on the application and sees the events of all its objects, so this cheap
        // test comes first. The cast to QKeyEvent below also depends on it: both types are carried
        // by that class.
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        if (QApplication::activeModalWidget())
            return false;
        // With the focus elsewhere, the shortcut set on the action in build does the work.
        if (!qobject_cast<QLineEdit*>(watched))
            return false;
        QAction* item = commandfor(static_cast<QKeyEvent*>(event));
        if (!item)
            return false;
        // An accepted override keeps Qt from trying the key as a shortcut, which leaves the
        // trigger below as the one place that runs the item.
        event->accept();
        // Triggering on the override as well would run the command twice for one stroke.
        if (type == QEvent::KeyPress && item->isEnabled() && item->isVisible())
            item->trigger();
        // This holds for a disabled item too: its key is swallowed, so Ctrl+U in a field does not
        // erase the text while the item is off.
        return true;
    }

private:
    // Finds the action whose shortcut equals the pressed key, or nullptr. Ctrl+C gives nullptr
    // because its row is of kind Edit, and the field then copies as usual.
    static QAction* commandfor(const QKeyEvent* key)
    {
        // The combination includes the modifiers, and the comparison is exact: Ctrl+Shift+R does
        // not match a row with Ctrl+R.
        const QKeySequence pressed(key->keyCombination());
        for (const MenuEntry& e : menutable()) {
            if ((e.kind != MenuEntry::Kind::Command && e.kind != MenuEntry::Kind::Quit)
                || !*e.shortcut)
                continue;
            if (QKeySequence(QString::fromLatin1(e.shortcut)) == pressed)
                return menuitem(QString::fromLatin1(e.name));
        }
        return nullptr;
    }
};

// Runs once, inside the initialiser of the static in Menu. Nothing called from here may go through
// Menu or menuitem, since entering that initialiser again while it runs is undefined behaviour.
QMenuBar* build()
{
    if (qApp) {
        // The application is the filter's parent and deletes it.
        qApp->installEventFilter(new MenuKeys(qApp));
        tracklastfield();
    }
    auto* bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("Menu"));
    // The menu of the latest Title row; null until the first one is read.
    QMenu* menu = nullptr;
    for (const MenuEntry& e : menutable()) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        if (e.kind == MenuEntry::Kind::Title) {
            menu = bar->addMenu(caption);
            menu->setObjectName(name);
            // The menu and its action share the name. menuitem searches for QAction only, so it
            // returns the action, never the QMenu.
            menu->menuAction()->setObjectName(name);
            continue;
        }
        QAction* item = nullptr;
        if (e.kind == MenuEntry::Kind::Separator) {
            item = menu->addSeparator();
        } else {
            item = menu->addAction(caption);
            // Qt flips the mark of a checkable item when it is triggered, before the triggered
            // signal goes out. A command therefore cannot take the mark it finds as the state
            // before the click.
            item->setCheckable(e.mark != MenuEntry::Mark::None);
            item->setVisible(e.visible);
            if (*e.shortcut) {
                item->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
                // The commands must answer while a parameter dialog has the focus.
                item->setShortcutContext(Qt::ApplicationShortcut);
            }
            // On macOS Qt moves items into the application menu by their role, and by default
            // guesses the role from captions such as "About" or "Settings". NoRole keeps those
            // items in the menu the table gives them.
            if (e.kind == MenuEntry::Kind::Quit)
                item->setMenuRole(QAction::QuitRole);
            else
                item->setMenuRole(QAction::NoRole);
        }
        item->setObjectName(name);
    }
    return bar;
}

} // namespace

// Built on first use and never changed afterwards, so references and pointers to its rows stay
// valid until the program ends.
const std::vector<MenuEntry>& menutable()
{
    static const std::vector<MenuEntry> table = buildtable();
    return table;
}

// Compares names exactly, case included. The result points into the static table and must not be
// deleted.
const MenuEntry* menuentry(const QString& name)
{
    for (const MenuEntry& e : menutable()) {
        if (e.kind != MenuEntry::Kind::Title && e.kind != MenuEntry::Kind::Separator
            && name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

// A QApplication must exist before the first call, because the bar is a widget. The pointer is not
// reset if the bar is deleted, so the bar has to outlive every later lookup.
QMenuBar* Menu()
{
    static QMenuBar* bar = build();
    return bar;
}

// The search goes down through the menus, because the items are children of their menus and not of
// the bar itself. Unlike menuentry it also finds titles and separators; the first call builds the
// bar.
QAction* menuitem(const QString& name)
{
    return Menu()->findChild<QAction*>(name);
}

// A name the bar lacks is ignored without a message. Setting the mark from code does not send
// triggered, so it does not run the item's command.
void setmenuchecked(const QString& name, bool checked)
{
    if (QAction* item = menuitem(name))
        item->setChecked(checked);
}

// An unknown name gives false, the same answer as an unchecked item.
bool menuchecked(const QString& name)
{
    const QAction* item = menuitem(name);
    return item && item->isChecked();
}
