/*
 * Drives the settings dialog and its palette window the way a user does, by clicking controls, and
 * checks the result in the model's fields, in the painted plot and in the main window's size. The
 * fixture swaps the beep and repaint hooks for counters, so that a test can tell that something
 * was requested and also that nothing was. Two helpers run the real plot painting at the current
 * settings, one summing ink and one reporting the font size. They work on the shared model M and
 * its current geometry, so the order of geometry calls, clicks and measurements matters.
 */
#include "common/modelplot.h"
#include "common/testsupport.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "render/geometry.h"
#include "render/output.h"
#include "render/renderers.h"
#include "render/surface.h"
#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/common/door.h"
#include "ui/common/shell.h"
#include "ui/controls.h"
#include "ui/dialogs/settings/windowcolor.h"
#include "ui/dialogs/settings/windowpreferences.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A fresh model and main window, the beep counted instead of played,
// repaint requests counted; both windows closed after each test.
class SettingsTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        M.fieldsready = true;
        main = Window1::instance();
        main->setContentSize(1024, 768);
        setgeometry();
        // Only the beep is replaced. The size and menu callbacks still act on the real window and
        // menu, so a preset chosen in the dialog really resizes the canvas. The previous services
        // are kept for TearDown to put back.
        m_services = shell::install(
            shell::Services { [this] { ++beeps; }, [this] { return main->contentGeometry(); },
                [this](int w, int h) { main->setContentSize(w, h); },
                [](const QString& item, bool checked) { setmenuchecked(item, checked); } });
        m_repaint = hooks::setRepaint([this] { ++repaints; });
    }
    void TearDown() override
    {
        // The dialogs close while the counting hooks are still installed. The hooks capture this
        // fixture, so they must be replaced before it is destroyed.
        WindowColor::closeifopen();
        WindowPreferences::closeifopen();
        hooks::setRepaint(m_repaint);
        shell::install(m_services);
        main->setContentSize(1024, 768);
        ModelTest::TearDown();
    }

    Window1* main = nullptr;
    int beeps = 0;
    int repaints = 0;

private:
    shell::Services m_services;
    hooks::Repaint m_repaint;
};

// The ink of the plot frame of type 1 at the current settings: the sum of
// 255 - grey over the picture.
double plotink()
{
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface g(painter);
    // This sets the geometry for the 400 x 300 picture and leaves it so, with plot type 1. A
    // caller that next measures something at window size must call setgeometry() again.
    setgeometry(image.width(), image.height());
    M.plottype = 1;
    paintplot(g, modelinput());
    painter.end();
    // A white pixel adds 0 and a black one 255, so ten black pixels give 2550; grey edge pixels
    // count in part.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// The plot font a paint of the canvas takes at the current settings.
int plotfont()
{
    RecordingSurface g;
    return paintplot(g, modelinput()).fontsize;
}

TEST_F(SettingsTest, OpensShowingTheSettingsWithoutChangingAnything)
{
    // Pen width and font offset are shifted against their button indexes: width 5 is button 4, and
    // offset -4 is button 0. Resolution and save scale equal their indexes.
    M.penwidth = 5;
    M.fontdelta = -4;
    M.resolution = 3;
    M.savescale = 0;
    M.beep = true;
    M.timestamp = 0;
    main->setContentSize(1200, 600);
    dialogs::act(dialogs::Window::Preferences, dialogs::Action::Show);
    WindowPreferences* w = WindowPreferences::ifopen();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(M.windowpreferencesopen);
    EXPECT_EQ(w->size(), QSize(275, 390));
    w->grab().save(testOutputDir() + "/settings-preferences.png");
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton1", 4)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton2", 0)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton3", 3)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(w, "RadioButton4", 0)->isChecked());
    // Despite its name, this box is ticked when the beep is on.
    EXPECT_TRUE(control<QCheckBox>(w, "CheckBoxSilent")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "CheckBoxTimestamp")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(w, "CheckBoxTrack")->isVisible());
    // A 1200 x 600 window is the 16:8 row, and the opening leaves its size alone.
    EXPECT_EQ(control<QComboBox>(w, "PopupMenu1")->currentIndex(), 7);
    EXPECT_EQ(main->Canvas1()->size(), QSize(1200, 600));
    // Filling the controls from the model must not act like a user's clicks, which would sound the
    // beep or ask for a repaint.
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(repaints, 0);
    EXPECT_TRUE(M.fieldsready);
}

TEST_F(SettingsTest, WindowSizeRows)
{
    // Sizes need not match a preset exactly: 1024 x 700 still gives row 2. Width alone does not
    // decide either, as 1200 is row 3 at height 800 but row 7 at 600. Row 8 stands for a size that
    // fits no preset, such as 880 x 660.
    const struct {
        int width, height, row;
    } cases[] = { { 640, 480, 0 }, { 800, 600, 1 }, { 1024, 768, 2 }, { 1024, 700, 2 },
        { 1200, 800, 3 }, { 1200, 600, 7 }, { 1440, 900, 4 }, { 1280, 720, 5 }, { 1920, 1080, 6 },
        { 880, 660, 8 } };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPreferences::rowforsize(c.width, c.height), c.row)
            << c.width << "x" << c.height;
    EXPECT_EQ(WindowPreferences::presetsize(6), QSize(1920, 1080));
    EXPECT_TRUE(WindowPreferences::presetsize(8).isEmpty());
}

// Each setting changes what it says.
TEST_F(SettingsTest, EachControlChangesItsSetting)
{
    WindowPreferences* w = WindowPreferences::instance();

    // The comma operator finishes the click before plotink() runs, so the ink is measured with the
    // new pen.
    const double thin = (control<QRadioButton>(w, "RadioButton1", 0)->click(), plotink());
    EXPECT_EQ(M.penwidth, 1);
    const double thick = (control<QRadioButton>(w, "RadioButton1", 4)->click(), plotink());
    EXPECT_EQ(M.penwidth, 5);
    EXPECT_GT(thick, thin * 1.5) << "a thicker pen draws more ink";

    // plotink() left the geometry at 400 x 300; the font sizes below are compared at the window's
    // geometry. The plain size is taken before any font button is clicked, and both comparisons
    // rely on the offset being 0 at that point.
    setgeometry();
    const int plain = plotfont();
    control<QRadioButton>(w, "RadioButton2", 4)->click();
    EXPECT_EQ(M.fontdelta, 4);
    EXPECT_EQ(plotfont(), plain + 4);
    control<QRadioButton>(w, "RadioButton2", 0)->click();
    EXPECT_EQ(M.fontdelta, -4);
    EXPECT_EQ(plotfont(), plain - 4);

    control<QRadioButton>(w, "RadioButton3", 4)->click();
    EXPECT_EQ(M.resolution, 4);

    // Save scale 0 halves the picture, 1024 x 768 to 512 x 384, and scale 2 doubles it to 2048 x
    // 1536.
    control<QRadioButton>(w, "RadioButton4", 0)->click();
    EXPECT_EQ(M.savescale, 0);
    EXPECT_FLOAT_EQ(output::savingScale(M), 0.5f);
    M.plottype = 1;
    EXPECT_EQ(output::renderPicture(output::savedInput(M, 1024, 768), QDateTime::currentDateTime())
                  .size(),
        QSize(512, 384));
    control<QRadioButton>(w, "RadioButton4", 2)->click();
    EXPECT_EQ(output::renderPicture(output::savedInput(M, 1024, 768), QDateTime::currentDateTime())
                  .size(),
        QSize(2048, 1536));

    control<QCheckBox>(w, "CheckBoxTimestamp")->click();
    EXPECT_EQ(M.timestamp, 0);
    control<QCheckBox>(w, "CheckBoxType")->click();
    EXPECT_TRUE(M.showplottype);

    // Earlier clicks may have asked for repaints too, so only the increase counts.
    const int before = repaints;
    control<QRadioButton>(w, "RadioButton3", 0)->click();
    EXPECT_GT(repaints, before);

    // The beep sounds once when switched on, never when switched off.
    control<QCheckBox>(w, "CheckBoxSilent")->click();
    EXPECT_TRUE(M.beep);
    EXPECT_EQ(beeps, 1);
    control<QCheckBox>(w, "CheckBoxSilent")->click();
    EXPECT_FALSE(M.beep);
    EXPECT_EQ(beeps, 1);

    // Window size: the preset applied exactly, the geometry following.
    control<QComboBox>(w, "PopupMenu1")->setCurrentIndex(0);
    // Calling the handler directly applies the preset whether or not setting the index in code has
    // already run it.
    w->PopupMenu1_SelectionChanged(0);
    EXPECT_EQ(main->Canvas1()->size(), QSize(640, 480));
    EXPECT_EQ(M.plotwidth, 640);
    // Row 8 has an empty preset size, so choosing it leaves the window at 640 x 480.
    w->PopupMenu1_SelectionChanged(8);
    EXPECT_EQ(main->Canvas1()->size(), QSize(640, 480));
}

TEST_F(SettingsTest, FontSizeNeverBelowOne)
{
    WindowPreferences* w = WindowPreferences::instance();
    w->PopupMenu1_SelectionChanged(8);
    control<QRadioButton>(w, "RadioButton2", 0)->click();
    EXPECT_EQ(M.fontdelta, -4);
    EXPECT_GE(plotfont(), 1);
    // A tiny window: half a unit is 1 pixel, the offset -4 would make it -3.
    main->setContentSize(40, 30);
    setgeometry();
    EXPECT_EQ(plotfont(), 1);
}

TEST_F(SettingsTest, ClosingClearsTheMenuMark)
{
    QAction* item = menuitem(QStringLiteral("OptionPreferences"));
    ASSERT_NE(item, nullptr);
    // The mark is set by hand, so the last check passes only if closing the dialog takes it off.
    item->setChecked(true);
    control<QPushButton>(WindowPreferences::instance(), "PushButton1")->click();
    EXPECT_FALSE(M.windowpreferencesopen);
    EXPECT_FALSE(item->isChecked());
}

// The palette window through the settings dialog, clicked as a user does.
TEST_F(SettingsTest, PaletteWindowSequenceAndSwatches)
{
    const auto entry = [](int k) { return QColor::fromRgba(M.palette(k)); };
    control<QPushButton>(WindowPreferences::instance(), "PushButton2")->click();
    WindowColor* colors = WindowColor::ifopen();
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->windowTitle(), "Colors");
    // Entries 0 and 15 are the two ends of the palette. They change places when it is reversed, so
    // checking both shows the order as well as the palette.
    EXPECT_EQ(entry(0), QColor(128, 128, 128));
    EXPECT_EQ(entry(15), QColor(219, 195, 163));
    EXPECT_TRUE(control<QRadioButton>(colors, "RadioButton1", 0)->isChecked());

    QTest::mouseClick(control<QRadioButton>(colors, "RadioButton1", 3), Qt::LeftButton);
    EXPECT_EQ(entry(0), QColor(139, 0, 0));
    EXPECT_EQ(entry(15), QColor(255, 102, 204));
    // Selecting the checked palette again reverses it.
    QTest::mouseClick(control<QRadioButton>(colors, "RadioButton1", 3), Qt::LeftButton);
    EXPECT_EQ(entry(0), QColor(255, 102, 204));
    EXPECT_EQ(entry(15), QColor(139, 0, 0));

    // Each swatch shows its colour (away from its number).
    const QImage shot = colors->grab().toImage();
    shot.save(testOutputDir() + "/settings-colors.png");
    // The swatches form a 4 x 4 grid across the 275 pixel width, 68.75 pixels a cell. Swatch 6 is
    // in column 2, row 1, and is sampled three quarters into its cell, at (189, 120).
    const double cell = 275 / 4.0;
    for (int k = 0; k < 16; ++k) {
        const QPoint p(int((k % 4 + 0.75) * cell), int((k / 4 + 0.75) * cell));
        EXPECT_EQ(QColor(shot.pixel(p)), entry(k)) << "swatch " << k;
    }

    colors->close();
    EXPECT_FALSE(M.windowcoloropen);
    // Reopened, it shows the palette and order it was closed with.
    control<QPushButton>(WindowPreferences::instance(), "PushButton2")->click();
    EXPECT_EQ(entry(0), QColor(255, 102, 204));
    EXPECT_TRUE(control<QRadioButton>(WindowColor::ifopen(), "RadioButton1", 3)->isChecked());
    QTest::mouseClick(
        control<QRadioButton>(WindowColor::ifopen(), "RadioButton1", 0), Qt::LeftButton);
    // The reversed order carries over to a newly chosen palette: entry 0 now holds what entry 15
    // held when the window first opened.
    EXPECT_EQ(entry(0), QColor(219, 195, 163));
    EXPECT_EQ(entry(15), QColor(128, 128, 128));
}

TEST_F(SettingsTest, ControlsLieInsideTheirWindows)
{
    // The sizes are repeated here by hand and must follow the windows' real ones. A control may
    // touch the far edge: left 200 with width 75 just fits in 275.
    for (auto [table, size] : { std::pair { WindowPreferences::controltable(), QSize(275, 390) },
             std::pair { WindowColor::controltable(), QSize(275, 370) } }) {
        for (const ControlSpec& row : table) {
            EXPECT_GE(row.left, 0) << row.name;
            EXPECT_GE(row.top, 0) << row.name;
            EXPECT_LE(row.left + row.width, size.width()) << row.name;
            EXPECT_LE(row.top + row.height, size.height()) << row.name;
        }
    }
}

} // namespace
