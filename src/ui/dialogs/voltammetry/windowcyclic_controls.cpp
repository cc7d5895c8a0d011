#include "ui/dialogs/voltammetry/windowcyclic.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels, group
const ControlSpec rows[] = {
    // Series navigation "<" ">" (overlay mode)
    { "GroupBox2", -1, K::GroupBox, 185, 332, 180, 45, "", false },
    // "<": store, edit the series before
    { "PushButton2", -1, K::PushButton, 205, 349, 30, 22, "<", false, Plain, 0, "GroupBox2" },
    // ">": store, edit the series after
    { "PushButton3", -1, K::PushButton, 312, 349, 30, 22, ">", false, Plain, 0, "GroupBox2" },
    // Scan direction from the initial volts: RadioButton1 0 rising, 1 falling
    { "GroupBox5", -1, K::GroupBox, 187, 166, 173, 48, "Initial scan direction", true },
    { "RadioButton1", 0, K::RadioButton, 203, 186, 67, 20, "Rising", true, Selected, 0,
        "GroupBox5" },
    { "RadioButton1", 1, K::RadioButton, 277, 186, 78, 20, "Falling", true, Plain, 0, "GroupBox5" },
    { "PushButton1", -1, K::PushButton, 233, 267, 80, 20, "Close", true }, // Closes the dialog
    { "StaticText0", -1, K::Label, 7, 5, 317, 20, "Cyclic voltammetry values", true }, // Heading
    // Concentration of the initial species, mol/L (> 0)
    { "EditField5", -1, K::TextField, 84, 39, 80, 22, "", true },
    { "EditField12", -1, K::TextField, 281, 39, 80, 22, "0.1", true }, // Scan rate, V/s (> 0)
    { "EditField1", -1, K::TextField, 85, 71, 80, 22, "", true }, // E°1 of the first couple, volts
    // n1, electrons of the first couple
    { "EditField2", -1, K::TextField, 85, 103, 80, 22, "1", true },
    // Caption of EditField12
    { "StaticText12", -1, K::Label, 190, 39, 90, 20, "Scan rate, V/s", true },
    { "StaticText5", -1, K::Label, 15, 39, 70, 20, "mol/L", false }, // Caption of EditField5
    // Says what the typed values still need (a scan rate, a range, ...), or
    // advice, in two or three lines above the scan rate
    { "Label3", -1, K::Label, 190, 0, 178, 39,
        "Initial cannot be outside \r\nupper and lower range.", false, Bold | Multiline | Warning },
    // Empties the values; n1, A, D and the rate constants get their usual values
    { "BevelButtonClear", -1, K::PushButton, 215, 474, 50, 20, "clear", true },
    // Fills in the first example
    { "BevelButtonExample1", -1, K::PushButton, 5, 472, 80, 20, "example 1", true },
    { "StaticText2", -1, K::Label, 15, 103, 70, 20, "n1", false }, // Caption of EditField2
    { "StaticText1", -1, K::Label, 15, 71, 70, 20, "E°1, volts", false }, // Caption of EditField1
    // Captions of EditField13, EditField14 and EditField15
    { "StaticText13", -1, K::Label, 190, 65, 82, 20, "Initial volts", true },
    { "StaticText14", -1, K::Label, 190, 105, 82, 20, "Upper volts", true },
    { "StaticText15", -1, K::Label, 190, 137, 82, 20, "Lower volts", true },
    { "EditField15", -1, K::TextField, 281, 137, 80, 22, "", true }, // Lower volts of the scan
    { "EditField14", -1, K::TextField, 281, 105, 80, 22, "", true }, // Upper volts of the scan
    // Initial volts, within lower..upper
    { "EditField13", -1, K::TextField, 281, 71, 80, 22, "", true },
    // Never shown: the data note names the example
    { "LabelExample", -1, K::Label, 173, 498, 189, 12, "identify example", false, Plain, 10 },
    // The view: RadioButton2 0 current against potential, 1 potential against time,
    // 2 concentration profiles (cvplot 0..2)
    { "GroupBox1", -1, K::GroupBox, 187, 216, 173, 46, "Plot", true },
    { "RadioButton2", 0, K::RadioButton, 193, 236, 48, 20, "i(V)", true, Selected, 0, "GroupBox1" },
    { "RadioButton2", 1, K::RadioButton, 244, 236, 50, 20, "V(t)", true, Plain, 0, "GroupBox1" },
    { "RadioButton2", 2, K::RadioButton, 299, 236, 50, 20, "C(x)", true, Plain, 0, "GroupBox1" },
    // Captions of EditField3 and Editfield4
    { "StaticText3", -1, K::Label, 15, 135, 70, 20, "E°2, volts", false },
    { "StaticText4", -1, K::Label, 15, 167, 70, 20, "n2", false },
    // E°2 of the second couple, volts (with n2; empty: one couple)
    { "EditField3", -1, K::TextField, 85, 135, 80, 22, "", true },
    // "Overlay series n of m", shown with the navigation
    { "LabelOverlay", -1, K::Label, 237, 349, 72, 30, "Overlay \r\nseries x of x", false,
        Centred | Multiline, 10 },
    // Opens the help window
    { "BevelButtonHelp", -1, K::PushButton, 265, 474, 50, 20, "help", true },
    // Under "Initial volts"
    { "Label6", -1, K::Label, 190, 84, 76, 15, "(rest potential)", true, Plain, 10 },
    // Stores the series and redraws (Enter)
    { "PushButton4", -1, K::PushButton, 233, 296, 80, 20, "Apply", true, Default },
    // Fills in the second example
    { "BevelButtonExample2", -1, K::PushButton, 85, 472, 80, 20, "example 2", true },
    // Fills in the fourth example
    { "BevelButtonExample4", -1, K::PushButton, 85, 493, 80, 20, "example 4", true },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 220, 317, 109, 15, "(keyboard = enter)", true, Centred, 10 },
    // Overlay mode: the y scale is series 1's
    { "Label8", -1, K::Label, 185, 334, 188, 15, "Series 1 y-scale used for overlays.", false,
        Centred, 10 },
    // IUPAC current sign and axis direction (iupac 0/1)
    { "CheckBoxIUPAC", -1, K::CheckBox, 244, 212, 100, 20, "IUPAC axes", true, Selected },
    // Applies, then adds the series to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 315, 474, 50, 20, "keep", true },
    // Captions of EditField11..EditField6. ke: the standard electron-transfer rate
    // constant of a couple; kc: the decay rate of the species the couple makes
    { "StaticText11", -1, K::Label, 15, 345, 70, 20, "kc2, s-1", false },
    { "StaticText10", -1, K::Label, 15, 320, 70, 20, "ke2, cm/s", false },
    { "StaticText9", -1, K::Label, 15, 295, 70, 20, "kc1, s-1", false },
    { "StaticText8", -1, K::Label, 15, 270, 70, 20, "ke1, cm/s", false },
    { "StaticText7", -1, K::Label, 15, 245, 70, 20, "D, cm2/s", false },
    { "StaticText6", -1, K::Label, 15, 220, 70, 20, "A, cm2", false },
    // n2, electrons of the second couple (with E°2)
    { "Editfield4", -1, K::TextField, 85, 167, 80, 22, "", true },
    { "EditField11", -1, K::TextField, 85, 349, 80, 22, "0", true }, // kc2, 1/s (>= 0)
    { "EditField10", -1, K::TextField, 85, 324, 80, 22, "1", true }, // ke2, cm/s (>= 0)
    { "EditField9", -1, K::TextField, 85, 299, 80, 22, "0", true }, // kc1, 1/s (>= 0)
    { "EditField8", -1, K::TextField, 85, 274, 80, 22, "1", true }, // ke1, cm/s (>= 0)
    // Diffusion coefficient D, cm2/s (> 0)
    { "EditField7", -1, K::TextField, 85, 249, 80, 22, "0.00001", true },
    { "EditField6", -1, K::TextField, 85, 224, 80, 22, "0.0314", true }, // Electrode area A, cm2
    // Fills in the third example
    { "BevelButtonExample3", -1, K::PushButton, 5, 493, 80, 20, "example 3", true },
    // C(x) view: how time shows in the profiles
    { "Label5", -1, K::Label, 10, 450, 350, 25,
        "Later-in-time concentration-lines are brighter colors.", false, Bold | Centred, 11 },
    // Advice on the potential range (hidden in the C(x) view)
    { "Label11", -1, K::Label, 10, 384, 350, 62,
        "Set initial potential to a voltage where the distribution diagram shows the initial "
        "chemical species to be the main species. Set upper and lower to scan through the E°.",
        true, Multiline },
    // Opens the data window (hidden in the C(x) view); below the fourth line
    // of the advice and wide enough for its bold caption in the larger font a
    // GTK theme gives.
    { "PushButton7", -1, K::PushButton, 25, 448, 320, 20,
        "Show plotted Time, Volts, and Current data", true, Bold },
    // Over the electrode and rate constants below, from where the line over
    // it starts
    { "Label9", -1, K::Label, 5, 204, 176, 15, "Normally unchanged (clear resets)", true, Plain,
        10 },
    // C(x) view: the species drawn, RadioButton3 0 initial, 1 reduced, 2 twice reduced,
    // 3 all three offset (cvspecies 0..3)
    { "GroupBox6", -1, K::GroupBox, 5, 385, 360, 68, "Plot", false },
    { "RadioButton3", 0, K::RadioButton, 10, 404, 120, 20, "Initial", false, Selected, 0,
        "GroupBox6" },
    { "RadioButton3", 1, K::RadioButton, 130, 404, 110, 20, "Reduced", false, Plain, 0,
        "GroupBox6" },
    { "RadioButton3", 2, K::RadioButton, 240, 404, 120, 20, "Twice reduced", false, Plain, 0,
        "GroupBox6" },
    { "RadioButton3", 3, K::RadioButton, 10, 426, 350, 20, "All three species offset", false, Plain,
        0, "GroupBox6" },
};

// The three separator lines: name, left, top, width, height. The upright
// line stands clear of the ")" of "Normally unchanged (clear resets)".
struct SeparatorSpec {
    const char* name;
    int left, top, width, height;
};
const SeparatorSpec separators[] = {
    { "Separator1", 5, 197, 175, 5 },
    { "Separator2", 5, 377, 175, 5 },
    { "Separator3", 180, 200, 5, 177 },
};

} // namespace

std::span<const ControlSpec> WindowCyclic::controltable()
{
    return rows;
}

void WindowCyclic::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    VEMRA_BIND(c, GroupBox2);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, PushButton3);
    VEMRA_BIND(c, GroupBox5);
    for (int i = 0; i < 2; ++i)
        RadioButton1[size_t(i)] = c.get<QRadioButton>(QStringLiteral("RadioButton1"), i);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, StaticText0);
    VEMRA_BIND(c, EditField5);
    VEMRA_BIND(c, EditField12);
    VEMRA_BIND(c, EditField1);
    VEMRA_BIND(c, EditField2);
    VEMRA_BIND(c, StaticText12);
    VEMRA_BIND(c, StaticText5);
    VEMRA_BIND(c, Label3);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample1);
    VEMRA_BIND(c, StaticText2);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, StaticText13);
    VEMRA_BIND(c, StaticText14);
    VEMRA_BIND(c, StaticText15);
    VEMRA_BIND(c, EditField15);
    VEMRA_BIND(c, EditField14);
    VEMRA_BIND(c, EditField13);
    VEMRA_BIND(c, LabelExample);
    VEMRA_BIND(c, GroupBox1);
    for (int i = 0; i < 3; ++i)
        RadioButton2[size_t(i)] = c.get<QRadioButton>(QStringLiteral("RadioButton2"), i);
    VEMRA_BIND(c, StaticText3);
    VEMRA_BIND(c, StaticText4);
    VEMRA_BIND(c, EditField3);
    VEMRA_BIND(c, LabelOverlay);
    VEMRA_BIND(c, BevelButtonHelp);
    VEMRA_BIND(c, Label6);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, BevelButtonExample2);
    VEMRA_BIND(c, BevelButtonExample4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, Label8);
    VEMRA_BIND(c, CheckBoxIUPAC);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, StaticText11);
    VEMRA_BIND(c, StaticText10);
    VEMRA_BIND(c, StaticText9);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, StaticText7);
    VEMRA_BIND(c, StaticText6);
    VEMRA_BIND(c, Editfield4);
    VEMRA_BIND(c, EditField11);
    VEMRA_BIND(c, EditField10);
    VEMRA_BIND(c, EditField9);
    VEMRA_BIND(c, EditField8);
    VEMRA_BIND(c, EditField7);
    VEMRA_BIND(c, EditField6);
    VEMRA_BIND(c, BevelButtonExample3);
    VEMRA_BIND(c, Label5);
    VEMRA_BIND(c, Label11);
    VEMRA_BIND(c, PushButton7);
    VEMRA_BIND(c, Label9);
    VEMRA_BIND(c, GroupBox6);
    for (int i = 0; i < 4; ++i)
        RadioButton3[size_t(i)] = c.get<QRadioButton>(QStringLiteral("RadioButton3"), i);

    QFrame** lines[] = { &Separator1, &Separator2, &Separator3 };
    for (size_t i = 0; i < std::size(separators); ++i) {
        const SeparatorSpec& s = separators[i];
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(s.name));
        f->setFrameShape(s.width > s.height ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setGeometry(s.left, s.top, s.width, s.height);
        f->lower();
        *lines[i] = f;
    }

    // Tab order: the scan fields, then the left column from the top.
    QWidget* order[] = { EditField12, EditField13, EditField14, EditField15, EditField5, EditField1,
        EditField2, EditField3, Editfield4, EditField6, EditField7, EditField8, EditField9,
        EditField10, EditField11 };
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

std::array<QLineEdit*, 15> WindowCyclic::fields() const
{
    return { EditField1, EditField2, EditField3, Editfield4, EditField5, EditField6, EditField7,
        EditField8, EditField9, EditField10, EditField11, EditField12, EditField13, EditField14,
        EditField15 };
}

void WindowCyclic::bindhandlers()
{
    connect(PushButton2, &QPushButton::clicked, this, &WindowCyclic::PushButton2_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowCyclic::PushButton3_Pressed);
    // A change of selection unchecks one member and checks another; the set's
    // handler runs once, for the member that becomes selected.
    for (int i = 0; i < 2; ++i)
        connect(RadioButton1[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RadioButton1_ValueChanged(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(RadioButton2[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RadioButton2_ValueChanged(i);
        });
    for (int i = 0; i < 4; ++i)
        connect(RadioButton3[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                RadioButton3_ValueChanged(i);
        });
    connect(PushButton1, &QPushButton::clicked, this, &WindowCyclic::PushButton1_Pressed);
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowCyclic::BevelButtonClear_Pressed);
    connect(BevelButtonExample1, &QPushButton::clicked, this,
        &WindowCyclic::BevelButtonExample1_Pressed);
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowCyclic::BevelButtonHelp_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowCyclic::PushButton4_Pressed);
    connect(BevelButtonExample2, &QPushButton::clicked, this,
        &WindowCyclic::BevelButtonExample2_Pressed);
    connect(BevelButtonExample4, &QPushButton::clicked, this,
        &WindowCyclic::BevelButtonExample4_Pressed);
    connect(CheckBoxIUPAC, &QCheckBox::toggled, this, &WindowCyclic::CheckBoxIUPAC_ValueChanged);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowCyclic::BevelButtonKeep_Pressed);
    connect(BevelButtonExample3, &QPushButton::clicked, this,
        &WindowCyclic::BevelButtonExample3_Pressed);
    connect(PushButton7, &QPushButton::clicked, this, &WindowCyclic::PushButton7_Pressed);
}
