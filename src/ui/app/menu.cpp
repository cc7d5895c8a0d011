#include "ui/app/menu.h"

#include "ui/common/lastfield.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

using K = MenuEntry::Kind;

std::vector<MenuEntry> buildtable()
{
    return {
        { K::Title, "FileMenu", "File", "" },
        { K::Command, "FileRun", "Run same type", "Ctrl+R" },
        { K::Command, "FileOverlay", "Overlay same type", "Ctrl+O" },
        { K::Command, "FileClose", "Close dialog windows", "Ctrl+W" },
        { K::Command, "FileClearCanvas", "Toggle canvas", "Ctrl+K", true },
        { K::Separator, "UntitledSeparator", "-", "" },
        { K::Command, "FileSavepng", "Save plot as png", "Ctrl+S" },
        { K::Command, "FileSavepdf", "Save plot as pdf", "Ctrl+N" },
        { K::Command, "FilePrint", "Print...", "Ctrl+P" },
        { K::Quit, "FileQuit", "E&xit", "Ctrl+Q" },

        { K::Title, "EditMenu", "Edit  ", "" },
        { K::Edit, "EditCut", "Cut", "Ctrl+X", false, false },
        { K::Edit, "EditCopy", "Copy", "Ctrl+C" },
        { K::Edit, "EditPaste", "Paste", "Ctrl+V" },
        { K::Separator, "EditSeparator", "-", "" },
        { K::Edit, "EditUndo", "Undo", "Ctrl+Z" },

        { K::Title, "PlotMenu", "Plot   ", "" },
        { K::Command, "LogConcKa", "Log[CONC] vs pH for acid Ka", "Ctrl+1", true },
        { K::Command, "DistributionKa", "Distribution vs pH for acid Ka", "Ctrl+2", true },
        { K::Command, "TitrateAcid", "pH titration", "Ctrl+3", true },
        { K::Command, "TitrateDistributionAcid", "Distribution during titration", "", true },
        { K::Command, "TitrateLogCONCacid", "Log[CONC] during titration", "", true },
        { K::Command, "StackedTitrationpH", "Stacked pH titration (M)", "", true },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "LogConc", "Log[CONC] vs pX (with Ks)", "", true },
        { K::Command, "Distribution", "Distribution vs pX (with Ks)", "", true },
        { K::Command, "TitrateKs", "Precipitation titration", "", true },
        { K::Command, "StackedTitrateKs", "Stacked precipitation titration (M)", "", true },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "LogConcKf", "Log[CONC] vs pL for metal Kf", "Ctrl+4", true },
        { K::Command, "DistributionKf", "Distribution vs pL for metal Kf", "Ctrl+5", true },
        { K::Command, "TitrateKf", "pMetal titration", "Ctrl+6", true },
        { K::Command, "TitrateDistributionLigand", "Distribution during titration", "", true },
        { K::Command, "StackedTitrateKf", "Stacked pMetal titration (M)", "", true },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "LogConcE", "Log[CONC] vs E for redox", "", true },
        { K::Command, "DistributionE", "Distribution vs E for redox", "", true },
        { K::Command, "TitrateE", "Redox titration", "Ctrl+7", true },
        { K::Command, "TitrateDistributionVolts", "Distribution during titration", "", true },
        { K::Command, "StackedTitrateE", "Stacked redox titration (pH)", "", true },
        { K::Command, "CyclicVoltammetry", "Cyclic voltammetry", "Ctrl+8", true },
        { K::Command, "Frost", "Frost oxidation state diagram", "Ctrl+9", true },
        { K::Command, "Pourbaix", "E vs pH (Pourbaix)", "", true },

        { K::Title, "SolveMenu", "Solve   ", "" },
        { K::Command, "SolveAlpha", "Alpha fractions", "Ctrl+A", true },
        { K::Command, "SolveHydrogen", "Hydrogen ion concentration", "Ctrl+J", true },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "SolveSpecies", "Species concentrations", "Ctrl+G", true },
        { K::Command, "SolveMaster", "Master ion concentration", "Ctrl+M", true },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "SolveDelta", "Delta fractions", "Ctrl+D", true },
        { K::Command, "SolveLigand", "Ligand concentration", "Ctrl+L", true },
        { K::Separator, "UntitledItem", "-", "" },
        { K::Command, "SolveRho", "Redox fractions", "Ctrl+E", true },

        { K::Title, "OptionsMenu", "Options   ", "" },
        { K::Command, "OptionTitle", "Title", "Ctrl+T", true },
        { K::Command, "OptionIndicatorRange", "Show indicator range", "Ctrl+I", true },
        { K::Command, "OptionDavies", "Davies f (ionic strength)", "Ctrl+F", true },
        { K::Command, "OptionBaseSaturation", "Base saturation", "Ctrl+B", true },
        { K::Command, "OptionPreferences", "Settings Preferences", "Ctrl+Y", true },
        { K::Separator, "UntitledSeparator0", "-", "" },
        { K::Command, "Aboutthisprogram", "About this program", "" },
        { K::Command, "OptionCheckforupdates", "Check for updates...", "Ctrl+U" },

        { K::Title, "DefinitionsMenu", "Definitions   ", "" },
        { K::Command, "DefinitionLogC", "Log concentration diagrams", "", true },
        { K::Command, "DefinitionAlpha", "Acid alpha fractions", "", true },
        { K::Command, "DefinitionSolvepH", "Solving for pH using alpha", "", true },
        { K::Command, "DefinitionTitration", "pH titrations using alpha", "", true },
        { K::Command, "DefinitionBuffer", "Buffer capacity", "", true },
        { K::Separator, "Definitions", "-", "" },
        { K::Command, "DefinitionDelta", "Metal ligand delta fractions", "", true },
        { K::Command, "DefinitionKfTable", "Kf Table", "", true },
        { K::Separator, "UntitledItem01", "-", "" },
        { K::Command, "DefinitionRedox", "Redox fractions", "", true },
        { K::Command, "DefinitionCyclic", "Cyclic voltammetry", "", true },
        { K::Command, "DefinitionFrost", "Frost oxidation state diagrams", "", true },
        { K::Command, "DefinitionEHpH", "E vs pH (Pourbaix)", "", true },
        { K::Separator, "UntitledItem02", "-", "" },
        { K::Command, "DefinitionBaseSaturation", "Base saturation", "", true },
        { K::Command, "DefinitionIonicStrength", "Ionic strength", "", true },
        { K::Separator, "UntitledItem03", "-", "" },
        { K::Command, "DefinitionChemDraw", "ChemDraw labelling", "", true },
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
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        if (QApplication::activeModalWidget())
            return false;
        if (!qobject_cast<QLineEdit*>(watched))
            return false;
        QAction* item = commandfor(static_cast<QKeyEvent*>(event));
        if (!item)
            return false;
        event->accept();
        if (type == QEvent::KeyPress && item->isEnabled() && item->isVisible())
            item->trigger();
        return true;
    }

private:
    static QAction* commandfor(const QKeyEvent* key)
    {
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

QMenuBar* build()
{
    if (qApp) {
        qApp->installEventFilter(new MenuKeys(qApp));
        tracklastfield();
    }
    auto* bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("Menu"));
    QMenu* menu = nullptr;
    for (const MenuEntry& e : menutable()) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        if (e.kind == MenuEntry::Kind::Title) {
            menu = bar->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            continue;
        }
        QAction* item = nullptr;
        if (e.kind == MenuEntry::Kind::Separator) {
            item = menu->addSeparator();
        } else {
            item = menu->addAction(caption);
            item->setCheckable(e.checkable);
            item->setVisible(e.visible);
            if (*e.shortcut) {
                item->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
                // The commands must answer while a parameter dialog has the focus.
                item->setShortcutContext(Qt::ApplicationShortcut);
            }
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

const std::vector<MenuEntry>& menutable()
{
    static const std::vector<MenuEntry> table = buildtable();
    return table;
}

QMenuBar* Menu()
{
    static QMenuBar* bar = build();
    return bar;
}

QAction* menuitem(const QString& name)
{
    return Menu()->findChild<QAction*>(name);
}

void setmenuchecked(const QString& name, bool checked)
{
    if (QAction* item = menuitem(name))
        item->setChecked(checked);
}

bool menuchecked(const QString& name)
{
    const QAction* item = menuitem(name);
    return item && item->isChecked();
}
