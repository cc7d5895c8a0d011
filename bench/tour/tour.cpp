// Runs the tour (see tour.h): tour [folder], default "tour".

#include "tour.h"

#include "ui/app/application.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"
#include "ui/common/door.h"
#include "ui/common/userio.h"
#include "ui/dialogs/registerall.h"

#include "core/windows.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

using tour::settle;

// The main window, then every other open window in the order of the window
// table (windows outside it last), side by side on white, tops aligned.
QImage picture(Window1* main)
{
    std::vector<QWidget*> windows { main };
    std::vector<QWidget*> others;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The intro window is left out even if it is visible, and the main window is already first
        // in the list.
        if (w != main && w->isVisible() && !qobject_cast<WindowIntro*>(w))
            others.push_back(w);
    }
    // Position in the window table by class name; a class that is not in the table gets the
    // table's size and so sorts after all the others.
    const auto rank = [](QWidget* w) {
        const auto table = door::windowtable();
        const QString name = QString::fromLatin1(w->metaObject()->className());
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (name == QString::fromLatin1(table[i].classname))
                return int(i);
        }
        return int(table.size());
    };
    // Stable, so windows of equal rank, such as those outside the table, keep the order in which
    // Qt listed them.
    std::stable_sort(
        others.begin(), others.end(), [&](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
    windows.insert(windows.end(), others.begin(), others.end());

    // Each window under a strip with its title, as a title bar would show it.
    constexpr int gap = 8;
    constexpr int strip = 22;
    int width = 0;
    int height = 0;
    std::vector<QImage> shots;
    // All windows are grabbed first, because the picture's size must be known before it is
    // created. Widths add up with a gap before each window but the first: 600 and 300 pixels give
    // 600 + 8 + 300 = 908. The height is that of the tallest window plus its strip.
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
        // The title is inset by 6 pixels on both sides, hence the 12 taken from the width.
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
    // Matched by its wording, so only this message is dropped; the others still reach the terminal
    // in Qt's usual format.
    if (text.contains(QStringLiteral("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before the application object exists, so that messages from its construction pass
    // through the filter too. The platform must also be set before that point, as Qt reads it
    // while constructing the application; a value set by the user is kept.
    qInstallMessageHandler(quieter);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tour");
    // mkpath also succeeds when the folder is already there, so a repeated run writes into the
    // same one.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    dialogs::registerAll();
    installshellservices();

    // Boxes and questions go to the terminal; a question is closed unanswered;
    // a save dialog answers with the row's keep file.
    QString row;
    QString keeppath;
    // Both strings are captured by reference: the loop below changes them for each row, and the
    // answerer, installed once, sees the current values. They must outlive every call to it.
    userio::setAnswerer([&row, &keeppath](const userio::Request& r) {
        if (r.kind == userio::Request::Kind::SaveFile)
            return userio::Answer { 0, keeppath };
        // Line breaks become slashes so that each box takes a single line of the log.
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
        tour::freshrun(main);
        QString why;
        for (const tour::Step& step : r.steps) {
            why = step.run();
            // Settling after each step lets windows it opened or closed take effect before the
            // next step looks for its controls.
            settle();
            if (!why.isEmpty()) {
                why = step.what + QStringLiteral(": ") + why;
                break;
            }
        }
        // A failed row gets no picture, but the tour goes on; the next freshrun clears whatever
        // the row left open.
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
        // Set before writekeep presses the keep button, because the answerer hands this path to
        // the save dialog. The picture is saved first, so it shows the plot as it was before that
        // press.
        keeppath = folder + QLatin1Char('/') + r.picture + QStringLiteral("-keep.txt");
        // A row whose record fails has already been counted as written, so it appears in both
        // totals.
        if (!tour::writekeep(r.picture, keeppath))
            ++failed;
    }
    // Closes what the last row left open before the program ends.
    tour::freshrun(main);
    std::printf(
        "tour: %d pictures written to %s, %d rows failed\n", written, qPrintable(folder), failed);
    return failed == 0 ? 0 : 1;
}
