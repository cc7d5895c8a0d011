#include "render/palette.h"
#include "render/renderers.h"

#include "core/curvemath.h"
#include "render/curvedraw.h"
#include "render/speciescurves.h"
#include "render/stackedseries.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

// The acid-base plots, types 1-10: species fractions and log concentrations
// against pH, titrations against the fraction titrated or the titrant
// volume, the stacked titrations and the two-panel titration.

namespace {

constexpr int maxspecies = 6; // alpha(0..6)

int speciescount(int s)
{
    return std::clamp(M.nsteps(s), 0, maxspecies);
}

// Segments of each species of one series in plot fractions (u across,
// d down), one list per species.
using SpeciesSegments = std::array<std::vector<Segment>, maxspecies + 1>;

// The log-concentration curves of series s, pH 0 to xmax, on a log C axis
// ymax deep, cut where they leave through the bottom; nothing cuts them at
// the top (an acid above 1 mol/L runs above the frame).
void logconcsegments(const StepPowers& powers, int s, int n, SpeciesSegments& out)
{
    const int species = speciescount(s);
    const SeriesDissociation acid(s);
    logconcsegments(
        powers, n, M.xmax, M.ymax, M.conc(s), species + 1, species + 1,
        [&](double h, double* f) {
            acid.at(float(h));
            for (int i = 0; i <= species; ++i)
                f[i] = M.alpha(i);
        },
        out.data());
}

// ---------------------------------------------------------- buffer curve

float largestconc()
{
    float c = M.conc(1);
    for (int s = 1; s <= drawnseries(); ++s)
        c = std::max(c, M.conc(s));
    return c;
}

// The buffer capacity of every series against pH 0-14 on a right-hand axis
// from 0 to the largest concentration; u = (pH - lo) / span across.
void buffercurve(Surface& g, int n, double lo, double span)
{
    const float c = largestconc();
    g.setColor(nearblack());
    Lines lines;
    for (int s = 1; s <= drawnseries(); ++s) {
        davies(s);
        double xprev = 0.0;
        double bprev = buffercapacity(1.0, s);
        for (int k = 1; k <= laststep(M.xmax, n); ++k) {
            const double x = double(k) / n;
            const double b = buffercapacity(tenpower(k, n), s);
            // Where beta reaches the top of the axis the curve is left out.
            if (c > b && c > bprev)
                lines.push_back(
                    { xscreen(float((xprev - lo) / span)), yscreen(float(1.0 - bprev / c)),
                        xscreen(float((x - lo) / span)), yscreen(float(1.0 - b / c)) });
            xprev = x;
            bprev = b;
        }
    }
    bufferpen(g);
    drawlines(g, lines);
    curvepen(g);
    axes4(g, QStringLiteral("Buffer capacity"), numtext::str(c), 1.0f);
}

// --------------------------------------------------------- species plots

void distributionplot(Surface& g, int n)
{
    M.xmax = 14.0f;
    M.xmin = M.scaletoggle >= 1 ? -1.0f : 0.0f;
    const double lo = M.xmin;
    const double span = double(M.xmax) - lo;

    const StepPowers powers(n, firststep(lo, n), laststep(M.xmax, n));
    std::vector<QColor> colours;
    for (int s = 1; s <= drawnseries(); ++s) {
        // Solve pH treats all series as one solution: the coefficients of
        // the last series, computed at entry, serve every series.
        if (M.plottype != plottypes::SolvePhDistribution)
            davies(s);
        const int species = speciescount(s);
        colours.clear();
        for (int i = 0; i <= species; ++i)
            colours.push_back(palettecolor(i));
        const SeriesDissociation acid(s);
        fractioncurves(g, powers, n, lo, M.xmax, colours, [&](double h, double* f) {
            acid.at(float(h));
            for (int i = 0; i <= species; ++i)
                f[i] = M.alpha(i);
        });
    }
    axes(g, QStringLiteral("pH"), alphaletter(g), M.xmin, M.xmax, 0.0f, 0.0f, QString());
    if (M.plotbuffer == 1)
        buffercurve(g, n, lo, span);
}

// The water lines of series s on the log C axis: log[H+] = -pH and
// log[OH-] = pH - pKw, pKw with the coefficients in gamma. Overlaid series
// with the same pKw share their lines: drawn once, not once per series.
void waterlines(Surface& g, int s, std::vector<double>& drawn)
{
    const double xmax = M.xmax;
    const double ymax = M.ymax;
    auto line = [&](double u1, double d1, double u2, double d2) {
        g.drawLine(xscreen(float(u1)), yscreen(float(d1)), xscreen(float(u2)), yscreen(float(d2)));
    };
    const double g1 = M.gamma(1);
    const double pkw = -double(safelog10(M.kw(s) / g1 / g1));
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

void logconcplot(Surface& g, int n)
{
    M.xmax = 14.0f;
    M.ymax = M.scaletoggle >= 1 ? 5.0f : 9.0f;
    const bool water = M.plottype == plottypes::SolvePhLogConc
        || M.plottype == plottypes::SolveAlphaLogConc || M.plotkw == 1;

    const StepPowers powers(n, 0, laststep(M.xmax, n));
    SpeciesSegments segments;
    std::vector<double> waterdrawn;
    for (int s = 1; s <= drawnseries(); ++s) {
        if (M.plottype != plottypes::SolvePhLogConc)
            davies(s);
        logconcsegments(powers, s, n, segments);
        for (int i = 0; i <= speciescount(s); ++i) {
            drawsegments(g, segments[i], palettecolor(i));
        }
        if (water)
            waterlines(g, s, waterdrawn);
    }
    axes(g, QStringLiteral("pH"), QStringLiteral("Log C"), 0.0f, M.xmax, 0.0f, M.ymax, QString());
    if (M.plotbuffer == 1)
        buffercurve(g, n, 0.0, M.xmax);
}

// ------------------------------------------------------------ titrations

// Equivalents (or mL) up to one beyond the last equivalence point of any
// series. In mL a series without both concentrations has no volume and is
// left out; when none has one the axis keeps the equivalents.
float titrationxmax()
{
    double equivalents = 0.0;
    double millilitres = 0.0;
    for (int s = 1; s <= drawnseries(); ++s) {
        const double E = acidbaserange(s);
        equivalents = std::max(equivalents, E);
        const double C = M.conc(s);
        const double Ct = M.titrantconc(s);
        if (C > 0.0 && Ct > 0.0) {
            const double v = double(M.volume0(s)) * C * E / Ct;
            if (std::isfinite(v))
                millilitres = std::max(millilitres, v);
        }
    }
    const float fallback = titrationrange(equivalents, 2.0f);
    return M.xinml == 1 ? titrationrange(millilitres, fallback) : fallback;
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

void titrationlabel(Surface& g, int s, int count)
{
    const QString text
        = numtext::format(M.conc(s), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    const double H = g.textHeight();
    const double x = xscreen(1.0f) - g.textWidth(text);
    const double y = M.titrantkind(s) == 1 ? yscreen(1.0f) - H * (count - s + 0.6)
                                           : yscreen(0.0f) + H * (count - s + 1.1);
    g.drawText(text, x, y);
}

// The left panel of type 10: the log-concentration diagram on its side, pH
// up the shared axis, log C from 0 at the left to -ymax at the right.
void sidepanel(Surface& g, int n)
{
    M.xoffset = -0.75f * M.unit;
    M.yoffset = 0.75f * M.unit;
    M.plotwidth = M.savedheight;
    M.plotheight = numtext::truncint(M.savedwidth * 0.5);
    g.setPenSize(double(M.penwidth) * double(M.scale) + 0.5);
    M.xmax = 14.0f;
    M.ymax = M.scaletoggle >= 1 ? 5.0f : 9.0f;

    // (u, d) -> (yscreen(d), xscreen(1 - u)): depth across, pH upward.
    auto line = [&](double u1, double d1, double u2, double d2) {
        g.drawLine(yscreen(float(d1)), xscreen(float(1.0 - u1)), yscreen(float(d2)),
            xscreen(float(1.0 - u2)));
    };
    const StepPowers powers(n, 0, laststep(M.xmax, n));
    SpeciesSegments segments;
    for (int s = 1; s <= drawnseries(); ++s) {
        davies(s);
        logconcsegments(powers, s, n, segments);
        for (int i = 0; i <= speciescount(s); ++i) {
            drawsegments(g, segments[i], palettecolor(i), true);
        }
    }
    curvepen(g);
    g.setColor(nearblack());
    if (M.plotkw == 1) {
        // Water at pKw 14: log[H+] = -pH and log[OH-] = pH - 14.
        const double ymax = M.ymax;
        line(0.0, 0.0, ymax / 14.0, 1.0);
        line((14.0 - ymax) / 14.0, 1.0, 1.0, 0.0);
    }
    M.plotwidth = numtext::truncint(M.savedwidth * 0.5);
    M.plotheight = M.savedheight;
    M.xoffset = 0.0f;
    M.yoffset = 0.0f;
    axes(g, QStringLiteral("Log C"), QStringLiteral("pH"), 0.0f, M.ymax, 0.0f, M.xmax, QString());
    M.plotwidth = M.savedwidth;
    M.plotheight = M.savedheight;
}

void titrationplot(Surface& g, int n)
{
    const int type = M.plottype;
    M.xmin = 0.0f;
    M.ymin = 0.0f;
    if (type == plottypes::TitrateDistributionAcid)
        M.margin = 4;
    if (type == plottypes::TitrateLogConcAcid) {
        M.plotwidth = numtext::truncint(M.plotwidth * 0.5);
        M.xoffset = float(M.plotwidth);
        M.plotheight = M.savedheight;
    }
    std::optional<StackedSeries> stacked;
    if (type == plottypes::StackedTitrationPh)
        stacked.emplace();

    const int count = drawnseries();
    const bool inml = M.xinml == 1;
    M.xmax = titrationxmax();
    M.ymax = 14.0f;
    const double xmax = M.xmax;
    const double ymax = M.ymax;
    begintitration(g);

    const float c = type == plottypes::StackedTitrationPh ? 3.0f : largestconc();
    const TitrationAxes to { xmax, ymax };

    // Carried from step to step and from one series into the next.
    std::array<double, maxspecies + 1> prevalpha {}, alpha {};
    const StepPowers powers(n, 0, laststep(ymax, n));
    TitrationCurves curves;
    Lines colouredbuffer, blackbuffer;

    for (int s = 1; s <= count; ++s) {
        const double C = M.conc(s);
        const double Ct = M.titrantconc(s);
        if (!(C > 0.0) || !(Ct > 0.0))
            continue;
        davies(s);
        const QColor colour = seriescolour(s, count);
        g.setColor(colour);
        if (type == plottypes::StackedTitrationPh)
            titrationlabel(g, s, count);

        if (likewithlike(s)) {
            const LinePH ph = likewithlikeph(s, xmax, inml);
            g.drawLine(to.x(0.0), to.p(ph.start), to.x(xmax), to.p(ph.end));
            continue;
        }

        const double V0 = M.volume0(s);
        const int nspecies = speciescount(s);
        const SeriesDissociation acid(s);
        // Type 4 draws its curve in the series colour only until its first
        // species lines; near-black from then on.
        curves.begin(nspecies + 1);
        colouredbuffer.clear();
        blackbuffer.clear();
        double xp = 0.0;
        double php = 0.0;
        for (int k = 0; k <= laststep(ymax, n); ++k) {
            double ph = double(k) / n;
            double x = fractiontitrated(powers(k), s, acid);
            if (inml)
                x = V0 * x * C / Ct;
            for (int i = 0; i <= nspecies; ++i)
                alpha[i] = M.alpha(i);
            const bool handled = (xp > 0.0 && xp < xmax) || (x > 0.0 && x < xmax);
            if (handled) {
                if (x != xp) {
                    cutacidstep(xp, php, x, ph, xmax);
                    curves.curve(to.x(xp), to.p(php), to.x(x), to.p(ph));
                }
                if (type == plottypes::TitrateDistributionAcid)
                    curves.species(to.x(xp), to.x(x), prevalpha.data(), alpha.data());
                if (M.plotbuffer == 1) {
                    const double bp
                        = buffercapacity(std::pow(10.0, -php), s, inml ? dilution(V0, xp) : 1.0);
                    const double b
                        = buffercapacity(std::pow(10.0, -ph), s, inml ? dilution(V0, x) : 1.0);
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
        if (M.plotbuffer == 1) {
            bufferpen(g);
            g.setColor(colour);
            drawlines(g, colouredbuffer);
            g.setColor(nearblack());
            drawlines(g, blackbuffer);
            curvepen(g);
        }
    }

    g.setColor(nearblack());
    setfontsize(g, M.fontsize);
    if (M.plotbuffer == 1) {
        if (type == plottypes::TitrateDistributionAcid)
            axes4(g, QStringLiteral("Buffer capacity"), numtext::str(c), -1.0f);
        else if (type == plottypes::StackedTitrationPh)
            axes4(g, QStringLiteral("Buffer capacity"), QStringLiteral("3.00"), 1.0f);
        else
            axes4(g, QStringLiteral("Buffer capacity"), numtext::str(c), 1.0f);
    }
    axes(g, inml ? QStringLiteral("mL") : fractiontitle(g), QStringLiteral("pH"), 0.0f, M.xmax,
        0.0f, M.ymax, alphaletter(g));
    if (type == plottypes::TitrateLogConcAcid)
        sidepanel(g, n);
}

} // namespace

void display(Surface& g)
{
    RendererScope scope;
    beginplot(g, "display");
    M.savedwidth = M.plotwidth;
    M.savedheight = M.plotheight;
    const int n = pointsperunit(4);

    switch (M.plottype) {
    case plottypes::DistributionKa:
    case plottypes::SolvePhDistribution:
    case plottypes::SolveAlphaDistribution:
        distributionplot(g, n);
        break;
    case plottypes::LogConcKa:
    case plottypes::SolvePhLogConc:
    case plottypes::SolveAlphaLogConc:
        logconcplot(g, n);
        break;
    case plottypes::TitrateAcid:
    case plottypes::TitrateDistributionAcid:
    case plottypes::StackedTitrationPh:
    case plottypes::TitrateLogConcAcid:
        titrationplot(g, n);
        break;
    default:
        break;
    }
}
