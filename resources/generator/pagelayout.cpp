/*
 * Lays out equations and pages by measuring first and drawing second. Small builder functions
 * assemble a tree of Node values, and EquationPainter walks it recursively: measure returns
 * extents around a baseline, and draw uses them to place the children. Page paints into one tall
 * image, each call moving m_y below what it drew, so the order of calls is the order on the page.
 * finish ends the painting and crops the image, so it comes last. measure and draw each hold their
 * own copy of the spacing factors, which have to be changed together.
 */
#include "pagelayout.h"

#include "render/chemtext.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {
// Scripts are smaller and shifted by fractions of the base size.
constexpr double scriptscale = 0.7;
constexpr double supshift = 0.42;
constexpr double subshift = 0.22;
// The fraction bar sits on the maths axis, about the height of a minus sign.
constexpr double axis = 0.3;

// The text drawchem shows, without its formatting marks.
QString chemshown(const QString& s)
{
    // A leading colon is dropped and the rest kept as it is, backslashes included; without it
    // every backslash goes. So ":a\b" gives "a\b", while "a\b" gives "ab".
    if (s.startsWith(u':'))
        return s.mid(1);
    QString out = s;
    out.remove(u'\\');
    return out;
}
}

Node t(const QString& s)
{
    return Node { Node::Kind::Text, s, {} };
}
Node v(const QString& s)
{
    return Node { Node::Kind::Var, s, {} };
}
Node c(const QString& s)
{
    return Node { Node::Kind::Chem, s, {} };
}
Node seq(std::vector<Node> parts)
{
    return Node { Node::Kind::Seq, {}, std::move(parts) };
}
// The base is child 0 and the script child 1; measure and draw index the children by position
// without checking how many there are.
Node sup(Node base, Node exponent)
{
    return Node { Node::Kind::Sup, {}, { std::move(base), std::move(exponent) } };
}
Node sub(Node base, Node index)
{
    return Node { Node::Kind::Sub, {}, { std::move(base), std::move(index) } };
}
Node frac(Node num, Node den)
{
    return Node { Node::Kind::Frac, {}, { std::move(num), std::move(den) } };
}
Node root(Node radicand)
{
    return Node { Node::Kind::Sqrt, {}, { std::move(radicand) } };
}
Node vs(const QString& name, const QString& index)
{
    return sub(v(name), t(index));
}

QFont sansfont(double pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Qt takes whole pixel sizes above zero, so 15.4 becomes 15 and anything below 1 is raised to
    // 1.
    f.setPixelSize(std::max(1, int(pixels + 0.5)));
    f.setBold(bold);
    return f;
}

EquationPainter::EquationPainter(QPainter& painter)
    : m_p(painter)
    , m_g(painter)
{
}

QFont EquationPainter::mathfont(double size, bool italic) const
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(std::max(1, int(size + 0.5)));
    f.setItalic(italic);
    return f;
}

// Ascent and descent are both positive distances from the baseline, up and down. The method is not
// const because the Chem case sets the font and size of the shared surface.
Extent EquationPainter::measure(const Node& n, double size)
{
    switch (n.kind) {
    case Node::Kind::Text:
    case Node::Kind::Var: {
        const QFontMetricsF fm(mathfont(size, n.kind == Node::Kind::Var));
        // Italic letters lean past their advance; a little room keeps them
        // off what follows.
        const double lean = n.kind == Node::Kind::Var ? 0.08 * size : 0.0;
        return { fm.horizontalAdvance(n.s) + lean, fm.ascent(), fm.descent() };
    }
    case Node::Kind::Chem: {
        m_g.setTextFont(QStringLiteral("DejaVu Sans"));
        m_g.setTextSize(size);
        const double h = m_g.textHeight();
        // A quarter of the text height is added above and below: with h = 20 and an ascent of 15
        // the result is 20 up and 10 down.
        return { m_g.textWidth(chemshown(n.s)), m_g.textAscent() + 0.25 * h,
            h - m_g.textAscent() + 0.25 * h };
    }
    case Node::Kind::Seq: {
        // An empty sequence keeps the zero defaults and takes no room.
        Extent e;
        for (const Node& k : n.kids) {
            const Extent ke = measure(k, size);
            e.width += ke.width;
            e.ascent = std::max(e.ascent, ke.ascent);
            e.descent = std::max(e.descent, ke.descent);
        }
        return e;
    }
    case Node::Kind::Sup: {
        const Extent b = measure(n.kids[0], size);
        // The reduction compounds in nested scripts: size 22 gives 15.4, then 10.78.
        const Extent x = measure(n.kids[1], size * scriptscale);
        return { b.width + x.width + 0.05 * size, std::max(b.ascent, x.ascent + supshift * size),
            b.descent };
    }
    case Node::Kind::Sub: {
        const Extent b = measure(n.kids[0], size);
        const Extent x = measure(n.kids[1], size * scriptscale);
        return { b.width + x.width + 0.05 * size, b.ascent,
            std::max(b.descent, x.descent + subshift * size) };
    }
    case Node::Kind::Frac: {
        const Extent a = measure(n.kids[0], size);
        const Extent b = measure(n.kids[1], size);
        const double gap = 0.15 * size;
        // At size 20 the bar lies 6 above the baseline with gaps of 3. Operands 20 high give an
        // ascent of 29 and a descent of 17, together 46: both operands and both gaps.
        return { std::max(a.width, b.width) + 0.4 * size, axis * size + gap + a.descent + a.ascent,
            b.ascent + gap - axis * size + b.descent };
    }
    case Node::Kind::Sqrt: {
        const Extent a = measure(n.kids[0], size);
        // The 0.75 is the 0.1 margin plus the 0.65 the root sign takes in draw, so the radicand
        // ends exactly at the measured width. Of the 0.2 on top, 0.1 lies under the overline and
        // 0.1 above it.
        return { a.width + 0.75 * size, a.ascent + 0.2 * size, a.descent };
    }
    }
    return {};
}

void EquationPainter::draw(const Node& n, double x, double y, double size)
{
    // Lines thicken with the size, 1.375 pixels at 22, but never fall below one pixel in small
    // scripts.
    const QPen ink(QColor(1, 1, 1), std::max(1.0, size / 16.0));
    switch (n.kind) {
    case Node::Kind::Text:
    case Node::Kind::Var:
        m_p.setPen(ink);
        m_p.setFont(mathfont(size, n.kind == Node::Kind::Var));
        m_p.drawText(QPointF(x, y), n.s);
        return;
    case Node::Kind::Chem:
        // The page also draws with fonts of its own on the same painter, and
        // the surface hands the painter only a font it does not hold already:
        // change it twice so that the formula is drawn in the font it is
        // measured in (not in the table's bold or the typed column's mono).
        m_g.setTextSize(size + 1);
        m_g.setTextFont(QStringLiteral("DejaVu Sans"));
        m_g.setTextSize(size);
        m_g.setBold(false);
        m_g.setColor(QColor(1, 1, 1));
        drawchem(m_g, n.s, x, y);
        return;
    case Node::Kind::Seq:
        for (const Node& k : n.kids) {
            draw(k, x, y, size);
            // x is this call's own copy, so stepping it along the sequence leaves the caller's
            // position alone.
            x += measure(k, size).width;
        }
        return;
    case Node::Kind::Sup: {
        const Extent b = measure(n.kids[0], size);
        draw(n.kids[0], x, y, size);
        draw(n.kids[1], x + b.width + 0.05 * size, y - supshift * size, size * scriptscale);
        return;
    }
    case Node::Kind::Sub: {
        const Extent b = measure(n.kids[0], size);
        draw(n.kids[0], x, y, size);
        draw(n.kids[1], x + b.width + 0.02 * size, y + subshift * size, size * scriptscale);
        return;
    }
    case Node::Kind::Frac: {
        const Extent e = measure(n, size);
        const Extent a = measure(n.kids[0], size);
        const Extent b = measure(n.kids[1], size);
        const double gap = 0.15 * size;
        const double bar = y - axis * size;
        m_p.setPen(ink);
        m_p.drawLine(QPointF(x + 0.1 * size, bar), QPointF(x + e.width - 0.1 * size, bar));
        // y grows downwards: the numerator's baseline is lifted by its descent and the
        // denominator's lowered by its ascent, so both clear the bar by the same gap. The narrower
        // one is centred.
        draw(n.kids[0], x + (e.width - a.width) / 2, bar - gap - a.descent, size);
        draw(n.kids[1], x + (e.width - b.width) / 2, bar + gap + b.ascent, size);
        return;
    }
    case Node::Kind::Sqrt: {
        const Extent a = measure(n.kids[0], size);
        const double top = y - a.ascent - 0.1 * size;
        const double x0 = x + 0.1 * size;
        m_p.setPen(ink);
        // The points run from the short lead-in tick down to the foot, up to the overline and
        // along it to the radicand's right edge.
        const QPointF pts[] = { { x0, y - 0.35 * size }, { x0 + 0.15 * size, y - 0.45 * size },
            { x0 + 0.35 * size, y + a.descent * 0.6 }, { x0 + 0.6 * size, top },
            { x0 + 0.65 * size + a.width, top } };
        m_p.drawPolyline(pts, 5);
        draw(n.kids[0], x0 + 0.65 * size, y, size);
        return;
    }
    }
}

Page::Page(int width)
    : m_width(width)
    , m_image(width, 5000, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
    // The painter must be active before m_math is built on it. m_image is declared before m_p and
    // so outlives it, as a paint device must.
    m_p.begin(&m_image);
    m_math.emplace(m_p);
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.setRenderHint(QPainter::TextAntialiasing);
}

void Page::title(const QString& text)
{
    m_words << text;
    m_p.setFont(sansfont(30, true));
    m_p.setPen(QColor(1, 1, 1));
    const QFontMetricsF fm(m_p.font());
    // m_y is the top of the next item, while drawText at a point expects a baseline; hence the
    // ascent goes in before the text and the descent after it.
    m_y += fm.ascent();
    m_p.drawText(QPointF(m_left, m_y), text);
    m_y += fm.descent() + 6;
    m_p.setPen(QPen(QColor(0, 0, 255), 2));
    m_p.drawLine(QPointF(m_left, m_y), QPointF(m_width - m_left, m_y));
    m_y += 18;
}

void Page::heading(const QString& text)
{
    m_words << text;
    m_y += 8;
    m_p.setFont(sansfont(21, true));
    m_p.setPen(QColor(0, 0, 128));
    const QFontMetricsF fm(m_p.font());
    m_y += fm.ascent();
    m_p.drawText(QPointF(m_left, m_y), text);
    m_y += fm.descent() + 8;
}

void Page::text(const QString& text)
{
    m_words << text;
    m_p.setFont(sansfont(18));
    m_p.setPen(QColor(1, 1, 1));
    QRectF used;
    // The 2000 is only an upper bound for the wrapped text; used receives the height really taken,
    // and that moves m_y.
    m_p.drawText(QRectF(m_left, m_y, m_width - 2 * m_left, 2000), Qt::TextWordWrap, text, &used);
    m_y += used.height() + 10;
}

void Page::bullet(const QString& text)
{
    m_words << text;
    m_p.setFont(sansfont(18));
    m_p.setPen(QColor(1, 1, 1));
    const QFontMetricsF fm(m_p.font());
    m_p.drawText(QPointF(m_left + 10, m_y + fm.ascent()), QStringLiteral("\u2022"));
    QRectF used;
    // The indent is taken off the width too, which keeps the right margin: on a 1000 pixel page
    // the text runs from 72 to 960.
    m_p.drawText(
        QRectF(m_left + 32, m_y, m_width - 2 * m_left - 32, 2000), Qt::TextWordWrap, text, &used);
    m_y += used.height() + 8;
}

void Page::equation(const Node& n, double indent)
{
    const double size = 22;
    const Extent e = m_math->measure(n, size);
    m_y += e.ascent + 6;
    m_math->draw(n, m_left + indent, m_y, size);
    m_y += e.descent + 16;
}

void Page::chemrow(const QString& typed, const QString& note)
{
    const double size = 22;
    const QFontMetricsF fm(sansfont(size));
    // All three columns share this baseline. The row height comes from the sans font, not from the
    // formula's own extent.
    m_y += fm.ascent() + 12;
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(20);
    m_p.setFont(mono);
    m_p.setPen(QColor(0, 0, 128));
    m_p.drawText(QPointF(m_left + 10, m_y), typed);
    m_math->draw(c(typed), m_left + 300, m_y, size);
    m_p.setFont(sansfont(16));
    m_p.setPen(QColor(1, 1, 1));
    m_p.drawText(QPointF(m_left + 520, m_y), note);
    m_y += fm.descent() + 10;
}

// widths needs an entry for each header and each cell of a row, as it is indexed unchecked. The
// headers alone set the right edge of the rule and the shading. chemcolumns counts from 0.
void Page::table(const QStringList& headers, const std::vector<QStringList>& rows,
    const std::vector<int>& widths, const std::vector<int>& chemcolumns)
{
    const double rowheight = 30;
    double x = m_left;
    m_p.setFont(sansfont(17, true));
    m_p.setPen(QColor(1, 1, 1));
    for (int i = 0; i < headers.size(); ++i) {
        m_p.drawText(
            QRectF(x, m_y, widths[i], rowheight), Qt::AlignLeft | Qt::AlignVCenter, headers[i]);
        x += widths[i];
    }
    m_y += rowheight;
    m_p.setPen(QPen(QColor(1, 1, 1), 1));
    m_p.drawLine(QPointF(m_left, m_y), QPointF(x, m_y));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Every second row is shaded, before its cells are drawn so that the text lies on top.
        if (r % 2 == 1)
            m_p.fillRect(QRectF(m_left, m_y, x - m_left, rowheight), QColor(236, 240, 250));
        double cx = m_left;
        for (int i = 0; i < rows[r].size(); ++i) {
            if (std::find(chemcolumns.begin(), chemcolumns.end(), i) != chemcolumns.end()) {
                // draw wants a baseline, not a box: 0.68 of the row height puts it 20.4 below the
                // row's top.
                m_math->draw(c(rows[r][i]), cx, m_y + rowheight * 0.68, 17);
            } else {
                // Set afresh for each plain cell, because a formula cell before it changes the
                // font on the same painter.
                m_p.setFont(sansfont(17));
                m_p.setPen(QColor(1, 1, 1));
                m_p.drawText(QRectF(cx, m_y, widths[i], rowheight),
                    Qt::AlignLeft | Qt::AlignVCenter, rows[r][i]);
            }
            cx += widths[i];
        }
        m_y += rowheight;
    }
    m_y += 12;
}

QImage Page::finish()
{
    m_p.end();
    // The fraction of m_y is cut off before the margin is added: 412.6 gives a height of 442.
    QImage page = m_image.copy(0, 0, m_width, int(m_y) + 30);
    page.setText(QStringLiteral("Description"), m_words.join(u'\n'));
    return page;
}
