// The introduction and the menu bar on other desktops: in a dark palette
// their text stands out from its background, and with a large desktop font
// the introduction's hints end above its buttons.
#include "shellfixture.h"

#include "ui/app/application.h"
#include "ui/app/window1.h"
#include "ui/app/windowintro.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Pixels of a region whose grey level differs from the background's by more
// than half the range: text that can be read.
int legiblepixels(const QImage& img, const QRect& region, QPoint background)
{
    const int bg = qGray(img.pixel(background));
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += std::abs(qGray(img.pixel(x, y)) - bg) > 128;
    return n;
}

} // namespace

class IntroLegibility : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_font = QApplication::font();
    }
    void TearDown() override
    {
        QApplication::setFont(m_font);
        WindowIntro::closeifopen();
        ShellTest::TearDown();
    }

private:
    QFont m_font;
};

TEST_F(IntroLegibility, DarkPaletteIntroductionAndMenuTitles)
{
    // The desktop's dark palette as the windows receive it (given to the
    // two windows themselves, so that nothing of it outlives the test).
    QPalette dark = QApplication::palette();
    for (const auto role : { QPalette::Window, QPalette::Button, QPalette::Base })
        dark.setColor(role, QColor(35, 35, 38));
    for (const auto role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        dark.setColor(role, QColor(232, 232, 232));

    introtext();
    WindowIntro* intro = WindowIntro::instance();
    intro->setPalette(dark);
    const QImage img = intro->grab().toImage();
    intro->setPalette(QPalette());
    ASSERT_TRUE(img.save(testOutputDir() + "/intro_dark.png"));
    const QPoint blank(5, img.height() / 2);
    EXPECT_EQ(qGray(img.pixel(blank)), qGray(QColor(35, 35, 38).rgb())) << "a dark window";
    const QRect hints = intro->Label2()->geometry().intersected(img.rect());
    EXPECT_GT(legiblepixels(img, hints, blank), 1000) << "the hints stand out from it";
    EXPECT_GT(legiblepixels(img, intro->Label1()->geometry(), blank), 300) << "and the summary";

    // The main window gives its menu bar the desktop's colours: only the
    // plot canvas is painted white.
    Window1* main = window();
    EXPECT_FALSE(main->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(main->Canvas1()->palette().color(QPalette::Window), QColor(Qt::white));
    main->show();
    main->setPalette(dark);
    QMenuBar* bar = main->menuBar();
    const QImage menu = bar->grab().toImage();
    main->setPalette(QPalette());
    ASSERT_TRUE(menu.save(testOutputDir() + "/menubar_dark.png"));
    EXPECT_GT(legiblepixels(menu, menu.rect(), QPoint(menu.width() - 3, menu.height() / 2)), 100)
        << "the menu titles stand out from the bar";
}

TEST_F(IntroLegibility, LargeDesktopFontEndsAboveTheButtons)
{
    for (const int pixels : { 13, 18, 22 }) {
        SCOPED_TRACE(pixels);
        QFont large = QApplication::font();
        large.setPixelSize(pixels);
        QApplication::setFont(large);
        introtext();
        WindowIntro* intro = WindowIntro::instance();
        for (QLabel* label : { intro->Label1(), intro->Label2() }) {
            SCOPED_TRACE(label->objectName().toStdString());
            const QRect need
                = QFontMetrics(label->font())
                      .boundingRect(QRect(0, 0, label->width(), 100000),
                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
            const int room = label == intro->Label2() ? intro->PushButton1()->y() - label->y()
                                                      : label->height();
            EXPECT_LE(need.height(), room) << "font " << label->font().pixelSize();
            EXPECT_GE(label->font().pixelSize(), 9) << "still readable";
            EXPECT_LE(label->font().pixelSize(), pixels) << "never larger than the desktop's";
        }
        if (pixels == 22) {
            ASSERT_TRUE(intro->grab().save(testOutputDir() + "/intro_large_font.png"));
        }
    }
}
