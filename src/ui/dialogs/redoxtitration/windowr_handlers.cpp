// The control handlers and the worked examples.
#include "ui/dialogs/redoxtitration/windowr.h"

#include "core/module1.h"
#include "ui/common/door.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// ---------------------------------------------------------------- fields and menus

void WindowR::EditField1_TextChanged(QLineEdit* /*field*/)
{
    // The drawn half reactions follow the names as they are typed; the
    // series takes them at the next Apply.
    if (M.fieldsready)
        repaintdialog();
}

void WindowR::PopupMenu1_SelectionChanged()
{
    if (!M.fieldsready)
        return;
    // The oxidant's menu follows to the same row (its handler runs now and
    // finds this menu already there, so the exchange stops after one round).
    PopupMenu2->setCurrentIndex(PopupMenu1->currentIndex());
    const int s = M.editseries;
    M.reductantrole(s) = PopupMenu1->currentIndex();
    // The analyte is named first, each reactant by its first species as typed.
    const QString reductant = EditField1[1]->text();
    const QString oxidant = EditField1[5]->text();
    M.datanote(3) = M.reductantrole(s) != 0
        ? QStringLiteral("Titration of ") + oxidant + QStringLiteral(" with ") + reductant
        : QStringLiteral("Titration of ") + reductant + QStringLiteral(" with ") + oxidant;
    M.plottitle(5) = M.datanote(3);
    process();
}

void WindowR::PopupMenu2_SelectionChanged()
{
    if (!M.fieldsready)
        return;
    // The reductant's menu follows and words the title.
    PopupMenu1->setCurrentIndex(PopupMenu2->currentIndex());
    M.reductantrole(M.editseries) = PopupMenu2->currentIndex();
    process();
}

void WindowR::CheckboxmL_ValueChanged()
{
    const bool on = CheckboxmL->isChecked();
    M.xinml = on ? 1 : 0;
    StaticText60->setVisible(on);
    EditField9->setVisible(on);
    if (!on)
        Label3->hide();
    if (M.fieldsready)
        process();
}

// ---------------------------------------------------------------- buttons

void WindowR::BevelButtonClear_Pressed()
{
    {
        FieldsGuard guard;
        for (int i = 1; i <= 6; ++i) {
            EditField1[i]->clear();
            EditField2[i]->clear();
            EditField3[i]->clear();
            EditField4[i]->clear();
            EditField10[i]->clear();
        }
        EditField1[7]->clear();
        EditField1[8]->clear();
        EditField5->setText(QStringLiteral("0"));
        EditField7->clear();
        EditField8->clear();
        EditField9->clear();
        M.datanote(3).clear();
        M.plottitle(5).clear();
    }
    process();
}

void WindowR::PushButton2_Pressed()
{
    stepseries(-1);
}

void WindowR::PushButton3_Pressed()
{
    stepseries(+1);
}

void WindowR::BevelButtonHelp_Pressed()
{
    dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
}

void WindowR::PushButton1_Pressed()
{
    close();
}

void WindowR::PushButton4_Pressed()
{
    process();
}

void WindowR::BevelButtonKeep_Pressed()
{
    process();
    pending::keep(M.plottype);
}

// ---------------------------------------------------------------- worked examples

namespace {

struct Example {
    const char* species[9]; // 1-4 reductant (lowest first), 5-8 oxidant (highest first)
    // Rows 1-6: electrons, H+, H2O, E° (volts).
    const char* rows[7][4];
    const char* reductantfirst; // title with the reductant in the flask
    const char* oxidantfirst; // title with the reductant in the buret
};

const Example examples[] = {
    { { "", "Sn+2", "Sn+4", "", "", "Fe+3", "Fe+2", "", "" },
        { {}, { "2", "0", "0", "0.139" }, {}, {}, { "1", "0", "0", ".732" }, {}, {} },
        "Titration of Sn+2 with Fe+3", "Titration of Fe+3 with Sn+2" },
    { { "", "U+4", "UO2+2", "", "", "Ce+4", "Ce+3", "", "" },
        { {}, { "2", "4", "2", "0.334" }, {}, {}, { "1", "0", "0", "1.44" }, {}, {} },
        "Titration of U+4 with Ce+4", "Titration of Ce+4 with U+4" },
    { { "", "V+2", "V+3", "VO+2", "VO2+", "MnO4-", "Mn+2", "", "" },
        { {}, { "1", "0", "0", "-0.255" }, { "1", "2", "1", "0.337" }, { "1", "2", "1", "1.001" },
            { "5", "8", "4", "1.507" }, {}, {} },
        // The second blank is the example's own.
        "Titration of V+2 with MnO4-", "Titration of MnO4- with  V+2" },
};

QString text(const char* t)
{
    return t ? QString::fromUtf8(t) : QString();
}

} // namespace

void WindowR::example(int number, const QPushButton* button)
{
    const Example& e = examples[number - 1];
    M.noteleft(3) = button->x() + 2;
    {
        FieldsGuard guard;
        auto row = [this, &e](int r) {
            EditField2[r]->setText(text(e.rows[r][0]));
            EditField3[r]->setText(text(e.rows[r][1]));
            EditField10[r]->setText(text(e.rows[r][2]));
            EditField4[r]->setText(text(e.rows[r][3]));
        };
        for (int r = 1; r <= 3; ++r) {
            EditField1[r]->setText(text(e.species[r]));
            row(r);
        }
        EditField1[4]->setText(text(e.species[4]));
        for (int r = 4; r <= 6; ++r) {
            EditField1[r + 1]->setText(text(e.species[r + 1]));
            row(r);
        }
        EditField1[8]->setText(text(e.species[8]));
        EditField5->setText(QStringLiteral("0"));
        EditField6->setText(QStringLiteral("0"));
        EditField7->setText(QStringLiteral("0.1"));
        EditField8->setText(QStringLiteral("0.1"));
        EditField9->setText(QStringLiteral("50"));
    }
    M.datanote(3) = text(M.reductantrole(M.editseries) == 0 ? e.reductantfirst : e.oxidantfirst);
    M.plottitle(5) = M.datanote(3);
    process();
}

void WindowR::BevelButtonExample1_Pressed()
{
    example(1, BevelButtonExample1);
}

void WindowR::BevelButtonExample2_Pressed()
{
    example(2, BevelButtonExample2);
}

void WindowR::BevelButtonExample3_Pressed()
{
    example(3, BevelButtonExample3);
}
