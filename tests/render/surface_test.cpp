#include "render/chemtext.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Columns of the picture that hold a pixel darker than mid-grey.
std::pair<int, int> inkedColumns(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return { first, last };
}

// The painter surface keeps the font's metrics and measured widths between
// calls; every change of size, weight or family must be seen by the next
// measurement and by the next text drawn.
TEST(PainterSurfaceText, MeasuresAndDrawsWithTheCurrentFont)
{
    QImage image(600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface g(painter);
    g.setTextSize(12);
    const double small = g.textWidth("WWWW");
    const double smallHeight = g.textHeight();
    EXPECT_DOUBLE_EQ(g.textWidth("WWWW"), small);
    g.setTextSize(48);
    const double large = g.textWidth("WWWW");
    EXPECT_NEAR(large / small, 4.0, 0.4);
    EXPECT_NEAR(g.textHeight() / smallHeight, 4.0, 0.4);
    g.setBold(true);
    EXPECT_GT(g.textWidth("WWWW"), large);
    g.setBold(false);
    EXPECT_DOUBLE_EQ(g.textWidth("WWWW"), large);

    // Measured at 12 pixels first, drawn at 48: the ink spans the large width.
    g.setTextSize(12);
    g.textWidth("HHHH");
    g.setTextSize(48);
    const double width = g.textWidth("HHHH");
    g.drawText("HHHH", 20, 80);
    painter.end();
    const auto [first, last] = inkedColumns(image);
    EXPECT_NEAR(last - first, width, 0.15 * width);
}

// A row is left out only where nothing of its text could reach the picture.
TEST(PainterSurfaceText, RowsBeyondThePictureAreLeftOut)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface g(painter);
    g.setTextSize(20);
    const double h = g.textHeight();
    EXPECT_TRUE(g.textRowShows(50));
    EXPECT_TRUE(g.textRowShows(100 + 0.5 * h));
    EXPECT_TRUE(g.textRowShows(-0.5 * h));
    EXPECT_FALSE(g.textRowShows(100 + 3 * h));
    EXPECT_FALSE(g.textRowShows(-3 * h));
    EXPECT_FALSE(g.textRowShows(5000));

    // The top of a formula whose baseline lies below the picture still shows.
    drawchem(g, "Fe+3", 20, 100 + 0.4 * h);
    EXPECT_LT(inkedColumns(image).first, 300);

    // Under another mapping (a scaled print) every row counts as showing.
    painter.scale(0.1, 0.1);
    EXPECT_TRUE(g.textRowShows(5000));
    painter.end();

    RecordingSurface recording;
    EXPECT_TRUE(recording.textRowShows(1e9));
    drawchem(recording, "Fe+3", 0, 1e9);
    EXPECT_EQ(recording.texts().size(), 4u);
}

} // namespace
