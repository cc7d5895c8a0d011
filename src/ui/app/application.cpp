#include "ui/app/application.h"

#include "ui/app/menu.h"
#include "ui/app/resources.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"
#include "ui/common/shell.h"
#include "ui/common/userio.h"
#include "ui/dialogs/registerall.h"

#include "ui/common/dialogwindow.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "render/geometry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QSoundEffect>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
bool s_quitting = false;

// Labels break lines at "\n"; the texts are joined by eol (CR LF).
QString labeltext(const QString& text)
{
    return QString(text).replace(M.eol, QStringLiteral("\n"));
}
}

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vemra"));
    setApplicationVersion(QStringLiteral(VEMRA_VERSION));
    setOrganizationName(QStringLiteral("Vemra"));
    // Closing the main window quits; the introduction and the dialogs never do.
    setQuitOnLastWindowClosed(false);
}

bool App::notify(QObject* receiver, QEvent* event)
{
    return guardedevent([&] { return QApplication::notify(receiver, event); });
}

bool guardedevent(const std::function<bool()>& deliver)
{
    QString what;
    try {
        return deliver();
    } catch (const std::exception& e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
        what = QStringLiteral("unknown error");
    }
    // Reported outside the handler so that the message box's own events do
    // not run inside the catch.
    const QString eol = M.eol.isEmpty() ? QStringLiteral("\r\n") : M.eol;
    userio::showmessage(QStringLiteral("An unexpected error stopped the last action:") + eol + what
        + eol + eol + QStringLiteral("The program continues; please check the values entered."));
    return false;
}

QSize mainwindowsize(int displaywidth, QSize designsize)
{
    const int narrow = displaywidth - 400;
    if (narrow >= designsize.width())
        return designsize;
    // A display of 400 pixels or less leaves no width after the margin: the
    // window then takes the display's width.
    const int width = std::max(64, narrow > 0 ? narrow : displaywidth);
    // Three quarters of the width, fraction dropped.
    const int height = std::max(64, int(width * 12 * 0.0625));
    return { width, height };
}

QSize fitmainheight(QSize size, int room)
{
    if (size.height() <= room)
        return size;
    // The widest plot whose three quarters fit, never below the minimum.
    const int width = std::max(64, std::min(size.width(), room * 4 / 3));
    return { width, std::max(64, int(width * 12 * 0.0625)) };
}

void openingevent()
{
    startvalues(M);
    Window1* main = Window1::instance();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect avail = screen ? screen->availableGeometry() : display;
    QSize size = mainwindowsize(display.width(), QSize(1024, 768));
    main->setContentSize(size.width(), size.height());
    // A display wide enough for that width can still be too low for its
    // height (1366 x 768 less a panel): the whole window, title bar
    // included, has to fit.
    const QMargins outer = framemargins(main);
    const int room
        = avail.height() - (main->height() - size.height()) - outer.top() - outer.bottom();
    if (const QSize fitted = fitmainheight(size, room); fitted != size) {
        size = fitted;
        main->setContentSize(size.width(), size.height());
    }
    // The toolkit's default place, centred, then 5 pixels up, but never with
    // the title bar above the top of the screen.
    const QSize frame = main->size();
    // Centred with room for a dialog (370 wide and its frame) on the right,
    // where the parameter dialogs open, as far as the screen allows.
    const int left = avail.x() + std::max(0, (avail.width() - frame.width() - 374) / 2);
    const int top = std::max(avail.y(), avail.y() + (avail.height() - frame.height()) / 2 - 5);
    main->move(left, top);
    keeponscreen(main);
    setgeometry();
    main->hide();
    main->Event_MenuBarSelected();
    introtext();
}

void introtext()
{
    M.versiontext = QStringLiteral("6.50 March 7, 2024");
    // Without an update host in this build the address stays empty and the
    // update window says that checking is not set up.
    const QString host = QStringLiteral(VEMRA_UPDATE_HOST);
    M.updateurl = host.isEmpty()
        ? QString()
        : QStringLiteral("https://") + host + QStringLiteral("/classes/programs/");
    Window1::instance()->repaintlater();

    const QString& eol = M.eol;
    WindowIntro* intro = WindowIntro::instance();
    intro->Label1()->setText(
        QStringLiteral("Logarithmic concentration, distribution, and titration plots "
                       "for acid-base, solubility, metal-ligand and redox equilibria, "
                       "as well as cyclic voltammograms, Frost, and Pourbaix diagrams."));

    const QStringList usage {
        QStringLiteral("To begin choose a plot type from the Plot menu, "),
        QStringLiteral("or a solve type from the Solve menu, "),
        QStringLiteral("after which the Run command will repeat the same type."),
        QString(),
        QStringLiteral("For multiple acid-base equilibria in the same solution, "),
        QStringLiteral("or to compare graphs by stacking, use Overlay instead of Run."),
        QString(),
        QStringLiteral(
            "Buttons usually cause immediate changes, but text entries require "
            "pressing the enter/return key or clicking the apply button before they take effect. "
            "The tab key is useful when entering data."),
        QString(),
        QStringLiteral("Use menu File/Save plot as png or ") + QStringLiteral("CTRL-S")
            + QStringLiteral(" to save the picture as png."),
        QStringLiteral("Use menu File/Save plot as pdf or ") + QStringLiteral("CTRL-N")
            + QStringLiteral(" to save the picture as pdf."),
        QStringLiteral("The keep button saves a text record of your input parameters."),
        QStringLiteral("Double click on Log C diagrams to toggle the y-scale."),
        QStringLiteral("Double click on distribution diagrams to toggle the x-scale."),
        QStringLiteral("See menu Definitions for the theory and equations used."),
        QString(),
        QStringLiteral("This program does not solve for ionic strength but if you check f"),
        QStringLiteral("and supply an ionic strength value then the equilibrium constants"),
        QStringLiteral("will be modified using the Davies activity corrections."),
    };
    intro->Label2()->setText(labeltext(usage.join(eol)));

    QString version
        = QStringLiteral("Version ") + M.versiontext + QStringLiteral(" (64 bit) HiDPI");
    if (darkmode())
        version += QStringLiteral(" dark mode");
    version += QStringLiteral(".");
    intro->Label3()->setText(
        labeltext(QStringLiteral("Copyright 2007-2024 the Vemra developers.") + eol + version));

    intro->fittext();
    intro->show();
    intro->raise();
    intro->activateWindow();
}

void quitapplication()
{
    s_quitting = true;
    QCoreApplication::quit();
}

bool quitting()
{
    return s_quitting;
}

const std::vector<FileType>& filetypes()
{
    static const std::vector<FileType> types {
        { QStringLiteral("text/plain"), QStringLiteral("txt"), QStringLiteral("TEXT"),
            QStringLiteral("????"), QStringLiteral("public.data, public.content"),
            QStringLiteral("public.text") },
        { QStringLiteral("image/png"), QStringLiteral("png"), QStringLiteral("PNGf"), QString(),
            QStringLiteral("public.image"), QStringLiteral("public.png") },
    };
    return types;
}

void installshellservices()
{
    Window1::installhooks();
    shell::install({
        [] {
            if (QSoundEffect* beep = beepMP3())
                beep->play();
        },
        [] { return Window1::instance()->contentGeometry(); },
        [](int width, int height) {
            Window1* main = Window1::instance();
            main->setContentSize(width, height);
            // A larger size chosen in the settings grows the window past the
            // screen's edge; its title bar at least stays in reach.
            keeponscreen(main);
        },
        [](const QString& item, bool checked) { setmenuchecked(item, checked); },
    });
    shell::installpictures([](const QString& name) {
        if (name == QLatin1String("vemra64"))
            return vemra64();
        if (name == QLatin1String("daviesPNG"))
            return daviesPNG();
        if (name == QLatin1String("eqnCaPNG"))
            return eqnCaPNG();
        return QIcon();
    });
}

int runapplication(int argc, char* argv[])
{
    App app(argc, argv);
    const QIcon icon = vemra64();
    if (!icon.isNull())
        App::setWindowIcon(icon);
    hooks::setMessageHandler([](const QString& text) { userio::showmessage(text); });
    dialogs::registerAll();
    installshellservices();
    Menu();
    Window1::instance();
    // The opening runs as the loop's first event, so that the error trap
    // covers it like every other handler.
    QMetaObject::invokeMethod(&app, &openingevent, Qt::QueuedConnection);
    return finishapplication(App::exec());
}

int finishapplication(int rc)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && (clipboard->ownsClipboard() || clipboard->ownsSelection()))
        return rc;
    std::fflush(nullptr);
    std::_Exit(rc);
}
