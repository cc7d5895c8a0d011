#pragma once

#include "core/module1.h"

#include <QColor>

// Colour of species or series index k, wrapping round the 16-colour palette.
inline QColor palettecolor(int k)
{
    return QColor::fromRgba(palettergb(k));
}
