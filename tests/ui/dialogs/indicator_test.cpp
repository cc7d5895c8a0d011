// The indicator range through the menus: the dialog, the band on the plot and
// the menu mark.
#include "acidbase_fixture.h"
#include "common/modelplot.h"

#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"
#include "ui/dialogs/options/windowindicator.h"

#include <QLabel>
#include <QPushButton>

class IndicatorRoad : public RoadFixture<KaDialogTest> {
protected:
    // The band's light yellow at the plot's horizontal middle, at the height of y.
    bool bandat(float y)
    {
        const QImage img = main->Canvas1()->grab().toImage();
        const PlotLayout l = main->plotlayout(); // as the grab's paint laid it out
        const float f = (y - l.ymin) / (l.ymax - l.ymin);
        const int row = int(l.yscreen(1 - f));
        const int col = int(l.xscreen(0.5f)) + 7;
        return img.pixelColor(col, row) == QColor(255, 255, 150);
    }
};

TEST_F(IndicatorRoad, OpensForThePlotTypeAndDrawsTheBandLive)
{
    choose("TitrateAcid");
    press("BevelButtonExample1");
    choose("OptionIndicatorRange");
    WindowIndicator* w = WindowIndicator::ifopen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), "5");
    EXPECT_EQ(control<QLabel>(w, "StaticText1")->text(), "Indicator pH");
    EXPECT_EQ(control<QLabel>(w, "StaticText2")->text(), QString::fromUtf8("range = ±1 p-units"));
    EXPECT_EQ(M.showindicator, 1);
    EXPECT_TRUE(bandat(5.0f)) << "pH 4 to 6";
    EXPECT_FALSE(bandat(8.0f));

    // Live edit: typing moves the band, emptying the field removes it.
    control<QLineEdit>(w, "EditField1")->setText("8");
    EXPECT_FLOAT_EQ(M.indicatorvalue(0), 8.0f);
    EXPECT_TRUE(bandat(8.0f));
    EXPECT_FALSE(bandat(5.0f));
    control<QLineEdit>(w, "EditField1")->clear();
    EXPECT_EQ(M.showindicator, 0);
    EXPECT_FLOAT_EQ(M.indicatorvalue(0), 8.0f) << "an empty field keeps the centre";
    EXPECT_FALSE(bandat(8.0f));
    control<QLineEdit>(w, "EditField1")->setText("8");

    // Close: the band goes, the mark stays.
    control<QPushButton>(w, "PushButton1")->click();
    EXPECT_FALSE(M.windowindicatoropen);
    EXPECT_EQ(M.showindicator, 2);
    EXPECT_TRUE(menuitem("OptionIndicatorRange")->isChecked());
    EXPECT_FALSE(bandat(8.0f));
}

TEST_F(IndicatorRoad, TextThatIsNoNumberIsMarkedAndLeavesTheBand)
{
    choose("TitrateAcid");
    press("BevelButtonExample1");
    choose("OptionIndicatorRange");
    WindowIndicator* w = WindowIndicator::ifopen();
    ASSERT_NE(w, nullptr);
    QLineEdit* field = control<QLineEdit>(w, "EditField1");
    const struct {
        const char* text;
        bool marked;
        float centre; // pH, the band's centre afterwards (typed over 8)
    } cases[] = {
        { "abc", true, 8.0f }, // once read as 0: the band jumped to pH -1..1
        { "4,76", true, 8.0f },
        { "1e400", true, 8.0f },
        { "1e39", true, 8.0f }, // a number, but none in single precision
        { "7.5", false, 7.5f },
        { ".5", false, 0.5f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        field->setText("8");
        // Pasted over the whole text: one change.
        field->selectAll();
        field->insert(QString::fromLatin1(c.text));
        EXPECT_EQ(!fieldmark(field).isEmpty(), c.marked);
        EXPECT_FLOAT_EQ(M.indicatorvalue(0), c.centre);
        EXPECT_EQ(M.showindicator, 1);
        EXPECT_TRUE(bandat(c.centre)) << "the band is drawn about its centre";
        if (c.marked) {
            EXPECT_FALSE(bandat(0.0f)) << "and not about pH 0";
        }
    }
}

TEST_F(IndicatorRoad, TypeTenTakesThePhEntry)
{
    M.indicatorvalue(0) = 7.0f;
    M.indicatorvalue(1) = 3.0f;
    choose("TitrateLogCONCacid");
    press("BevelButtonExample1");
    choose("OptionIndicatorRange");
    ASSERT_NE(WindowIndicator::ifopen(), nullptr);
    EXPECT_EQ(control<QLineEdit>(WindowIndicator::ifopen(), "EditField1")->text(), "7");
    EXPECT_EQ(control<QLabel>(WindowIndicator::ifopen(), "StaticText1")->text(), "Indicator pH");
    // The band on the plot reads the same entry: moving the pM entry leaves
    // it where it is, moving the pH entry moves it.
    const auto band = [this] {
        const QImage img = main->Canvas1()->grab().toImage();
        int top = -1, bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixelColor(x, y) == QColor(255, 255, 150)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return std::make_pair(top, bottom);
    };
    const auto atseven = band();
    ASSERT_GE(atseven.first, 0) << "a band is drawn";
    M.indicatorvalue(1) = 11.0f;
    EXPECT_EQ(band(), atseven);
    M.indicatorvalue(0) = 11.0f;
    EXPECT_LT(band().second, atseven.first) << "pH 10 to 12 lies above pH 6 to 8";
}

TEST_F(IndicatorRoad, BandAndMenuMarkAgree)
{
    choose("TitrateAcid");
    choose("OptionIndicatorRange");
    EXPECT_EQ(M.showindicator, 1);
    // Another plot type closes the dialog: the mark and the band go together.
    choose("TitrateKf");
    EXPECT_FALSE(menuitem("OptionIndicatorRange")->isChecked());
    EXPECT_NE(M.showindicator, 1);
    EXPECT_FALSE(M.windowindicatoropen);
    // One press turns it on again.
    choose("OptionIndicatorRange");
    EXPECT_TRUE(menuitem("OptionIndicatorRange")->isChecked());
    EXPECT_EQ(M.showindicator, 1);
    ASSERT_NE(WindowIndicator::ifopen(), nullptr);
    EXPECT_EQ(control<QLabel>(WindowIndicator::ifopen(), "StaticText1")->text(), "Indicator pM");
    // Closed by its button, then unticked: no window created, no band.
    control<QPushButton>(WindowIndicator::ifopen(), "PushButton1")->click();
    choose("OptionIndicatorRange");
    EXPECT_FALSE(M.windowindicatoropen);
    EXPECT_EQ(WindowIndicator::ifopen(), nullptr);
    EXPECT_EQ(M.showindicator, 0);
}

// The titration dialog the user closed stays closed: the indicator window
// opens beside the main window instead of under it, and unticking the item
// afterwards creates no window either.
TEST_F(IndicatorRoad, NeverReopensAClosedParentDialog)
{
    choose("TitrateAcid");
    WindowKa::closeifopen();
    ASSERT_FALSE(M.windowkaopen);
    choose("OptionIndicatorRange");
    ASSERT_NE(WindowIndicator::ifopen(), nullptr);
    EXPECT_FALSE(M.windowkaopen);
    EXPECT_EQ(WindowKa::ifopen(), nullptr);
    control<QPushButton>(WindowIndicator::ifopen(), "PushButton1")->click();
    choose("OptionIndicatorRange");
    EXPECT_FALSE(M.windowkaopen);
    EXPECT_FALSE(M.windowindicatoropen);
    EXPECT_EQ(M.showindicator, 0);
}
