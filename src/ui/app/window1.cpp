#include "ui/app/window1.h"

#include "ui/app/application.h"
#include "ui/app/menu.h"
#include "ui/app/resources.h"
#include "ui/common/dialogwindow.h"
#include "ui/common/door.h"
#include "ui/common/lastfield.h"
#include "ui/common/shell.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/displaycyclic.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSoundEffect>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>

// The plot canvas: the whole content of the main window below the menu bar.
// It forwards its paint, wheel and double-click events to the main window.
class PlotCanvas : public QWidget {
public:
    explicit PlotCanvas(Window1* owner)
        : QWidget(owner)
        , m_owner(owner)
    {
        setObjectName(QStringLiteral("Canvas1"));
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setMinimumSize(64, 64);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PainterSurface g(painter);
        m_owner->Event_Paint(g);
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // A notch reports 120 with the opposite sign to a scroll bar's value
        // (wheel down: the page moves down, the value grows); one step of the
        // bar per notch. Fine-grained wheels send parts of a notch, which add
        // up here.
        m_wheelrest += -event->angleDelta().y();
        const int steps = m_wheelrest / 120;
        m_wheelrest -= steps * 120;
        if (steps != 0)
            m_owner->Canvas1_MouseWheel(steps);
        event->ignore();
    }

    void mouseDoubleClickEvent(QMouseEvent*) override { m_owner->Canvas1_DoublePressed(); }

    void resizeEvent(QResizeEvent*) override
    {
        m_owner->placecontrols();
        m_owner->Event_Resizing();
    }

private:
    Window1* m_owner;
    int m_wheelrest = 0;
};

namespace {
Window1* s_window = nullptr;

// Design size of the canvas and the control places in it (pixels).
constexpr int designwidth = 1024;
constexpr int designheight = 768;
}

Window1* Window1::instance()
{
    if (!s_window)
        s_window = new Window1;
    return s_window;
}

Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Vemra"));
    setMenuBar(Menu());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Only the plot canvas is white: the menu bar keeps the desktop's own
    // colours, or its titles would vanish in a dark palette (white on white).

    m_canvas = new PlotCanvas(this);
    setCentralWidget(m_canvas);

    m_scrollbar = new QScrollBar(Qt::Vertical, m_canvas);
    m_scrollbar->setObjectName(QStringLiteral("ScrollBar1"));
    m_scrollbar->setRange(0, 100);
    m_scrollbar->setSingleStep(1);
    m_scrollbar->setPageStep(10);
    m_scrollbar->setTracking(true);
    m_scrollbar->hide();
    connect(m_scrollbar, &QScrollBar::valueChanged, this, [this] { ScrollBar1_ValueChanged(); });

    m_slider = new QSlider(Qt::Horizontal, m_canvas);
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_slider->setRange(0, 50);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setTracking(true);
    m_slider->hide();
    connect(m_slider, &QSlider::valueChanged, this, [this] { Slider1_ValueChanged(); });

    m_label = new QLabel(QStringLiteral("0 seconds, 0 volts"), m_canvas);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setAlignment(Qt::AlignCenter);
    QPalette lp = m_label->palette();
    lp.setColor(QPalette::WindowText, Qt::black);
    m_label->setPalette(lp);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    m_label->hide();

    setContentSize(designwidth, designheight);

    AddMenuHandlers();
    for (QMenu* menu : Menu()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] { Event_MenuBarSelected(); });
    // Shortcuts are matched after the focus widget has seen a
    // ShortcutOverride event; the enabling is brought up to date there, so a
    // shortcut never runs a command whose item should be disabled.
    qApp->installEventFilter(this);
}

void Window1::installhooks()
{
    hooks::setRepaint([] {
        if (s_window)
            s_window->repaintlater();
    });
    hooks::setCanvasSize([](int& width, int& height) {
        if (s_window) {
            width = s_window->m_canvas->width();
            height = s_window->m_canvas->height();
        }
    });
}

QRect Window1::contentGeometry() const
{
    // Valid while the window is hidden too: the canvas keeps its size, and
    // its place is the window's place below the menu bar.
    const int menuheight = menuBar() ? menuBar()->sizeHint().height() : 0;
    return QRect(
        geometry().x(), geometry().y() + menuheight, m_canvas->width(), m_canvas->height());
}

void Window1::setContentSize(int width, int height)
{
    const int menuheight = menuBar() ? menuBar()->sizeHint().height() : 0;
    m_canvas->resize(width, height);
    resize(width, height + menuheight);
}

QWidget* Window1::Canvas1() const
{
    return m_canvas;
}

void Window1::repaintlater()
{
    if (M.plottype == plottypes::CyclicVoltammetry) {
        placeslider();
        // The data list shows what this paint will draw.
        if (M.windowedataopen)
            dialogs::act(dialogs::Window::EData, dialogs::Action::Repaint);
    }
    m_canvas->update();
}

void Window1::placeslider()
{
    // A quarter of the width, from 0.65 of it, level with 0.65 of the plot
    // height on the screen; the readout right below.
    const CyclicReadout r = cyclicreadout(M, M.slidervalue);
    {
        const QSignalBlocker block(m_slider);
        m_slider->setRange(0, r.maximum);
        m_slider->setSingleStep(r.step);
        m_slider->setPageStep(r.step);
    }
    M.slidervalue = m_slider->value();
    const int w = m_canvas->width();
    const int top = int(plotlayout().yscreen(0.65f));
    m_slider->setGeometry(int(w * 0.65), top, int(w * 0.25), m_slider->height());
    m_label->setGeometry(int(w * 0.65), top + m_slider->height(), int(w * 0.25), 20);
    m_label->setText(cyclicreadout(M, M.slidervalue).text);
}

void Window1::hidescrollbar()
{
    m_scrollbar->hide();
}

void Window1::placecontrols()
{
    // The scroll bar keeps to the right edge over the full height; the slider
    // and its readout keep their distance from the bottom and stretch with
    // the width (right margin 102, as at the usual 1024 x 768).
    const int w = m_canvas->width();
    const int h = m_canvas->height();
    m_scrollbar->setGeometry(w - 18, 0, 15, h);
    const int stretch = std::max(0, w - 666 - 102);
    m_slider->setGeometry(666, h - (designheight - 468), stretch, 23);
    m_label->setGeometry(666, h - (designheight - 482), stretch, 20);
}

PlotInput Window1::plotinput() const
{
    PlotInput in { M, m_canvas->width(), m_canvas->height(), 1.0f };
    in.scroll = m_scrollbar->value();
    in.picture = resourcepicture;
    return in;
}

PlotLayout Window1::plotlayout() const
{
    // The layout the last paint gave back, while the canvas has its size;
    // before that (or after a resize) the canvas's own, which the plot
    // frame keeps wherever it draws.
    if (m_layout.plotwidth == m_canvas->width() && m_layout.plotheight == m_canvas->height())
        return m_layout;
    return ::plotlayout(m_canvas->width(), m_canvas->height(), 1.0f, M.fontdelta);
}

void Window1::Event_Paint(Surface& g)
{
    trace(QStringLiteral("Window1.Paint"));
    // A message box opened from inside the paint would run a nested event
    // loop in it: messages wait until the paint is over.
    const hooks::HeldMessages held;
    const PlotInput in = plotinput();
    paintground(g, in);

    const int t = m_blankonce ? plottypes::BlankCanvas : M.plottype;
    m_blankonce = false;
    // What the mouse and slider read follows what is drawn: a canvas with
    // no plot answers with its own layout, never with the last plot's.
    m_layout = PlotLayout {};
    if (plottypes::info(t).family != plottypes::Family::None) {
        m_layout = drawplot(g, in);
    } else if (plottypes::startscreen(t)) {
        const QStringList lines { QStringLiteral("Choose a plot type from the Plot menu,"),
            QStringLiteral("or a solve type from the Solve menu."), QString(),
            QStringLiteral("Use Run or Overlay to repeat the same type.") };
        const double step = g.textHeight();
        for (int i = 0; i < lines.size(); ++i)
            g.drawText(lines[i], 10, 20 + i * step);
    }

    if (M.windowmessageopen)
        dialogs::act(dialogs::Window::Message, dialogs::Action::Repaint);
    if (M.beep)
        shell::playbeep();
}

void Window1::Canvas1_MouseWheel(int deltaY)
{
    if (!plottypes::isdefinition(M.plottype))
        return;
    // The scroll bar keeps its value within 0..100; its change repaints.
    m_scrollbar->setValue(m_scrollbar->value() + deltaY);
}

void Window1::Canvas1_DoublePressed()
{
    M.scaletoggle = 1 - M.scaletoggle;
    repaintlater();
}

void Window1::ScrollBar1_ValueChanged()
{
    repaintlater();
}

void Window1::Slider1_ValueChanged()
{
    M.slidervalue = m_slider->value();
    repaintlater();
    // Brought to the front, not activated: the slider keeps the keys.
    if (M.windowcyclicopen)
        if (QWidget* cyclic = DialogWindow::openwindow(door::Window::Cyclic))
            cyclic->raise();
}

void Window1::Event_Resizing()
{
    setgeometry();
    if (M.plottype == plottypes::CyclicVoltammetry)
        placeslider();
}

void Window1::closeEvent(QCloseEvent* event)
{
    event->accept();
    quitapplication();
}

bool Window1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
        Event_MenuBarSelected();
    return QMainWindow::eventFilter(watched, event);
}

void Window1::editcommand(const QString& name)
{
    // The standard edit commands act on the text field that has the focus,
    // in whichever window it is.
    const auto edit = [&name](auto* field) {
        if (name == QLatin1String("EditCut"))
            field->cut();
        else if (name == QLatin1String("EditCopy"))
            field->copy();
        else if (name == QLatin1String("EditPaste"))
            field->paste();
        else if (name == QLatin1String("EditUndo"))
            field->undo();
    };
    // Chosen from the main window's menu, the focus has left the dialog: the
    // field that last had it is the one meant.
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        edit(line);
    else if (QLineEdit* last = lastfield();
             last && !qobject_cast<QTextEdit*>(focus) && !qobject_cast<QPlainTextEdit*>(focus))
        edit(last);
    else if (auto* text = qobject_cast<QTextEdit*>(focus))
        edit(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        edit(plain);
}
