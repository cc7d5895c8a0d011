#pragma once

// Shared pieces of the plot-frame chain (axes -> axes2 -> axes3), not for
// renderers: they call axes, axes4 and indicator only.

#include <QColor>
#include <QString>
#include <QStringList>

class Surface;
struct Plot;

// The second and third links of the chain. axes calls axes2 after the x axis
// with the tick ends lo and hi in place of the x limits; axes2 calls axes3
// for every y title that is neither a "p" nor an "L" axis, and for the
// precipitation titrations' titles.
void axes2(Surface& g, const Plot& p, const QString& xtitle, const QString& ytitle, float lowerx,
    float upperx, float lowery, float uppery, const QString& secondtitle);
void axes3(Surface& g, const Plot& p, const QString& xtitle, const QString& ytitle, float lowerx,
    float upperx, float lowery, float uppery, const QString& secondtitle);

namespace framedetail {

// Plot text, frames and ticks are near-black, one step above black.
inline QColor frameColor()
{
    return QColor(1, 1, 1);
}

// Length of every tick mark in device units: 5 on screen, scaled on output.
int tickLength(const Plot& p);

// A font size below the plot font size (fontsize - 2, fontsize - 4 * scale):
// never below one pixel, never above the plot font size.
double reducedSize(const Plot& p, double less);

// Series index as the tables take it (0..20); seriescount and editseries are
// kept in range by the commands, but a stray value must not leave a table.
int seriesIndex(int s);

// Highest species row of series s that the frame shows: nsteps limited to
// the rows speciesnames holds (0..10), or -1 for none.
int speciesRows(const Plot& p, int s);

// The step to use between labelled ticks so that an axis of span tick counts
// carries at most maxIntervals intervals: the given step while that holds,
// otherwise the next larger of 1, 2, 5 times a power of ten. A huge range
// then draws a bounded number of ticks instead of looping on.
double boundedStep(double span, double step);
constexpr int maxIntervals = 50;

// "xtitle, ytitle, lowerx, upperx, lowery, uppery, secondtitle" as the trace
// lines of the chain write them.
QString traceArguments(const QString& xtitle, const QString& ytitle, float lowerx, float upperx,
    float lowery, float uppery, const QString& secondtitle);

// The text size at which every one of the legend entries, drawn with
// drawchem from x, ends inside the picture a small gap short of its right
// edge: the current size while they all fit, else as much smaller as the
// widest entry needs (never below one pixel). A long species name ("MnO4-2")
// right of a narrow margin would otherwise run off the picture.
double legendSize(Surface& g, const Plot& p, const QStringList& entries, double x);

// Right-hand fraction scale 1.0 (top) .. 0.0 (bottom) of the titrations that
// also show species fractions: ticks on the right edge, labels outside it.
void rightFractionScale(Surface& g, const Plot& p);

// The baseline of a right-hand scale's label at the bottom right corner, in
// the current font: centred on the frame's bottom line, or raised until its
// line ends where the line of the x axis's labels (plot font) begins. The
// x label at the corner is centred on it and reaches under a label beside
// the corner once it is wider than two blanks ("200", "14").
double cornerBaseline(Surface& g, const Plot& p, double centred);

} // namespace framedetail
