#include "ui/dialogs/options/windowbasesaturation.h"

#include "core/basesaturation.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/pending.h"
#include "ui/common/shell.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

using K = ControlKind;
using namespace look;

const char* const LogHeading = "Log K values (leave blank if no value)";
const char* const KHeading = "K values (may use E notation, leave blank if no value)";
const char* const PlainNote = "See menu Definitions/Base saturation for details.";
const char* const ExampleNote
    = "Peat soil, O Horizon. See menu Definitions/Base saturation for details.";

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    { "PushButton1", -1, K::PushButton, 302, 279, 65, 20, "Close", true }, // Closes the window
    { "StaticText8", -1, K::Label, 9, 5, 357, 20, LogHeading, true }, // Heading: log K or K values
    // Base saturation, the CaX2 fraction 0..1
    { "EditField1", -1, K::TextField, 216, 70, 80, 22, "", true },
    { "EditField3", -1, K::TextField, 90, 35, 80, 22, "", true }, // Constant H/Al, K1 (or log K1)
    { "EditField4", -1, K::TextField, 90, 70, 80, 22, "", true }, // Constant Al/Ca, K2 (or log K2)
    // Constant H/Ca, K3 (or log K3); empty: HX = 0
    { "EditField5", -1, K::TextField, 90, 105, 80, 22, "", true },
    // Caption of EditField1
    { "StaticText1", -1, K::Label, 216, 46, 120, 20, "Base Saturation", true },
    // Hidden: the paint writes the HX and AlX3 fractions (0..1) on this line
    { "StaticText21", -1, K::Label, 20, 352, 251, 20, "HX=   \t\t\tAlX3 =", false, Multiline },
    // The fields apply as typed
    { "StaticText22", -1, K::Label, 323, 311, 36, 36, "Live\r\nEdit", true, Multiline | Disabled },
    // The picture of the exchange equations
    { "ImageWell1", -1, K::Label, 2, 134, 300, 220, "", true },
    // Empties the fields
    { "BevelButtonClear", -1, K::PushButton, 266, 385, 50, 20, "clear", true },
    // Fills in the example soil
    { "BevelButtonExample", -1, K::PushButton, 201, 385, 65, 20, "example", true },
    // Adds the results to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 316, 385, 50, 20, "keep", true },
    // Hidden captions of EditField5, EditField4 and EditField3; the paint draws them
    { "StaticText15", -1, K::Label, 15, 105, 82, 20, "Log KH/Ca", false },
    { "StaticText14", -1, K::Label, 15, 70, 82, 20, "Log KAl/Ca", false },
    { "StaticText20", -1, K::Label, 15, 35, 82, 20, "Log KAl", false },
    // The example's note, or where the definitions are
    { "LabelExample", -1, K::Label, 9, 406, 356, 12, PlainNote, true, Right, 10 },
    // Shown while the base saturation is above 1
    { "StaticText26", -1, K::Label, 216, 25, 150, 20, "Use decimal not %.", false, Bold | Warning },
    // Hidden: the paint writes the calcium relation [Ca+2] = 10^c [H+]^2 here
    { "StaticText29", -1, K::Label, 10, 385, 190, 20, "[Ca+2] = 10+6.99 [H+]2", false, Bold },
    // Hidden: the paint draws " = CaX2" beside EditField1
    { "StaticText30", -1, K::Label, 300, 70, 65, 22, "= CaX2", false },
    // Constants typed as log K (kflog), else as K
    { "CheckboxLogK", -1, K::CheckBox, 216, 106, 64, 20, "Log K", true },
    // Beside the picture
    { "LabelX", -1, K::Label, 308, 190, 60, 50, "X is an ion exchange site", true, Multiline, 10 },
};

// Room for the calcium relation: from its left edge to the example button.
constexpr double RelationWidth = 188;

bool logmode()
{
    return M.kflog(M.editseries) == 1;
}

// A fraction as the results row shows it; one that is not a number says so.
QString fraction(float v)
{
    return std::isfinite(v) ? numtext::format(v, "0.000") : QStringLiteral("no value");
}

} // namespace

std::span<const ControlSpec> WindowBaseSaturation::controltable()
{
    return rows;
}

WindowBaseSaturation::WindowBaseSaturation(QWidget* parent)
    : DialogWindow(door::Window::BaseSaturation, parent)
{
    setWindowTitle(QStringLiteral("Base Saturation"));
    setFixedSize(370, 420);
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, StaticText8);
    VEMRA_BIND(c, EditField1);
    VEMRA_BIND(c, EditField3);
    VEMRA_BIND(c, EditField4);
    VEMRA_BIND(c, EditField5);
    VEMRA_BIND(c, ImageWell1);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonExample);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, LabelExample);
    VEMRA_BIND(c, StaticText26);
    VEMRA_BIND(c, CheckboxLogK);
    StaticText26->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QIcon picture = shell::picture(QStringLiteral("eqnCaPNG"));
    if (!picture.isNull())
        ImageWell1->setPixmap(picture.pixmap(ImageWell1->size(), devicePixelRatioF()));
    ImageWell1->setAlignment(Qt::AlignCenter);

    // Tab in reading order: H/Al, Al/Ca, the base saturation, H/Ca.
    QWidget::setTabOrder(EditField3, EditField4);
    QWidget::setTabOrder(EditField4, EditField1);
    QWidget::setTabOrder(EditField1, EditField5);

    for (QPushButton* b : { PushButton1, BevelButtonClear, BevelButtonExample, BevelButtonKeep }) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(PushButton1, &QPushButton::clicked, this, &WindowBaseSaturation::PushButton1_Pressed);
    for (QLineEdit* f : { EditField1, EditField3, EditField4, EditField5 })
        connect(f, &QLineEdit::textChanged, this, &WindowBaseSaturation::EditField_TextChanged);
    connect(BevelButtonClear, &QPushButton::clicked, this,
        &WindowBaseSaturation::BevelButtonClear_Pressed);
    connect(BevelButtonExample, &QPushButton::clicked, this,
        &WindowBaseSaturation::BevelButtonExample_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this,
        &WindowBaseSaturation::BevelButtonKeep_Pressed);
    connect(
        CheckboxLogK, &QCheckBox::toggled, this, &WindowBaseSaturation::CheckboxLogK_ValueChanged);
}

void WindowBaseSaturation::place()
{
    placebesidemainbottom(this);
}

void WindowBaseSaturation::opening()
{
    trace(QStringLiteral("WindowBaseSaturation.Opening"));
    if (darkmode())
        StaticText26->setStyleSheet(QStringLiteral("color: rgb(255, 225, 0);"));
    retrieve(M.editseries);
    {
        FieldsGuard guard;
        CheckboxLogK->setChecked(logmode());
        showheading();
    }
    process();
}

void WindowBaseSaturation::closing()
{
    store(M.editseries);
}

// The typed texts live for the run, so a reopened window shows them again.
void WindowBaseSaturation::store(int /*series*/)
{
    M.basesattext(0) = storedtext(EditField1);
    M.basesattext(1) = storedtext(EditField3);
    M.basesattext(2) = storedtext(EditField4);
    M.basesattext(3) = storedtext(EditField5);
}

void WindowBaseSaturation::retrieve(int /*series*/)
{
    FieldsGuard guard;
    EditField1->setText(M.basesattext(0));
    EditField3->setText(M.basesattext(1));
    EditField4->setText(M.basesattext(2));
    EditField5->setText(M.basesattext(3));
}

void WindowBaseSaturation::showheading()
{
    StaticText8->setText(QString::fromLatin1(CheckboxLogK->isChecked() ? LogHeading : KHeading));
}

void WindowBaseSaturation::process()
{
    trace(QStringLiteral("WindowBaseSaturation.process"));
    const bool log = logmode();
    // The constants, always held as K. An empty field keeps the constant
    // last read from it; a text that is not a number is marked and keeps
    // it too.
    QLineEdit* const constants[] = { EditField3, EditField4, EditField5 };
    for (int i = 1; i <= 3; ++i) {
        QLineEdit* field = constants[i - 1];
        double v = 0.0;
        if (readfield(field, v) != FieldRead::Number)
            continue;
        float k = 0.0f;
        if (storablesingle(field, log ? std::pow(10.0, v) : v, k))
            M.basesatk(i) = k;
    }
    // S0: an empty field is 0.
    float s0 = 0.0f;
    if (finitesingle(EditField1, s0))
        M.basesat(0) = s0;
    // Typed in percent, most likely.
    StaticText26->setVisible(M.basesat(0) > 1.0f);

    const bool withK3 = !EditField5->text().trimmed().isEmpty();
    const basesaturation::Result r
        = basesaturation::solve(M.basesat(0), M.basesatk(1), M.basesatk(2), M.basesatk(3), withK3);
    M.basesat(1) = r.hx;
    M.basesat(2) = r.alx3;
    M.basesat(3) = r.c;
    update();
}

void WindowBaseSaturation::PushButton1_Pressed()
{
    close();
}

void WindowBaseSaturation::EditField_TextChanged()
{
    // Live: every change recomputes, also while code fills the fields.
    process();
}

void WindowBaseSaturation::BevelButtonClear_Pressed()
{
    {
        FieldsGuard guard;
        EditField1->clear();
        EditField3->clear();
        EditField4->clear();
        EditField5->clear();
        LabelExample->setText(QString::fromLatin1(PlainNote));
    }
    process();
}

void WindowBaseSaturation::BevelButtonExample_Pressed()
{
    {
        FieldsGuard guard;
        EditField1->setText(QStringLiteral(".5"));
        if (CheckboxLogK->isChecked()) {
            EditField3->setText(QStringLiteral("6.5"));
            EditField4->setText(QStringLiteral("0.98"));
            EditField5->setText(QStringLiteral("4.62"));
        } else {
            EditField3->setText(QStringLiteral("3e6"));
            EditField4->setText(QStringLiteral("9.6"));
            EditField5->setText(QStringLiteral("4.2e4"));
        }
        LabelExample->setText(QString::fromLatin1(ExampleNote));
    }
    process();
}

void WindowBaseSaturation::BevelButtonKeep_Pressed()
{
    pending::keep(plottypes::BaseSaturationRecord);
}

void WindowBaseSaturation::CheckboxLogK_ValueChanged()
{
    M.kflog(M.editseries) = CheckboxLogK->isChecked() ? 1 : 0;
    showheading();
    // The same texts are read again in the new mode.
    if (M.fieldsready)
        process();
    else
        update();
}

void WindowBaseSaturation::drawlabels(Surface& g) const
{
    const double T = std::trunc(g.textHeight());
    // The constant names beside their fields, the ion pair a subscript of K.
    const bool log = logmode();
    const QString name = log ? QStringLiteral("Log K") : QStringLiteral("K");
    const QString pad = log ? QStringLiteral("          ") : QStringLiteral("   ");
    const char* const pairs[] = { "H/Al", "Al/Ca", "H/Ca" };
    for (int row = 0; row < 3; ++row) {
        const double top = 35 + 35 * row;
        drawchem(g, name, 15, T + top);
        drawchem(g, QStringLiteral(":") + pad + QLatin1String(pairs[row]), 15, T + top + 3);
    }
    drawchem(g, QStringLiteral(" = CaX2"), 300, T + 70);

    // The results below the picture.
    drawchem(g, QStringLiteral(":HX = ") + fraction(M.basesat(1)), 15, T + 356);
    drawchem(
        g, QStringLiteral("AlX3") + QStringLiteral(" = ") + fraction(M.basesat(2)), 140, T + 356);

    // [Ca+2] = 10^c [H+]2 in a larger bold font, the exponent raised plain
    // after the 10; where the exponent means nothing, the reason instead.
    const double size = std::trunc(g.textSize());
    float c = 0.0f;
    const auto e
        = basesaturation::exponent(M.basesat(0), M.basesatk(1), M.basesatk(2), M.basesat(2), c);
    const QString exponent = basesaturation::exponentText(e, c);
    const QString line = e == basesaturation::Exponent::Value
        ? QStringLiteral("[Ca+2] = 10") + exponent + QStringLiteral(" [H+]2")
        : QStringLiteral("[Ca+2]: ") + exponent;
    // The line ends before the example button: a smaller size where the
    // larger one would run under it. Its width is measured as it is drawn
    // below: " [H+]2" starts one blank after the exponent and brings a
    // blank of its own.
    const auto drawnwidth = [&] {
        return e == basesaturation::Exponent::Value
            ? g.textWidth(QStringLiteral("[Ca+2] = 10") + exponent + QStringLiteral(" "))
                + chemwidth(g, QStringLiteral(" [H+]2"))
            : chemwidth(g, line);
    };
    g.setBold(true);
    double bigger = size + 2;
    g.setTextSize(bigger);
    while (bigger > std::max(1.0, size - 4) && drawnwidth() > RelationWidth) {
        bigger -= 1;
        g.setTextSize(bigger);
    }
    if (e == basesaturation::Exponent::Value) {
        drawchem(g, QStringLiteral("[Ca+2] = \\10"), 10, T + 385);
        drawchem(g, QStringLiteral("\\") + exponent,
            g.textWidth(QStringLiteral("[Ca+2] = 10")) + 10, T + 380);
        drawchem(g, QStringLiteral(" [H+]2"),
            g.textWidth(QStringLiteral("[Ca+2] = 10") + exponent + QStringLiteral(" ")) + 10,
            T + 385);
    } else {
        drawchem(g, line, 10, T + 385);
    }
    g.setBold(false);
    g.setTextSize(size);
}
