// Storing and retrieving a series, clearing, and the Apply work.
#include "ui/dialogs/redox/windowe.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/redoxspecies.h"
#include "ui/common/door.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/dialogs/options/windowtitle.h"
#include "ui/dialogs/solubility/windowfraction.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

void WindowE::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowE.store, ") + numtext::str(double(s)));

    M.firstsolid(s) = redox::firstsolidof(EditField1[1]->text());
    M.redoxtext(0, 0, s) = M.datanote(3);
    std::array<QString, 9> names;
    for (int i = 1; i <= 9; ++i) {
        names[i - 1] = EditField1[i]->text();
        M.redoxtext(1, i, s) = names[i - 1];
        M.speciesnames(i - 1, s) = names[i - 1];
    }
    for (int j = 1; j <= 8; ++j) {
        M.redoxtext(2, j, s) = storedtext(EditField2[j]);
        M.redoxtext(3, j, s) = storedtext(EditField3[j]);
        M.redoxtext(4, j, s) = storedtext(EditField4[j]);
        M.redoxtext(5, j, s) = storedtext(EditField8[j]);
        M.redoxtext(6, j, s) = storedtext(EditField9[j]);
        M.redoxtext(7, j, s) = storedtext(EditField10[j]);
    }
    // Numbers that are not finite in single precision are refused: the
    // series keeps the value it had.
    storesingle(EditField5, M.ph(s));
    M.answer = storedtext(EditField6);
    storesingle(EditField7, M.conc(s));
    M.nsteps(s) = redox::stepsof(names);
    // Only rows 1..7 enter the calculations; row 8 lives in the texts alone.
    for (int j = 1; j <= 7; ++j) {
        storesingle(EditField4[j], M.redoxnum(0, j, s));
        storesingle(EditField2[j], M.redoxnum(1, j, s));
        storesingle(EditField3[j], M.redoxnum(2, j, s));
        storesingle(EditField8[j], M.redoxnum(3, j, s));
        storesingle(EditField9[j], M.redoxnum(4, j, s));
        storesingle(EditField10[j], M.redoxnum(5, j, s));
    }
}

void WindowE::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowE.retrieve, ") + numtext::str(double(s)));
    FieldsGuard guard;
    M.datanote(3) = M.redoxtext(0, 0, s);
    for (int i = 1; i <= 9; ++i)
        EditField1[i]->setText(M.redoxtext(1, i, s));
    for (int j = 1; j <= 8; ++j) {
        EditField2[j]->setText(M.redoxtext(2, j, s));
        EditField3[j]->setText(M.redoxtext(3, j, s));
        EditField4[j]->setText(M.redoxtext(4, j, s));
        EditField8[j]->setText(M.redoxtext(5, j, s));
        EditField9[j]->setText(M.redoxtext(6, j, s));
        EditField10[j]->setText(M.redoxtext(7, j, s));
    }
    setnumber(EditField5, M.ph(s));
    EditField6->setText(M.answer);
    setnumber(EditField7, M.conc(s));
    // The element mark shows the element of the series now edited, so that
    // a mark left from the series before is never taken for this one's.
    const int e = M.elementspecies(s);
    selectelement(e >= 0 && e <= 8 ? e : 0);
    repaintdialog();
}

void WindowE::emptyfields()
{
    FieldsGuard guard;
    for (int i = 1; i <= 8; ++i) {
        for (QLineEdit* f : { EditField1[i], EditField2[i], EditField3[i], EditField4[i],
                 EditField8[i], EditField9[i], EditField10[i] })
            f->clear();
    }
    EditField1[9]->clear();
    selectelement(0);
    EditField5->setText(QStringLiteral("0"));
    EditField6->clear();
    EditField7->clear();
    M.datanote(3).clear();
    M.plottitle(3).clear();
}

void WindowE::selectelement(int k)
{
    {
        const QSignalBlocker block(RadioButton2[k]);
        RadioButton2[k]->setChecked(true);
    }
    RadioButton2_ValueChanged(RadioButton2[k]);
}

void WindowE::process()
{
    trace(QStringLiteral("WindowE.process"));
    const int s = M.editseries;
    if (plottypes::sameitem(M.plottype, plottypes::SolveRedoxDistribution)) {
        M.answer = storedtext(EditField6);
        M.answerstatus = 1;
    }
    store(s);
    // An element beyond the species in use would be drawn as species 1:
    // the mark and the model say so too.
    if (M.elementspecies(s) < 0 || M.elementspecies(s) > M.nsteps(s))
        selectelement(0);
    Label7->setVisible(concentrationmissing(M.conc(s), EditField7));
    trace(QStringLiteral("WindowE.process"));

    if (DialogWindow* table = WindowFraction::ifopen()) {
        table->retrieve(s);
        table->process();
    }
    if (M.fieldsready)
        repaintdialog();
    if (DialogWindow* title = WindowTitle::ifopen())
        title->repaintdialog();
    hooks::repaint();
}
