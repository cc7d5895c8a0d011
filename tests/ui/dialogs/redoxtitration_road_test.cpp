// The redox titration road in the running program: each menu command of the
// types 33, 34 and 40 opens the dialog beside the main window, every worked
// example draws its plot (pictures to look at in test-output), and the
// shell closes the dialog.
#include "redoxtitration_fixture.h"

#include <QLabel>

class RRoad : public RoadFixture<RDialogTest> {
protected:
    QImage besidemain()
    {
        QImage all = main->grab().toImage();
        if (WindowR* r = WindowR::ifopen())
            all = besideeachother(all, r->grab().toImage());
        return all;
    }
};

TEST_F(RRoad, EveryTypeOpensTheDialogAndEveryPresetDraws)
{
    const struct {
        const char* item;
        int type;
    } rows[]
        = { { "TitrateE", 33 }, { "TitrateDistributionVolts", 34 }, { "StackedTitrateE", 40 } };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        choose(QString::fromLatin1(r.item));
        WindowR* w = WindowR::ifopen();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(M.plottype, r.type);
        EXPECT_TRUE(M.windowropen);
        const QRect m = main->geometry();
        EXPECT_EQ(w->geometry().left(), besidemainleft(m.x(), m.width(), firstdisplaywidth(), 460));
        EXPECT_EQ(w->geometry().top(), m.y());
        EXPECT_EQ(w->windowTitle(), "Redox titration");
        // The stacked titration sets its own pH values.
        EXPECT_EQ(shownnow("EditField5"), r.type != 40);
        EXPECT_EQ(shownnow("StaticText1"), r.type != 40);
        EXPECT_EQ(shownnow("StaticText4"), r.type == 40);

        for (int example = 1; example <= 3; ++example) {
            SCOPED_TRACE(example);
            press(QStringLiteral("BevelButtonExample%1").arg(example));
            EXPECT_EQ(M.plottype, r.type);
            EXPECT_GT(plotink(), 500) << "a plot is drawn";
            EXPECT_TRUE(besidemain().save(testOutputDir()
                + QStringLiteral("/redoxtitration_road_type%1_example%2.png")
                      .arg(r.type)
                      .arg(example)));
        }
        if (r.type == 33) {
            // The same titration against the added volume.
            press("CheckboxmL");
            EXPECT_EQ(M.xinml, 1);
            EXPECT_GT(plotink(), 500);
            EXPECT_TRUE(besidemain().save(
                testOutputDir() + QStringLiteral("/redoxtitration_road_type33_mL.png")));
            press("CheckboxmL");
        }
        choose("FileClose");
        EXPECT_FALSE(M.windowropen);
    }
}
