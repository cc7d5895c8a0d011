#include "render/palette.h"
#include "render/renderers.h"

#include "core/curvemath.h"
#include "render/curvedraw.h"
#include "render/speciescurves.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// The acid-base plots, types 1-10: species fractions and log concentrations
// against pH, titrations against the fraction titrated or the titrant
// volume, the stacked titrations and the two-panel titration.

namespace {

constexpr int maxspecies = 6; // alpha(0..6)

int speciescount(const Plot& p, int s)
{
    return std::clamp(p.m.nsteps(s), 0, maxspecies);
}

// Segments of each species of one series in plot fractions (u across,
// d down), one list per species.
using SpeciesSegments = std::array<std::vector<Segment>, maxspecies + 1>;

// The log-concentration curves of series s, pH 0 to xmax, on a log C axis
// ymax deep, cut where they leave through the bottom; nothing cuts them at
// the top (an acid above 1 mol/L runs above the frame).
void logconcsegments(
    const Plot& p, const Gamma& gamma, const StepPowers& powers, int s, int n, SpeciesSegments& out)
{
    const int species = speciescount(p, s);
    const SeriesDissociation acid(p.m, s, gamma);
    p.notice(s, acid.notice());
    logconcsegments(
        powers, n, p.xmax, p.ymax, p.m.conc(s), species + 1, species + 1,
        [&](double h, double* f) {
            acid.at(float(h));
            for (int i = 0; i <= species; ++i)
                f[i] = acid.alpha(i);
        },
        out.data());
}

// ---------------------------------------------------------- buffer curve

float largestconc(const Plot& p)
{
    float c = p.m.conc(1);
    for (int s = 1; s <= drawnseries(p.m); ++s)
        c = std::max(c, p.m.conc(s));
    return c;
}

// The buffer capacity of every series against pH 0-14 on a right-hand axis
// from 0 to the largest concentration; u = (pH - lo) / span across.
void buffercurve(Surface& g, const Plot& p, int n, double lo, double span)
{
    const float c = largestconc(p);
    g.setColor(nearblack());
    Lines lines;
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        const Gamma gamma = daviesgamma(p.m, s);
        double xprev = 0.0;
        double bprev = buffercapacity(p.m, gamma, 1.0, s);
        for (int k = 1; k <= laststep(p.xmax, n); ++k) {
            const double x = double(k) / n;
            const double b = buffercapacity(p.m, gamma, tenpower(k, n), s);
            // Where beta reaches the top of the axis the curve is left out.
            if (c > b && c > bprev)
                lines.push_back(
                    { p.xscreen(float((xprev - lo) / span)), p.yscreen(float(1.0 - bprev / c)),
                        p.xscreen(float((x - lo) / span)), p.yscreen(float(1.0 - b / c)) });
            xprev = x;
            bprev = b;
        }
    }
    bufferpen(g, p);
    drawlines(g, lines);
    curvepen(g, p);
    axes4(g, p, QStringLiteral("Buffer capacity"), numtext::str(c), 1.0f);
}

// The water lines of series s on the log C axis: log[H+] = -pH and
// log[OH-] = pH - pKw, pKw with the coefficients gamma. Overlaid series
// with the same pKw share their lines: drawn once, not once per series.
void waterlines(Surface& g, const Plot& p, const Gamma& gamma, int s, std::vector<double>& drawn)
{
    const double xmax = p.xmax;
    const double ymax = p.ymax;
    auto line = [&](double u1, double d1, double u2, double d2) {
        g.drawLine(
            p.xscreen(float(u1)), p.yscreen(float(d1)), p.xscreen(float(u2)), p.yscreen(float(d2)));
    };
    const double g1 = gamma[1];
    const double pkw = -double(safelog10(p.m.kw(s) / g1 / g1));
    if (std::find(drawn.begin(), drawn.end(), pkw) != drawn.end())
        return;
    drawn.push_back(pkw);
    g.setColor(nearblack());
    line(0.0, 0.0, ymax / xmax, 1.0);
    if (!std::isfinite(pkw))
        return;
    if (pkw / xmax > 1.0) {
        // Ends at the right edge. A pKw so large that the line would start
        // right of the frame has no part of it inside.
        if (pkw - ymax < xmax)
            line((pkw - ymax) / xmax, 1.0, 1.0, (pkw - xmax) / ymax);
    } else if (pkw > ymax) {
        line((pkw - ymax) / xmax, 1.0, pkw / xmax, 0.0);
    }
}

// ------------------------------------------------------------ titrations

// Equivalents (or mL) up to one beyond the last equivalence point of any
// series. In mL a series without both concentrations has no volume and is
// left out; when none has one the axis keeps the equivalents.
float titrationxmax(const Plot& p)
{
    double equivalents = 0.0;
    double millilitres = 0.0;
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        const double E = acidbaserange(p.m, s);
        equivalents = std::max(equivalents, E);
        const double C = p.m.conc(s);
        const double Ct = p.m.titrantconc(s);
        if (C > 0.0 && Ct > 0.0) {
            const double v = double(p.m.volume0(s)) * C * E / Ct;
            if (std::isfinite(v))
                millilitres = std::max(millilitres, v);
        }
    }
    const float fallback = titrationrange(equivalents, 2.0f);
    return p.m.xinml == 1 ? titrationrange(millilitres, fallback) : fallback;
}

// Cuts one titration step to 0..xmax along its own slope. A step that jumps
// below -100 has crossed the titrant's own pH (x ran off to infinity): its
// segment ends at the right edge.
void cutacidstep(double& xp, double& php, double& x, double& ph, double xmax)
{
    const double m = (ph - php) / (x - xp);
    if (xp < 0.0) {
        php = ph - x * m;
        xp = 0.0;
    } else if (xp > xmax) {
        php = ph + (xmax - x) * m;
        xp = xmax;
    } else if (x > xmax) {
        ph = php + (xmax - xp) * m;
        x = xmax;
    } else if (x < 0.0) {
        ph = php - xp * m;
        x = x < -100.0 ? xmax : 0.0;
    }
}

// The key's label of stacked series s: stacked up from the bottom where a
// base is added (the curves end high), down from the top where an acid is.
StackedLabel titrationlabel(Surface& g, const Plot& p, int s, int count, const QColor& colour)
{
    const QString text
        = numtext::format(p.m.conc(s), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    const double H = g.textHeight();
    const double y = p.m.titrantkind(s) == 1 ? p.yscreen(1.0f) - H * (count - s + 0.6)
                                             : p.yscreen(0.0f) + H * (count - s + 1.1);
    return { text, colour, y };
}

// The left panel of type 10: the log-concentration diagram on its side, pH
// up the shared axis, log C from 0 at the left to -ymax at the right. whole
// is the layout of the whole surface.
void sidepanel(Surface& g, const Plot& titration, const PlotLayout& whole, int n)
{
    Plot p = titration;
    p.untitled = true;
    p.xoffset = -0.75f * whole.unit;
    p.yoffset = 0.75f * whole.unit;
    p.plotwidth = whole.plotheight;
    p.plotheight = numtext::truncint(whole.plotwidth * 0.5);
    g.setPenSize(double(p.m.penwidth) * double(p.scale) + 0.5);
    p.xmax = 14.0f;
    p.ymax = p.m.scaletoggle >= 1 ? 5.0f : 9.0f;

    // (u, d) -> (yscreen(d), xscreen(1 - u)): depth across, pH upward.
    auto line = [&](double u1, double d1, double u2, double d2) {
        g.drawLine(p.yscreen(float(d1)), p.xscreen(float(1.0 - u1)), p.yscreen(float(d2)),
            p.xscreen(float(1.0 - u2)));
    };
    const StepPowers powers(n, 0, laststep(p.xmax, n));
    SpeciesSegments segments;
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        logconcsegments(p, daviesgamma(p.m, s), powers, s, n, segments);
        for (int i = 0; i <= speciescount(p, s); ++i) {
            drawsegments(g, p, segments[i], p.colour(i), true);
        }
    }
    curvepen(g, p);
    g.setColor(nearblack());
    if (p.m.plotkw == 1) {
        // Water at pKw 14: log[H+] = -pH and log[OH-] = pH - 14.
        const double ymax = p.ymax;
        line(0.0, 0.0, ymax / 14.0, 1.0);
        line((14.0 - ymax) / 14.0, 1.0, 1.0, 0.0);
    }
    p.plotwidth = numtext::truncint(whole.plotwidth * 0.5);
    p.plotheight = whole.plotheight;
    p.xoffset = 0.0f;
    p.yoffset = 0.0f;
    axes(
        g, p, QStringLiteral("Log C"), QStringLiteral("pH"), 0.0f, p.ymax, 0.0f, p.xmax, QString());
}

} // namespace

namespace renderers {

void aciddistribution(Surface& g, Plot& p)
{
    const Gamma entry = beginplot(g, p, "display");
    const int n = pointsperunit(p.m, 4);
    p.xmax = 14.0f;
    p.xmin = p.m.scaletoggle >= 1 ? -1.0f : 0.0f;
    const double lo = p.xmin;
    const double span = double(p.xmax) - lo;

    const StepPowers powers(n, firststep(lo, n), laststep(p.xmax, n));
    std::vector<QColor> colours;
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        // Solve pH treats all series as one solution: the coefficients of
        // the last series, computed at entry, serve every series.
        const Gamma gamma
            = p.m.plottype == plottypes::SolvePhDistribution ? entry : daviesgamma(p.m, s);
        const int species = speciescount(p, s);
        colours.clear();
        for (int i = 0; i <= species; ++i)
            colours.push_back(p.colour(i));
        const SeriesDissociation acid(p.m, s, gamma);
        p.notice(s, acid.notice());
        fractioncurves(g, p, powers, n, lo, p.xmax, colours, [&](double h, double* f) {
            acid.at(float(h));
            for (int i = 0; i <= species; ++i)
                f[i] = acid.alpha(i);
        });
    }
    axes(g, p, QStringLiteral("pH"), alphaletter(g, p), p.xmin, p.xmax, 0.0f, 0.0f, QString());
    if (p.m.plotbuffer == 1)
        buffercurve(g, p, n, lo, span);
}

void acidlogconc(Surface& g, Plot& p)
{
    const Gamma entry = beginplot(g, p, "display");
    const int n = pointsperunit(p.m, 4);
    p.xmax = 14.0f;
    p.ymax = p.m.scaletoggle >= 1 ? 5.0f : 9.0f;
    // The Solve types always show the water lines their answer rests on.
    const bool water = plottypes::isSolve(p.m.plottype) || p.m.plotkw == 1;

    const StepPowers powers(n, 0, laststep(p.xmax, n));
    SpeciesSegments segments;
    std::vector<double> waterdrawn;
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        // Solve pH: the coefficients of the last series for every series.
        const Gamma gamma = p.m.plottype == plottypes::SolvePhLogConc ? entry : daviesgamma(p.m, s);
        logconcsegments(p, gamma, powers, s, n, segments);
        for (int i = 0; i <= speciescount(p, s); ++i) {
            drawsegments(g, p, segments[i], p.colour(i));
        }
        if (water)
            waterlines(g, p, gamma, s, waterdrawn);
    }
    axes(
        g, p, QStringLiteral("pH"), QStringLiteral("Log C"), 0.0f, p.xmax, 0.0f, p.ymax, QString());
    if (p.m.plotbuffer == 1)
        buffercurve(g, p, n, 0.0, p.xmax);
}

void acidtitration(Surface& g, Plot& p)
{
    beginplot(g, p, "display");
    const int n = pointsperunit(p.m, 4);
    const PlotLayout whole = p;
    const int type = p.m.plottype;
    p.xmin = 0.0f;
    p.ymin = 0.0f;
    if (type == plottypes::TitrateLogConcAcid) {
        // The titration in the right half, the log-concentration diagram
        // turned on its side in the left.
        p.plotwidth = numtext::truncint(p.plotwidth * 0.5);
        p.xoffset = float(p.plotwidth);
        p.plotheight = whole.plotheight;
    }

    const int count = drawnseries(p.m);
    const bool inml = p.m.xinml == 1;
    p.xmax = titrationxmax(p);
    p.ymax = 14.0f;
    const double xmax = p.xmax;
    const double ymax = p.ymax;
    begintitration(g, p);

    const float c = type == plottypes::StackedTitrationPh ? 3.0f : largestconc(p);
    const TitrationAxes to { p, xmax, ymax };

    // Carried from step to step and from one series into the next.
    std::array<double, maxspecies + 1> prevalpha {}, alpha {};
    const StepPowers powers(n, 0, laststep(ymax, n));
    TitrationCurves curves(p);
    Lines colouredbuffer, blackbuffer;
    // The stacked key goes where no curve runs through it, once all are drawn.
    const bool stacked = type == plottypes::StackedTitrationPh;
    std::vector<StackedLabel> key;
    Lines drawn;

    for (int s = 1; s <= count; ++s) {
        const double C = p.m.conc(s);
        const double Ct = p.m.titrantconc(s);
        if (!(C > 0.0) || !(Ct > 0.0))
            continue;
        const Gamma gamma = daviesgamma(p.m, s);
        const QColor colour = seriescolour(p, s, count);
        g.setColor(colour);
        if (stacked)
            key.push_back(titrationlabel(g, p, s, count, colour));

        if (likewithlike(p.m, s)) {
            const LinePH ph = likewithlikeph(p.m, s, xmax, inml);
            const Line line { to.x(0.0), to.p(ph.start), to.x(xmax), to.p(ph.end) };
            g.drawLine(line.x1, line.y1, line.x2, line.y2);
            if (stacked)
                drawn.push_back(line);
            continue;
        }

        const double V0 = p.m.volume0(s);
        const int nspecies = speciescount(p, s);
        const SeriesDissociation acid(p.m, s, gamma);
        p.notice(s, acid.notice());
        // Type 4 draws its curve in the series colour only until its first
        // species lines; near-black from then on.
        curves.begin(nspecies + 1);
        colouredbuffer.clear();
        blackbuffer.clear();
        double xp = 0.0;
        double php = 0.0;
        for (int k = 0; k <= laststep(ymax, n); ++k) {
            double ph = double(k) / n;
            double x = fractiontitrated(p.m, powers(k), s, acid);
            if (inml)
                x = V0 * x * C / Ct;
            for (int i = 0; i <= nspecies; ++i)
                alpha[i] = acid.alpha(i);
            const bool handled = (xp > 0.0 && xp < xmax) || (x > 0.0 && x < xmax);
            if (handled) {
                if (x != xp) {
                    cutacidstep(xp, php, x, ph, xmax);
                    curves.curve(to.x(xp), to.p(php), to.x(x), to.p(ph));
                }
                if (type == plottypes::TitrateDistributionAcid)
                    curves.species(to.x(xp), to.x(x), prevalpha.data(), alpha.data());
                if (p.m.plotbuffer == 1) {
                    const double bp = buffercapacity(
                        p.m, gamma, std::pow(10.0, -php), s, inml ? dilution(V0, xp) : 1.0);
                    const double b = buffercapacity(
                        p.m, gamma, std::pow(10.0, -ph), s, inml ? dilution(V0, x) : 1.0);
                    if (c > b && c > bp)
                        (curves.coloured() ? colouredbuffer : blackbuffer)
                            .push_back(
                                { to.x(xp), to.fraction(bp / c), to.x(x), to.fraction(b / c) });
                }
            }
            xp = x;
            php = ph;
            prevalpha = alpha;
        }

        curves.draw(g, colour);
        if (p.m.plotbuffer == 1) {
            bufferpen(g, p);
            g.setColor(colour);
            drawlines(g, colouredbuffer);
            g.setColor(nearblack());
            drawlines(g, blackbuffer);
            curvepen(g, p);
        }
        if (stacked) {
            curves.collect(drawn);
            drawn.insert(drawn.end(), colouredbuffer.begin(), colouredbuffer.end());
            drawn.insert(drawn.end(), blackbuffer.begin(), blackbuffer.end());
        }
    }
    drawstackedkey(g, p, key, drawn);

    g.setColor(nearblack());
    setfontsize(g, p.fontsize);
    if (p.m.plotbuffer == 1) {
        if (type == plottypes::TitrateDistributionAcid)
            axes4(g, p, QStringLiteral("Buffer capacity"), numtext::str(c), -1.0f);
        else if (type == plottypes::StackedTitrationPh)
            axes4(g, p, QStringLiteral("Buffer capacity"), QStringLiteral("3.00"), 1.0f);
        else
            axes4(g, p, QStringLiteral("Buffer capacity"), numtext::str(c), 1.0f);
    }
    axes(g, p, inml ? QStringLiteral("mL") : fractiontitle(g, p), QStringLiteral("pH"), 0.0f,
        p.xmax, 0.0f, p.ymax, alphaletter(g, p));
    if (type == plottypes::TitrateLogConcAcid)
        sidepanel(g, p, whole, n);
}

} // namespace renderers
