// The 93 controls of the redox titration dialog, in creation order, and the
// binding of their events.
#include "ui/dialogs/redoxtitration/windowr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

using K = ControlKind;
using namespace look;

#define E0 "E\u00b0 ="

// name, index, kind, left, top, width, height, caption, visible, look, pixels
// (the bold headings at 11 pixels, so that "oxidized)" fits in their 170)
const ControlSpec rows[] = {
    // ---- reductant block, shared inputs, first oxidant species ----
    // Series navigation "<" ">" (overlay mode)
    { "GroupBox2", -1, K::GroupBox, 316, 435, 141, 31, "", false },
    { "EditField5", -1, K::TextField, 254, 365, 60, 22, "0", true }, // PH of the titration (0..14)
    // Reductant species 1-4, lowest state first
    { "EditField1", 1, K::TextField, 177, 17, 60, 22, "", true },
    { "EditField1", 2, K::TextField, 250, 17, 60, 22, "", true },
    { "EditField1", 3, K::TextField, 323, 17, 60, 22, "", true },
    { "EditField1", 4, K::TextField, 396, 17, 60, 22, "", true },
    // Reductant concentration, mol/L (> 0)
    { "EditField7", -1, K::TextField, 376, 46, 80, 22, "", true },
    // Initial volume in the flask, mL (with "mL")
    { "EditField9", -1, K::TextField, 254, 396, 60, 22, "", false },
    // Caption of the pH; hidden in the stacked type
    { "StaticText1", -1, K::Label, 216, 365, 31, 20, "pH", true, Right },
    // "Overlay series n of m", shown with the navigation
    { "LabelOverlay", -1, K::Label, 350, 438, 72, 30, "Overlay \r\nseries x of x", false,
        Centred | Multiline, 10 },
    // Reductant's role: 0 analyte, 1 titrant
    { "PopupMenu1", -1, K::PopupMenu, 6, 46, 132, 20, "analyte (flask)\r\ntitrant (buret)", true },
    // Unit of the reductant concentration
    { "StaticText40", -1, K::Label, 317, 46, 54, 20, "mol/L", true, Right },
    // Caption of the initial volume
    { "StaticText60", -1, K::Label, 180, 390, 70, 29, "Initial mL", false, Right },
    // Heading of the reductant block
    { "StaticText41", -1, K::Label, 4, 18, 170, 20, "Reductant (gets oxidized)", true, Bold, 11 },
    // Empties species and half reactions
    { "BevelButtonClear", -1, K::PushButton, 323, 467, 45, 20, "clear", true },
    // Fills in the third example
    { "BevelButtonExample3", -1, K::PushButton, 243, 467, 80, 20, "example 3", true },
    // Reference electrode potential, volts
    { "EditField6", -1, K::TextField, 254, 439, 60, 22, "", true },
    // Caption of the reference electrode
    { "StaticText78", -1, K::Label, 51, 439, 196, 20, "Reference electrode, volts", true, Right },
    // Reductant half reactions 1-3, row r reducing species r + 1 to r:
    // EditField2 electrons n, EditField3 H+ coefficient, EditField4 E° in volts
    { "EditField2", 1, K::TextField, 68, 77, 25, 22, "", true },
    { "EditField3", 1, K::TextField, 136, 77, 25, 22, "", true },
    { "EditField4", 1, K::TextField, 396, 77, 60, 22, "", true },
    { "EditField2", 2, K::TextField, 68, 112, 25, 22, "", true },
    { "EditField3", 2, K::TextField, 136, 112, 25, 22, "", true },
    { "EditField4", 2, K::TextField, 396, 112, 60, 22, "", true },
    { "EditField2", 3, K::TextField, 68, 147, 25, 22, "", true },
    { "EditField3", 3, K::TextField, 136, 146, 25, 22, "", true },
    { "EditField4", 3, K::TextField, 396, 147, 60, 22, "", true },
    // Oxidant species 5-8, highest state first
    { "EditField1", 5, K::TextField, 177, 195, 60, 22, "", true },
    { "EditField1", 6, K::TextField, 250, 195, 60, 22, "", true },
    { "EditField1", 7, K::TextField, 323, 195, 60, 22, "", true },
    // ---- oxidant block and the row signs ----
    { "EditField1", 8, K::TextField, 396, 195, 60, 22, "", true },
    // Oxidant concentration, mol/L (> 0)
    { "EditField8", -1, K::TextField, 376, 223, 80, 22, "", true },
    // Oxidant half reactions 4-6 (electrons, H+ coefficient, E° volts), row 4
    // joining the oxidant's two lowest states
    { "EditField2", 4, K::TextField, 68, 255, 25, 22, "", true },
    { "EditField3", 4, K::TextField, 136, 255, 25, 22, "", true },
    { "EditField4", 4, K::TextField, 396, 255, 60, 22, "", true },
    { "EditField2", 5, K::TextField, 68, 290, 25, 22, "", true },
    { "EditField3", 5, K::TextField, 136, 290, 25, 22, "", true },
    { "EditField4", 5, K::TextField, 396, 290, 60, 22, "", true },
    { "EditField2", 6, K::TextField, 68, 325, 25, 22, "", true },
    { "EditField3", 6, K::TextField, 136, 325, 25, 22, "", true },
    { "EditField4", 6, K::TextField, 396, 325, 60, 22, "", true },
    // The fixed "+" and "E° =" between the fields of the half-reaction rows
    { "StaticText2", -1, K::Label, 122, 77, 10, 20, "+", true },
    { "StaticText3", -1, K::Label, 122, 112, 10, 20, "+", true },
    { "StaticText38", -1, K::Label, 55, 77, 10, 20, "+", true },
    { "StaticText39", -1, K::Label, 55, 112, 10, 20, "+", true },
    { "StaticText21", -1, K::Label, 366, 77, 30, 20, E0, true },
    { "StaticText50", -1, K::Label, 366, 112, 30, 20, E0, true },
    // Heading of the oxidant block
    { "StaticText58", -1, K::Label, 4, 195, 170, 20, "Oxidant (gets reduced)", true, Bold, 11 },
    { "StaticText61", -1, K::Label, 122, 147, 10, 20, "+", true },
    { "StaticText63", -1, K::Label, 55, 147, 10, 20, "+", true },
    { "StaticText64", -1, K::Label, 366, 147, 30, 20, E0, true },
    // Oxidant's role: 0 titrant, 1 analyte (follows PopupMenu1)
    { "PopupMenu2", -1, K::PopupMenu, 6, 223, 132, 20, "titrant (buret)\r\nanalyte (flask)", true },
    // Unit of the oxidant concentration
    { "StaticText65", -1, K::Label, 317, 223, 54, 20, "mol/L", true, Right },
    { "StaticText66", -1, K::Label, 122, 255, 10, 20, "+", true },
    { "StaticText67", -1, K::Label, 122, 290, 10, 20, "+", true },
    { "StaticText70", -1, K::Label, 55, 255, 10, 20, "+", true },
    { "StaticText71", -1, K::Label, 55, 290, 10, 20, "+", true },
    { "StaticText72", -1, K::Label, 366, 255, 30, 20, E0, true },
    { "StaticText73", -1, K::Label, 366, 290, 30, 20, E0, true },
    { "StaticText74", -1, K::Label, 122, 325, 10, 20, "+", true },
    // ---- row 6 signs, water coefficients, headings, buttons and notes ----
    { "StaticText76", -1, K::Label, 55, 325, 10, 20, "+", true },
    { "StaticText77", -1, K::Label, 366, 325, 30, 20, E0, true },
    // "<": store, edit the series before
    { "PushButton2", -1, K::PushButton, 321, 438, 30, 22, "<", false },
    // ">": store, edit the series after
    { "PushButton3", -1, K::PushButton, 422, 438, 30, 22, ">", false },
    // Opens the help window
    { "BevelButtonHelp", -1, K::PushButton, 367, 467, 45, 20, "help", true },
    // How species names are formatted
    { "StaticText48", -1, K::Label, 10, 359, 180, 55,
        "Numbers will be subscripted \r\nexcept those after + or - \r\nwhich will be "
        "superscripted.",
        true, Multiline, 11 },
    // Instruction of the reductant species
    { "StaticText49", -1, K::Label, 179, 3, 280, 13,
        "List species from lowest to highest oxidation state.", true, Multiline, 11 },
    // Instruction of the oxidant species
    { "StaticText79", -1, K::Label, 179, 181, 280, 13,
        "List species from highest to lowest oxidation state.", true, Multiline, 11 },
    // EditField10 1-6: the H2O coefficient of each half reaction, with its "+"
    { "EditField10", 1, K::TextField, 284, 77, 25, 22, "", true },
    { "EditField10", 2, K::TextField, 284, 112, 25, 22, "", true },
    { "EditField10", 3, K::TextField, 284, 147, 25, 22, "", true },
    { "EditField10", 4, K::TextField, 284, 255, 25, 22, "", true },
    { "EditField10", 5, K::TextField, 284, 290, 25, 22, "", true },
    { "EditField10", 6, K::TextField, 284, 325, 25, 22, "", true },
    { "Label1", -1, K::Label, 270, 77, 10, 20, "+", true },
    { "Label2", -1, K::Label, 270, 112, 10, 20, "+", true },
    { "Label01", -1, K::Label, 270, 147, 10, 20, "+", true },
    { "Label02", -1, K::Label, 270, 255, 10, 20, "+", true },
    { "Label03", -1, K::Label, 270, 290, 10, 20, "+", true },
    { "Label04", -1, K::Label, 270, 325, 10, 20, "+", true },
    { "PushButton1", -1, K::PushButton, 348, 365, 80, 20, "Close", true }, // Closes the dialog
    // Stores the series and redraws (Enter)
    { "PushButton4", -1, K::PushButton, 348, 396, 80, 20, "Apply", true, Default },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 335, 416, 109, 15, "(keyboard = enter)", true, Centred, 10 },
    // Never shown: the data note names the example
    { "LabelExample", -1, K::Label, 83, 487, 374, 16, "Identify example", false, Plain, 10 },
    // Headings of the two half-reaction blocks
    { "StaticText56", -1, K::Label, 177, 47, 140, 20, "Reduction half reactions", true, Plain, 11 },
    { "StaticText57", -1, K::Label, 177, 224, 135, 20, "Reduction half reactions", true, Plain,
        11 },
    // Fills in the first example
    { "BevelButtonExample1", -1, K::PushButton, 83, 467, 80, 20, "example 1", true },
    // Warns while "mL" is ticked and the initial volume is missing, or why
    // a half reaction is refused: under the volume's field, left of
    // "(keyboard = enter)"
    { "Label3", -1, K::Label, 177, 419, 160, 25, "Initial volume required", false,
        Bold | Multiline | Warning },
    // Applies, then adds the series to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 411, 467, 45, 20, "keep", true },
    // Shown while the x axis is the fraction titrated
    { "Label10", -1, K::Label, 163, 400, 183, 15, "Graph shows fraction titrated", false, Plain,
        12 },
    // Stacked type: the series differ in pH, which the plot sets
    { "StaticText4", -1, K::Label, 211, 357, 130, 35, "pH will vary\r\n(see key on plot)", false,
        Multiline | Centred },
    // Fills in the second example
    { "BevelButtonExample2", -1, K::PushButton, 163, 467, 80, 20, "example 2", true },
    // Ticked: the x axis is the volume added in mL (xinml 1), else the fraction titrated
    { "CheckboxmL", -1, K::CheckBox, 6, 413, 48, 20, "mL", true },
};

#undef E0

// The text fields in tab order: each block's species, its concentration,
// then row by row electrons, H+, H2O and E°; then pH, volume and reference.
const std::pair<const char*, int> taborder[] = {
    { "EditField1", 1 },
    { "EditField1", 2 },
    { "EditField1", 3 },
    { "EditField1", 4 },
    { "EditField7", -1 },
    { "EditField2", 1 },
    { "EditField3", 1 },
    { "EditField10", 1 },
    { "EditField4", 1 },
    { "EditField2", 2 },
    { "EditField3", 2 },
    { "EditField10", 2 },
    { "EditField4", 2 },
    { "EditField2", 3 },
    { "EditField3", 3 },
    { "EditField10", 3 },
    { "EditField4", 3 },
    { "EditField1", 5 },
    { "EditField1", 6 },
    { "EditField1", 7 },
    { "EditField1", 8 },
    { "EditField8", -1 },
    { "EditField2", 4 },
    { "EditField3", 4 },
    { "EditField10", 4 },
    { "EditField4", 4 },
    { "EditField2", 5 },
    { "EditField3", 5 },
    { "EditField10", 5 },
    { "EditField4", 5 },
    { "EditField2", 6 },
    { "EditField3", 6 },
    { "EditField10", 6 },
    { "EditField4", 6 },
    { "EditField5", -1 },
    { "EditField9", -1 },
    { "EditField6", -1 },
};

} // namespace

std::span<const ControlSpec> WindowR::controltable()
{
    return rows;
}

void WindowR::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    VEMRA_BIND(c, GroupBox2);
    VEMRA_BIND(c, EditField5);
    VEMRA_BIND(c, EditField7);
    VEMRA_BIND(c, EditField9);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, LabelOverlay);
    VEMRA_BIND(c, PopupMenu1);
    VEMRA_BIND(c, StaticText60);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample3);
    VEMRA_BIND(c, EditField6);
    VEMRA_BIND(c, EditField8);
    VEMRA_BIND(c, PopupMenu2);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, PushButton3);
    VEMRA_BIND(c, BevelButtonHelp);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, BevelButtonExample1);
    VEMRA_BIND(c, Label3);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, Label10);
    VEMRA_BIND(c, StaticText4);
    VEMRA_BIND(c, BevelButtonExample2);
    VEMRA_BIND(c, CheckboxmL);
    for (int i = 1; i <= 8; ++i)
        EditField1[i] = c.get<QLineEdit>(QStringLiteral("EditField1"), i);
    for (int r = 1; r <= 6; ++r) {
        EditField2[r] = c.get<QLineEdit>(QStringLiteral("EditField2"), r);
        EditField3[r] = c.get<QLineEdit>(QStringLiteral("EditField3"), r);
        EditField4[r] = c.get<QLineEdit>(QStringLiteral("EditField4"), r);
        EditField10[r] = c.get<QLineEdit>(QStringLiteral("EditField10"), r);
    }

    QWidget* previous = nullptr;
    for (const auto& [name, index] : taborder) {
        QWidget* w = c.get<QLineEdit>(QString::fromLatin1(name), index);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void WindowR::bindhandlers()
{
    for (int i = 1; i <= 8; ++i) {
        QLineEdit* field = EditField1[i];
        connect(field, &QLineEdit::textChanged, this,
            [this, field](const QString&) { EditField1_TextChanged(field); });
    }
    // A row chosen by the user or set by code raises the handler; setting
    // the row a menu already shows raises nothing, which ends the exchange
    // between the two role menus after one round.
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this,
        [this](int) { PopupMenu1_SelectionChanged(); });
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowR::BevelButtonClear_Pressed);
    connect(
        BevelButtonExample3, &QPushButton::clicked, this, &WindowR::BevelButtonExample3_Pressed);
    connect(PopupMenu2, &QComboBox::currentIndexChanged, this,
        [this](int) { PopupMenu2_SelectionChanged(); });
    connect(PushButton2, &QPushButton::clicked, this, &WindowR::PushButton2_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowR::PushButton3_Pressed);
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowR::BevelButtonHelp_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &WindowR::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowR::PushButton4_Pressed);
    connect(
        BevelButtonExample1, &QPushButton::clicked, this, &WindowR::BevelButtonExample1_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowR::BevelButtonKeep_Pressed);
    connect(
        BevelButtonExample2, &QPushButton::clicked, this, &WindowR::BevelButtonExample2_Pressed);
    connect(CheckboxmL, &QCheckBox::toggled, this, &WindowR::CheckboxmL_ValueChanged);
}
