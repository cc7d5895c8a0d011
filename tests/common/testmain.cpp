// One test main for the three test programs; the layer decides which
// application object it can have (core: no Gui, render: no Widgets).
#if defined(VEMRA_TEST_UI)
#include <QApplication>

#include "ui/app/application.h"
#include "ui/dialogs/help/windowmessage.h"
#include "ui/dialogs/registerall.h"
using TestApplication = QApplication;
#elif defined(VEMRA_TEST_RENDER)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

#if defined(VEMRA_TEST_UI)
namespace {
// A help button pressed in a test opens the real help window, which stays
// open over the main window until it is closed; no test inherits one.
class CloseHelpWindow : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { WindowMessage::closeifopen(); }
};
}
#endif

int main(int argc, char** argv)
{
    // Tests never need a display; the offscreen platform renders the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
#if defined(VEMRA_TEST_UI)
    dialogs::registerAll();
    installshellservices();
    ::testing::UnitTest::GetInstance()->listeners().Append(new CloseHelpWindow);
#endif
    return RUN_ALL_TESTS();
}
