// The help window through the dialogs' help buttons and the menus.
#include "common/testsupport.h"

#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/common/dialogwindow.h"
#include "ui/common/door.h"
#include "ui/dialogs/acidbase/windowka.h"
#include "ui/dialogs/help/windowmessage.h"

#include "core/module1.h"
#include "render/geometry.h"
#include "render/helppage.h"
#include "ui/controls.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

class HelpWindow : public ModelTest {
protected:
    void SetUp() override
    {
        main = Window1::instance();
        // A help window another test left open would be taken for this
        // test's own while the fresh model says it is closed.
        WindowMessage::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModelTest::SetUp();
        for (QAction* item : Menu()->findChildren<QAction*>())
            item->setChecked(false);
        main->setContentSize(1024, 600);
        main->move(100, 30);
        main->show();
        setgeometry();
    }
    void TearDown() override
    {
        WindowMessage::closeifopen();
        closewindows();
        QCoreApplication::processEvents();
        ModelTest::TearDown();
    }
    void choose(const QString& item)
    {
        main->Event_MenuBarSelected();
        QAction* a = menuitem(item);
        ASSERT_TRUE(a && a->isEnabled()) << item.toStdString();
        a->trigger();
    }
    // The help button of the acid-base dialog.
    void presshelp()
    {
        WindowKa* ka = WindowKa::ifopen();
        ASSERT_NE(ka, nullptr);
        control<QPushButton>(ka, "BevelButtonHelp")->click();
    }
    // Lets the main window paint, and the help window after it.
    void paintboth()
    {
        main->Canvas1()->repaint();
        QCoreApplication::processEvents();
    }
    Window1* main = nullptr;
};

TEST_F(HelpWindow, HelpButtonOpensItBesideTheMainWindowsRightEdge)
{
    EXPECT_EQ(WindowMessage::leftedge(100, 1024, 475, 4), 645);
    EXPECT_EQ(WindowMessage::leftedge(0, 400, 475, 4), 0);

    choose("LogConcKa");
    presshelp();
    WindowMessage* help = WindowMessage::ifopen();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(M.windowmessageopen);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(help->size(), QSize(475, 700));
    const QRect m = main->contentGeometry();
    EXPECT_EQ(help->geometry().x(),
        fittedplace(
            help, { std::max(0, m.x() + m.width() - 475 - M.sidegap), help->geometry().top() })
            .x());
    // Pressing again brings the same window to the front without moving it.
    help->move(help->x() + 30, help->y());
    const QPoint at = help->pos();
    presshelp();
    EXPECT_EQ(WindowMessage::ifopen(), help);
    EXPECT_EQ(help->pos(), at);
    // Its Close button closes it.
    control<QPushButton>(help, "PushButton1")->click();
    EXPECT_FALSE(M.windowmessageopen);
    EXPECT_EQ(WindowMessage::ifopen(), nullptr);
}

// The page follows the plot type at the next repaint; a type without a page
// closes the window, after the paint, never inside it.
TEST_F(HelpWindow, FollowsThePlotAndClosesForTypesWithoutAPage)
{
    choose("DistributionKa");
    presshelp();
    ASSERT_TRUE(M.windowmessageopen);
    choose("LogConcKf"); // a Plot command leaves it open
    paintboth();
    EXPECT_TRUE(M.windowmessageopen);
    EXPECT_EQ(M.plottype, 12);

    choose("Distribution"); // type 21: the master-ion distribution
    EXPECT_EQ(M.plottype, 21);
    main->Canvas1()->repaint();
    EXPECT_TRUE(M.windowmessageopen) << "the close waits until the paint is over";
    QCoreApplication::processEvents();
    EXPECT_FALSE(M.windowmessageopen);
    EXPECT_EQ(WindowMessage::ifopen(), nullptr);
    // Repaints and closes asked of a closed help window create none.
    dialogs::act(dialogs::Window::Message, dialogs::Action::Repaint);
    dialogs::act(dialogs::Window::Message, dialogs::Action::Close);
    EXPECT_EQ(WindowMessage::ifopen(), nullptr);
    EXPECT_FALSE(M.windowmessageopen);
}

// A Definitions command and "Close dialog windows" close it.
TEST_F(HelpWindow, DefinitionsAndCloseDialogWindowsCloseIt)
{
    for (const char* item : { "DefinitionFrost", "FileClose" }) {
        choose("TitrateAcid");
        presshelp();
        ASSERT_TRUE(M.windowmessageopen);
        main->Event_MenuBarSelected();
        EXPECT_TRUE(menuitem("FileClose")->isEnabled());
        choose(QString::fromLatin1(item));
        EXPECT_FALSE(M.windowmessageopen) << item;
    }
}

// Enter presses Close while the help window is active; the hint shows
// only then.
TEST_F(HelpWindow, EnterClosesTheActiveWindow)
{
    choose("SolveHydrogen");
    presshelp();
    WindowMessage* help = WindowMessage::ifopen();
    ASSERT_NE(help, nullptr);
    help->activateWindow();
    QApplication::setActiveWindow(help);
    if (!QTest::qWaitForWindowActive(help))
        GTEST_SKIP() << "the platform does not activate windows";
    EXPECT_FALSE(control<QLabel>(help, "LabelEnter")->isHidden());
    QTest::keyClick(help, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(M.windowmessageopen);
}

// The help button of every parameter dialog opens the page of its plot type.
TEST_F(HelpWindow, EveryDialogsHelpButtonOpensItsPage)
{
    const struct {
        const char* item;
        const char* window;
        help::Page page;
    } cases[] = {
        { "DistributionKa", "WindowKa", help::Page::AcidBase },
        { "TitrateKf", "WindowKf", help::Page::MetalLigand },
        { "StackedTitrateKs", "WindowKs", help::Page::Precipitation },
        { "Frost", "WindowE", help::Page::Redox },
        { "TitrateE", "WindowR", help::Page::Redox },
        { "Pourbaix", "WindowP", help::Page::Redox },
        { "CyclicVoltammetry", "WindowCyclic", help::Page::Voltammetry },
    };
    for (const auto& c : cases) {
        choose(QString::fromLatin1(c.item));
        DialogWindow* dialog = opendialog(c.window);
        ASSERT_NE(dialog, nullptr) << c.window;
        auto* button
            = qobject_cast<QPushButton*>(dialog->control(QStringLiteral("BevelButtonHelp")));
        ASSERT_NE(button, nullptr) << c.window;
        button->click();
        EXPECT_NE(WindowMessage::ifopen(), nullptr) << c.window;
        EXPECT_EQ(help::pagefor(M.plottype), c.page) << c.window;
        WindowMessage::closeifopen();
    }
}

QStringList helptraced;
void helptrace(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith(QStringLiteral("Tracking on: WindowMessage")))
        helptraced << text;
}

// With tracking on each new opening writes its one line; bringing the open
// window to the front and closing it write nothing.
TEST_F(HelpWindow, OpeningIsTracedOnce)
{
    choose("LogConcKa");
    M.tracking = true;
    helptraced.clear();
    const QtMessageHandler previous = qInstallMessageHandler(helptrace);
    presshelp();
    presshelp();
    WindowMessage::closeifopen();
    presshelp();
    qInstallMessageHandler(previous);
    M.tracking = false;
    EXPECT_EQ(helptraced, QStringList(2, QStringLiteral("Tracking on: WindowMessage.Opening")));
}

// The window as the user sees it, for every family's page.
TEST_F(HelpWindow, PagesOnScreen)
{
    const struct {
        const char* item;
        const char* name;
    } cases[] = {
        { "TitrateAcid", "acidbase" },
        { "TitrateKf", "metalligand" },
        { "TitrateKs", "precipitation" },
        { "TitrateE", "redox" },
        { "CyclicVoltammetry", "voltammetry" },
    };
    for (const auto& c : cases) {
        choose(QString::fromLatin1(c.item));
        dialogs::act(dialogs::Window::Message, dialogs::Action::Show);
        paintboth();
        WindowMessage* help = WindowMessage::ifopen();
        ASSERT_NE(help, nullptr) << c.item;
        const QImage shot = help->grab().toImage();
        shot.save(
            testOutputDir() + QStringLiteral("/help-window-%1.png").arg(QLatin1String(c.name)));
        // Text below the picture, left and right of the equation column.
        int ink = 0;
        for (int y = 100; y < 640; y += 2)
            for (int x = 40; x < 470; x += 2)
                ink += qGray(shot.pixel(x, y)) < 128;
        EXPECT_GT(ink, 500) << c.item;
    }
}

} // namespace
