// Extreme model states (a corrupted setting, counts at the int limits) that
// the fuzzing of the number text and the painting turned up: bounded before
// any arithmetic can overflow.
#include "common/testsupport.h"

#include "core/fractions.h"
#include "core/module1.h"
#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>

namespace {

class ExtremeStates : public ModelTest { };

TEST_F(ExtremeStates, PenWidthIsBoundedOnEverySurface)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterSurface g(painter);
    for (double width : { 1.5e9, 1e300, double(INT_MAX) * 4 }) {
        g.setPenSize(width);
        EXPECT_EQ(g.penSize(), Surface::maxpensize);
    }
    // A line as wide as the bound covers the picture and returns at once.
    g.setColor(QColor(0, 0, 0));
    g.drawLine(10, 10, 50, 50);
    painter.end();
    EXPECT_EQ(picture.pixelColor(0, 63), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(63, 0), QColor(0, 0, 0));
}

TEST_F(ExtremeStates, RedoxCountsAtTheIntLimits)
{
    for (int n : { INT_MIN, INT_MIN + 1, -1, INT_MAX }) {
        M.nsteps(1) = n;
        M.firstsolid(1) = 1;
        redoxfractions(0.5f, 1);
        titrationfractions(0.5f, 1);
        double sum = 0.0;
        for (int i = 0; i <= 7; ++i)
            sum += M.redoxfrac(i);
        EXPECT_TRUE(std::isfinite(sum)) << n;
    }
}

TEST_F(ExtremeStates, FontSizeFromAnExtremeOffset)
{
    for (int delta : { INT_MIN, -1000000, 1000000, INT_MAX }) {
        M.fontdelta = delta;
        RecordingSurface g;
        const PlotLayout l = drawplot(g, PlotInput { M, 1024, 768, 4.0f });
        EXPECT_GE(l.fontsize, 1) << delta;
        EXPECT_LE(l.fontsize, 10000) << delta;
    }
}

} // namespace
