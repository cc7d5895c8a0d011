// The tour's steps and rows (see tour.h), shared by the tour program and the
// test that walks every row.

#include "tour.h"

#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/common/controltable.h"

#include "core/module1.h"
#include "render/geometry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

namespace tour {

namespace {

    // The one list that every Rows object adds to. It is a static inside a function because those
    // objects are built during static initialization, in no fixed order between files: the first
    // caller creates the list.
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

    // Names a control for messages, as in "WindowK.EditField2[1]"; a negative index means a
    // control without one and leaves the brackets out.
    QString describe(const QString& window, const QString& control, int index)
    {
        return window + QLatin1Char('.') + control
            + (index >= 0 ? QStringLiteral("[%1]").arg(index) : QString());
    }

    // The visible control of an open window, or why there is none.
    QWidget* visiblecontrol(const QString& window, const QString& name, int index, QString& why)
    {
        // The caller must pass an empty why, because the return at the end takes any text in it as
        // failure.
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

// Copies the rows into the registry, so the Rows object itself is not needed afterwards.
Rows::Rows(std::initializer_list<Row> rows)
{
    registry().insert(registry().end(), rows.begin(), rows.end());
}

// Sorting a copy by picture name makes the order of the run independent of the order in which the
// files were initialized.
std::vector<Row> allrows()
{
    std::vector<Row> rows = registry();
    std::stable_sort(
        rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.picture < b.picture; });
    return rows;
}

// Only builds the step. The menu item is looked up when the step runs, so a missing or disabled
// item is reported then, as the returned text; an empty text means success.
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
                // Null has two causes: no visible control, for which why holds the reason, or a
                // control of another class, for which why is still empty and the message is made
                // here.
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
            // With the old text selected, the first key typed replaces it. An empty text sends no
            // keys, so Delete has to clear the field.
            f->selectAll();
            if (text.isEmpty())
                QTest::keyClick(f, Qt::Key_Delete);
            else
                QTest::keyClicks(f, text);
            return {};
        } };
}

// A step that changes the model directly, without a control; it cannot fail, so its result is
// always empty.
Step model(const QString& what, std::function<void()> change)
{
    return { what, [change] {
                change();
                return QString();
            } };
}

// The style is written when the step runs, not when the row is built, so it comes after the model
// reset of freshrun.
Step plotstyle(int style)
{
    return model(QStringLiteral("plot style %1").arg(style), [style] { M.plotstyle(1) = style; });
}

// Deferred deletions are sent explicitly because processEvents leaves them pending when no event
// loop is running. The rounds repeat since handling one event may post others.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Brings the program back to a common start, so that a row does not depend on the rows before it.
// Closing and settling come before the model reset, so that pending deletions and events are
// handled while the old model is still in place.
void freshrun(Window1* main)
{
    main->_FileClose_Action();
    settle();
    resetmodel();
    M.fieldsready = true;
    // Check marks belong to the menu's actions, not to the model, so resetmodel does not clear
    // them.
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

} // namespace tour
