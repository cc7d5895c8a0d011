#pragma once

#include "common/modelplot.h"
#include "common/testsupport.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"
#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/canvas.h"
#include "ui/common/controltable.h"
#include "ui/common/door.h"
#include "ui/common/userio.h"
#include "ui/dialogs/acidbase/windowka.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

// Two pictures side by side on white, tops aligned: a plot and its dialog.
inline QImage besideeachother(const QImage& left, const QImage& right)
{
    QImage both(left.width() + right.width(), std::max(left.height(), right.height()),
        QImage::Format_ARGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width(), 0, right);
    return both;
}

// The plot of the current type as the renderer draws it on a picture of
// that size; the plot geometry stays that of the picture (xscreen, yscreen)
// until setgeometry() restores the screen's.
inline QImage renderedplot(QSize size)
{
    QImage plot(size, QImage::Format_ARGB32);
    plot.fill(Qt::white);
    QPainter painter(&plot);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterSurface g(painter);
    setgeometry(size.width(), size.height());
    paintplot(g, modelinput());
    return plot;
}

// A fresh model with the dialog closed; message boxes and questions are
// recorded (questions answered with `questionanswer`), repaint requests of
// the main window counted.
class KaDialogTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        M.fieldsready = true; // as closewindows leaves it before a dialog opens
        m_previousAnswerer = userio::setAnswerer([this](const userio::Request& r) {
            userio::Answer a;
            if (r.kind == userio::Request::Kind::Question) {
                questions << r.text;
                lastquestion = r;
                a.button = questionanswer;
            } else {
                boxes << r.text;
            }
            return a;
        });
        m_previousRepaint = hooks::setRepaint([this] { ++plotrepaints; });
    }

    void TearDown() override
    {
        WindowKa::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        userio::setAnswerer(m_previousAnswerer);
        hooks::setRepaint(m_previousRepaint);
        ModelTest::TearDown();
    }

    // What a Plot or Solve command does before it shows the dialog.
    WindowKa* openfor(int plottype)
    {
        M.plottype = plottype;
        M.answerstatus = 0;
        M.seriescount = 1;
        M.editseries = 1;
        return WindowKa::instance();
    }

    // The open dialog whose controls named(), type() and press() reach.
    virtual QWidget* dialog() const { return WindowKa::ifopen(); }

    template <class T = QWidget> T* named(const QString& name, int index = -1)
    {
        auto* w = qobject_cast<T*>(findcontrol(dialog(), name, index));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    // Types into a field as a user does: select everything, then the keys.
    void type(const QString& field, const QString& text, int index = -1)
    {
        QLineEdit* f = named<QLineEdit>(field, index);
        f->selectAll();
        if (text.isEmpty())
            QTest::keyClick(f, Qt::Key_Delete);
        else
            QTest::keyClicks(f, text);
        ASSERT_EQ(f->text(), text);
    }

    void press(const QString& button)
    {
        auto* b = named<QAbstractButton>(button);
        ASSERT_TRUE(b->isVisibleTo(b->window())) << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    bool shownnow(const QString& name, int index = -1)
    {
        QWidget* w = named(name, index);
        return w && w->isVisibleTo(w->window());
    }

    QStringList boxes;
    QStringList questions; // the rule each question names
    userio::Request lastquestion;
    int questionanswer = 2;
    int plotrepaints = 0;

private:
    userio::Answerer m_previousAnswerer;
    hooks::Repaint m_previousRepaint;
};

// The road through the running program: the main window shown with no menu
// check mark, menu items chosen by name, and every dialog closed by the
// shell at the end. Base is a dialog fixture (KaDialogTest or one built on it).
template <class Base> class RoadFixture : public Base {
protected:
    void SetUp() override
    {
        main = Window1::instance();
        Base::SetUp();
        uncheckmenu();
        main->setContentSize(600, 450);
        main->move(10, 20);
        main->show();
        setgeometry();
    }
    void TearDown() override
    {
        closewindows();
        Base::TearDown();
    }

    // No menu item checked; the canvas toggle is turned off through its
    // command, so a blank paint it asked for does not outlive the test.
    void uncheckmenu()
    {
        if (QAction* blank = menuitem(QStringLiteral("FileClearCanvas"));
            blank && blank->isChecked())
            blank->trigger();
        for (QAction* item : Menu()->findChildren<QAction*>())
            item->setChecked(false);
    }

    void choose(const QString& item)
    {
        QAction* a = menuitem(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        main->Event_MenuBarSelected();
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
    }

    // Dark pixels of the plot canvas as the main window paints it now.
    int plotink() { return ::plotink(main); }

    Window1* main = nullptr;
};
