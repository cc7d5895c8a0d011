/*
 * Runs a parameter dialog from opening to close and works out where its window goes. The open
 * state is held twice, in m_open and in a flag of the shared model M, and runopening, closeEvent
 * and the destructor change the two so that they agree. In between, other code reaches the dialog
 * through openwindow and writes to its controls by name, while the series steps move values
 * between the fields and M through the virtual store, retrieve and process. The free functions in
 * the second half first choose a place beside the main window or a parent dialog, then shift it so
 * that the frame lies on the screen.
 */
#include "ui/common/dialogwindow.h"

#include "ui/common/controltable.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/shell.h"
#include "ui/common/textfit.h"
#include "ui/common/userio.h"

#include "core/hooks.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/surface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QVariant>

#include <algorithm>
#include <cstring>

DialogWindow::DialogWindow(door::Window window, QWidget* parent)
    : QDialog(parent)
    , m_info(door::windowinfo(window))
{
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button named here remain.
    setWindowFlags(
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the object, so a plain pointer to a dialog must not be kept across a close;
    // SingleInstance holds a QPointer, which becomes null by itself.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(false);
}

DialogWindow::~DialogWindow()
{
    // A window destroyed without closing (the program ends) is not open.
    if (m_open)
        setopenflag(false);
}

void DialogWindow::runopening()
{
    // m_opened is not reset by closing, so the opening runs once in the life of the object,
    // whereas m_open follows the current state.
    if (m_opened)
        return;
    m_opened = true;
    m_open = true;
    // Both open marks are set before opening() runs, so code called from there already finds this
    // dialog as open.
    setopenflag(true);
    opening();
}

void DialogWindow::setopenflag(bool open)
{
    // A window whose table row names no flag has a null member pointer here and is tracked by
    // m_open alone.
    if (m_info.openflag)
        M.*(m_info.openflag) = open;
}

void DialogWindow::repaintdialog()
{
    refresh();
    update();
}

QWidget* DialogWindow::control(const QString& name, int index) const
{
    return findcontrol(this, name, index);
}

bool DialogWindow::setfieldtext(const QString& name, const QString& text, int index)
{
    // The cast gives null both for a missing control and for one that is not a text field; either
    // way the caller gets false and nothing changes.
    if (auto* field = qobject_cast<QLineEdit*>(control(name, index))) {
        field->setText(text);
        return true;
    }
    return false;
}

double DialogWindow::notex(Surface& g, const QString& note, double left) const
{
    // In a window 400 wide, a note 150 wide has room = 248: a left of 300 becomes 248 and a left
    // of 100 stays. A note 500 wide gives a negative room and starts at 2, running past the right
    // edge.
    const double room = width() - 2.0 - chemwidth(g, note);
    return std::max(2.0, std::min(left, room));
}

bool DialogWindow::setfieldnumber(const QString& name, double v, int index)
{
    if (auto* field = qobject_cast<QLineEdit*>(control(name, index))) {
        setnumber(field, v);
        return true;
    }
    return false;
}

bool DialogWindow::setfieldnumber(const QString& name, float v, int index)
{
    if (auto* field = qobject_cast<QLineEdit*>(control(name, index))) {
        setnumber(field, v);
        return true;
    }
    return false;
}

bool DialogWindow::setcaption(const QString& name, const QString& caption, int index)
{
    QWidget* w = control(name, index);
    // Check boxes, radio buttons and push buttons share the QAbstractButton branch. A control of
    // another kind, such as a text field, or a missing one falls through to false.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(shown(caption));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(shown(caption));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(shown(caption));
    else
        return false;
    return true;
}

bool DialogWindow::setchecked(const QString& name, bool on, int index)
{
    // A plain push button is a QAbstractButton too, but it is not checkable and is therefore
    // refused.
    if (auto* box = qobject_cast<QAbstractButton*>(control(name, index));
        box && box->isCheckable()) {
        box->setChecked(on);
        return true;
    }
    return false;
}

void DialogWindow::applytogether(std::initializer_list<DialogWindow*> dialogs)
{
    userio::tellonce([&dialogs] {
        for (DialogWindow* d : dialogs)
            if (d && d->isopen())
                d->process();
    });
}

void DialogWindow::stepseries(int by)
{
    // The fields must be stored before editseries moves, or they would overwrite the neighbouring
    // series. At either end the number stays as it is: with 3 series, ">" on series 3 still stores
    // and then retrieves series 3.
    store(M.editseries);
    if (by < 0 && M.editseries >= 2)
        --M.editseries;
    else if (by > 0 && M.editseries < M.seriescount)
        ++M.editseries;
    overlay();
    retrieve(M.editseries);
}

void DialogWindow::shownavigation(
    bool shown, QLabel* caption, QWidget* frame, QWidget* previous, QWidget* next, const char* word)
{
    if (!shown) {
        // The cast gives the braced list a single element type; a QLabel* among QWidget* would not
        // compile.
        for (QWidget* w : { static_cast<QWidget*>(caption), frame, previous, next })
            w->hide();
        return;
    }
    fitcaption(caption,
        QStringLiteral("%1 series %2 of %3")
            .arg(QString::fromLatin1(word))
            .arg(M.editseries)
            .arg(M.seriescount));
    caption->show();
    frame->show();
    // With a single series both conditions fail, so neither button shows.
    previous->setVisible(M.editseries != 1);
    next->setVisible(M.editseries != M.seriescount);
}

void DialogWindow::activitychanged(bool on)
{
    // Filling the fields from code can change the box as well; without this test that would write
    // to the model and apply half-filled fields.
    if (!M.fieldsready)
        return;
    // The model takes the new setting first, so wDavies() and process() run with it in place.
    M.activity(M.editseries) = on ? 1 : 0;
    wDavies(M.editseries);
    process();
}

void DialogWindow::sharecorrections(int series) const
{
    const plottypes::PlotType& type = plottypes::info(M.plottype);
    // Nothing is shared for a single series, for a plot type that does not ask for it, or when
    // another dialog serves the type. Otherwise storing series 2 of 3 also overwrites the ionic
    // strength and activity setting of series 1 and 3.
    if (M.seriescount < 2 || !type.overlayactivity || type.serving != m_info.window)
        return;
    for (int j = 1; j <= M.seriescount; ++j) {
        M.ionicstrength(j) = M.ionicstrength(series);
        M.activity(j) = M.activity(series);
    }
}

DialogWindow* DialogWindow::openwindow(door::Window window)
{
    const door::WindowInfo& info = door::windowinfo(window);
    // A cleared flag answers at once; a window without a flag has to be looked for among the
    // top-level widgets.
    if (info.openflag && !(M.*info.openflag))
        return nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        auto* d = qobject_cast<DialogWindow*>(w);
        // m_open is tested because a closed dialog can remain among the top-level widgets until
        // its deferred deletion. The class name must match exactly, so a subclass of the named
        // class is not found.
        if (d && d->m_open && std::strcmp(d->metaObject()->className(), info.classname) == 0)
            return d;
    }
    return nullptr;
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    trace(QString::fromLatin1(metaObject()->className()) + QStringLiteral(".Paint"));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterSurface g(painter);
    g.setTextFont(font().family());
    // QFontInfo gives the size actually in use; QFont::pixelSize() is -1 for a font whose size was
    // set in points.
    g.setTextSize(QFontInfo(font()).pixelSize());
    g.setColor(darkmode() ? QColor(255, 255, 255) : QColor(0, 0, 0));
    drawlabels(g);
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    if (m_open) {
        // Cleared before closing() runs, so code called from there sees the dialog as closed. It
        // also keeps a second close event, and later the destructor, from repeating these steps.
        m_open = false;
        setopenflag(false);
        if (m_info.menumark && m_info.closingclearsmark)
            shell::setmenuchecked(QString::fromLatin1(m_info.menumark), false);
        closing();
    }
    QDialog::closeEvent(event);
}

void DialogWindow::changeEvent(QEvent* event)
{
    // Activation changes that arrive during the first show, before runopening(), or after the
    // close are not passed on, so the two handlers run only while the dialog is open.
    if (event->type() == QEvent::ActivationChange && m_open) {
        if (isActiveWindow())
            activated();
        else
            deactivated();
    }
    QDialog::changeEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // No control is the cancel button: Escape must not close the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting the key ends its journey here, so it is not offered to the parent widget.
        // Escape with a modifier goes to QDialog as usual.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* dialogparent()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (std::strcmp(w->metaObject()->className(), "Window1") == 0)
            return w;
    return nullptr;
}

int besidemainleft(int mainleft, int mainwidth, int displaywidth, int width)
{
    // On a display 1280 wide, with a dialog 300 wide, a main window at 100 that is 800 wide gives
    // 900. One that is 1000 wide gives 980, where the dialog overlaps it.
    return std::min(mainleft + mainwidth, displaywidth - width);
}

int besidedialogleft(int parentleft, int width, int gap)
{
    // A parent at 500, a width of 300 and a gap of 8 give 192; a parent at 200 would give -108 and
    // yields 0, overlapping the parent.
    return std::max(parentleft - width - gap, 0);
}

int firstdisplaywidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

namespace {

// The open dialog (other than window) whose place a window at left, top
// would mostly cover, or nullptr.
QWidget* standingat(const QWidget* window, int left, int top)
{
    const QRect want(left, top, window->width(), window->height());
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        auto* d = qobject_cast<DialogWindow*>(w);
        if (!d || d == window || !d->isopen() || !d->isVisible())
            continue;
        const QRect both = want.intersected(d->geometry());
        // More than half of the wanted width and of the wanted height must be covered. For a
        // window 400 by 300, an overlap of 250 by 200 counts as taken, while 180 by 300 does not.
        // The measure is the new window's size, so a much smaller dialog beneath it does not
        // count.
        if (2 * both.width() > want.width() && 2 * both.height() > want.height())
            return d;
    }
    return nullptr;
}

} // namespace

DialogWindow* placebeside(QWidget* window, std::initializer_list<door::Window> parents)
{
    // A companion whose place another open companion already holds goes
    // beside that one, to its left, as long as the screen has room there.
    const auto moveto = [window](int left, int top) {
        // Each try steps to the left of the dialog found in the way, at the same top. The limit of
        // four ends the search even when more dialogs stand in a row.
        for (int tries = 0; tries < 4; ++tries) {
            const QWidget* there = standingat(window, left, top);
            if (!there)
                break;
            const int beside = there->geometry().x() - window->width() - M.sidegap;
            // No room further left: the last place is kept, even though it covers the other
            // dialog.
            if (beside < 0)
                break;
            left = beside;
        }
        window->setGeometry(left, top, window->width(), window->height());
    };
    // The order of parents is their priority: the first open one decides the place, and later ones
    // are not considered.
    for (const door::Window p : parents) {
        if (DialogWindow* parent = DialogWindow::openwindow(p)) {
            const QRect r = parent->geometry();
            moveto(besidedialogleft(r.x(), window->width(), M.sidegap), r.y());
            return parent;
        }
    }
    if (QWidget* main = dialogparent()) {
        const QRect r = main->geometry();
        moveto(besidemainleft(r.x(), r.width(), firstdisplaywidth(), window->width()), r.y());
    }
    return nullptr;
}

void placebesidemain(QWidget* window)
{
    if (QWidget* main = dialogparent()) {
        const QRect r = main->geometry();
        // Unlike placebeside, this does not step aside for a dialog that already stands there.
        window->setGeometry(besidemainleft(r.x(), r.width(), firstdisplaywidth(), window->width()),
            r.y(), window->width(), window->height());
    }
}

void placebesidemainbottom(QWidget* window)
{
    QWidget* main = dialogparent();
    if (!main)
        return;
    const QRect m = main->geometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int w = window->width();
    const int h = window->height();
    const int left = besidemainleft(m.x(), m.width(), display.width(), w);
    // On a display 768 high, with a window 400 high, a main window at y = 50 and 700 high gives
    // 350. At y = 100 the level bottoms would need 400, and the display limits it to 368.
    const int top = std::min(m.y() + m.height() - h, display.height() - h);
    window->setGeometry(left, top, w, h);
}

QPoint onscreen(const QRect& client, const QMargins& frame, const QRect& available)
{
    const QRect outer = client.marginsAdded(frame);
    // Past the right or bottom edge: back by the overlap; then past the
    // left or top edge (a window larger than the area): forward, so that
    // the title bar and its close button stay within reach.
    const auto shift = [](int low, int high, int from, int to) {
        // With an area from 0 to 1280, a frame from 1100 to 1399 gets d = 1280 - 1400 = -120 and
        // starts at 980. A frame from 0 to 1399 first gets -120 as well, then the second test
        // brings d back to 0. The low edge is tested last so that it wins when both cannot fit.
        int d = 0;
        if (high + 1 > to)
            d = to - (high + 1);
        if (low + d < from)
            d = from - low;
        return d;
    };
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 to get the edge
    // itself.
    const int dx = shift(outer.left(), outer.right(), available.left(), available.right() + 1);
    const int dy = shift(outer.top(), outer.bottom(), available.top(), available.bottom() + 1);
    // The overlap is measured on the frame, but the client corner is returned, because
    // setGeometry() takes client coordinates.
    return client.topLeft() + QPoint(dx, dy);
}

namespace {

QMargins knownframe(const QWidget* w)
{
    const QRect f = w->frameGeometry();
    const QRect c = w->geometry();
    // Both rectangles count their right and bottom edges inclusively, so the differences are the
    // true margins; they are all zero while no frame is known.
    return { c.left() - f.left(), c.top() - f.top(), f.right() - c.right(),
        f.bottom() - c.bottom() };
}

bool framed(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    // Popups, tooltips and the like are top-level widgets too, but they have no title bar to take
    // as a model.
    return (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
        && !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

} // namespace

QMargins framemargins(const QWidget* window)
{
    if (window->isVisible()) {
        const QMargins own = knownframe(window);
        // A top margin above zero shows that the title bar is already counted; a visible window
        // can still report no frame for a while after it is shown.
        if (own.top() > 0)
            return own;
    }
    // A window not yet shown has no frame the toolkit knows of; the desktop
    // gives it the one it gave the windows already shown.
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows) {
        if (w == window || !w->isVisible() || !framed(w))
            continue;
        const QMargins other = knownframe(w);
        if (other.top() > 0)
            return other;
    }
    const QStyle* style = window->style();
    // Last resort, an estimate from the style: the border is at least 1 pixel, and the top adds it
    // to the title bar height.
    const int border = std::max(1, style->pixelMetric(QStyle::PM_DefaultFrameWidth));
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return { border, title + border, border, border };
}

QPoint fittedplace(const QWidget* window, QPoint wanted)
{
    const QRect client(wanted, window->size());
    // screenAt() returns null when the centre lies on no screen, for instance after a display was
    // removed; the window is then brought to the primary one. Without any screen the wanted place
    // stands.
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    return onscreen(client, framemargins(window), screen->availableGeometry());
}

void keeponscreen(QWidget* window)
{
    const QRect client = window->geometry();
    const QPoint at = fittedplace(window, client.topLeft());
    // The window is touched only when its place changes, and its size stays the same, so repeated
    // calls do no harm.
    if (at != client.topLeft())
        window->setGeometry(QRect(at, client.size()));
}

bool darkmode()
{
    const QPalette p = QApplication::palette();
    // Equal lightness counts as a light desktop.
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}
