#include "core/plottypes.h"
#include "ui/common/mirror.h"
#include "ui/common/textfit.h"
#include "ui/dialogs/acidbase/windowka.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using K = ControlKind;
using namespace look;

// The examples key: each entry is pushed onto its own line of the 145-pixel
// box by a run of blanks. The window paints the key itself; this label only
// keeps its place.
const char examplekey[]
    = "Examples"
      "                                                            H3PO4: 0,0"
      "                                                        K2HPO4: 0,2"
      "                                                         NH4Cl: 1,-1"
      "                                                                   NH3: 1,0"
      "                                                                          H3NCH2COO: 1,0"
      "\r\nHCl: 0,-1\r\nNaOH: 0,1";

// name, index, kind, left, top, width, height, caption, visible, look, pixels, group
const ControlSpec rows[] = {
    // Caption of EditField1: the total acid, the initial analyte, or (stacked type)
    // that titrant and analyte share one concentration
    { "StaticText1", -1, K::Label, 214, 48, 144, 105, "Total acid, mol/L", false, Multiline },
    // Series navigation "<" ">" (overlay mode)
    { "GroupBox2", -1, K::GroupBox, 215, 437, 141, 31, "", false },
    // "<": store, edit the series before
    { "PushButton2", -1, K::PushButton, 217, 439, 30, 22, "<", false, Plain, 0, "GroupBox2" },
    // ">": store, edit the series after
    { "PushButton3", -1, K::PushButton, 322, 439, 30, 22, ">", false, Plain, 0, "GroupBox2" },
    // Titrations: the titrant, RadioButton1 0 strong acid / 1 strong base (titrantkind
    // -1 / 1); Solve types: the plot style, 0 distribution / 1 log conc
    { "GroupBox1", -1, K::GroupBox, 7, 422, 205, 46, "Titrate with", false },
    { "RadioButton1", 0, K::RadioButton, 12, 442, 100, 19, "strong acid", false, Selected, 0,
        "GroupBox1" },
    { "RadioButton1", 1, K::RadioButton, 113, 442, 100, 19, "strong base", false, Plain, 0,
        "GroupBox1" },
    // Empties the constants and concentrations
    { "BevelButtonClear", -1, K::PushButton, 230, 473, 50, 20, "clear", true },
    // Fills in the second example
    { "BevelButtonExample2", -1, K::PushButton, 78, 473, 77, 20, "example 2", true },
    // Opens the help window
    { "BevelButtonHelp", -1, K::PushButton, 279, 473, 45, 20, "help", true },
    // Draw the water (Kw) lines (plotkw 0/1)
    { "CheckboxKw", -1, K::CheckBox, 80, 277, 20, 20, "", false },
    // Initial volume in the flask, mL (with "mL")
    { "EditField12", -1, K::TextField, 214, 212, 80, 22, "", false },
    // Caption of the initial volume
    { "StaticText15", -1, K::Label, 214, 188, 131, 20, "Initial volume, mL", false },
    // Solve pH: the chosen pH; metal-ligand types: the fixed pH at which the ligand's
    // protonation is taken
    { "EditField11", -1, K::TextField, 214, 177, 80, 22, "", false },
    // Caption: "Chosen pH" or "Fixed pH"
    { "StaticText13", -1, K::Label, 214, 153, 134, 20, "Chosen pH", false },
    // Titrant concentration, mol/L (> 0)
    { "EditField8", -1, K::TextField, 214, 142, 80, 22, "", false },
    // Caption of the titrant
    { "StaticText9", -1, K::Label, 214, 118, 126, 20, "Titrant, mol/L", false },
    // EditField2 0..5: the acid's Ka1..Ka6 (or log Ka) of the edited series; blank =
    // no such step
    { "EditField2", 0, K::TextField, 70, 37, 80, 22, "", true },
    { "EditField2", 1, K::TextField, 70, 72, 80, 22, "", true },
    { "EditField2", 2, K::TextField, 70, 107, 80, 22, "", true },
    { "EditField2", 3, K::TextField, 70, 142, 80, 22, "", true },
    { "EditField2", 4, K::TextField, 70, 177, 80, 22, "", true },
    { "EditField2", 5, K::TextField, 70, 212, 80, 22, "", true },
    // Water ion product of the series: log Kw or Kw
    { "EditFieldKw", -1, K::TextField, 70, 246, 100, 22, "", true },
    // Davies activity corrections (activity 0/1)
    { "Checkboxf", -1, K::CheckBox, 200, 277, 35, 20, "f", true, Italic },
    // Charge on the fully protonated species (an integer)
    { "EditField9", -1, K::TextField, 160, 333, 37, 22, "0", false },
    // Metal-ligand types: the fraction of the ligand fully deprotonated at the fixed pH
    { "StaticText14", -1, K::Label, 15, 366, 316, 20, "Fraction fully deprotonated =", false,
        Bold | Multiline },
    // Caption of EditField13: the ionic strength I, mol/L (>= 0), shown with "f"
    { "StaticText20", -1, K::Label, 15, 387, 90, 40, "Chosen ionic\r\nstrength", false,
        Right | Multiline },
    { "EditField13", -1, K::TextField, 110, 395, 87, 22, "0", false },
    // Caption of EditField9
    { "StaticText11", -1, K::Label, 15, 325, 140, 40, "Charge on the fully \r\nprotonated species",
        false, Right | Multiline },
    // Constants typed as log K (kalog 1), else as K
    { "CheckboxLogK", -1, K::CheckBox, 13, 277, 66, 20, "Log K", true },
    // Captions of EditFieldKw and EditField2 5..0 ("Log Ka6".."Log Ka1", or "Ka")
    { "StaticText17", -1, K::Label, 15, 246, 52, 20, "Log Kw", false, Bold },
    { "StaticText7", -1, K::Label, 15, 212, 52, 20, "Log Ka6", false },
    { "StaticText6", -1, K::Label, 15, 177, 52, 20, "Log Ka5", false },
    { "StaticText5", -1, K::Label, 15, 142, 52, 20, "Log Ka4", false },
    { "StaticText4", -1, K::Label, 15, 107, 52, 20, "Log Ka3", false },
    { "StaticText3", -1, K::Label, 15, 72, 52, 20, "Log Ka2", false },
    { "StaticText2", -1, K::Label, 15, 37, 52, 20, "Log Ka1", false },
    // Heading of the constants
    { "StaticText8", -1, K::Label, 9, 6, 358, 20,
        "K values (may use E notation, leave blank if no value)", true },
    // Charge of the spectator ion that comes with the acid (an integer), and its caption
    { "EditField10", -1, K::TextField, 160, 365, 37, 22, "0", false },
    { "StaticText10", -1, K::Label, 15, 365, 140, 22, "Spectator ion charge", false,
        Right | Multiline },
    // Never shown: the data note names the example
    { "LabelExample", -1, K::Label, 80, 495, 283, 12, "identify example", false, Plain, 10 },
    // Add the buffer-capacity curve (plotbuffer 0/1)
    { "CheckboxBuffer", -1, K::CheckBox, 13, 301, 197, 20, "Plot buffer capacity", true },
    // X axis: volume added in mL (xinml 1), else fraction titrated
    { "CheckboxmL", -1, K::CheckBox, 153, 277, 46, 20, "mL", false },
    // Keeps the place of the examples key; the window paints the key
    { "StaticText12", -1, K::Label, 211, 318, 145, 118, examplekey, false, Multiline, 11 },
    { "PushButton1", -1, K::PushButton, 245, 246, 80, 20, "Close", true }, // Closes the dialog
    // Stores the series and redraws (Enter)
    { "PushButton4", -1, K::PushButton, 245, 277, 80, 20, "Apply", true, Default },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 232, 297, 109, 15, "(keyboard = enter)", true, Centred, 10 },
    // Applies, then adds the series to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 323, 473, 45, 20, "keep", true },
    // Warnings: Label4 no total acid, Label5 no titrant concentration
    { "Label4", -1, K::Label, 215, 95, 154, 21, "mol/L required", false,
        Bold | Multiline | Warning },
    { "Label5", -1, K::Label, 214, 166, 154, 21, "mol/L required", false,
        Bold | Multiline | Warning },
    { "Label8", -1, K::Label, 101, 277, 50, 20, "Plot Kw", false }, // Caption of CheckboxKw
    // Shown while a titration's x axis is the fraction titrated
    { "Label9", -1, K::Label, 182, 216, 188, 15, "Graph shows fraction titrated", false, Plain,
        12 },
    // Shown while the buffer dialog sets the pH
    { "Label10", -1, K::Label, 173, 199, 193, 25, "Solution pH controlled by buffer.", false,
        Centred, 10 },
    // Total acid (analyte), mol/L (> 0)
    { "EditField1", -1, K::TextField, 214, 72, 80, 22, "", false },
    // Warns that a log Ka1 above 0 is unusual; clear of the heading above
    // it, also in the larger font a GTK theme gives
    { "Label3", -1, K::Label, 173, 23, 197, 34, "Log Ka are usually negative ", false,
        Bold | Centred | Warning },
    // Fills in the first example
    { "BevelButtonExample1", -1, K::PushButton, 2, 473, 77, 20, "example 1", true },
    // Fills in the third example
    { "BevelButtonExample3", -1, K::PushButton, 154, 473, 77, 20, "example 3", true },
    // "Equilibrium series n of m", shown with the navigation
    { "LabelOverlay", -1, K::Label, 248, 440, 72, 30, "Equilibrium \r\nseries x of x", false,
        Centred | Multiline, 10 },
    // Solve pH: applies and opens the fraction table
    { "PushButton6", -1, K::PushButton, 235, 442, 100, 20, "Show Table", false, Bold },
    // Our own warning under the pH field: a typed pH whose [H+] is 0 or not
    // finite is refused.
    { "LabelpH", -1, K::Label, 214, 200, 154, 21, "pH out of range", false,
        Bold | Multiline | Warning },
};

} // namespace

std::span<const ControlSpec> WindowKa::controltable()
{
    return rows;
}

void WindowKa::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, GroupBox2);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, PushButton3);
    VEMRA_BIND(c, GroupBox1);
    for (int i = 0; i < 2; ++i)
        RadioButton1[i] = c.get<QRadioButton>(QStringLiteral("RadioButton1"), i);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample2);
    VEMRA_BIND(c, BevelButtonHelp);
    VEMRA_BIND(c, CheckboxKw);
    VEMRA_BIND(c, EditField12);
    VEMRA_BIND(c, StaticText15);
    VEMRA_BIND(c, EditField11);
    // The chosen pH of the fraction table in the acid-base types; in the
    // metal-ligand types the field is the ligand acid's fixed pH instead.
    mirror::declare(mirror::Group::ChosenValue, EditField11, mirror::Copy::Live,
        { [] { return plottypes::family(M.plottype) == plottypes::Family::AcidBase; }, {} });
    VEMRA_BIND(c, StaticText13);
    VEMRA_BIND(c, EditField8);
    VEMRA_BIND(c, StaticText9);
    for (int i = 0; i < 6; ++i)
        EditField2[i] = c.get<QLineEdit>(QStringLiteral("EditField2"), i);
    VEMRA_BIND(c, EditFieldKw);
    VEMRA_BIND(c, Checkboxf);
    VEMRA_BIND(c, EditField9);
    VEMRA_BIND(c, StaticText14);
    VEMRA_BIND(c, StaticText20);
    VEMRA_BIND(c, EditField13);
    mirror::declare(mirror::Group::IonicStrength, EditField13, mirror::Copy::Live);
    VEMRA_BIND(c, StaticText11);
    VEMRA_BIND(c, CheckboxLogK);
    VEMRA_BIND(c, StaticText17);
    VEMRA_BIND(c, StaticText7);
    VEMRA_BIND(c, StaticText6);
    VEMRA_BIND(c, StaticText5);
    VEMRA_BIND(c, StaticText4);
    VEMRA_BIND(c, StaticText3);
    VEMRA_BIND(c, StaticText2);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, EditField10);
    VEMRA_BIND(c, StaticText10);
    VEMRA_BIND(c, LabelExample);
    VEMRA_BIND(c, CheckboxBuffer);
    VEMRA_BIND(c, CheckboxmL);
    VEMRA_BIND(c, StaticText12);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, Label4);
    VEMRA_BIND(c, Label5);
    VEMRA_BIND(c, Label8);
    VEMRA_BIND(c, Label9);
    VEMRA_BIND(c, Label10);
    VEMRA_BIND(c, EditField1);
    // The fraction table's total in the acid-base types; in the metal-ligand
    // types the field is the ligand acid's, not the metal's the table shows.
    mirror::declare(mirror::Group::TotalConcentration, EditField1, mirror::Copy::Live,
        { [] { return plottypes::family(M.plottype) == plottypes::Family::AcidBase; }, {} });
    VEMRA_BIND(c, Label3);
    // Its bold line whole where a larger desktop font would cut it.
    fitcaption(Label3, Label3->text());
    VEMRA_BIND(c, BevelButtonExample1);
    VEMRA_BIND(c, BevelButtonExample3);
    VEMRA_BIND(c, LabelOverlay);
    VEMRA_BIND(c, PushButton6);
    VEMRA_BIND(c, LabelpH);

    // Tab order: the text fields only, in this sequence (hidden ones are skipped).
    QWidget* order[] = { EditField1, EditField8, EditField11, EditField12, EditField2[0],
        EditField2[1], EditField2[2], EditField2[3], EditField2[4], EditField2[5], EditFieldKw,
        EditField9, EditField10, EditField13 };
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowKa::bindhandlers()
{
    connect(PushButton2, &QPushButton::clicked, this, &WindowKa::PushButton2_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowKa::PushButton3_Pressed);
    // A change of selection unchecks one member and checks the other; the
    // handler runs once, for the member that becomes selected.
    for (QRadioButton* r : RadioButton1)
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                RadioButton1_ValueChanged(r);
        });
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowKa::BevelButtonClear_Pressed);
    connect(
        BevelButtonExample2, &QPushButton::clicked, this, &WindowKa::BevelButtonExample2_Pressed);
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowKa::BevelButtonHelp_Pressed);
    connect(CheckboxKw, &QCheckBox::toggled, this, &WindowKa::CheckboxKw_ValueChanged);
    connect(EditField11, &QLineEdit::textChanged, this, &WindowKa::EditField11_TextChanged);
    connect(Checkboxf, &QCheckBox::toggled, this, &WindowKa::Checkboxf_ValueChanged);
    connect(EditField13, &QLineEdit::textChanged, this, &WindowKa::EditField13_TextChanged);
    connect(CheckboxLogK, &QCheckBox::toggled, this, &WindowKa::CheckboxLogK_ValueChanged);
    connect(CheckboxBuffer, &QCheckBox::toggled, this, &WindowKa::CheckboxBuffer_ValueChanged);
    connect(CheckboxmL, &QCheckBox::toggled, this, &WindowKa::CheckboxmL_ValueChanged);
    connect(PushButton1, &QPushButton::clicked, this, &WindowKa::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowKa::PushButton4_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowKa::BevelButtonKeep_Pressed);
    connect(EditField1, &QLineEdit::textChanged, this, &WindowKa::EditField1_TextChanged);
    connect(
        BevelButtonExample1, &QPushButton::clicked, this, &WindowKa::BevelButtonExample1_Pressed);
    connect(
        BevelButtonExample3, &QPushButton::clicked, this, &WindowKa::BevelButtonExample3_Pressed);
    connect(PushButton6, &QPushButton::clicked, this, &WindowKa::PushButton6_Pressed);
}
