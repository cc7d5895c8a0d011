#include "ui/dialogs/solubility/windowks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels, group
const ControlSpec rows[] = {
    // Series navigation "<" ">" (overlay mode)
    { "GroupBox2", -1, K::GroupBox, 220, 205, 140, 28, "", false },
    // "<": store, edit the series before
    { "PushButton2", -1, K::PushButton, 222, 206, 30, 22, "<", false, Plain, 0, "GroupBox2" },
    { "EditField1", -1, K::TextField, 145, 66, 80, 22, "", true }, // Total analyte, mol/L (> 0)
    { "EditField8", -1, K::TextField, 145, 98, 80, 22, "", true }, // Titrant, mol/L (> 0)
    // Initial volume in the flask, mL (with "mL")
    { "EditField12", -1, K::TextField, 145, 130, 80, 22, "", false },
    // Solubility product Ks, as K or log K
    { "EditField2", -1, K::TextField, 145, 35, 80, 22, "", true },
    // Caption of EditField1. Three lines tall, so that it can stand alone in the
    // stacked type; the titrant label lies over its empty lower part otherwise.
    // Wide enough that "will have same mol/L" keeps to one line in a GTK
    // theme's larger font.
    { "StaticText1", -1, K::Label, 3, 67, 139, 60, "Total analyte, mol/L", true,
        Right | Multiline },
    // Constant typed as log K (klog 1), else as K
    { "CheckboxLogK", -1, K::CheckBox, 15, 163, 80, 20, "Log K", true },
    // Caption of EditField8
    { "StaticText9", -1, K::Label, 5, 99, 130, 20, "Titrant, mol/L", true, Right },
    // X axis: volume added in mL (xinml 1), else fraction titrated
    { "CheckboxmL", -1, K::CheckBox, 100, 163, 50, 20, "mL", true },
    // Caption of EditField12
    { "StaticText15", -1, K::Label, 5, 131, 130, 20, "Initial volume, mL", false, Right },
    // Draw the analyte curve (plotanalyte 0/1)
    { "CheckboxAnalyte", -1, K::CheckBox, 248, 67, 117, 20, "Plot analyte", true },
    // Draw the titrant curve (plottitrant 0/1)
    { "CheckboxTitrant", -1, K::CheckBox, 248, 99, 117, 20, "Plot titrant", true },
    // Beside the constant: a 1:1 solid
    { "StaticText3", -1, K::Label, 232, 35, 100, 20, "for 1:1 reaction", true },
    // Empties the fields
    { "BevelButtonClear", -1, K::PushButton, 226, 237, 45, 20, "clear", true },
    // Fills in the example
    { "BevelButtonExample", -1, K::PushButton, 161, 237, 65, 20, "example", true },
    // Heading of the constant
    { "StaticText8", -1, K::Label, 15, 3, 350, 20, "K values (may use E notation)", true },
    // "Overlay series n of m", shown with the navigation
    { "LabelOverlay", -1, K::Label, 255, 206, 72, 30, "Overlay \r\nseries x of x", false,
        Centred | Multiline, 10 },
    // ">": store, edit the series after
    { "PushButton3", -1, K::PushButton, 327, 206, 30, 22, ">", false },
    { "PushButton1", -1, K::PushButton, 251, 130, 80, 20, "Close", true }, // Closes the dialog
    // Stores the series and redraws (Enter)
    { "PushButton4", -1, K::PushButton, 251, 161, 80, 20, "Apply", true, Default },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 238, 181, 109, 15, "(keyboard = enter)", true, Centred, 10 },
    // Opens the help window
    { "BevelButtonHelp", -1, K::PushButton, 271, 237, 45, 20, "help", true },
    // Applies, then adds the series to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 316, 237, 45, 20, "keep", true },
    // Shown while the x axis is the fraction titrated
    { "Label9", -1, K::Label, 20, 132, 204, 15, "Graph shows fraction titrated", false, Plain, 12 },
    // K with a lowered s: "s" ends 8 pixels right of "K" and 3 lower.
    { "StaticText4", -1, K::Label, 5, 38, 130, 19, "s", true, Right },
    { "StaticText2", -1, K::Label, 5, 35, 122, 19, "K", true, Right },
    // Our own, in the free space left of the series navigation.
    { "LabelWarning", -1, K::Label, 15, 195, 200, 20, "", false, Bold | Warning },
};

} // namespace

std::span<const ControlSpec> WindowKs::controltable()
{
    return rows;
}

void WindowKs::createcontrols()
{
    const Controls c = buildcontrols(this, rows);
    VEMRA_BIND(c, GroupBox2);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, EditField1);
    VEMRA_BIND(c, EditField8);
    VEMRA_BIND(c, EditField12);
    VEMRA_BIND(c, EditField2);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, CheckboxLogK);
    VEMRA_BIND(c, StaticText9);
    VEMRA_BIND(c, CheckboxmL);
    VEMRA_BIND(c, StaticText15);
    VEMRA_BIND(c, CheckboxAnalyte);
    VEMRA_BIND(c, CheckboxTitrant);
    VEMRA_BIND(c, StaticText3);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, LabelOverlay);
    VEMRA_BIND(c, PushButton3);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, BevelButtonHelp);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, Label9);
    VEMRA_BIND(c, StaticText4);
    VEMRA_BIND(c, StaticText2);
    VEMRA_BIND(c, LabelWarning);

    // The two parts of "Ks" lie over one another; neither hides the other.
    for (QLabel* l : { StaticText4, StaticText2 })
        l->setAttribute(Qt::WA_TranslucentBackground);

    // Tab: the constant, then the concentrations, then the volume.
    const std::vector<QWidget*> order { EditField2, EditField1, EditField8, EditField12 };
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void WindowKs::bindhandlers()
{
    connect(PushButton2, &QPushButton::clicked, this, &WindowKs::PushButton2_Pressed);
    connect(CheckboxLogK, &QCheckBox::toggled, this, &WindowKs::CheckboxLogK_ValueChanged);
    connect(CheckboxmL, &QCheckBox::toggled, this, &WindowKs::CheckboxmL_ValueChanged);
    connect(CheckboxAnalyte, &QCheckBox::toggled, this, &WindowKs::CheckboxAnalyte_ValueChanged);
    connect(CheckboxTitrant, &QCheckBox::toggled, this, &WindowKs::CheckboxTitrant_ValueChanged);
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowKs::BevelButtonClear_Pressed);
    connect(BevelButtonExample, &QPushButton::clicked, this, &WindowKs::BevelButtonExample_Pressed);
    connect(PushButton3, &QPushButton::clicked, this, &WindowKs::PushButton3_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &WindowKs::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowKs::PushButton4_Pressed);
    connect(BevelButtonHelp, &QPushButton::clicked, this, &WindowKs::BevelButtonHelp_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowKs::BevelButtonKeep_Pressed);
}
