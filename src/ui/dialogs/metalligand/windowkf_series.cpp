// Storing and retrieving a series, and the Apply work with Solve ligand.
#include "ui/dialogs/metalligand/windowkf.h"

#include "core/activity.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/solveligand.h"
#include "core/textrows.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/mirror.h"
#include "ui/dialogs/acidbase/windowka.h"
#include "ui/dialogs/fractions/windowalpha.h"
#include "ui/dialogs/fractions/windowbufferkf.h"
#include "ui/dialogs/options/windowtitle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

void WindowKf::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowKf.store, ") + numtext::str(double(s)));

    M.kflog(s) = CheckboxLogK->isChecked() ? 1 : 0;
    M.plentry(s) = CheckboxpL->isChecked() ? 1 : 0;
    storesingle(EditField1, M.metalconc(s));
    storesingle(EditField8, M.ligandconc(s));
    storesingle(EditField9, M.alphan(s));
    storedouble(EditField10, M.sidefactor(s));
    storesingle(EditField12, M.volume0(s));
    // The chosen free ligand: [L] = 10^-pL mol/L, or [L] as typed; an empty
    // field keeps the value, and so does one whose [L] no single holds.
    // Text that is not a number is marked and keeps the value too.
    {
        double x = 0.0;
        float L = 0.0f;
        if (readfield(EditField13, x) == FieldRead::Number
            && storablesingle(EditField13, M.plentry(s) == 1 ? std::pow(10.0, -x) : x, L))
            M.lchosen(s) = L;
    }
    storeinteger(EditField14, M.metalcharge(s));
    storeinteger(EditField15, M.ligandcharge(s));
    storeionicstrength(EditField16, M.ionicstrength(s));

    // Activity corrections follow the "f" box; a charge beyond the activity
    // table (|z| > 10) switches them off after a message. Clearing the box
    // here runs its handler, which applies the dialog once more with the
    // corrections off before this store goes on. The charge's field, shown
    // only with the corrections, is then kept in view with the focus so that
    // the user can correct it.
    if (Checkboxf->isChecked()) {
        M.activity(s) = 0;
        if (chargesfit(Checkboxf,
                { { M.metalcharge(s), EditField14, StaticText17, "A metal charge of " },
                    { M.ligandcharge(s), EditField15, StaticText18, "A ligand charge of " } }))
            M.activity(s) = 1;
    }

    // Constants: K, or 10^logK; a blank field is no step. Text that is not
    // a number is refused (the field is marked) and the step keeps its K;
    // a K that is no finite number is refused the same way.
    const bool logmode = M.kflog(s) == 1;
    for (int i = 1; i <= 6; ++i) {
        QLineEdit* field = EditField2[i - 1];
        double v = 0.0;
        const FieldRead r = readfield(field, v);
        if (r == FieldRead::Empty) {
            M.kf(i, s) = 0.0;
            continue;
        }
        if (r == FieldRead::Refused)
            continue;
        const double k = logmode ? std::pow(10.0, v) : v;
        if (std::isfinite(k))
            M.kf(i, s) = k;
        else
            markfield(field, numtext::refusal(numtext::NumberRead::TooLarge));
    }
    M.nsteps(s) = 0;
    for (int i = 1; i <= 6; ++i)
        if (M.kf(i, s) > 0.0)
            M.nsteps(s) = i;

    M.kftext(textrows::KfNote, s) = M.datanote(1);
    M.kftext(textrows::KfTotalMetal, s) = storedtext(EditField1);
    for (int i = 1; i <= 6; ++i)
        M.kftext(i + 1, s) = storedtext(EditField2[i - 1]);
    M.kftext(textrows::KfLigand, s) = storedtext(EditField8);
    M.kftext(textrows::KfAlphaN, s) = storedtext(EditField9);
    M.kftext(textrows::KfBufferFunction, s) = storedtext(EditField10);
    // The pH of this series' ligand acid, as the acid-base dialog fixed it;
    // a series without a usable [H+] keeps the pH it showed.
    const double h = M.hchosen(s);
    if (h > 0.0 && std::isfinite(h))
        M.kftext(textrows::KfLigandPh, s)
            = numtext::format(-safelog10(h), QStringLiteral("-##.000"));
    M.kftext(textrows::KfInitialVolume, s) = storedtext(EditField12);
    M.kftext(textrows::KfChosenPl, s) = storedtext(EditField13);
    M.kftext(textrows::KfMetalCharge, s) = storedtext(EditField14);
    M.kftext(textrows::KfLigandCharge, s) = storedtext(EditField15);
    M.kftext(textrows::KfNoteLeft, s) = numtext::str(double(M.noteleft(1)));

    {
        // The companions show what was stored here, the text even when it
        // was refused, so that their next store reads the same.
        FieldsGuard guard;
        mirror::show(mirror::Group::MetalCharge, EditField14->text(), EditField14);
        mirror::live(mirror::Group::IonicStrength, EditField16->text(), EditField16);
    }

    davies(s);

    // Solve ligand computes one solution for the last series: every series
    // shares the ionic strength and activity setting of the one stored.
    sharecorrections(s);
}

void WindowKf::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowKf.retrieve, ") + numtext::str(double(s)));
    {
        FieldsGuard guard;
        CheckboxLogK->setChecked(M.kflog(s) == 1);
        CheckboxpL->setChecked(M.plentry(s) == 1);
        // The series' own corrections, with the charges and the ionic
        // strength that go with them (the store reads the box).
        wDavies(s);

        M.datanote(1) = M.kftext(textrows::KfNote, s);
        EditField1->setText(M.kftext(textrows::KfTotalMetal, s));
        for (int i = 1; i <= 6; ++i)
            EditField2[i - 1]->setText(M.kftext(i + 1, s));
        EditField8->setText(M.kftext(textrows::KfLigand, s));
        EditField9->setText(M.kftext(textrows::KfAlphaN, s));
        EditField10->setText(M.kftext(textrows::KfBufferFunction, s));
        EditField12->setText(M.kftext(textrows::KfInitialVolume, s));
        EditField13->setText(M.kftext(textrows::KfChosenPl, s));
        EditField14->setText(M.kftext(textrows::KfMetalCharge, s));
        EditField15->setText(M.kftext(textrows::KfLigandCharge, s));
        setnumber(EditField16, M.ionicstrength(s));
        M.noteleft(1) = numtext::truncint(numtext::val(M.kftext(textrows::KfNoteLeft, s)));
        repaintdialog();
    }
}

void WindowKf::process()
{
    trace(QStringLiteral("WindowKf.process"));
    const int s = M.editseries;
    store(s);

    Label4->setVisible(concentrationmissing(M.metalconc(s), EditField1));
    Label5->setVisible(concentrationmissing(M.ligandconc(s), EditField8));

    const int t = M.plottype;
    if (solveLigand(t)) {
        const int last = M.seriescount;
        solveligand(last);
        // The answer stands in the last series' chosen free ligand; when
        // that is the series on screen, its field shows it too, so the next
        // store keeps it.
        if (M.answerstatus == 1 && last == s) {
            FieldsGuard guard;
            EditField13->setText(M.kftext(textrows::KfChosenPl, s));
        }
    } else if (solveDelta(t)) {
        M.answerstatus = 1;
        // The answer is a pL; a typed [L] is turned into one, a text that
        // is not a number leaves the answer as it was.
        double x = 0.0;
        const numtext::NumberRead r = numtext::readnumber(storedtext(EditField13), x);
        if (M.plentry(s) == 1)
            M.answer = storedtext(EditField13);
        else if (r == numtext::NumberRead::Number || r == numtext::NumberRead::Empty)
            M.answer = numtext::readable(double(-safelog10(x)), 9);
    }

    if (WindowAlpha* alpha = WindowAlpha::ifopen()) {
        alpha->retrieve(s);
        alpha->process();
    }
    if (WindowBufferKf* buffer = WindowBufferKf::ifopen())
        buffer->wDavies(s);
    if (WindowKa* ka = WindowKa::ifopen())
        ka->wDavies(s);
    if (M.fieldsready)
        repaintdialog();
    if (M.windowtitleopen)
        if (DialogWindow* title = WindowTitle::ifopen())
            title->repaintdialog();
    hooks::repaint();
}
