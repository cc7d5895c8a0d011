// Runs the tour (see tour.h): tour [folder], default "tour".

#include "tour.h"

#include "ui/app/application.h"
#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"
#include "ui/common/controltable.h"
#include "ui/common/door.h"
#include "ui/common/userio.h"
#include "ui/dialogs/registerall.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/windows.h"
#include "render/geometry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace tour {

namespace {

    std::vector<Row>& registry()
    {
        static std::vector<Row> rows;
        return rows;
    }

    // The open window of that class, or nullptr.
    QWidget* openwindow(const QString& classname)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == classname)
                return w;
        }
        return nullptr;
    }

    QString describe(const QString& window, const QString& control, int index)
    {
        return window + QLatin1Char('.') + control
            + (index >= 0 ? QStringLiteral("[%1]").arg(index) : QString());
    }

    // The visible control of an open window, or why there is none.
    QWidget* visiblecontrol(const QString& window, const QString& name, int index, QString& why)
    {
        QWidget* w = openwindow(window);
        if (!w) {
            why = window + QStringLiteral(" is not open");
            return nullptr;
        }
        QWidget* c = findcontrol(w, name, index);
        if (!c)
            why = describe(window, name, index) + QStringLiteral(" does not exist");
        else if (!c->isVisibleTo(w))
            why = describe(window, name, index) + QStringLiteral(" is hidden");
        return why.isEmpty() ? c : nullptr;
    }

} // namespace

Rows::Rows(std::initializer_list<Row> rows)
{
    registry().insert(registry().end(), rows.begin(), rows.end());
}

std::vector<Row> allrows()
{
    std::vector<Row> rows = registry();
    std::stable_sort(
        rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.picture < b.picture; });
    return rows;
}

Step choose(const QString& item)
{
    return { QStringLiteral("choose ") + item, [item]() -> QString {
                Window1::instance()->Event_MenuBarSelected();
                QAction* a = menuitem(item);
                if (!a)
                    return QStringLiteral("no menu item ") + item;
                if (!a->isEnabled())
                    return QStringLiteral("menu item ") + item + QStringLiteral(" is disabled");
                a->trigger();
                return {};
            } };
}

Step press(const QString& window, const QString& button, int index)
{
    return { QStringLiteral("press ") + describe(window, button, index), [=]() -> QString {
                QString why;
                auto* b
                    = qobject_cast<QAbstractButton*>(visiblecontrol(window, button, index, why));
                if (!b)
                    return why.isEmpty() ? button + QStringLiteral(" is no button") : why;
                QTest::mouseClick(b, Qt::LeftButton);
                return {};
            } };
}

Step type(const QString& window, const QString& field, const QString& text, int index)
{
    return { QStringLiteral("type \"") + text + QStringLiteral("\" into ")
            + describe(window, field, index),
        [=]() -> QString {
            QString why;
            auto* f = qobject_cast<QLineEdit*>(visiblecontrol(window, field, index, why));
            if (!f)
                return why.isEmpty() ? field + QStringLiteral(" is no text field") : why;
            f->setFocus();
            f->selectAll();
            if (text.isEmpty())
                QTest::keyClick(f, Qt::Key_Delete);
            else
                QTest::keyClicks(f, text);
            return {};
        } };
}

Step model(const QString& what, std::function<void()> change)
{
    return { what, [change] {
                change();
                return QString();
            } };
}

Step plotstyle(int style)
{
    return model(QStringLiteral("plot style %1").arg(style), [style] { M.plotstyle(1) = style; });
}

} // namespace tour

namespace {

constexpr int plotwidth = 800;
constexpr int plotheight = 600;

// Settles deferred repaints and deletions.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A fresh run: no dialog, no check mark, start values, the main window shown.
void freshrun(Window1* main)
{
    main->_FileClose_Action();
    settle();
    resetmodel();
    M.fieldsready = true;
    for (QAction* item : Menu()->findChildren<QAction*>())
        item->setChecked(false);
    main->setContentSize(plotwidth, plotheight);
    main->move(0, 0);
    main->show();
    setgeometry();
    main->hidescrollbar();
    main->Event_MenuBarSelected();
    settle();
}

// The main window, then every other open window in the order of the window
// table (windows outside it last), side by side on white, tops aligned.
QImage picture(Window1* main)
{
    std::vector<QWidget*> windows { main };
    std::vector<QWidget*> others;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != main && w->isVisible() && !qobject_cast<WindowIntro*>(w))
            others.push_back(w);
    }
    const auto rank = [](QWidget* w) {
        const auto table = door::windowtable();
        const QString name = QString::fromLatin1(w->metaObject()->className());
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (name == QString::fromLatin1(table[i].classname))
                return int(i);
        }
        return int(table.size());
    };
    std::stable_sort(
        others.begin(), others.end(), [&](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
    windows.insert(windows.end(), others.begin(), others.end());

    // Each window under a strip with its title, as a title bar would show it.
    constexpr int gap = 8;
    constexpr int strip = 22;
    int width = 0;
    int height = 0;
    std::vector<QImage> shots;
    for (QWidget* w : windows) {
        shots.push_back(w->grab().toImage());
        width += shots.back().width() + (shots.size() > 1 ? gap : 0);
        height = std::max(height, strip + shots.back().height());
    }
    QImage all(width, height, QImage::Format_ARGB32);
    all.fill(Qt::white);
    QPainter painter(&all);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    int x = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const QImage& shot = shots[i];
        painter.fillRect(x, 0, shot.width(), strip, QColor(220, 220, 220));
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 6, 0, shot.width() - 12, strip),
            Qt::AlignVCenter | Qt::AlignLeft, windows[i]->windowTitle());
        painter.drawImage(x, strip, shot);
        x += shot.width() + gap;
    }
    return all;
}

// The offscreen platform cannot raise a window; every Show says so.
void quieter(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QStringLiteral("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quieter);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tour");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    dialogs::registerAll();
    installshellservices();

    // Boxes and questions go to the terminal; a question is closed unanswered.
    QString row;
    userio::setAnswerer([&row](const userio::Request& r) {
        std::fprintf(stderr, "%s: box: %s\n", qPrintable(row),
            qPrintable(QString(r.text).replace(QStringLiteral("\r\n"), QStringLiteral(" / "))));
        return userio::Answer {};
    });

    openingevent();
    WindowIntro::closeifopen();
    Window1* main = Window1::instance();

    int failed = 0;
    int written = 0;
    for (const tour::Row& r : tour::allrows()) {
        row = r.picture;
        freshrun(main);
        QString why;
        for (const tour::Step& step : r.steps) {
            why = step.run();
            settle();
            if (!why.isEmpty()) {
                why = step.what + QStringLiteral(": ") + why;
                break;
            }
        }
        if (!why.isEmpty()) {
            std::fprintf(stderr, "%s: FAILED at %s\n", qPrintable(r.picture), qPrintable(why));
            ++failed;
            continue;
        }
        const QString name = folder + QLatin1Char('/') + r.picture + QStringLiteral(".png");
        if (!picture(main).save(name)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            ++failed;
            continue;
        }
        ++written;
    }
    freshrun(main);
    std::printf(
        "tour: %d pictures written to %s, %d rows failed\n", written, qPrintable(folder), failed);
    return failed == 0 ? 0 : 1;
}
