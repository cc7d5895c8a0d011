#pragma once

#include "common/testsupport.h"

#include "app/dialogs.h"
#include "app/userio.h"
#include "dialogs/acidbase/windowka.h"
#include "dialogs/common/controltable.h"
#include "model/hooks.h"
#include "model/module1.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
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
                questions << r.explanation;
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

    template <class T = QWidget> T* named(const QString& name, int index = -1)
    {
        auto* w = qobject_cast<T*>(findcontrol(WindowKa::ifopen(), name, index));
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
    QStringList questions;
    int questionanswer = 2;
    int plotrepaints = 0;

private:
    userio::Answerer m_previousAnswerer;
    hooks::Repaint m_previousRepaint;
};
