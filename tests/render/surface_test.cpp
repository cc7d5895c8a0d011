#include "guardedpicture.h"

#include "render/chemtext.h"
#include "render/surface.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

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

// Texts whose top lies just below the picture (a legend row running past the
// bottom) or run off its right edge, drawn paint after paint as a window's
// repaints or a picture saved twice draw them: nothing past the picture's
// last pixel is read (the picture lies between pages that allow no access),
// and what shows of them is what the painter draws.
TEST(PainterSurfaceText, TextsRunningOffThePictureTouchNothingBeyondIt)
{
    GuardedPicture guarded(512, 150, QImage::Format_ARGB32_Premultiplied, 1 << 16);
    QImage& picture = guarded.image();
    const auto draw = [](Surface& g) {
        g.setTextSize(12);
        const double ascent = g.textAscent();
        for (int below = 0; below <= 5; ++below)
            g.drawText(QStringLiteral("pH = 7.00"), 20.0 + 60 * below, 150 + below + ascent);
        g.drawText(QStringLiteral("Fe3+ / Fe2+"), 490.5, 140.25);
        g.drawText(QStringLiteral("E / V"), 3.0, 149.5 + ascent);
    };
    QImage expected(512, 150, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setClipRect(expected.rect()); // the painter's own way with texts
        PainterSurface g(painter);
        draw(g);
    }
    for (int paint = 1; paint <= 3; ++paint) {
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            PainterSurface g(painter);
            draw(g);
        }
        EXPECT_EQ(picture, expected) << "paint " << paint;
    }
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

// Draws every text with QPainter::drawText itself, in the font the surface
// has set on the painter: the picture the painter surface must match.
class PlainTextSurface : public PainterSurface {
public:
    explicit PlainTextSurface(QPainter& painter)
        : PainterSurface(painter)
        , m_painter(painter)
    {
    }

protected:
    void doText(const QString& text, double x, double y) override
    {
        m_painter.drawText(QPointF(x, y), text);
    }

private:
    QPainter& m_painter;
};

struct TextCase {
    const char* what;
    QString family;
    double size;
    QString text;
    double x;
    double y;
    bool formula; // drawn by drawchem: raised signs and charges, letter by letter
};

// Texts as plots draw them: on whole and fractional baselines, the same text
// at several places, formulas whose charge is raised above the picture's top
// row, letters that come from another font than the one asked for.
const std::vector<TextCase>& textCases()
{
    static const std::vector<TextCase> cases = {
        { "whole baseline", "DejaVu Sans", 19, "pH 7.00", 40, 60, false },
        { "fractional baseline", "DejaVu Sans", 19, "pH 7.00", 40.3, 91.75, false },
        { "fractional both", "DejaVu Sans", 19, "log c", 133.71875, 124.9375, false },
        { "same text again", "DejaVu Sans", 19, "2", 881.03125, 160.4875, false },
        { "left of the picture", "DejaVu Sans", 19, "-14", -6.4, 200.2, false },
        { "charge in the top row", "DejaVu Sans", 19, "Cu+2", 850, 19.3125, true },
        { "formula", "DejaVu Sans", 19, "SO4-2 + H3O+", 500.6, 240.57, true },
        { "raised sign at the top", "DejaVu Sans", 19, "+", 865.125, 15.4875, false },
        { "raised digit at the top", "DejaVu Sans", 19, "2", 881.03125, 15.4875, false },
        { "baseline above the ascent", "DejaVu Sans", 19, "E", 300.5, 4.3, false },
        { "small text", "DejaVu Sans", 11, "0.1 M NaCl", 12.25, 300.6, false },
        { "bold large", "DejaVu Sans", 32, "Fe3+ / Fe2+", 600.2, 330.33, false },
        { "Greek in the same font", "DejaVu Sans", 19, "\u0394G\u00b0 = \u03bc", 20.5, 370.7,
            false },
        { "Greek from a fallback font", "D050000L", 19, "\u03b1\u03b2\u03b3 \u03c3", 200.1, 370.7,
            false },
        { "script from a fallback font", "DejaVu Sans", 19, "c \u6c34 \u03b1", 420.4, 370.4,
            false },
        { "tab", "DejaVu Sans", 19, "a\tb", 40, 420.5, false },
        { "font with a line gap", "C059", 17, "Kw = 1.0e-14", 300.3, 420.6, false },
        { "font without one", "Nimbus Sans", 14, "Cl- Na+", 600.7, 420.4, true },
    };
    return cases;
}

template <class S> QImage paintCases(QImage image, QPointF shift = QPointF())
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(shift);
    S g(painter);
    g.setColor(Qt::black);
    for (const TextCase& c : textCases()) {
        g.setTextFont(c.family);
        g.setTextSize(c.size);
        g.setBold(c.size > 30);
        if (c.formula)
            drawchem(g, c.text, c.x, c.y);
        else
            g.drawText(c.text, c.x, c.y);
    }
    return image;
}

int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The painter surface keeps laid-out texts from one paint to the next; the
// pixels must be exactly those QPainter::drawText gives, on the first paint
// and on every repaint, at every resolution.
TEST(PainterSurfaceText, DrawsExactlyWhatDrawTextDraws)
{
    QImage plain(1024, 480, QImage::Format_ARGB32_Premultiplied);
    QImage dense = plain;
    dense.setDotsPerMeterX(11811); // 300 dots per inch
    dense.setDotsPerMeterY(11811);
    QImage retina = plain;
    retina.setDevicePixelRatio(2);
    const std::pair<const char*, QImage> pictures[] = { { "96 dpi", plain }, { "300 dpi", dense },
        { "device pixel ratio 2", retina }, { "96 dpi again", plain } };
    for (const auto& [name, picture] : pictures) {
        const QImage expected = paintCases<PlainTextSurface>(picture);
        for (int paint = 1; paint <= 3; ++paint) {
            const QImage drawn = paintCases<PainterSurface>(picture);
            EXPECT_EQ(differingPixels(drawn, expected), 0) << name << ", paint " << paint;
        }
    }
    // Shifted as a window's canvas below its menu bar is, by whole pixels
    // and by parts of one, either way.
    for (const QPointF shift :
        { QPointF(0, 23), QPointF(7, 40), QPointF(3, -30), QPointF(-20, 5), QPointF(0.5, 23.25) }) {
        const QImage expected = paintCases<PlainTextSurface>(plain, shift);
        for (int paint = 1; paint <= 2; ++paint) {
            const QImage drawn = paintCases<PainterSurface>(plain, shift);
            EXPECT_EQ(differingPixels(drawn, expected), 0)
                << "shifted by " << shift.x() << ", " << shift.y() << ", paint " << paint;
        }
    }

    // Each text on its own, so that a difference names its case.
    for (const TextCase& c : textCases()) {
        QImage alone(1024, 480, QImage::Format_ARGB32_Premultiplied);
        auto draw = [&](Surface& g) {
            g.setTextFont(c.family);
            g.setTextSize(c.size);
            if (c.formula)
                drawchem(g, c.text, c.x, c.y);
            else
                g.drawText(c.text, c.x, c.y);
        };
        alone.fill(Qt::white);
        QImage expected = alone;
        {
            QPainter painter(&expected);
            PlainTextSurface g(painter);
            draw(g);
        }
        for (int paint = 1; paint <= 2; ++paint) {
            QImage drawn = alone;
            {
                QPainter painter(&drawn);
                PainterSurface g(painter);
                draw(g);
            }
            EXPECT_EQ(differingPixels(drawn, expected), 0) << c.what << ", paint " << paint;
        }
    }
}

struct PlacedText {
    QString text;
    double x, y;
    QColor colour;
};

struct Ground {
    const char* what;
    QColor colour;
    QRectF rect;
};

template <class S>
QImage paintOnGround(const std::vector<PlacedText>& texts, const Ground& ground, int shift)
{
    QImage image(1024, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(0, shift);
    if (!ground.rect.isNull())
        painter.fillRect(ground.rect, ground.colour);
    S g(painter);
    g.setTextSize(19);
    for (const PlacedText& t : texts) {
        g.setColor(t.colour);
        g.drawText(t.text, t.x, t.y);
    }
    return image;
}

// A text drawn again, from its kept layout, gives what the painter gives
// whatever lies around it: other texts' ink close by, a ground that is not
// white under or next to part of it, light colours whose faintest edge
// pixels stay white on white, a text running off the picture, the same text
// in another colour, and a ground that was not white the first time a text
// was drawn but is later, or the other way round.
TEST(PainterSurfaceText, RedrawnTextsMatchThePainterOnAnyGround)
{
    const std::vector<PlacedText> texts = {
        { "pH 7.00", 40.3, 60.75, Qt::black },
        { "pH 7.00", 40.3, 85.75, QColor(210, 180, 140) }, // light: every channel above half
        { "Fe3+ / Fe2+", 200.6, 60.2, QColor(255, 255, 0) }, // one channel dark
        { "log c", 200.6, 79.2, Qt::blue }, // close under the line above
        { "10", 1015.4, 120.5, Qt::black }, // runs off the right edge
        { "E / V", 300.25, 160.5, Qt::red },
        { "E / V", 300.25, 185.5, Qt::darkGreen }, // the same text in another colour
        { "0.25", 500.5, 220.3, Qt::black },
        { "0.25", 500.5, 220.3, Qt::black }, // on top of itself
    };
    const std::vector<Ground> grounds = {
        { "white", Qt::white, QRectF() },
        { "grey under the first text", QColor(200, 200, 200), QRectF(30, 40, 30, 30) },
        { "line through the formula", Qt::blue, QRectF(190, 52, 200, 1) },
        { "rectangle a pixel left of the label", Qt::green, QRectF(280, 140, 19, 30) },
        { "one pixel above the number", Qt::black, QRectF(505, 200, 1, 1) },
        { "one light pixel beside the light text", QColor(250, 250, 250), QRectF(38, 75, 1, 1) },
    };
    // Every ground after every other, twice over, so that what was kept on
    // one is drawn again on the next; then the same shifted down by whole
    // pixels, as a window's canvas is.
    for (int shift : { 0, 31 })
        for (int round = 1; round <= 2; ++round)
            for (const Ground& ground : grounds) {
                const QImage expected = paintOnGround<PlainTextSurface>(texts, ground, shift);
                const QImage drawn = paintOnGround<PainterSurface>(texts, ground, shift);
                EXPECT_EQ(differingPixels(drawn, expected), 0)
                    << ground.what << ", round " << round << ", shifted " << shift;
            }
}

} // namespace

// In grayscale every colour the plot sets, every rotated text's fill and
// every picture is drawn as its gray, the way a printer's PDF engine draws a
// page in its grayscale mode; the same drawing in colour keeps its colours.
TEST(PainterSurfaceGrayscale, DrawsEveryColourAndPictureAsItsGray)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(20, 60, 220));
    for (const bool grayscale : { false, true }) {
        SCOPED_TRACE(grayscale ? "grayscale" : "colour");
        QImage image(120, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface g(painter);
        g.setOptions({ .grayscale = grayscale });
        g.setColor(QColor(230, 30, 30));
        g.fillRect(2, 2, 20, 20);
        g.setPenSize(3);
        g.drawLine(30, 5, 110, 5);
        g.setTextSize(20);
        g.drawRotatedText(QStringLiteral("MMM"), 60, 40, 0.0, QColor(0, 170, 0));
        g.drawPicture(picture, 2, 40, 20, 10);
        painter.end();

        const QRgb square = image.pixel(10, 10);
        const QRgb placed = image.pixel(12, 45);
        if (grayscale) {
            EXPECT_EQ(square, qRgb(qGray(230, 30, 30), qGray(230, 30, 30), qGray(230, 30, 30)));
            EXPECT_EQ(placed, qRgb(qGray(20, 60, 220), qGray(20, 60, 220), qGray(20, 60, 220)));
        } else {
            EXPECT_EQ(square, qRgb(230, 30, 30));
            EXPECT_EQ(placed, qRgb(20, 60, 220));
        }
        int coloured = 0;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                inked += p != qRgb(255, 255, 255);
                coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
            }
        EXPECT_GT(inked, 600);
        if (grayscale)
            EXPECT_EQ(coloured, 0);
        else
            EXPECT_GT(coloured, 600);
    }
}
