// Storing and retrieving a series, Apply, and the series navigation.
#include "ui/dialogs/pourbaix/windowp.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/userio.h"
#include "ui/dialogs/options/windowtitle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// A series that holds no text at all has never been stored: it shows the
// texts the dialog opens with, among them the master ion "H+" and the other
// reactant "H2O" that switch on the water lines.
bool neverstored(int s)
{
    for (int f = 0; f <= 5; ++f)
        for (int i = 0; i <= 9; ++i)
            if (!M.pourbaixtext(f, i, s).isEmpty())
                return false;
    return true;
}

} // namespace

void WindowP::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowP.store, ") + numtext::str(double(s)));
    M.pourbaixtext(0, 0, s) = M.datanote(3);
    for (int i = 0; i <= 9; ++i) {
        M.pourbaixtext(1, i, s) = EditField1(i)->text();
        M.speciesnames(i, s) = EditField1(i)->text();
    }
    for (int j = 1; j <= 7; ++j) {
        M.pourbaixtext(2, j, s) = storedtext(EditField4(j));
        M.pourbaixtext(3, j, s) = storedtext(EditField3(j));
        M.pourbaixtext(4, j, s) = storedtext(EditField5(j));
        M.pourbaixtext(5, j, s) = storedtext(EditField2(j));
    }

    // The limits of the whole diagram, kept in single precision and read
    // strictly: a text that is not a number, or a number no single holds,
    // is marked with its cause. Limits that leave no range are refused too,
    // texts and values alike: the diagram and its keep record go on with
    // the limits last accepted, and process says why. Two empty fields mean
    // the diagram's usual range.
    const auto limit = [](QLineEdit* field, float& out) {
        double v = 0.0;
        const FieldRead r = readfield(field, v);
        return r == FieldRead::Number && !storablesingle(field, v, out) ? FieldRead::Refused : r;
    };
    float emax = 0.0f;
    float emin = 0.0f;
    const FieldRead rmax = limit(EditField7, emax);
    const FieldRead rmin = limit(EditField8, emin);
    const bool bothempty = rmax == FieldRead::Empty && rmin == FieldRead::Empty;
    m_limitsfield = nullptr;
    if (rmax == FieldRead::Refused || rmin == FieldRead::Refused) {
        m_limitsfield = rmax == FieldRead::Refused ? EditField7 : EditField8;
        m_limitsrefusal = (m_limitsfield == EditField7 ? QStringLiteral("Emax is ")
                                                       : QStringLiteral("Emin is "))
            + fieldmark(m_limitsfield) + u'.';
    } else if (!bothempty && emax <= emin) {
        m_limitsfield = EditField7;
        m_limitsrefusal = QStringLiteral("Emax must be greater than Emin.");
    } else {
        M.pourbaixtext(0, 1, s) = storedtext(EditField7);
        M.pourbaixtext(0, 2, s) = storedtext(EditField8);
        M.pourbaixemax = emax;
        M.pourbaixemin = emin;
    }

    // Rows up to the last named one; a row with an empty name below it is
    // stored too, and the renderer leaves it out of the ranking.
    M.nsteps(s) = 0;
    for (int j = 1; j <= 7; ++j) {
        if (!EditField1(j)->text().isEmpty())
            M.nsteps(s) = j;
        // A number beyond single precision keeps the row's value.
        storesingle(EditField5(j), M.pourbaixnum(0, j, s));
        storesingle(EditField4(j), M.pourbaixnum(1, j, s));
        storesingle(EditField3(j), M.pourbaixnum(2, j, s));
        storesingle(EditField2(j), M.pourbaixnum(3, j, s));
    }
}

void WindowP::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowP.retrieve, ") + numtext::str(double(s)));
    const bool fresh = neverstored(s);
    {
        FieldsGuard guard;
        M.datanote(3) = M.pourbaixtext(0, 0, s);
        for (int i = 0; i <= 9; ++i)
            EditField1(i)->setText(M.pourbaixtext(1, i, s));
        if (fresh) {
            EditField1(8)->setText(QStringLiteral("H+"));
            EditField1(9)->setText(QStringLiteral("H2O"));
        }
        for (int j = 1; j <= 7; ++j) {
            EditField4(j)->setText(M.pourbaixtext(2, j, s));
            EditField3(j)->setText(M.pourbaixtext(3, j, s));
            EditField5(j)->setText(M.pourbaixtext(4, j, s));
            EditField2(j)->setText(M.pourbaixtext(5, j, s));
        }
        EditField7->setText(M.pourbaixtext(0, 1, s));
        EditField8->setText(M.pourbaixtext(0, 2, s));
    }
    repaintdialog();
}

void WindowP::process()
{
    trace(QStringLiteral("WindowP.process"));
    store(M.editseries);
    if (m_limitsfield) {
        userio::showmessage(
            m_limitsrefusal + M.eol + QStringLiteral("The diagram keeps its potential range."));
        m_limitsfield->setFocus();
    }
    if (M.fieldsready)
        repaintdialog();
    if (M.windowtitleopen)
        if (DialogWindow* title = WindowTitle::ifopen())
            title->repaintdialog();
    hooks::repaint();
}

void WindowP::overlay()
{
    const bool shown = M.overlaymode == 1 && M.seriescount >= 2;
    shownavigation(shown, Label01, GroupBox2, PushButton2, PushButton3, "Overlay");
}

// ---------------------------------------------------------------- navigation and Apply

void WindowP::PushButton2_Pressed()
{
    stepseries(-1);
}

void WindowP::PushButton3_Pressed()
{
    stepseries(+1);
}

void WindowP::PushButton4_Pressed()
{
    process();
}
