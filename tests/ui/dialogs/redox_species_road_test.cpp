// The road through the running program: each redox species type from its
// menu item opens the dialog beside the plot, and every worked example draws.
#include "redox_species_fixture.h"

#include "render/geometry.h"

class ERoad : public RoadFixture<EDialogTest> { };

TEST_F(ERoad, EveryTypeOpensBesideThePlotAndEveryExampleDraws)
{
    struct Row {
        const char* item;
        int style; // plotstyle of series 1 before the command
        int type;
    };
    const Row rows[] = { { "DistributionE", 0, 31 }, { "LogConcE", 0, 32 }, { "Frost", 0, 35 },
        { "SolveRho", -1, 37 }, { "SolveRho", 1, 38 } };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        M.plotstyle(1) = r.style;
        menuitem(QString::fromLatin1(r.item))->setChecked(false);
        choose(QString::fromLatin1(r.item));
        WindowE* w = WindowE::ifopen();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(M.plottype, r.type);
        const QRect m = main->geometry();
        EXPECT_EQ(w->geometry().left(),
            fittedplace(
                w, { besidemainleft(m.x(), m.width(), firstdisplaywidth(), w->width()), m.y() })
                .x());
        EXPECT_EQ(w->geometry().top(), m.y());
        for (int e = 1; e <= 5; ++e) {
            SCOPED_TRACE(e);
            example(e);
            EXPECT_EQ(M.plottype, r.type) << "the example keeps the variant";
            QCoreApplication::processEvents();
            EXPECT_GT(plotink(), 500) << "a plot is drawn";
            const QImage both
                = besideeachother(main->Canvas1()->grab().toImage(), w->grab().toImage());
            both.save(testOutputDir()
                + QStringLiteral("/redox_species_type%1_example%2.png").arg(r.type).arg(e));
        }
        choose("FileClose");
        EXPECT_FALSE(M.windoweopen);
    }
}

TEST_F(ERoad, OverlayAddsASeriesTheDialogEditsAndRunReturnsToOne)
{
    choose("DistributionE");
    example(1);
    choose("FileOverlay");
    EXPECT_EQ(M.seriescount, 2);
    ASSERT_TRUE(shownnow("LabelOverlay"));
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 2 of 2");
    example(2);
    EXPECT_EQ(M.redoxtext(0, 0, 1), "Iron");
    EXPECT_EQ(M.redoxtext(0, 0, 2), "Vanadium");
    choose("FileRun");
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_FALSE(shownnow("LabelOverlay"));
}
