/*
 * Draws chemical formulas character by character and measures them by the same rules. drawchem
 * takes its horizontal places from the text chemdrawn returns, so the two must drop the same
 * characters; if one changed alone, the index into the places would slip. chemwidth and
 * drawchemright build on that pair, and drawklabels stacks rows of constant names through klabel.
 */
#include "render/chemtext.h"

#include "core/numtext.h"
#include "render/surface.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

void drawchem(Surface& g, const QString& text, double x, double y)
{
    if (!g.textRowShows(y))
        return;
    // findany counts positions from 1 and gives 0 for no match, so 1 means the text begins with
    // the colon.
    if (findany(text, QStringLiteral(":"), 1) == 1) {
        g.drawText(text.mid(1), x, y);
        return;
    }
    // Every character stands where the plain text before it ends, so the
    // formatted text lines up with plain text (kerning included); the places
    // of the whole drawn text come in one pass.
    const std::vector<double> places = g.textPlaces(chemdrawn(text));
    // Empty parts are kept so that double spaces still count in at.
    const QStringList words = text.split(u' ', Qt::KeepEmptyParts);
    int at = 0; // where the word starts in the drawn text
    for (QString w : words) {
        const bool hasSign = w.contains(u'+') || w.contains(u'-');
        if (w.contains(u'.') && !hasSign) {
            // Decimal numbers stay plain.
            g.drawText(w, x + places[at], y);
        } else if (w.contains(u'\\')) {
            // Takes off the first character of the word; chemdrawn does the same, which keeps at
            // in step.
            w.remove(0, 1);
            g.drawText(w, x + places[at], y);
        } else {
            // In "SO4-2" the sign is at s = 4: the 4 before it is lowered, while the sign and the
            // 2 are raised. Without a sign s is 0 and all digits go down. Letters have no shift on
            // either side of it.
            const int s = findany(w, QStringLiteral("+-"), 1);
            const double shift = 0.25 * g.textHeight();
            for (int j = 1; j <= w.size(); ++j) {
                const double cx = x + places[at + j - 1];
                // A long text runs far beyond the surface: only what can
                // show is drawn.
                if (!g.textSpanShows(cx, x + places[at + j]))
                    continue;
                const QChar c = w.at(j - 1);
                const bool shifted = QStringLiteral("+-0123456789").contains(c);
                const double d = shifted ? shift : 0.0;
                const double cy = (s == 0 || j < s) ? y + d : y - d;
                g.drawText(QString(c), cx, cy);
            }
        }
        // Counts the drawn length, after any removal, plus the space: in "Ca+2 OH-" the second
        // word starts at 5.
        at += int(w.size()) + 1;
    }
}

QString chemdrawn(const QString& text)
{
    if (findany(text, QStringLiteral(":"), 1) == 1)
        return text.mid(1);
    QStringList words = text.split(u' ', Qt::KeepEmptyParts);
    for (QString& w : words) {
        const bool hasSign = w.contains(u'+') || w.contains(u'-');
        // The same order of tests as in drawchem: a word with a point and no sign keeps even its
        // backslash.
        if (!(w.contains(u'.') && !hasSign) && w.contains(u'\\'))
            w.remove(0, 1);
    }
    return words.join(u' ');
}

double chemwidth(Surface& g, const QString& text)
{
    return text.isEmpty() ? 0.0 : g.textWidth(chemdrawn(text));
}

void drawchemright(Surface& g, const QString& text, double right, double y, double leftmost)
{
    if (text.isEmpty())
        return;
    // With right = 100, a width of 130 and leftmost = 0, the text starts at 0 and runs past right.
    drawchem(g, text, std::max(leftmost, right - chemwidth(g, text)), y);
}

namespace {

// Splits the name in three: for "Ka" and "1", the K stands on the baseline, the a 3 pixels lower,
// and the 1 goes through drawchem, which lowers it as a digit.
void klabel(Surface& g, const QString& prefix, const QString& name, const QString& number, double Y)
{
    drawchem(g, prefix + name.left(1), 15, Y);
    drawchem(g, name.mid(1, 1), 15 + g.textWidth(prefix + name.left(1)), Y + 3);
    drawchem(g, name.mid(2) + number, 15 + g.textWidth(prefix + name.left(2)), Y);
}

} // namespace

void drawklabels(Surface& g, const QString& firstname, int firstcount, const QString& secondname,
    int secondcount, int logmode)
{
    const double th = std::trunc(g.textHeight());
    const QString prefix = logmode == 1 ? QStringLiteral("Log ") : QString();
    auto rowY = [th](int r) { return th + 35.0 * r; };

    // A count of exactly 1 means a single bold label without a number; 0 or less draws no row.
    if (firstcount != 1) {
        for (int k = 1; k <= firstcount; ++k)
            klabel(g, prefix, firstname, QString::number(k), rowY(k));
    } else {
        g.setBold(true);
        if (!firstname.isEmpty())
            klabel(g, prefix, firstname, QString(), rowY(1));
        g.setBold(false);
    }

    // A negative count must not pull the second block upward. A single first label with an empty
    // name draws nothing but still takes up its row.
    const int firstrows = std::max(firstcount, 0);
    if (secondcount != 1) {
        for (int k = 1; k <= secondcount; ++k)
            klabel(g, prefix, secondname, QString::number(k), rowY(firstrows + k));
    } else {
        g.setBold(true);
        klabel(g, prefix, secondname, QString(), rowY(firstrows + 1));
        g.setBold(false);
    }
}
