/*
 * Builds a fixed-size dialog in code and keeps one instance of it, created on first request. An
 * open flag, separate from visibility, is set when the window is placed and cleared when it
 * closes, so each reopening places it afresh while a repeated request leaves it where it is.
 * Showing it is left to the caller. OK and the close box both end at the main window, whereas Quit
 * ends the program.
 */
#include "ui/app/windowintro.h"

#include "ui/app/application.h"
#include "ui/app/resources.h"
#include "ui/app/window1.h"

#include "core/hooks.h"
#include "core/module1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int introwidth = 475;
constexpr int introheight = 520;

QLabel* makelabel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    // The desktop's text colour on the desktop's window colour: legible in a
    // light and in a dark palette alike.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Without focus the buttons cannot be reached by Tab; Enter still works because the dialog passes
// it to its default button.
QPushButton* makebutton(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 60, 20);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

namespace {
WindowIntro* theintro = nullptr;
}

WindowIntro* WindowIntro::instance()
{
    if (!theintro)
        theintro = new WindowIntro;
    if (!theintro->m_open)
        theintro->Event_Opening();
    return theintro;
}

void WindowIntro::closeifopen()
{
    if (!theintro || !theintro->m_open)
        return;
    // Closing a visible window runs closeEvent(), which clears the flag and may bring up the main
    // window; the other branch does neither more nor less than reset the flag.
    if (theintro->isVisible())
        theintro->close();
    else
        theintro->m_open = false; // opened but never shown: nothing to close on screen
}

WindowIntro::WindowIntro()
    : QDialog(Window1::instance(),
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WindowIntro"));
    setWindowTitle(QStringLiteral("Vemra"));
    setFixedSize(introwidth, introheight);
    setModal(false);

    m_canvas = makelabel(this, "Canvas1", 30, 20, 64, 64);
    m_label1 = makelabel(this, "Label1", 120, 18, 325, 80);
    m_label2 = makelabel(this, "Label2", 30, 96, 425, 364);
    m_label3 = makelabel(this, "Label3", 0, 479, 475, 38);
    m_ok = makebutton(this, "PushButton1", "OK", 385, 440);
    m_quit = makebutton(this, "PushButton2", "Quit", 305, 440);
    m_enter = makelabel(this, "LabelEnter", 359, 463, 109, 15);

    const QIcon icon = vemra64();
    if (!icon.isNull())
        m_canvas->setPixmap(icon.pixmap(QSize(64, 64), devicePixelRatioF()));

    QFont bold = m_label1->font();
    bold.setBold(true);
    m_label1->setFont(bold);
    for (QLabel* label : { m_label1, m_label2 }) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QFont small = m_label3->font();
    small.setPixelSize(12);
    m_label3->setFont(small);
    m_label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_enter->setText(QStringLiteral("(keyboard = enter)"));
    QFont tiny = m_enter->font();
    tiny.setPixelSize(10);
    m_enter->setFont(tiny);
    m_enter->setAlignment(Qt::AlignCenter);
    // Hidden until changeEvent() sees the window become active.
    m_enter->hide();

    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_quit->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &WindowIntro::PushButton1_Pressed);
    connect(m_quit, &QPushButton::clicked, this, &WindowIntro::PushButton2_Pressed);
}

void WindowIntro::Event_Opening()
{
    trace(QStringLiteral("WindowIntro.Opening"));
    // Centred on the screen first, then moved sideways so that its right edge
    // lies sidegap pixels inside the main window's right edge, never past the
    // screen's left edge.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The fixed rectangle stands in when no screen is reported.
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect main = Window1::instance()->contentGeometry();
    // With the main window at x 100, 1024 wide, and a gap of 20, left is 100 + 1024 - 475 - 20 =
    // 629, so the right edge falls at 1104, 20 short of 1124.
    const int left = std::max(0, main.x() + main.width() - width() - M.sidegap);
    // On an available height of 768 the offset is (768 - 520) / 2 = 124; on a screen lower than
    // the window it is 0, which keeps the title bar in reach.
    const int top = avail.y() + std::max(0, (avail.height() - height()) / 2);
    move(left, top);
    m_open = true;
}

// With the positions set in the constructor the summary gets min(80, 96 - 2 - 18) = 76 pixels and
// the hints 440 - 4 - 96 = 340, less than their label's own 364.
void WindowIntro::fittext()
{
    // The room each text has: the summary its label, the hints down to a
    // few pixels above the buttons.
    const struct {
        QLabel* label;
        int height;
        bool bold;
    } texts[] = {
        { m_label1, std::min(m_label1->height(), m_label2->y() - 2 - m_label1->y()), true },
        { m_label2, m_ok->y() - 4 - m_label2->y(), false },
    };
    for (const auto& t : texts) {
        // Starting from the application's font, not the label's present one, lets a repeated call
        // grow the text again after an earlier one shrank it.
        QFont f = QApplication::font(t.label);
        f.setBold(t.bold);
        // QFontInfo gives a pixel size even when the font was specified in points.
        int size = QFontInfo(f).pixelSize();
        // Stops at the first size that fits. At 8 pixels the search ends unmeasured, so a very
        // long text can still exceed its room.
        for (; size > 8; --size) {
            f.setPixelSize(size);
            // The huge height leaves the label's width as the only limit, so the result is the
            // full height of the wrapped text.
            const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, t.label->width(), 100000),
                Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t.label->text());
            if (need.height() <= t.height)
                break;
        }
        f.setPixelSize(size);
        t.label->setFont(f);
    }
}

void WindowIntro::PushButton1_Pressed()
{
    Window1* main = Window1::instance();
    // The main window is shown before this one closes, so closeEvent() finds it visible and has
    // nothing to add.
    main->show();
    main->raise();
    main->activateWindow();
    close();
}

void WindowIntro::PushButton2_Pressed()
{
    quitapplication();
}

void WindowIntro::changeEvent(QEvent* event)
{
    // The hint about the Enter key appears only while this window is active and would receive that
    // key.
    if (event->type() == QEvent::ActivationChange)
        m_enter->setVisible(isActiveWindow());
    QDialog::changeEvent(event);
}

void WindowIntro::closeEvent(QCloseEvent* event)
{
    // Cleared first, so the next instance() call runs Event_Opening() and places the window again.
    m_open = false;
    event->accept();
    hide();
    // Closed with its close box at start, the introduction would leave the
    // program running with no window: the main window takes over, as with OK.
    if (!quitting() && !Window1::instance()->isVisible())
        Window1::instance()->show();
}
