// Where the dialogs open on a screen of little height: beside a main window
// that stands low, each dialog opens with its whole frame, title bar
// included, on the screen's available area.
#include "acidbase_fixture.h"

#include "ui/controls.h"
#include "ui/dialogs/help/windowmessage.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

class Placement : public RoadFixture<KaDialogTest> { };

TEST_F(Placement, DialogsBesideALowMainWindowStayOnTheScreen)
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* item;
        door::Window window;
    } cases[] = {
        { "LogConcKa", door::Window::Ka },
        { "LogConcKf", door::Window::Kf },
        { "Pourbaix", door::Window::P },
        { "TitrateE", door::Window::R },
        { "LogConcE", door::Window::E },
        { "CyclicVoltammetry", door::Window::Cyclic },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        closewindows();
        uncheckmenu();
        // The main window's top 300 pixels above the bottom: every one of
        // these dialogs is higher than that.
        main->move(40, avail.bottom() - 300);
        choose(QString::fromLatin1(c.item));
        DialogWindow* w = DialogWindow::openwindow(c.window);
        ASSERT_NE(w, nullptr);
        ASSERT_GT(w->height(), 300);
        EXPECT_TRUE(avail.contains(w->frameGeometry()))
            << w->frameGeometry().top() << " to " << w->frameGeometry().bottom();
        EXPECT_EQ(w->frameGeometry().bottom(), avail.bottom()) << "moved no higher than it must";
    }
    // The help window, 700 pixels high, from the acid-base dialog's button.
    closewindows();
    uncheckmenu();
    main->move(40, avail.bottom() - 300);
    choose("LogConcKa");
    control<QPushButton>(DialogWindow::openwindow(door::Window::Ka), "BevelButtonHelp")->click();
    WindowMessage* help = WindowMessage::ifopen();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(avail.contains(help->frameGeometry()));
}
