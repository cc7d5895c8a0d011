// The controls of the redox species dialog, in creation order.
#include "ui/dialogs/redox/windowe.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

using K = ControlKind;
using namespace look;

// Tops of the half-reaction rows 1..8: 35 pixels apart, the last two 34.
constexpr int rowtop[9] = { 0, 69, 104, 139, 174, 209, 244, 278, 312 };
// Lefts of the element marks under the nine species fields.
constexpr int radioleft[9] = { 32, 96, 162, 228, 294, 362, 426, 491, 557 };

const char* const statictext[4][8] = {
    { "StaticText30", "StaticText31", "StaticText32", "StaticText33", "StaticText34",
        "StaticText35", "StaticText36", "StaticText37" },
    { "StaticText40", "StaticText41", "StaticText42", "StaticText43", "StaticText44",
        "StaticText45", "StaticText46", "StaticText47" },
    { "StaticText50", "StaticText51", "StaticText52", "StaticText53", "StaticText54",
        "StaticText55", "StaticText56", "StaticText57" },
    { "StaticText60", "StaticText61", "StaticText62", "StaticText63", "StaticText64",
        "StaticText65", "StaticText66", "StaticText67" },
};

// EditField1 1..9: the species names and charges, lowest oxidation state first
// ("(s)" marks a solid); names the legend and the half reactions. Wide enough
// for the examples' names ("NH3OH+") in the larger font a GTK theme gives.
ControlSpec species(int i)
{
    return { "EditField1", i, K::TextField, 5 + 66 * (i - 1), 16, 66, 22, "", true };
}
// RadioButton2 0..8: the species (k + 1) taken as the element, the (0, 0) point
// of the Frost diagram; shown in that diagram only.
ControlSpec element(int k)
{
    return { "RadioButton2", k, K::RadioButton, radioleft[k], 34, 16, 20, "", false,
        k == 0 ? Selected : Plain };
}
// Grid fields of half-reaction row r 1..8, which reads
//   a [species r + 1] + n e- + m H+ = b [species r] + w H2O    E° = ... volts
// (numbers, an empty field stores 0; rows 1..7 enter the calculations, row 8 is kept
// as typed).
// The coefficient fields show a half ("0.5", "1.5") whole, also in the
// larger font a GTK theme gives.
constexpr int coefficientwidth = 28;
// EditField9: a, the coefficient of the oxidised species.
ControlSpec oxidised(int r)
{
    return { "EditField9", r, K::TextField, 5, rowtop[r], coefficientwidth, 22, "", true };
}
// EditField2: n, the electrons gained.
ControlSpec electrons(int r)
{
    return { "EditField2", r, K::TextField, 138, rowtop[r], coefficientwidth, 22, "", true };
}
// EditField3: m, the H+ coefficient.
ControlSpec hydrogen(int r)
{
    return { "EditField3", r, K::TextField, 201, rowtop[r], coefficientwidth, 22, "", true };
}
// EditField10: b, the coefficient of the reduced species.
ControlSpec reduced(int r)
{
    return { "EditField10", r, K::TextField, 271, rowtop[r], coefficientwidth, 22, "", true };
}
// EditField8: w, the H2O coefficient.
ControlSpec water(int r)
{
    return { "EditField8", r, K::TextField, 405, rowtop[r], coefficientwidth, 22, "", true };
}
// EditField4: E°, the standard reduction potential in volts.
ControlSpec potential(int r)
{
    return { "EditField4", r, K::TextField, 502, rowtop[r], 60, 22, "", true };
}
// Grid labels of row r: column 0 "+" at 125, 1 "+" at 188, 2 "+" at 392, 3 "E° =" at 470.
// The species names before the first and third "+" have 87 px of room
// (WindowE::upperx, lowerx): a complex ion's name such as "Cu(NH3)4+2" is
// drawn whole at the dialog's size.
ControlSpec sign(int column, int r)
{
    static constexpr int left[4] = { 125, 188, 392, 470 };
    return { statictext[column][r - 1], -1, K::Label, left[column], rowtop[r],
        column == 3 ? 30 : 10, 20, column == 3 ? "E\u00b0 =" : "+", true };
}

std::vector<ControlSpec> makerows()
{
    std::vector<ControlSpec> t;
    t.reserve(128);
    // First run of thirty: navigation, pH, species 1-7, the bottom block, rows 1-2.
    // Series navigation, shown in overlay mode with two or more series: "<" and ">"
    // store the edited series and move one down / up.
    t.push_back({ "GroupBox2", -1, K::GroupBox, 354, 414, 141, 31, "", false });
    t.push_back(
        { "PushButton2", -1, K::PushButton, 358, 418, 30, 22, "<", false, Plain, 0, "GroupBox2" });
    t.push_back(
        { "PushButton3", -1, K::PushButton, 462, 418, 30, 22, ">", false, Plain, 0, "GroupBox2" });
    // pH of the equilibria (0..14).
    t.push_back({ "EditField5", -1, K::TextField, 281, 345, 60, 22, "0", true });
    for (int i = 1; i <= 7; ++i)
        t.push_back(species(i));
    // How species names are formatted.
    t.push_back({ "Label3", -1, K::Label, 10, 342, 167, 66,
        "Name is used for plot legend.\r\nNumbers will be subscripted\r\nexcept those after + or "
        "-\r\nwhich will be superscripted.",
        true, Multiline, 11 });
    // Plot style of the Solve types: the distribution or log-concentration variant.
    t.push_back({ "GroupBox1", -1, K::GroupBox, 3, 402, 190, 46, "Plot style", false });
    t.push_back({ "RadioButton1", 0, K::RadioButton, 8, 423, 100, 19, "distribution", false, Plain,
        0, "GroupBox1" });
    t.push_back({ "RadioButton1", 1, K::RadioButton, 109, 423, 84, 19, "log conc", false, Selected,
        0, "GroupBox1" });
    // The instruction above the species (the Frost diagram adds the element choice).
    t.push_back({ "Label1", -1, K::Label, 10, 2, 533, 13,
        "List species from lowest to highest oxidation state. Include (s) after solids.", true,
        Multiline, 11 });
    t.push_back({ "Label4", -1, K::Label, 241, 345, 35, 20, "pH", true, Right });
    // "Overlay series n of m", shown with the navigation.
    t.push_back({ "LabelOverlay", -1, K::Label, 389, 416, 72, 30, "Overlay \r\nseries x of x",
        false, Centred | Multiline, 10 });
    // Solve types: the chosen potential E, volts.
    t.push_back({ "EditField6", -1, K::TextField, 281, 376, 60, 22, "0", false });
    t.push_back({ "Label5", -1, K::Label, 204, 376, 72, 20, "Chosen E", false, Right });
    // Log-concentration plots: the total concentration, mol/L (> 0).
    t.push_back({ "EditField7", -1, K::TextField, 281, 407, 60, 22, "0", false });
    t.push_back({ "Label6", -1, K::Label, 204, 407, 72, 20, "mol/L", false, Right });
    // Empties the species and half reactions; "example 2" fills in the second example
    // (the buttons' names and captions differ in number: Example3 is "example 2").
    t.push_back({ "BevelButtonClear", -1, K::PushButton, 406, 451, 45, 20, "clear", true });
    t.push_back({ "BevelButtonExample3", -1, K::PushButton, 86, 451, 80, 20, "example 2", true });
    for (int r = 1; r <= 2; ++r) {
        t.push_back(electrons(r));
        t.push_back(hydrogen(r));
        t.push_back(potential(r));
    }
    // Second run: rows 3-6, then the "+" and "E° =" labels of rows 1-6.
    for (int r = 3; r <= 6; ++r) {
        t.push_back(electrons(r));
        t.push_back(hydrogen(r));
        t.push_back(potential(r));
    }
    for (int column : { 1, 0, 3 })
        for (int r = 1; r <= 6; ++r)
            t.push_back(sign(column, r));
    // Third run: water column, buttons, element marks, species 8, row 7.
    // Opens the help window.
    t.push_back({ "BevelButtonHelp", -1, K::PushButton, 451, 451, 45, 20, "help", true });
    for (int r = 1; r <= 6; ++r)
        t.push_back(water(r));
    // Never shown: the example is named by the data note.
    t.push_back(
        { "LabelExample", -1, K::Label, 5, 474, 451, 12, "Identify example", false, Plain, 10 });
    // Close the dialog; Apply stores the series and redraws (also Enter, as LabelEnter
    // says while the dialog is active).
    t.push_back({ "PushButton1", -1, K::PushButton, 386, 345, 80, 20, "Close", true });
    t.push_back({ "PushButton4", -1, K::PushButton, 386, 376, 80, 20, "Apply", true, Default });
    t.push_back(
        { "LabelEnter", -1, K::Label, 373, 396, 109, 15, "(keyboard = enter)", true, Centred, 10 });
    t.push_back(
        { "Label2", -1, K::Label, 10, 49, 140, 18, "Reduction half reactions", true, Plain, 11 });
    // Applies, then adds the series to the keep record.
    t.push_back({ "BevelButtonKeep", -1, K::PushButton, 496, 451, 45, 20, "keep", true });
    // The other examples: Example1 "example 1", Example2 "example 3", Example4, Example5.
    t.push_back({ "BevelButtonExample1", -1, K::PushButton, 5, 451, 80, 20, "example 1", true });
    t.push_back({ "BevelButtonExample2", -1, K::PushButton, 166, 451, 80, 20, "example 3", true });
    for (int k = 0; k <= 6; ++k)
        t.push_back(element(k));
    t.push_back({ "BevelButtonExample4", -1, K::PushButton, 246, 451, 80, 20, "example 4", true });
    t.push_back(species(8));
    t.push_back(element(7));
    t.push_back(electrons(7));
    t.push_back(hydrogen(7));
    t.push_back(water(7));
    t.push_back(potential(7));
    t.push_back(sign(1, 7));
    // Fourth run: rows 7-8 labels, species 9, row 8, the a column, the third "+" column.
    t.push_back(sign(0, 7));
    t.push_back(sign(3, 7));
    t.push_back(species(9));
    t.push_back(element(8));
    t.push_back(electrons(8));
    t.push_back(hydrogen(8));
    t.push_back(water(8));
    t.push_back(potential(8));
    t.push_back(sign(1, 8));
    t.push_back(sign(3, 8));
    for (int r = 1; r <= 8; ++r)
        t.push_back(oxidised(r));
    for (int r = 8; r >= 1; --r)
        t.push_back(sign(2, r));
    for (int r = 1; r <= 4; ++r)
        t.push_back(reduced(r));
    // Last run of eight.
    for (int r = 5; r <= 8; ++r)
        t.push_back(reduced(r));
    t.push_back({ "BevelButtonExample5", -1, K::PushButton, 326, 451, 80, 20, "example 5", true });
    t.push_back(sign(0, 8));
    // Warns while the log-concentration plot has no total concentration; wide
    // enough for its bold text on one line in a GTK theme's larger font.
    t.push_back({ "Label7", -1, K::Label, 245, 430, 125, 21, "mol/L required", false,
        Bold | Multiline | Warning });
    // Solve types: applies and opens the species-concentration table.
    t.push_back({ "PushButton6", -1, K::PushButton, 376, 418, 100, 20, "Show Table", false, Bold });
    return t;
}

} // namespace

std::span<const ControlSpec> WindowE::controltable()
{
    static const std::vector<ControlSpec> rows = makerows();
    return rows;
}

void WindowE::createcontrols()
{
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, GroupBox2);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, PushButton3);
    VEMRA_BIND(c, EditField5);
    VEMRA_BIND(c, Label3);
    VEMRA_BIND(c, GroupBox1);
    VEMRA_BIND(c, Label1);
    VEMRA_BIND(c, Label4);
    VEMRA_BIND(c, LabelOverlay);
    VEMRA_BIND(c, EditField6);
    VEMRA_BIND(c, Label5);
    VEMRA_BIND(c, EditField7);
    VEMRA_BIND(c, Label6);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample3);
    VEMRA_BIND(c, BevelButtonHelp);
    VEMRA_BIND(c, LabelExample);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, Label2);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, BevelButtonExample1);
    VEMRA_BIND(c, BevelButtonExample2);
    VEMRA_BIND(c, BevelButtonExample4);
    VEMRA_BIND(c, BevelButtonExample5);
    VEMRA_BIND(c, Label7);
    VEMRA_BIND(c, PushButton6);
    for (int k = 0; k <= 1; ++k)
        RadioButton1[k] = c.get<QRadioButton>(QStringLiteral("RadioButton1"), k);
    for (int k = 0; k <= 8; ++k)
        RadioButton2[k] = c.get<QRadioButton>(QStringLiteral("RadioButton2"), k);
    // Two independent groups. Left to themselves, radio buttons on the
    // window would also count the plot-style pair in the group box among
    // theirs, and selecting an element would turn the plot style off.
    for (const auto& set : { std::span<QRadioButton* const>(RadioButton1),
             std::span<QRadioButton* const>(RadioButton2) }) {
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        for (QRadioButton* r : set)
            group->addButton(r);
    }
    for (int i = 1; i <= 9; ++i)
        EditField1[i] = c.get<QLineEdit>(QStringLiteral("EditField1"), i);
    const auto set = [&c](std::array<QLineEdit*, 9>& members, const char* name) {
        for (int j = 1; j <= 8; ++j)
            members[j] = c.get<QLineEdit>(QString::fromLatin1(name), j);
    };
    set(EditField2, "EditField2");
    set(EditField3, "EditField3");
    set(EditField4, "EditField4");
    set(EditField8, "EditField8");
    set(EditField9, "EditField9");
    set(EditField10, "EditField10");

    // Tab walks the species, then each half reaction as it reads, then the
    // pH, the chosen potential and the total concentration.
    std::vector<QWidget*> order;
    for (int i = 1; i <= 9; ++i)
        order.push_back(EditField1[i]);
    for (int j = 1; j <= 8; ++j)
        for (QWidget* w : { EditField9[j], EditField2[j], EditField3[j], EditField10[j],
                 EditField8[j], EditField4[j] })
            order.push_back(w);
    for (QWidget* w : { EditField5, EditField6, EditField7 })
        order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowE::bindhandlers()
{
    connect(PushButton2, &QPushButton::clicked, this, &WindowE::PushButton2_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowE::PushButton3_Pressed);
    for (int i = 1; i <= 9; ++i) {
        QLineEdit* f = EditField1[i];
        connect(f, &QLineEdit::textChanged, this, [this, f] { EditField1_TextChanged(f); });
    }
    // A change of selection turns one member off and another on; each
    // handler runs once, for the member that comes on.
    for (QRadioButton* r : RadioButton1)
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                RadioButton1_ValueChanged(r);
        });
    for (QRadioButton* r : RadioButton2)
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                RadioButton2_ValueChanged(r);
        });
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowE::BevelButtonClear_Pressed);
    connect(
        BevelButtonExample1, &QPushButton::clicked, this, &WindowE::BevelButtonExample1_Pressed);
    connect(
        BevelButtonExample2, &QPushButton::clicked, this, &WindowE::BevelButtonExample2_Pressed);
    connect(
        BevelButtonExample3, &QPushButton::clicked, this, &WindowE::BevelButtonExample3_Pressed);
    connect(
        BevelButtonExample4, &QPushButton::clicked, this, &WindowE::BevelButtonExample4_Pressed);
    connect(
        BevelButtonExample5, &QPushButton::clicked, this, &WindowE::BevelButtonExample5_Pressed);
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowE::BevelButtonHelp_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowE::BevelButtonKeep_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &WindowE::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowE::PushButton4_Pressed);
    connect(PushButton6, &QPushButton::clicked, this, &WindowE::PushButton6_Pressed);
}
