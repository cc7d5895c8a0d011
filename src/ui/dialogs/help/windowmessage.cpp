#include "ui/dialogs/help/windowmessage.h"

#include "ui/common/shell.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "render/helppage.h"
#include "render/surface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    // Closes the help window (Enter)
    { "PushButton1", -1, K::PushButton, 390, 660, 60, 20, "Close", true, Default },
    { "Canvas1", -1, K::Canvas, 20, 16, 64, 64, "", true }, // The program's picture, top left
    // Shown while active
    { "LabelEnter", -1, K::Label, 365, 683, 109, 15, "(keyboard = enter)", true, Centred, 10 },
};

// The pages are set for this text size: forty rows fit above the Close
// button, and the longest line (the remark on the voltammogram's two sign
// conventions) fits the width.
constexpr int pagepixels = 11;

} // namespace

std::span<const ControlSpec> WindowMessage::controltable()
{
    return rows;
}

WindowMessage::WindowMessage(QWidget* parent)
    : DialogWindow(door::Window::Message, parent)
{
    setWindowTitle(QStringLiteral("Help"));
    setFixedSize(475, 700);
    // The pages are measured in the family every set-up installs, so the
    // lines fit the width on every desktop; the Close button keeps the
    // system's font.
    QFont f(Surface::defaultFamily());
    f.setPixelSize(pagepixels);
    setFont(f);
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, Canvas1);
    VEMRA_BIND(c, LabelEnter);
    // The Close button is pressed by Enter, never reached by Tab.
    PushButton1->setFocusPolicy(Qt::NoFocus);
    PushButton1->setFont(QApplication::font());
    const QIcon picture = shell::picture(QStringLiteral("vemra64"));
    if (!picture.isNull()) {
        QPalette p = Canvas1->palette();
        p.setBrush(QPalette::Window, QBrush(picture.pixmap(QSize(64, 64), devicePixelRatioF())));
        Canvas1->setPalette(p);
        Canvas1->setAutoFillBackground(true);
    }
    connect(PushButton1, &QPushButton::clicked, this, &WindowMessage::PushButton1_Pressed);
}

int WindowMessage::leftedge(int mainleft, int mainwidth, int width, int gap)
{
    return std::max(0, mainleft + mainwidth - width - gap);
}

void WindowMessage::place()
{
    // Only the left edge: the top stays where the first placement put it.
    // The top is the toolkit's first placement, centred on the main window's
    // screen; only the left edge follows the main window.
    const QRect main = shell::maincontent();
    if (main.isNull())
        return;
    const QScreen* screen = QGuiApplication::screenAt(main.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int top = screen ? screen->availableGeometry().center().y() - height() / 2 : y();
    setGeometry(
        leftedge(main.x(), main.width(), width(), M.sidegap), std::max(0, top), width(), height());
}

void WindowMessage::opening()
{
    trace(QStringLiteral("WindowMessage.Opening"));
    refresh();
}

void WindowMessage::refresh()
{
    // A plot type without a page closes the window; the close is queued so
    // that it never happens inside a paint or a handler that is still using
    // the window.
    if (help::pagefor(M.plottype) == help::Page::Close && !m_closequeued) {
        m_closequeued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_closequeued = false;
                if (isopen() && help::pagefor(M.plottype) == help::Page::Close)
                    close();
            },
            Qt::QueuedConnection);
    }
}

void WindowMessage::drawlabels(Surface& g) const
{
    help::drawpage(g, M.plottype);
}

void WindowMessage::PushButton1_Pressed()
{
    close();
}

void WindowMessage::activated()
{
    LabelEnter->show();
}

void WindowMessage::deactivated()
{
    LabelEnter->hide();
}
