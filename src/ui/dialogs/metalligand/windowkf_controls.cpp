#include "ui/common/fieldnumbers.h"
#include "ui/common/mirror.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels, group
const ControlSpec rows[] = {
    // Warns that the ligand concentration is missing (Label4: the metal's)
    { "Label5", -1, K::Label, 200, 162, 154, 21, "mol/L required", false,
        Bold | Multiline | Warning },
    // Caption of EditField1
    { "StaticText1", -1, K::Label, 200, 44, 145, 70, "Total metal, mol/L", false, Multiline },
    // Series navigation "<" ">" (overlay mode)
    { "GroupBox2", -1, K::GroupBox, 217, 438, 141, 31, "", false },
    // "<": store, edit the series before
    { "PushButton2", -1, K::PushButton, 219, 441, 30, 22, "<", false, Plain, 0, "GroupBox2" },
    // ">": store, edit the series after
    { "PushButton3", -1, K::PushButton, 325, 441, 30, 22, ">", false, Plain, 0, "GroupBox2" },
    // Heading of the constants
    { "StaticText8", -1, K::Label, 10, 5, 352, 20, "Log K values (leave blank if no value)", true },
    { "EditField1", -1, K::TextField, 200, 68, 80, 22, "", false }, // Total metal CM, mol/L (> 0)
    // Ligand (titrant) concentration, mol/L (> 0)
    { "EditField8", -1, K::TextField, 200, 138, 80, 22, "", false },
    // Solve delta: the chosen free ligand, pL (or [L] in mol/L without "pL")
    { "EditField13", -1, K::TextField, 200, 173, 80, 22, "", false },
    // Initial volume in the flask, mL (with "mL")
    { "EditField12", -1, K::TextField, 200, 208, 80, 22, "", false },
    // EditField2 0..5: the metal's stepwise Kf1..Kf6 (or log Kf) of the edited series;
    // blank = no such step
    { "EditField2", 0, K::TextField, 70, 33, 80, 22, "", true },
    { "EditField2", 1, K::TextField, 70, 68, 80, 22, "", true },
    { "EditField2", 2, K::TextField, 70, 103, 80, 22, "", true },
    { "EditField2", 3, K::TextField, 70, 138, 80, 22, "", true },
    { "EditField2", 4, K::TextField, 70, 173, 80, 22, "", true },
    { "EditField2", 5, K::TextField, 70, 208, 80, 22, "", true },
    // Buffer formation function, >= 1 (1 = none)
    { "EditField10", -1, K::TextField, 200, 396, 80, 22, "1", true },
    // Constants typed as log K (kflog 1), else as K
    { "CheckboxLogK", -1, K::CheckBox, 9, 237, 80, 20, "Log K", true },
    // Caption of EditField8
    { "StaticText9", -1, K::Label, 200, 114, 145, 20, "Ligand titrant, mol/L", false },
    // Caption of EditField9, naming the pH the acid-base dialog used
    { "StaticText10", -1, K::Label, 10, 361, 185, 34,
        "Fraction of free ligand fully deprotonated at pH 14.000", false, Right | Multiline },
    // Caption of EditField10
    { "StaticText11", -1, K::Label, 10, 398, 185, 17, "Buffer formation function", true,
        Right | Multiline },
    // Opens the buffer / second-ligand dialog
    { "PushButton5", -1, K::PushButton, 288, 396, 45, 20, "Calc", false },
    // Caption of the initial volume
    { "StaticText13", -1, K::Label, 200, 184, 131, 20, "Initial volume, mL", false },
    // X axis: volume added in mL (xinml 1), else fraction titrated
    { "CheckboxmL", -1, K::CheckBox, 93, 237, 50, 20, "mL", false },
    // Plot style of the Solve types: RadioButton1 0 distribution, 1 log conc
    { "GroupBox1", -1, K::GroupBox, 10, 422, 190, 46, "Plot style", false },
    { "RadioButton1", 0, K::RadioButton, 15, 443, 100, 19, "distribution", false, Selected, 0,
        "GroupBox1" },
    { "RadioButton1", 1, K::RadioButton, 120, 443, 90, 19, "log conc", false, Plain, 0,
        "GroupBox1" },
    // Caption of EditField13: "Chosen pL", "Chosen -log[L]" or "Chosen [L]"
    { "StaticText14", -1, K::Label, 200, 149, 114, 20, "Chosen pL", false },
    // Under EditField10
    { "StaticText15", -1, K::Label, 200, 419, 80, 16, "1 = no effect", false, Disabled | Centred,
        11 },
    // Empties the constants and concentrations
    { "BevelButtonClear", -1, K::PushButton, 228, 469, 50, 20, "clear", true },
    // Fills in the second example
    { "BevelButtonExample2", -1, K::PushButton, 75, 491, 75, 20, "example 2", true },
    // Davies activity corrections (activity 0/1)
    { "Checkboxf", -1, K::CheckBox, 162, 237, 37, 20, "f", true, Italic },
    // Metal charge (an integer; with "f")
    { "EditField14", -1, K::TextField, 106, 264, 60, 22, "0", false },
    // Ligand charge (an integer; with "f")
    { "EditField15", -1, K::TextField, 106, 294, 60, 22, "0", false },
    // Captions of EditField14 and EditField15
    { "StaticText17", -1, K::Label, 10, 264, 90, 23, "Metal charge", false, Right | Multiline },
    { "StaticText18", -1, K::Label, 10, 289, 90, 23, "Ligand charge", false, Right | Multiline },
    // Ionic strength I, mol/L (>= 0; with "f")
    { "EditField16", -1, K::TextField, 106, 324, 60, 22, "0", false },
    // Caption of EditField16
    { "StaticText19", -1, K::Label, 10, 318, 90, 38, "Chosen ionic\r\nstrength", false,
        Right | Multiline },
    // Applies, then adds the series to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 323, 469, 45, 20, "keep", true },
    // Fraction of free ligand fully deprotonated, 0..1
    { "EditField9", -1, K::TextField, 200, 365, 80, 22, "1", false },
    // Opens the acid-base dialog for the ligand's acid
    { "PushButton6", -1, K::PushButton, 288, 365, 45, 20, "Calc", false },
    // Opens the help window
    { "BevelButtonHelp", -1, K::PushButton, 278, 469, 45, 20, "help", true },
    // "Equilibrium series n of m", shown with the navigation
    { "LabelOverlay", -1, K::Label, 251, 441, 72, 30, "Equilibrium \r\nseries x of x", false,
        Centred | Multiline, 10 },
    { "PushButton1", -1, K::PushButton, 245, 264, 80, 20, "Close", true }, // Closes the dialog
    // Stores the series and redraws (Enter)
    { "PushButton4", -1, K::PushButton, 245, 295, 80, 20, "Apply", true, Default },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 231, 315, 109, 15, "(keyboard = enter)", true, Centred, 10 },
    // A charge of 0 leaves K uncorrected
    { "Label8", -1, K::Label, 10, 304, 90, 15, "0 = unchanged K", false, Right, 10 },
    // Beside PushButton6
    { "StaticText20", -1, K::Label, 341, 375, 23, 38, "Set pH", false, Disabled | Multiline },
    // Hint above EditField9 and EditField10
    { "Label9", -1, K::Label, 88, 347, 272, 15,
        "Type values or open calculate window to update\r\n", false, Right, 10 },
    // Warns that the metal concentration is missing
    { "Label4", -1, K::Label, 200, 93, 154, 21, "mol/L required", false,
        Bold | Multiline | Warning },
    // Shown while a titration's x axis is the fraction titrated
    { "Label10", -1, K::Label, 182, 207, 188, 20, "Graph shows fraction titrated", false, Plain,
        12 },
    // Chosen ligand typed as pL (plentry 1), else [L]
    { "CheckboxpL", -1, K::CheckBox, 304, 174, 63, 20, "pL", false },
    // Fills in the first example
    { "BevelButtonExample1", -1, K::PushButton, 2, 491, 75, 20, "example 1", true },
    // Fills in the third example
    { "BevelButtonExample3", -1, K::PushButton, 148, 491, 75, 20, "example 3", true },
    // Solve delta: applies and opens the fraction table
    { "PushButton7", -1, K::PushButton, 237, 443, 100, 20, "Show Table", false, Bold },
    // Fills in the fourth example
    { "BevelButtonExample4", -1, K::PushButton, 221, 491, 75, 20, "example 4", true },
    // Fills in the fifth example
    { "BevelButtonExample5", -1, K::PushButton, 294, 491, 75, 20, "example 5", true },
};

} // namespace

std::span<const ControlSpec> WindowKf::controltable()
{
    return rows;
}

void WindowKf::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    VEMRA_BIND(c, Label5);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, GroupBox2);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, PushButton3);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, EditField1);
    mirror::declare(mirror::Group::TotalConcentration, EditField1, mirror::Copy::Live);
    VEMRA_BIND(c, EditField8);
    VEMRA_BIND(c, EditField13);
    // The fraction table's chosen pL arrives here as pL, or as [L] in mol/L
    // while the series enters [L].
    mirror::declare(mirror::Group::ChosenValue, EditField13, mirror::Copy::Live,
        { {}, [](QLineEdit* field, const QString& pl) {
             if (M.plentry(M.editseries) == 1) {
                 field->setText(pl);
                 return;
             }
             // [L] = 10^-pL; an empty pL is [L] = 1 mol/L. A pL that is no
             // number, or whose [L] leaves single precision, is not passed on.
             double p = 0.0;
             const FieldRead r = readtext(pl, p);
             if (r == FieldRead::Refused)
                 return;
             const double l = r == FieldRead::Empty ? 1.0 : std::pow(10.0, -p);
             const float single = float(l);
             if (single > 0.0f && std::isfinite(single))
                 setnumber(field, l);
         } });
    VEMRA_BIND(c, EditField12);
    for (int i = 0; i < 6; ++i)
        EditField2[i] = c.get<QLineEdit>(QStringLiteral("EditField2"), i);
    VEMRA_BIND(c, EditField10);
    VEMRA_BIND(c, CheckboxLogK);
    VEMRA_BIND(c, StaticText9);
    VEMRA_BIND(c, StaticText10);
    VEMRA_BIND(c, StaticText11);
    VEMRA_BIND(c, PushButton5);
    VEMRA_BIND(c, StaticText13);
    VEMRA_BIND(c, CheckboxmL);
    VEMRA_BIND(c, GroupBox1);
    for (int i = 0; i < 2; ++i)
        RadioButton1[i] = c.get<QRadioButton>(QStringLiteral("RadioButton1"), i);
    VEMRA_BIND(c, StaticText14);
    VEMRA_BIND(c, StaticText15);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample2);
    VEMRA_BIND(c, Checkboxf);
    VEMRA_BIND(c, EditField14);
    mirror::declare(mirror::Group::MetalCharge, EditField14, mirror::Copy::Live);
    VEMRA_BIND(c, EditField15);
    VEMRA_BIND(c, StaticText17);
    VEMRA_BIND(c, StaticText18);
    VEMRA_BIND(c, EditField16);
    mirror::declare(mirror::Group::IonicStrength, EditField16, mirror::Copy::Live);
    VEMRA_BIND(c, StaticText19);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, EditField9);
    VEMRA_BIND(c, PushButton6);
    VEMRA_BIND(c, BevelButtonHelp);
    VEMRA_BIND(c, LabelOverlay);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, Label8);
    VEMRA_BIND(c, StaticText20);
    VEMRA_BIND(c, Label9);
    VEMRA_BIND(c, Label4);
    VEMRA_BIND(c, Label10);
    VEMRA_BIND(c, CheckboxpL);
    VEMRA_BIND(c, BevelButtonExample1);
    VEMRA_BIND(c, BevelButtonExample3);
    VEMRA_BIND(c, PushButton7);
    VEMRA_BIND(c, BevelButtonExample4);
    VEMRA_BIND(c, BevelButtonExample5);

    // Tab order: the text fields only, in this sequence (hidden ones are skipped).
    QWidget* order[] = { EditField1, EditField8, EditField13, EditField12, EditField2[0],
        EditField2[1], EditField2[2], EditField2[3], EditField2[4], EditField2[5], EditField9,
        EditField10, EditField14, EditField15, EditField16 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowKf::bindhandlers()
{
    connect(PushButton2, &QPushButton::clicked, this, &WindowKf::PushButton2_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowKf::PushButton3_Pressed);
    connect(EditField1, &QLineEdit::textChanged, this, &WindowKf::EditField1_TextChanged);
    connect(CheckboxLogK, &QCheckBox::toggled, this, &WindowKf::CheckboxLogK_ValueChanged);
    connect(PushButton5, &QPushButton::clicked, this, &WindowKf::PushButton5_Pressed);
    connect(CheckboxmL, &QCheckBox::toggled, this, &WindowKf::CheckboxmL_ValueChanged);
    // A change of selection unchecks one member and checks the other; the
    // handler runs once, for the member that becomes selected.
    for (QRadioButton* r : RadioButton1)
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                RadioButton1_ValueChanged(r);
        });
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowKf::BevelButtonClear_Pressed);
    connect(
        BevelButtonExample2, &QPushButton::clicked, this, &WindowKf::BevelButtonExample2_Pressed);
    connect(Checkboxf, &QCheckBox::toggled, this, &WindowKf::Checkboxf_ValueChanged);
    connect(EditField16, &QLineEdit::textChanged, this, &WindowKf::EditField16_TextChanged);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowKf::BevelButtonKeep_Pressed);
    connect(PushButton6, &QPushButton::clicked, this, &WindowKf::PushButton6_Pressed);
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowKf::BevelButtonHelp_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &WindowKf::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowKf::PushButton4_Pressed);
    connect(CheckboxpL, &QCheckBox::toggled, this, &WindowKf::CheckboxpL_ValueChanged);
    connect(
        BevelButtonExample1, &QPushButton::clicked, this, &WindowKf::BevelButtonExample1_Pressed);
    connect(
        BevelButtonExample3, &QPushButton::clicked, this, &WindowKf::BevelButtonExample3_Pressed);
    connect(PushButton7, &QPushButton::clicked, this, &WindowKf::PushButton7_Pressed);
    connect(
        BevelButtonExample4, &QPushButton::clicked, this, &WindowKf::BevelButtonExample4_Pressed);
    connect(
        BevelButtonExample5, &QPushButton::clicked, this, &WindowKf::BevelButtonExample5_Pressed);
}
