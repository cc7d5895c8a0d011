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

// The metal-ligand plots, types 11-19: fractions and log concentrations of
// the metal species against pL, and the titration of the metal with the
// ligand (pM against the ligand added), with its stacked form.

namespace {

constexpr int maxspecies = 6; // delta(0..6)

int speciescount(int s)
{
    return std::clamp(M.nsteps(s), 0, maxspecies);
}

// The side-reaction (second ligand or buffer) formation function as
// complexation uses it: a value that is not a positive number counts as
// no side reaction.
double sidefactor(int s)
{
    const double side = M.sidefactor(s);
    return (side > 0.0 && std::isfinite(side)) ? side : 1.0;
}

// Share of the metal held by the side reaction after the last complexation.
double sidefraction(int s)
{
    return (sidefactor(s) - 1.0) / M.formationsum;
}

void distributionplot(Surface& g, int n)
{
    M.xmax = plrange(5.0f);
    M.xmin = M.scaletoggle >= 1 ? -1.0f : 0.0f;

    const StepPowers powers(n, firststep(M.xmin, n), laststep(M.xmax, n));
    std::vector<QColor> colours;
    for (int s = 1; s <= drawnseries(); ++s) {
        // Solve ligand: every series with the coefficients of the last one.
        if (M.plottype != plottypes::SolveLigandDistribution)
            davies(s);
        const int species = speciescount(s);
        const bool hasside = sidefactor(s) > 1.0;
        colours.clear();
        for (int i = 0; i <= species; ++i)
            colours.push_back(palettecolor(i));
        if (hasside)
            colours.push_back(nearblack());
        const SeriesComplexation complexes(s);
        fractioncurves(g, powers, n, M.xmin, M.xmax, colours, [&](double L, double* f) {
            complexes.at(float(L));
            for (int i = 0; i <= species; ++i)
                f[i] = M.delta(i);
            if (hasside)
                f[species + 1] = sidefraction(s);
        });
    }
    axes(g, QStringLiteral("pL"), deltaletter(g), M.xmin, M.xmax, 0.0f, 0.0f, QString());
}

void logconcplot(Surface& g, int n)
{
    M.xmax = plrange(10.0f);
    M.ymax = M.scaletoggle >= 1 ? 5.0f : 9.0f;
    const StepPowers powers(n, 0, laststep(M.xmax, n));
    std::array<std::vector<Segment>, maxspecies + 2> segments;
    for (int s = 1; s <= drawnseries(); ++s) {
        if (M.plottype != plottypes::SolveLigandLogConc)
            davies(s);
        const int species = speciescount(s);
        const bool hasside = sidefactor(s) > 1.0;
        // The side curve is drawn only where both ends of a step are inside.
        const int count = species + 1 + (hasside ? 1 : 0);
        const SeriesComplexation complexes(s);
        logconcsegments(
            powers, n, M.xmax, M.ymax, M.metalconc(s), count, species + 1,
            [&](double L, double* f) {
                complexes.at(float(L));
                for (int i = 0; i <= species; ++i)
                    f[i] = M.delta(i);
                if (hasside)
                    f[species + 1] = sidefraction(s);
            },
            segments.data());
        for (int i = 0; i < count; ++i) {
            drawsegments(g, segments[i], i <= species ? palettecolor(i) : nearblack());
        }
    }
    axes(g, QStringLiteral("pL"), QStringLiteral("Log C"), 0.0f, M.xmax, 0.0f, M.ymax, QString());
}

void titrationlabel(Surface& g, int s)
{
    const QString text
        = numtext::format(M.ligandconc(s), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    g.drawText(text, xscreen(1.0f) - g.textWidth(text), yscreen(1.0f) - s * g.textHeight());
}

void titrationplot(Surface& g, int n)
{
    const int type = M.plottype;
    M.xmin = 0.0f;
    M.ymin = 0.0f;
    if (type == plottypes::TitrateDistributionLigand)
        M.margin = 4;
    std::optional<StackedSeries> stacked;
    if (type == plottypes::StackedTitrationKf)
        stacked.emplace();
    const int count = drawnseries();
    const bool inml = M.xinml == 1;

    // Ligands per metal up to one beyond the last step of any series.
    double ligands = 0.0;
    for (int s = 1; s <= count; ++s)
        ligands = std::max(ligands, double(speciescount(s)) + 1.0);
    const float fractionmax = titrationrange(ligands, 1.0f);
    M.ymax = pmrange(M.scaletoggle >= 1 ? 5.0f : 10.0f, fractionmax);
    M.xmax = fractionmax;
    if (inml) {
        double millilitres = 0.0;
        for (int s = 1; s <= count; ++s) {
            const double CL = M.ligandconc(s);
            if (CL > 0.0) {
                const double v
                    = (speciescount(s) + 1.0) * double(M.volume0(s)) * double(M.metalconc(s)) / CL;
                if (std::isfinite(v))
                    millilitres = std::max(millilitres, v);
            }
        }
        M.xmax = titrationrange(millilitres, fractionmax);
    }
    const double xmax = M.xmax;
    const double ymax = M.ymax;
    begintitration(g);
    const TitrationAxes to { xmax, ymax };

    // Carried from point to point and from the last point of one series to
    // the first of the next.
    std::array<double, maxspecies + 1> prevdelta {}, delta {};
    double prevside = 0.0;
    const StepPowers powers(n, 0, 40 * n);
    TitrationCurves curves;
    Lines side;

    for (int s = 1; s <= count; ++s) {
        const double CM = M.metalconc(s);
        const double CL = M.ligandconc(s);
        if (!(CL > 0.0) || !(CM > 0.0))
            continue;
        davies(s);
        const QColor colour = seriescolour(s, count);
        g.setColor(colour);
        if (type == plottypes::StackedTitrationKf)
            titrationlabel(g, s);
        // With no free ligand fully deprotonated no point is finite.
        if (!(M.alphan(s) > 0.0f))
            continue;

        const int nspecies = speciescount(s);
        const bool hasside = sidefactor(s) > 1.0;
        const double V0 = M.volume0(s);
        curves.begin(nspecies + 1);
        side.clear();
        const LigandTitration titration(s);
        const bool fractions = type == plottypes::TitrateDistributionLigand;
        const int last = 40 * n;
        // The last step first: where the curves end. Its screen point, and
        // what it leaves in the model and carries into the next series.
        const LigandPoint end = titration.at(powers(last));
        std::array<double, maxspecies + 1> deltaend {};
        for (int i = 0; i <= nspecies; ++i)
            deltaend[i] = M.delta(i);
        // sidefraction(s) at each step, its numerator read once.
        const double sideheld = sidefactor(s) - 1.0;
        const double sideend = sideheld / M.formationsum;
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
            const LigandPoint p = titration.at(powers(j));
            st.x = inml ? p.x * V0 * CM / CL : p.x;
            st.y[0] = p.pM;
            st.y[1] = 0.0;
            double bound = 0.0; // ligands per metal
            for (int i = 0; i <= nspecies; ++i) {
                delta[i] = M.delta(i);
                bound += i * delta[i];
            }
            const bool xinside = st.x > 0.0 && st.x < xmax;
            if (settles && j < last && xinside && to.x(st.x) == xend && to.p(st.y[0]) == pend
                && (!fractions || bound < 0.999)) {
                settled = true;
                for (int i = 0; fractions && i <= nspecies; ++i)
                    settled = settled
                        && TitrationAxes::fraction(delta[i])
                            == TitrationAxes::fraction(deltaend[i]);
            }
            if (cuttitrationstep(st, xmax)) {
                const double x1 = to.x(st.xp), x2 = to.x(st.x);
                curves.curve(x1, to.p(st.yp[0]), x2, to.p(st.y[0]));
                if (type == plottypes::TitrateDistributionLigand) {
                    curves.species(x1, x2, prevdelta.data(), delta.data());
                    if (hasside)
                        side.push_back({ x1, to.fraction(prevside), x2,
                            to.fraction(sideheld / M.formationsum) });
                }
            }
            st.xp = st.x;
            st.yp[0] = st.y[0];
            prevdelta = delta;
            prevside = sideheld / M.formationsum;
        }
        if (settled) {
            prevdelta = deltaend;
            prevside = sideend;
            titration.at(powers(last));
        }
        curves.draw(g, colour, &side);
    }

    g.setColor(nearblack());
    setfontsize(g, M.fontsize);
    axes(g, inml ? QStringLiteral("mL") : fractiontitle(g), QStringLiteral("pM"), 0.0f, M.xmax,
        0.0f, M.ymax, deltaletter(g));
}

} // namespace

void display10(Surface& g)
{
    RendererScope scope;
    beginplot(g, "display10");
    const int n = pointsperunit(8);

    switch (M.plottype) {
    case plottypes::DistributionKf:
    case plottypes::SolveLigandDistribution:
    case plottypes::SolveDeltaDistribution:
        distributionplot(g, n);
        break;
    case plottypes::LogConcKf:
    case plottypes::SolveLigandLogConc:
    case plottypes::SolveDeltaLogConc:
        logconcplot(g, n);
        break;
    case plottypes::TitrateKf:
    case plottypes::TitrateDistributionLigand:
    case plottypes::StackedTitrationKf:
        titrationplot(g, n);
        break;
    default:
        break;
    }
}
