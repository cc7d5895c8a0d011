#include "ui/common/mirror.h"
#include "ui/dialogs/masterion/windowk.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

using K = ControlKind;
using namespace look;

constexpr const char* hint48 = "Numbers in names will be subscripted \r\n"
                               "except those after + or - which will be \r\n"
                               "superscripted and used for ion charges.";

// Tops of the species rows: the number and name fields, and the raised
// constant and exponent fields.
int nametop(int j)
{
    return j == 0 ? 90 : 91 + 35 * j;
}
int raisedtop(int j)
{
    return 80 + 35 * j;
}

// One row field of set `name` for row j.
ControlSpec rowfield(const char* name, int j)
{
    const std::string set(name);
    // Species row j 0..9 reads [name] = K x [X]^a x [C]^b.
    // EditField1: the species' number in the distribution (a count, shown in distribution types)
    if (set == "EditField1")
        return { name, j, K::TextField, 11, nametop(j), 20, 22, "", true };
    // EditField2: the species name and charge (formula text)
    if (set == "EditField2")
        return { name, j, K::TextField, 62, nametop(j), 90, 22, "", true };
    // EditField3: its constant K, or log K (the exponent of 10) with "exponents" ticked
    if (set == "EditField3")
        return { name, j, K::TextField, 196, raisedtop(j), 65, 22, "", true };
    // EditField4: the exponent a of the master ion X
    if (set == "EditField4")
        return { name, j, K::TextField, 307, raisedtop(j), 50, 22, "", true };
    // EditField8: the exponent b of the second component C, shown while C is named
    return { name, j, K::TextField, 434, raisedtop(j), 50, 22, "", false };
}

std::vector<ControlSpec> buildtable()
{
    std::vector<ControlSpec> t;
    auto row = [&t](int j, std::initializer_list<const char*> sets) {
        for (const char* s : sets)
            t.push_back(rowfield(s, j));
    };
    const auto full = { "EditField1", "EditField2", "EditField3", "EditField8", "EditField4" };

    // The first group of the form.
    t.insert(t.end(),
        {
            // Series navigation, shown in overlay mode with two or more series:
            // "<" and ">" store the edited series and move one down / up.
            { "GroupBox2", -1, K::GroupBox, 218, 512, 141, 31, "", false },
            { "PushButton2", -1, K::PushButton, 220, 515, 30, 22, "<", false, Plain, 0,
                "GroupBox2" },
            { "PushButton3", -1, K::PushButton, 326, 515, 30, 22, ">", false, Plain, 0,
                "GroupBox2" },
            // Master ion X's name and charge (every series shares it).
            { "EditField5", -1, K::TextField, 116, 7, 70, 22, "", true },
            // The second component C's name and charge; empty: no C, the narrow form.
            { "EditField6", -1, K::TextField, 298, 7, 70, 22, "", true },
            // C's fixed concentration, mol/L, shown while C is named.
            { "EditField7", -1, K::TextField, 388, 7, 80, 22, "", false },
            // Plot style of the Solve types: the distribution or log-concentration variant.
            { "GroupBox1", -1, K::GroupBox, 11, 497, 190, 46, "Plot style", false },
            { "RadioButton1", 0, K::RadioButton, 17, 518, 98, 19, "distribution", false, Selected,
                0, "GroupBox1" },
            { "RadioButton1", 1, K::RadioButton, 120, 518, 82, 19, "log conc", false, Plain, 0,
                "GroupBox1" },
            // Captions of the name fields; "=" and "value" go with EditField7.
            // Their two lines stay whole and apart also in the larger font a
            // GTK theme gives ("name" would wrap away in 109 pixels).
            { "StaticText21", -1, K::Label, 5, 1, 112, 17, "Master ion name", true, Multiline },
            { "StaticText49", -1, K::Label, 80, 33, 114, 14, "Examples H+ OH- Cl-", true, Multiline,
                10 },
            { "StaticText51", -1, K::Label, 197, 1, 100, 17, "Constant name", true, Multiline },
            { "StaticText52", -1, K::Label, 287, 32, 86, 14, "Example CO2(g)", true, Multiline,
                10 },
            { "StaticText37", -1, K::Label, 371, 4, 14, 26, "=", false, Centred },
            { "StaticText38", -1, K::Label, 412, 31, 43, 14, "value", false, Multiline, 10 },
            // Empties every species row; fills the form with the example species.
            { "BevelButtonClear", -1, K::PushButton, 271, 553, 48, 20, "clear", true },
            { "BevelButtonExample", -1, K::PushButton, 206, 553, 65, 20, "example", true },
            { "StaticText22", -1, K::Label, 5, 17, 112, 17, "and charge", true, Multiline },
            { "StaticText53", -1, K::Label, 197, 17, 100, 17, "and charge", true, Multiline },
        });
    row(0, full);
    row(1, { "EditField1", "EditField2", "EditField3", "EditField8" });
    row(2, { "EditField1", "EditField2" });
    // The second group.
    row(2, { "EditField3", "EditField8", "EditField4" });
    for (int j = 3; j <= 7; ++j)
        row(j, full);
    row(8, { "EditField1", "EditField2" });
    // The third group.
    row(8, { "EditField3", "EditField8", "EditField4" });
    row(9, full);
    t.insert(t.end(),
        {
            // Column captions of the species rows; the first clear of the
            // line above it.
            { "StaticText1", -1, K::Label, 5, 53, 88, 37, "number in distribution", true,
                Multiline },
            { "StaticText9", -1, K::Label, 100, 59, 50, 20, "Name", true },
            // The fourth group.
            // How species names are formatted.
            { "StaticText48", -1, K::Label, 4, 545, 200, 43, hint48, true, Multiline, 10 },
            // Ticked: the constants are typed as log K (klog 1); else as K.
            { "CheckboxExp", -1, K::CheckBox, 188, 59, 92, 20, "exponents", true, Selected },
            // Davies activity corrections for the series (activity 0/1).
            { "Checkboxf", -1, K::CheckBox, 201, 439, 37, 20, "f", true },
            // Solve species: the chosen pX (-log[X]), shown with its caption.
            { "EditField10", -1, K::TextField, 109, 470, 80, 22, "0", false },
            { "StaticText40", -1, K::Label, 6, 472, 100, 16, "Chosen pX", false,
                Right | Multiline },
            // Ionic strength I, mol/L, >= 0 (Davies holds to 0.5); shown while "f" is ticked.
            { "Editfield9", -1, K::TextField, 109, 439, 80, 22, "0", false },
            { "StaticText39", -1, K::Label, 6, 431, 100, 38, "Chosen ionic\r\nstrength", false,
                Right | Multiline },
            // Close the dialog; Apply stores the series and redraws (also Enter).
            { "PushButton1", -1, K::PushButton, 247, 439, 80, 20, "Close", true },
            { "PushButton4", -1, K::PushButton, 247, 470, 80, 20, "Apply", true, Default },
            // The fifth group.
            // Shown while the dialog is active: Enter applies.
            { "LabelEnter", -1, K::Label, 234, 490, 109, 15, "(keyboard = enter)", true, Centred,
                10 },
        });
    row(1, { "EditField4" });
    t.insert(t.end(),
        {
            // Applies, then adds the series to the keep record.
            { "BevelButtonKeep", -1, K::PushButton, 319, 553, 48, 20, "keep", true },
            // The two separator lines are labels drawn as a line.
            { "Separator2", -1, K::Label, 42, 90, 1, 338, "", true },
            { "Separator1", -1, K::Label, 20, 50, 330, 1, "", true },
            // Solve species: applies and opens the species-concentration table.
            { "PushButton6", -1, K::PushButton, 237, 517, 100, 20, "Show Table", false, Bold },
            // "Overlay series n of m", shown with the navigation.
            { "LabelOverlay", -1, K::Label, 249, 515, 72, 30, "Overlay\r\nseries x of x", false,
                Centred | Multiline, 10 },
        });
    return t;
}

const std::vector<ControlSpec>& table()
{
    static const std::vector<ControlSpec> t = buildtable();
    return t;
}

} // namespace

std::span<const ControlSpec> WindowK::controltable()
{
    return table();
}

void WindowK::createcontrols()
{
    const Controls c = buildcontrols(this, table());
    VEMRA_BIND(c, GroupBox2);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, PushButton3);
    VEMRA_BIND(c, EditField5);
    VEMRA_BIND(c, EditField6);
    VEMRA_BIND(c, EditField7);
    VEMRA_BIND(c, GroupBox1);
    for (int i = 0; i < 2; ++i)
        RadioButton1[i] = c.get<QRadioButton>(QStringLiteral("RadioButton1"), i);
    VEMRA_BIND(c, StaticText21);
    VEMRA_BIND(c, StaticText49);
    VEMRA_BIND(c, StaticText51);
    VEMRA_BIND(c, StaticText52);
    VEMRA_BIND(c, StaticText37);
    VEMRA_BIND(c, StaticText38);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample);
    VEMRA_BIND(c, StaticText22);
    VEMRA_BIND(c, StaticText53);
    for (int j = 0; j < rowcount; ++j) {
        EditField1[j] = c.get<QLineEdit>(QStringLiteral("EditField1"), j);
        EditField2[j] = c.get<QLineEdit>(QStringLiteral("EditField2"), j);
        EditField3[j] = c.get<QLineEdit>(QStringLiteral("EditField3"), j);
        EditField8[j] = c.get<QLineEdit>(QStringLiteral("EditField8"), j);
        EditField4[j] = c.get<QLineEdit>(QStringLiteral("EditField4"), j);
    }
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, StaticText9);
    VEMRA_BIND(c, StaticText48);
    VEMRA_BIND(c, CheckboxExp);
    VEMRA_BIND(c, Checkboxf);
    VEMRA_BIND(c, EditField10);
    VEMRA_BIND(c, StaticText40);
    VEMRA_BIND(c, Editfield9);
    mirror::declare(mirror::Group::IonicStrength, Editfield9);
    VEMRA_BIND(c, StaticText39);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, BevelButtonKeep);
    Separator2 = c.get<QLabel>(QStringLiteral("Separator2"));
    Separator1 = c.get<QLabel>(QStringLiteral("Separator1"));
    VEMRA_BIND(c, PushButton6);
    VEMRA_BIND(c, LabelOverlay);

    Separator2->setFrameShape(QFrame::VLine);
    Separator1->setFrameShape(QFrame::HLine);
    for (QFrame* line : { Separator1, Separator2 }) {
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
    }

    // Tab goes through the text fields in reading order, not in the order
    // the form builds them.
    std::vector<QWidget*> order { EditField5, EditField6, EditField7 };
    for (int j = 0; j < rowcount; ++j)
        order.insert(order.end(),
            { EditField1[j], EditField2[j], EditField3[j], EditField4[j], EditField8[j] });
    order.insert(order.end(), { Editfield9, EditField10 });
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowK::bindhandlers()
{
    auto pressed = [this](QPushButton* b, void (WindowK::*handler)()) {
        connect(b, &QPushButton::clicked, this, handler);
    };
    pressed(PushButton2, &WindowK::PushButton2_Pressed);
    pressed(PushButton3, &WindowK::PushButton3_Pressed);
    pressed(BevelButtonClear, &WindowK::BevelButtonClear_Pressed);
    pressed(BevelButtonExample, &WindowK::BevelButtonExample_Pressed);
    pressed(PushButton1, &WindowK::PushButton1_Pressed);
    pressed(PushButton4, &WindowK::PushButton4_Pressed);
    pressed(BevelButtonKeep, &WindowK::BevelButtonKeep_Pressed);
    pressed(PushButton6, &WindowK::PushButton6_Pressed);
    connect(EditField5, &QLineEdit::textChanged, this, &WindowK::EditField5_TextChanged);
    connect(EditField6, &QLineEdit::textChanged, this, &WindowK::EditField6_TextChanged);
    connect(CheckboxExp, &QCheckBox::toggled, this, &WindowK::CheckboxExp_ValueChanged);
    connect(Checkboxf, &QCheckBox::toggled, this, &WindowK::Checkboxf_ValueChanged);
    for (QRadioButton* r : RadioButton1)
        // The group reports one change: the button that turned on.
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                RadioButton1_ValueChanged(r);
        });
}
