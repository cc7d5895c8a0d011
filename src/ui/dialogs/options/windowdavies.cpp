#include "ui/dialogs/options/windowdavies.h"

#include "core/activity.h"
#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/mirror.h"
#include "ui/common/pending.h"
#include "ui/common/shell.h"
#include "ui/common/userio.h"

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

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    { "PushButton1", -1, K::PushButton, 181, 271, 60, 20, "Close", true }, // Closes the window
    // Hidden caption of EditField4: the paint draws "Kw"
    { "StaticText10", -1, K::Label, 20, 330, 27, 20, "Kw", false },
    // Kw' = 1e-14 / f1^2, shown only
    { "EditField4", -1, K::TextField, 51, 330, 120, 22, "", true },
    // Ionic strength back to 0
    { "BevelButtonClear", -1, K::PushButton, 146, 356, 50, 20, "clear", true },
    // Adds the coefficients to the keep record
    { "BevelButtonKeep", -1, K::PushButton, 196, 356, 50, 20, "keep", true },
    // Ionic strength I, mol/L, >= 0 (Davies holds to 0.5)
    { "EditField3", -1, K::TextField, 51, 30, 120, 22, "", true },
    // EditField1 0..5: the activity coefficient f_z (0..1) of an ion of charge z, shown
    // only; the captions StaticText1 0..5 ("f0".."f5") stay hidden, the paint draws them
    { "EditField1", 0, K::TextField, 52, 150, 120, 22, "", true },
    { "EditField1", 1, K::TextField, 52, 180, 120, 22, "", true },
    { "EditField1", 2, K::TextField, 52, 210, 120, 22, "", true },
    { "EditField1", 3, K::TextField, 52, 240, 120, 22, "", true },
    { "EditField1", 4, K::TextField, 52, 270, 120, 22, "", true },
    // Caption of EditField3
    { "StaticText3", -1, K::Label, 46, 6, 150, 20, "Chosen ionic strength", true },
    { "StaticText1", 0, K::Label, 19, 152, 30, 20, "f0", false },
    { "StaticText1", 1, K::Label, 19, 182, 30, 20, "f1", false },
    { "StaticText1", 2, K::Label, 19, 212, 30, 20, "f2", false },
    { "StaticText1", 3, K::Label, 19, 242, 30, 20, "f3", false },
    { "StaticText1", 4, K::Label, 19, 272, 30, 20, "f4", false },
    // The ionic strength applies as typed
    { "StaticText8", -1, K::Label, 178, 23, 36, 36, "Live\r\nEdit", true, Multiline | Disabled },
    // Heading of the coefficients, whole also in a GTK theme's larger font
    { "StaticText9", -1, K::Label, 19, 56, 205, 19, "Davies Activity Coefficients", true, Bold },
    { "ImageWell1", -1, K::Label, 14, 75, 222, 70, "", true }, // The picture of the Davies equation
    { "StaticText1", 5, K::Label, 20, 302, 30, 20, "f5", false },
    { "EditField1", 5, K::TextField, 51, 300, 120, 22, "", true }, // f5, shown only
    // The subscript of f is the ion's charge z
    { "StaticText80", -1, K::Label, 183, 159, 65, 32, "Subscript \r\nis z-value", true, Multiline,
        11 },
    // Sets I = 0.1 mol/L
    { "BevelButtonExample", -1, K::PushButton, 81, 356, 65, 20, "example", true },
    // Where the definitions are
    { "LabelExample", -1, K::Label, 5, 380, 240, 12,
        "See menu Definitions/Ionic strength for details.", true, Right, 10 },
};

// How the ionic-strength field reads: a number of 0 or more (empty is 0), or
// the short reason it is refused.
QString refusedreason(const QString& text, float& value)
{
    double v = 0.0;
    const numtext::NumberRead r = numtext::readnumber(storedtext(text), v);
    if (r == numtext::NumberRead::Empty) {
        value = 0.0f;
        return {};
    }
    if (r != numtext::NumberRead::Number)
        return numtext::refusal(r);
    float single = 0.0f;
    if (const numtext::NumberRead held = numtext::tosingle(v, single);
        held != numtext::NumberRead::Number)
        return numtext::refusal(held);
    // "-0" too: typed on the way to "-0.2", it would drop the corrections.
    if (std::signbit(v))
        return QStringLiteral("below 0");
    value = single;
    return {};
}

} // namespace

std::span<const ControlSpec> WindowDavies::controltable()
{
    return rows;
}

WindowDavies::WindowDavies(QWidget* parent)
    : DialogWindow(door::Window::Davies, parent)
{
    setWindowTitle(QStringLiteral("Activity Corrections"));
    setFixedSize(250, 395);
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, EditField4);
    VEMRA_BIND(c, BevelButtonClear);
    VEMRA_BIND(c, BevelButtonKeep);
    VEMRA_BIND(c, EditField3);
    mirror::declare(mirror::Group::IonicStrength, EditField3);
    VEMRA_BIND(c, ImageWell1);
    VEMRA_BIND(c, BevelButtonExample);
    for (int z = 0; z < 6; ++z)
        EditField1[z] = c.get<QLineEdit>(QStringLiteral("EditField1"), z);

    const QIcon picture = shell::picture(QStringLiteral("daviesPNG"));
    if (!picture.isNull())
        ImageWell1->setPixmap(picture.pixmap(ImageWell1->size(), devicePixelRatioF()));
    else
        ImageWell1->setText(QStringLiteral("log f = -z² (0.51 √I / (1 + √I) - 0.15 I)"));
    ImageWell1->setAlignment(Qt::AlignCenter);

    // Tab: the ionic strength, f0..f5, then Kw'.
    QWidget::setTabOrder(EditField3, EditField1[0]);
    for (int z = 0; z < 5; ++z)
        QWidget::setTabOrder(EditField1[z], EditField1[z + 1]);
    QWidget::setTabOrder(EditField1[5], EditField4);

    for (QPushButton* b : { PushButton1, BevelButtonClear, BevelButtonKeep, BevelButtonExample }) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(PushButton1, &QPushButton::clicked, this, &WindowDavies::PushButton1_Pressed);
    connect(BevelButtonClear, &QPushButton::clicked, this, &WindowDavies::BevelButtonClear_Pressed);
    connect(BevelButtonKeep, &QPushButton::clicked, this, &WindowDavies::BevelButtonKeep_Pressed);
    connect(EditField3, &QLineEdit::textChanged, this, &WindowDavies::EditField3_TextChanged);
    connect(
        EditField3, &QLineEdit::editingFinished, this, &WindowDavies::EditField3_EditingFinished);
    connect(
        BevelButtonExample, &QPushButton::clicked, this, &WindowDavies::BevelButtonExample_Pressed);
}

void WindowDavies::place()
{
    placebesidemainbottom(this);
}

void WindowDavies::opening()
{
    trace(QStringLiteral("WindowDavies.Opening"));
    {
        // Showing the stored value stores it back and computes, but shows
        // nothing until the guard is gone.
        FieldsGuard guard;
        setnumber(EditField3, M.ionicstrength(M.editseries));
    }
    process();
    // The field takes the focus: the user types on after the value.
    EditField3->end(false);
    EditField3->setFocus();
}

void WindowDavies::PushButton1_Pressed()
{
    close();
}

void WindowDavies::EditField3_TextChanged()
{
    float value = 0.0f;
    const QString reason = refusedreason(EditField3->text(), value);
    markfield(EditField3, reason);
    // A refused text keeps the series' value; the coefficients shown stay
    // those of the ionic strength the series holds.
    if (reason.isEmpty()) {
        M.ionicstrength(M.editseries) = value;
        if (M.fieldsready)
            mirror::show(mirror::Group::IonicStrength, EditField3->text(), EditField3);
    }
    daviesforced(M.editseries);
    // Also when another dialog's value is shown here (under the fields
    // guard): the coefficients must be those of the value shown.
    process();
}

void WindowDavies::EditField3_EditingFinished()
{
    if (!isopen())
        return;
    float value = 0.0f;
    if (const QString reason = refusedreason(EditField3->text(), value); !reason.isEmpty()) {
        userio::showmessage(ionicstrengthrefused(reason));
        return;
    }
    if (value > 0.5f && value != m_warnedabove) {
        m_warnedabove = value;
        userio::showmessage(ionicstrengthoutside());
    }
}

void WindowDavies::process()
{
    trace(QStringLiteral("WindowDavies.process"));
    for (int z = 0; z < 6; ++z)
        setnumber(EditField1[z], M.gamma(z));
    // Kw' = Kw / f1^2 with Kw = 1e-14: the ion product of water in
    // concentrations at the ionic strength chosen.
    const double f1 = M.gamma(1);
    setnumber(EditField4, 1e-14 / (f1 * f1));
}

void WindowDavies::BevelButtonClear_Pressed()
{
    EditField3->setText(QStringLiteral("0"));
}

void WindowDavies::BevelButtonExample_Pressed()
{
    EditField3->setText(QStringLiteral("0.1"));
}

void WindowDavies::BevelButtonKeep_Pressed()
{
    // The record states the coefficients of the ionic strength it states:
    // computed again for the edited series just before it is written.
    daviesforced(M.editseries);
    pending::keep(plottypes::ActivityRecord);
}

void WindowDavies::drawlabels(Surface& g) const
{
    // The row names with the charge as a subscript: f0..f5 beside the
    // coefficient fields, Kw beside the corrected ion product.
    const double y0 = std::floor(g.textHeight() + 152);
    for (int z = 0; z < 6; ++z)
        drawchem(g, QStringLiteral("f") + QString::number(z), 27, y0 + 30 * z);
    drawchem(g, QStringLiteral("K"), 27, y0 + 180);
    drawchem(g, QStringLiteral("w"), 27 + g.textWidth(QStringLiteral("K")), y0 + 183);
}
