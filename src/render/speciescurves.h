#pragma once

#include "core/curvemath.h"
#include "render/curvedraw.h"

#include <QColor>

#include <functional>
#include <vector>

class Surface;

// The curve runs the acid-base and metal-ligand renderers share: the
// species of one series stepped along a p axis (pH, pL) and drawn one curve
// per colour.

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
void fractioncurves(Surface& g, const StepPowers& powers, int n, double lo, double xmax,
    const std::vector<QColor>& colours, const FractionsAt& fractions);

// Log-concentration curves in plot fractions: log(total f) against p from 0
// to xmax at n steps per unit, u = p / xmax across, depth logdepth(total,
// f, ymax) down. out[i] gets the steps of fraction i, i < count: those of
// the fractions below whole cut where they leave through the bottom of the
// frame (cutatbottom), those from whole on only where both ends lie inside.
void logconcsegments(const StepPowers& powers, int n, double xmax, float ymax, double total,
    int count, int whole, const FractionsAt& fractions, std::vector<Segment>* out);
