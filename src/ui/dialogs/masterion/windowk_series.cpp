// Storing and retrieving a series, and the Apply work with Solve master ion.
#include "ui/dialogs/masterion/windowk.h"

#include "core/activity.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/solvemaster.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/dialogs/options/windowtitle.h"
#include "ui/dialogs/solubility/windowfraction.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

using namespace plottypes;

bool distributiontype(int t)
{
    return family(t) == Family::MasterIon && kind(t) == Kind::Distribution;
}

bool solvespecies(int t)
{
    return sameitem(t, SolveSpeciesDistribution);
}

// A text that reads as a finite number, as the chosen pX must.
bool isnumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

} // namespace

void WindowK::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowK.store, ") + numtext::str(double(s)));

    M.mastertext(0, 0, s) = M.datanote(2);
    for (int j = 0; j < rowcount; ++j) {
        M.mastertext(1, j, s) = storedtext(EditField1[j]);
        M.mastertext(2, j, s) = EditField2[j]->text();
        M.mastertext(3, j, s) = storedtext(EditField3[j]);
        M.mastertext(4, j, s) = storedtext(EditField4[j]);
        M.mastertext(5, j, s) = storedtext(EditField8[j]);
    }
    storeionicstrength(Editfield9, M.ionicstrength(s));
    {
        FieldsGuard guard;
        if (solvespecies(M.plottype))
            if (DialogWindow* table = WindowFraction::ifopen())
                table->setfieldtext(QStringLiteral("EditField1"), Editfield9->text());
    }
    davies(s);
    M.answer = storedtext(EditField10);
    for (int k = 1; k <= M.seriescount; ++k)
        M.mastername(k) = EditField5->text();
    M.othername(s) = EditField6->text();
    storesingle(EditField7, M.otherconc(s));

    // Solve master ion computes one solution: every series shares the
    // ionic strength and activity setting of the one stored.
    sharecorrections(s);

    M.nsteps(s) = 0;
    for (int j = 0; j < rowcount; ++j) {
        if (EditField3[j]->text().isEmpty()) {
            // No species: nothing of an earlier use of these shared cells
            // may stand in for one.
            M.speciesnames(j, s).clear();
            for (int i = 0; i <= 3; ++i)
                M.masternum(i, j, s) = 0.0f;
            continue;
        }
        M.nsteps(s) = j;
        if (M.mastertext(2, j, s).isEmpty())
            M.mastertext(2, j, s) = QStringLiteral("Eqn \\") + QString::number(j + 1);
        M.speciesnames(j, s) = M.mastertext(2, j, s);
        if (EditField1[j]->text().isEmpty()) {
            EditField1[j]->setText(QStringLiteral("1"));
            M.mastertext(1, j, s) = QStringLiteral("1");
        }
        // A constant that is no number, or one no single holds, is marked
        // and the row keeps its value.
        double typed = 0.0;
        float K = 0.0f;
        if (readfield(EditField3[j], typed) == FieldRead::Number
            && storablesingle(EditField3[j], masterconstant(M.mastertext(3, j, s), M.klog(s)), K))
            M.masternum(1, j, s) = K;
        storesingle(EditField1[j], M.masternum(0, j, s));
        if (distributiontype(M.plottype) && M.masternum(0, j, s) == 0.0f)
            M.speciesnames(j, s).clear();
        storeexponent(EditField4[j], M.masternum(2, j, s));
        if (EditField8[j]->text().isEmpty())
            M.masternum(3, j, s) = 0.0f;
        else
            storeexponent(EditField8[j], M.masternum(3, j, s));
    }
}

void WindowK::storeexponent(QLineEdit* field, float& target)
{
    // An exponent in a mass-action expression counts the ions a species
    // holds: beyond a hundred it is no species, and its power of a
    // concentration leaves every number of the plot. Refused like a
    // constant too large: the field is marked and the row keeps its value.
    float v = 0.0f;
    if (!finitesingle(field, v))
        return;
    if (std::fabs(v) > maxexponent) {
        markfield(field, QStringLiteral("too large"));
        return;
    }
    target = v;
}

void WindowK::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowK.retrieve, ") + numtext::str(double(s)));
    FieldsGuard guard;
    M.datanote(2) = M.mastertext(0, 0, s);
    EditField5->setText(M.mastername(s));
    EditField6->setText(M.othername(s));
    setnumber(EditField7, M.otherconc(s));
    setnumber(Editfield9, M.ionicstrength(s));
    // A failed Solve's words are no chosen pX.
    if (isnumber(M.answer) || M.answer.isEmpty())
        EditField10->setText(M.answer);
    for (int j = 0; j < rowcount; ++j) {
        EditField1[j]->setText(M.mastertext(1, j, s));
        EditField2[j]->setText(M.mastertext(2, j, s));
        EditField3[j]->setText(M.mastertext(3, j, s));
        EditField4[j]->setText(M.mastertext(4, j, s));
        EditField8[j]->setText(M.mastertext(5, j, s));
    }
    // The constants of this series are read in its own entry form and
    // corrected by its own "f": the boxes and the ionic-strength field show
    // what the next Apply will use.
    CheckboxExp->setChecked(M.klog(s) == 1);
    wDavies(s);
    repaintdialog();
}

void WindowK::process()
{
    trace(QStringLiteral("WindowK.process"));
    const int es = M.editseries;
    store(es);

    // Every series' constants from its typed texts, corrected once where
    // its activity corrections are on.
    const int activity = M.activity(es);
    for (int k = 1; k <= M.seriescount; ++k)
        masterconstants(k);
    // A charge too large for the corrections has switched them off.
    if (M.activity(es) != activity)
        wDavies(es);

    const int t = M.plottype;
    if (sameitem(t, SolveMasterDistribution)) {
        solvemaster(es);
    } else if (solvespecies(t)) {
        M.answerstatus = 1;
        M.answer = storedtext(EditField10);
    }

    if (DialogWindow* table = WindowFraction::ifopen()) {
        table->retrieve(es);
        table->process();
    }
    if (DialogWindow* title = WindowTitle::ifopen())
        title->repaintdialog();
    hooks::repaint();
}
