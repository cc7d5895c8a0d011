#include "render/display30.h"
#include "render/display30curve.h"
#include "render/palette.h"

#include "core/redox.h"

#include "core/fractions.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "render/frame.h"
#include "render/geometry.h"
#include "render/stackedseries.h"
#include "render/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

const QColor nearblack(1, 1, 1);

// A reference electrode beyond this many volts is no electrode; its steps
// would no longer be exact integers, so such a series draws no curve.
constexpr double refcap = 1.0e6;

// Steps of a titration curve whose chemistry is worked out in one go.
constexpr int stepsahead = 32;

struct Step {
    double x; // the volume
    double x2, y2; // the curve's point, device units
    std::array<double, 8> f; // the fractions, as volume gives them
    std::array<double, 8> s2; // their device heights
};

// The label of one stacked series, right-aligned at the end of the axis:
// stacked up from the bottom with the reductant in the flask (pH 8 lowest),
// down from the top with the reductant in the buret (pH 0 highest).
void stackLabel(Surface& g, int s)
{
    const QString text = QStringLiteral("pH = ") + numtext::format(M.ph(s), QStringLiteral("#.00"))
        + QStringLiteral("  ");
    const double h = g.textHeight();
    const double x = xscreen(1.0f) - g.textWidth(text);
    const double y = M.reductantrole(1) == 0 ? yscreen(1.0f) - h * (9 - s + 0.6)
                                             : yscreen(0.0f) + h * (s + 0.4);
    g.drawText(text, x, y);
}

} // namespace

void redoxTitrationPlot(Surface& g)
{
    const int type = M.plottype;
    // The distribution needs room for the species legend and its fraction axis.
    if (type == plottypes::TitrateDistributionVolts)
        M.margin = 5;
    M.xmax = 0.0f;
    M.xmin = 0.0f;
    M.ymin = 0.0f;
    M.ymax = 0.0f;
    std::optional<StackedSeries> stacked;
    if (type == plottypes::StackedTitrationE)
        stacked.emplace();

    const int count = std::clamp(M.seriescount, 0, maxseries);
    std::array<double, maxseries + 1> veq {};
    double xmax = 0.0;
    for (int s = 1; s <= count; ++s) {
        veq[s] = redox::equivalenceVolume(s);
        xmax = std::max(xmax, redox::titrationXmax(s));
    }
    M.xmax = float(xmax);
    const redox::Range range = redox::titrationRange();
    M.ymin = float(range.lo);
    M.ymax = float(range.hi);
    const int density = redox::titrationDensity();

    if (M.showindicator >= 1)
        indicator(g);

    const double ymin = M.ymin;
    const double yspan = double(M.ymax) - ymin;
    xmax = M.xmax;
    // The plot's mappings to device units read from the model once: xscreen
    // and yscreen do the same arithmetic, reading it at every point.
    const XMapping xmap = xmapping();
    const YMapping ymap = ymapping();
    auto xdevice = [&](double x) { return double(xmap(float(x / xmax))); };
    auto ydevice = [&](double e) { return double(ymap(float(1.0 - (e - ymin) / yspan))); };

    g.setTextSize(M.fontsize - 3.0 * M.scale);
    for (int s = 1; s <= count; ++s) {
        const QColor seriescolour = count == 1 ? nearblack : palettecolor(s - 1);
        g.setColor(seriescolour);
        if (type == plottypes::StackedTitrationE)
            stackLabel(g, s);

        const double ref = M.refvolts(s);
        if (!redox::titrationUsable(s) || !(std::abs(ref) <= refcap) || !(xmax > 0.0))
            continue;
        // The series' chains and balance, read once for the whole curve.
        const redox::TitrationSeries chains(s);
        const int fs = std::clamp(M.firstsolid(s), 0, 1);
        const int reductantlast = redox::reductantSteps(s) - fs;
        const int oxidantlast = redox::oxidantSteps(s);

        // The curve in the series colour; in the distribution only its first
        // drawn segment, the rest near-black. Species curves of the
        // distribution: reductant states in the colours of their species,
        // then the oxidant's from its most reduced state up.
        CurveLine first(seriescolour);
        CurveLine curve(type == plottypes::TitrateDistributionVolts ? nearblack : seriescolour);
        bool firstdrawn = false;
        std::array<CurveLine, 8> species;
        if (type == plottypes::TitrateDistributionVolts) {
            for (int i = 0; i <= reductantlast; ++i)
                species[i].setColor(palettecolor(fs + i));
            for (int i = 0; i <= oxidantlast; ++i)
                species[4 + i].setColor(palettecolor(redox::reductantSteps(s) + 1 + i));
        }

        // The potential is stepped across the axis (absolute volts, the plot
        // shows E - Eref); the volume follows from the electron balance.
        const long long kfirst = (long long)std::trunc((ref + ymin) * density);
        const double kend = (ref + double(M.ymax)) * density;

        // The curve starts at its first computed point: there is no previous
        // point before the first step, so nothing is drawn to it.
        bool started = false;
        double xp = 0.0;
        double ep = 0.0;
        // The fractions at a cut end of a step, and at the point before
        // where they are not a step's own (a cut start, or a step of an
        // earlier run); states beyond the chains stay 0.
        std::array<double, 8> cutf {};
        std::array<double, 8> previous {};
        const double* prevf = previous.data();
        const bool withspecies = type == plottypes::TitrateDistributionVolts;
        // Device coordinates of a step's start are those of the step before's
        // end unless a cut moved either (known).
        bool known = false;
        double x1 = 0.0;
        double y1 = 0.0;
        std::array<double, 8> s1 {};
        std::array<double, 8> s2 {};
        // Each step's volume, fractions and, as drawn when no cut moves
        // them, device coordinates; states beyond the chains stay 0.
        std::array<Step, stepsahead> steps {};
        // A fraction's device row. States far from their couple's potential
        // (below 1e-8, where 1 - f rounds to 1 in single precision, or 1)
        // land on the edges by the same arithmetic, without a branch.
        auto fractiony = [&](double f) { return double(ymap(float(1.0 - f))); };
        // The states of both chains: the reductant's in rows 0.., the
        // oxidant's in rows 4...
        auto eachstate = [&](auto&& step) {
            for (int i = 0; i <= reductantlast; ++i)
                step(i);
            for (int i = 4; i <= 4 + oxidantlast; ++i)
                step(i);
        };
        // Every slot, states beyond the chains too (0, never drawn): a loop
        // of fixed length, without the chains' bounds.
        auto speciesy = [&](const double* f, std::array<double, 8>& y) {
            for (int i = 0; i < 8; ++i)
                y[i] = fractiony(f[i]);
        };
        // The chemistry of a run of steps is worked out ahead of the curves
        // that take them in order: no step's balance depends on the one
        // before, so the processor overlaps them, where each one's branches
        // through the curves would otherwise hold up the next. Steps past
        // where a growing volume leaves the axis are not worked out.
        const bool stops = chains.growing();
        const double beyond = xmax * (1.0 + 1e-9);
        bool done = false;
        for (long long k0 = kfirst; !done && double(k0) <= kend;) {
            int ahead = 0;
            while (ahead < stepsahead && double(k0 + ahead) <= kend) {
                Step& st = steps[ahead];
                const double E = double(k0 + ahead) / density;
                st.x = chains.volume(float(E), veq[s], st.f.data());
                st.x2 = xdevice(st.x);
                st.y2 = ydevice(E - ref);
                if (withspecies)
                    speciesy(st.f.data(), st.s2);
                ++ahead;
                if (stops && st.x > beyond)
                    break;
            }
            for (int j = 0; j < ahead; ++j) {
                const long long k = k0 + j;
                const Step& st = steps[j];
                double E = double(k) / density;
                double x = st.x;
                const double* fr = st.f.data();
                const double reached = x;
                bool drawn = false;
                bool cut = false;
                // Whether x, E and the fractions are still the step's own.
                bool own = true;
                if (started && ((0.0 < xp && xp < xmax) || (0.0 < x && x < xmax))) {
                    // Cut the segment at 0 and xmax by linear interpolation of E.
                    if (xp < 0.0 || xp > xmax) {
                        const double edge = xp < 0.0 ? 0.0 : xmax;
                        ep = ep + (E - ep) * (edge - xp) / (x - xp);
                        xp = edge;
                        chains.fractions(float(ep), previous.data());
                        prevf = previous.data();
                        chains.fractions(float(E), cutf.data());
                        fr = cutf.data();
                        known = false;
                        own = false;
                    }
                    if (x < 0.0 || x > xmax) {
                        const double edge = x < 0.0 ? 0.0 : xmax;
                        E = ep + (E - ep) * (edge - xp) / (x - xp);
                        x = edge;
                        chains.fractions(float(E), cutf.data());
                        fr = cutf.data();
                        cut = true;
                        own = false;
                    }
                    if (ep - ref > ymin) {
                        if (!known) {
                            x1 = xdevice(xp);
                            y1 = ydevice(ep - ref);
                            if (withspecies)
                                speciesy(prevf, s1);
                        }
                        const double x2 = own ? st.x2 : xdevice(x);
                        const double y2 = own ? st.y2 : ydevice(E - ref);
                        if (withspecies && !firstdrawn)
                            first.segment(x1, y1, x2, y2);
                        else
                            curve.segment(x1, y1, x2, y2);
                        firstdrawn = true;
                        if (withspecies) {
                            // Fractions of every state along the same step, 1
                            // at the top. A step that starts where the one
                            // before ended (known) continues each species'
                            // curve from its last point, as segment would find.
                            const double* sy = st.s2.data();
                            if (!own) {
                                speciesy(fr, s2);
                                sy = s2.data();
                            }
                            if (known)
                                eachstate([&](int i) { species[i].lineTo(x2, sy[i]); });
                            else
                                eachstate([&](int i) { species[i].segment(x1, s1[i], x2, sy[i]); });
                        }
                        // A step that does not continue from this one works
                        // out its start's rows again (known false), so s1 is
                        // not carried over.
                        x1 = x2;
                        y1 = y2;
                        drawn = true;
                    }
                }
                // A volume that only grows stays beyond the axis once past it
                // (well past, not by a rounding).
                if (stops && reached > beyond) {
                    done = true;
                    break;
                }
                // The next step starts at this point's potential uncut.
                known = drawn && !cut;
                started = true;
                ep = double(k) / density;
                xp = x;
                if (own) {
                    prevf = st.f.data();
                } else {
                    previous = cutf;
                    prevf = previous.data();
                }
            }
            // The next run's chemistry overwrites the steps.
            if (prevf != previous.data()) {
                std::copy_n(prevf, previous.size(), previous.data());
                prevf = previous.data();
            }
            k0 += ahead;
        }
        first.draw(g);
        curve.draw(g);
        for (CurveLine& c : species)
            c.draw(g);
        g.setColor(nearblack);
    }
    g.setTextSize(M.fontsize);

    const QString xtitle = M.xinml == 1 ? QStringLiteral("mL") : fractiontitle(g);
    axes(g, xtitle, QStringLiteral("Volts"), 0.0f, M.xmax, M.ymin, M.ymax,
        QStringLiteral("Fraction"));
}
