// Storing and retrieving a series, and the Apply work.
#include "ui/dialogs/acidbase/windowka.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/solveph.h"
#include "core/textrows.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/userio.h"
#include "ui/dialogs/fractions/windowalpha.h"
#include "ui/dialogs/fractions/windowbufferkf.h"
#include "ui/dialogs/metalligand/windowkf.h"
#include "ui/dialogs/options/windowtitle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

void WindowKa::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowKa.store, ") + numtext::str(double(s)));

    M.kalog(s) = CheckboxLogK->isChecked() ? 1 : 0;
    storesingle(EditField1, M.conc(s));
    storesingle(EditField8, M.titrantconc(s));
    storeinteger(EditField9, M.protonatedcharge(s));
    storeinteger(EditField10, M.spectatorcharge(s));
    M.answer = storedtext(EditField11);
    storesingle(EditField12, M.volume0(s));
    storeionicstrength(EditField13, M.ionicstrength(s));

    // Activity corrections follow the "f" box; a charge beyond the activity
    // table (|z| > 10) switches them off after a message. Clearing the box
    // here runs its handler, which applies the dialog once more with the
    // corrections off before this store goes on. The charge's field, hidden
    // in some plot types while the corrections are off, is then brought into
    // view with the focus so that the user can correct it.
    M.activity(s) = 0;
    if (Checkboxf->isChecked()
        && chargesfit(Checkboxf,
            { { M.protonatedcharge(s), EditField9, StaticText11,
                  "A charge on the fully protonated species of " },
                { M.spectatorcharge(s), EditField10, StaticText10,
                    "A spectator ion charge of " } }))
        M.activity(s) = 1;

    // Constants: K, or 10^logK; a blank field is no step. Text that is not
    // a number is refused (the field is marked) and the step keeps its K;
    // a K no single holds likewise.
    const bool logmode = M.kalog(s) == 1;
    for (int i = 1; i <= 6; ++i) {
        QLineEdit* field = EditField2[i - 1];
        double v = 0.0;
        const FieldRead r = readfield(field, v);
        if (r == FieldRead::Empty) {
            M.ka(i, s) = 0.0f;
            continue;
        }
        if (r == FieldRead::Refused)
            continue;
        float k = 0.0f;
        if (storablesingle(field, logmode ? std::pow(10.0, v) : v, k))
            M.ka(i, s) = k;
    }
    // Kw: a blank field, and a value that is not a positive finite number,
    // leave the series' Kw as it was; text that is not a number is marked.
    {
        double v = 0.0;
        if (readfield(EditFieldKw, v) == FieldRead::Number) {
            const double kw = logmode ? std::pow(10.0, v) : v;
            if (kw > 0.0 && std::isfinite(kw))
                M.kw(s) = kw;
            else
                markfield(EditFieldKw, QStringLiteral("not above 0"));
        }
    }
    M.nsteps(s) = 0;
    for (int i = 1; i <= 6; ++i)
        if (M.ka(i, s) > 0.0f)
            M.nsteps(s) = i;

    M.katext(textrows::KaNote, s) = M.datanote(0);
    M.katext(textrows::KaTotalAcid, s) = storedtext(EditField1);
    for (int i = 1; i <= 6; ++i)
        M.katext(i + 1, s) = storedtext(EditField2[i - 1]);
    M.katext(textrows::KaTitrant, s) = storedtext(EditField8);
    M.katext(textrows::KaProtonatedCharge, s) = storedtext(EditField9);
    M.katext(textrows::KaSpectatorCharge, s) = storedtext(EditField10);
    M.katext(textrows::KaChosenPh, s) = storedtext(EditField11);
    M.katext(textrows::KaInitialVolume, s) = storedtext(EditField12);
    M.katext(textrows::KaKw, s) = storedtext(EditFieldKw);
    M.katext(textrows::KaNoteLeft, s) = numtext::str(double(M.noteleft(0)));

    davies(s);

    // The Solve pH types compute one solution made of all series: one ionic
    // strength and one activity setting for all of them.
    sharecorrections(s);
}

void WindowKa::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowKa.retrieve, ") + numtext::str(double(s)));
    {
        FieldsGuard guard;
        CheckboxLogK->setChecked(M.kalog(s) == 1);
        // The series' own corrections, with every field that goes with them
        // (the store reads the box).
        wDavies(s);

        M.datanote(0) = M.katext(textrows::KaNote, s);
        M.plottitle(0) = M.datanote(0);
        EditField1->setText(M.katext(textrows::KaTotalAcid, s));
        for (int i = 1; i <= 6; ++i)
            EditField2[i - 1]->setText(M.katext(i + 1, s));
        EditField8->setText(M.katext(textrows::KaTitrant, s));
        EditField9->setText(M.katext(textrows::KaProtonatedCharge, s));
        EditField10->setText(M.katext(textrows::KaSpectatorCharge, s));
        if (plottypes::hasLigandAcid(M.plottype))
            EditField11->setText(M.kftext(textrows::KfLigandPh, s));
        else
            EditField11->setText(
                numtext::format(-safelog10(M.hchosen(s)), QStringLiteral("-##.000")));
        EditField12->setText(M.katext(textrows::KaInitialVolume, s));
        setnumber(EditField13, M.ionicstrength(s));
        EditFieldKw->setText(M.katext(textrows::KaKw, s));
        M.noteleft(0) = numtext::truncint(numtext::val(M.katext(textrows::KaNoteLeft, s)));

        const int t = M.plottype;
        if (acidTitration(t))
            RadioButton1[M.titrantkind(s) == -1 ? 0 : 1]->setChecked(true);
        else if (acidSolve(t))
            RadioButton1[M.plotstyle(s) == -1 ? 0 : 1]->setChecked(true);

        repaintdialog();
    }
}

void WindowKa::process()
{
    trace(QStringLiteral("WindowKa.process"));
    const int s = M.editseries;
    store(s);

    Label4->setVisible(concentrationmissing(M.conc(s), EditField1));
    Label3->setVisible(numtext::val(storedtext(EditField2[0])) > 0.0 && M.kalog(s) == 1);
    Label5->setVisible(concentrationmissing(M.titrantconc(s), EditField8));
    LabelpH->hide();

    const int t = M.plottype;
    if (solvePh(t)) {
        solvehydrogen(s);
    } else if (solveAlpha(t)) {
        double h = 0.0;
        const ChosenP read = readchosenp(EditField11, h);
        if (read == ChosenP::Usable) {
            M.answerstatus = 1;
            M.answer = storedtext(EditField11);
        } else {
            // A chosen pH without a usable [H+] draws no answer mark.
            M.answerstatus = 0;
            LabelpH->setText(chosenpwarning(QStringLiteral("pH"), read));
            LabelpH->show();
        }
    } else if (plottypes::hasLigandAcid(t)) {
        double h = 0.0;
        const ChosenP read = readchosenp(EditField11, h);
        if (read == ChosenP::Usable) {
            M.hchosen(s) = h;
            dissociation(float(h), s);
            const double fraction = M.alpha(M.nsteps(s));
            // Shown to single precision so that the line fits its label; the
            // metal-ligand dialog receives the double below.
            StaticText14->setText(labelnumber(
                StaticText14, QStringLiteral("Fraction fully deprotonated = "), float(fraction)));
            if (DialogWindow* kf = WindowKf::ifopen()) {
                kf->setcaption(QStringLiteral("StaticText10"),
                    QStringLiteral("Fraction of free ligand fully deprotonated at pH ")
                        + numtext::readable(double(-safelog10(M.hchosen(s))), 6));
                kf->setfieldnumber(QStringLiteral("EditField9"), fraction);
                // The charge of the fully deprotonated ligand goes where the
                // metal-ligand dialog's store reads it and checks it against
                // the activity table, like a typed charge.
                kf->setfieldtext(QStringLiteral("EditField15"),
                    numtext::str(double(M.protonatedcharge(s)) - M.nsteps(s)));
                kf->wDavies(s);
            }
        } else {
            LabelpH->setText(chosenpwarning(QStringLiteral("pH"), read));
            LabelpH->show();
        }
    }

    if (DialogWindow* alpha = WindowAlpha::ifopen()) {
        alpha->retrieve(s);
        alpha->process();
    }
    if (DialogWindow* buffer = WindowBufferKf::ifopen())
        buffer->wDavies(s);
    if (M.fieldsready)
        repaintdialog();
    if (DialogWindow* title = WindowTitle::ifopen())
        title->repaintdialog();
    // Beside the metal-ligand dialog (its ligand's acid) that dialog's Apply
    // draws the plot; here only a plot this dialog serves.
    if (plottypes::info(M.plottype).serving == door::Window::Ka)
        hooks::repaint();
}

bool WindowKa::CheckInput()
{
    const bool logmode = CheckboxLogK->isChecked();
    std::vector<double> k;
    // Only the numbers typed: a text that is not a number is marked and
    // refused by the store, and asks nothing here.
    for (QLineEdit* field : EditField2) {
        double v = 0.0;
        if (numtext::readnumber(storedtext(field), v) == numtext::NumberRead::Number)
            k.push_back(logmode ? std::pow(10.0, v) : v);
    }
    QString why;
    for (double x : k)
        if (!(x > 0.0))
            why = QStringLiteral("Equilibrium constants are always greater than zero");
    if (why.isEmpty())
        for (double x : k)
            if (x > 1.0)
                why = QStringLiteral("Normally Ka are smaller than 1 or log Ka <= 0.");
    if (why.isEmpty())
        for (std::size_t i = 1; i < k.size(); ++i)
            if (!(k[i - 1] > k[i]))
                why = QStringLiteral("Each Ka must be larger than the next one.");
    if (why.isEmpty())
        return false;
    return askuser(why,
               QStringLiteral("Your calculation is likely incorrect.") + M.eol
                   + QStringLiteral("Edit values or continue with these values?"),
               QStringLiteral("Edit"), QString(), QStringLiteral("Continue"))
        == 1;
}
