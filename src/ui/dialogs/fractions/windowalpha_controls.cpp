#include "ui/common/mirror.h"
#include "ui/dialogs/fractions/windowalpha.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    // The table: fraction column and concentration column, row r at 77 + 30 r.
    // EditField1 0..7: the fraction (0..1) of the species with r protons lost or
    // ligands bound; EditField2 0..7: its concentration, mol/L (both shown, not typed)
    { "EditField1", 0, K::TextField, 50, 77, 120, 22, "", true },
    { "EditField1", 1, K::TextField, 50, 107, 120, 22, "", true },
    { "EditField1", 2, K::TextField, 50, 137, 120, 22, "", true },
    { "EditField1", 3, K::TextField, 50, 167, 120, 22, "", true },
    { "EditField1", 4, K::TextField, 50, 197, 120, 22, "", true },
    { "EditField1", 5, K::TextField, 50, 227, 120, 22, "", true },
    { "EditField1", 6, K::TextField, 50, 257, 120, 22, "", true },
    { "EditField1", 7, K::TextField, 50, 287, 120, 22, "", true },
    { "EditField2", 0, K::TextField, 226, 77, 120, 22, "", true },
    { "EditField2", 1, K::TextField, 226, 107, 120, 22, "", true },
    { "EditField2", 2, K::TextField, 226, 137, 120, 22, "", true },
    { "EditField2", 3, K::TextField, 226, 167, 120, 22, "", true },
    { "EditField2", 4, K::TextField, 226, 197, 120, 22, "", true },
    { "EditField2", 5, K::TextField, 226, 227, 120, 22, "", true },
    { "EditField2", 6, K::TextField, 226, 257, 120, 22, "", true },
    { "EditField2", 7, K::TextField, 226, 287, 120, 22, "", true },
    // Row digits that stay hidden: the paint draws the row labels itself.
    // StaticText2 has no members 0 and 1; its 7 and 8 stand in rows 0 and 1.
    { "StaticText1", 0, K::Label, 22, 79, 30, 20, "0", false },
    { "StaticText2", 2, K::Label, 194, 139, 30, 20, "2", false },
    { "StaticText2", 3, K::Label, 194, 169, 30, 20, "3", false },
    { "StaticText2", 4, K::Label, 194, 199, 30, 20, "4", false },
    { "StaticText2", 5, K::Label, 194, 229, 30, 20, "5", false },
    { "StaticText2", 6, K::Label, 194, 259, 30, 20, "6", false },
    { "StaticText1", 1, K::Label, 22, 109, 32, 20, "1", false },
    { "StaticText1", 2, K::Label, 22, 139, 30, 20, "2", false },
    { "StaticText1", 3, K::Label, 22, 169, 30, 20, "3", false },
    { "StaticText1", 4, K::Label, 22, 199, 30, 20, "4", false },
    { "StaticText1", 5, K::Label, 22, 229, 30, 20, "5", false },
    { "StaticText1", 6, K::Label, 22, 259, 30, 20, "6", false },
    { "StaticText2", 7, K::Label, 194, 79, 30, 20, "0", false },
    { "StaticText2", 8, K::Label, 194, 109, 30, 20, "1", false },

    // Summary captions, right-aligned in a column ending at x = 120.
    { "StaticText6", -1, K::Label, 20, 355, 100, 20, "Protons lost", true, Right },
    { "StaticText7", -1, K::Label, 20, 385, 100, 20, "Total L", false, Right },
    { "StaticText8", -1, K::Label, 20, 415, 100, 20, "Uncomplexed L", false, Right },
    { "StaticText9", -1, K::Label, 20, 443, 100, 20, "[L]", false, Right },
    // Beside the ionic strength: edits apply at once
    { "Label3", -1, K::Label, 265, 465, 36, 36, "Live Edit", false, Multiline },
    // Caption of EditField4: "Total A" or "Total M"
    { "StaticText4", -1, K::Label, 226, 7, 119, 20, "Total A, mol/L", true },
    // Caption of EditField3: the chosen pH or pL
    { "StaticText3", -1, K::Label, 50, 7, 124, 20, "Chosen pH", true },
    // Caption of EditField5 (acid: dissociation function; metal: formation function)
    { "StaticText5", -1, K::Label, 20, 318, 100, 34, "Dissociation Function, Do", true,
        Multiline | Right },
    // Beside EditField3: edits apply at once
    { "Label1", -1, K::Label, 140, 24, 36, 36, "Live Edit", true, Multiline },
    // Beside EditField4: edits apply at once
    { "Label2", -1, K::Label, 316, 24, 36, 36, "Live Edit", true, Multiline },
    // Results: EditField5 the dissociation or formation function; EditField6 protons lost
    // or ligands gained per formula unit; metal: EditField7 total L, EditField8
    // uncomplexed L, EditField9 free [L], mol/L; acid with "f": EditField8 the pH, the
    // -log of the H+ activity
    { "EditField5", -1, K::TextField, 133, 325, 120, 22, "", true },
    { "EditField6", -1, K::TextField, 133, 354, 120, 22, "", true },
    { "EditField7", -1, K::TextField, 133, 384, 120, 22, "", false },
    { "EditField8", -1, K::TextField, 133, 414, 120, 22, "", false },
    { "EditField9", -1, K::TextField, 133, 442, 120, 22, "", false },
    // The chosen pH (acid) or pL (metal)
    { "EditField3", -1, K::TextField, 50, 31, 80, 22, "", true },
    { "EditField4", -1, K::TextField, 226, 31, 80, 22, "", true }, // Total acid or metal, mol/L
    { "PushButton1", -1, K::PushButton, 266, 341, 80, 20, "Close", true }, // Closes the table
    // Adds the table to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 309, 471, 50, 20, "keep", true },
    // Caption of Editfield10
    { "StaticText10", -1, K::Label, 20, 464, 100, 34, "Chosen ionic\r\nstrength", false, Right },
    // Ionic strength I, mol/L (>= 0; with "f")
    { "Editfield10", -1, K::TextField, 133, 471, 120, 22, "", false },
    // Widened to the left (from 105, 260 wide) so that the longest note fits
    // in the program's font; its right edge stays where it was.
    { "LabelExample", -1, K::Label, 5, 497, 360, 12, "See menu Definitions/fractions for details.",
        true, Right, 10 },
    // Metal: says the free ligand was taken as not protonated (fraction 1)
    { "StaticText11", -1, K::Label, 256, 417, 114, 47,
        "Fraction free ligand\r\nfully deprotonated\r\nwas chosen as 1.", false, Multiline, 11 },
    // Our own warning under the chosen-value field, above the first row,
    // below the two lines of "Live Edit" in a GTK theme's larger font.
    { "LabelpH", -1, K::Label, 50, 56, 170, 20, "pH out of range", false, Bold | Warning },
};

} // namespace

std::span<const ControlSpec> WindowAlpha::controltable()
{
    return rows;
}

void WindowAlpha::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    for (int i = 0; i < 8; ++i) {
        EditField1[i] = c.get<QLineEdit>(QStringLiteral("EditField1"), i);
        EditField2[i] = c.get<QLineEdit>(QStringLiteral("EditField2"), i);
    }
    for (int i = 0; i <= 6; ++i)
        StaticText1[i] = c.get<QLabel>(QStringLiteral("StaticText1"), i);
    for (int i = 2; i <= 8; ++i)
        StaticText2[i] = c.get<QLabel>(QStringLiteral("StaticText2"), i);
    VEMRA_BIND(c, StaticText6);
    VEMRA_BIND(c, StaticText7);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, StaticText9);
    VEMRA_BIND(c, Label3);
    VEMRA_BIND(c, StaticText4);
    VEMRA_BIND(c, StaticText3);
    VEMRA_BIND(c, StaticText5);
    VEMRA_BIND(c, Label1);
    VEMRA_BIND(c, Label2);
    VEMRA_BIND(c, EditField5);
    VEMRA_BIND(c, EditField6);
    VEMRA_BIND(c, EditField7);
    VEMRA_BIND(c, EditField8);
    VEMRA_BIND(c, EditField9);
    VEMRA_BIND(c, EditField3);
    // The chosen value: pH in the acid mode, pL in the metal mode.
    mirror::declare(mirror::Group::ChosenValue, EditField3, mirror::Copy::Live,
        { [] { return mode() != Mode::None; }, {} });
    VEMRA_BIND(c, EditField4);
    // The total: of the acid in the acid mode, of the metal in the metal mode.
    mirror::declare(mirror::Group::TotalConcentration, EditField4, mirror::Copy::Live,
        { [] { return mode() != Mode::None; }, {} });
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, StaticText10);
    VEMRA_BIND(c, Editfield10);
    mirror::declare(mirror::Group::IonicStrength, Editfield10, mirror::Copy::Live);
    VEMRA_BIND(c, LabelExample);
    VEMRA_BIND(c, StaticText11);
    VEMRA_BIND(c, LabelpH);

    // The "Live Edit" marks are drawn dimmed.
    for (QLabel* mark : { Label1, Label2, Label3 })
        mark->setEnabled(false);

    // Tab order: the inputs, the table row by row, the summary fields.
    std::vector<QWidget*> order { EditField3, EditField4 };
    for (int i = 0; i < 8; ++i) {
        order.push_back(EditField1[i]);
        order.push_back(EditField2[i]);
    }
    for (QWidget* w : { EditField5, EditField6, EditField7, EditField8, EditField9, Editfield10 })
        order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowAlpha::bindhandlers()
{
    connect(EditField3, &QLineEdit::textChanged, this, &WindowAlpha::EditField3_TextChanged);
    connect(EditField4, &QLineEdit::textChanged, this, &WindowAlpha::EditField4_TextChanged);
    connect(PushButton1, &QPushButton::clicked, this, &WindowAlpha::PushButton1_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowAlpha::BevelButtonKeep_Pressed);
    connect(Editfield10, &QLineEdit::textChanged, this, &WindowAlpha::Editfield10_TextChanged);
    connect(
        Editfield10, &QLineEdit::editingFinished, this, &WindowAlpha::Editfield10_EditingFinished);
}
