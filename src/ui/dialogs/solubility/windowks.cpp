#include "ui/dialogs/solubility/windowks.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/door.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"
#include "ui/common/userio.h"
#include "ui/dialogs/options/windowtitle.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

constexpr int noteslot = 4; // datanote and plottitle slot of the precipitation family

bool stacked()
{
    return M.plottype == plottypes::StackedTitrationKs;
}

} // namespace

WindowKs::WindowKs(QWidget* parent)
    : DialogWindow(door::Window::Ks, parent)
{
    setWindowTitle(QStringLiteral("Solubility Constant"));
    setFixedSize(370, 275);
    createcontrols();
    bindhandlers();
}

// ---------------------------------------------------------------- window events

void WindowKs::place()
{
    placebesidemain(this);
}

void WindowKs::opening()
{
    trace(QStringLiteral("WindowKs.Opening"));
    // The open flag is set by the frame; the accessor placed the window.
    if (darkmode()) {
        QPalette p = LabelWarning->palette();
        p.setColor(QPalette::WindowText, QColor(255, 225, 0));
        LabelWarning->setPalette(p);
    }
    retrieve(M.editseries);
    M.plottitle(noteslot) = M.datanote(noteslot);
    {
        FieldsGuard guard;
        showlogk();
        CheckboxmL->setChecked(M.xinml == 1);
        StaticText15->setVisible(M.xinml == 1);
        EditField12->setVisible(M.xinml == 1);
        CheckboxAnalyte->setChecked(M.plotanalyte == 1);
        CheckboxTitrant->setChecked(M.plottitrant == 1);
        if (M.plottype == plottypes::TitrateKs) {
            for (QWidget* w : { static_cast<QWidget*>(EditField1),
                     static_cast<QWidget*>(StaticText9), static_cast<QWidget*>(EditField8) })
                w->show();
        } else if (stacked()) {
            // The stack draws its own concentrations, from 1 mol/L down.
            StaticText1->setText(shown(QStringLiteral("Titrant and analyte") + M.eol
                + QStringLiteral("will have same mol/L") + M.eol
                + QStringLiteral("(see key on plot)")));
            for (QWidget* w : { static_cast<QWidget*>(EditField1),
                     static_cast<QWidget*>(StaticText9), static_cast<QWidget*>(EditField8) })
                w->hide();
        }
    }
    // Typing starts in the constant, the first field of the Tab order.
    EditField2->setFocus();
    process();
}

void WindowKs::activated()
{
    LabelEnter->show();
}

void WindowKs::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- the series

void WindowKs::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowKs.store, ") + numtext::str(double(s)));
    M.kstext(0, s) = M.datanote(noteslot);
    M.kstext(1, s) = storedtext(EditField1);
    M.kstext(2, s) = storedtext(EditField8);
    M.kstext(3, s) = storedtext(EditField12);
    M.kstext(4, s) = storedtext(EditField2);
    // A precipitation titration is drawn without activity corrections.
    M.ionicstrength(s) = 0.0f;
    // Text that is not a number, or a Ks no single holds, is marked and the
    // series keeps its Ks; an empty field is no constant.
    {
        double v = 0.0;
        const FieldRead r = readfield(EditField2, v);
        if (r == FieldRead::Empty) {
            M.masternum(1, 1, s) = 0.0f;
        } else if (r == FieldRead::Number) {
            // Ks = 10^v for log K, else v.
            float ks = 0.0f;
            if (storablesingle(EditField2, M.klog(s) == 1 ? std::pow(10.0, v) : v, ks))
                M.masternum(1, 1, s) = ks;
        }
    }
    // Hidden fields are read like shown ones; a refused text keeps the value.
    storesingle(EditField1, M.conc(s));
    storesingle(EditField8, M.titrantconc(s));
    storesingle(EditField12, M.volume0(s));
}

void WindowKs::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowKs.retrieve, ") + numtext::str(double(s)));
    {
        FieldsGuard guard;
        M.datanote(noteslot) = M.kstext(0, s);
        EditField1->setText(M.kstext(1, s));
        EditField8->setText(M.kstext(2, s));
        EditField12->setText(M.kstext(3, s));
        EditField2->setText(M.kstext(4, s));
    }
    // The box follows the series shown, so that the text is read as it was
    // typed: a K must never be stored as 10^K.
    showlogk();
    repaintdialog();
}

void WindowKs::process()
{
    trace(QStringLiteral("WindowKs.process"));
    store(M.editseries);
    LabelWarning->setText(warning());
    LabelWarning->setVisible(!LabelWarning->text().isEmpty());
    if (M.fieldsready)
        repaintdialog();
    if (DialogWindow* title = WindowTitle::ifopen())
        title->repaintdialog();
    hooks::repaint();
}

QString WindowKs::warning() const
{
    const int s = M.editseries;
    if (s < 0 || s > maxseries || !m_applied[s])
        return {};
    const float ks = M.masternum(1, 1, s);
    const bool noks = !(ks > 0.0f) || !std::isfinite(ks);
    // The stacked type draws its own concentrations.
    const bool noconc = !stacked() && (!(M.conc(s) > 0.0f) || !(M.titrantconc(s) > 0.0f));
    if (noks && noconc)
        return QStringLiteral("Ks and mol/L required");
    if (noks)
        return QStringLiteral("Ks required");
    if (noconc)
        return QStringLiteral("mol/L required");
    return {};
}

bool WindowKs::CheckInput()
{
    const QString text = storedtext(EditField2);
    if (text.isEmpty())
        return false; // no constant yet: the warning says so
    double v = 0.0;
    if (numtext::readnumber(text, v) != numtext::NumberRead::Number)
        return false; // marked by the store: nothing to ask
    const bool logk = M.klog(M.editseries) == 1;
    const double ks = logk ? std::pow(10.0, v) : v;
    QString rule;
    if (!(ks > 0.0))
        rule = QStringLiteral("Equilibrium constants are always greater than zero");
    // Asked only when the rule is broken: log Ks = 0 (Ks = 1) meets it. The
    // typed exponent is compared itself, as 10^v rounds a tiny v to 1.
    else if (logk ? v > 0.0 : ks > 1.0)
        rule = QStringLiteral("Normally Ks are smaller than 1 or log Ks <= 0.");
    if (rule.isEmpty())
        return false;
    return askuser(rule,
               QStringLiteral("Your calculation is likely incorrect.") + M.eol
                   + QStringLiteral("Edit values or continue with these values?"),
               QStringLiteral("Edit"), QString(), QStringLiteral("Continue"))
        == 1;
}

// ---------------------------------------------------------------- navigation

void WindowKs::overlay()
{
    // The stacked type draws fifteen series of its own over the model's
    // series 1-15: editing one of them would be silently overwritten.
    const bool shown = M.overlaymode == 1 && M.seriescount >= 2 && !stacked();
    shownavigation(shown, LabelOverlay, GroupBox2, PushButton2, PushButton3, "Overlay");
}

void WindowKs::PushButton2_Pressed()
{
    stepseries(-1);
}

void WindowKs::PushButton3_Pressed()
{
    stepseries(+1);
}

void WindowKs::followseries()
{
    M.klog(M.editseries) = CheckboxLogK->isChecked() ? 1 : 0;
}

// ---------------------------------------------------------------- check boxes

void WindowKs::showlogk()
{
    // Set from the model, so the box's handler has nothing to do.
    const bool logk = M.klog(M.editseries) == 1;
    {
        const QSignalBlocker quiet(CheckboxLogK);
        CheckboxLogK->setChecked(logk);
    }
    StaticText8->setText(
        logk ? QStringLiteral("Log K values") : QStringLiteral("K values (may use E notation)"));
    StaticText2->setText(logk ? QStringLiteral("Log K") : QStringLiteral("K"));
}

void WindowKs::CheckboxLogK_ValueChanged()
{
    // The text of the K field is not converted: the next store reads it in
    // the new mode.
    M.klog(M.editseries) = CheckboxLogK->isChecked() ? 1 : 0;
    showlogk();
    if (M.fieldsready)
        process();
    else
        repaintdialog();
}

void WindowKs::CheckboxmL_ValueChanged()
{
    const bool inml = CheckboxmL->isChecked();
    M.xinml = inml ? 1 : 0;
    StaticText15->setVisible(inml);
    EditField12->setVisible(inml);
    if (M.fieldsready)
        process();
    else
        repaintdialog();
}

void WindowKs::CheckboxAnalyte_ValueChanged()
{
    M.plotanalyte = CheckboxAnalyte->isChecked() ? 1 : 0;
    if (M.fieldsready)
        process();
}

void WindowKs::CheckboxTitrant_ValueChanged()
{
    M.plottitrant = CheckboxTitrant->isChecked() ? 1 : 0;
    if (M.fieldsready)
        process();
}

// ---------------------------------------------------------------- buttons

void WindowKs::BevelButtonClear_Pressed()
{
    {
        FieldsGuard guard;
        for (QLineEdit* f : { EditField1, EditField2, EditField8, EditField12 })
            f->clear();
        M.datanote(noteslot).clear();
        M.plottitle(noteslot).clear();
    }
    m_applied[M.editseries] = false;
    process();
}

void WindowKs::BevelButtonExample_Pressed()
{
    {
        FieldsGuard guard;
        EditField12->setText(QStringLiteral("50")); // mL, shown while "mL" is ticked
        M.scaletoggle = 0;
        M.noteleft(noteslot) = BevelButtonExample->x() + 2;
        const bool logk = CheckboxLogK->isChecked();
        if (M.plottype == plottypes::TitrateKs) {
            // Silver chloride: Ks 1.8e-10 (log Ks -9.74; -9.7 as typed).
            EditField1->setText(QStringLiteral("0.1"));
            EditField8->setText(QStringLiteral("0.1"));
            EditField2->setText(logk ? QStringLiteral("-9.7") : QStringLiteral("1.8e-10"));
            M.datanote(noteslot) = QStringLiteral("0.1 M Ag+ titrated with 0.1 M Cl-");
        } else if (stacked()) {
            // Silver iodide: Ks 8.3e-17; the concentrations come from the stack.
            EditField2->setText(logk ? QStringLiteral("-16.08") : QStringLiteral("8.3e-17"));
            M.datanote(noteslot) = QStringLiteral("Ag+ with I-");
        }
        M.plottitle(noteslot) = M.datanote(noteslot);
        CheckboxAnalyte->setChecked(true);
    }
    m_applied[M.editseries] = false;
    process();
}

void WindowKs::PushButton4_Pressed()
{
    // Implausible constant: the user may go back to it before it is drawn.
    if (CheckInput()) {
        EditField2->setFocus();
        EditField2->selectAll();
        return;
    }
    m_applied[M.editseries] = true;
    process();
}

void WindowKs::PushButton1_Pressed()
{
    close();
}

void WindowKs::BevelButtonHelp_Pressed()
{
    dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
}

void WindowKs::BevelButtonKeep_Pressed()
{
    m_applied[M.editseries] = true;
    process();
    pending::keep(M.plottype);
}

// ---------------------------------------------------------------- refresh and paint

void WindowKs::refresh()
{
    if (plottypes::info(M.plottype).serving == door::Window::Ks)
        Label9->setVisible(M.xinml == 0);
    showlogk();
    LabelWarning->setText(warning());
    LabelWarning->setVisible(!LabelWarning->text().isEmpty());
    overlay();
}

void WindowKs::drawnote(Surface& g) const
{
    const QString& note = M.datanote(noteslot);
    if (note.isEmpty())
        return;
    const double size = g.textSize();
    g.setTextSize(std::trunc(size) - 2);
    // Two pixels right of the example button's left edge, near the bottom.
    drawchem(g, note, 163, height() - g.textHeight() / 2);
    g.setTextSize(size);
}

void WindowKs::drawlabels(Surface& g) const
{
    drawnote(g);
}
