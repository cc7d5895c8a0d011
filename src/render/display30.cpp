#include "render/display30.h"
#include "render/display30curve.h"
#include "render/displaycyclic.h"
#include "render/palette.h"
#include "render/renderers.h"

#include "core/redox.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

void beginredox(Surface& g, const Plot& p)
{
    trace(QStringLiteral("Module1.display30"));
    g.setPenSize(p.m.penwidth * double(p.scale));
    g.setTextSize(p.fontsize);
}

namespace {

void redoxSpeciesPlot(Surface& g, Plot& p, bool logplot)
{
    beginredox(g, p);
    p.xmin = 0.0f;
    p.xmax = 0.0f;
    p.ymin = 0.0f;
    p.ymax = 0.0f;
    const int density = redox::speciesDensity(p.m);
    const redox::Range range = redox::speciesRange(p.m);
    p.xmin = float(range.lo);
    p.xmax = float(range.hi);
    if (logplot)
        p.ymax = p.m.scaletoggle >= 1 ? 5.0f : 9.0f;

    const double xmin = p.xmin;
    const double xspan = double(p.xmax) - xmin;
    auto xdevice = [&](double E) { return double(p.xscreen(float((E - xmin) / xspan))); };
    // Log concentration L as a y fraction: 0 at the top edge, -ymax at the bottom.
    auto yfraction = [&p](double L) { return -L / double(p.ymax); };
    // Whole volts times a whole density: exact integers.
    const long long jfirst = std::llround(xmin * density);
    const long long jlast = std::llround(double(p.xmax) * density);

    const int seriescount = std::clamp(p.m.seriescount, 0, maxseries);
    for (int s = 1; s <= seriescount; ++s) {
        const int fs = std::clamp(p.m.firstsolid(s), 0, 1);
        const int last = redox::speciesSteps(p.m, s) - fs; // dissolved species 0..last
        const double conc = p.m.conc(s);

        double eb = 0.0;
        const bool solid = logplot && redox::solidBoundary(p.m, s, eb);
        if (solid) {
            // The solid at unit activity (log 1 = 0) along the top edge up to Eb.
            g.setColor(p.colour(0));
            g.drawLine(p.xscreen(0.0f), p.yscreen(0.0f), xdevice(eb), p.yscreen(0.0f));
        }

        // The fractions along the grid, from the series' rows read once. A
        // state 20 decades below the largest is 0 on the distribution's
        // scale; on the log scale it is left out when it is also more than a
        // decade below the bottom edge.
        const redox::Chain chain = redox::speciesChain(p.m, s);
        double negligible = 20.0;
        if (logplot)
            negligible = conc > 0.0 && std::isfinite(conc)
                ? std::max(20.0, double(p.ymax) + 1.0 + std::log10(conc))
                : std::numeric_limits<double>::infinity();
        std::array<double, 8> t {};
        std::array<double, 8> f {};
        double top = 0.0;
        auto fractions = [&](float E) {
            chain.logterms(E, t.data());
            redox::chainFractions(t.data(), chain.last, f.data(), negligible);
            top = *std::max_element(t.begin(), t.begin() + chain.last + 1);
        };
        // Log C of species i as a y fraction; a species with no concentration
        // (none given, or too little for a number) has no logarithm and
        // stays below the bottom edge. So does one whose log C is a decade
        // or more below the edge even before its fraction is worked out
        // (log f <= its log term - the largest), without a logarithm taken.
        const double logc = conc > 0.0 && std::isfinite(conc)
            ? std::log10(conc)
            : std::numeric_limits<double>::quiet_NaN();
        const double below = -double(p.ymax) - 1.0;
        auto logy = [&](int i) {
            if (logc + (t[i] - top) < below)
                return std::numeric_limits<double>::infinity();
            const double c = conc * f[i];
            return c > 0.0 ? yfraction(safelog10(c)) : std::numeric_limits<double>::infinity();
        };
        // The distribution's y; most points of most curves are at 0 or 1.
        // Below 1e-8, 1 - f rounds to 1 in single precision: the bottom edge.
        const double yzero = p.yscreen(1.0f);
        const double yone = p.yscreen(0.0f);
        auto fractiony = [&](double fraction) {
            return fraction < 1e-8 ? yzero
                : fraction == 1.0  ? yone
                                   : double(p.yscreen(float(1.0 - fraction)));
        };

        // Where one state holds the whole series, every curve runs flat: on
        // the distribution every other state's fraction is under 1e-8 (the
        // bottom edge) and the leading one's 1 - f moves no screen point off
        // the top edge; on the log plot every other state is a decade below
        // the bottom edge (left out) and the leading one's log C rounds to
        // the one single-precision value. Stretches of the grid that are so
        // at both ends are so throughout (see dominantBetween), and are
        // passed over in one step once every curve runs along its level.
        double flatgap = std::numeric_limits<double>::infinity();
        double ylevel = yone; // the leading state's screen y
        // The log plot's leading state drawn at log C = log conc (f = 1).
        const double ylog = logc < std::numeric_limits<double>::infinity()
            ? yfraction(safelog10(conc))
            : std::numeric_limits<double>::infinity();
        // The grid's screen points must also step strictly rightwards.
        const double xfirst = xdevice(xmin);
        const double xlast = xdevice(double(p.xmax));
        const double pxstep = (xlast - xfirst) / double(std::max(1LL, jlast - jfirst));
        const bool steady = pxstep > 1e-5 * (std::abs(xfirst) + std::abs(xlast) + 1.0);
        // The leading state's f lies within 1 - rest and 1 when every other
        // one is g decades down or more: each has f <= 10^-g (1 + 1e-12),
        // and 1 - f <= (their sum) + 2e-15. From 17 decades they sum to less
        // than half the last bit of 1: f is exactly 1.
        auto rest = [&](int g) { return last * std::pow(10.0, -g) * 1.001 + 2e-15; };
        if (steady && !logplot) {
            for (int g = 9; g <= 17; ++g) {
                if (g == 17 || double(p.yscreen(float(rest(g)))) == yone) {
                    flatgap = g;
                    break;
                }
            }
        } else if (steady && ylog <= 1.0) {
            // log10 (conc f) in double is within a few of its last bits of
            // the true value for every f from 1 - rest to 1; it must round to
            // one single-precision number throughout.
            const double l1 = std::log(double(conc)) / std::log(10.0);
            for (int g = 9; g <= 17; ++g) {
                const double llo = std::log(conc * (1.0 - rest(g))) / std::log(10.0);
                const double w = 1e-14 * (std::abs(l1) + std::abs(llo)) + 1e-15;
                if (g == 17 || float(std::min(l1, llo) - w) == float(std::max(l1, llo) + w)) {
                    // The others must also be a decade below the bottom edge.
                    flatgap = std::max(double(g), double(p.ymax) + 1.0 + logc + 0.01);
                    break;
                }
            }
            ylevel = p.yscreen(float(ylog));
        }
        flatgap += chain.roundingSlack(std::max(std::abs(xmin), std::abs(double(p.xmax))));
        fractions(p.xmin);
        std::array<double, 8> previous {};
        std::array<CurveLine, 8> curves;
        for (int i = 0; i <= last; ++i) {
            previous[i] = logplot ? logy(i) : f[i];
            curves[i].setColor(p.colour(fs + i));
        }
        // Each species' curve is collected along the grid and drawn when the
        // series is complete, species after species.
        double xp = xdevice(xmin);
        std::array<bool, 8> open {};
        for (int i = 0; i <= last && !logplot; ++i)
            curves[i].moveTo(xp, p.yscreen(float(1.0 - previous[i])));
        std::array<double, 8> tnext {};
        // From grid step j, whose log terms t hold, on to the last step up to
        // which every curve runs flat; gives that step (j when none).
        auto skipflat = [&](long long j) {
            const int d = chain.dominantBetween(t.data(), t.data(), flatgap);
            // A solid's first dissolved species follows its own line below Eb.
            if (d < 0 || (logplot && (!open[d] || (solid && double(j) / density < eb))))
                return j;
            long long stride = 4;
            while (j < jlast) {
                const long long k = std::min(jlast, j + stride);
                const double E = double(k) / density;
                chain.logterms(float(E), tnext.data());
                if (chain.dominantBetween(t.data(), tnext.data(), flatgap) != d) {
                    if (stride == 1)
                        break;
                    stride /= 2;
                    continue;
                }
                const double x = xdevice(E);
                // On the log plot only the leading state is drawn.
                const int from = logplot ? d : 0;
                const int to = logplot ? d : last;
                for (int i = from; i <= to; ++i)
                    if (!curves[i].alongLevel(x, i == d ? ylevel : yzero))
                        return j;
                for (int i = from; i <= to; ++i)
                    curves[i].lineTo(x, i == d ? ylevel : yzero);
                j = k;
                t = tnext;
                stride = std::min<long long>(2 * stride, 4096);
            }
            return j;
        };

        for (long long j = jfirst; j <= jlast; ++j) {
            const double E = double(j) / density;
            const double x = xdevice(E);
            fractions(float(E));
            for (int i = 0; i <= last; ++i) {
                if (!logplot) {
                    curves[i].lineTo(x, fractiony(f[i]));
                    continue;
                }
                double y;
                if (i == 0 && solid && E < eb)
                    y = yfraction(redox::solidLogConc(p.m, E, s));
                else
                    y = logy(i);
                // Nothing below the bottom edge; above the top (C > 1 mol/L) unclipped.
                if (y <= 1.0 && previous[i] <= 1.0) {
                    if (!open[i])
                        curves[i].moveTo(xp, p.yscreen(float(previous[i])));
                    curves[i].lineTo(x, p.yscreen(float(y)));
                    open[i] = true;
                } else {
                    open[i] = false;
                }
                previous[i] = y;
            }
            xp = x;
            if (std::isfinite(flatgap)) {
                j = skipflat(j);
                xp = xdevice(double(j) / density);
            }
        }
        for (int i = 0; i <= last; ++i)
            curves[i].draw(g);
    }

    if (logplot)
        axes(g, p, QStringLiteral("Volts"), QStringLiteral("Log C"), p.xmin, p.xmax, 0.0f, p.ymax,
            QString());
    else
        axes(g, p, QStringLiteral("Volts"), QStringLiteral("Solution fraction"), p.xmin, p.xmax,
            0.0f, 0.0f, QString());
}

} // namespace

namespace renderers {

void redoxdistribution(Surface& g, Plot& p)
{
    redoxSpeciesPlot(g, p, false);
}

void redoxlogconc(Surface& g, Plot& p)
{
    redoxSpeciesPlot(g, p, true);
}

} // namespace renderers
