// The road in the running program: the menus open the constants dialog,
// its buttons open the fraction table and the buffer dialog beside it, the
// table follows the edited series and its chosen point, the buffer changes
// the metal-ligand plot as a side reaction, and choosing another plot type
// closes every window.
#include "fractions_fixture.h"

#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QAction>
#include <QImage>

class FractionsRoad : public RoadFixture<FractionsTest> { };

TEST_F(FractionsRoad, SolveDeltaWithTableAndBuffer)
{
    M.plotstyle(1) = -1;
    choose("SolveDelta");
    WindowKf* kf = WindowKf::ifopen();
    ASSERT_NE(kf, nullptr);
    ASSERT_EQ(M.plottype, 17);
    pressin(kf, "BevelButtonExample1");
    pressin(kf, "PushButton7"); // Show Table
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(textof(t, "EditField3"), M.answer) << "the chosen pL of the dialog";
    EXPECT_TRUE(textof(t, "EditField1", M.nsteps(1) + 1).isEmpty()) << "no side reaction yet";
    const QImage before = main->Canvas1()->grab().toImage();

    pressin(kf, "PushButton5"); // Calc: the buffer dialog
    WindowBufferKf* b = WindowBufferKf::ifopen();
    ASSERT_NE(b, nullptr);
    pressin(b, "BevelButtonExample"); // Cu+2 with Cl-, applied
    EXPECT_GT(M.sidefactor(1), 1.0);
    EXPECT_FALSE(textof(t, "EditField1", M.nsteps(1) + 1).isEmpty()) << "the bound metal's row";
    EXPECT_NE(main->Canvas1()->grab().toImage(), before) << "the side reaction moves the curves";
    EXPECT_TRUE(M.plottitle(1).endsWith("Cu+2 with Cl- buffer complexation"));
    EXPECT_TRUE(besideeachother(besideeachother(main->grab().toImage(), kf->grab().toImage()),
        besideeachother(t->grab().toImage(), b->grab().toImage()))
                    .save(testOutputDir() + "/fractions_road_solvedelta.png"));

    // Another plot type: the shell closes all three.
    choose("SolveAlpha");
    EXPECT_FALSE(M.windowkfopen);
    EXPECT_FALSE(M.windowalphaopen);
    EXPECT_FALSE(M.windowbufferkfopen);
}

TEST_F(FractionsRoad, SolveAlphaTableFollowsTheChosenpH)
{
    M.plotstyle(1) = 1;
    choose("SolveAlpha");
    ASSERT_NE(WindowKa::ifopen(), nullptr);
    press("BevelButtonExample2"); // a triprotic acid
    press("PushButton6"); // Show Table
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    const int n = M.nsteps(1);
    ASSERT_EQ(n, 3);

    // Far below pKa1 nearly all is the fully protonated acid; far above
    // the last pKa nearly all has lost every proton.
    type("EditField11", "0");
    EXPECT_GT(number(t, "EditField1", 0), 0.99);
    type("EditField11", "12");
    EXPECT_GT(number(t, "EditField1", n), 0.99);
    EXPECT_EQ(M.answer, "12");

    choose("FileClose");
    EXPECT_FALSE(M.windowalphaopen);
}
