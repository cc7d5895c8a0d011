#include "ui/common/mirror.h"
#include "ui/dialogs/fractions/windowbufferkf.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    { "PushButton1", -1, K::PushButton, 229, 229, 80, 20, "Close", true }, // Closes the dialog
    // Heading of the constants
    { "StaticText8", -1, K::Label, 9, 5, 358, 20, "Log K values (leave blank if no value)", true },
    // Buffer base form (other ligand), mol/L
    { "EditField1", -1, K::TextField, 200, 70, 80, 22, "", true },
    // Buffer acid form, mol/L (buffer mode)
    { "EditField2", -1, K::TextField, 200, 140, 80, 22, "", true },
    // Buffer acid's Ka or log Ka (buffer mode)
    { "EditField3", -1, K::TextField, 70, 35, 80, 22, "", true },
    // EditField4..EditField9: the metal's stepwise Kf1..Kf6 (or log Kf) with the buffer
    // or other ligand; blank = no such step
    { "EditField4", -1, K::TextField, 70, 70, 80, 22, "", true },
    { "EditField5", -1, K::TextField, 70, 105, 80, 22, "", true },
    // Constants typed as log K (kflog 1), else as K
    { "CheckboxLogK", -1, K::CheckBox, 9, 276, 88, 20, "Log K", true },
    // Caption of EditField1
    { "StaticText1", -1, K::Label, 193, 46, 182, 20, "Buffer base form, mol/L", true },
    // Caption of EditField2
    { "StaticText9", -1, K::Label, 193, 116, 173, 20, "Buffer acid form, mol/L", true },
    // The buffer pH computed from both forms; as wide as the note under it,
    // so that "Buffer pH = 14.000" stays on its line in a GTK theme's font.
    { "StaticText10", -1, K::Label, 193, 189, 167, 17, "Buffer pH =", true, Multiline },
    // The formation function the series' metal gets from this ligand (>= 1)
    { "StaticText13", -1, K::Label, 10, 303, 333, 17, "Buffer formation function =", true,
        Bold | Centred | Multiline },
    // Empties the fields
    { "BevelButtonClear", -1, K::PushButton, 265, 367, 50, 20, "clear", true },
    // Fills in the example
    { "BevelButtonExample", -1, K::PushButton, 200, 367, 65, 20, "example", true },
    // Applies, then adds the buffer to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 315, 367, 50, 20, "keep", true },
    // Captions of EditField11, EditField12 and EditField10
    { "StaticText24", -1, K::Label, 196, 322, 100, 38, "charge on the\r\nbuffer ligand", false,
        Right | Multiline },
    { "StaticText25", -1, K::Label, 2, 361, 90, 38, "Chosen ionic\r\nstrength", false,
        Right | Multiline },
    { "StaticText23", -1, K::Label, 2, 334, 90, 17, "Metal charge", false, Right | Multiline },
    // Metal charge (an integer; with "f")
    { "EditField10", -1, K::TextField, 98, 332, 37, 22, "0", false },
    // Buffer ligand charge (an integer; with "f")
    { "EditField11", -1, K::TextField, 303, 331, 37, 22, "0", false },
    // Ionic strength I, mol/L (>= 0; with "f")
    { "EditField12", -1, K::TextField, 98, 366, 80, 22, "0", false },
    // Davies activity corrections for the edited series and the buffer (activity 0/1)
    { "Checkboxf", -1, K::CheckBox, 98, 276, 37, 20, "f", true, Italic },
    // The labels of the constant fields; the paint draws the visible ones.
    { "StaticText15", -1, K::Label, 15, 105, 52, 20, "Log Kf2", false },
    { "StaticText14", -1, K::Label, 15, 70, 52, 20, "Log Kf1", false },
    { "StaticText20", -1, K::Label, 15, 35, 52, 20, "Log Ka", false, Bold },
    { "StaticText16", -1, K::Label, 16, 140, 52, 20, "Log Kf3", false },
    { "StaticText17", -1, K::Label, 16, 175, 52, 20, "Log Kf4", false },
    { "StaticText18", -1, K::Label, 16, 210, 52, 20, "Log Kf5", false },
    { "StaticText19", -1, K::Label, 16, 245, 52, 20, "Log Kf6", false },
    // The rest of the Kf column: EditField9..EditField6 hold Kf6..Kf3.
    { "EditField9", -1, K::TextField, 70, 245, 80, 22, "", true },
    { "EditField8", -1, K::TextField, 70, 210, 80, 22, "", true },
    { "EditField7", -1, K::TextField, 70, 174, 80, 22, "", true },
    { "EditField6", -1, K::TextField, 70, 140, 80, 22, "", true },
    // Never shown: the data note names the example
    { "LabelExample", -1, K::Label, 203, 390, 163, 12, "identify example", false, Plain, 10 },
    // A charge of 0 leaves K uncorrected
    { "Label8", -1, K::Label, 264, 353, 101, 15, "0 = unchanged K", false, Centred, 10 },
    // Stores, recomputes and redraws (Enter)
    { "PushButton4", -1, K::PushButton, 230, 260, 80, 20, "Apply", true, Default },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 217, 280, 109, 15, "(keyboard = enter)", true, Centred, 10 },
    // Buffer mode: the buffer sets the pH
    { "Label9", -1, K::Label, 193, 205, 167, 25, "This buffer controls solution pH.", true, Plain,
        10 },
    // Our own warning in the place of the note above: the buffer gives no pH.
    { "LabelpH", -1, K::Label, 193, 205, 167, 25,
        "Buffer pH needs base > 0,\r\nacid \u2265 0 and Ka > 0.", false, Multiline | Warning, 10 },
};

} // namespace

std::span<const ControlSpec> WindowBufferKf::controltable()
{
    return rows;
}

void WindowBufferKf::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, EditField1);
    VEMRA_BIND(c, EditField2);
    VEMRA_BIND(c, EditField3);
    VEMRA_BIND(c, EditField4);
    VEMRA_BIND(c, EditField5);
    VEMRA_BIND(c, CheckboxLogK);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, StaticText9);
    VEMRA_BIND(c, StaticText10);
    VEMRA_BIND(c, StaticText13);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, StaticText24);
    VEMRA_BIND(c, StaticText25);
    VEMRA_BIND(c, StaticText23);
    VEMRA_BIND(c, EditField10);
    // Shows the metal-ligand dialog's metal charge when that dialog stores it.
    mirror::declare(mirror::Group::MetalCharge, EditField10);
    VEMRA_BIND(c, EditField11);
    VEMRA_BIND(c, EditField12);
    mirror::declare(mirror::Group::IonicStrength, EditField12, mirror::Copy::Live);
    VEMRA_BIND(c, Checkboxf);
    VEMRA_BIND(c, StaticText15);
    VEMRA_BIND(c, StaticText14);
    VEMRA_BIND(c, StaticText20);
    VEMRA_BIND(c, StaticText16);
    VEMRA_BIND(c, StaticText17);
    VEMRA_BIND(c, StaticText18);
    VEMRA_BIND(c, StaticText19);
    VEMRA_BIND(c, EditField9);
    VEMRA_BIND(c, EditField8);
    VEMRA_BIND(c, EditField7);
    VEMRA_BIND(c, EditField6);
    VEMRA_BIND(c, LabelExample);
    VEMRA_BIND(c, Label8);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, Label9);
    VEMRA_BIND(c, LabelpH);

    // Tab order: the twelve text fields by number.
    QWidget* order[] = { EditField1, EditField2, EditField3, EditField4, EditField5, EditField6,
        EditField7, EditField8, EditField9, EditField10, EditField11, EditField12 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowBufferKf::bindhandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &WindowBufferKf::PushButton1_Pressed);
    connect(CheckboxLogK, &QCheckBox::toggled, this, &WindowBufferKf::CheckboxLogK_ValueChanged);
    connect(
        BevelButtonClear, &QPushButton::clicked, this, &WindowBufferKf::BevelButtonClear_Pressed);
    connect(BevelButtonExample, &QPushButton::clicked, this,
        [this] { BevelButtonExample_Pressed(BevelButtonExample); });
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowBufferKf::BevelButtonKeep_Pressed);
    connect(EditField10, &QLineEdit::textChanged, this, &WindowBufferKf::EditField10_TextChanged);
    connect(EditField12, &QLineEdit::textChanged, this, &WindowBufferKf::EditField12_TextChanged);
    connect(Checkboxf, &QCheckBox::toggled, this, &WindowBufferKf::Checkboxf_ValueChanged);
    connect(PushButton4, &QPushButton::clicked, this, &WindowBufferKf::PushButton4_Pressed);
}
