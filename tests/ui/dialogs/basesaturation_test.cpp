// The base-saturation calculator through the Options menu: the worked peat
// soil in both modes, the calcium relation where it has no meaning, the
// constants kept across clear and reopening.
#include "options_fixture.h"

#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"
#include "ui/dialogs/options/windowbasesaturation.h"
#include "ui/gtkfont.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

class BaseSaturationRoad : public OptionsRoad {
protected:
    WindowBaseSaturation* open()
    {
        choose("OptionBaseSaturation");
        WindowBaseSaturation* w = WindowBaseSaturation::ifopen();
        EXPECT_NE(w, nullptr);
        use(w);
        return w;
    }
    static QString relation() { return drawn(WindowBaseSaturation::ifopen()); }
};

// The peat soil, worked by hand (tests/core/basesaturation_test.cpp has the
// steps): log mode HX 0.417, AlX3 0.083, [Ca+2] = 10^+5.079 [H+]^2; K mode
// (3e6, 9.6, 4.2e4) HX 0.420, AlX3 0.080, 10^+5.076.
TEST_F(BaseSaturationRoad, WorkedExampleInBothModes)
{
    WindowBaseSaturation* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(control<QCheckBox>(w, "CheckboxLogK")->isChecked()) << "kflog starts at 1";
    EXPECT_EQ(control<QLabel>(w, "StaticText8")->text(), "Log K values (leave blank if no value)");
    press("BevelButtonExample");
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "6.5");
    EXPECT_NEAR(M.basesatk(1), 3.1623e6, 1e2);
    EXPECT_NEAR(M.basesat(1), 0.417, 0.0006);
    EXPECT_NEAR(M.basesat(2), 0.083, 0.0006);
    EXPECT_NEAR(M.basesat(3), 5.079, 0.0006);
    EXPECT_FALSE(control<QLabel>(w, "StaticText26")->isVisibleTo(w));
    EXPECT_TRUE(control<QLabel>(w, "LabelExample")->text().startsWith("Peat soil, O Horizon."));
    const QString log = relation();
    EXPECT_TRUE(log.contains("HX=0.417")) << log.toStdString();
    EXPECT_TRUE(log.contains("AlX3=0.083")) << log.toStdString();
    EXPECT_TRUE(log.contains("[Ca+2]=10+5.079[H+]2")) << log.toStdString();

    // Unticked: the same texts read as K, the kflog of the edited series follows.
    control<QCheckBox>(w, "CheckboxLogK")->click();
    EXPECT_EQ(M.kflog(1), 0);
    EXPECT_EQ(control<QLabel>(w, "StaticText8")->text(),
        "K values (may use E notation, leave blank if no value)");
    EXPECT_FLOAT_EQ(M.basesatk(1), 6.5f);
    press("BevelButtonExample");
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "3e6");
    EXPECT_NEAR(M.basesat(1), 0.420, 0.0006);
    EXPECT_NEAR(M.basesat(2), 0.080, 0.0006);
    EXPECT_TRUE(relation().contains("[Ca+2]=10+5.076[H+]2")) << relation().toStdString();
    EXPECT_EQ(M.plottype, 0) << "the calculator leaves the plot alone";
}

// The calcium relation, drawn larger and bold, ends before the example
// button at its right, in the usual font and in the larger one a GTK theme
// gives the window.
TEST_F(BaseSaturationRoad, RelationEndsBeforeTheExampleButton)
{
    for (const QFont& font : { QApplication::font(), gtkfont() }) {
        SCOPED_TRACE(font.toString().toStdString());
        const ApplicationFont inuse(font);
        WindowBaseSaturation* w = open();
        ASSERT_NE(w, nullptr);
        press("BevelButtonExample");
        const QImage picture = w->grab().toImage();
        const QRect button = control<QPushButton>(w, "BevelButtonExample")->geometry();
        const int ground = qGray(w->palette().color(QPalette::Window).rgb());
        // The relation's line, in the three columns before the button.
        int ink = 0;
        for (int y = button.top() - 4; y <= button.bottom(); ++y)
            for (int x = button.left() - 3; x < button.left(); ++x)
                ink += std::abs(qGray(picture.pixel(x, y)) - ground) > 60 ? 1 : 0;
        EXPECT_EQ(ink, 0) << "the relation runs up to the button";
        // And it is drawn: ink further left on the same line.
        int drawn = 0;
        for (int y = button.top() - 4; y <= button.bottom(); ++y)
            for (int x = 10; x < 60; ++x)
                drawn += std::abs(qGray(picture.pixel(x, y)) - ground) > 60 ? 1 : 0;
        EXPECT_GT(drawn, 30);
        choose("OptionBaseSaturation"); // closes it
        ASSERT_EQ(WindowBaseSaturation::ifopen(), nullptr);
    }
}

// Where the calcium relation has no meaning the window says why instead of
// drawing a number: no CaX2 (S0 = 0), no AlX3 left (S0 = 1, or a base
// saturation typed in percent, which also shows the warning), no real value
// (a negative S0; a K of 0 in K mode).
TEST_F(BaseSaturationRoad, SaysWhyTheRelationHasNoValue)
{
    WindowBaseSaturation* w = open();
    ASSERT_NE(w, nullptr);
    press("BevelButtonExample");
    const struct {
        const char* s0;
        const char* reason;
        bool warning;
    } cases[] = {
        { "0", "[Ca+2]:noCaX2", false },
        { "1", "[Ca+2]:noAlX3left", false },
        { "50", "[Ca+2]:noAlX3left", true },
        { "-0.5", "[Ca+2]:norealvalue", false },
    };
    for (const auto& c : cases) {
        paste("EditField1", c.s0);
        const QString log = relation();
        EXPECT_TRUE(log.contains(c.reason)) << c.s0 << ": " << log.toStdString();
        EXPECT_FALSE(log.contains("10+")) << c.s0;
        EXPECT_EQ(control<QLabel>(w, "StaticText26")->isVisibleTo(w), c.warning) << c.s0;
    }
    // S0 = 0 still gives the fractions: HX 0.664, AlX3 0.336.
    w->grab().save(testOutputDir() + "/basesaturation-negative.png");
    paste("EditField1", "0");
    EXPECT_NEAR(M.basesat(1), 0.664, 0.0006);
    EXPECT_NEAR(M.basesat(2), 0.336, 0.0006);

    control<QCheckBox>(w, "CheckboxLogK")->click();
    press("BevelButtonExample");
    paste("EditField1", "1");
    EXPECT_LT(M.basesat(2), 0.0f) << "a rounding residue below 0";
    EXPECT_TRUE(relation().contains("[Ca+2]:noAlX3left")) << relation().toStdString();
    paste("EditField1", ".5");
    paste("EditField3", "0");
    EXPECT_TRUE(relation().contains("[Ca+2]:norealvalue")) << relation().toStdString();
    EXPECT_TRUE(relation().contains("HX=novalue")) << relation().toStdString();
}

// An empty constant field keeps the constant last read from it; an empty
// H/Ca field means no HX. A text that is not a number is marked and keeps
// the constant too.
TEST_F(BaseSaturationRoad, EmptyAndRefusedConstantsKeepTheirValue)
{
    WindowBaseSaturation* w = open();
    ASSERT_NE(w, nullptr);
    press("BevelButtonExample");
    press("BevelButtonClear");
    EXPECT_EQ(control<QLineEdit>(w, "EditField3")->text(), "");
    EXPECT_EQ(control<QLabel>(w, "LabelExample")->text(),
        "See menu Definitions/Base saturation for details.");
    EXPECT_FLOAT_EQ(M.basesat(1), 0.0f);
    EXPECT_FLOAT_EQ(M.basesat(2), 1.0f);
    // S0 = 0.5 without H/Ca: HX 0, AlX3 0.5, c = (13 + 0.98 - 0.903 + 0.602) / 3.
    paste("EditField1", ".5");
    EXPECT_FLOAT_EQ(M.basesat(1), 0.0f);
    EXPECT_FLOAT_EQ(M.basesat(2), 0.5f);
    EXPECT_NEAR(M.basesat(3), 4.560, 0.0006);
    paste("EditField5", "4.62");
    EXPECT_NEAR(M.basesat(1), 0.417, 0.0006) << "H/Al and Al/Ca from before the clear";

    paste("EditField4", "abc");
    EXPECT_EQ(fieldmark(control<QLineEdit>(w, "EditField4")), "not a number");
    EXPECT_NEAR(M.basesatk(2), 9.5499, 1e-3) << "10^0.98 kept";
    EXPECT_NEAR(M.basesat(1), 0.417, 0.0006);
}

// Closing keeps the typed texts for the run; reopening reads them in the
// mode the edited series holds then.
TEST_F(BaseSaturationRoad, ReopensWithTheSameTexts)
{
    WindowBaseSaturation* w = open();
    ASSERT_NE(w, nullptr);
    press("BevelButtonExample");
    press("PushButton1");
    EXPECT_FALSE(M.windowbasesaturationopen);
    EXPECT_FALSE(menuitem("OptionBaseSaturation")->isChecked());
    EXPECT_EQ(M.basesattext(1), "6.5");
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), ".5");
    EXPECT_EQ(control<QLineEdit>(w, "EditField5")->text(), "4.62");
    EXPECT_NEAR(M.basesat(3), 5.079, 0.0006);
    press("PushButton1");

    M.kflog(1) = 0; // changed meanwhile in a metal-ligand dialog
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(control<QCheckBox>(w, "CheckboxLogK")->isChecked());
    EXPECT_FLOAT_EQ(M.basesatk(1), 6.5f);
    // A plot command closes it with its mark.
    choose("TitrateAcid");
    EXPECT_FALSE(M.windowbasesaturationopen);
    EXPECT_FALSE(menuitem("OptionBaseSaturation")->isChecked());
}

} // namespace
