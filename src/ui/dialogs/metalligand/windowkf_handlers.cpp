// The control handlers and the worked examples.
#include "ui/dialogs/metalligand/windowkf.h"

#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/common/door.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/mirror.h"
#include "ui/common/pending.h"
#include "ui/dialogs/acidbase/windowka.h"
#include "ui/dialogs/fractions/windowalpha.h"
#include "ui/dialogs/fractions/windowbufferkf.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// ---------------------------------------------------------------- series navigation

void WindowKf::PushButton2_Pressed()
{
    stepwithcompanions(-1);
}

void WindowKf::PushButton3_Pressed()
{
    stepwithcompanions(+1);
}

void WindowKf::stepwithcompanions(int by)
{
    // What was typed in the buffer dialog belongs to the series it was typed for.
    if (WindowBufferKf* buffer = WindowBufferKf::ifopen())
        buffer->store(M.editseries);
    stepseries(by);
    if (WindowBufferKf* buffer = WindowBufferKf::ifopen())
        buffer->retrieve(M.editseries);
    if (WindowKa* ka = WindowKa::ifopen())
        ka->retrieve(M.editseries);
}

// ---------------------------------------------------------------- fields and check boxes

void WindowKf::EditField1_TextChanged()
{
    // The open fraction table takes each keystroke and recomputes.
    mirror::live(mirror::Group::TotalConcentration, EditField1->text(), EditField1);
}

void WindowKf::EditField16_TextChanged()
{
    // The acid-base and buffer dialogs store their own ionic-strength fields
    // first when Apply runs them; they must hold what was typed here, or the
    // typed value would be overwritten. The fraction table recomputes from
    // each keystroke.
    mirror::live(mirror::Group::IonicStrength, EditField16->text(), EditField16);
}

void WindowKf::CheckboxLogK_ValueChanged()
{
    // The typed texts stay as they are; the next store reads them in the new sense.
    const bool on = CheckboxLogK->isChecked();
    M.kflog(M.editseries) = on ? 1 : 0;
    logkheading();
    // The buffer dialog's box shows the same flag of the series: it follows
    // at once, and the buffer's formation function, read in the new sense,
    // stands in this dialog's field before the process below stores it.
    WindowBufferKf* buffer = WindowBufferKf::ifopen();
    if (buffer) {
        FieldsGuard guard;
        buffer->setchecked(QStringLiteral("CheckboxLogK"), on);
    }
    if (M.fieldsready)
        applytogether({ buffer, this });
    else
        repaintdialog();
}

void WindowKf::CheckboxpL_ValueChanged()
{
    M.plentry(M.editseries) = CheckboxpL->isChecked() ? 1 : 0;
    if (M.fieldsready)
        process();
    else
        repaintdialog();
}

void WindowKf::CheckboxmL_ValueChanged()
{
    const bool on = CheckboxmL->isChecked();
    M.xinml = on ? 1 : 0;
    StaticText13->setVisible(on);
    EditField12->setVisible(on);
    if (M.fieldsready)
        process();
}

void WindowKf::Checkboxf_ValueChanged()
{
    activitychanged(Checkboxf->isChecked());
}

void WindowKf::RadioButton1_ValueChanged(QRadioButton* /*button*/)
{
    M.scaletoggle = 0;
    // The style belongs to the series on screen.
    const bool distribution = RadioButton1[0]->isChecked();
    M.plotstyle(M.editseries) = distribution ? -1 : 1;
    // A Solve type is drawn the chosen way: the other code of its pair.
    // Solve delta needs the metal's total for the log concentrations only.
    const int t = M.plottype;
    if (plottypes::family(t) == plottypes::Family::MetalLigand) {
        M.plottype = plottypes::styled(t, distribution);
        if (M.plottype != t && solveDelta(t)) {
            StaticText1->setVisible(!distribution);
            EditField1->setVisible(!distribution);
        }
    }
    if (M.fieldsready)
        process();
}

// ---------------------------------------------------------------- buttons

void WindowKf::PushButton4_Pressed()
{
    // The companions first, so that the values they compute stand in this
    // dialog's fields when it stores them.
    applytogether({ WindowKa::ifopen(), WindowBufferKf::ifopen(), this });
}

void WindowKf::BevelButtonClear_Pressed()
{
    {
        FieldsGuard guard;
        EditField1->clear();
        for (QLineEdit* f : EditField2)
            f->clear();
        EditField8->clear();
        EditField9->setText(QStringLiteral("1"));
        EditField10->setText(QStringLiteral("1"));
        EditField12->clear();
        EditField13->clear();
        M.datanote(1).clear();
        // The title keeps the companions' effects the series still carries
        // until the Apply below stores the cleared fields.
        buildtitle(otherLigand(M.plottype) ? QStringLiteral(" additional complexation")
                                           : QStringLiteral(" buffer complexation"));
    }
    PushButton4->click();
}

void WindowKf::BevelButtonKeep_Pressed()
{
    PushButton4->click();
    pending::keep(M.plottype);
}

void WindowKf::PushButton5_Pressed()
{
    // Shows WindowBufferKf, the buffer or second ligand.
    dialogs::act(dialogs::Window::BufferKf, dialogs::Action::Show);
}

void WindowKf::PushButton6_Pressed()
{
    // The acid-base dialog opens beside this one as the ligand's acid.
    dialogs::act(dialogs::Window::Ka, dialogs::Action::Show);
}

void WindowKf::PushButton7_Pressed()
{
    showtable();
}

void WindowKf::BevelButtonHelp_Pressed()
{
    dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
}

void WindowKf::PushButton1_Pressed()
{
    close();
}

// ---------------------------------------------------------------- worked examples

namespace {

// One worked metal-ligand system: the note, Kf1.. as log K and as K (empty
// = no such step), metal and ligand mol/L, the chosen free ligand as pL and
// as [L] mol/L, the charges.
struct DataSet {
    const char* note;
    const char* logk[6];
    const char* k[6];
    const char* metal;
    const char* ligand;
    const char* pl;
    const char* l;
    const char* metalcharge;
    const char* ligandcharge;
};

// For each button: the set of the titrations 13, 14 and 19, then the set of
// the other types 11, 12 and 15-18.
const DataSet examples[5][2] = {
    { { "Co+2 with {CH2N(CH2COO)2}2-4", { "16.45" }, { "2.8e16" }, "0.1", "0.1", "3", "3", "+2",
          "-4" },
        { "Cu+2 with NH3", { "3.99", "3.34", "2.73", "1.97" }, { "9.8e3", "2.2e3", "5.4e2", "93" },
            "0.1", "0.1", "3", "0.0010", "+2", "0" } },
    { { "Co+2 with N(CH2COO)3-3", { "10.38", "4.01" }, { "2.4e10", "1.0e4" }, "0.1", "0.1", "3",
          "3", "+2", "-3" },
        { "Cu+2 with H2NCH2CH2NH2", { "10.66", "9.33" }, { "4.6e10", "2.1e9" }, "0.1", "0.1", "3",
            "0.0010", "+2", "0" } },
    { { "Co+2 with H2NCH2CH2NH2", { "5.89", "4.83", "3.10" }, { "7.8e5", "6.8e4", "1.3e3" }, "0.1",
          "0.1", "3", "3", "+2", "0" },
        { "Cu+2 with CH3COO-", { "2.23", "1.40" }, { "1.7e2", "2.5e1" }, "0.1", "0.1", "3",
            "0.0010", "+2", "-1" } },
    { { "Pb+2 with CH2N(CH2COO)2}2-4", { "18.0" }, { "1.0e18" }, "0.1", "0.1", "3", "3", "+2",
          "-4" },
        { "Pb+2 with Cl-", { "1.55", "0.65", "-0.40", "-0.34" },
            { "35.5", "4.47", "0.398", "0.457" }, "0.1", "0.1", "3", "0.0010", "+2", "-1" } },
    { { "Pb+2 with C2O4-2", { "4.9", "1.9" }, { "7.9e4", "7.9e1" }, "0.1", "0.1", "3", "3", "+2",
          "-2" },
        { "Pb+2 with OH-", { "6.4", "4.5", "3.0", "2.4" }, { "2.5e6", "3.2e4", "1.0e3", "2.5e2" },
            "0.1", "0.1", "3", "0.0010", "+2", "-1" } },
};

// Examples 4 and 5 end their titration note at the dialog's right edge, at
// about 6 pixels a character: x = Left of the button + this - 6 * length.
constexpr int rightalign[5] = { 0, 0, 0, 148, 78 };

} // namespace

void WindowKf::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}
void WindowKf::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}
void WindowKf::BevelButtonExample3_Pressed()
{
    example(3, BevelButtonExample3);
}
void WindowKf::BevelButtonExample4_Pressed()
{
    example(4, BevelButtonExample4);
}
void WindowKf::BevelButtonExample5_Pressed()
{
    example(5, BevelButtonExample5);
}

void WindowKf::example(int number, QPushButton* button)
{
    const int left = button->x();
    if (number <= 3)
        M.noteleft(1) = left + 2;
    {
        FieldsGuard guard;
        for (QLineEdit* f : EditField2)
            f->clear();
        M.scaletoggle = 0;

        const int t = M.plottype;
        const bool titration = ligandTitration(t);
        const bool other = otherLigand(t) || plottypes::isSolve(t);
        if (titration || other) {
            const DataSet& d = examples[number - 1][titration ? 0 : 1];
            M.datanote(1) = QString::fromLatin1(d.note);
            if (number >= 4)
                M.noteleft(1) = titration
                    ? left + rightalign[number - 1] - 6 * int(M.datanote(1).size())
                    : left + 2;

            fillconstants(EditField2, d.k, d.logk, CheckboxLogK->isChecked());
            EditField1->setText(QString::fromLatin1(d.metal));
            EditField8->setText(QString::fromLatin1(d.ligand));
            // The ligand is not protonated: pH 14, for the series on screen.
            M.hchosen(M.editseries) = 1E-14;
            if (other)
                if (WindowKa* ka = WindowKa::ifopen())
                    ka->setfieldtext(QStringLiteral("EditField11"), QStringLiteral("14.000"));
            StaticText10->setText(
                QStringLiteral("Fraction of free ligand fully deprotonated at pH 14.000"));
            EditField9->setText(QStringLiteral("1"));
            EditField10->setText(QStringLiteral("1"));
            EditField12->setText(QStringLiteral("50"));
            EditField13->setText(
                QString::fromLatin1(titration || CheckboxpL->isChecked() ? d.pl : d.l));
            EditField14->setText(QString::fromLatin1(d.metalcharge));
            EditField15->setText(QString::fromLatin1(d.ligandcharge));
            EditField16->setText(QStringLiteral("0.1"));
        }
    }
    // The title reads the companions' effects that the series holds before
    // the example's own texts are stored.
    buildtitle(otherLigand(M.plottype) ? QStringLiteral(" additional complexation")
                                       : QStringLiteral(" buffer complexation"));
    PushButton4->click();
}
