#pragma once

#include "core/module1.h"

#include <QColor>

// Colour of species or series index k of model m's palette, wrapping round
// its 16 colours.
inline QColor palettecolor(const Module1& m, int k)
{
    return QColor::fromRgba(palettergb(m, k));
}

#ifndef VEMRA_READ_ONLY_MODEL
// The same from the shared model's palette, for the layers above the plot.
inline QColor palettecolor(int k)
{
    return QColor::fromRgba(palettergb(k));
}
#endif
