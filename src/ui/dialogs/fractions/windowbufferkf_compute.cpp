// Data set 0 of the metal-ligand tables: storing and retrieving the
// dialog's fields, the side-reaction formation function and the buffer pH.
#include "ui/dialogs/fractions/windowbufferkf.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/userio.h"
#include "ui/dialogs/acidbase/windowka.h"
#include "ui/dialogs/metalligand/windowkf.h"
#include "ui/dialogs/options/windowtitle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <cstdlib>

namespace {

// The activity coefficient of an ion of charge z, or nothing when the
// charge lies beyond the activity table.
bool coefficient(long long z, double& out)
{
    const long long a = std::llabs(z);
    if (a > M.gamma.upper())
        return false;
    out = M.gamma(a);
    return true;
}

} // namespace

void WindowBufferKf::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowBufferKf.store, ") + numtext::str(double(s)));

    M.buffertext(0, s) = M.datanote(5);
    const QLineEdit* fields[12] = { EditField1, EditField2, EditField3, EditField4, EditField5,
        EditField6, EditField7, EditField8, EditField9, EditField10, EditField11, EditField12 };
    for (int r = 1; r <= 12; ++r)
        M.buffertext(r, s) = fields[r - 1]->text();

    // Constants as K, or 10^logK in Log K mode. Only an empty field is no
    // value; text that is not a number is marked and refused, and so is a
    // value that is not finite (for Ka, one no single holds): the stored
    // constant stays.
    const bool logmode = M.kflog(s) == 1;
    const auto constant = [logmode](QLineEdit* field, double& out) {
        double v = 0.0;
        const FieldRead r = readfield(field, v);
        if (r == FieldRead::Number) {
            out = logmode ? std::pow(10.0, v) : v;
            if (!std::isfinite(out)) {
                markfield(field, numtext::refusal(numtext::NumberRead::TooLarge));
                return FieldRead::Refused;
            }
        }
        return r;
    };
    {
        // An empty field is no Ka, as an empty Kf field is no step: a Ka kept
        // from before (an example since cleared) would give a buffer pH that
        // no field shows.
        double k = 0.0;
        float ka = 0.0f;
        const FieldRead r = constant(EditField3, k);
        if (r == FieldRead::Number && storablesingle(EditField3, k, ka))
            M.ka(0, 0) = ka;
        else if (r == FieldRead::Empty)
            M.ka(0, 0) = 0.0f;
    }
    QLineEdit* kfields[6]
        = { EditField4, EditField5, EditField6, EditField7, EditField8, EditField9 };
    for (int i = 1; i <= 6; ++i) {
        double k = 0.0;
        const FieldRead r = constant(kfields[i - 1], k);
        if (r == FieldRead::Number)
            M.kf(i, 0) = k;
        else if (r == FieldRead::Empty)
            M.kf(i, 0) = 0.0;
    }
    M.nsteps(0) = 0;
    for (int i = 1; i <= 6; ++i)
        if (M.kf(i, 0) > 0.0)
            M.nsteps(0) = i;
    M.sidefactor(0) = 1.0;

    storeinteger(EditField10, M.metalcharge(0));
    // The charge z of the buffer base form (its acid form carries z + 1)
    // indexes the activity table: a charge beyond it is refused, and with
    // corrections on they are switched off as the metal-ligand dialog does;
    // its field, shown only with the corrections, stays in reach with the
    // focus so that the user can correct it.
    int z = M.ligandcharge(0);
    storeinteger(EditField11, z);
    if (std::llabs(z) <= M.gamma.upper()) {
        M.ligandcharge(0) = z;
    } else if (M.activity(s) == 1) {
        userio::showmessage(QStringLiteral("A ligand charge of ") + EditField11->text()
            + QStringLiteral(" is too large for activity corrections!"));
        M.activity(s) = 0;
        wDavies(s);
        bringtofield(EditField11, StaticText24, QStringLiteral("too large"));
    }

    storeionicstrength(EditField12, M.ionicstrength(s));
    M.activity(0) = M.activity(s);
}

void WindowBufferKf::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowBufferKf.retrieve, ") + numtext::str(double(s)));
    {
        FieldsGuard guard;
        M.datanote(5) = M.buffertext(0, s);
        QLineEdit* fields[9] = { EditField1, EditField2, EditField3, EditField4, EditField5,
            EditField6, EditField7, EditField8, EditField9 };
        for (int r = 1; r <= 9; ++r)
            fields[r - 1]->setText(M.buffertext(r, s));
        EditField11->setText(M.buffertext(11, s));

        // The metal charge and the ionic strength belong to the series and
        // are mirrored into the open dialogs as soon as these fields change:
        // they come from the dialog that holds them now, so that filling
        // this dialog never overwrites them with an older or empty text.
        DialogWindow* kf = WindowKf::ifopen();
        DialogWindow* ka = WindowKa::ifopen();
        const auto fieldof = [](DialogWindow* w, const char* name, QString& out) {
            auto* f = w ? qobject_cast<QLineEdit*>(w->control(QString::fromLatin1(name))) : nullptr;
            if (f)
                out = f->text();
            return f != nullptr;
        };
        QString charge = M.buffertext(10, s);
        fieldof(kf, "EditField14", charge);
        QString ionic;
        EditField10->setText(charge);
        if (fieldof(kf, "EditField16", ionic) || fieldof(ka, "EditField13", ionic))
            EditField12->setText(ionic);
        else
            setnumber(EditField12, M.ionicstrength(s));
    }
    // The series' own corrections, with the fields that go with them.
    wDavies(s);
    process();
}

void WindowBufferKf::wDavies(int series)
{
    trace(QStringLiteral("WindowBufferKf.wDavies, ") + numtext::str(double(series)));
    FieldsGuard guard;
    const bool on = M.activity(series) == 1;
    Checkboxf->setChecked(on);
    for (QWidget* w : { static_cast<QWidget*>(EditField10), static_cast<QWidget*>(EditField11),
             static_cast<QWidget*>(EditField12), static_cast<QWidget*>(StaticText23),
             static_cast<QWidget*>(StaticText24), static_cast<QWidget*>(StaticText25),
             static_cast<QWidget*>(Label8) })
        w->setVisible(on);
    // The metal-ligand dialog's box shows the same flag, only while it is open.
    if (DialogWindow* kf = WindowKf::ifopen())
        kf->setchecked(QStringLiteral("Checkboxf"), on);
}

void WindowBufferKf::process()
{
    trace(QStringLiteral("WindowBufferKf.process"));
    const int s = M.editseries;
    store(s);
    davies(s);

    // Fo = 1 + sum beta_i [L]^i, beta_i = Kf1 ... Kfi of the metal with the
    // second ligand, [L] its concentration in mol/L (with corrections on,
    // each term times gamma_M gamma_L^i / gamma_MLi).
    // A concentration that is not a number is marked, and the series keeps
    // the formation function and the pH it had: nothing is passed on.
    double ligand = 0.0;
    if (readfield(EditField1, ligand) == FieldRead::Refused) {
        repaintdialog();
        return;
    }
    complexation(float(ligand), 0);
    const double fo = M.formationsum;
    // Shown to single precision, the precision of [L], so that the line fits
    // its label; the metal-ligand dialog receives the double below.
    StaticText13->setText(labelnumber(StaticText13,
        buffermode() ? QStringLiteral("Buffer formation function = ")
                     : QStringLiteral("Other formation function = "),
        float(fo)));

    // The buffer pH, by Henderson-Hasselbalch: [H+] = Ka [HB] / [B] in
    // mol/L, pH = -log10(gamma_HB [H+] / gamma_B / gamma_H), the acid form
    // HB carrying charge z + 1, the base form B charge z. Only a buffer
    // with a base form, an acid form that is not negative and a Ka gives a
    // pH; otherwise the series keeps its [H+] and nothing is passed on.
    QString phtext;
    if (buffermode()) {
        const double base = ligand;
        double acid = 0.0;
        const bool acidread = readfield(EditField2, acid) != FieldRead::Refused;
        const float ka = M.ka(0, 0);
        const double h = (double(ka) * acid) / base;
        const bool usable = acidread && std::isfinite(base) && base > 0.0 && std::isfinite(acid)
            && acid >= 0.0 && std::isfinite(ka) && ka > 0.0f && std::isfinite(h);
        if (usable) {
            M.hchosen(s) = h;
            phtext = QStringLiteral("14.000");
            if (h > 0.0) {
                const long long z = M.ligandcharge(0);
                double gacid = 1.0, gbase = 1.0, gh = 1.0;
                // Beyond the activity table the pH goes uncorrected.
                if (!coefficient(z + 1, gacid) || !coefficient(z, gbase) || !coefficient(1, gh))
                    gacid = gbase = gh = 1.0;
                phtext = numtext::format(
                    -safelog10(((gacid * h) / gbase) / gh), QStringLiteral("-##.000"));
            }
            StaticText10->setText(QStringLiteral("Buffer pH = ") + phtext);
        } else {
            StaticText10->setText(QStringLiteral("Buffer pH ="));
        }
        LabelpH->setVisible(!usable && m_warnph);
        Label9->setVisible(usable);
    }

    if (DialogWindow* kf = WindowKf::ifopen()) {
        M.sidefactor(s) = fo;
        kf->setfieldnumber(QStringLiteral("EditField10"), fo);
        if (!phtext.isEmpty())
            kf->setcaption(QStringLiteral("StaticText10"),
                QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + phtext);
        kf->wDavies(s);
    }
    if (DialogWindow* ka = WindowKa::ifopen()) {
        if (!phtext.isEmpty())
            ka->setfieldtext(QStringLiteral("EditField11"), phtext);
        ka->repaintdialog();
        ka->wDavies(s);
    }
    repaintdialog();
    if (DialogWindow* title = WindowTitle::ifopen())
        title->repaintdialog();
}
