// The control handlers: the repaint while typing, clear, the worked
// examples, help, Close and keep.
#include "ui/dialogs/pourbaix/windowp.h"

#include "ui/common/door.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"

#include <QPushButton>

// ---------------------------------------------------------------- typing

// Names and coefficients show at once in the half reactions; nothing is
// stored until Apply. E° and the limits do not enter the painted rows.
void WindowP::EditField1_TextChanged()
{
    if (M.fieldsready)
        repaintdialog();
}

void WindowP::EditField2_TextChanged()
{
    EditField1_TextChanged();
}

void WindowP::EditField3_TextChanged()
{
    EditField1_TextChanged();
}

void WindowP::EditField4_TextChanged()
{
    EditField1_TextChanged();
}

// ---------------------------------------------------------------- clear and examples

void WindowP::BevelButtonClear_Pressed()
{
    {
        FieldsGuard guard;
        for (int i = 1; i <= 7; ++i)
            for (QLineEdit* f :
                { EditField1(i), EditField2(i), EditField3(i), EditField4(i), EditField5(i) })
                f->clear();
        EditField1(0)->clear();
        EditField7->setText(QStringLiteral("2"));
        EditField8->setText(QStringLiteral("-2"));
        M.datanote(3).clear();
        M.plottitle(7).clear();
    }
    process();
}

namespace {

// One worked system: the element, the note, and rows 1-5 as species,
// H2O, H+, electrons and E° (volts), exactly as typed.
struct Example {
    const char* element;
    const char* name;
    const char* rows[5][5];
};

const Example examples[2] = {
    { "S(s)", "Sulfur",
        { { "HSO4-", "4", "-7", "-6", "0.333" }, { "SO4-2", "4", "-8", "-6", "0.353" },
            { "H2S", "0", "2", "2", "0.144" }, { "HS-", "0", "1", "2", "-0.062" },
            { "S-2", "0", "0", "2", "-0.444" } } },
    { "Fe(s)", "Iron",
        { { "Fe+2", "0", "0", "-2", "-.440" }, { "Fe+3", "0", "0", "-3", "-.0363" },
            { "Fe(OH)2(s)", "2", "-2", "-2", "-0.049" },
            { "Fe(OH)3(s)", "3", "-3", "-3", "0.0547" }, { "FeO4-2", "4", "-8", "-6", "1.08" } } },
};

} // namespace

void WindowP::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}

void WindowP::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}

void WindowP::example(int number, const QPushButton* button)
{
    const Example& e = examples[number - 1];
    M.noteleft(3) = button->x() + 2;
    {
        FieldsGuard guard;
        EditField1(0)->setText(QString::fromLatin1(e.element));
        for (int i = 1; i <= 7; ++i) {
            const bool used = i <= 5;
            auto text
                = [&](int k) { return used ? QString::fromLatin1(e.rows[i - 1][k]) : QString(); };
            EditField1(i)->setText(text(0));
            EditField2(i)->setText(text(1));
            EditField3(i)->setText(text(2));
            EditField4(i)->setText(text(3));
            EditField5(i)->setText(text(4));
        }
        EditField1(8)->setText(QStringLiteral("H+"));
        EditField1(9)->setText(QStringLiteral("H2O"));
        EditField7->setText(QStringLiteral("2"));
        EditField8->setText(QStringLiteral("-2"));
        M.datanote(3) = QString::fromLatin1(e.name);
        M.plottitle(7) = M.datanote(3);
    }
    process();
}

// ---------------------------------------------------------------- buttons

void WindowP::BevelButtonHelp_Pressed()
{
    dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
}

void WindowP::PushButton1_Pressed()
{
    close();
}

void WindowP::BevelButtonKeep_Pressed()
{
    // The series on screen is stored before the record is written.
    process();
    pending::keep(M.plottype);
}
