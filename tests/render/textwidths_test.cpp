#include "render/surface.h"

#include "common/testsupport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace {

// A picture of the given resolution, dots per inch.
QImage picture(int dpi)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    return image;
}

TEST(TextWidths, EveryPaintMeasuresAsTheFontAndResolutionOfItsOwnDevice)
{
    // Widths are kept from one paint to the next: a paint on a device of
    // another resolution, or in another size, must still get its own.
    const QString text = QStringLiteral("pH 7.00 log[H+]");
    struct Case {
        int dpi;
        double size;
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case c :
            { Case { 96, 12 }, Case { 192, 12 }, Case { 96, 18 }, Case { 72, 12 } }) {
            SCOPED_TRACE(std::to_string(c.dpi) + " dpi, size " + std::to_string(c.size));
            QImage image = picture(c.dpi);
            QPainter painter(&image);
            PainterSurface g(painter);
            g.setTextSize(c.size);
            QFont font = painter.font();
            EXPECT_DOUBLE_EQ(
                g.textWidth(text), QFontMetricsF(font, &image).horizontalAdvance(text));
        }
    }
}

} // namespace
