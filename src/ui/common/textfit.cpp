/*
 * Searches downward for a pixel size at which a text fits; labels and drawn formulas share the
 * loop, each supplying its own measuring test.
 */
#include "ui/common/textfit.h"

#include "render/chemtext.h"
#include "render/surface.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <cmath>

int fittingsize(int largest, const std::function<bool(int)>& fits)
{
    int size = largest;
    // Size 6 is returned untested: from 9, with only 7 fitting, the tests run at 9, 8 and 7; if 7
    // fails too, the result is 6.
    for (; size > 6; --size) {
        if (fits(size))
            break;
    }
    return size;
}

void fitcaption(QLabel* label, const QString& text)
{
    // The size the label was built with, kept from its first fitting: a
    // short text later grows back to it.
    const char* const own = "fittedpixelsize";
    if (!label->property(own).isValid())
        label->setProperty(own, QFontInfo(label->font()).pixelSize());
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    QFont f = label->font();
    const int size = fittingsize(label->property(own).toInt(), [&](int pixels) {
        f.setPixelSize(pixels);
        const QRect need
            = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 10000), flags, text);
        return need.width() <= room.width() && need.height() <= room.height() + 2;
    });
    // The search leaves f at the last size tested, 7 when the result is 6, so the result must be
    // set again.
    f.setPixelSize(size);
    label->setFont(f);
    label->setText(text);
}

void drawchemfitted(
    Surface& g, const QString& text, double left, double right, double y, Qt::Alignment align)
{
    if (text.isEmpty())
        return;
    const double before = g.textSize();
    const int size = fittingsize(int(std::trunc(before)), [&](int pixels) {
        g.setTextSize(pixels);
        return chemwidth(g, text) <= right - left;
    });
    // A fractional size survives: 12.5 is searched from 12, and if 12 fits the text is drawn at
    // 12.5.
    g.setTextSize(size < std::trunc(before) ? double(size) : before);
    if (align & Qt::AlignRight)
        drawchemright(g, text, right, y, left);
    else
        drawchem(g, text, left, y);
    g.setTextSize(before);
}
