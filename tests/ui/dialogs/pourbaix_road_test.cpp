// The Pourbaix road in the running program: the Plot menu opens the dialog
// beside the main window, both examples draw their diagrams, Run reaches
// the dialog, and a fresh run draws the water lines at once.
#include "pourbaix_fixture.h"

#include "render/palette.h"
#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

class PRoad : public RoadFixture<PDialogTest> { };

TEST_F(PRoad, MenuOpensTheDialogBesideTheMainWindow)
{
    choose("Pourbaix");
    WindowP* w = WindowP::ifopen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(M.plottype, 39);
    EXPECT_TRUE(M.windowpopen);
    const QRect r = main->geometry();
    EXPECT_EQ(w->geometry().left(), besidemainleft(r.x(), r.width(), firstdisplaywidth(), 750));
    EXPECT_EQ(w->geometry().top(), r.y());

    choose("Pourbaix");
    EXPECT_EQ(M.plottype, 0);
    EXPECT_FALSE(M.windowpopen);
}

TEST_F(PRoad, ExamplesDrawTheirDiagramsWithTheWaterLines)
{
    choose("Pourbaix");
    // A fresh run: the water lines are there before any example.
    EXPECT_EQ(M.speciesnames(8, 1), QStringLiteral("H+"));
    for (const char* example : { "BevelButtonExample1", "BevelButtonExample2" }) {
        SCOPED_TRACE(example);
        press(QString::fromLatin1(example));
        const QImage plot = renderedplot(QSize(720, 530));
        // Every species of the example owns a region of its colour.
        // Inside the frame only (the legend names them in the same colours).
        QSet<QRgb> colours;
        for (int y = int(yscreen(0.0f)) + 2; y < int(yscreen(1.0f)) - 2; y += 3)
            for (int x = int(xscreen(0.0f)) + 2; x < int(xscreen(1.0f)) - 2; x += 3)
                colours.insert(plot.pixel(x, y));
        for (int k = 0; k <= 5; ++k)
            EXPECT_TRUE(colours.contains(palettecolor(k).rgb())) << k;
        EXPECT_GT(plotink(), 1000);
        const QImage both = besideeachother(plot, WindowP::ifopen()->grab().toImage());
        ASSERT_TRUE(both.save(testOutputDir() + "/pourbaix_" + example + ".png"));
    }
    setgeometry();
}

TEST_F(PRoad, RunReachesTheDialogAndOverlayIsNotOffered)
{
    choose("Pourbaix");
    press("BevelButtonExample1");
    main->Event_MenuBarSelected();
    EXPECT_FALSE(menuitem("FileOverlay")->isEnabled()) << "one series per diagram";

    press("PushButton1");
    EXPECT_FALSE(M.windowpopen);
    choose("FileRun");
    EXPECT_TRUE(M.windowpopen) << "repainting a closed dialog opens it";
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_EQ(
        control<QLineEdit>(WindowP::ifopen(), "EditField1", 1)->text(), QStringLiteral("HSO4-"));
    EXPECT_FALSE(shownnow("Label01"));
}
