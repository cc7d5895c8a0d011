#include "ui/dialogs/metalligand/windowkf.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/textrows.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <initializer_list>

WindowKf::WindowKf(QWidget* parent)
    : ConstantsDialog(door::Window::Kf, parent)
{
    setWindowTitle(QStringLiteral("Metal Ligand Formation Constants"));
    setFixedSize(370, 530);
    createcontrols();
    bindhandlers();
}

void WindowKf::logkheading()
{
    StaticText8->setText(constantsheading(CheckboxLogK->isChecked()));
}

void WindowKf::buildtitle(const QString& sideword)
{
    const int s = M.editseries;
    M.plottitle(1) = M.datanote(1);
    if (M.alphan(s) < 1.0f)
        M.plottitle(1)
            += QStringLiteral(", ") + M.datanote(0) + QStringLiteral(" titrant protonation");
    if (M.sidefactor(s) > 1.0)
        M.plottitle(1) += QStringLiteral(", ") + M.datanote(5) + sideword;
}

bool WindowKf::ligandTitration(int t)
{
    return plottypes::family(t) == plottypes::Family::MetalLigand
        && plottypes::kind(t) == plottypes::Kind::Titration;
}

bool WindowKf::otherLigand(int t)
{
    return plottypes::family(t) == plottypes::Family::MetalLigand && !plottypes::hasLigandAcid(t);
}

bool WindowKf::solveLigand(int t)
{
    return plottypes::sameitem(t, plottypes::SolveLigandDistribution);
}

bool WindowKf::solveDelta(int t)
{
    return plottypes::sameitem(t, plottypes::SolveDeltaDistribution);
}

// ---------------------------------------------------------------- window events

void WindowKf::opening()
{
    trace(QStringLiteral("WindowKf.Opening"));
    warnings({ Label4, Label5 });
    // The open flag is set by the frame before this runs.
    place();
    const int s = M.editseries;
    wDavies(s);
    retrieve(s);
    buildtitle(QStringLiteral(" buffer complexation"));
    {
        FieldsGuard guard;
        CheckboxLogK->setChecked(M.kflog(s) == 1);
        // Qt reports no change when the box already shows the state.
        logkheading();
        CheckboxpL->setChecked(M.plentry(s) == 1);
        // "log conc" switches a Solve type to its log-concentration variant
        // (its handler runs now); a dialog opened on that variant shows it.
        const int t = M.plottype;
        const bool logconc = M.plotstyle(s) == 1
            || (plottypes::family(t) == plottypes::Family::MetalLigand && plottypes::isSolve(t)
                && plottypes::kind(t) == plottypes::Kind::LogConc);
        RadioButton1[logconc ? 1 : 0]->setChecked(true);
        layoutfortype();
    }
    process();
}

void WindowKf::place()
{
    placebesidemain(this);
}

void WindowKf::layoutfortype()
{
    const int t = M.plottype;
    if (plottypes::family(t) != plottypes::Family::MetalLigand)
        return;
    const auto show = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            w->show();
    };

    // The formation function of a buffer or other ligand: every type.
    show({ StaticText15, PushButton5 });
    if (otherLigand(t))
        StaticText11->setText(QStringLiteral("Other formation function"));
    // A titration starts from both totals and Solve ligand solves with them;
    // a log-concentration plot needs the metal's, a distribution neither.
    // The stacked titration gives titrant and analyte one concentration of
    // its own, named in the metal's caption.
    const bool stacked = plottypes::info(t).stacked != 0;
    const bool titration = ligandTitration(t) && !stacked;
    const bool totals = titration || solveLigand(t);
    const bool metal = totals || plottypes::kind(t) == plottypes::Kind::LogConc;
    if (metal || stacked)
        StaticText1->show();
    if (metal)
        EditField1->show();
    if (totals)
        show({ StaticText9, EditField8 });
    if (titration)
        StaticText1->setText(QStringLiteral("Initial metal, mol/L"));
    if (solveLigand(t))
        StaticText9->setText(QStringLiteral("Total ligand, mol/L"));
    if (t == plottypes::StackedTitrationKf)
        StaticText1->setText(shown(QStringLiteral("Titrant and analyte") + M.eol
            + QStringLiteral("will have same mol/L") + M.eol
            + QStringLiteral("(see key on plot)")));
    if (solveDelta(t))
        show({ StaticText14, CheckboxpL, EditField13, PushButton7 });
    if (plottypes::isSolve(t))
        show({ GroupBox1, RadioButton1[0], RadioButton1[1] });
    if (ligandTitration(t)) {
        CheckboxmL->show();
        CheckboxmL->setChecked(M.xinml == 1);
        StaticText13->setVisible(M.xinml == 1);
        EditField12->setVisible(M.xinml == 1);
    }
    if (plottypes::hasLigandAcid(t)) {
        show({ StaticText10, EditField9, PushButton6, StaticText20, Label9 });
        // The pH at which the ligand's protonation was taken; a pH that was
        // no number is put back to the start value.
        QString& ph = M.kftext(textrows::KfLigandPh, M.editseries);
        if (ph.left(3).compare(QStringLiteral("NAN"), Qt::CaseInsensitive) == 0)
            ph = QStringLiteral("14.000");
        StaticText10->setText(
            QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + ph);
    }
    refresh();
}

void WindowKf::closing() { }

void WindowKf::activated()
{
    LabelEnter->show();
}

void WindowKf::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- refresh and paint

void WindowKf::refresh()
{
    const int s = M.editseries;
    if (M.plentry(s) != 1)
        StaticText14->setText(QStringLiteral("Chosen [L]"));
    else if (M.activity(s) == 1)
        StaticText14->setText(QStringLiteral("Chosen -log[L]"));
    else
        StaticText14->setText(QStringLiteral("Chosen pL"));
    // In the titrations the note takes the place of the initial volume,
    // which shows only while the x axis is in mL.
    if (ligandTitration(M.plottype))
        Label10->setVisible(M.xinml == 0);
    overlay();
}

void WindowKf::drawlabels(Surface& g) const
{
    drawklabels(g, QStringLiteral("Kf"), 6, QString(), 0, M.kflog(M.editseries));

    const QString note = M.datanote(1);
    if (!note.isEmpty()) {
        const double s = std::trunc(g.textSize());
        g.setTextSize(s - 2);
        drawchem(g, note, notex(g, note, M.noteleft(1)), height() - 0.5 * g.textHeight());
        g.setTextSize(s);
    }
}

// ---------------------------------------------------------------- navigation and activity

void WindowKf::overlay()
{
    const bool shown
        = M.overlaymode == 1 && !plottypes::info(M.plottype).stacked && M.seriescount >= 2;
    shownavigation(shown, LabelOverlay, GroupBox2, PushButton2, PushButton3);
}

void WindowKf::wDavies(int series)
{
    trace(QStringLiteral("WindowKf.wDavies, ") + numtext::str(double(series)));
    {
        FieldsGuard guard;
        const bool on = M.activity(series) == 1;
        Checkboxf->setChecked(on);
        for (QWidget* w : { static_cast<QWidget*>(Label8), static_cast<QWidget*>(StaticText19),
                 static_cast<QWidget*>(EditField16) })
            w->setVisible(on);
        // A charge refused for the activity corrections stays in reach until
        // the user corrects it.
        const auto charge = [on](QLineEdit* field, QLabel* caption) {
            const bool shown = on || !fieldmark(field).isEmpty();
            field->setVisible(shown);
            caption->setVisible(shown);
        };
        charge(EditField14, StaticText17);
        charge(EditField15, StaticText18);
    }
    // The chosen-ligand caption follows the activity setting.
    refresh();
}
