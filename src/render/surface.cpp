#include "render/surface.h"

#include "render/rectfill.h"
#include "render/strokeraster.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QStaticText>

#include <algorithm>
#include <cmath>

Surface::Surface()
    : m_family(defaultFamily())
{
}

QString Surface::defaultFamily()
{
    return QStringLiteral("DejaVu Sans");
}

namespace {

QColor grayof(const QColor& c)
{
    const int gray = qGray(c.rgb());
    return QColor(gray, gray, gray, c.alpha());
}

QImage grayof(const QImage& picture)
{
    QImage gray = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < gray.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(gray.scanLine(y));
        for (int x = 0; x < gray.width(); ++x) {
            const int g = qGray(row[x]);
            row[x] = qRgba(g, g, g, qAlpha(row[x]));
        }
    }
    return gray;
}

} // namespace

void Surface::setColor(const QColor& c)
{
    m_color = m_options.grayscale ? grayof(c) : c;
    stateChanged();
}

void Surface::setPenSize(double size)
{
    // A pen wider than any picture draws nothing more but costs its width
    // in every row it crosses (and overflows pixel counts beyond 1e9): a
    // corrupted line thickness is bounded here, for every surface.
    m_penSize = std::isfinite(size) && size > 0 ? std::min(size, maxpensize) : 1.0;
    stateChanged();
}

void Surface::setTextSize(double pixels)
{
    // Sizes derived by subtraction can reach zero or below on small
    // surfaces; the smallest size is one pixel.
    m_textSize = std::isfinite(pixels) ? std::max(1.0, pixels) : 1.0;
    fontChanged();
}

void Surface::setTextFont(const QString& family)
{
    m_family = family.isEmpty() ? defaultFamily() : family;
    fontChanged();
}

void Surface::setBold(bool bold)
{
    m_bold = bold;
    fontChanged();
}

void Surface::setItalic(bool italic)
{
    m_italic = italic;
    fontChanged();
}

QFont Surface::currentFont() const
{
    QFont f(m_family);
    f.setPixelSize(std::max(1, int(std::lround(m_textSize))));
    f.setBold(m_bold);
    f.setItalic(m_italic);
    return f;
}

bool Surface::finite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v)) {
            ++m_dropped;
            return false;
        }
    }
    return true;
}

bool Surface::textRowShows(double) const
{
    return true;
}

bool Surface::textSpanShows(double, double) const
{
    return true;
}

namespace {

// Whether a shaper sees the character at i as beginning something of its
// own: not the second half of a surrogate pair, not a mark that sits on the
// letter before it, and not a character of no script (digits, signs,
// blanks, brackets), which takes its script, and so the run it is shaped
// in, from what stands before it.
bool beginsalone(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c.isLowSurrogate() || c.isMark())
        return false;
    const char32_t u = c.isHighSurrogate() && i + 1 < text.size()
        ? QChar::surrogateToUcs4(c, text.at(i + 1))
        : c.unicode();
    const QChar::Script script = QChar::script(u);
    return script != QChar::Script_Common && script != QChar::Script_Inherited;
}

} // namespace

std::vector<double> Surface::textPlaces(const QString& text) const
{
    // The width of each beginning of the text measured whole costs n
    // measures of up to n characters. A shaper, however, looks only a few
    // characters back (a kerning pair, a ligature of up to four letters, a
    // mark on its letter), so the text goes in blocks: each beginning within
    // a block is the width up to the block's start plus what the characters
    // from there add, measured from a few characters before the start (the
    // kerning across the start included) and minus the width of those few.
    // The few reach further back over characters of no script, whose run
    // (and kerning) comes from the letter before them. The first block has
    // nothing before it, so a text of up to a block is measured exactly as
    // its beginnings measure; and every width is a whole number of 1/64
    // pixels, so the sums are exact.
    constexpr int block = 32; // characters per block
    constexpr int context = 4; // characters measured before a block
    constexpr int reach = 32; // at most, over characters of no script
    const int n = int(text.size());
    std::vector<double> places(std::size_t(n) + 1, 0.0);
    for (int start = 0; start < n; start += block) {
        int from = std::max(0, start - context);
        while (from > 0 && start - from < reach && !beginsalone(text, from))
            --from;
        const double before = from == start ? 0.0 : textWidth(text.mid(from, start - from));
        const double base = places[std::size_t(start)];
        const int end = std::min(n, start + block);
        for (int k = start + 1; k <= end; ++k)
            places[std::size_t(k)] = base + (textWidth(text.mid(from, k - from)) - before);
    }
    return places;
}

void Surface::drawLine(double x1, double y1, double x2, double y2)
{
    if (finite({ x1, y1, x2, y2 }))
        doLine(x1, y1, x2, y2);
}

void Surface::drawPolyline(const std::vector<QPointF>& points)
{
    auto ok = [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    // Each segment with an end that is not finite is dropped and counted, as
    // drawLine would; the finite runs between are drawn.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!ok(points[i - 1]) || !ok(points[i]))
            ++m_dropped;
    std::size_t start = 0;
    while (start < points.size()) {
        std::size_t end = start;
        while (end < points.size() && ok(points[end]))
            ++end;
        if (end - start >= 2)
            doPolyline(points.data() + start, int(end - start));
        start = end + 1;
    }
}

void Surface::doPolyline(const QPointF* points, int n)
{
    for (int i = 1; i < n; ++i)
        doLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
}

void Surface::fillRect(double x, double y, double w, double h)
{
    if (finite({ x, y, w, h }))
        doRect(x, y, w, h, true);
}

void Surface::drawRect(double x, double y, double w, double h)
{
    if (finite({ x, y, w, h }))
        doRect(x, y, w, h, false);
}

void Surface::fillOval(double x, double y, double w, double h)
{
    if (finite({ x, y, w, h }))
        doOval(x, y, w, h, true);
}

void Surface::drawOval(double x, double y, double w, double h)
{
    if (finite({ x, y, w, h }))
        doOval(x, y, w, h, false);
}

void Surface::drawText(const QString& text, double x, double y)
{
    if (!text.isEmpty() && finite({ x, y }) && textRowShows(y))
        doText(text, x, y);
}

void Surface::drawRotatedText(
    const QString& text, double x, double y, double angle, const QColor& fill)
{
    if (!text.isEmpty() && finite({ x, y, angle }))
        doRotatedText(text, x, y, angle, m_options.grayscale ? grayof(fill) : fill);
}

void Surface::drawPicture(const QImage& picture, double x, double y, double w, double h)
{
    if (picture.isNull() || !finite({ x, y, w, h }))
        return;
    doPicture(m_options.grayscale ? grayof(picture) : picture, x, y, w, h);
}

// ---------------------------------------------------------------- painter

struct PainterSurface::KeptText {
    QHash<QString, double> widths;
    QHash<QString, std::vector<double>> places; // of formula text, see textPlaces
    qsizetype placed = 0; // the characters places holds
    QHash<QString, QStaticText> texts;
    QRawFont font; // the font itself, without the fonts filling in for it
};

namespace {

// The texts measured and laid out in each font at each resolution (the
// font's key and the device's logical dots per inch), kept from one paint to
// the next.
std::shared_ptr<PainterSurface::KeptText> keptfor(const QFont& font, const QPaintDevice* device)
{
    thread_local QHash<QString, std::shared_ptr<PainterSurface::KeptText>> store;
    const QString key = font.key() + u'|' + QString::number(device ? device->logicalDpiX() : 0)
        + u'|' + QString::number(device ? device->logicalDpiY() : 0);
    auto& kept = store[key];
    if (!kept) {
        // A few dozen fonts in a session; a store grown past that starts again.
        if (store.size() > 256) {
            store.clear();
            return store[key] = std::make_shared<PainterSurface::KeptText>();
        }
        kept = std::make_shared<PainterSurface::KeptText>();
    }
    return kept;
}

// Whether QPainter::drawText lays the text out on one line, left to right,
// the way a QTextLayout does: no line breaks, tabs or other control
// characters, whose handling the two differ in.
bool plainline(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

} // namespace

PainterSurface::PainterSurface(QPainter& painter)
    : m_painter(painter)
    , m_font(currentFont())
    , m_metrics(m_font, painter.device())
    , m_kept(keptfor(m_font, painter.device()))
{
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    stateChanged();
    m_painter.setFont(m_font);
}

PainterSurface::~PainterSurface() = default;

void PainterSurface::stateChanged()
{
    QPen pen(color());
    pen.setWidthF(penSize());
    // A curve is drawn segment by segment; the line ends close its joints.
    // Up to 3 device units square ends look the same as round ones and keep
    // the raster engine on its fast path (round ends are stroked as paths,
    // several times slower for a curve of many segments); wider pens, as on
    // a saved picture, need round ends for smooth bends.
    pen.setCapStyle(squareEnds() ? Qt::SquareCap : Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    // A curve's segments come one by one in the same colour: its 32-bit
    // form for the stroke raster is worked out once, here.
    m_strokeRgb = color().rgba();
}

void PainterSurface::fontChanged()
{
    QFont font = currentFont();
    if (font == m_font)
        return;
    m_font = font;
    m_metrics = QFontMetricsF(m_font, m_painter.device());
    m_kept = keptfor(m_font, m_painter.device());
    m_painter.setFont(m_font);
}

double PainterSurface::textWidth(const QString& text) const
{
    auto& widths = m_kept->widths;
    auto known = widths.constFind(text);
    if (known != widths.cend())
        return *known;
    const double width = m_metrics.horizontalAdvance(text);
    // A long help page measures many texts; the store stays small.
    if (widths.size() >= 4096)
        widths.clear();
    widths.insert(text, width);
    return width;
}

double PainterSurface::textHeight() const
{
    return m_metrics.height();
}

double PainterSurface::textAscent() const
{
    return m_metrics.ascent();
}

bool PainterSurface::textRowShows(double y) const
{
    // Rows are compared with the device's height in plain device units; with
    // any other mapping every row counts as showing. Two text heights either
    // way cover the ascent, the descent and the raised or lowered characters
    // of formula text.
    if (!m_painter.combinedTransform().isIdentity())
        return true;
    const double reach = 2.0 * m_metrics.height();
    return y + reach >= 0.0 && y - reach <= m_painter.device()->height();
}

bool PainterSurface::textSpanShows(double left, double right) const
{
    // As textRowShows: two text heights either way cover a glyph's overhang.
    if (!m_painter.combinedTransform().isIdentity())
        return true;
    const double reach = 2.0 * m_metrics.height();
    return right + reach >= 0.0 && left - reach <= m_painter.device()->width();
}

std::vector<double> PainterSurface::textPlaces(const QString& text) const
{
    // A repaint lays out the same formula texts again: their places are
    // kept with the widths, whole, so that a long text costs one look-up.
    auto& places = m_kept->places;
    auto known = places.constFind(text);
    if (known != places.cend())
        return *known;
    std::vector<double> laid = Surface::textPlaces(text);
    // A few hundred texts in a session; the store stays small.
    if (places.size() >= 1024 || m_kept->placed + text.size() > (1 << 22)) {
        places.clear();
        m_kept->placed = 0;
    }
    m_kept->placed += text.size();
    places.insert(text, laid);
    return laid;
}

namespace {

// The picture the painter's raster engine paints, when it paints one: a
// QImage, or the window's backing store behind a widget, where the system
// clip (filled into clip, device pixels) keeps the drawing to the widget's
// own visible part.
QImage* rasterPicture(QPainter& painter, std::vector<QRect>& clip)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster || !device
        || device->devType() != QInternal::Image)
        return nullptr;
    QImage* picture = static_cast<QImage*>(device);
    const QRegion system = engine->systemClip();
    if (system.isEmpty())
        clip.push_back(picture->rect());
    for (const QRect& r : system)
        clip.push_back(r & picture->rect());
    return picture;
}

// Whether the painter paints plainly enough for the pixels to be written
// directly: antialiased, source over, opaque, with no clip of its own.
bool plainlyPainted(const QPainter& painter)
{
    return !painter.hasClipping() && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && painter.testRenderHint(QPainter::Antialiasing);
}

} // namespace

StrokeRaster* PainterSurface::directStrokes(const QTransform** transform)
{
    if (!m_rasterSought) {
        m_rasterSought = true;
        std::vector<QRect> clip;
        QImage* picture = rasterPicture(m_painter, clip);
        // Without the raster's 256-bit steps the painter's own strokes are
        // as fast.
        if (picture && StrokeRaster::handles(picture->format()) && StrokeRaster::available())
            m_raster = std::make_unique<StrokeRaster>(*picture, std::move(clip));
    }
    if (!m_raster)
        return nullptr;
    const QTransform& t = m_painter.deviceTransform();
    const bool plain = t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0.0
        && plainlyPainted(m_painter) && qAlpha(m_strokeRgb) == 255;
    if (transform)
        *transform = &t;
    return plain ? m_raster.get() : nullptr;
}

RectFill* PainterSurface::directFills()
{
    if (!m_fillSought) {
        m_fillSought = true;
        std::vector<QRect> clip;
        QImage* picture = rasterPicture(m_painter, clip);
        if (picture && RectFill::handles(picture->format()))
            m_fill = std::make_unique<RectFill>(*picture, std::move(clip));
    }
    return m_fill && plainlyPainted(m_painter) ? m_fill.get() : nullptr;
}

bool PainterSurface::lineDirectly(double x1, double y1, double x2, double y2)
{
    // Only a pen one device pixel wide (wider pens go to the stroke raster):
    // the frame, its ticks and grid lines, thin curves. Curve lines ask
    // first of all, and are turned away without a look at the painter.
    if (penSize() != 1.0)
        return false;
    RectFill* fill = directFills();
    return fill
        && fill->hairline(m_painter.deviceTransform(), QPointF(x1, y1), QPointF(x2, y2),
            m_painter.pen().widthF(), m_painter.pen().capStyle() != Qt::FlatCap, color().rgba());
}

namespace {

// Segment i of a polyline (points[i - 1] to points[i]) as the painter draws
// it with flat ends: lengthened by half the pen where it meets another, which
// closes the joints, and by freeend at the curve's free ends. False for a
// segment of no length.
bool paintedSegment(
    const QPointF* points, int i, int n, double half, double freeend, QPointF& from, QPointF& to)
{
    const QPointF a = points[i - 1];
    const QPointF b = points[i];
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return false;
    const double before = i > 1 ? half : freeend;
    const double after = i + 1 < n ? half : freeend;
    const double ux = dx / length;
    const double uy = dy / length;
    from = QPointF(a.x() - ux * before, a.y() - uy * before);
    to = QPointF(b.x() + ux * after, b.y() + uy * after);
    return true;
}

} // namespace

bool PainterSurface::polylineDirectly(const QPointF* points, int n)
{
    // A curve of pixel-wide flat-ended segments, each lengthened by half the
    // pen where it meets the next and at square free ends, as the painter
    // draws it where no stroke raster takes it (see doPolyline): every
    // segment straight into the pixels, or else none.
    double width = 0.0;
    const QTransform* device = nullptr;
    const Qt::PenCapStyle ends = m_painter.pen().capStyle();
    RectFill* fill = directFills();
    const QTransform t = m_painter.deviceTransform();
    const QRgb colour = color().rgba();
    if (!fill || ends == Qt::RoundCap || strokeRaster(width, device)
        || !fill->takesLines(t, penSize(), colour))
        return false;
    // Each segment is lengthened by at most half a pixel: a curve a pixel
    // inside the picture stays inside it.
    const QRectF inside = QRectF(fill->pictureRect()).adjusted(1, 1, -1, -1);
    for (int i = 0; i < n; ++i)
        if (!inside.contains(t.map(points[i])))
            return false;
    const double half = 0.5 * penSize();
    const double freeend = ends == Qt::SquareCap ? half : 0.0;
    for (int i = 1; i < n; ++i) {
        QPointF from, to;
        if (!paintedSegment(points, i, n, half, freeend, from, to))
            continue;
        if (!fill->hairline(t, from, to, 1.0, false, colour)) {
            const QPen saved = m_painter.pen();
            QPen flat = saved;
            flat.setCapStyle(Qt::FlatCap);
            m_painter.setPen(flat);
            m_painter.drawLine(from, to);
            m_painter.setPen(saved);
        }
    }
    return true;
}

StrokeRaster* PainterSurface::strokeRaster(double& width, const QTransform*& transform)
{
    // Pens of a device pixel or less are drawn by the painter's hairline
    // stroker, which spreads its ink differently; they stay with it.
    StrokeRaster* raster = directStrokes(&transform);
    if (!raster)
        return nullptr;
    width = penSize() * transform->m11();
    if (!(width > 1.0))
        return nullptr;
    raster->setColor(m_strokeRgb);
    return raster;
}

namespace {

// The segment a..b (surface units) lengthened by before and after, flat-ended,
// in device pixels by t (a scale and a shift, as directStrokes() requires),
// into the raster.
void strokeInto(StrokeRaster& raster, const QTransform& t, QPointF a, QPointF b, double before,
    double after, double width)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0) {
        const QPointF unit(dx / length, dy / length);
        a -= unit * before;
        b += unit * after;
    } else if (before > 0.0 || after > 0.0) {
        // A line of no length with square ends is a square of the pen's width.
        a.rx() -= before;
        b.rx() += after;
    } else {
        return;
    }
    // As QTransform::map does for a scale and a shift, with no call.
    auto map
        = [&t](QPointF p) { return QPointF(t.m11() * p.x() + t.dx(), t.m22() * p.y() + t.dy()); };
    raster.stroke(map(a), map(b), width);
}

} // namespace

bool PainterSurface::strokeDirectly(QPointF a, QPointF b, double before, double after)
{
    double width = 0.0;
    const QTransform* t = nullptr;
    StrokeRaster* raster = strokeRaster(width, t);
    if (!raster)
        return false;
    strokeInto(*raster, *t, a, b, before, after, width);
    return true;
}

void PainterSurface::doLine(double x1, double y1, double x2, double y2)
{
    if (lineDirectly(x1, y1, x2, y2))
        return;
    // Square ends are the stroke lengthened by half the pen's width.
    const double ends = 0.5 * penSize();
    if (squareEnds() && strokeDirectly(QPointF(x1, y1), QPointF(x2, y2), ends, ends))
        return;
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::doPolyline(const QPointF* points, int n)
{
    if (polylineDirectly(points, n))
        return;
    // Segments with flat ends take the painter's fastest line path. Each is
    // lengthened by half the pen width where it meets the next, which closes
    // the joints as the line ends of drawLine do; the two free ends are
    // finished as drawLine finishes them (square ends lengthened the same
    // way, round ends as dots).
    const double half = 0.5 * penSize();
    const Qt::PenCapStyle ends = m_painter.pen().capStyle();
    const double freeend = ends == Qt::SquareCap ? half : 0.0;
    // Nothing changes the painter along the curve: whether its segments go
    // straight into the pixels is asked once.
    double width = 0.0;
    const QTransform* device = nullptr;
    if (StrokeRaster* raster = strokeRaster(width, device)) {
        const QTransform t = *device;
        for (int i = 1; i < n; ++i) {
            if (points[i].x() == points[i - 1].x() && points[i].y() == points[i - 1].y())
                continue;
            strokeInto(*raster, t, points[i - 1], points[i], i > 1 ? half : freeend,
                i + 1 < n ? half : freeend, width);
        }
    } else {
        doPolylineByPainter(points, n, half, freeend);
    }
    if (ends == Qt::RoundCap) {
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(color());
        m_painter.drawEllipse(points[0], half, half);
        m_painter.drawEllipse(points[n - 1], half, half);
        m_painter.restore();
    }
}

void PainterSurface::doPolylineByPainter(const QPointF* points, int n, double half, double freeend)
{
    const QPen saved = m_painter.pen();
    QPen pen = saved;
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    for (int i = 1; i < n; ++i) {
        QPointF from, to;
        if (paintedSegment(points, i, n, half, freeend, from, to))
            m_painter.drawLine(from, to);
    }
    m_painter.setPen(saved);
}

void PainterSurface::doRect(double x, double y, double w, double h, bool fill)
{
    if (fill) {
        RectFill* direct = directFills();
        if (!direct
            || !direct->fill(m_painter.deviceTransform(), QRectF(x, y, w, h), color().rgba()))
            m_painter.fillRect(QRectF(x, y, w, h), color());
    } else {
        m_painter.drawRect(QRectF(x, y, w, h));
    }
}

void PainterSurface::doOval(double x, double y, double w, double h, bool fill)
{
    if (fill) {
        m_painter.save();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(color());
        m_painter.drawEllipse(QRectF(x, y, w, h));
        m_painter.restore();
    } else {
        m_painter.drawEllipse(QRectF(x, y, w, h));
    }
}

void PainterSurface::doText(const QString& text, double x, double y)
{
    // Shaping the text is most of the cost of drawing it, and a repaint
    // draws the same texts again: the text laid out once is kept (with the
    // widths, per font and resolution) and its glyphs drawn from then on.
    // The glyphs land on exactly the pixels drawText gives them only where
    // the painter draws in device pixels unscaled, in the direction of the
    // text (its usual setting, which drawText and the layout share), and the
    // text's top (baseline less ascent) is not above the picture: the laid
    // out text is moved by its top left corner, whose position is cut to
    // 1/64 pixel towards zero, and above the picture that rounds the other
    // way from the baseline drawText cuts, a raised "+" or digit of the top
    // row landing a pixel lower. A shift by whole pixels (the window's
    // canvas lies below its menu bar) moves every glyph by the same whole
    // pixels, as long as nothing comes to lie left of or above the picture
    // on the way, where the cut goes the other way. Elsewhere the text is
    // drawn as it is.
    const double ascent = m_metrics.ascent();
    const QTransform& t = m_painter.deviceTransform();
    const bool whole = t.type() == QTransform::TxNone
        || (t.type() == QTransform::TxTranslate && x >= 0.0 && t.dx() >= 0.0 && t.dy() >= 0.0
            && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()));
    if (y < ascent || !whole || m_painter.layoutDirection() != Qt::LayoutDirectionAuto
        || !plainline(text)) {
        m_painter.drawText(QPointF(x, y), text);
        return;
    }
    auto& texts = m_kept->texts;
    auto laid = texts.find(text);
    if (laid == texts.end()) {
        // A long help page draws many texts; the store stays small.
        if (texts.size() >= 4096)
            texts.clear();
        // A character the font lacks comes from another font, whose ascent
        // may be larger and moves the laid-out baseline: such text is kept
        // as empty and drawn as it is.
        if (!m_kept->font.isValid())
            m_kept->font = QRawFont::fromFont(m_font);
        QStaticText st;
        bool infont = true;
        for (char32_t c : text.toUcs4())
            infont = infont && m_kept->font.supportsCharacter(c);
        if (infont) {
            st.setText(text);
            st.setTextFormat(Qt::PlainText);
            QTextOption option;
            option.setTextDirection(Qt::LayoutDirectionAuto);
            option.setWrapMode(QTextOption::NoWrap);
            st.setTextOption(option);
        }
        laid = texts.insert(text, st);
    }
    if (laid->text().isEmpty()) {
        m_painter.drawText(QPointF(x, y), text);
        return;
    }
    m_painter.drawStaticText(QPointF(x, y - ascent), *laid);
}

void PainterSurface::doRotatedText(
    const QString& text, double x, double y, double angle, const QColor& fill)
{
    m_painter.save();
    m_painter.setPen(fill);
    m_painter.translate(x, y);
    m_painter.rotate(angle * 180.0 / M_PI);
    m_painter.drawText(QPointF(-textWidth(text) / 2.0, 0.0), text);
    m_painter.restore();
}

void PainterSurface::doPicture(const QImage& picture, double x, double y, double w, double h)
{
    // A picture of text scaled to the window reads cleanly only when smoothed.
    const bool smooth = m_painter.testRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(QRectF(x, y, w, h), picture);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

bool PainterSurface::doNewPage()
{
    auto* pages = dynamic_cast<QPagedPaintDevice*>(m_painter.device());
    return pages && pages->newPage();
}

// -------------------------------------------------------------- recording

RecordingSurface::RecordingSurface() = default;

double RecordingSurface::textWidth(const QString& text) const
{
    return 0.5 * textSize() * text.size();
}
double RecordingSurface::textHeight() const
{
    return textSize();
}
double RecordingSurface::textAscent() const
{
    return 0.8 * textSize();
}

RecordingSurface::Op RecordingSurface::base(Kind kind) const
{
    Op op;
    op.kind = kind;
    op.color = color();
    op.pen = penSize();
    op.textSize = textSize();
    op.bold = bold();
    op.italic = italic();
    return op;
}

void RecordingSurface::measure(Op& op) const
{
    op.textWidth = textWidth(op.text);
    op.textAscent = textAscent();
    op.textHeight = textHeight();
}

void RecordingSurface::doLine(double x1, double y1, double x2, double y2)
{
    Op op = base(Kind::Line);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    m_ops.push_back(op);
}

void RecordingSurface::doRect(double x, double y, double w, double h, bool fill)
{
    Op op = base(fill ? Kind::FillRect : Kind::Rect);
    op.x1 = x;
    op.y1 = y;
    op.x2 = w;
    op.y2 = h;
    m_ops.push_back(op);
}

void RecordingSurface::doOval(double x, double y, double w, double h, bool fill)
{
    Op op = base(fill ? Kind::FillOval : Kind::Oval);
    op.x1 = x;
    op.y1 = y;
    op.x2 = w;
    op.y2 = h;
    m_ops.push_back(op);
}

void RecordingSurface::doText(const QString& text, double x, double y)
{
    Op op = base(Kind::Text);
    op.text = text;
    op.x1 = x;
    op.y1 = y;
    measure(op);
    m_ops.push_back(op);
}

void RecordingSurface::doRotatedText(
    const QString& text, double x, double y, double angle, const QColor& fill)
{
    Op op = base(Kind::RotatedText);
    op.text = text;
    op.x1 = x;
    op.y1 = y;
    op.angle = angle;
    op.color = fill;
    measure(op);
    m_ops.push_back(op);
}

void RecordingSurface::doPicture(const QImage&, double x, double y, double w, double h)
{
    Op op = base(Kind::Picture);
    op.x1 = x;
    op.y1 = y;
    op.x2 = w;
    op.y2 = h;
    m_ops.push_back(op);
}

std::vector<RecordingSurface::Op> RecordingSurface::ofKind(Kind kind) const
{
    std::vector<Op> out;
    for (const Op& op : m_ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

std::vector<RecordingSurface::Op> RecordingSurface::texts() const
{
    std::vector<Op> out;
    for (const Op& op : m_ops)
        if (op.kind == Kind::Text || op.kind == Kind::RotatedText)
            out.push_back(op);
    return out;
}

QString RecordingSurface::textLog() const
{
    QStringList parts;
    for (const Op& op : texts())
        parts << op.text;
    return parts.join(u'|');
}

bool RecordingSurface::doNewPage()
{
    m_ops.push_back(base(Kind::NewPage));
    return true;
}
