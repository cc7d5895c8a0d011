#pragma once

#include "core/activity.h"

#include <QColor>

#include <vector>

class Surface;
struct Plot;

// Drawing pieces shared by the renderers of types 1-28.

// Frames, water lines, side curves and single-series curves.
inline QColor nearblack()
{
    return QColor(1, 1, 1);
}

// Font size in pixels, never below 1 (sizes derived by subtraction can
// reach 0 on a small surface).
void setfontsize(Surface& g, double pixels);

// The pen of the curves: penwidth * scale.
void curvepen(Surface& g, const Plot& p);

// The thinner pen of the buffer-capacity curve: (penwidth - 1) * scale from
// a penwidth of 2 up, else penwidth * scale.
void bufferpen(Surface& g, const Plot& p);

// What every renderer of types 1-28 does first: its trace line, the curve
// pen and plot font, xmin and ymax at 0. Gives the activity coefficients of
// the last series, which the Solve types share among all their series.
Gamma beginplot(Surface& g, Plot& p, const char* routine);

// One step of a titration curve from (xp, yp) to (x, y), with up to two
// curves sharing the x values (pTitrant and log[A] of the precipitation).
// The step counts only when one of its ends lies strictly inside 0 < x <
// xmax; it is then cut to 0..xmax by linear interpolation along x.
struct TitrationStep {
    double xp, x;
    double yp[2];
    double y[2];
};
bool cuttitrationstep(TitrationStep& st, double xmax);
// Whether cuttitrationstep counts the step: it reads x and xp only.
bool titrationstepshows(const TitrationStep& st, double xmax);

// The horizontal range of a titration when the chosen formula gives no
// usable number (no series with both concentrations, a volume of 0):
// fallback instead of an axis that is empty or infinite.
float titrationrange(double x, float fallback);

// Segments collected while a curve is computed and drawn together in one
// colour, so that the colour and pen change once per curve, not per point.
struct Line {
    double x1, y1, x2, y2;
};
using Lines = std::vector<Line>;
void drawlines(Surface& g, const Lines& lines);

// [H+], [L] or [T] of step k at n steps per p unit: 10^(-k / n), exactly 1 at k = 0.
double tenpower(int k, int n);

// The steps k of an axis from lo to hi at n per unit: from the truncation of
// lo n up to the largest k with k <= hi n.
int firststep(double lo, int n);
int laststep(double hi, int n);
