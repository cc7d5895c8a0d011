#pragma once

// The texts a paint put on a recording surface, as boxes: where each text
// stands, measured with the surface's own metrics as they were when it was
// drawn (its width, its ascent above the baseline and the rest of its line
// height below). Blanks before and after a text are room, not text: the
// box holds the characters between them (the recording surfaces measure
// every character alike, so a blank is the text's width over its length).
//
// A formula drawn in pieces is one text: drawchem puts every character of a
// name where the text before it ends, a word a blank after the word before,
// and raises or lowers subscripts and superscripts by a quarter of the text
// height. So a piece drawn right after another of the same size, starting
// where that one ends (a quarter of the size before it, for kerning) or at
// most one character further on, on a baseline at most half the text height
// from the first piece's, joins it; the formula's
// box is the line of its first piece, as wide as all its pieces (a digit or
// sign shifted by a quarter line stays about within that line's height in
// the real font). Rotated texts (the y titles read upwards) are boxed as
// they stand on the surface.
//
// textclashes() gives, as readable lines, every text that crosses the edge
// of the picture and every pair of texts whose boxes overlap.

#include "render/surface.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

struct TextBox {
    QString text; // the pieces in drawing order
    QRectF box;
    double size = 0; // text size, pixels
    bool rotated = false;
    QColor colour; // of its first piece
};

// The box of one recorded piece, its baseline at y (its own, or the first
// piece's of its formula).
inline QRectF textpiecebox(const RecordingSurface::Op& op, double y)
{
    const double descent = op.textHeight - op.textAscent;
    const qsizetype length = op.text.size();
    const double perchar = length > 0 ? op.textWidth / double(length) : 0.0;
    qsizetype lead = 0;
    while (lead < length && op.text.at(lead) == u' ')
        ++lead;
    qsizetype trail = 0;
    while (trail < length - lead && op.text.at(length - 1 - trail) == u' ')
        ++trail;
    const double from = perchar * double(lead);
    const double to = op.textWidth - perchar * double(trail);
    if (op.kind == RecordingSurface::Kind::Text)
        return QRectF(op.x1 + from, y - op.textAscent, to - from, op.textHeight);
    // Turned by angle about (x, y), centred on x along its own direction,
    // baseline through y: the corners of the upright box, turned.
    const double c = std::cos(op.angle), s = std::sin(op.angle);
    const double us[2] = { from - op.textWidth / 2, to - op.textWidth / 2 };
    const double vs[2] = { -op.textAscent, descent };
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (double u : us) {
        for (double v : vs) {
            const double px = op.x1 + u * c - v * s;
            const double py = y + u * s + v * c;
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

inline std::vector<TextBox> textboxes(const RecordingSurface& g)
{
    std::vector<TextBox> out;
    const RecordingSurface::Op* previous = nullptr;
    double baseline = 0;
    for (const RecordingSurface::Op& op : g.ops()) {
        const bool text = op.kind == RecordingSurface::Kind::Text;
        if (!text && op.kind != RecordingSurface::Kind::RotatedText) {
            // A line or a fill between two pieces ends the text.
            if (op.kind != RecordingSurface::Kind::NewPage)
                previous = nullptr;
            continue;
        }
        const bool joins = text && previous && previous->textSize == op.textSize
            && op.x1 >= previous->x1 + previous->textWidth - 0.25 * op.textSize
            && op.x1 <= previous->x1 + previous->textWidth + op.textSize + 1e-6
            && std::abs(op.y1 - baseline) <= 0.5 * op.textHeight + 1e-6;
        if (!joins)
            baseline = op.y1;
        const QRectF box = textpiecebox(op, baseline);
        if (joins) {
            out.back().text += op.text;
            // A blank piece adds no text to the box.
            if (out.back().box.width() <= 0)
                out.back().box = box;
            else if (box.width() > 0)
                out.back().box = out.back().box.united(box);
        } else {
            out.push_back({ op.text, box, op.textSize, !text, op.color });
        }
        previous = text ? &op : nullptr;
    }
    return out;
}

inline QString describe(const TextBox& t)
{
    return QStringLiteral("\"%1\" (%2..%3 x %4..%5, size %6)")
        .arg(t.text)
        .arg(t.box.left(), 0, 'f', 1)
        .arg(t.box.right(), 0, 'f', 1)
        .arg(t.box.top(), 0, 'f', 1)
        .arg(t.box.bottom(), 0, 'f', 1)
        .arg(t.size);
}

// Texts excused from the overlap check (the value labels Frost draws at each
// point of several overlaid series); they must still stay inside the picture.
using TextExempt = std::function<bool(const TextBox&)>;

// Every text crossing the picture's edge (width x height) and every pair of
// texts overlapping, one line each; empty when the texts stand clear.
inline QStringList textclashes(
    const RecordingSurface& g, double width, double height, const TextExempt& exempt = {})
{
    // A hundredth of a pixel over the edge: the quarter turn of the rotated
    // titles is not exact in double. Lines whose boxes meet by less than
    // half a pixel show nothing of one on the other.
    constexpr double slack = 0.01;
    constexpr double meet = 0.5;
    QStringList out;
    std::vector<TextBox> boxes = textboxes(g);
    // Blanks alone show nothing.
    std::erase_if(
        boxes, [](const TextBox& t) { return t.box.width() <= 0 && t.box.height() <= 0; });
    std::erase_if(boxes, [](const TextBox& t) { return t.text.trimmed().isEmpty(); });
    for (const TextBox& t : boxes) {
        if (t.box.left() < -slack || t.box.top() < -slack || t.box.right() > width + slack
            || t.box.bottom() > height + slack)
            out << QStringLiteral("crosses the edge: ") + describe(t);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (exempt && exempt(boxes[i]))
            continue;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (exempt && exempt(boxes[j]))
                continue;
            const QRectF both = boxes[i].box.intersected(boxes[j].box);
            if (both.width() > meet && both.height() > meet)
                out << QStringLiteral("overlap: ") + describe(boxes[i]) + QStringLiteral(" and ")
                        + describe(boxes[j]);
        }
    }
    return out;
}

// Whether the segment a..b passes through the box (touching its edge does
// not count).
inline bool crosses(const QRectF& box, QPointF a, QPointF b)
{
    // a..b cut to the box one side at a time (Liang-Barsky).
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double edges[4][2] = { { -dx, a.x() - box.left() }, { dx, box.right() - a.x() },
        { -dy, a.y() - box.top() }, { dy, box.bottom() - a.y() } };
    for (const auto& e : edges) {
        if (e[0] == 0) {
            if (e[1] <= 0)
                return false;
            continue;
        }
        const double t = e[1] / e[0];
        if (e[0] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}
