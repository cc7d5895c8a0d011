// The road through the running program: each redox species type from its
// menu item opens the dialog beside the plot, and every worked example draws.
#include "redox_species_fixture.h"

#include "../activate.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QPainter>

class ERoad : public RoadFixture<EDialogTest> { };

TEST_F(ERoad, EveryTypeOpensBesideThePlotAndEveryExampleDraws)
{
    struct Row {
        const char* item;
        int style; // plotstyle of series 1 before the command
        int type; // "Redox fractions" always opens as the distribution
    };
    const Row rows[] = { { "DistributionE", 0, 31 }, { "LogConcE", 0, 32 }, { "Frost", 0, 35 },
        { "SolveRho", -1, 37 }, { "SolveRho", 1, 37 } };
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

namespace {

// The model painted as plot type t, as the canvas of that size paints it.
QImage paintedas(int t, QSize size)
{
    Module1 m = M;
    m.plottype = t;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterSurface g(painter);
    paintplot(g, PlotInput { m, size.width(), size.height() });
    return image;
}

} // namespace

// "Redox fractions" opens as the distribution plot whatever style another
// Solve type left in series 1, and from then on the plot-style radio, the
// total-concentration field and the canvas always show the same plot.
TEST_F(ERoad, RedoxFractionsDrawsWhatItsPlotStyleRadioShows)
{
    const auto expectdrawn = [this](int type) {
        EXPECT_EQ(M.plottype, type);
        const bool logconc = type == plottypes::SolveRedoxLogConc;
        EXPECT_EQ(named<QRadioButton>("RadioButton1", 1)->isChecked(), logconc);
        EXPECT_EQ(named<QRadioButton>("RadioButton1", 0)->isChecked(), !logconc);
        EXPECT_EQ(shownnow("EditField7"), logconc);
        const QImage canvas
            = main->Canvas1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(canvas == paintedas(type, canvas.size()))
            << "the canvas shows the radio's plot";
        const int other
            = logconc ? plottypes::SolveRedoxDistribution : plottypes::SolveRedoxLogConc;
        EXPECT_FALSE(canvas == paintedas(other, canvas.size()));
    };
    // 1 is the start value (and what "log conc" of another Solve type leaves).
    for (int style : { 1, -1 }) {
        SCOPED_TRACE(style);
        M.plotstyle(1) = style;
        uncheckmenu();
        ASSERT_TRUE(activate(main));
        QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
        ASSERT_NE(WindowE::ifopen(), nullptr);
        EXPECT_EQ(M.plotstyle(1), style) << "opening the dialog chooses no style";
        example(2);
        expectdrawn(plottypes::SolveRedoxDistribution);

        QTest::mouseClick(named<QRadioButton>("RadioButton1", 1), Qt::LeftButton);
        expectdrawn(plottypes::SolveRedoxLogConc);
        QTest::mouseClick(named<QRadioButton>("RadioButton1", 0), Qt::LeftButton);
        expectdrawn(plottypes::SolveRedoxDistribution);
        QTest::mouseClick(named<QRadioButton>("RadioButton1", 1), Qt::LeftButton);

        // Run keeps the plot, and so does reaching the closed dialog again
        // through Run; Overlay is not offered for a Solve type.
        choose("FileRun");
        expectdrawn(plottypes::SolveRedoxLogConc);
        press("PushButton1");
        ASSERT_EQ(WindowE::ifopen(), nullptr);
        choose("FileRun");
        ASSERT_NE(WindowE::ifopen(), nullptr);
        expectdrawn(plottypes::SolveRedoxLogConc);
        main->Event_MenuBarSelected();
        EXPECT_FALSE(menuitem(QStringLiteral("FileOverlay"))->isEnabled());

        // Stepping through series moves neither the radio nor the plot.
        M.overlaymode = 1;
        M.seriescount = 2;
        WindowE::ifopen()->repaintdialog();
        press("PushButton3");
        expectdrawn(plottypes::SolveRedoxLogConc);
        press("PushButton2");
        expectdrawn(plottypes::SolveRedoxLogConc);
        choose("FileClose");
    }
}
