#include "ui/common/seriesnavigation.h"

#include "core/module1.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace {

// The caption in the largest pixel size, up to the control's own, at which
// its wrapped lines ("Equilibrium" over "series 20 of 20") fit the label:
// a larger series count or a larger desktop font never cuts it.
void fitcaption(QLabel* caption, const QString& text)
{
    const char* const own = "navigationpixelsize";
    if (!caption->property(own).isValid())
        caption->setProperty(own, QFontInfo(caption->font()).pixelSize());
    const int largest = caption->property(own).toInt();
    const QRect room = caption->contentsRect();
    QFont f = caption->font();
    int size = largest;
    for (; size > 6; --size) {
        f.setPixelSize(size);
        const QRect need = QFontMetrics(f).boundingRect(
            QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::AlignHCenter, text);
        if (need.width() <= room.width() && need.height() <= room.height() + 2)
            break;
    }
    f.setPixelSize(size);
    caption->setFont(f);
    caption->setText(text);
}

} // namespace

void shownavigation(
    bool shown, QLabel* caption, QWidget* frame, QWidget* previous, QWidget* next, const char* word)
{
    if (!shown) {
        for (QWidget* w : { static_cast<QWidget*>(caption), frame, previous, next })
            w->hide();
        return;
    }
    fitcaption(caption,
        QStringLiteral("%1 series %2 of %3")
            .arg(QString::fromLatin1(word))
            .arg(M.editseries)
            .arg(M.seriescount));
    caption->show();
    frame->show();
    previous->setVisible(M.editseries != 1);
    next->setVisible(M.editseries != M.seriescount);
}
