#include "ui/dialogs/solubility/windowfraction.h"

#include "core/activity.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/speciestable.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"
#include "ui/common/textfit.h"
#include "ui/dialogs/masterion/windowk.h"
#include "ui/dialogs/redox/windowe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using speciestable::Mode;

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    { "PushButton1", -1, K::PushButton, 14, 405, 80, 20, "Close", true }, // Closes the table
    // Adds the table to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 194, 410, 50, 20, "keep", true },
    { "StaticText1", -1, K::Label, 158, 13, 91, 20, "Chosen pH", false }, // Caption of EditField1
    // Master ion: the ionic strength, mol/L (>= 0); redox: the pH
    { "EditField1", -1, K::TextField, 156, 37, 80, 22, "", false },
    // The two inputs apply as typed
    { "StaticText8", -1, K::Label, 112, 30, 36, 36, "Live Edit", true, Multiline | Disabled },
    // Master ion: the chosen pX; redox: the chosen potential E, volts
    { "EditField3", -1, K::TextField, 14, 37, 80, 22, "", true },
    // Caption of EditField3; up to the ionic strength's caption, which
    // shows with the long "Chosen -log[...]" form
    { "StaticText3", -1, K::Label, 15, 13, 138, 20, "Chosen pX", true },
    // The rows, row i at 74 + 30 i: EditField2 0..10, read-only. Master ion: the
    // concentration of species row i, mol/L (the row after the last is the master ion
    // itself); redox: the fraction 0..1 of oxidation state i.
    { "EditField2", 0, K::TextField, 100, 74, 120, 22, "", true },
    { "EditField2", 1, K::TextField, 100, 104, 120, 22, "", true },
    { "EditField2", 2, K::TextField, 100, 134, 120, 22, "", true },
    { "EditField2", 3, K::TextField, 100, 164, 120, 22, "", true },
    { "EditField2", 4, K::TextField, 100, 194, 120, 22, "", true },
    { "EditField2", 5, K::TextField, 100, 224, 120, 22, "", true },
    { "EditField2", 6, K::TextField, 100, 254, 120, 22, "", true },
    { "EditField2", 7, K::TextField, 100, 284, 120, 22, "", true },
    { "EditField2", 8, K::TextField, 100, 314, 120, 22, "", true },
    { "EditField2", 9, K::TextField, 100, 344, 120, 22, "", true },
    { "EditField2", 10, K::TextField, 100, 374, 120, 22, "", true },
    { "LabelExample", -1, K::Label, 0, 437, 245, 12, "See menu Definitions/fractions for details.",
        true, Right, 10 },
};

// Shows a number from its first digits: a field scrolled to the end of a
// long text would show a tail that reads as another number.
void shownumber(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

} // namespace

std::span<const ControlSpec> WindowFraction::controltable()
{
    return rows;
}

WindowFraction::WindowFraction(QWidget* parent)
    : DialogWindow(door::Window::Fraction, parent)
{
    setWindowTitle(QStringLiteral("Species Concentrations"));
    setFixedSize(250, 450);
    createcontrols();
    bindhandlers();
}

void WindowFraction::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, EditField1);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, EditField3);
    VEMRA_BIND(c, StaticText3);
    for (int i = 0; i < speciestable::rowcount; ++i) {
        EditField2[i] = c.get<QLineEdit>(QStringLiteral("EditField2"), i);
        // Results only: a number typed here would read as a computed one
        // (also in the keep record). They still take the focus, so that a
        // value can be selected and copied.
        EditField2[i]->setReadOnly(true);
    }
    VEMRA_BIND(c, LabelExample);

    // Tab: the chosen value first, then the second input, then the rows.
    std::vector<QWidget*> order { EditField3, EditField1 };
    for (QLineEdit* f : EditField2)
        order.push_back(f);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowFraction::bindhandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &WindowFraction::PushButton1_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowFraction::BevelButtonKeep_Pressed);
    connect(EditField1, &QLineEdit::textChanged, this, &WindowFraction::EditField1_TextChanged);
    connect(
        EditField1, &QLineEdit::editingFinished, this, &WindowFraction::EditField1_EditingFinished);
    connect(EditField3, &QLineEdit::textChanged, this, &WindowFraction::EditField3_TextChanged);
}

// ---------------------------------------------------------------- window events

void WindowFraction::place()
{
    // Left of the master-ion dialog, else of the redox species dialog, else
    // beside the main window.
    placebeside(this, { door::Window::K, door::Window::E });
}

void WindowFraction::opening()
{
    trace(QStringLiteral("WindowFraction.Opening"));
    // The open flag is set by the frame; the accessor placed the window.
    if (!WindowK::ifopen() && WindowE::ifopen())
        LabelExample->setText(QStringLiteral("See menu Definitions/Redox fractions for details."));
    else
        LabelExample->clear();
    retrieve(M.editseries);
    process();
}

void WindowFraction::PushButton1_Pressed()
{
    close();
}

void WindowFraction::BevelButtonKeep_Pressed()
{
    pending::keep(M.plottype);
}

// ---------------------------------------------------------------- computing

void WindowFraction::process()
{
    trace(QStringLiteral("WindowFraction.process"));
    const int s = M.editseries;
    davies(s);
    {
        FieldsGuard guard;
        const speciestable::Rows values = speciestable::current(s);
        for (int i = 0; i < speciestable::rowcount; ++i)
            shownumber(EditField2[i], speciestable::text(values[i]));
    }
    repaintdialog();
    hooks::repaint();
}

void WindowFraction::retrieve(int series)
{
    trace(QStringLiteral("WindowFraction.retrieve, ") + numtext::str(double(series)));
    FieldsGuard guard;
    EditField3->setText(M.answer);
    switch (speciestable::mode(M.plottype)) {
    case Mode::MasterIon:
        setnumber(EditField1, M.ionicstrength(series));
        break;
    case Mode::Redox:
        setnumber(EditField1, M.ph(series));
        break;
    case Mode::None:
        break;
    }
    // The series' value: the mark of a text refused before goes with it.
    markfield(EditField1, QString());
}

// ---------------------------------------------------------------- live inputs

void WindowFraction::EditField1_TextChanged()
{
    if (!M.fieldsready)
        return;
    const QString text = EditField1->text();
    const int s = M.editseries;
    switch (speciestable::mode(M.plottype)) {
    case Mode::MasterIon:
        // A refused text is marked and the series keeps its last good value;
        // the dialog shows the text all the same, so that its next Apply
        // refuses it with the message.
        liveionicstrength(EditField1, M.ionicstrength(s));
        if (DialogWindow* k = WindowK::ifopen())
            k->setfieldtext(QStringLiteral("Editfield9"), text);
        break;
    case Mode::Redox:
        storesingle(EditField1, M.ph(s));
        if (DialogWindow* e = WindowE::ifopen())
            e->setfieldtext(QStringLiteral("EditField5"), text);
        break;
    case Mode::None:
        break;
    }
    process();
}

void WindowFraction::EditField1_EditingFinished()
{
    if (isopen() && speciestable::mode(M.plottype) == Mode::MasterIon)
        settledionicstrength(EditField1, M.ionicstrength(M.editseries));
}

void WindowFraction::EditField3_TextChanged()
{
    if (!M.fieldsready)
        return;
    const QString text = EditField3->text();
    M.answer = storedtext(text);
    switch (speciestable::mode(M.plottype)) {
    case Mode::MasterIon:
        if (DialogWindow* k = WindowK::ifopen())
            k->setfieldtext(QStringLiteral("EditField10"), text);
        break;
    case Mode::Redox:
        if (DialogWindow* e = WindowE::ifopen())
            e->setfieldtext(QStringLiteral("EditField6"), text);
        break;
    case Mode::None:
        break;
    }
    process();
}

// ---------------------------------------------------------------- refresh and paint

void WindowFraction::refresh()
{
    const int s = M.editseries;
    // The table shows a chosen value whenever it is on screen.
    M.answerstatus = 1;
    switch (speciestable::mode(M.plottype)) {
    case Mode::MasterIon: {
        const bool corrections = M.activity(s) == 1;
        StaticText1->setText(QStringLiteral("Ionic strength"));
        StaticText1->setVisible(corrections);
        EditField1->setVisible(corrections);
        fitcaption(StaticText3, speciestable::chosencaption(s));
        break;
    }
    case Mode::Redox:
        StaticText1->setText(QStringLiteral("Chosen pH"));
        StaticText1->show();
        EditField1->show();
        fitcaption(StaticText3, speciestable::chosencaption(s));
        setWindowTitle(QStringLiteral("Species Fractions"));
        break;
    case Mode::None:
        break;
    }
}

void WindowFraction::drawlabels(Surface& g) const
{
    const int s = M.editseries;
    const Mode m = speciestable::mode(M.plottype);
    if (m == Mode::None)
        return;
    // Baselines: one text height below the top of the rows' fields.
    const double y0 = std::trunc(g.textHeight() + (m == Mode::MasterIon ? 76 : 77));
    const double x = m == Mode::MasterIon ? 10 : 15;
    // Each name ends before its row's field at 100, smaller where it is
    // too wide for that room ("[Cu(NH3)4+2]" in a GTK theme's larger font).
    for (int i = 0; i < speciestable::rowcount; ++i) {
        const QString name = speciestable::rowname(s, i);
        if (!name.isEmpty())
            drawchemfitted(g, QStringLiteral("[") + name + QStringLiteral("]"), x, 96, y0 + 30 * i);
    }
}
