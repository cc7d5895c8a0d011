#pragma once

// Shared pieces of the plot-frame chain (axes -> axes2 -> axes3), not for
// renderers: they call axes, axes4 and indicator only.

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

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

// The smallest size a key of species names shrinks to: four fifths of the
// plot font (15 px beside the tick labels' 19 at the canvas's usual size), no
// smaller than the frame's own smaller texts, which a projector still shows.
double keyFloor(const Plot& p);

// The text cut to the most of its first characters that, followed by an
// ellipsis, fit (fits says whether a text does); the ellipsis alone where
// none do.
QString cutToFit(const QString& text, const std::function<bool(const QString&)>& fits);

// One name of a key, in its colour, with the baseline it has while every
// name takes one line; an empty name keeps its row empty.
struct KeyRow {
    QString name; // as drawchem takes it
    QColor colour;
    double y;
};

// Draws a key of species names between left and the picture's right edge:
// each name from left (Align::Left, the name's leading blank included),
// ending a small gap short of the edge, or ending a blank before the edge
// (Align::Right). At the current size while every name fits, else as much
// smaller as the widest needs but not below keyFloor; a name still too wide
// there takes further lines, a quarter line more than a line apart (the
// rows after it move down as much), broken before a bracket or its charge,
// after a bracket, at a blank, or else before any character ahead of its
// charge, which stays whole; a piece that fits no line alone, or what is
// left after a third line, is cut, with an ellipsis. A long name ("Cu(NH3)4+2") beside a narrow
// margin would otherwise shrink out of sight or run over the plot and the scales. Leaves the
// current size as it was.
enum class Align { Left, Right };
void drawKey(Surface& g, const Plot& p, const std::vector<KeyRow>& rows, double left, Align align);

// Right-hand fraction scale 1.0 (top) .. 0.0 (bottom) of the titrations that
// also show species fractions: ticks on the right edge, labels outside it.
void rightFractionScale(Surface& g, const Plot& p);

// The baseline of a scale's label at a bottom corner, in the current font:
// centred on the frame's bottom line, or raised until its line ends where
// the line of the x axis's labels (plot font) begins. The x label at the
// corner is centred on it and reaches under a label beside the corner once
// it is wider than two of that label's blanks ("200", "14").
double cornerBaseline(Surface& g, const Plot& p, double centred);

} // namespace framedetail
