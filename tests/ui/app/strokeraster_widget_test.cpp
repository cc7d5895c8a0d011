#include "render/surface.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A widget paints only the part of it Qt asks for (the system clip), as the
// painter would, though its strokes go straight into the window's pixels.
TEST(StrokeRasterTest, WidgetPaintKeepsToTheRegionAskedFor)
{
    class Crossed : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            PainterSurface g(painter);
            g.setPenSize(4);
            g.setColor(QColor(0, 0, 0));
            g.drawLine(0, 0, width(), height());
            g.drawLine(0, height(), width(), 0);
        }
    };
    Crossed widget;
    widget.resize(200, 100);
    QImage image(240, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QRegion asked = QRegion(0, 0, 60, 100) + QRegion(150, 60, 50, 40);
    widget.render(&image, QPoint(20, 30), asked, QWidget::RenderFlags());
    int inkedInside = 0;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 240; ++x) {
            const bool inside = asked.contains(QPoint(x - 20, y - 30));
            const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
            if (!inside) {
                EXPECT_TRUE(white) << x << "," << y;
            } else if (qGray(image.pixel(x, y)) < 64) {
                ++inkedInside;
            }
        }
    }
    // Both diagonals cross the left strip, one the lower right corner.
    EXPECT_GT(inkedInside, 2 * 60 * 3);
    EXPECT_LT(qGray(image.pixel(20 + 10, 30 + 5)), 64);
    EXPECT_LT(qGray(image.pixel(20 + 190, 30 + 95)), 64);
}

} // namespace
