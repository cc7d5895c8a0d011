// The control handlers and the worked examples.
#include "ui/dialogs/redox/windowe.h"

#include "core/hooks.h"
#include "core/plottypes.h"
#include "ui/common/door.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void WindowE::PushButton2_Pressed()
{
    stepseries(-1);
}

void WindowE::PushButton3_Pressed()
{
    stepseries(+1);
}

void WindowE::EditField1_TextChanged(QLineEdit* /*field*/)
{
    // The half reactions drawn between the fields follow the typed names;
    // the model and the plot wait for Apply.
    if (M.fieldsready)
        repaintdialog();
}

void WindowE::RadioButton1_ValueChanged(QRadioButton* /*button*/)
{
    M.scaletoggle = 0;
    // The style is recorded for the last series, the one an overlay adds.
    const bool distribution = RadioButton1[0]->isChecked();
    M.plotstyle(M.seriescount) = distribution ? -1 : 1;
    // A Solve type is drawn the chosen way: the other code of its pair,
    // which needs the total concentration for the log concentrations only.
    const int t = M.plottype;
    if (plottypes::family(t) == plottypes::Family::Redox) {
        M.plottype = plottypes::styled(t, distribution);
        if (M.plottype != t) {
            Label6->setVisible(!distribution);
            EditField7->setVisible(!distribution);
        }
    }
    if (M.fieldsready)
        process();
}

void WindowE::BevelButtonClear_Pressed()
{
    emptyfields();
    selectelement(0);
    process();
}

void WindowE::BevelButtonHelp_Pressed()
{
    dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
}

void WindowE::PushButton1_Pressed()
{
    close();
}

void WindowE::PushButton4_Pressed()
{
    process();
}

void WindowE::BevelButtonKeep_Pressed()
{
    process();
    pending::keep(M.plottype);
}

void WindowE::RadioButton2_ValueChanged(QRadioButton* button)
{
    M.elementspecies(M.editseries) = button->property("index").toInt();
}

void WindowE::PushButton6_Pressed()
{
    process();
    if (!M.windowfractionopen)
        dialogs::act(dialogs::Window::Fraction, dialogs::Action::Show);
}

void WindowE::BevelButtonExample1_Pressed()
{
    loadexample(1, BevelButtonExample1);
}
void WindowE::BevelButtonExample3_Pressed()
{
    loadexample(2, BevelButtonExample3);
}
void WindowE::BevelButtonExample2_Pressed()
{
    loadexample(3, BevelButtonExample2);
}
void WindowE::BevelButtonExample4_Pressed()
{
    loadexample(4, BevelButtonExample4);
}
void WindowE::BevelButtonExample5_Pressed()
{
    loadexample(5, BevelButtonExample5);
}

void WindowE::loadexample(int number, QPushButton* button)
{
    const Example& e = example(number);
    emptyfields();
    selectelement(e.element);
    M.noteleft(3) = button->geometry().x() + 2;
    M.scaletoggle = 0;
    {
        FieldsGuard guard;
        EditField1[1]->setText(QString::fromUtf8(e.lowest));
        int i = 0;
        for (const ExampleRow& r : e.rows) {
            ++i;
            EditField1[i + 1]->setText(QString::fromUtf8(r.oxidised));
            EditField9[i]->setText(QString::fromUtf8(r.a));
            EditField2[i]->setText(QString::fromUtf8(r.n));
            EditField3[i]->setText(QString::fromUtf8(r.m));
            EditField10[i]->setText(QString::fromUtf8(r.b));
            EditField8[i]->setText(QString::fromUtf8(r.w));
            EditField4[i]->setText(QString::fromUtf8(r.e0));
        }
        EditField5->setText(QStringLiteral("0"));
        EditField6->setText(QStringLiteral(".5"));
        EditField7->setText(QStringLiteral("0.1"));
        M.datanote(3) = QString::fromUtf8(e.name);
    }
    M.plottitle(3) = M.datanote(3);
    process();
}

namespace {

using Row = WindowE::ExampleRow;

// Row i: a species(i + 1) + n e- + m H+ = b species(i) + w H2O, E° in volts;
// the texts go into the fields as written here.
const Row iron[] = {
    { "Fe+2", "1", "2", "0", "1", "0", "-0.44" },
    { "Fe+3", "1", "1", "0", "1", "0", "0.771" },
};
const Row vanadium[] = {
    { "V+2", "1", "2", "0", "1", "0", "-1.125" },
    { "V+3", "1", "1", "0", "1", "0", "-0.255" },
    { "VO+2", "1", "1", "2", "1", "1", "0.337" },
    { "VO2+", "1", "1", "2", "1", "1", "1.001" },
};
const Row manganese[] = {
    { "Mn+2", "1", "2", "0", "1", "0", "-1.182" },
    { "Mn+3", "1", "1", "0", "1", "0", "1.56" },
    { "MnO2", "1", "1", "4", "1", "2", "0.90" },
    { "MnO4-2", "1", "2", "4", "1", "2", "2.258" },
    { "MnO4-", "1", "1", "0", "1", "0", "0.56" },
};
// Balanced per electron: N2O + 2 H+ + 2 e- = N2 + H2O and
// 2 NO + 2 H+ + 2 e- = N2O + H2O take one H+ and half a water per electron;
// NO2 + H+ + e- = HNO2 gives no water.
const Row nitrogen[] = {
    { "N2H5+", "0.5", "1", "1.5", "1", "0", "1.33" },
    { "NH3OH+", "1", "1", "0.5", "0.5", "1", "1.40" },
    { "N2", "0.5", "1", "2", "1", "-1", "-1.83" },
    { "N2O", "0.5", "1", "1", "0.5", "0.5", "1.769" },
    { "NO", "1", "1", "1", "0.5", "0.5", "1.587" },
    { "HNO2", "1", "1", "1", "1", "1", "0.984" },
    { "NO2", "1", "1", "1", "1", "0", "1.07" },
    { "HNO3", "1", "1", "1", "1", "1", ".798" },
};
// E° 1.674 V with two H+ is the couple HClO2 + 2 H+ + 2 e- = HOCl + H2O, so
// species 4 is HClO2; ClO3- + 2 H+ + e- = ClO2 + H2O takes two H+. Reduced
// to HClO2, ClO2 takes an H+ too: ClO2 + H+ + e- = HClO2, whose E° is that
// of ClO2 + e- = ClO2- (1.068 V) raised by 0.05916 pKa (HClO2, pKa 1.96):
// 1.068 + 0.05916 x 1.96 = 1.184 V.
const Row chlorine[] = {
    { "Cl2", "0.5", "1", "0", "1", "0", "1.396" },
    { "HOCl", "1", "1", "1", "0.5", "1", "1.630" },
    { "HClO2", "1", "2", "2", "1", "1", "1.674" },
    { "ClO2", "1", "1", "1", "1", "0", "1.184" },
    { "ClO3-", "1", "1", "2", "1", "1", "1.130" },
    { "ClO4-", "1", "2", "2", "1", "1", "1.226" },
};

const WindowE::Example examples[5] = {
    { "Iron", 0, "Fe(s)", iron },
    { "Vanadium", 0, "V(s)", vanadium },
    { "Manganese", 0, "Mn(s)", manganese },
    { "Nitrogen", 3, "NH4+", nitrogen },
    { "Chlorine", 1, "Cl-", chlorine },
};

} // namespace

const WindowE::Example& WindowE::example(int number)
{
    return examples[std::clamp(number, 1, 5) - 1];
}
