#pragma once

#include <QRectF>
#include <QString>

class Surface;
struct Plot;

// The plot frame every coordinate plot draws into: frame, x axis, y axis in
// the style its title chooses, legends, plot title and Solve answer mark.
void axes(Surface& g, const Plot& p, const QString& xtitle, const QString& ytitle, float lowerx,
    float upperx, float lowery, float uppery, const QString& secondtitle);

// A y title written across, left of the frame at baseline y: after a blank
// from the plot's left edge while it ends a gap short of the frame, else as
// much smaller as it must be to keep that gap on both sides. A long title
// ("mmol/L") would otherwise run into the frame line. Returns the room the
// title takes, for the labels beside it to keep clear of.
QRectF sideTitle(Surface& g, const Plot& p, const QString& title, double y);

// The right-hand axis of the buffer-capacity curve: title written letter by
// letter down the right edge, "0.00" at the bottom and label at the top.
// side 1 outside the plot area, -1 inside.
void axes4(Surface& g, const Plot& p, const QString& title, const QString& label, float side);

// The axis letters as the surface shows them: the model's Greek alpha and
// delta and the "Fraction titrated, phi" title, or their plain forms where
// the surface's options ask for plain letters (the PDF).
QString alphaletter(const Surface& g, const Plot& p);
QString deltaletter(const Surface& g, const Plot& p);
QString fractiontitle(const Surface& g, const Plot& p);

// The indicator band of the titrations (or, when it is not shown, clears
// the whole surface to white).
void indicator(Surface& g, const Plot& p);
