#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTransform;
class RectFill;
class StrokeRaster;

// The one drawing interface of the program. The plot frame, every renderer
// and the help pages draw through it, so the same code paints the screen, a
// PNG picture, a PDF page and a printer page. Coordinates are device units;
// font sizes are pixel sizes of that device, never below 1. Any line, shape
// or text whose coordinates are not finite is dropped (and counted), so a
// bad number in a curve can never reach the painter.

class Surface {
public:
    virtual ~Surface() = default;

    // ---- state ----
    void setColor(const QColor& c);
    QColor color() const { return m_color; }
    // Pixels; not finite or not above 0 gives 1, wider than maxpensize gives
    // maxpensize.
    void setPenSize(double size);
    static constexpr double maxpensize = 4096.0;
    double penSize() const { return m_penSize; }
    void setTextSize(double pixels);
    double textSize() const { return m_textSize; }
    void setTextFont(const QString& family);
    QString textFont() const { return m_family; }
    void setBold(bool bold);
    bool bold() const { return m_bold; }
    void setItalic(bool italic);
    bool italic() const { return m_italic; }

    // ---- text metrics of the current font ----
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight() const = 0;
    virtual double textAscent() const = 0;

    // Whether text with its baseline at y can show on the surface at all. A
    // legend may run on past the bottom of the plot; the painter surface
    // leaves such rows unmeasured and undrawn, the recording surface keeps
    // every row for the tests. Measured (the whole paint without over with,
    // bench_paint's cases of 20 series, the two builds taking turns on one
    // pinned core, 16 rounds): 1.17-1.24 on the log-concentration plots of
    // types 22, 26 and 28 and 1.10-1.17 on the redox species plots (types
    // 31, 32, 37, 38) at the device pixel ratio 1, whose legends run past
    // the bottom; at 2 the painter is scaled and every row counts as showing.
    virtual bool textRowShows(double y) const;
    // Whether text lying between left and right on its row can show on the
    // surface at all; as textRowShows, for the columns. Measured (as above,
    // 8 rounds): nothing on bench_paint's plots, 2.7-22 on bench_chemtext's
    // repaints of a title or a species name of 10,000 characters.
    virtual bool textSpanShows(double left, double right) const;

    // Where each character of a line of text starts: places[k] is the width
    // of the text's first k characters, textWidth(text.left(k)), for k = 0 to
    // the text's size. Laid out in one pass: a text of n characters costs
    // some n measures of a few dozen characters each, not n measures of up
    // to n (see surface.cpp).
    virtual std::vector<double> textPlaces(const QString& text) const;

    // ---- drawing ----
    void drawLine(double x1, double y1, double x2, double y2);
    // A connected curve: looks exactly like drawLine from each point to the
    // next, but the painter surface draws it as flat-ended segments joined
    // end to end, where drawLine gives every segment round ends once the
    // pen is wider than 3 device units (a saved picture): a dense curve of
    // round-capped segments is the costliest thing a plot draws. Measured
    // (the whole paint with drawLine's segments over this, bench_paint
    // savescale=4, 20 series, the two builds taking turns on one pinned
    // core, 4 rounds): 1.8-19 on the curves of types 31-34, 36-38 and 40,
    // which draw through it; on the screen's thinner pens 1.0. A point that
    // is not finite breaks the curve, as a dropped segment would.
    void drawPolyline(const std::vector<QPointF>& points);
    void fillRect(double x, double y, double w, double h);
    void drawRect(double x, double y, double w, double h);
    void fillOval(double x, double y, double w, double h);
    void drawOval(double x, double y, double w, double h);
    // Text with its baseline at y, starting at x.
    void drawText(const QString& text, double x, double y);
    // Text turned by angle radians about (x, y) (negative reads upwards),
    // centred on x along its own direction with its baseline through y, in
    // the given colour.
    void drawRotatedText(const QString& text, double x, double y, double angle, const QColor& fill);
    // Picture scaled into the rectangle (x, y, w, h).
    void drawPicture(const QImage& picture, double x, double y, double w, double h);

    // Ends the page and starts a new one on a surface of pages (a printer, a
    // PDF); false where the surface has no further page.
    bool newPage() { return doNewPage(); }

    // How many drawing calls were dropped for coordinates that are not finite.
    int droppedCount() const { return m_dropped; }

    // What an output asks of the drawing beyond the surface itself.
    struct Options {
        // Plain "a", "d" and "Fraction titrated" for the Greek axis letters:
        // a document's embedded fonts may lack them.
        bool plainletters = false;
        // Every colour and picture drawn as its gray (qGray), as a printer's
        // own PDF engine draws a page in its grayscale colour mode.
        bool grayscale = false;
    };
    // Set before the first colour: the colour already set stays as it is.
    void setOptions(const Options& options) { m_options = options; }
    const Options& options() const { return m_options; }

    // The family every plot text uses unless told otherwise; one that every
    // set-up installs.
    static QString defaultFamily();

protected:
    Surface();
    QFont currentFont() const;

    // Colour or pen size changed.
    virtual void stateChanged() { }
    // Font family, size or weight changed.
    virtual void fontChanged() { }
    virtual void doLine(double x1, double y1, double x2, double y2) = 0;
    // n >= 2 finite points; by default one doLine per pair.
    virtual void doPolyline(const QPointF* points, int n);
    virtual void doRect(double x, double y, double w, double h, bool fill) = 0;
    virtual void doOval(double x, double y, double w, double h, bool fill) = 0;
    virtual void doText(const QString& text, double x, double y) = 0;
    virtual void doRotatedText(
        const QString& text, double x, double y, double angle, const QColor& fill)
        = 0;
    virtual void doPicture(const QImage& picture, double x, double y, double w, double h) = 0;
    virtual bool doNewPage() { return false; }

private:
    bool finite(std::initializer_list<double> values);

    QColor m_color { 0, 0, 0 };
    double m_penSize = 1.0;
    double m_textSize = 12.0;
    QString m_family;
    bool m_bold = false;
    bool m_italic = false;
    int m_dropped = 0;
    Options m_options;
};

// Draws on a QPainter: the main window's canvas, a QImage, a PDF or printer page.
class PainterSurface : public Surface {
public:
    explicit PainterSurface(QPainter& painter);
    ~PainterSurface() override;

    // What is kept of the texts of one font at one resolution.
    struct KeptText;

    double textWidth(const QString& text) const override;
    double textHeight() const override;
    double textAscent() const override;
    bool textRowShows(double y) const override;
    bool textSpanShows(double left, double right) const override;
    std::vector<double> textPlaces(const QString& text) const override;
    // Whether lines are drawn straight into the picture's pixels (see
    // StrokeRaster) rather than by the painter, as things stand now.
    bool strokesDirectly() { return directStrokes() != nullptr; }

protected:
    void stateChanged() override;
    void fontChanged() override;
    void doLine(double x1, double y1, double x2, double y2) override;
    void doPolyline(const QPointF* points, int n) override;
    void doRect(double x, double y, double w, double h, bool fill) override;
    void doOval(double x, double y, double w, double h, bool fill) override;
    void doText(const QString& text, double x, double y) override;
    void doRotatedText(
        const QString& text, double x, double y, double angle, const QColor& fill) override;
    void doPicture(const QImage& picture, double x, double y, double w, double h) override;
    bool doNewPage() override;

private:
    // Lines end square up to 3 device units, round beyond (see stateChanged).
    bool squareEnds() const { return penSize() <= 3.0; }
    // The painter's picture when a stroke may be drawn straight into its
    // pixels (see StrokeRaster): a raster picture of a format it handles,
    // painted plainly (antialiased, source over, opaque, no clip of the
    // painter's own, a uniform scale); else null. Where transform is given,
    // it is pointed at the painter's device transform.
    StrokeRaster* directStrokes(const QTransform** transform = nullptr);
    // The segment a..b (surface units) lengthened by before and after,
    // flat-ended, in the pen's width and colour; false where the painter has
    // to draw it.
    bool strokeDirectly(QPointF a, QPointF b, double before, double after);
    // directStrokes() set to the pen's colour, with the pen's width in device
    // pixels and the painter's device transform, where the pen is wide
    // enough for it; else null.
    StrokeRaster* strokeRaster(double& width, const QTransform*& transform);
    // A curve's segments with flat ends, each lengthened by half above
    // where it meets the next and by freeend at the curve's ends, drawn by
    // the painter.
    void doPolylineByPainter(const QPointF* points, int n, double half, double freeend);

    // The painter's picture when rectangles and pixel-wide lines may be
    // drawn straight into its pixels (see RectFill): a raster picture of a
    // format it handles, painted plainly (antialiased, source over, opaque,
    // no clip of the painter's own); else null.
    RectFill* directFills();
    // A line of a pen one device pixel wide, or a whole curve of such
    // flat-ended segments, through directFills(); false where the stroke
    // raster or the painter is to draw it.
    bool lineDirectly(double x1, double y1, double x2, double y2);
    bool polylineDirectly(const QPointF* points, int n);

    QPainter& m_painter;
    bool m_rasterSought = false;
    std::unique_ptr<StrokeRaster> m_raster;
    QRgb m_strokeRgb = 0; // the colour, as the stroke raster takes it
    bool m_fillSought = false;
    std::unique_ptr<RectFill> m_fill;
    // The plot frame measures hundreds of texts per paint (formula text is
    // placed letter by letter at the width of what comes before), and a
    // QFontMetricsF built and shaped afresh for each costs far more than the
    // drawing. The current font's metrics are kept until the font changes,
    // the widths measured with it and the texts laid out in it for as long
    // as the program runs: shared by every painter surface of the same font
    // and resolution, so that a repaint measures and shapes only what no
    // paint before it has. Measured (the whole paint without over with:
    // bench_paint's 117 cases of 20 series, the two builds taking turns on
    // one pinned core, 8 rounds): the kept widths 1.08 over the summed times
    // (1.06-1.11 by round), up to 1.3-1.5 per case on the redox plots; the
    // kept layouts 1.03 (1.02-1.04), up to 1.2-1.3 per case at the device
    // pixel ratio 1 (at 2 the text is scaled and drawn as it is: 1.0); the
    // kept places of formula text nothing there, 1.4-1.6 on bench_chemtext's
    // repaints of texts of 10,000 characters. tests/render/textwidths_test.cpp
    // and surface_test.cpp pin them to what the font's metrics and
    // QPainter::drawText give.
    QFont m_font;
    QFontMetricsF m_metrics;
    std::shared_ptr<KeptText> m_kept;
};

// Records every call with fixed text metrics, for tests: a character is half
// the text size wide, a line is the text size high, the ascent is 0.8 of it.
// Results do not depend on the fonts of the machine. A text is recorded with
// its metrics as the surface measured them when it was drawn, so that a test
// boxes it with the surface's own metrics (those of a derived surface too).
class RecordingSurface : public Surface {
public:
    enum class Kind { Line, Rect, FillRect, Oval, FillOval, Text, RotatedText, Picture, NewPage };
    struct Op {
        Kind kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends, or x, y, w, h
        QString text;
        QColor color;
        double pen = 0;
        double textSize = 0;
        bool bold = false;
        bool italic = false;
        double angle = 0;
        // Of a text: textWidth(text), textAscent() and textHeight() as drawn.
        double textWidth = 0, textAscent = 0, textHeight = 0;
    };

    RecordingSurface();

    double textWidth(const QString& text) const override;
    double textHeight() const override;
    double textAscent() const override;

    const std::vector<Op>& ops() const { return m_ops; }
    void clear() { m_ops.clear(); }
    // Convenience filters.
    std::vector<Op> ofKind(Kind kind) const;
    std::vector<Op> texts() const; // Text and RotatedText
    // Concatenation of the recorded texts in drawing order, separated by "|".
    QString textLog() const;

protected:
    void doLine(double x1, double y1, double x2, double y2) override;
    void doRect(double x, double y, double w, double h, bool fill) override;
    void doOval(double x, double y, double w, double h, bool fill) override;
    void doText(const QString& text, double x, double y) override;
    void doRotatedText(
        const QString& text, double x, double y, double angle, const QColor& fill) override;
    void doPicture(const QImage& picture, double x, double y, double w, double h) override;
    bool doNewPage() override;

private:
    Op base(Kind kind) const;
    void measure(Op& op) const;
    std::vector<Op> m_ops;
};
