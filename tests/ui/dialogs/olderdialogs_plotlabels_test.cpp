// The acid-base plots' side labels on the main window of a 1366 x 768 and a
// 1600 x 1000 screen: the buffer-capacity scale ("0.00") and the
// "-log[H+]" title keep a gap from the picture's edges and from the frame.
#include "acidbase_fixture.h"
#include "common/modelplot.h"

#include "render/geometry.h"
#include "ui/app/application.h"

namespace {

// Dark ink in the columns [left, right] of a picture, in the rows [top,
// bottom] (all rows by default).
int inkincolumns(const QImage& img, int left, int right, int top = 0, int bottom = 1 << 30)
{
    int n = 0;
    for (int y = std::max(0, top); y <= std::min(img.height() - 1, bottom); ++y)
        for (int x = std::max(0, left); x <= std::min(img.width() - 1, right); ++x)
            n += qGray(img.pixel(x, y)) < 160;
    return n;
}

} // namespace

class PlotSideLabels : public KaDialogTest { };

TEST_F(PlotSideLabels, KeepTheirGapFromTheEdgesAndTheFrame)
{
    for (const int plot : { 1, 3 }) {
        SCOPED_TRACE(plot);
        openfor(plot);
        press("BevelButtonExample1"); // acetic acid
        if (!named<QAbstractButton>("CheckboxBuffer")->isChecked())
            QTest::mouseClick(named<QAbstractButton>("CheckboxBuffer"), Qt::LeftButton);
        type("EditField1", "0.1");
        if (plot == 3) {
            // Activity corrections: the pH axis is titled "-log[H+]".
            named<QAbstractButton>("Checkboxf")->click();
            type("EditField13", "0.1");
        }
        press("PushButton4");
        ASSERT_EQ(M.plotbuffer, 1);
        for (const int screen : { 1366, 1600 }) {
            SCOPED_TRACE(screen);
            const QSize size = mainwindowsize(screen, QSize(1024, 768));
            const QImage img = renderedplot(size);
            ASSERT_TRUE(img.save(testOutputDir()
                + QStringLiteral("/acidbase_plot_type%1_at_%2.png").arg(plot).arg(screen)));
            EXPECT_GT(inkincolumns(img, xscreen(1) + 2, img.width() - 1), 20)
                << "the buffer-capacity scale is there";
            EXPECT_EQ(inkincolumns(img, img.width() - 2, img.width() - 1), 0)
                << "nothing touches the right edge";
            EXPECT_EQ(inkincolumns(img, 0, 1), 0) << "nothing touches the left edge";
            // Beside the frame's sides, between its corners (where the
            // x-axis labels stand centred under them).
            const int top = int(yscreen(1)) + 4, bottom = int(yscreen(0)) - 4;
            EXPECT_EQ(inkincolumns(img, xscreen(1) + 1, xscreen(1) + 2, top, bottom), 0)
                << "the scale stands off the frame";
            EXPECT_EQ(inkincolumns(img, xscreen(0) - 3, xscreen(0) - 2, top, bottom), 0)
                << "the axis title and labels stand off the frame";
            setgeometry();
        }
        WindowKa::closeifopen();
    }
}
