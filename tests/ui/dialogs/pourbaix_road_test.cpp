// The Pourbaix road in the running program (the Plot menu opens the dialog
// beside the main window: everywindow_test.cpp): both examples draw their
// diagrams, Run reaches the dialog, and a fresh run draws the water lines
// at once.
#include "common/modelplot.h"
#include "pourbaix_fixture.h"

#include "core/keep/keep.h"
#include "render/palette.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

class PRoad : public RoadFixture<PDialogTest> { };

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

// The diagram's potential range is its own. A pair of limits the dialog
// refuses is not kept with the series, so neither a later opening nor
// another refusal draws the diagram on the range some other plot type
// left on the axes (a pH titration's 0 to 14), and the keep record writes
// the limits that were accepted.
TEST_F(PRoad, RefusedLimitsLeaveTheDiagramOnItsOwnRange)
{
    // The numbers of the potential axis as the plot draws them now.
    auto potentiallabels = [] {
        RecordingSurface g;
        const PlotLayout l = paintplot(g, PlotInput { M, 720, 530 });
        QStringList labels;
        for (const auto& op : g.texts()) {
            bool number = false;
            op.text.toDouble(&number);
            if (number && op.kind == RecordingSurface::Kind::Text && op.x1 < l.xscreen(0.0f))
                labels << op.text;
        }
        return labels;
    };
    const QStringList ownrange { "2", "1.5", "1", "0.5", "0", "-0.5", "-1", "-1.5", "-2" };

    choose("Pourbaix");
    press("BevelButtonExample1"); // Emax 2, Emin -2
    type("EditField7", "1");
    type("EditField8", "2");
    press("PushButton4");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.value(0).startsWith(QStringLiteral("Emax must be greater than Emin.")));
    for (const QString& label : ownrange)
        EXPECT_TRUE(potentiallabels().contains(label)) << label.toStdString();

    // A pH titration draws its 0 to 14, then the Pourbaix diagram again.
    choose("TitrateAcid");
    control<QAbstractButton>(WindowKa::ifopen(), "BevelButtonExample1")->click();
    renderedplot(QSize(720, 530));
    setgeometry();
    choose("Pourbaix");
    EXPECT_EQ(named<QLineEdit>("EditField7")->text(), QStringLiteral("2"));
    EXPECT_EQ(named<QLineEdit>("EditField8")->text(), QStringLiteral("-2"));
    EXPECT_EQ(boxes.size(), 1) << "the limits shown are the accepted ones";
    const QStringList labels = potentiallabels();
    for (const QString& label : ownrange)
        EXPECT_TRUE(labels.contains(label)) << label.toStdString();
    const QStringList record = keeplines(39);
    ASSERT_GE(record.size(), 2);
    EXPECT_EQ(record.mid(record.size() - 2),
        (QStringList { QStringLiteral("Emax, V = 2"), QStringLiteral("Emin, V = -2") }));

    // Refused once more after the titration: still the diagram's own range.
    choose("TitrateAcid");
    control<QAbstractButton>(WindowKa::ifopen(), "BevelButtonExample1")->click();
    renderedplot(QSize(720, 530));
    setgeometry();
    choose("Pourbaix");
    type("EditField7", "-3");
    press("PushButton4");
    EXPECT_EQ(boxes.size(), 2);
    for (const QString& label : potentiallabels())
        EXPECT_TRUE(ownrange.contains(label)) << label.toStdString();
    EXPECT_EQ(keeplines(39).last(), QStringLiteral("Emin, V = -2"));
}
