/*
 * Paints the simulated cyclic voltammetry experiment as one of three views chosen by cvplot:
 * current against potential, potential against time, or concentration profiles with a small
 * voltammogram inset. The drawing loop takes the series in ascending order and fetches each one's
 * Run, and the axis ranges travel between the functions in the shared Plot. In the first two views
 * series 1 must come first, because it fixes the vertical range (and the time range) that later
 * curves are scaled by. A Run that was not simulated still gets its axes but no curve. The readout
 * at the end paints nothing: it gives the slider's text and the species captions, using the same
 * rounding and the same IUPAC reversal as the drawing.
 */
#include "render/displaycyclic.h"

#include "render/chords.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/surface.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/voltammetry.h"
#include "render/display30.h"
#include "render/plot.h"
#include "render/renderers.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

using voltammetry::Run;

namespace {

const QColor frame(1, 1, 1);

// Held to maxseries because the per-series arrays have maxseries + 1 slots and are indexed from 1;
// a count of 0 makes the series loops do nothing.
int seriescount(const Plot& p)
{
    return std::clamp(p.m.seriescount, 0, maxseries);
}
int editseries(const Plot& p)
{
    // At least 1, since the result picks a series' parameters and run, and series are numbered
    // from 1.
    return std::clamp(p.m.editseries, 1, maxseries);
}

// The moment the C(x) view shows: the slider's value to the nearest drawn
// profile, within the cycle.
int timeindex(const Plot& p, const Run& run)
{
    // Halves round away from zero: with a step of 4, for example, slider value 10 gives
    // lround(2.5) * 4 = 12.
    const int step = voltammetry::profilestep;
    const int t = int(std::lround(double(p.m.slidervalue) / step)) * step;
    return std::clamp(t, 0, run.stepcount);
}

// ymax up and ymin down to a multiple of the decade step below each one's
// size: 0.42 and -0.13 give 0.5 and -0.2.
double roundedup(double v)
{
    // The first decade strictly smaller than the value decides: 0.42 passes over 1, stops at 0.1,
    // and ceil(4.2) * 0.1 gives 0.5. An exact 100 is measured in tens and stays 100. Above 100000
    // the step remains 10000.
    for (double step = 10000; step >= 0.0000001; step /= 10)
        if (std::abs(v) > step)
            return std::ceil(v / step) * step;
    // Zero, NaN and values too small for the last decade come back unchanged, so a flat zero range
    // is still recognisable to the caller.
    return v;
}

double roundeddown(double v)
{
    // floor moves a negative value away from zero, so the range only grows: -0.13 gives
    // floor(-1.3) * 0.1 = -0.2.
    for (double step = 10000; step >= 0.0000001; step /= 10)
        if (std::abs(v) > step)
            return std::floor(v / step) * step;
    return v;
}

// The typed potential limits of every series, V, read once per paint.
struct Limits {
    // Indexed by series number from 1; slot 0 and the slots past the series count stay 0.
    std::array<float, maxseries + 1> upper {}, lower {};
    // The widest range of all series: the largest finite upper and the
    // smallest finite lower limit (-inf and +inf when there is none).
    float widestupper = -std::numeric_limits<float>::infinity();
    float widestlower = std::numeric_limits<float>::infinity();
};

// Limits that are not finite are kept in the per-series arrays, where drawall tests for them, but
// are left out of the widest range, which a single infinite entry would otherwise make useless as
// an axis.
Limits typedlimits(const Plot& p)
{
    Limits l;
    for (int m = 1; m <= seriescount(p); ++m) {
        l.upper[size_t(m)] = float(numtext::val(p.m.cvparams(14, m)));
        l.lower[size_t(m)] = float(numtext::val(p.m.cvparams(15, m)));
        if (std::isfinite(l.upper[size_t(m)]))
            l.widestupper = std::max(l.widestupper, l.upper[size_t(m)]);
        if (std::isfinite(l.lower[size_t(m)]))
            l.widestlower = std::min(l.widestlower, l.lower[size_t(m)]);
    }
    return l;
}

// The range is stretched to include zero current: currents from 2 to 8 give 0 to 8. Without a
// simulated cycle both ends are 0, which callers detect as equal limits before they divide by the
// span.
void currentrange(Plot& p, const Run& run)
{
    float lo = 0, hi = 0;
    if (run.simulated()) {
        const auto [mn, mx] = std::minmax_element(run.current.begin(), run.current.end());
        lo = std::min(0.0f, *mn);
        hi = std::max(0.0f, *mx);
    }
    p.ymin = lo;
    p.ymax = hi;
}

// ---- i(V) ----

// The current axis follows series 1; when series 1 has no cycle (its input
// refused), the first series that has one.
std::shared_ptr<const Run> rangeseries(const Plot& p)
{
    for (int m = 1; m <= seriescount(p); ++m) {
        std::shared_ptr<const Run> run = voltammetry::series(p.m, m);
        if (run->simulated())
            return run;
    }
    // Reached when no series has a cycle; currentrange then yields an empty range and voltammogram
    // falls back to its default one.
    return voltammetry::series(p.m, 1);
}

void voltammogram(Surface& g, Plot& p, int s, const Run& run)
{
    if (s == 1) {
        // The shared pointer returned here is a temporary that lives until the end of the
        // statement, long enough for currentrange to read the run.
        currentrange(p, *rangeseries(p));
        p.ymax = float(roundedup(p.ymax));
        p.ymin = float(roundeddown(p.ymin));
        if (p.ymax == p.ymin) {
            p.ymax = 10;
            p.ymin = -10;
        }
        if (p.xmax == p.xmin) {
            p.xmax = 1.5f;
            p.xmin = -1.5f;
        }
        // Three quarters of the range magnifies the curve by 4/3. A peak of 0.42 on an axis
        // rounded to 0.5 then lies beyond its new end, 0.375.
        if (p.m.scaletoggle >= 1) {
            p.ymax *= 0.75f;
            p.ymin *= 0.75f;
        }
        // Stored currents keep one sign convention. For IUPAC the labels take the opposite sign,
        // so the ends swap as well: a range of -2 to 5 is labelled -5 to 2. Plot keeps the stored
        // range, and the point mapping below does the matching flip.
        if (p.m.iupac == 0)
            axes(g, p, QStringLiteral("Volts"), QStringLiteral("i, µA"), p.xmin, p.xmax, p.ymin,
                p.ymax, QString());
        else
            axes(g, p, QStringLiteral("Volts"), QStringLiteral("i, µA"), p.xmin, p.xmax, -p.ymax,
                -p.ymin, QString());
    }
    if (!run.simulated())
        return;

    g.setPenSize(double(p.m.penwidth) * double(p.scale) + 1);
    if (s >= 2)
        g.setColor(p.colour(s));
    const double xmin = p.xmin, xspan = double(p.xmax) - xmin;
    const double ymax = p.ymax, yspan = ymax - double(p.ymin);
    const bool iupac = p.m.iupac != 0;
    // Fraction 0 is the left and the top edge. Without IUPAC the highest potential is at the left
    // and positive current at the top; with it both directions turn round. On an axis from -1 to 1
    // V, 0.5 V has fx = 0.75 and lands at 0.25 or, with IUPAC, at 0.75.
    const auto point = [&](double E, double i) {
        const double fx = (E - xmin) / xspan;
        const double fy = (ymax - i) / yspan;
        return QPointF(
            p.xscreen(float(iupac ? fx : 1 - fx)), p.yscreen(float(iupac ? 1 - fy : fy)));
    };

    // The start mark: a short upright tick through the curve a few steps in,
    // showing where the cycle begins.
    const int j = std::clamp(p.m.resolution + 2, 1, run.stepcount);
    // The tick is offset in current, not in device units, so it goes through the same mapping as
    // the curve and reaches 2.5% of ymax to either side of it.
    const QPointF a = point(run.volts[size_t(j)], run.current[size_t(j)] + 0.025 * ymax);
    const QPointF b = point(run.volts[size_t(j)], run.current[size_t(j)] - 0.025 * ymax);
    g.drawLine(a.x(), a.y(), b.x(), b.y());

    // Step 0 carries no current; the curve starts at step 1.
    std::vector<QPointF> curve;
    curve.reserve(size_t(run.stepcount));
    for (int k = 1; k <= run.stepcount; ++k)
        curve.push_back(point(run.volts[size_t(k)], run.current[size_t(k)]));
    g.drawPolyline(chordpoints(curve));
    g.setColor(frame);
}

// ---- V(t) ----

float ownsweep(const Run& run)
{
    // The substitute of 1 s keeps the time axis from having zero length when there is no sweep to
    // show.
    return run.simulated() ? run.sweeptime : 1.0f;
}

// timerange: the time axis of the V(t) view, s, the longest sweep of all
// series, set by series 1.
void voltagetime(Surface& g, Plot& p, int s, const Run& run, float& timerange)
{
    trace(QStringLiteral("Module1.displaycyclic,  V(t) series") + QString::number(s));
    if (s == 1) {
        if (run.simulated()) {
            const auto [mn, mx] = std::minmax_element(run.volts.begin(), run.volts.end());
            p.ymin = *mn;
            p.ymax = *mx;
        } else {
            // With no computed potentials, the typed limits that drawall put in xmin and xmax
            // serve as the vertical range.
            p.ymin = p.xmin;
            p.ymax = p.xmax;
        }
        // Written as a negated comparison so that NaN, equal and reversed limits all lead to the
        // default window.
        if (!(p.ymax > p.ymin) || !std::isfinite(p.ymax) || !std::isfinite(p.ymin)) {
            p.ymax = 1.5f;
            p.ymin = -1.5f;
        }
        // The time axis runs to the longest sweep of all series.
        float sweep = ownsweep(run);
        for (int m = 1; m <= seriescount(p); ++m) {
            const float r = float(numtext::val(p.m.cvparams(12, m)));
            const float upper = float(numtext::val(p.m.cvparams(14, m)));
            const float lower = float(numtext::val(p.m.cvparams(15, m)));
            // The sweep goes out and back, hence the factor 2: from -0.5 to 0.5 V at 0.1 V/s takes
            // 2 * 1 / 0.1 = 20 s. A zero rate gives infinity or NaN, which the test below drops
            // along with negative times.
            const float t = 2 * (upper - lower) / r;
            if (r > 0 && std::isfinite(t) && t > 0)
                sweep = std::max(sweep, t);
        }
        // Handed back through the reference, since later series skip this block but divide by the
        // same time span.
        timerange = sweep;
        axes(g, p, QStringLiteral("sec"), QStringLiteral("Volts"), 0, sweep, p.ymin, p.ymax,
            QString());
    }
    if (!run.simulated())
        return;

    // The old width is remembered and put back at the end; otherwise the doubling would build up
    // from one series to the next.
    const double pen = g.penSize();
    g.setPenSize(2 * pen);
    if (s >= 2)
        g.setColor(p.colour(s));
    const double ymax = p.ymax, yspan = ymax - double(p.ymin), tspan = timerange;
    std::vector<QPointF> curve;
    curve.reserve(size_t(run.stepcount) + 1);
    // Starts at step 0, unlike the current curve, because the starting potential is itself a point
    // of the sweep.
    for (int k = 0; k <= run.stepcount; ++k)
        curve.emplace_back(p.xscreen(float(run.time[size_t(k)] / tspan)),
            p.yscreen(float((ymax - run.volts[size_t(k)]) / yspan)));
    g.drawPolyline(chordpoints(curve));
    g.setPenSize(pen);
    g.setColor(frame);
}

// ---- C(x) ----

// Grid shown by species button i: the most oxidized, the intermediate and
// the most reduced species, in the reverse order with IUPAC axes.
int gridofbutton(const Plot& p, int button, const Run& run)
{
    // The middle position is its own mirror image, so IUPAC only exchanges the two outer buttons:
    // button 0 becomes order 2 and shows the reduced species.
    int order = std::clamp(button, 0, 2);
    if (p.m.iupac != 0)
        order = 2 - order;
    if (order == 0)
        return voltammetry::Oxidized;
    if (order == 1)
        return run.middle();
    return voltammetry::Reduced;
}

// Blue for oxidized, green for reduced and red for any other grid. The intensity must stay within
// 0 to 255; the caller caps it because its formula reaches 256 at the last step.
QColor profilecolour(int grid, int intensity)
{
    if (grid == voltammetry::Oxidized)
        return QColor(0, 0, intensity);
    if (grid == voltammetry::Reduced)
        return QColor(0, intensity, 0);
    return QColor(intensity, 0, 0);
}

// One profile, concentrations in mmol/L against distance, cut at the end of
// the distance axis (the grid reaches twice as far, in ever wider cells).
// The x fraction of a distance d is d / xmax * squeeze + shift.
void profile(
    Surface& g, const Plot& p, const Run& run, int grid, int t, double squeeze, double shift)
{
    const double xmax = p.xmax, ymax = p.ymax;
    // Concentrations are multiplied by 1000 to match an axis in mmol/L, and the vertical scale is
    // taken to start at 0. A squeeze of 1/3 with a shift of 0.25 maps the whole distance axis to
    // 0.25 up to 0.583 of the width.
    const auto point = [&](double d, double c) {
        return QPointF(p.xscreen(float(d / xmax * squeeze + shift)),
            p.yscreen(float((ymax - 1000 * c) / ymax)));
    };
    std::vector<QPointF> line;
    line.reserve(size_t(run.pointcount()));
    for (int x = 0; x < run.pointcount(); ++x) {
        const double d = run.distance[size_t(x)];
        const double c = run.profile(grid, t, x);
        // Distances must increase with x. Accepting x == 0 unconditionally gives the line a first
        // point and makes the x - 1 lookups below valid.
        if (d <= xmax || x == 0) {
            line.push_back(point(d, c));
            continue;
        }
        // The last piece up to the axis end, interpolated.
        const double d0 = run.distance[size_t(x) - 1];
        const double c0 = run.profile(grid, t, x - 1);
        // With neighbours at 0.9 and 1.1 and the axis ending at 1, the end point takes the mean of
        // the two concentrations.
        line.push_back(point(xmax, c0 + (c - c0) * (xmax - d0) / (d - d0)));
        break;
    }
    g.drawPolyline(chordpoints(line));
}

// Frame for the view with all three species side by side. Their profiles start at different places
// along the width, so the distance axis carries a title but no numbers.
void offsetframe(Surface& g, const Plot& p)
{
    g.setColor(frame);
    g.setPenSize(double(p.m.penwidth) * double(p.scale) * 0.5);
    g.drawLine(p.xscreen(0), p.yscreen(0), p.xscreen(0), p.yscreen(1));
    const double th = g.textHeight();
    g.drawText(QStringLiteral("Distance from electrode"), p.xscreen(0.33f), p.plotheight - th);
    sideTitle(g, p, QStringLiteral("mmol/L"), p.yscreen(0.45f) + 0.25 * th);
    const double c = 1000 * double(float(numtext::val(p.m.cvparams(5, editseries(p)))));
    for (int k = 0; k <= 10; ++k) {
        const float f = float(k / 10.0);
        g.drawLine(p.xscreen(0), p.yscreen(f), p.xscreen(0) + 5 * double(p.scale), p.yscreen(f));
        // k runs from the top down: with c = 1, k = 3 is labelled 0.7. Rounding to three decimals
        // also removes the digits that single precision leaves behind.
        const QString label = numtext::str(std::round((c - k * c / 10) * 1000) / 1000);
        g.drawText(label, p.xscreen(0) - g.textWidth(label + u' '), p.yscreen(f) + 0.25 * th);
    }
    g.setPenSize(p.m.penwidth);
}

void inset(Surface& g, Plot& p, const Run& run)
{
    // Replaces the concentration range in Plot with the current range, so the profiles must be
    // finished before the inset is drawn.
    currentrange(p, run);
    const int s = editseries(p);
    const float upper = float(numtext::val(p.m.cvparams(14, s)));
    const float lower = float(numtext::val(p.m.cvparams(15, s)));
    p.xmax = std::max(p.xmax, upper);
    p.xmin = std::min(p.xmin, lower);
    // An empty range in either direction would make the mapping below divide by zero.
    if (!run.simulated() || p.ymax == p.ymin || p.xmax == p.xmin)
        return;

    const double pen = g.penSize();
    g.setPenSize(pen + double(p.scale));
    const double n = 3; // a third of the plot each way
    const double xmin = p.xmin, xspan = double(p.xmax) - xmin;
    const double ymax = p.ymax, yspan = ymax - double(p.ymin);
    const bool iupac = p.m.iupac != 0;
    // Both orientations fill the same box, 0.617 to 0.95 across and 0.3 to 0.633 down. The IUPAC
    // offsets 0.95 - 1/3 and 0.367 are there to make the flipped curve land in it again.
    const auto point = [&](double v, double i) {
        const double fx = (v - xmin) / xspan / n;
        const double fy = (ymax - i) / yspan / n;
        return QPointF(p.xscreen(float(iupac ? fx + (0.95 - 1 / n) : 0.95 - fx)),
            p.yscreen(float(iupac ? 1 - fy - 0.367 : fy + 0.3)));
    };
    const int j = std::clamp(p.m.resolution + 2, 1, run.stepcount);
    const QPointF a = point(run.volts[size_t(j)], run.current[size_t(j)] + 0.025 * ymax);
    const QPointF b = point(run.volts[size_t(j)], run.current[size_t(j)] - 0.025 * ymax);
    g.drawLine(a.x(), a.y(), b.x(), b.y());

    std::vector<QPointF> curve;
    curve.reserve(size_t(run.stepcount));
    for (int k = 1; k <= run.stepcount; ++k)
        curve.push_back(point(run.volts[size_t(k)], run.current[size_t(k)]));
    g.drawPolyline(chordpoints(curve));

    // The ring on the moment the profiles show.
    const int t = timeindex(p, run);
    // timeindex is also what picks the thick profile, so ring and profile stay on the same step.
    const QPointF c = point(run.volts[size_t(t)], run.current[size_t(t)]);
    const double r = 5 * double(p.scale);
    g.drawOval(c.x() - r, c.y() - r, 2 * r, 2 * r);
    g.setPenSize(pen);
}

void displaycyclic2(Surface& g, Plot& p, const Run& run)
{
    trace(QStringLiteral("Module1.displaycyclic2 series") + QString::number(p.m.editseries));
    if (p.m.cvspecies != 3)
        axes(g, p, QStringLiteral("Distance from electrode, cm"), QStringLiteral("mmol/L"), p.xmin,
            p.xmax, p.ymin, p.ymax, QString());
    else
        offsetframe(g, p);

    if (run.simulated()) {
        const int moment = timeindex(p, run);
        const double scale = p.scale;
        // Steps in the same multiples timeindex rounds to, so that the chosen moment can equal one
        // of the drawn profiles.
        for (int t = 0; t <= run.stepcount; t += voltammetry::profilestep) {
            const double pen = g.penSize();
            if (t == moment)
                g.setPenSize(pen + 2 * scale);
            // Later profiles brighter: 128 at the start up to 255 at the end.
            const int intensity = std::min(255, int(128.0 * t / run.stepcount + 64) + 64);
            if (p.m.cvspecies != 3) {
                const int grid = gridofbutton(p, p.m.cvspecies, run);
                g.setColor(profilecolour(grid, intensity));
                profile(g, p, run, grid, t, 1, 0);
            } else {
                // Thinner lines for the crowded three-species view, applied after the highlight so
                // that the chosen moment still stands out; the width cannot drop below 0.
                g.setPenSize(std::max(0.0, g.penSize() - scale));
                const bool iupac = p.m.iupac != 0;
                const int grids[3] = { voltammetry::Oxidized, run.middle(), voltammetry::Reduced };
                // Each profile takes a third of the width, so the three overlap: 0 to 0.333, 0.25
                // to 0.583 and 0.5 to 0.833. IUPAC swaps the outer two, as the buttons do.
                const double shifts[3] = { iupac ? 0.5 : 0.0, 0.25, iupac ? 0.0 : 0.5 };
                for (int i = 0; i < 3; ++i) {
                    g.setColor(profilecolour(grids[i], intensity));
                    profile(g, p, run, grids[i], t, 1.0 / 3, shifts[i]);
                }
            }
            // Restored on every pass, so neither the highlight nor the thinning carries over to
            // the next profile.
            g.setPenSize(pen);
        }
        g.setColor(frame);
    }
    inset(g, p, run);
    g.setColor(frame);
}

void concentrationview(Surface& g, Plot& p, const Run& run)
{
    // From here the horizontal range means distance; the potential limits drawall stored are
    // overwritten, and inset reads them again from the typed text.
    p.xmin = 0;
    p.ymin = 0;
    if (run.simulated()) {
        // Half the depth of the grid, about 3 sqrt(D t) of the whole cycle.
        p.xmax = float(run.distance.back() * 0.5);
        p.ymax = 1000 * run.bulk;
    } else {
        p.xmax = 1;
        p.ymax = 1;
    }
    displaycyclic2(g, p, run);
}

void drawall(Surface& g, Plot& p)
{
    // Declared outside the loop because series 1 sets it and the later series use it.
    float timerange = 1;
    trace(QStringLiteral("Module1.displaycyclic"));
    const Limits limits = typedlimits(p);
    for (int s = 1; s <= seriescount(p); ++s) {
        if (p.m.cvplot >= 2 && s != p.m.editseries)
            continue;
        // Holding the shared pointer keeps the run alive for as long as this series is being
        // drawn.
        const std::shared_ptr<const Run> run = voltammetry::series(p.m, s);
        p.xmax = limits.upper[size_t(s)];
        p.xmin = limits.lower[size_t(s)];
        // Unusable limits become an equal pair, the form the views recognise when they choose a
        // default window.
        if (!std::isfinite(p.xmax) || !std::isfinite(p.xmin))
            p.xmax = p.xmin = 0;
        switch (p.m.cvplot) {
        case 0:
            // Each series' own limits widened to those of all series.
            p.xmax = std::max(p.xmax, limits.widestupper);
            p.xmin = std::min(p.xmin, limits.widestlower);
            voltammogram(g, p, s, *run);
            break;
        case 1:
            voltagetime(g, p, s, *run, timerange);
            break;
        case 2:
            concentrationview(g, p, *run);
            break;
        default:
            break;
        }
    }
}

} // namespace

namespace renderers {

void voltammetry(Surface& g, Plot& p)
{
    // Stays outside the try block, so an exception thrown here is not caught by this function.
    beginredox(g, p);
    try {
        drawall(g, p);
    } catch (const std::exception&) {
        // Never a message box inside a paint: it is shown once afterwards.
        hooks::messagelater(QStringLiteral("Error in cyclic "));
    }
}

} // namespace renderers

CyclicReadout cyclicreadout(const Module1& m, int slidervalue)
{
    CyclicReadout out;
    const std::shared_ptr<const Run> run
        = voltammetry::series(m, std::clamp(m.editseries, 1, maxseries));
    out.maximum = run->stepcount;
    out.step = voltammetry::profilestep;
    // The seconds follow this unrounded position, while the volts come from the nearest profile
    // step. At 150 of 600 steps in a 20 s sweep the text says 5 seconds.
    const int value = std::clamp(slidervalue, 0, run->stepcount);
    const int step = voltammetry::profilestep;
    const int t = run->simulated()
        ? std::clamp(int(std::lround(double(value) / step)) * step, 0, run->stepcount)
        : 0;
    const double seconds = std::round(double(value) / run->stepcount * double(run->sweeptime));
    out.text = numtext::str(seconds) + QStringLiteral(" seconds, ")
        + numtext::str(run->volts[size_t(t)]) + QStringLiteral(" volts");

    // The buttons name the species they show in this start case.
    static const char* const names[4][3] = {
        { "Initial", "Reduced", "Twice reduced" },
        { "Oxidized", "Initial", "Reduced" },
        { "Oxidized", "Initial", "Reduced" },
        { "Twice oxidized", "Oxidized", "Initial" },
    };
    // Keeps the row inside the table whatever the start case holds.
    const int c = std::clamp(run->startcase, 0, 3);
    for (int i = 0; i < 3; ++i) {
        // Same reversal as gridofbutton, so a caption names the species its button draws: row 0
        // reads Twice reduced, Reduced, Initial with IUPAC axes.
        const int k = m.iupac != 0 ? 2 - i : i;
        out.captions << QString::fromLatin1(names[c][k]);
    }
    return out;
}
