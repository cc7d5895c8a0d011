// The control handlers, the worked examples and clear.
#include "ui/dialogs/voltammetry/windowcyclic.h"

#include "core/hooks.h"
#include "ui/common/door.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QWidget* maincontrol(const char* name)
{
    QWidget* main = dialogparent();
    return main ? main->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

void WindowCyclic::PushButton2_Pressed()
{
    stepseries(-1);
}

void WindowCyclic::PushButton3_Pressed()
{
    stepseries(+1);
}

void WindowCyclic::PushButton4_Pressed()
{
    m_applied = true;
    process();
}

void WindowCyclic::PushButton1_Pressed()
{
    close();
}

void WindowCyclic::BevelButtonHelp_Pressed()
{
    dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
}

void WindowCyclic::RadioButton1_ValueChanged(int /*index*/)
{
    if (M.fieldsready)
        process();
}

void WindowCyclic::RadioButton2_ValueChanged(int index)
{
    M.cvplot = index;
    const bool concentration = index == 2;
    showlowerarea(concentration);
    QWidget* slider = maincontrol("Slider1");
    QWidget* readout = maincontrol("Label1");
    if (concentration) {
        if (slider) {
            slider->show();
            slider->setFocus();
        }
        if (readout)
            readout->show();
        // The data window lists the i(V) and V(t) views only.
        if (M.windowedataopen)
            dialogs::act(dialogs::Window::EData, dialogs::Action::Close);
    } else {
        for (QWidget* w : { slider, readout })
            if (w)
                w->hide();
    }
    if (M.fieldsready)
        process();
}

void WindowCyclic::RadioButton3_ValueChanged(int index)
{
    M.cvspecies = index;
    if (M.fieldsready)
        process();
}

void WindowCyclic::CheckBoxIUPAC_ValueChanged()
{
    M.iupac = CheckBoxIUPAC->isChecked() ? 1 : 0;
    process();
}

void WindowCyclic::BevelButtonKeep_Pressed()
{
    if (M.cvplot < 2 && !M.windowedataopen)
        dialogs::act(dialogs::Window::EData, dialogs::Action::Show);
    process();
    // The record takes the data list as the stored parameters give it now
    // (voltammetry::DataList simulates on demand), not as the last paint left it.
    pending::keep(M.plottype);
}

void WindowCyclic::PushButton7_Pressed()
{
    if (!M.windowedataopen)
        dialogs::act(dialogs::Window::EData, dialogs::Action::Show);
    process();
}

// ---------------------------------------------------------------- examples and clear

namespace {

// The fifteen field texts: E°1, n1, E°2, n2, mol/L, A, D, ke1, kc1, ke2,
// kc2, scan rate, initial, upper, lower.
const char* const cleared[15]
    = { "", "1", "", "", "", "0.0314", "0.00001", "1", "0", "1", "0", "0.1", "", "", "" };

struct Example {
    const char* initial;
    const char* note;
    int direction; // 0 rising, 1 falling
    int speciesiupac; // species button with IUPAC axes
    int species; // species button without
};

// Vanadium: VO+2/V+3 at 0.337 V and V+3/V+2 at -0.255 V, 10 mM, 0.1 V/s
// between 1 and -1 V, starting from each species.
const Example examples[4] = {
    { "-0.7", "V+2 as bulk solution, rising", 0, 0, 2 },
    { "0.7", "VO+2 as bulk solution, falling", 1, 2, 0 },
    { "0", "V+3 as bulk solution, rising", 0, 1, 1 },
    { "0", "V+3 as bulk solution, falling", 1, 1, 1 },
};

} // namespace

void WindowCyclic::example(int number)
{
    const Example& e = examples[number - 1];
    m_applied = false;
    {
        FieldsGuard guard;
        const char* const texts[15] = { ".337", "1", "-.255", "1", "0.01", "0.0314", "0.00001", "1",
            "0", "1", "0", "0.1", e.initial, "1", "-1" };
        const auto f = fields();
        for (int k = 0; k < 15; ++k)
            f[size_t(k)]->setText(QString::fromLatin1(texts[k]));
        M.datanote(3) = QString::fromLatin1(e.note);
        M.plottitle(6) = M.datanote(3);
        RadioButton1[size_t(e.direction)]->setChecked(true);
        const int species = M.iupac != 0 ? e.speciesiupac : e.species;
        RadioButton3[size_t(species)]->setChecked(true);
        M.cvspecies = species;
    }
    process();
}

void WindowCyclic::BevelButtonExample1_Pressed()
{
    example(1);
}
void WindowCyclic::BevelButtonExample2_Pressed()
{
    example(2);
}
void WindowCyclic::BevelButtonExample3_Pressed()
{
    example(3);
}
void WindowCyclic::BevelButtonExample4_Pressed()
{
    example(4);
}

void WindowCyclic::BevelButtonClear_Pressed()
{
    m_applied = false;
    {
        FieldsGuard guard;
        const auto f = fields();
        for (int k = 0; k < 15; ++k)
            f[size_t(k)]->setText(QString::fromLatin1(cleared[k]));
        // An empty note, not a blank: a keep record would otherwise be
        // proposed as " _keep.txt".
        M.datanote(3) = QString();
        M.plottitle(6).clear();
    }
    process();
}
