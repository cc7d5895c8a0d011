#pragma once

#include "core/curvemath.h"
#include "render/curvedraw.h"
#include "render/geometry.h"
#include "render/plot.h"

#include <QColor>

#include <array>
#include <functional>
#include <vector>

class Surface;
struct Plot;

// The curve runs the acid-base and metal-ligand renderers share: the
// species of one series stepped along a p axis (pH, pL) and drawn one curve
// per colour, and the curves of one titration.

// 10^(-k / n) for the steps k = first .. last, as tenpower gives them,
// computed once for every series of a plot.
class StepPowers {
public:
    StepPowers(int n, int first, int last);
    // tenpower(k, n); computed on the spot for a k outside the table.
    double operator()(int k) const;

private:
    int m_n;
    int m_first;
    std::vector<double> m_values;
};

// The fractions of one series at the concentration c = 10^-p: f[0 .. count - 1].
constexpr int maxspeciescurves = 8;
using FractionsAt = std::function<void(double c, double* f)>;

// Distribution curves: fraction f against p from lo to xmax at n steps per
// unit, u = (p - lo) / (xmax - lo) across and 1 - f down, one curve for each
// colour, drawn in the order of the colours.
void fractioncurves(Surface& g, const Plot& p, const StepPowers& powers, int n, double lo,
    double xmax, const std::vector<QColor>& colours, const FractionsAt& fractions);

// Log-concentration curves in plot fractions: log(total f) against p from 0
// to xmax at n steps per unit, u = p / xmax across, depth logdepth(total,
// f, ymax) down. out[i] gets the steps of fraction i, i < count: those of
// the fractions below whole cut where they leave through the bottom of the
// frame (cutatbottom), those from whole on only where both ends lie inside.
void logconcsegments(const StepPowers& powers, int n, double xmax, float ymax, double total,
    int count, int whole, const FractionsAt& fractions, std::vector<Segment>* out);

// Draws steps in plot fractions (u across, d down) in one colour; sideways
// turns the plot a quarter (d across, u upwards, as the side panel of the
// two-panel titration shows it).
void drawsegments(Surface& g, const PlotLayout& l, const std::vector<Segment>& segments,
    const QColor& colour, bool sideways = false);

// The screen units of a titration plot: x from 0 at the left to xmax at the
// right, a p value (pH, pM, pTitrant) from ymax at the top to 0 at the
// bottom, a fraction from 1 at the top to 0 at the bottom.
struct TitrationAxes {
    const PlotLayout& layout;
    double xmax, ymax;
    double x(double v) const { return layout.xscreen(float(v / xmax)); }
    double p(double v) const { return layout.yscreen(float(1.0 - v / ymax)); }
    double fraction(double f) const { return layout.yscreen(float(1.0 - f)); }
};

// What every titration draws before its curves: the indicator band when it
// is shown, then the smaller font of the series labels.
void begintitration(Surface& g, const Plot& p);

// The colour of series s of count: near-black when it is the only one.
QColor seriescolour(const Plot& p, int s, int count);

// The curves of one titrated series, collected step by step in screen
// units: the titration curve (in the series colour up to the step where the
// curves of the forms begin, near-black after it) and one curve per form of
// the titrated substance, whose share runs from the bottom of the frame
// (none) to the top (all).
class TitrationCurves {
public:
    explicit TitrationCurves(const Plot& p)
        : m_plot(p)
    {
    }
    // Starts a series with species 0 .. count - 1 (at most maxspeciescurves).
    void begin(int count);
    // One step of the titration curve.
    void curve(double x1, double y1, double x2, double y2);
    // One step of every species, from the fractions fprev to f.
    void species(double x1, double x2, const double* fprev, const double* f);
    // Whether the titration curve is still drawn in the series colour.
    bool coloured() const { return m_coloured; }
    // Draws the series: the coloured curve, the species in the palette's
    // colours, then between (when given) and the rest of the curve in
    // near-black.
    void draw(Surface& g, const QColor& colour, const Lines* between = nullptr);
    // Adds the series' lines, as draw draws them, to into.
    void collect(Lines& into) const;

private:
    // Screen y of a fraction; the y of the last fraction of each species is
    // kept, as the next step starts where this one ended.
    double fractiony(int i, double f)
    {
        const size_t k = size_t(i);
        if (!m_known[k] || !(m_lastf[k] == f)) {
            m_lastf[k] = f;
            m_lasty[k] = m_plot.yscreen(float(1.0 - f));
            m_known[k] = true;
        }
        return m_lasty[k];
    }

    const Plot& m_plot;
    int m_count = 0;
    bool m_coloured = true;
    Lines m_colouredcurve, m_blackcurve;
    std::array<Lines, maxspeciescurves> m_species;
    std::array<double, maxspeciescurves> m_lastf {}, m_lasty {};
    std::array<bool, maxspeciescurves> m_known {};
};

// One label of a stacked titration's key: its text (with its trailing
// blanks), its series' colour and the baseline its type gives it.
struct StackedLabel {
    QString text;
    QColor colour;
    double y;
};

// The key of a stacked titration, one label per series, one line apart:
// right-aligned to end at the frame's right edge on the baselines given,
// unless a curve runs through the key there; then, in the same order, at
// the other end of the right edge, or starting two blanks inside the left
// edge at the top or at the bottom, whichever first has no curve through
// it (else the one with the fewest). The curves of a weak complex still
// rise at the right where the labels stand ("1.00e-7 M" crossed three
// times).
void drawstackedkey(
    Surface& g, const Plot& p, const std::vector<StackedLabel>& labels, const Lines& curves);
