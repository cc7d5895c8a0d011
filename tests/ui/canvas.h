#pragma once

#include "ui/app/window1.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// How much of the main window's canvas is drawn on as it is painted now:
// the pixels, every second one each way, that are not white.
inline int plotink(const Window1* main)
{
    const QImage img = main->Canvas1()->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            n += img.pixelColor(x, y) != QColor(255, 255, 255);
    return n;
}
