#include "ui/common/seriesnavigation.h"

#include "core/module1.h"

#include <QLabel>

void shownavigation(
    bool shown, QLabel* caption, QWidget* frame, QWidget* previous, QWidget* next, const char* word)
{
    if (!shown) {
        for (QWidget* w : { static_cast<QWidget*>(caption), frame, previous, next })
            w->hide();
        return;
    }
    caption->setText(QStringLiteral("%1 series %2 of %3")
                         .arg(QString::fromLatin1(word))
                         .arg(M.editseries)
                         .arg(M.seriescount));
    caption->show();
    frame->show();
    previous->setVisible(M.editseries != 1);
    next->setVisible(M.editseries != M.seriescount);
}
