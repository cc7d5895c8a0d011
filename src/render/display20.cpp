#include "render/palette.h"
#include "render/renderers.h"

#include "core/curvemath.h"
#include "render/curvedraw.h"
#include "render/speciescurves.h"

#include "core/activity.h"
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
#include <limits>
#include <utility>
#include <vector>

// The master-ion plots, types 21, 22 and 25-28: the species formed from the
// master ion X (and a second component Y at a fixed concentration) against
// pX; and the precipitation titrations, types 23 and 24.

namespace {

constexpr int maxrows = 9; // species rows 0..9

int rowcount(const Plot& p, int s)
{
    return std::clamp(p.m.nsteps(s), 0, maxrows);
}

// The straight line log C = l - a pX over pX 0..xmax, cut to the band
// 0 >= log C >= -ymax; false when no part of it lies in the band.
bool bandline(
    double l, double a, double xmax, double ymax, double& x1, double& c1, double& x2, double& c2)
{
    x1 = 0.0;
    c1 = l;
    x2 = xmax;
    c2 = l - a * xmax;
    if (!std::isfinite(c1) || !std::isfinite(c2))
        return false;
    if ((c1 > 0.0 && c2 > 0.0) || (c1 < -ymax && c2 < -ymax))
        return false;
    if (a == 0.0) // a level line inside the band, edges included
        return true;
    // Each end outside the band moves along the line to the edge it crossed.
    auto moveend = [&](double& x, double& c) {
        if (c > 0.0) {
            x = l / a;
            c = 0.0;
        } else if (c < -ymax) {
            x = (l + ymax) / a;
            c = -ymax;
        }
    };
    moveend(x1, c1);
    moveend(x2, c2);
    return true;
}

// The key's label of stacked series s: stacked up from the bottom while the
// analyte is shown, down from the top for the titrant alone.
StackedLabel titrationlabel(Surface& g, const Plot& p, int s, int count, const QColor& colour)
{
    const QString text
        = numtext::format(p.m.titrantconc(s), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    const double H = g.textHeight();
    const double y = p.m.plotanalyte == 1 ? p.yscreen(1.0f) - H * (count - s + 0.6)
                                          : p.yscreen(0.0f) + H * (s + 0.4);
    return { text, colour, y };
}

} // namespace

namespace renderers {

void masterdistribution(Surface& g, Plot& p)
{
    beginplot(g, p, "display20");
    const int n = pointsperunit(p.m, 4);
    p.xmax = 14.0f;
    p.ymax = 1.0f;
    p.xmin = p.m.scaletoggle >= 1 ? -1.0f : 0.0f;
    const double lo = p.xmin;
    const double span = double(p.xmax) - lo;
    auto px = [&](double u) { return double(p.xscreen(float(u))); };

    const int first = firststep(lo, n);
    const int last = laststep(p.xmax, n);
    // 10^(a pX) at every step, for each exponent a the rows of the series
    // have (a few, shared by all series).
    std::vector<std::pair<double, std::vector<double>>> tens;
    auto tenpowers = [&](double a) -> const std::vector<double>& {
        for (const auto& t : tens)
            if (t.first == a)
                return t.second;
        std::vector<double> values;
        for (int k = first; k <= last; ++k) {
            const double x = double(k) / n;
            values.push_back(a * x != 0.0 ? std::pow(10.0, a * x) : 1.0);
        }
        tens.emplace_back(a, std::move(values));
        return tens.back().second;
    };

    // The device x of every step, the same for every series.
    std::vector<double> xs;
    xs.reserve(size_t(std::max(last - first + 1, 0)));
    for (int k = first; k <= last; ++k)
        xs.push_back(px((double(k) / n - lo) / span));
    const std::size_t m = xs.size();
    const YMapping ymap = p.ymapping();

    // Each series' weights, their sum and the device y of each row at
    // every step, worked out row by row along the steps: loops of plain
    // arithmetic over arrays, the same numbers as step by step.
    std::array<std::vector<double>, maxrows + 1> w, y;
    for (auto& v : w)
        v.resize(m);
    for (auto& v : y)
        v.resize(m);
    std::vector<double> S(m);
    std::array<Lines, maxrows + 1> curves;
    for (auto& c : curves)
        c.reserve(m);
    std::array<RowWeight, maxrows + 1> weight {};
    std::array<const std::vector<double>*, maxrows + 1> ten {};
    for (int s = 1; s <= drawnseries(p.m); ++s) {
        const int rows = rowcount(p, s);
        for (int i = 0; i <= rows; ++i)
            weight[i] = rowweight(p.m, s, i);
        // Looked up after every row has its exponent: tens may grow meanwhile.
        for (int i = 0; i <= rows; ++i)
            tenpowers(weight[i].a);
        for (int i = 0; i <= rows; ++i)
            ten[i] = &tenpowers(weight[i].a);
        std::fill(S.begin(), S.end(), 0.0);
        for (int i = 0; i <= rows; ++i) {
            // speciesweight(p.m, s, i, pX), the power looked up; where a pX is 0
            // the table holds 1 and the weight stays the base, as there.
            const double base = weight[i].base;
            const double* t = ten[i]->data();
            double* wi = w[i].data();
            double* sum = S.data();
            for (std::size_t k = 0; k < m; ++k) {
                wi[k] = base / t[k];
                sum[k] += wi[k];
            }
        }
        for (int i = 0; i <= rows; ++i) {
            // A row without a constant is no species: no line along fraction 0.
            if (p.m.masternum(1, i, s) == 0.0f)
                continue;
            const double* wi = w[i].data();
            const double* sum = S.data();
            double* yi = y[i].data();
            for (std::size_t k = 0; k < m; ++k)
                yi[k] = double(ymap(float(1.0 - wi[k] / sum[k])));
            Lines& curve = curves[i];
            curve.clear();
            for (std::size_t k = 1; k < m; ++k) {
                // Rows of negative weight stand outside the distribution.
                if (sum[k] > 0.0 && wi[k] >= 0.0 && wi[k] <= sum[k])
                    curve.push_back({ xs[k - 1], yi[k - 1], xs[k], yi[k] });
            }
            g.setColor(p.colour(i));
            drawlines(g, curve);
        }
    }
    axes(g, p, QStringLiteral("p") + mastershortname(p.m), QStringLiteral("Fraction"), p.xmin,
        p.xmax, 0.0f, 0.0f, QString());
}

void masterlogconc(Surface& g, Plot& p)
{
    beginplot(g, p, "display20");
    p.xmax = 14.0f;
    p.ymax = p.m.scaletoggle >= 1 ? 5.0f : 9.0f;
    const double xmax = p.xmax;
    const double ymax = p.ymax;
    auto line = [&](double x1, double c1, double x2, double c2) {
        g.drawLine(p.xscreen(float(x1 / xmax)), p.yscreen(float(-c1 / ymax)),
            p.xscreen(float(x2 / xmax)), p.yscreen(float(-c2 / ymax)));
    };

    for (int s = 1; s <= drawnseries(p.m); ++s) {
        const int rows = rowcount(p, s);
        for (int i = 0; i <= rows; ++i) {
            // A row without a constant is no species: no line at log C = 0.
            if (p.m.masternum(1, i, s) == 0.0f)
                continue;
            g.setColor(p.colour(i));
            double x1, c1, x2, c2;
            if (bandline(specieslog(p.m, s, i), p.m.masternum(2, i, s), xmax, ymax, x1, c1, x2, c2))
                line(x1, c1, x2, c2);
        }
        // The second component at its fixed concentration; a level line that
        // would lie below the bottom of the frame is left out.
        const double Y = p.m.otherconc(s);
        if (Y > 0.0) {
            const double c = safelog10(Y);
            if (c >= -ymax) {
                g.setColor(p.colour(rows + 1));
                line(0.0, c, xmax, c);
            }
        }
    }
    // The free master ion: log[X] = -pX, to the bottom edge at pX = ymax.
    g.setColor(nearblack());
    g.drawLine(p.xscreen(0.0f), p.yscreen(0.0f), p.xscreen(float(ymax / xmax)), p.yscreen(1.0f));
    axes(g, p, QStringLiteral("p") + mastershortname(p.m), QStringLiteral("Log C"), 0.0f, p.xmax,
        0.0f, p.ymax, QString());
}

void precipitationtitration(Surface& g, Plot& p)
{
    beginplot(g, p, "display20");
    const int n = pointsperunit(p.m, 4);
    const int type = p.m.plottype;
    const int count = drawnseries(p.m);
    const bool inml = p.m.xinml == 1;
    p.xmax = 0.0f;
    p.xmin = 0.0f;
    p.ymin = 0.0f;
    if (inml) {
        // Twice the equivalence volume of any series.
        double millilitres = 0.0;
        for (int s = 1; s <= count; ++s) {
            const double CT = p.m.titrantconc(s);
            if (CT > 0.0) {
                const double v = 2.0 * double(p.m.volume0(s)) * double(p.m.conc(s)) / CT;
                if (std::isfinite(v))
                    millilitres = std::max(millilitres, v);
            }
        }
        p.xmax = titrationrange(millilitres, 2.0f);
    } else {
        p.xmax = 2.0f;
    }
    p.ymax = precipitationprange(p.m);
    const double xmax = p.xmax;
    const double ymax = p.ymax;
    begintitration(g, p);
    const TitrationAxes to { p, xmax, ymax };
    const bool titrant = p.m.plottitrant == 1;
    const bool analyte = p.m.plotanalyte == 1;
    const bool labels = type == plottypes::StackedTitrationKs && p.m.masternum(1, 1, 1) > 0.0f;

    Lines titrantcurve, analytecurve;
    // The stacked key goes where no curve runs through it, once all are drawn.
    std::vector<StackedLabel> key;
    Lines drawn;
    const int steps = laststep(ymax, n);
    // [T] at every step, the same for every series.
    const StepPowers tens(n, 0, steps);
    g.setColor(nearblack());
    for (int s = 1; s <= count; ++s) {
        const Precipitation pt(p.m, s);
        const double CA = pt.CA;
        const double CT = pt.CT;
        const double Ks = pt.Ks;
        // A series without a solubility product or concentrations has no
        // titration to draw (the dialog says what it needs).
        if (!(CA > 0.0) || !(CT > 0.0) || !(Ks > 0.0) || !std::isfinite(CA * CT * Ks))
            continue;
        const double V0 = p.m.volume0(s);
        titrantcurve.clear();
        analytecurve.clear();
        bool labelled = false;
        // y[0] pTitrant, y[1] log[A], worked out only for a step that shows;
        // yp[1] is the step before's when it showed (or the start's 0), else
        // it is worked out from that step's [T] when needed.
        TitrationStep st { 0.0, 0.0, { 0.0, 0.0 }, { 0.0, 0.0 } };
        bool before = true;
        double Tbefore = 0.0;
        for (int j = 0; j <= steps; ++j) {
            const double T = tens(j);
            const double x = pt.x(T);
            st.x = inml ? x * V0 * CA / CT : x;
            st.y[0] = double(j) / n;
            const bool shows = titrationstepshows(st, xmax);
            if (shows) {
                if (!before)
                    st.yp[1] = pt.logA(Tbefore);
                st.y[1] = pt.logA(T);
                cuttitrationstep(st, xmax);
                if (labels && !labelled) {
                    // The label of a stacked series, once it has a drawn step.
                    key.push_back(
                        titrationlabel(g, p, s, count, count >= 2 ? p.colour(s - 1) : nearblack()));
                    labelled = true;
                }
                if (titrant)
                    titrantcurve.push_back(
                        { to.x(st.xp), to.p(st.yp[0]), to.x(st.x), to.p(st.y[0]) });
                if (analyte)
                    analytecurve.push_back(
                        { to.x(st.xp), to.p(-st.yp[1]), to.x(st.x), to.p(-st.y[1]) });
            }
            st.xp = st.x;
            st.yp[0] = st.y[0];
            st.yp[1] = st.y[1];
            before = shows;
            Tbefore = T;
        }
        // One series: near-black, the analyte blue when both curves are shown.
        const QColor colour = seriescolour(p, s, count);
        g.setColor(colour);
        drawlines(g, titrantcurve);
        if (count == 1 && titrant && analyte)
            g.setColor(QColor(0, 0, 255));
        drawlines(g, analytecurve);
        g.setColor(nearblack());
        if (labels) {
            drawn.insert(drawn.end(), titrantcurve.begin(), titrantcurve.end());
            drawn.insert(drawn.end(), analytecurve.begin(), analytecurve.end());
        }
    }
    drawstackedkey(g, p, key, drawn);
    g.setColor(nearblack());

    setfontsize(g, p.fontsize);
    axes(g, p, inml ? QStringLiteral("mL") : fractiontitle(g, p), QStringLiteral("pTitrant"), 0.0f,
        p.xmax, 0.0f, p.ymax, QStringLiteral("pAnalyte"));
}

} // namespace renderers
