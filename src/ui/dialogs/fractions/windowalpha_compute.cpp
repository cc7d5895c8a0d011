// The table's computation, its inputs and their mirroring into the
// constants dialogs.
#include "ui/dialogs/fractions/windowalpha.h"

#include "core/acidspecies.h"
#include "core/activity.h"
#include "core/fractions.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/mirror.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

bool WindowAlpha::sidereaction(int series)
{
    // A second ligand or buffer binds part of the metal: its formation
    // function is above 1 (and a number complexation can use).
    const double f = M.sidefactor(series);
    return f > 1.0 && std::isfinite(f);
}

void WindowAlpha::process()
{
    trace(QStringLiteral("WindowAlpha.process"));
    const int s = M.editseries;
    davies(s);
    {
        FieldsGuard guard;
        for (int i = 0; i < 8; ++i) {
            EditField1[i]->clear();
            EditField2[i]->clear();
        }
        LabelpH->hide();
        switch (mode()) {
        case Mode::Acid:
            fillacid(s);
            break;
        case Mode::Metal:
            fillmetal(s);
            break;
        case Mode::None:
            break;
        }
    }
    repaintdialog();
    hooks::repaint();
}

bool WindowAlpha::usablechosen(const QString& p, double& concentration)
{
    // The same rule as the constants dialogs' chosen pH or pL. A refused
    // value leaves the table empty, rather than showing the numbers of the
    // last usable keystroke beside a text that does not name them; the
    // series keeps its concentration, and the plot marks no answer.
    const ChosenP read = readchosenp(EditField3, concentration);
    if (read == ChosenP::Usable) {
        M.answerstatus = 1;
        return true;
    }
    M.answerstatus = 0;
    for (QLineEdit* f : { EditField5, EditField6, EditField7, EditField8, EditField9 })
        f->clear();
    StaticText11->hide();
    LabelpH->setText(chosenpwarning(p, read));
    LabelpH->show();
    return false;
}

void WindowAlpha::fillacid(int s)
{
    double h = 1.0;
    if (!usablechosen(QStringLiteral("pH"), h)) {
        nameacidspecies(s);
        return;
    }
    M.hchosen(s) = h;
    dissociation(float(M.hchosen(s)), s);
    // alpha_i of the species that has lost i protons; [species] = alpha_i C_A.
    const int n = std::clamp(M.nsteps(s), 0, 6);
    for (int i = 0; i <= n; ++i) {
        setnumber(EditField1[i], M.alpha(i));
        setnumber(EditField2[i], M.alpha(i) * double(M.conc(s)));
    }
    setnumber(EditField5, M.dissociationsum);
    setnumber(EditField6, M.protonslost(s));
    // With corrections on the pH is that of the hydrogen-ion activity:
    // pH = -log10([H+] gamma_1). Read after the calculator, which switches
    // corrections off for charges beyond the activity table.
    if (M.activity(s) == 1)
        setnumber(EditField8, -safelog10(M.hchosen(s) * double(M.gamma(1))));
    // The keep record lists the species by these names.
    nameacidspecies(s);
}

void WindowAlpha::fillmetal(int s)
{
    double l = 1.0;
    if (!usablechosen(QStringLiteral("pL"), l))
        return;
    M.lchosen(s) = float(l);
    complexation(M.lchosen(s), s);
    // delta_i of the complex MLi; [MLi] = delta_i C_M.
    const int n = std::clamp(M.nsteps(s), 0, 6);
    const double cm = M.metalconc(s);
    for (int i = 0; i <= n; ++i) {
        setnumber(EditField1[i], M.delta(i));
        setnumber(EditField2[i], M.delta(i) * cm);
    }
    if (sidereaction(s)) {
        // The metal held by the second ligand or buffer: (Fo' - 1) / Fo,
        // Fo' the side-reaction formation function that starts the sum.
        const int k = n + 1;
        const double bound = (M.sidefactor(s) - 1.0) / M.formationsum;
        setnumber(EditField1[k], bound);
        setnumber(EditField2[k], bound * cm);
    }
    setnumber(EditField5, M.formationsum);
    setnumber(EditField6, M.ligandsgained(s));
    // Total L = [L] / alpha_n + n-bar C_M: the free ligand in all its
    // protonation forms plus the ligand bound to the metal.
    const float bound = M.ligandsgained(s) * M.metalconc(s);
    const double uncomplexed = double(M.lchosen(s)) / double(M.alphan(s));
    setnumber(EditField7, uncomplexed + double(bound));
    setnumber(EditField8, uncomplexed);
    setnumber(EditField9, M.lchosen(s));
    StaticText11->setVisible(M.alphan(s) == 1.0f);
}

void WindowAlpha::retrieve(int series)
{
    trace(QStringLiteral("WindowAlpha.retrieve, ") + numtext::str(double(series)));
    FieldsGuard guard;
    // One chosen value for all series.
    EditField3->setText(M.answer);
    setnumber(Editfield10, M.ionicstrength(series));
    // The series' value: the mark of a text refused before goes with it.
    markfield(Editfield10, QString());
    switch (mode()) {
    case Mode::Acid:
        setnumber(EditField4, M.conc(series));
        break;
    case Mode::Metal:
        setnumber(EditField4, M.metalconc(series));
        break;
    case Mode::None:
        break;
    }
}

// ---------------------------------------------------------------- live inputs

void WindowAlpha::EditField3_TextChanged()
{
    if (!M.fieldsready)
        return;
    const QString text = EditField3->text();
    M.answer = storedtext(text);
    // Into the acid-base dialog's chosen pH, or the metal-ligand dialog's
    // chosen pL or [L].
    mirror::live(mirror::Group::ChosenValue, text, EditField3);
    process();
}

void WindowAlpha::EditField4_TextChanged()
{
    if (!M.fieldsready)
        return;
    const int s = M.editseries;
    switch (mode()) {
    case Mode::Acid:
        storesingle(EditField4, M.conc(s));
        break;
    case Mode::Metal:
        storesingle(EditField4, M.metalconc(s));
        break;
    case Mode::None:
        break;
    }
    // Into the acid-base dialog's total acid, or the metal-ligand dialog's
    // total metal.
    mirror::live(mirror::Group::TotalConcentration, EditField4->text(), EditField4);
    process();
}

void WindowAlpha::Editfield10_TextChanged()
{
    if (!M.fieldsready)
        return;
    const QString text = Editfield10->text();
    // A refused text is marked and the series keeps its last good value; the
    // companions show the text all the same, so that their next Apply
    // refuses it with the message.
    liveionicstrength(Editfield10, M.ionicstrength(M.editseries));
    mirror::show(mirror::Group::IonicStrength, text, Editfield10);
    process();
}

void WindowAlpha::Editfield10_EditingFinished()
{
    if (isopen())
        settledionicstrength(Editfield10, M.ionicstrength(M.editseries));
}
