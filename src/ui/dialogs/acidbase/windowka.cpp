/*
 * Fits the acid-base constants dialog to the current plot type and edited series, reading both
 * from the shared model M. Opening places the window, sets the activity controls, loads the series
 * and then applies the type's layout, which overrides some of what the activity step showed. Later
 * changes go through wDavies() and refresh(), which ends in overlay() for the series navigation.
 * Formulas that need subscripts or charges are painted by drawlabels() rather than held in label
 * controls.
 */
#include "ui/dialogs/acidbase/windowka.h"

#include "core/activity.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/solveph.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/dialogs/fractions/windowbufferkf.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

WindowKa::WindowKa(QWidget* parent)
    : ConstantsDialog(door::Window::Ka, parent)
{
    setWindowTitle(QStringLiteral("Acid Dissociation Constants"));
    setFixedSize(370, 510);
    // The handlers are bound to controls, so the controls are created first.
    createcontrols();
    bindhandlers();
}

// ---------------------------------------------------------------- window events

void WindowKa::opening()
{
    trace(QStringLiteral("WindowKa.Opening"));
    warnings({ Label3, Label4, Label5, LabelpH });
    // The open flag is set by the frame before this runs.
    place();
    const int s = M.editseries;
    // Must come before layoutfortype(): this call sets the charge field by the activity option
    // alone, and the layout then hides or shows it again as the plot type needs.
    wDavies(s);
    retrieve(s);
    M.plottitle(0) = M.datanote(0);
    {
        // The fills below are made by code, not typed, and the guard lets the change handlers tell
        // the difference. Its scope ends before the button click, whose handler therefore runs
        // without this guard.
        FieldsGuard guard;
        // Kw as the model holds it; a series without a Kw shows the default.
        if (M.kalog(s) == 1) {
            CheckboxLogK->setChecked(true);
            // A Kw of 1e-14 goes into the field as its logarithm, -14; with the box unchecked the
            // plain value is set instead.
            setnumber(EditFieldKw, safelog10(kwvalue(s)));
        } else {
            CheckboxLogK->setChecked(false);
            setnumber(EditFieldKw, kwvalue(s));
        }
        // One radio pair serves two settings, the titrant kind in titrations and the plot style in
        // the Solve types. In both, a stored -1 selects the first button and any other value the
        // second.
        if (acidTitration(M.plottype))
            RadioButton1[M.titrantkind(s) == -1 ? 0 : 1]->setChecked(true);
        else if (acidSolve(M.plottype))
            RadioButton1[M.plotstyle(s) == -1 ? 0 : 1]->setChecked(true);
        layoutfortype();
    }
    PushButton4->click();
    refresh();
}

void WindowKa::place()
{
    // Beside the buffer dialog (which it then serves: Label10 says so), else
    // beside the metal-ligand dialog, else beside the main window.
    const DialogWindow* parent = placebeside(this, { door::Window::BufferKf, door::Window::Kf });
    // The null test matters: with no dialog to stand beside and no buffer dialog open, both
    // pointers could be null and compare equal, and Label10 would show wrongly.
    if (parent && parent == WindowBufferKf::ifopen())
        Label10->show();
}

bool WindowKa::acidTitration(int t)
{
    return plottypes::family(t) == plottypes::Family::AcidBase
        && plottypes::kind(t) == plottypes::Kind::Titration;
}

bool WindowKa::acidSolve(int t)
{
    return plottypes::family(t) == plottypes::Family::AcidBase && plottypes::isSolve(t);
}

bool WindowKa::solvePh(int t)
{
    return plottypes::sameitem(t, plottypes::SolvePhDistribution);
}

bool WindowKa::solveAlpha(int t)
{
    return plottypes::sameitem(t, plottypes::SolveAlphaDistribution);
}

bool WindowKa::spectatorCharge(int t)
{
    return acidTitration(t) || solvePh(t);
}

// Each branch touches just the controls its type changes; the others keep the state they had. The
// ligand-acid test comes last and serves the metal-ligand types.
void WindowKa::layoutfortype()
{
    const int t = M.plottype;
    const auto showall = [](std::initializer_list<QWidget*> ws, bool on) {
        for (QWidget* w : ws)
            w->setVisible(on);
    };
    // Used by the acid-base branches; the ligand-acid branch hides this checkbox instead.
    const auto bufferbox = [this] { CheckboxBuffer->setChecked(M.plotbuffer == 1); };

    // The species plots the Plot menu chooses: neither titration nor Solve.
    if (plottypes::family(t) == plottypes::Family::AcidBase && !plottypes::isSolve(t)
        && !acidTitration(t)) {
        showall({ StaticText13, EditField11 }, false);
        // The charge of the fully protonated species stays in reach while
        // activity corrections use it.
        if (M.activity(M.editseries) != 1)
            showall({ StaticText11, EditField9 }, false);
        // In the plain distribution plot the concentration shows only while the buffer is plotted;
        // the other types of this branch show it always, together with the Kw option.
        if (t == plottypes::DistributionKa) {
            showall({ StaticText1, EditField1 }, M.plotbuffer == 1);
        } else {
            showall({ StaticText1, EditField1, CheckboxKw }, true);
            CheckboxKw->setChecked(M.plotkw == 1);
        }
        bufferbox();
    } else if (acidTitration(t)) {
        showall({ StaticText1, StaticText11, EditField9, StaticText10, EditField10, CheckboxmL,
                    GroupBox1, RadioButton1[0], RadioButton1[1] },
            true);
        // The stacked plot does not show the concentration field here, so its caption is reused
        // for a note that both solutions have the same concentration.
        if (t == plottypes::StackedTitrationPh) {
            StaticText1->setText(shown(QStringLiteral("Titrant and analyte") + M.eol
                + QStringLiteral("will have same mol/L") + M.eol
                + QStringLiteral("(see key on plot)")));
        } else {
            StaticText1->setText(QStringLiteral("Initial analyte, mol/L"));
            showall({ EditField1, StaticText9, EditField8 }, true);
        }
        if (t == plottypes::TitrateLogConcAcid) {
            CheckboxKw->show();
            CheckboxKw->setChecked(M.plotkw == 1);
        }
        showall({ StaticText13, EditField11 }, false);
        GroupBox1->resize(205, GroupBox1->height());
        CheckboxmL->setChecked(M.xinml == 1);
        // The counterpart of Label9, which refresh() shows while xinml is 0.
        showall({ StaticText15, EditField12 }, M.xinml == 1);
        bufferbox();
    } else if (solvePh(t)) {
        showall({ StaticText1, EditField1, StaticText11, EditField9, StaticText10, EditField10,
                    GroupBox1, RadioButton1[0], RadioButton1[1] },
            true);
        StaticText13->hide();
        // The group box and its radio pair are shared with the titrations, so title, width and
        // captions are replaced for the plot style.
        GroupBox1->setTitle(QStringLiteral("Plot style"));
        GroupBox1->resize(190, GroupBox1->height());
        RadioButton1[0]->setText(QStringLiteral("distribution"));
        RadioButton1[1]->setText(QStringLiteral("log conc"));
        bufferbox();
    } else if (solveAlpha(t)) {
        showall({ PushButton6, StaticText11, EditField9, StaticText13, EditField11, GroupBox1,
                    RadioButton1[0], RadioButton1[1] },
            true);
        // Of the two Solve alpha styles, only the log concentration one shows the concentration
        // field; the distribution style hides it.
        showall({ StaticText1, EditField1 }, t == plottypes::SolveAlphaLogConc);
        StaticText13->setText(QStringLiteral("Chosen pH"));
        GroupBox1->setTitle(QStringLiteral("Plot style"));
        GroupBox1->resize(190, GroupBox1->height());
        RadioButton1[0]->setText(QStringLiteral("distribution"));
        RadioButton1[1]->setText(QStringLiteral("log conc"));
        bufferbox();
    } else if (plottypes::hasLigandAcid(t)) {
        setWindowTitle(QStringLiteral("Ligand Acid Dissociation Constants"));
        StaticText13->setText(QStringLiteral("Fixed pH"));
        showall({ StaticText13, EditField11, StaticText14 }, true);
        showall({ BevelButtonHelp, CheckboxBuffer }, false);
    }
}

void WindowKa::closing() { }

void WindowKa::activated()
{
    LabelEnter->show();
}

void WindowKa::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- refresh and paint

void WindowKa::refresh()
{
    const int t = M.plottype;
    const bool corrections = M.activity(M.editseries) == 1;
    StaticText20->setVisible(corrections);
    EditField13->setVisible(corrections);
    if (acidTitration(t))
        Label9->setVisible(M.xinml == 0);
    // With corrections on, this caption gives way to the -log[H+] formula that drawlabels()
    // paints.
    if (solveAlpha(t) || plottypes::hasLigandAcid(t))
        StaticText13->setVisible(!corrections);
    overlay();
}

void WindowKa::drawlabels(Surface& g) const
{
    const int t = M.plottype;
    drawklabels(g, QStringLiteral("Ka"), 6, QStringLiteral("Kw"), 1, M.kalog(M.editseries));

    // The subscript is a separate piece: "w" starts where "Plot K" ends and sits at 295 instead of
    // 292.
    if (visible(CheckboxKw)) {
        const QString plotk = QStringLiteral("Plot K");
        drawchem(g, plotk, 100, 292);
        drawchem(g, QStringLiteral("w"), 100 + g.textWidth(plotk), 295);
    }

    // The whole-number base for the sizes below: a text size of 12.7 gives 12, so the examples are
    // drawn at 10 and the activity caption at 13.
    const double s = std::trunc(g.textSize());
    g.setTextSize(s - 2);
    // Measured after the size is reduced, so the rows are spaced for the small text. A height of
    // 12 puts the eight rows at 332 to 416.
    const double h = std::trunc(g.textHeight() + 1);
    // After the colon stands the charge of the fully protonated species, followed in the long form
    // by the spectator ion's: NH4Cl has 1,-1. Both lists need eight entries, because the drawing
    // loop runs to 8.
    static const char* const longform[] = { "Examples", "H3PO4: \\0,0", "K2HPO4: \\0,2",
        "NH4Cl: \\1,-1", "NH3: \\1,0", "H3NCH2COO: \\1,0", "HCl: \\0,-1", "NaOH: \\0,1" };
    static const char* const shortform[] = { "Examples", "H3PO4: \\0", "K2HPO4: \\0", "NH4Cl: \\1",
        "NH3: \\1", "H3NCH2COO: \\1", "HCl: \\0", "NaOH: \\0" };
    const char* const* list = nullptr;
    if (spectatorCharge(t))
        list = longform;
    else if (solveAlpha(t))
        list = shortform;
    if (list)
        for (int k = 1; k <= 8; ++k)
            drawchem(g, QString::fromLatin1(list[k - 1]), 214, 320 + k * h);

    // Drawn while the small size is still set, so that notex() measures the note at the size it is
    // painted in.
    drawchem(
        g, M.datanote(0), notex(g, M.datanote(0), M.noteleft(0)), height() - g.textHeight() / 2);

    g.setTextSize(s + 1);
    if (M.activity(M.editseries) == 1) {
        QString word;
        if (solveAlpha(t))
            word = QStringLiteral("Chosen ");
        else if (plottypes::hasLigandAcid(t))
            word = QStringLiteral("Fixed ");
        // The word stays empty for types without a chosen or fixed pH, and nothing is painted for
        // them.
        if (!word.isEmpty())
            drawchem(g, word + M.minus + QStringLiteral("log[H+]"), 214, 169);
    }
    g.setTextSize(s);
}

// ---------------------------------------------------------------- navigation and activity

void WindowKa::overlay()
{
    const int t = M.plottype;
    // Navigation needs overlay mode, at least two series and an acid-base type that is not
    // stacked; the metal-ligand types this dialog also serves never show it here.
    const bool shown = M.overlaymode == 1 && M.seriescount >= 2
        && plottypes::family(t) == plottypes::Family::AcidBase && !plottypes::info(t).stacked;
    shownavigation(shown, LabelOverlay, GroupBox2, PushButton2, PushButton3);
    // Show Table stands where the series navigation does; while that is
    // shown it moves into the free room left of it, under the charge, so
    // that "<", ">" and the series caption stay in reach.
    if (solveAlpha(t))
        PushButton6->move(shown ? QPoint(56, 388) : QPoint(235, 442));
}

void WindowKa::wDavies(int series)
{
    trace(QStringLiteral("WindowKa.wDavies, ") + numtext::str(double(series)));
    {
        // Setting the checkbox can run its change handler, which must see this as a fill by code.
        FieldsGuard guard;
        const bool on = M.activity(series) == 1;
        Checkboxf->setChecked(on);
        StaticText20->setVisible(on);
        EditField13->setVisible(on);
        // A charge refused for the activity corrections stays in reach until
        // the user corrects it.
        const bool charge = on || !fieldmark(EditField9).isEmpty();
        StaticText11->setVisible(charge);
        EditField9->setVisible(charge);
    }
    const int t = M.plottype;
    // These types need charges whatever the activity option says, so the visibility just set is
    // overridden: both charges for titrations and Solve pH, only the first for Solve alpha.
    if (spectatorCharge(t)) {
        for (QWidget* w : { static_cast<QWidget*>(StaticText11), static_cast<QWidget*>(EditField9),
                 static_cast<QWidget*>(StaticText10), static_cast<QWidget*>(EditField10) })
            w->show();
    } else if (solveAlpha(t)) {
        StaticText11->show();
        EditField9->show();
    }
    // refresh() reads M.editseries, not the parameter, for some of the same controls; the two
    // agree when series is the edited one, as in opening().
    refresh();
}
