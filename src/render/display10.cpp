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

// The metal-ligand plots, types 11-19: fractions and log concentrations of
// the metal species against pL, and the titration of the metal with the
// ligand (pM against the ligand added), with its stacked form.

namespace {

constexpr int maxspecies = 6; // delta(0..6)

int speciescount(const Plot& p, int s)
{
    return std::clamp(p.m.nsteps(s), 0, maxspecies);
}

// The side-reaction (second ligand or buffer) formation function as
// complexation uses it: a value that is not a positive number counts as
// no side reaction.
double sidefactor(const Plot& p, int s)
{
    const double side = p.m.sidefactor(s);
    return (side > 0.0 && std::isfinite(side)) ? side : 1.0;
}

// Share of the metal held by the side reaction at the point complexes last
// worked out.
double sidefraction(const Plot& p, int s, const SeriesComplexation& complexes)
{
    return (sidefactor(p, s) - 1.0) / complexes.sum();
}

// The key's label of stacked series s, stacked up from the bottom.
StackedLabel titrationlabel(Surface& g, const Plot& p, int s, const QColor& colour)
{
    const QString text
        = numtext::format(p.m.ligandconc(s), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    return { text, colour, p.yscreen(1.0f) - s * g.textHeight() };
}

} // namespace

namespace renderers {

void liganddistribution(Surface& g, Plot& p)
{
    const Gamma entry = beginplot(g, p, "display10");
    const int n = pointsperunit(p.m, 8);
    p.xmax = plrange(p.m, 5.0f);
    p.xmin = p.m.scaletoggle >= 1 ? -1.0f : 0.0f;

    const StepPowers powers(n, firststep(p.xmin, n), laststep(p.xmax, n));
    std::vector<QColor> colours;
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        // Solve ligand: every series with the coefficients of the last one.
        const Gamma gamma
            = p.m.plottype == plottypes::SolveLigandDistribution ? entry : daviesgamma(p.m, s);
        const int species = speciescount(p, s);
        const bool hasside = sidefactor(p, s) > 1.0;
        colours.clear();
        for (int i = 0; i <= species; ++i)
            colours.push_back(p.colour(i));
        if (hasside)
            colours.push_back(nearblack());
        const SeriesComplexation complexes(p.m, s, gamma);
        p.notice(s, complexes.notice());
        fractioncurves(g, p, powers, n, p.xmin, p.xmax, colours, [&](double L, double* f) {
            complexes.at(float(L));
            for (int i = 0; i <= species; ++i)
                f[i] = complexes.delta(i);
            if (hasside)
                f[species + 1] = sidefraction(p, s, complexes);
        });
    }
    axes(g, p, QStringLiteral("pL"), deltaletter(g, p), p.xmin, p.xmax, 0.0f, 0.0f, QString());
}

void ligandlogconc(Surface& g, Plot& p)
{
    const Gamma entry = beginplot(g, p, "display10");
    const int n = pointsperunit(p.m, 8);
    p.xmax = plrange(p.m, 10.0f);
    p.ymax = p.m.scaletoggle >= 1 ? 5.0f : 9.0f;
    const StepPowers powers(n, 0, laststep(p.xmax, n));
    std::array<std::vector<Segment>, maxspecies + 2> segments;
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        const Gamma gamma
            = p.m.plottype == plottypes::SolveLigandLogConc ? entry : daviesgamma(p.m, s);
        const int species = speciescount(p, s);
        const bool hasside = sidefactor(p, s) > 1.0;
        // The side curve is drawn only where both ends of a step are inside.
        const int count = species + 1 + (hasside ? 1 : 0);
        const SeriesComplexation complexes(p.m, s, gamma);
        p.notice(s, complexes.notice());
        logconcsegments(
            powers, n, p.xmax, p.ymax, p.m.metalconc(s), count, species + 1,
            [&](double L, double* f) {
                complexes.at(float(L));
                for (int i = 0; i <= species; ++i)
                    f[i] = complexes.delta(i);
                if (hasside)
                    f[species + 1] = sidefraction(p, s, complexes);
            },
            segments.data());
        for (int i = 0; i < count; ++i) {
            drawsegments(g, p, segments[i], i <= species ? p.colour(i) : nearblack());
        }
    }
    axes(
        g, p, QStringLiteral("pL"), QStringLiteral("Log C"), 0.0f, p.xmax, 0.0f, p.ymax, QString());
}

void ligandtitration(Surface& g, Plot& p)
{
    beginplot(g, p, "display10");
    const int n = pointsperunit(p.m, 8);
    const int type = p.m.plottype;
    p.xmin = 0.0f;
    p.ymin = 0.0f;
    const int count = drawnseries(p.m);
    const bool inml = p.m.xinml == 1;

    // Ligands per metal up to one beyond the last step of any series.
    double ligands = 0.0;
    for (int s = 1; s <= count; ++s)
        ligands = std::max(ligands, double(speciescount(p, s)) + 1.0);
    const float fractionmax = titrationrange(ligands, 1.0f);
    p.ymax = pmrange(p.m, p.m.scaletoggle >= 1 ? 5.0f : 10.0f, fractionmax);
    p.xmax = fractionmax;
    if (inml) {
        double millilitres = 0.0;
        for (int s = 1; s <= count; ++s) {
            const double CL = p.m.ligandconc(s);
            if (CL > 0.0) {
                const double v = (speciescount(p, s) + 1.0) * double(p.m.volume0(s))
                    * double(p.m.metalconc(s)) / CL;
                if (std::isfinite(v))
                    millilitres = std::max(millilitres, v);
            }
        }
        p.xmax = titrationrange(millilitres, fractionmax);
    }
    const double xmax = p.xmax;
    const double ymax = p.ymax;
    begintitration(g, p);
    const TitrationAxes to { p, xmax, ymax };

    // Carried from point to point and from the last point of one series to
    // the first of the next.
    std::array<double, maxspecies + 1> prevdelta {}, delta {};
    double prevside = 0.0;
    const StepPowers powers(n, 0, 40 * n);
    TitrationCurves curves(p);
    Lines side;
    // The stacked key goes where no curve runs through it, once all are drawn.
    const bool stacked = type == plottypes::StackedTitrationKf;
    std::vector<StackedLabel> key;
    Lines drawn;

    for (int s = 1; s <= count; ++s) {
        const double CM = p.m.metalconc(s);
        const double CL = p.m.ligandconc(s);
        if (!(CL > 0.0) || !(CM > 0.0))
            continue;
        const Gamma gamma = daviesgamma(p.m, s);
        const QColor colour = seriescolour(p, s, count);
        g.setColor(colour);
        if (stacked)
            key.push_back(titrationlabel(g, p, s, colour));
        // With no free ligand fully deprotonated no point is finite.
        if (!(p.m.alphan(s) > 0.0f))
            continue;

        const int nspecies = speciescount(p, s);
        const bool hasside = sidefactor(p, s) > 1.0;
        const double V0 = p.m.volume0(s);
        curves.begin(nspecies + 1);
        side.clear();
        const LigandTitration titration(p.m, s, gamma);
        const SeriesComplexation& complexes = titration.complexation();
        p.notice(s, complexes.notice());
        const bool fractions = type == plottypes::TitrateDistributionLigand;
        const int last = 40 * n;
        // The last step first: where the curves end, its screen point and
        // fractions.
        const LigandPoint end = titration.at(powers(last));
        std::array<double, maxspecies + 1> deltaend {};
        for (int i = 0; i <= nspecies; ++i)
            deltaend[i] = complexes.delta(i);
        // sidefraction at each step, its numerator read once.
        const double sideheld = sidefactor(p, s) - 1.0;
        const double sideend = sideheld / complexes.sum();
        const double xend = to.x(inml ? end.x * V0 * CM / CL : end.x);
        const double pend = to.p(end.pM);
        // Once the ligand runs low the curves run into that point: as [L]
        // falls, x falls (while L' < CL, that is while x > 0), pM falls and
        // delta0 rises; with fewer than one ligand bound per metal on
        // average every other delta falls too (d ln delta_i / d ln [L] =
        // i - n). A step that lands on the end's screen point in all of
        // them leaves every later step on that point, where addstep drops
        // it; the steps after it are not worked out. The side curve keeps
        // every step, so a plot that shows it steps to the end.
        const bool settles = !(fractions && hasside);
        bool settled = false;
        TitrationStep st { 0.0, 0.0, { 0.0, 0.0 }, { 0.0, 0.0 } };
        for (int j = 0; j <= last && !settled; ++j) {
            const LigandPoint point = titration.at(powers(j));
            st.x = inml ? point.x * V0 * CM / CL : point.x;
            st.y[0] = point.pM;
            st.y[1] = 0.0;
            double bound = 0.0; // ligands per metal
            for (int i = 0; i <= nspecies; ++i) {
                delta[i] = complexes.delta(i);
                bound += i * delta[i];
            }
            const bool xinside = st.x > 0.0 && st.x < xmax;
            if (settles && j < last && xinside && to.x(st.x) == xend && to.p(st.y[0]) == pend
                && (!fractions || bound < 0.999)) {
                settled = true;
                for (int i = 0; fractions && i <= nspecies; ++i)
                    settled = settled && to.fraction(delta[i]) == to.fraction(deltaend[i]);
            }
            if (cuttitrationstep(st, xmax)) {
                const double x1 = to.x(st.xp), x2 = to.x(st.x);
                curves.curve(x1, to.p(st.yp[0]), x2, to.p(st.y[0]));
                if (type == plottypes::TitrateDistributionLigand) {
                    curves.species(x1, x2, prevdelta.data(), delta.data());
                    if (hasside)
                        side.push_back({ x1, to.fraction(prevside), x2,
                            to.fraction(sideheld / complexes.sum()) });
                }
            }
            st.xp = st.x;
            st.yp[0] = st.y[0];
            prevdelta = delta;
            prevside = sideheld / complexes.sum();
        }
        if (settled) {
            prevdelta = deltaend;
            prevside = sideend;
        }
        curves.draw(g, colour, &side);
        if (stacked)
            curves.collect(drawn);
    }
    drawstackedkey(g, p, key, drawn);

    g.setColor(nearblack());
    setfontsize(g, p.fontsize);
    axes(g, p, inml ? QStringLiteral("mL") : fractiontitle(g, p), QStringLiteral("pM"), 0.0f,
        p.xmax, 0.0f, p.ymax, deltaletter(g, p));
}

} // namespace renderers
