#include "ui/dialogs/settings/windowcolor.h"

#include "core/hooks.h"
#include "core/palettes.h"
#include "render/palette.h"
#include "render/surface.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels.
// Canvas1: the 16 palette colours as a 4 x 4 swatch grid; LabelEnter: shown while
// the dialog is active; PushButton1: closes the dialog (Enter).
const ControlSpec rows[] = {
    { "Canvas1", -1, K::Canvas, 0, 0, 275, 275, "", true },
    { "LabelEnter", -1, K::Label, 175, 336, 98, 15, "(keyboard = enter)", true, Plain, 10 },
    { "PushButton1", -1, K::PushButton, 198, 314, 60, 20, "Close", true, Default },
    // RadioButton1 0..5: the built-in palette (colorscheme 0..5) copied into the
    // palette, its order flipping on each choice (colorinverse)
    { "RadioButton1", 2, K::RadioButton, 134, 298, 32, 20, "3", true },
    { "RadioButton1", 1, K::RadioButton, 74, 298, 32, 20, "2", true },
    { "RadioButton1", 0, K::RadioButton, 14, 298, 32, 20, "1", true },
    // Names under the buttons: Label3 Default, Label2 Muted, Label1 Discrete, Label4
    // Rainbow, Label5 Eight, Label6 Office
    { "Label1", -1, K::Label, 132, 318, 50, 20, "Discrete", true, Plain, 10 },
    { "Label2", -1, K::Label, 72, 318, 50, 20, "Muted", true, Plain, 10 },
    { "Label3", -1, K::Label, 12, 318, 50, 20, "Default", true, Plain, 10 },
    // Choosing the same palette again reverses it
    { "Label0", -1, K::Label, 8, 277, 259, 20, "Select again to reverse color order", true },
    { "RadioButton1", 3, K::RadioButton, 14, 332, 32, 20, "4", true },
    // 18 high (not 20) so that the lower row of names ends inside the window.
    { "Label4", -1, K::Label, 10, 352, 50, 18, "Rainbow", true, Plain, 10 },
    { "Label5", -1, K::Label, 78, 352, 50, 18, "Eight", true, Plain, 10 },
    { "Label6", -1, K::Label, 134, 352, 50, 18, "Office", true, Plain, 10 },
    { "RadioButton1", 4, K::RadioButton, 74, 332, 32, 20, "5", true },
    { "RadioButton1", 5, K::RadioButton, 134, 332, 32, 20, "6", true },
};

} // namespace

std::span<const ControlSpec> WindowColor::controltable()
{
    return rows;
}

WindowColor::WindowColor(QWidget* parent)
    : DialogWindow(door::Window::Color, parent)
{
    setWindowTitle(QStringLiteral("Colors"));
    setFixedSize(275, 370);
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, Canvas1);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, PushButton1);
    m_group = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        RadioButton1[i] = c.get<QRadioButton>(QStringLiteral("RadioButton1"), i);
        m_group->addButton(RadioButton1[i], i);
    }
    connect(PushButton1, &QPushButton::clicked, this, &WindowColor::PushButton1_Pressed);
    // A click runs the selection once, also on the palette already selected:
    // that is how its order is reversed.
    connect(m_group, &QButtonGroup::idClicked, this, &WindowColor::RadioButton1_ValueChanged);
}

void WindowColor::place()
{
    QWidget* main = dialogparent();
    if (!main)
        return;
    const QRect m = main->geometry();
    setGeometry(
        besidemainleft(m.x(), m.width(), firstdisplaywidth(), width()), m.y(), width(), height());
}

void WindowColor::opening()
{
    trace(QStringLiteral("WindowColor.Opening"));
    // Selecting the palette in force runs the selection once: with the flip
    // at closing, it restores the palette and order last shown.
    const int scheme = std::clamp(M.colorscheme, 0, palettes::count - 1);
    RadioButton1[scheme]->setChecked(true);
    RadioButton1_ValueChanged(scheme);
}

void WindowColor::closing()
{
    M.colorinverse = 1 - M.colorinverse;
}

void WindowColor::activated()
{
    LabelEnter->show();
}

void WindowColor::deactivated()
{
    LabelEnter->hide();
}

void WindowColor::PushButton1_Pressed()
{
    close();
}

void WindowColor::RadioButton1_ValueChanged(int index)
{
    palettes::select(M, index);
    update();
    hooks::repaint();
}

void WindowColor::drawswatches(Surface& g) const
{
    const float cw = Canvas1->width() * 0.25f;
    const float ch = Canvas1->height() * 0.25f;
    for (int i = 0; i < 16; ++i) {
        const int c = i % 4;
        const int r = i / 4;
        g.setColor(palettecolor(i));
        g.fillRect(c * cw, r * ch, cw, ch);
        g.setColor(QColor(1, 1, 1));
        g.drawText(QString::number(i), c * cw + cw * 0.125f, r * ch + ch * 0.25f);
    }
}

void WindowColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterSurface g(painter);
    drawswatches(g);
}
