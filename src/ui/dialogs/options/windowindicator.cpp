#include "ui/dialogs/options/windowindicator.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/common/door.h"
#include "ui/common/fieldnumbers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    // Closes the window (Enter)
    { "PushButton1", -1, K::PushButton, 168, 44, 60, 20, "Close", true, Default },
    // Band centre: pH, pM, pX or E in volts; empty: no band
    { "EditField1", -1, K::TextField, 107, 13, 70, 22, "", true },
    // Caption of EditField1, by plot type
    { "StaticText1", -1, K::Label, 8, 13, 94, 20, "Indicator pKa", true, Right },
    // The band's extent about its centre: ±1 p-unit, or ±0.06 volts for redox
    { "StaticText2", -1, K::Label, 21, 45, 134, 20, "range = ±1 p-unit", true },
    // The value applies as typed
    { "StaticText3", -1, K::Label, 187, 6, 36, 36, "Live\r\nEdit", true, Multiline | Disabled },
    // Shown while active
    { "LabelEnter", -1, K::Label, 150, 66, 98, 15, "(keyboard = enter)", false, Plain, 10 },
};

// The parameter dialog the indicator window stands under.
std::optional<door::Window> parentwindow(int plottype)
{
    switch (plottypes::indicatorentry(plottype)) {
    case 0:
        return door::Window::Ka;
    case 1:
        return door::Window::Kf;
    case 2:
        return door::Window::Ks;
    case 3:
    case 4:
        return door::Window::R;
    default:
        return std::nullopt;
    }
}

} // namespace

std::span<const ControlSpec> WindowIndicator::controltable()
{
    return rows;
}

WindowIndicator::WindowIndicator(QWidget* parent)
    : DialogWindow(door::Window::Indicator, parent)
{
    setWindowTitle(QStringLiteral("Indicator"));
    setFixedSize(250, 80);
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, EditField1);
    VEMRA_BIND(c, StaticText1);
    VEMRA_BIND(c, StaticText2);
    VEMRA_BIND(c, LabelEnter);
    connect(PushButton1, &QPushButton::clicked, this, &WindowIndicator::PushButton1_Pressed);
    connect(EditField1, &QLineEdit::textChanged, this, &WindowIndicator::EditField1_TextChanged);
}

void WindowIndicator::place()
{
    QWidget* main = dialogparent();
    if (!main)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect m = main->geometry();
    const int left = besidemainleft(m.x(), m.width(), display.width(), width());
    int top = y();
    // Under the parameter dialog of the plot, belowgap pixels below it. A
    // parent the user closed is not opened again just to be stood under.
    if (const auto parent = parentwindow(M.plottype)) {
        if (const DialogWindow* p = DialogWindow::openwindow(*parent)) {
            const QRect r = p->geometry();
            top = std::min(r.y() + r.height() + M.belowgap, display.height() - height());
        }
    }
    setGeometry(left, top, width(), height());
}

void WindowIndicator::opening()
{
    trace(QStringLiteral("WindowIndicator.Opening"));
    refresh();
    // Filling the field stores it back and turns the band on, as typing does.
    const int entry = plottypes::indicatorentry(M.plottype);
    if (entry >= 0) {
        setnumber(EditField1, M.indicatorvalue(entry));
        // The field has the focus: the user types on after the value.
        EditField1->end(false);
    }
}

void WindowIndicator::refresh()
{
    switch (plottypes::indicatorentry(M.plottype)) {
    case 0:
        StaticText1->setText(QStringLiteral("Indicator pH"));
        StaticText2->setText(QStringLiteral("range = ±1 p-units"));
        break;
    case 1:
        StaticText1->setText(QStringLiteral("Indicator pM"));
        StaticText2->setText(QStringLiteral("range = ±1 p-units"));
        break;
    case 2:
        StaticText1->setText(QStringLiteral("Indicator pX"));
        StaticText2->setText(QStringLiteral("range = ±1 p-units"));
        break;
    case 3:
    case 4:
        StaticText1->setText(QStringLiteral("Indicator E"));
        StaticText2->setText(QStringLiteral("range = ±0.06 volts"));
        break;
    default:
        break;
    }
}

void WindowIndicator::closing()
{
    // The band goes with the window; the menu keeps its mark.
    if (M.showindicator == 1)
        M.showindicator = 2;
}

void WindowIndicator::activated()
{
    LabelEnter->show();
}

void WindowIndicator::deactivated()
{
    LabelEnter->hide();
}

void WindowIndicator::PushButton1_Pressed()
{
    close();
}

void WindowIndicator::EditField1_TextChanged()
{
    // Read strictly: a text that is not a number (or not finite in single
    // precision) is marked and leaves the band where it stands, rather than
    // moving it to 0 while the user types.
    float centre = 0.0f;
    if (EditField1->text().trimmed().isEmpty()) {
        markfield(EditField1, QString());
        M.showindicator = 0;
    } else if (finitesingle(EditField1, centre)) {
        M.showindicator = 1;
        const int entry = plottypes::indicatorentry(M.plottype);
        if (entry >= 0)
            M.indicatorvalue(entry) = centre;
    }
    process();
}

void WindowIndicator::process()
{
    trace(QStringLiteral("WindowIndicator.process"));
    hooks::repaint();
}
