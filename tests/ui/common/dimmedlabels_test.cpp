// Dimmed labels ("Live Edit", the "default" marks, "Window size") are hints
// drawn greyed: fainter than the dialog's other labels in a light palette
// and in a dark one, whether or not the desktop's palette has a disabled
// text colour of its own.
#include "common/testsupport.h"

#include "ui/common/controltable.h"
#include "ui/dialogs/settings/windowpreferences.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using K = ControlKind;

// The same caption as a plain label and as a dimmed one.
const ControlSpec rows[] = {
    { "Plain", -1, K::Label, 10, 10, 80, 40, "Live\r\nEdit", true, look::Multiline },
    { "Dimmed", -1, K::Label, 110, 10, 80, 40, "Live\r\nEdit", true,
        look::Multiline | look::Disabled },
};

// How far the label's text stands out from the window: the largest
// difference in grey between a pixel of its box and the window colour.
int contrast(const QImage& picture, const QRect& box, QRgb window)
{
    int most = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            most = std::max(most, std::abs(qGray(picture.pixel(x, y)) - qGray(window)));
    return most;
}

// A dark desktop as a palette: one colour per role for every group, or with
// a disabled text colour of its own.
QPalette darkpalette(bool owndisabled)
{
    QPalette dark = QApplication::palette();
    for (const auto role : { QPalette::Window, QPalette::Button, QPalette::Base })
        dark.setColor(role, QColor(35, 35, 38));
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        dark.setColor(role, QColor(232, 232, 232));
    if (owndisabled)
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return dark;
}

class DimmedLabels : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_palette = QApplication::palette();
    }
    void TearDown() override
    {
        QApplication::setPalette(m_palette);
        ModelTest::TearDown();
    }

private:
    QPalette m_palette;
};

} // namespace

TEST_F(DimmedLabels, AreFainterThanPlainLabelsInLightAndDarkPalettes)
{
    const struct {
        const char* name;
        bool dark;
        bool owndisabled;
    } palettes[] = {
        { "light", false, false },
        { "dark, one text colour", true, false },
        { "dark, its own disabled text", true, true },
    };
    for (const auto& c : palettes) {
        SCOPED_TRACE(c.name);
        if (c.dark)
            QApplication::setPalette(darkpalette(c.owndisabled));
        QWidget window;
        window.resize(200, 60);
        const Controls controls = buildcontrols(&window, rows);
        const QImage picture = window.grab().toImage();
        ASSERT_TRUE(picture.save(testOutputDir() + "/dimmed_" + QString::number(c.dark)
            + QString::number(c.owndisabled) + ".png"));
        const QRgb ground = window.palette().color(QPalette::Window).rgb();
        const int plain = contrast(picture, controls.find("Plain")->geometry(), ground);
        const int dimmed = contrast(picture, controls.find("Dimmed")->geometry(), ground);
        EXPECT_GT(plain, 150) << "plain labels stand out";
        EXPECT_GT(dimmed, 40) << "a dimmed label is still there to read";
        EXPECT_LT(dimmed, plain - 60) << "and fainter than a plain one";
        QApplication::setPalette(QPalette());
    }
}

// A real dialog: the preferences' bold "Window size" and its "default" marks
// against its other labels.
TEST_F(DimmedLabels, PreferencesHintsAreGreyed)
{
    WindowPreferences* w = WindowPreferences::instance();
    const QImage picture = w->grab().toImage();
    const QRgb ground = w->palette().color(QPalette::Window).rgb();
    const auto box = [w](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    int plain = 0;
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->isEnabled() && label->isVisibleTo(w) && !label->text().isEmpty())
            plain = std::max(plain, contrast(picture, box(label), ground));
    EXPECT_GT(plain, 150);
    for (const char* name : { "Label2", "StaticText3" }) {
        SCOPED_TRACE(name);
        const QWidget* hint = findcontrol(w, QString::fromLatin1(name));
        ASSERT_NE(hint, nullptr);
        ASSERT_FALSE(hint->isEnabled());
        EXPECT_LT(contrast(picture, box(hint), ground), plain - 60);
    }
    WindowPreferences::closeifopen();
}
