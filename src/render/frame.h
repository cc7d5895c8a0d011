#pragma once

#include <QString>

class Surface;

// The plot frame every coordinate plot draws into: frame, x axis, y axis in
// the style its title chooses, legends, plot title and Solve answer mark.
void axes(Surface& g, const QString& xtitle, const QString& ytitle, float lowerx, float upperx,
    float lowery, float uppery, const QString& secondtitle);

// The right-hand axis of the buffer-capacity curve: title written letter by
// letter down the right edge, "0.00" at the bottom and label at the top.
// side 1 outside the plot area, -1 inside.
void axes4(Surface& g, const QString& title, const QString& label, float side);

// The indicator band of the titrations (or, when it is not shown, clears
// the whole surface to white).
void indicator(Surface& g);
