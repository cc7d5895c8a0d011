// One test main for the three test programs; the layer decides which
// application object it can have (core: no Gui, render: no Widgets).
#if defined(VEMRA_TEST_UI)
#include <QApplication>
#include <QWidget>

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

// No test may lean on a window an earlier one left open: after each test,
// every window but the main one is closed (its closing clears its open
// flag as a user's close does) and deleted windows are gone.
class CloseLeftWindows : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && qstrcmp(w->metaObject()->className(), "Window1") != 0)
                w->close();
        }
        WindowMessage::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new CloseLeftWindows);
#endif
    return RUN_ALL_TESTS();
}
