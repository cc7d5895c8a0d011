/*
 * Draws one polyline per redox series, volt-equivalents against oxidation state, with a marker and
 * a value label at each species. It runs over the series twice: the first pass only widens the
 * axis limits, the second computes each series again and plots it. The limits must be stored in
 * the plot before the axes are drawn and before a point is placed, since both passes meet only
 * there. Heights are measured from the series' element, which therefore sits at zero.
 */
#include "render/display30.h"
#include "render/palette.h"

#include "core/redox.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Volt-equivalents and oxidation states beyond this are not chemistry; the
// axis is capped so that the frame's ticks stay countable.
constexpr double frostcap = 100.0;

// Looks only at the first count entries; one infinity or NaN among them keeps the whole series out
// of the axis limits.
bool allFinite(const redox::FrostSeries& f)
{
    for (int k = 0; k < f.count; ++k)
        if (!std::isfinite(f.C[k]) || !std::isfinite(f.N[k]))
            return false;
    return true;
}

} // namespace

namespace renderers {

void frost(Surface& g, Plot& p)
{
    beginredox(g, p);
    trace(QStringLiteral("Module1.display30, Frost"));
    p.xmin = 0.0f;
    p.xmax = 0.0f;
    p.ymin = 0.0f;
    p.ymax = 0.0f;

    const int count = std::clamp(p.m.seriescount, 0, maxseries);
    // The oxidation-state axis starts at species 0 of series 1, counted from
    // its element.
    double xmin = 0.0;
    if (count >= 1) {
        const redox::FrostSeries first = redox::frostSeries(p.m, 1);
        if (std::isfinite(first.C[first.element]))
            xmin = -first.C[first.element];
    }
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
    for (int s = 1; s <= count; ++s) {
        const redox::FrostSeries f = redox::frostSeries(p.m, s);
        if (!allFinite(f))
            continue;
        // Zero always takes part in the extremes, so the loop can begin at species 1.
        double lo = 0.0;
        double hi = 0.0;
        for (int k = 1; k < f.count; ++k) {
            lo = std::min(lo, f.N[k]);
            hi = std::max(hi, f.N[k]);
        }
        const double ne = f.N[f.element];
        // The 0.4 keeps the extremes off the frame before rounding outwards: lo 0, hi 3 and ne 1.2
        // give -2 and 3.
        ymin = std::min(ymin, std::floor(lo - ne - 0.4));
        ymax = std::max(ymax, std::ceil(hi - ne + 0.4));
        xmax = std::max(xmax, f.C[f.count - 1]);
    }
    xmin = std::max(xmin, -frostcap);
    // C counts from the left edge, so it is shifted by xmin: an element at C 2 and a largest C of
    // 7 give -2 to 5.
    xmax = std::min(xmax + xmin, frostcap);
    // A zero width would be a zero divisor below.
    if (xmax == xmin) {
        xmax = 4.0;
        xmin = 0.0;
    }
    p.xmin = float(xmin);
    p.xmax = float(xmax);
    p.ymin = float(std::max(ymin, -frostcap));
    p.ymax = float(std::min(ymax, frostcap));

    axes(g, p, QStringLiteral("Oxidation state"), QStringLiteral("nE") + p.m.degree, p.xmin, p.xmax,
        p.ymin, p.ymax, QString());

    const QColor nearblack(1, 1, 1);
    const double xspan = double(p.xmax) - double(p.xmin);
    const double yspan = double(p.ymax) - double(p.ymin);
    const double r = 5.0 * p.scale;
    // The joining lines are thin: half the curve pen, as the frame leaves it.
    g.setPenSize(p.m.penwidth * double(p.scale) * 0.5);
    g.setColor(nearblack);
    const double blanks = g.textWidth(QStringLiteral("  "));
    for (int s = 1; s <= count; ++s) {
        const redox::FrostSeries f = redox::frostSeries(p.m, s);
        const double ne = f.N[f.element];
        // No xmin is subtracted, as C is already the distance from the left edge.
        auto X = [&](int k) { return double(p.xscreen(float(f.C[k] / xspan))); };
        // Screen fractions run downwards, hence 1 minus: on an axis from -2 to 3, a height of 3
        // gives 0, the top.
        auto Y
            = [&](int k) { return double(p.yscreen(float(1.0 - (f.N[k] - ne - p.ymin) / yspan))); };
        const int last = f.count - 1;
        for (int k = 0; k <= last; ++k) {
            const double x = X(k);
            const double y = Y(k);
            if (k >= 1) {
                g.setColor(nearblack);
                g.drawLine(X(k - 1), Y(k - 1), x, y);
            }
            g.setColor(p.colour(k));
            g.fillOval(x - r, y - r, 2.0 * r, 2.0 * r);
            const QString label = numtext::format(f.N[k] - ne, QStringLiteral("+##.000"));
            // End labels are set inwards, clear of the frame; a lone species counts as the first.
            double lx;
            if (k == 0)
                lx = x + blanks;
            else if (k == last)
                lx = x - g.textWidth(label + QStringLiteral("  "));
            else
                lx = x - g.textWidth(label) / 2.0;
            g.drawText(label, lx, y + g.textHeight());
            g.setColor(nearblack);
        }
    }
}

} // namespace renderers
