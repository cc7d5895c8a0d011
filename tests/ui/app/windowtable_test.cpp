// The window table is the one source of a window's open flag, its Options
// item's check mark and its closing order; the real dialogs follow it.
#include "common/testsupport.h"

#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/common/dialogwindow.h"
#include "ui/common/door.h"
#include "ui/common/userio.h"

#include "core/module1.h"
#include "core/plottypes.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

namespace {

using door::Window;

class WindowTable : public ModelTest {
protected:
    void SetUp() override
    {
        main = Window1::instance();
        ModelTest::SetUp();
        m_answerer = userio::setAnswerer([](const userio::Request&) { return userio::Answer {}; });
        for (QAction* item : Menu()->findChildren<QAction*>())
            item->setChecked(false);
        M.fieldsready = true;
        // A titration: every Options item is enabled.
        M.plottype = plottypes::TitrateAcid;
        main->Event_MenuBarSelected();
    }
    void TearDown() override
    {
        closewindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QAction* item : Menu()->findChildren<QAction*>())
            item->setChecked(false);
        userio::setAnswerer(m_answerer);
        ModelTest::TearDown();
    }

    static bool marked(const char* item)
    {
        return menuitem(QString::fromLatin1(item))->isChecked();
    }

    Window1* main = nullptr;

private:
    userio::Answerer m_answerer;
};

// Each Options item that opens a window, the window, and whether the
// window's own Close button clears the item's mark: the title, activity,
// base-saturation and settings windows do; the indicator window leaves its
// mark (the band goes, the mark stays until the item is chosen again).
struct MarkCase {
    const char* item;
    Window window;
    bool closingclears;
};
const MarkCase markcases[] = {
    { "OptionTitle", Window::Title, true },
    { "OptionIndicatorRange", Window::Indicator, false },
    { "OptionDavies", Window::Davies, true },
    { "OptionBaseSaturation", Window::BaseSaturation, true },
    { "OptionPreferences", Window::Preferences, true },
};

TEST_F(WindowTable, NamesTheMarkOfEveryOptionWindowAndNoOther)
{
    for (const door::WindowInfo& row : door::windowtable()) {
        SCOPED_TRACE(row.classname);
        const MarkCase* expected = nullptr;
        for (const MarkCase& c : markcases)
            if (c.window == row.window)
                expected = &c;
        if (!expected) {
            EXPECT_EQ(row.menumark, nullptr);
            continue;
        }
        ASSERT_NE(row.menumark, nullptr);
        EXPECT_STREQ(row.menumark, expected->item);
        EXPECT_EQ(row.closingclearsmark, expected->closingclears);
    }
}

TEST_F(WindowTable, OptionMarksFollowTheirRealWindows)
{
    for (const MarkCase& c : markcases) {
        SCOPED_TRACE(c.item);
        const door::WindowInfo& row = door::windowinfo(c.window);

        main->runcommand(QString::fromLatin1(c.item));
        ASSERT_NE(DialogWindow::openwindow(c.window), nullptr) << "the item opens its window";
        EXPECT_TRUE(M.*(row.openflag));
        EXPECT_TRUE(marked(c.item));

        // The window's own Close button.
        DialogWindow::openwindow(c.window)->close();
        EXPECT_FALSE(M.*(row.openflag));
        EXPECT_EQ(marked(c.item), !c.closingclears);
        if (marked(c.item)) {
            main->runcommand(QString::fromLatin1(c.item));
            EXPECT_FALSE(marked(c.item)) << "chosen again, the item only loses its mark";
            EXPECT_EQ(DialogWindow::openwindow(c.window), nullptr);
        }

        // "Close dialog windows" clears every one of these marks.
        main->runcommand(QString::fromLatin1(c.item));
        ASSERT_NE(DialogWindow::openwindow(c.window), nullptr);
        main->runcommand(QStringLiteral("FileClose"));
        EXPECT_FALSE(M.*(row.openflag));
        EXPECT_FALSE(marked(c.item));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
