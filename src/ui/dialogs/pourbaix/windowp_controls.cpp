// The controls of the Pourbaix dialog: one table in creation order, the
// tab sequence over its text fields, and the handler bindings.
#include "ui/dialogs/pourbaix/windowp.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels.
// Equation row i lies at top 58 + 35 (i - 1); its columns stand at the same
// x in every row: "+" 48, a 64, "+" 128, b 143, "+" 203, c 220, "=" 273,
// "E° =" 646, E° 676. The half reaction drawn from 365 ends a space before
// "E° =" also in the larger font a GTK theme gives ("... + 3 H2O").
const ControlSpec rows[] = {
    // Each equation row i 1..7 reads
    //   element + a [other] + b [master ion] + c e- = species i,   E° in volts
    // (coefficients may be negative; an empty field stores 0).

    // Frame of the series navigation (overlay mode)
    { "GroupBox2", -1, K::GroupBox, 445, 334, 141, 31, "", false },
    // Activity: kept hidden, never stored
    { "EditField6", -1, K::TextField, 499, 303, 60, 22, "", false },
    { "EditField1", 0, K::TextField, 6, 16, 54, 22, "", true }, // The element's name and charge
    // EditField1 1..7: the species containing the element, names and charges.
    // The name fields are wide enough to show the worked examples' names
    // whole ("Fe(OH)2(s)" the longest) also in the larger font a GTK theme
    // gives; the element's names and the two reactants' are short.
    { "EditField1", 1, K::TextField, 62, 16, 77, 22, "", true },
    { "EditField1", 2, K::TextField, 140, 16, 77, 22, "", true },
    { "EditField1", 3, K::TextField, 218, 16, 77, 22, "", true },
    { "EditField1", 4, K::TextField, 296, 16, 77, 22, "", true },
    { "EditField1", 5, K::TextField, 374, 16, 77, 22, "", true },
    { "EditField1", 6, K::TextField, 452, 16, 77, 22, "", true },
    // How species names are formatted
    { "StaticText48", -1, K::Label, 10, 308, 220, 77,
        "Name is used for plot legend.\r\nNumbers will be subscripted\r\nexcept those after + or "
        "-\r\nwhich will be superscripted.",
        true, Multiline, 11 },
    // Caption of the element
    { "StaticText49", -1, K::Label, 10, 2, 55, 13, "Element", true, Multiline, 11 },
    // Heading of the equation rows
    { "StaticText55", -1, K::Label, 7, 38, 346, 20,
        "Balanced equations (use positive or negative coefficients)", true, Plain, 11 },
    // Caption of the hidden activity
    { "StaticText1", -1, K::Label, 432, 303, 62, 20, "activity", false, Right },
    // E max of the diagram, volts (> E min)
    { "EditField7", -1, K::TextField, 330, 303, 60, 22, "", true },
    { "StaticText58", -1, K::Label, 253, 303, 72, 20, "Emax", true, Right }, // Caption of E max
    // E min of the diagram, volts; both empty: usual range
    { "EditField8", -1, K::TextField, 330, 333, 60, 22, "", true },
    { "StaticText59", -1, K::Label, 253, 333, 72, 20, "Emin", true, Right }, // Caption of E min
    // Empties the species and equations
    { "BevelButtonClear", -1, K::PushButton, 605, 375, 45, 20, "clear", true },
    // Fills in the first example
    { "BevelButtonExample1", -1, K::PushButton, 445, 375, 80, 20, "example 1", true },
    // Rows 1-7: EditField2 a (other reactant), EditField3 b (master ion), EditField5 E° in
    // volts; EditField4 c (electrons) follows below
    { "EditField2", 1, K::TextField, 64, 58, 30, 22, "", true },
    { "EditField3", 1, K::TextField, 143, 58, 30, 22, "", true },
    { "EditField5", 1, K::TextField, 676, 58, 60, 22, "", true },
    { "EditField2", 2, K::TextField, 64, 93, 30, 22, "", true },
    { "EditField3", 2, K::TextField, 143, 93, 30, 22, "", true },
    { "EditField5", 2, K::TextField, 676, 93, 60, 22, "", true },
    { "EditField2", 3, K::TextField, 64, 128, 30, 22, "", true },
    { "EditField3", 3, K::TextField, 143, 128, 30, 22, "", true },
    { "EditField5", 3, K::TextField, 676, 128, 60, 22, "", true },
    { "EditField2", 4, K::TextField, 64, 163, 30, 22, "", true },
    { "EditField3", 4, K::TextField, 143, 163, 30, 22, "", true },
    // second part
    { "EditField5", 4, K::TextField, 676, 163, 60, 22, "", true },
    { "EditField2", 5, K::TextField, 64, 198, 30, 22, "", true },
    { "EditField3", 5, K::TextField, 143, 198, 30, 22, "", true },
    { "EditField5", 5, K::TextField, 676, 198, 60, 22, "", true },
    { "EditField2", 6, K::TextField, 64, 233, 30, 22, "", true },
    { "EditField3", 6, K::TextField, 143, 233, 30, 22, "", true },
    { "EditField5", 6, K::TextField, 676, 233, 60, 22, "", true },
    // The fixed "+", "=" and "E° =" between the fields of each row
    { "StaticText2", -1, K::Label, 128, 58, 10, 20, "+", true },
    { "StaticText3", -1, K::Label, 128, 93, 10, 20, "+", true },
    { "StaticText4", -1, K::Label, 128, 128, 10, 20, "+", true },
    { "StaticText5", -1, K::Label, 128, 163, 10, 20, "+", true },
    { "StaticText6", -1, K::Label, 128, 198, 10, 20, "+", true },
    { "StaticText7", -1, K::Label, 128, 233, 10, 20, "+", true },
    { "StaticText14", -1, K::Label, 273, 58, 10, 20, "=", true },
    { "StaticText16", -1, K::Label, 273, 93, 10, 20, "=", true },
    { "StaticText18", -1, K::Label, 273, 128, 10, 20, "=", true },
    { "StaticText20", -1, K::Label, 273, 163, 10, 20, "=", true },
    { "StaticText22", -1, K::Label, 273, 198, 10, 20, "=", true },
    { "StaticText24", -1, K::Label, 273, 233, 10, 20, "=", true },
    { "StaticText38", -1, K::Label, 48, 58, 10, 20, "+", true },
    { "StaticText39", -1, K::Label, 48, 93, 10, 20, "+", true },
    { "StaticText40", -1, K::Label, 48, 128, 10, 20, "+", true },
    { "StaticText41", -1, K::Label, 48, 163, 10, 20, "+", true },
    { "StaticText42", -1, K::Label, 48, 198, 10, 20, "+", true },
    { "StaticText43", -1, K::Label, 48, 233, 10, 20, "+", true },
    { "StaticText21", -1, K::Label, 646, 58, 30, 20, "E° =", true },
    { "StaticText50", -1, K::Label, 646, 93, 30, 20, "E° =", true },
    { "StaticText51", -1, K::Label, 646, 128, 30, 20, "E° =", true },
    { "StaticText52", -1, K::Label, 646, 163, 30, 20, "E° =", true },
    { "StaticText53", -1, K::Label, 646, 198, 30, 20, "E° =", true },
    // third part
    { "StaticText54", -1, K::Label, 646, 233, 30, 20, "E° =", true },
    // EditField4 1..7: c, the electrons of each row, with its "+"
    { "EditField4", 1, K::TextField, 220, 58, 30, 22, "", true },
    { "EditField4", 2, K::TextField, 220, 93, 30, 22, "", true },
    { "EditField4", 3, K::TextField, 220, 128, 30, 22, "", true },
    { "EditField4", 4, K::TextField, 220, 163, 30, 22, "", true },
    { "EditField4", 5, K::TextField, 220, 198, 30, 22, "", true },
    { "EditField4", 6, K::TextField, 220, 233, 30, 22, "", true },
    { "StaticText23", -1, K::Label, 203, 58, 10, 20, "+", true },
    { "StaticText44", -1, K::Label, 203, 93, 10, 20, "+", true },
    { "StaticText25", -1, K::Label, 203, 128, 10, 20, "+", true },
    { "StaticText26", -1, K::Label, 203, 163, 10, 20, "+", true },
    { "StaticText27", -1, K::Label, 203, 198, 10, 20, "+", true },
    { "StaticText8", -1, K::Label, 203, 233, 10, 20, "+", true },
    // Row 7: a, b, E° with its signs, then c
    { "EditField2", 7, K::TextField, 64, 268, 30, 22, "", true },
    { "EditField3", 7, K::TextField, 143, 268, 30, 22, "", true },
    { "EditField5", 7, K::TextField, 676, 268, 60, 22, "", true },
    { "StaticText73", -1, K::Label, 128, 268, 10, 20, "+", true },
    { "StaticText74", -1, K::Label, 273, 268, 10, 20, "=", true },
    { "StaticText75", -1, K::Label, 48, 268, 10, 20, "+", true },
    { "StaticText76", -1, K::Label, 646, 268, 30, 20, "E° =", true },
    { "EditField4", 7, K::TextField, 220, 268, 30, 22, "", true },
    { "StaticText29", -1, K::Label, 203, 268, 10, 20, "+", true },
    { "EditField1", 7, K::TextField, 530, 16, 77, 22, "", true }, // The seventh species
    // Caption of the species
    { "StaticText79", -1, K::Label, 63, 2, 350, 13, "Other species containing that element", true,
        Multiline, 11 },
    { "EditField1", 8, K::TextField, 614, 16, 60, 22, "H+", true }, // The master ion (b), start H+
    // Caption of the master ion
    { "StaticText80", -1, K::Label, 616, 2, 65, 13, "Master ion\r\n", true, Multiline, 11 },
    // The other reactant (a), start H2O
    { "EditField1", 9, K::TextField, 676, 16, 60, 22, "H2O", true },
    // Caption of the other reactant
    { "StaticText81", -1, K::Label, 678, 2, 54, 13, "Other", true, Multiline, 11 },
    // Fills in the second example
    { "BevelButtonExample2", -1, K::PushButton, 525, 375, 80, 20, "example 2", true },
    // Opens the help window
    { "BevelButtonHelp", -1, K::PushButton, 650, 375, 45, 20, "help", true },
    // fourth part
    // Never shown: the data note names the example
    { "LabelExample", -1, K::Label, 457, 395, 190, 13, "Identify", false, Plain, 10 },
    // "Overlay series n of m", shown with the navigation
    { "Label01", -1, K::Label, 479, 336, 72, 30, "Overlay\r\nseries x of x", false,
        Multiline | Centred, 10 },
    // "<": store, edit the series before
    { "PushButton2", -1, K::PushButton, 450, 336, 30, 22, "<", false },
    // ">": store, edit the series after
    { "PushButton3", -1, K::PushButton, 551, 336, 30, 22, ">", false },
    { "PushButton1", -1, K::PushButton, 638, 303, 80, 20, "Close", true }, // Closes the dialog
    // Stores the series and redraws (Enter)
    { "PushButton4", -1, K::PushButton, 638, 334, 80, 20, "Apply", true, Default },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 625, 354, 109, 15, "(keyboard = enter)", true, Centred, 10 },
    // Heading of the half reactions drawn right of the line
    { "StaticText56", -1, K::Label, 386, 38, 148, 20, "Reduction half reactions", true, Plain, 11 },
    // Applies, then adds the series to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 695, 375, 45, 20, "keep", true },
    // Hint: a higher plotting resolution (settings) draws the borders more finely
    { "Label02", -1, K::Label, 10, 395, 253, 13, "Use Options/Preferences to increase resolution.",
        true, Plain, 10 },
    // Hint above the master ion: with H+ the diagram draws the water stability lines
    { "Label03", -1, K::Label, 609, 38, 110, 13, "H+ for water stability", true, Plain, 10 },
};

} // namespace

std::span<const ControlSpec> WindowP::controltable()
{
    return rows;
}

void WindowP::createcontrols()
{
    const Controls controls = buildcontrols(this, rows);
    for (int i = 0; i <= 9; ++i)
        m_editfield1[std::size_t(i)] = controls.get<QLineEdit>(QStringLiteral("EditField1"), i);
    for (int i = 1; i <= 7; ++i) {
        const auto k = std::size_t(i - 1);
        m_editfield2[k] = controls.get<QLineEdit>(QStringLiteral("EditField2"), i);
        m_editfield3[k] = controls.get<QLineEdit>(QStringLiteral("EditField3"), i);
        m_editfield4[k] = controls.get<QLineEdit>(QStringLiteral("EditField4"), i);
        m_editfield5[k] = controls.get<QLineEdit>(QStringLiteral("EditField5"), i);
    }
    VEMRA_BIND(controls, GroupBox2);
    VEMRA_BIND(controls, EditField6);
    VEMRA_BIND(controls, EditField7);
    VEMRA_BIND(controls, EditField8);
    VEMRA_BIND(controls, StaticText1);
    VEMRA_BIND(controls, LabelExample);
    VEMRA_BIND(controls, Label01);
    VEMRA_BIND(controls, LabelEnter);
    VEMRA_BIND(controls, BevelButtonClear);
    VEMRA_BIND(controls, BevelButtonExample1);
    VEMRA_BIND(controls, BevelButtonExample2);
    VEMRA_BIND(controls, BevelButtonHelp);
    VEMRA_BIND(controls, BevelButtonKeep);
    VEMRA_BIND(controls, PushButton1);
    VEMRA_BIND(controls, PushButton2);
    VEMRA_BIND(controls, PushButton3);
    VEMRA_BIND(controls, PushButton4);

    // The vertical line between the entry grid and the half reactions that
    // the paint writes right of it; it takes no focus.
    Separator1 = new QFrame(this);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setFrameShape(QFrame::VLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    Separator1->setGeometry(359, 45, 1, 246);
    Separator1->setFocusPolicy(Qt::NoFocus);

    // Tab walks the names, then each row's a, b, c and E° before the next
    // row, then E max, the (hidden) activity and E min.
    std::vector<QWidget*> order;
    for (QLineEdit* f : m_editfield1)
        order.push_back(f);
    for (int i = 1; i <= 7; ++i)
        for (QLineEdit* f : { EditField2(i), EditField3(i), EditField4(i), EditField5(i) })
            order.push_back(f);
    for (QLineEdit* f : { EditField7, EditField6, EditField8 })
        order.push_back(f);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowP::bindhandlers()
{
    // Bound after the fields hold the texts the dialog opens with: building calls no handler.
    for (QLineEdit* f : m_editfield1)
        connect(f, &QLineEdit::textChanged, this, &WindowP::EditField1_TextChanged);
    for (QLineEdit* f : m_editfield2)
        connect(f, &QLineEdit::textChanged, this, &WindowP::EditField2_TextChanged);
    for (QLineEdit* f : m_editfield3)
        connect(f, &QLineEdit::textChanged, this, &WindowP::EditField3_TextChanged);
    for (QLineEdit* f : m_editfield4)
        connect(f, &QLineEdit::textChanged, this, &WindowP::EditField4_TextChanged);
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowP::BevelButtonClear_Pressed);
    connect(
        BevelButtonExample1, &QPushButton::clicked, this, &WindowP::BevelButtonExample1_Pressed);
    connect(
        BevelButtonExample2, &QPushButton::clicked, this, &WindowP::BevelButtonExample2_Pressed);
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowP::BevelButtonHelp_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &WindowP::PushButton2_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowP::PushButton3_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &WindowP::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowP::PushButton4_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowP::BevelButtonKeep_Pressed);
}
