// Every plot type and the two calculator records write their keep record,
// through the real menus and dialogs: from the start values, after each of
// the serving dialog's examples, and through its keep button into a file.
#include "common/testsupport.h"

#include "core/keep/keep.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/geometry.h"
#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/common/door.h"
#include "ui/common/userio.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QWidget* openwindow(const char* classname)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && QLatin1String(w->metaObject()->className()) == classname)
            return w;
    return nullptr;
}

// The visible buttons of w whose names start with prefix, in creation order.
QList<QAbstractButton*> buttons(QWidget* w, const QString& prefix)
{
    QList<QAbstractButton*> found;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->objectName().startsWith(prefix) && b->isVisibleTo(w))
            found << b;
    return found;
}

} // namespace

class KeepEveryType : public ModelTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        main = Window1::instance();
        ModelTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        M.fieldsready = true;
        for (QAction* item : Menu()->findChildren<QAction*>())
            item->setChecked(false);
        main->setContentSize(600, 450);
        main->move(10, 20);
        main->show();
        setgeometry();
        m_previous = userio::setAnswerer([this](const userio::Request& r) {
            userio::Answer a;
            if (r.kind == userio::Request::Kind::SaveFile)
                a.path = dir.filePath(QStringLiteral("record.txt"));
            else
                boxes << r.text;
            return a;
        });
    }
    void TearDown() override
    {
        closewindows();
        settle();
        userio::setAnswerer(m_previous);
        ModelTest::TearDown();
    }

    // The menu item of code, as a user chooses it; false when it opens nothing.
    bool choose(int code)
    {
        const QString item = QString::fromLatin1(plottypes::info(code).menuitem);
        QAction* a = menuitem(item);
        if (!a)
            return false;
        // A two-variant Solve item picks its variant by the stored style.
        M.plotstyle(1) = plottypes::variantcode(item) == code ? 1 : -1;
        main->Event_MenuBarSelected();
        if (!a->isEnabled())
            return false;
        a->trigger();
        settle();
        // "Redox fractions" opens as the distribution: its dialog's
        // "log conc" radio gives the other variant.
        if (code == plottypes::SolveRedoxLogConc) {
            if (QWidget* e = openwindow("WindowE"))
                QTest::mouseClick(control<QAbstractButton>(e, "RadioButton1", 1), Qt::LeftButton);
            settle();
        }
        return true;
    }

    Window1* main = nullptr;
    QTemporaryDir dir;
    QStringList boxes;

private:
    userio::Answerer m_previous;
};

TEST_P(KeepEveryType, WritesFromStartValuesEachExampleAndTheKeepButton)
{
    const int code = GetParam();
    const char* classname = nullptr;
    if (code == plottypes::ActivityRecord)
        classname = "WindowDavies";
    else if (code == plottypes::BaseSaturationRecord)
        classname = "WindowBaseSaturation";
    else if (const auto serving = plottypes::info(code).serving)
        classname = door::windowinfo(*serving).classname;

    // Straight from the start values, with nothing chosen yet.
    EXPECT_NO_THROW(keeplines(code));

    if (!choose(code) || !classname) {
        EXPECT_NO_THROW(keeplines(code));
        return;
    }
    if (code != plottypes::ActivityRecord && code != plottypes::BaseSaturationRecord) {
        EXPECT_EQ(M.plottype, code);
    }
    EXPECT_NO_THROW(keeplines(code)) << "start values";
    QWidget* w = openwindow(classname);
    if (!w) // a window not built yet: the record alone
        return;
    for (QAbstractButton* example : buttons(w, QStringLiteral("BevelButtonExample"))) {
        QTest::mouseClick(example, Qt::LeftButton);
        settle();
        EXPECT_NO_THROW(keeplines(code)) << example->objectName().toStdString();
    }
    // Writing the record opens no window to read it (the tables' texts come
    // from the model).
    const auto openwindows = [] {
        QStringList open;
        for (const door::WindowInfo& info : door::windowtable())
            if (info.openflag && M.*(info.openflag))
                open << QString::fromLatin1(info.classname);
        return open.join(u' ').toStdString();
    };
    const std::string before = openwindows();
    keeplines(code);
    settle();
    EXPECT_EQ(openwindows(), before);

    const QList<QAbstractButton*> keep = buttons(w, QStringLiteral("BevelButtonKeep"));
    ASSERT_EQ(keep.size(), 1) << classname;
    QTest::mouseClick(keep[0], Qt::LeftButton);
    // Read before the deferred repaint: a stacked titration refills its
    // series when it draws.
    const QByteArray expected = keepbytes(keeplines(code));
    EXPECT_FALSE(expected.isEmpty());
    QFile file(dir.filePath(QStringLiteral("record.txt")));
    ASSERT_TRUE(file.exists()) << "the keep button writes the record";
    // The file holds exactly what the writer gives for the model as it stands.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected.toStdString());
}

// Every plot type 1-40 (20 has no plot of its own) and the records 29, 30.
INSTANTIATE_TEST_SUITE_P(Codes, KeepEveryType, ::testing::Range(1, 41),
    [](const ::testing::TestParamInfo<int>& p) { return "Code" + std::to_string(p.param); });
