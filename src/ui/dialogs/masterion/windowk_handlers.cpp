// The control handlers, clear and the worked example.
#include "ui/dialogs/masterion/windowk.h"

#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/common/door.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// ---------------------------------------------------------------- series navigation

void WindowK::PushButton2_Pressed()
{
    stepseries(-1);
}

void WindowK::PushButton3_Pressed()
{
    stepseries(+1);
}

// ---------------------------------------------------------------- names and plot style

void WindowK::EditField5_TextChanged()
{
    M.mastername(M.editseries) = EditField5->text();
    showchosencaption();
    if (M.fieldsready)
        repaintdialog();
}

void WindowK::EditField6_TextChanged()
{
    const QString text = EditField6->text();
    const bool named = !text.isEmpty();
    M.othername(M.editseries) = text;
    setwidth(named ? widewidth : narrowwidth);
    EditField7->setVisible(named);
    StaticText37->setVisible(named);
    StaticText38->setVisible(named);
    for (QLineEdit* f : EditField8)
        f->setVisible(named);
    if (M.fieldsready)
        repaintdialog();
}

void WindowK::RadioButton1_ValueChanged(QRadioButton* /*button*/)
{
    M.scaletoggle = 0;
    // The style belongs to the series on screen.
    const bool distribution = RadioButton1[0]->isChecked();
    M.plotstyle(M.editseries) = distribution ? -1 : 1;
    // A Solve type is drawn the chosen way: the other code of its pair.
    const int t = M.plottype;
    const int changed = plottypes::styled(t, distribution);
    if (changed != t) {
        M.plottype = changed;
        StaticText1->setVisible(distribution);
        Separator2->setVisible(distribution);
        for (QLineEdit* f : EditField1)
            f->setVisible(distribution);
    }
    if (M.fieldsready)
        process();
}

// ---------------------------------------------------------------- check boxes

void WindowK::CheckboxExp_ValueChanged()
{
    // The typed texts stay; the next store reads them in the new sense.
    M.klog(M.editseries) = CheckboxExp->isChecked() ? 1 : 0;
    if (M.fieldsready)
        repaintdialog();
}

void WindowK::Checkboxf_ValueChanged()
{
    activitychanged(Checkboxf->isChecked());
    // The chosen value's caption takes or leaves the activity form
    // ("Chosen -log[Cl]") at once, not at the next repaint of the dialog.
    if (M.fieldsready)
        repaintdialog();
}

// ---------------------------------------------------------------- buttons

void WindowK::PushButton1_Pressed()
{
    close();
}

void WindowK::PushButton4_Pressed()
{
    process();
}

void WindowK::BevelButtonKeep_Pressed()
{
    process();
    pending::keep(M.plottype);
}

void WindowK::PushButton6_Pressed()
{
    process();
    if (!M.windowfractionopen)
        dialogs::act(dialogs::Window::Fraction, dialogs::Action::Show);
}

// ---------------------------------------------------------------- clear and example

void WindowK::BevelButtonClear_Pressed()
{
    {
        FieldsGuard guard;
        const int s = M.editseries;
        for (int j = 0; j < rowcount; ++j) {
            for (QLineEdit* f :
                { EditField1[j], EditField2[j], EditField3[j], EditField4[j], EditField8[j] })
                f->clear();
            M.speciesnames(j, s).clear();
            for (int i = 0; i <= 3; ++i)
                M.masternum(i, j, s) = 0.0f;
        }
        EditField6->clear();
        EditField7->clear();
        EditField10->clear();
        M.datanote(2).clear();
        M.plottitle(2).clear();
    }
    process();
    repaintdialog();
}

namespace {

// The worked example: silver chloride's species over AgCl(s) against
// chloride, with potassium ion fixed at 0.01 mol/L. The two constant
// columns are typed forms of their own (log K, and K), not conversions.
struct ExampleRow {
    const char* number;
    const char* name;
    const char* logk;
    const char* k;
    const char* a;
};
const ExampleRow example[] = {
    { "1", "Ag+", "-9.7", "1.8e-10", "-1" },
    { "1", "AgCl(aq)", "-6.4", "4.0e-7", "0" },
    { "1", "AgCl2-", "-4.4", "4.0e-5", "1" },
    { "1", "AgCl3-2", "-3.4", "4.0e-4", "2" },
    { "1", "AgCl4-3", "-3.7", "2.0e-4", "3" },
    { "0", "K+", "-2", ".01", "0" },
};

} // namespace

void WindowK::BevelButtonExample_Pressed()
{
    M.noteleft(2) = BevelButtonExample->x() + 2;
    {
        FieldsGuard guard;
        for (int j = 0; j < rowcount; ++j)
            for (QLineEdit* f :
                { EditField1[j], EditField2[j], EditField3[j], EditField4[j], EditField8[j] })
                f->clear();
        EditField5->setText(QStringLiteral("Cl-"));
        EditField6->clear();
        EditField7->clear();
        Editfield9->setText(QStringLiteral("0.1"));
        EditField10->setText(QStringLiteral("2"));
        const bool logk = M.klog(M.editseries) == 1;
        for (int j = 0; j < 6; ++j) {
            const ExampleRow& r = example[j];
            EditField1[j]->setText(QString::fromLatin1(r.number));
            EditField2[j]->setText(QString::fromLatin1(r.name));
            EditField4[j]->setText(QString::fromLatin1(r.a));
            EditField3[j]->setText(QString::fromLatin1(logk ? r.logk : r.k));
        }
        M.datanote(2) = QStringLiteral("AgCl(s) with 0.01 M K+");
        M.plottitle(2) = M.datanote(2);
    }
    repaintdialog();
    process();
}
