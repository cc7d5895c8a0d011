// The control handlers and the worked examples.
#include "ui/dialogs/acidbase/windowka.h"

#include "core/activity.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/common/door.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/mirror.h"
#include "ui/common/pending.h"
#include "ui/dialogs/fractions/windowbufferkf.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

// Turns button, check box, radio and field signals into changes of the shared state M, then has
// the result recalculated or repainted. Handlers that alter the calculation end in process(),
// which stores the edited series from the fields before computing, while the water line switch
// needs just a repaint. M.fieldsready gates this work, so a setting made while it is false is
// recorded without a calculation. Clear and the examples therefore write their fields in a
// FieldsGuard scope and click PushButton4 after that scope has closed.
void WindowKa::PushButton2_Pressed()
{
    stepseries(-1);
}

void WindowKa::PushButton3_Pressed()
{
    stepseries(+1);
}

// The argument is unused: RadioButton1[0] alone decides, giving -1 when it is checked and 1
// otherwise. The same pair serves two settings, plotstyle in the Solve types and titrantkind
// elsewhere.
void WindowKa::RadioButton1_ValueChanged(QRadioButton* /*button*/)
{
    M.scaletoggle = 0;
    const bool first = RadioButton1[0]->isChecked();
    const int choice = first ? -1 : 1;
    if (acidSolve(M.plottype)) {
        M.plotstyle(M.editseries) = choice;
        // A Solve type is drawn the chosen way: the other code of its pair.
        // Solve alpha needs the total concentration for the log
        // concentrations only.
        const int t = M.plottype;
        // t keeps the code from before the switch, so the test below can tell whether the type
        // really changed. Choosing the second button in a Solve alpha type then brings the total
        // acid field into view.
        M.plottype = plottypes::styled(t, first);
        if (M.plottype != t && solveAlpha(t)) {
            StaticText1->setVisible(!first);
            EditField1->setVisible(!first);
        }
    } else {
        M.titrantkind(M.editseries) = choice;
    }
    if (M.fieldsready)
        process();
}

// Leaves the Log K box and the ionic strength text as they are.
void WindowKa::BevelButtonClear_Pressed()
{
    {
        // The guard's block must end before the click below, because PushButton4_Pressed returns
        // at once while M.fieldsready is false.
        FieldsGuard guard;
        for (QLineEdit* f : { EditField1, EditField8, EditField9, EditField10, EditField12 })
            f->clear();
        for (QLineEdit* f : EditField2)
            f->clear();
        // Kw gets its default rather than a blank, since store() keeps the series' previous Kw
        // when the field is empty. Both texts mean the same number: 10^-14 = 1e-14.
        EditFieldKw->setText(
            CheckboxLogK->isChecked() ? QStringLiteral("-14") : QStringLiteral("1e-14"));
        M.datanote(0).clear();
        M.plottitle(0).clear();
        if (plottypes::hasLigandAcid(M.plottype)) {
            M.plottitle(1) = M.datanote(1);
            if (M.sidefactor(M.editseries) > 1.0)
                M.plottitle(1) += QStringLiteral(", ") + M.datanote(5)
                    + QStringLiteral(" buffer complexation");
        }
        // Qt emits toggled only on a real change, so a box already in the wanted state does not
        // run its handler here.
        CheckboxKw->setChecked(true);
        Checkboxf->setChecked(false);
        // A pH already typed survives the clearing; only an empty field is filled.
        if (plottypes::hasLigandAcid(M.plottype) && EditField11->text().isEmpty())
            EditField11->setText(QStringLiteral("14.000"));
    }
    PushButton4->click();
}

void WindowKa::BevelButtonHelp_Pressed()
{
    dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
}

// Affects drawing alone: no field is stored and no curve is recalculated.
void WindowKa::CheckboxKw_ValueChanged()
{
    M.plotkw = CheckboxKw->isChecked() ? 1 : 0;
    if (M.fieldsready)
        hooks::repaint();
}

void WindowKa::EditField11_TextChanged()
{
    // The open fraction table takes each keystroke and recomputes.
    mirror::live(mirror::Group::ChosenValue, EditField11->text(), EditField11);
}

void WindowKa::Checkboxf_ValueChanged()
{
    activitychanged(Checkboxf->isChecked());
}

void WindowKa::EditField13_TextChanged()
{
    // Each keystroke reaches the open companions at once: the fraction table
    // recomputes from it, and the metal-ligand and buffer dialogs hold it
    // before any of them stores its own field.
    mirror::live(mirror::Group::IonicStrength, EditField13->text(), EditField13);
}

// Only the Kw text is converted. The texts in EditField2 stay as typed, and the next store() reads
// them by the new setting.
void WindowKa::CheckboxLogK_ValueChanged()
{
    // Kw follows the box: its number turned into log Kw or back. A text that
    // is not a number stays as typed (the next Apply marks it).
    double kw = 0.0;
    // The box has already changed but the field still holds the old form, so kw is a plain K when
    // the box is now checked and a logarithm when it is now clear.
    const bool number
        = numtext::readnumber(storedtext(EditFieldKw), kw) == numtext::NumberRead::Number;
    if (CheckboxLogK->isChecked()) {
        M.kalog(M.editseries) = 1;
        StaticText8->setText(constantsheading(true));
        // 1e-14 becomes -14 here. A result that is not finite leaves the text alone.
        const float logkw = safelog10(kw);
        if (number && std::isfinite(logkw))
            setnumber(EditFieldKw, logkw);
    } else {
        M.kalog(M.editseries) = 0;
        StaticText8->setText(constantsheading(false));
        // -14 becomes 1e-14. An exponent such as 400 overflows a double to infinity, and the field
        // then keeps its text.
        const double k = std::pow(10.0, kw);
        if (number && std::isfinite(k))
            setnumber(EditFieldKw, k);
    }
    if (M.fieldsready)
        process();
    else
        repaintdialog();
}

void WindowKa::CheckboxBuffer_ValueChanged()
{
    const bool on = CheckboxBuffer->isChecked();
    M.plotbuffer = on ? 1 : 0;
    // In this type the total acid is on view only while the buffer capacity curve, which depends
    // on concentration, is wanted.
    if (M.plottype == plottypes::DistributionKa) {
        StaticText1->setVisible(on);
        EditField1->setVisible(on);
    }
    if (M.fieldsready)
        process();
}

// The initial volume is shown only with a millilitre axis, and the buffer caption then mentions
// dilution.
void WindowKa::CheckboxmL_ValueChanged()
{
    const bool on = CheckboxmL->isChecked();
    M.xinml = on ? 1 : 0;
    StaticText15->setVisible(on);
    EditField12->setVisible(on);
    CheckboxBuffer->setText(on ? QStringLiteral("Plot buffer capacity (dilution)")
                               : QStringLiteral("Plot buffer capacity"));
    if (M.fieldsready)
        process();
}

void WindowKa::PushButton1_Pressed()
{
    close();
}

void WindowKa::PushButton4_Pressed()
{
    if (!M.fieldsready)
        return;
    applytogether({ this, WindowKf::ifopen(), WindowBufferKf::ifopen() });
}

// click() runs the Apply handler before it returns, so the typed values have been through store()
// by the time the series is kept.
void WindowKa::BevelButtonKeep_Pressed()
{
    PushButton4->click();
    if (solveAlpha(M.plottype) && !M.windowalphaopen)
        dialogs::act(dialogs::Window::Alpha, dialogs::Action::Show);
    pending::keep(M.plottype);
}

void WindowKa::EditField1_TextChanged()
{
    // The open fraction table takes each keystroke and recomputes.
    mirror::live(mirror::Group::TotalConcentration, EditField1->text(), EditField1);
}

void WindowKa::PushButton6_Pressed()
{
    showtable();
}

// ---------------------------------------------------------------- worked examples

namespace {

// One data set: name, then K texts and log K texts (empty = no such step),
// then the charge on the fully protonated species.
struct DataSet {
    const char* name;
    // Entries left out of an initializer are null pointers, not empty strings: CH3COOH sets k[0]
    // and leaves k[1] to k[5] null.
    const char* k[6];
    // Must follow the order of k step by step. These are separate rounded texts, not computed
    // ones: "1.75e-5" pairs with "-4.76".
    const char* logk[6];
    // process() subtracts the number of steps from this charge to get the fully deprotonated one:
    // "+1" for NH3 with one step gives 0.
    const char* charge;
};

// Acid problems of the acid-base types 1-10.
const DataSet acids[3] = {
    { "CH3COOH", { "1.75e-5" }, { "-4.76" }, "0" },
    { "C6H3(COOH)3", { "1.32e-3", "1.78e-5", "7.4e-8" }, { "-2.88", "-4.75", "-7.13" }, "0" },
    { "H2NCH2CH2NH2", { "1.42e-7", "1.18e-10" }, { "-6.848", "-9.928" }, "+2" },
};

// Ligand protonation for the metal-ligand titrations 13, 14 and 19.
const DataSet ligands[3] = {
    { "{CH2NH(CH2COOH)2}2+2", { "1.0", "3.2e-2", "1.0e-2", "2.0e-3", "7.4e-7", "4.3e-11" },
        { "0.00", "-1.5", "-2.00", "-2.69", "-6.13", "-10.37" }, "+2" },
    { "HN(CH2COOH)3+", { "8e-2", "2.24e-2", "3.24e-3", "4.63e-11" },
        { "-1.1", "-1.650", "-2.490", "-10.334" }, "+1" },
    { "H3NCH2CH2NH3+2", { "1.42e-7", "1.18e-10" }, { "-6.848", "-9.928" }, "+2" },
};

// The ligand of the Solve ligand and Solve delta types 15-18, for every button.
const DataSet ammonia = { "NH3", { "5.702e-10" }, { "-9.244" }, "+1" };

} // namespace

void WindowKa::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}
void WindowKa::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}
void WindowKa::BevelButtonExample3_Pressed()
{
    example(3, BevelButtonExample3);
}

// number runs from 1 to 3 and indexes the data sets as number - 1. A plot type that fits neither
// branch ends up with empty constants, which are still applied.
void WindowKa::example(int number, QPushButton* button)
{
    // store() saves this position as text with the series and retrieve() restores it, so the note
    // returns to the place of the button that made it.
    M.noteleft(0) = button->x() + 2;
    {
        FieldsGuard guard;
        // Sets differ in length, so old steps must go first: example 2 has three acid constants,
        // example 1 only one.
        for (QLineEdit* f : EditField2)
            f->clear();
        M.scaletoggle = 0;

        const int t = M.plottype;
        const bool logmode = CheckboxLogK->isChecked();
        const auto constants
            = [&](const DataSet& d) { fillconstants(EditField2, d.k, d.logk, logmode); };

        if (plottypes::family(t) == plottypes::Family::AcidBase) {
            const DataSet& d = acids[number - 1];
            // One text serves both the acid and the titrant, so the two concentrations start
            // equal.
            const QString conc = t == plottypes::StackedTitrationPh ? QStringLiteral("3.16")
                                                                    : QStringLiteral("0.1");
            EditField1->setText(conc);
            constants(d);
            EditFieldKw->setText(logmode ? QStringLiteral("-14") : QStringLiteral("1e-14"));
            M.datanote(0) = QString::fromLatin1(d.name);
            M.plottitle(0) = M.datanote(0);
            EditField8->setText(conc);
            EditField9->setText(QString::fromLatin1(d.charge));
            EditField10->setText(QStringLiteral("0"));
            EditField11->setText(QStringLiteral("6"));
            EditField12->setText(QStringLiteral("50"));
            EditField13->setText(QStringLiteral("0.1"));
            M.ionicstrength(M.editseries) = 0.1f;
            // The third set is a base and is titrated with strong acid, button 0; the first two
            // are acids and take strong base, button 1.
            if (acidTitration(t))
                RadioButton1[number == 3 ? 0 : 1]->setChecked(true);
        } else if (plottypes::hasLigandAcid(t)) {
            // The Solve types get ammonia whichever button was pressed. Unlike the acid-base
            // branch, this one leaves Kw, the concentrations and the pH in EditField11 untouched.
            const DataSet& d = plottypes::isSolve(t) ? ammonia : ligands[number - 1];
            constants(d);
            EditField9->setText(QString::fromLatin1(d.charge));
            EditField13->setText(QStringLiteral("0.1"));
            M.datanote(0) = QString::fromLatin1(d.name);
            // For ammonia the note in datanote(1) is followed by ", NH3 titrant protonation"; a
            // side factor above 1 adds the buffer's part after it.
            M.plottitle(1) = M.datanote(1) + QStringLiteral(", ") + M.datanote(0)
                + QStringLiteral(" titrant protonation");
            if (M.sidefactor(M.editseries) > 1.0)
                M.plottitle(1) += QStringLiteral(", ") + M.datanote(5)
                    + QStringLiteral(" buffer complexation");
        }
    }
    PushButton4->click();
}
