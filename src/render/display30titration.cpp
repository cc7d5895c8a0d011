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
#include "render/plot.h"
#include "render/surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor nearblack(1, 1, 1);

// A reference electrode beyond this many volts is no electrode; its steps
// would no longer be exact integers, so such a series draws no curve.
constexpr double refcap = 1.0e6;

// Steps of a titration curve whose chemistry is worked out in one go.
constexpr int stepsahead = 32;

using Fractions = std::array<double, 8>;

struct Step {
    double x; // the volume
    double x2, y2; // the curve's point, device units
    Fractions f; // the fractions, as volume gives them
    Fractions s2; // their device heights
};

// The label of one stacked series, right-aligned at the end of the axis:
// stacked up from the bottom with the reductant in the flask (pH 8 lowest),
// down from the top with the reductant in the buret (pH 0 highest).
void stackLabel(Surface& g, const Plot& p, int s)
{
    const QString text = QStringLiteral("pH = ")
        + numtext::format(p.m.ph(s), QStringLiteral("#.00")) + QStringLiteral("  ");
    const double h = g.textHeight();
    const double x = p.xscreen(1.0f) - g.textWidth(text);
    const double y = p.m.reductantrole(1) == 0 ? p.yscreen(1.0f) - h * (9 - s + 0.6)
                                               : p.yscreen(0.0f) + h * (s + 0.4);
    g.drawText(text, x, y);
}

// The axes every series shares: volumes from 0 to the largest series' end,
// potentials over all of them (p.xmax, p.ymin, p.ymax). Gives each series'
// equivalence volume.
std::array<double, maxseries + 1> titrationAxes(Plot& p, int count)
{
    std::array<double, maxseries + 1> veq {};
    double xmax = 0.0;
    for (int s = 1; s <= count; ++s) {
        veq[s] = redox::equivalenceVolume(p.m, s);
        xmax = std::max(xmax, redox::titrationXmax(p.m, s));
    }
    p.xmax = float(xmax);
    const redox::Range range = redox::titrationRange(p.m);
    p.ymin = float(range.lo);
    p.ymax = float(range.hi);
    return veq;
}

// The plot's mappings to device units read from the layout once: xscreen
// and yscreen do the same arithmetic, reading it at every point.
struct TitrationMapping {
    explicit TitrationMapping(const Plot& p)
        : xmap(p.xmapping())
        , ymap(p.ymapping())
        , xmax(p.xmax)
        , ymin(p.ymin)
        , ymax(p.ymax)
        , yspan(double(p.ymax) - ymin)
    {
    }

    XMapping xmap;
    YMapping ymap;
    double xmax;
    double ymin;
    double ymax;
    double yspan;

    double x(double volume) const { return double(xmap(float(volume / xmax))); }
    // A potential relative to the reference.
    double y(double e) const { return double(ymap(float(1.0 - (e - ymin) / yspan))); }
    // A fraction's device row. States far from their couple's potential
    // (below 1e-8, where 1 - f rounds to 1 in single precision, or 1)
    // land on the edges by the same arithmetic, without a branch.
    double fraction(double f) const { return double(ymap(float(1.0 - f))); }
    // Every slot, states beyond the chains too (0, never drawn): a loop of
    // fixed length, without the chains' bounds.
    void fractions(const double* f, Fractions& y) const
    {
        for (int i = 0; i < 8; ++i)
            y[i] = fraction(f[i]);
    }
};

// One series' titration curve, and in the distribution its species'
// curves, worked out step by step across the potential axis (absolute
// volts; the plot shows E - Eref), the volume following from the electron
// balance. A step is drawn as a segment from the point before, cut at the
// ends of the volume axis.
class TitrationTrace {
public:
    TitrationTrace(
        const TitrationMapping& map, const Plot& p, int s, const QColor& colour, bool withspecies)
        : m_map(map)
        , m_chains(p.m, s)
        , m_ref(p.m.refvolts(s))
        , m_withspecies(withspecies)
        , m_first(colour)
        , m_curve(withspecies ? nearblack : colour)
    {
        // The curve in the series colour; in the distribution only its first
        // drawn segment, the rest near-black. Species curves of the
        // distribution: reductant states in the colours of their species,
        // then the oxidant's from its most reduced state up.
        const int fs = std::clamp(p.m.firstsolid(s), 0, 1);
        m_reductantlast = redox::reductantSteps(p.m, s) - fs;
        m_oxidantlast = redox::oxidantSteps(p.m, s);
        if (withspecies) {
            for (int i = 0; i <= m_reductantlast; ++i)
                m_species[i].setColor(p.colour(fs + i));
            for (int i = 0; i <= m_oxidantlast; ++i)
                m_species[4 + i].setColor(p.colour(redox::reductantSteps(p.m, s) + 1 + i));
        }
    }

    // Every step from the axis' lowest potential to its highest, density a
    // volt, with veq the series' equivalence volume.
    void trace(int density, double veq)
    {
        m_density = density;
        const long long kfirst = (long long)std::trunc((m_ref + m_map.ymin) * density);
        const double kend = (m_ref + m_map.ymax) * density;
        // A volume that only grows stays beyond the axis once past it (well
        // past, not by a rounding): steps past that are not worked out.
        m_stops = m_chains.growing();
        m_beyond = m_map.xmax * (1.0 + 1e-9);
        for (long long k0 = kfirst; double(k0) <= kend;) {
            const int ahead = workAhead(k0, kend, veq);
            for (int j = 0; j < ahead; ++j)
                if (!take(k0 + j, m_steps[j]))
                    return;
            // The next run's chemistry overwrites the steps.
            if (m_prevf != m_previous.data()) {
                std::copy_n(m_prevf, m_previous.size(), m_previous.data());
                m_prevf = m_previous.data();
            }
            k0 += ahead;
        }
    }

    void draw(Surface& g)
    {
        m_first.draw(g);
        m_curve.draw(g);
        for (CurveLine& c : m_species)
            c.draw(g);
    }

private:
    // The chemistry of a run of steps from k0 is worked out ahead of the
    // curves that take them in order: no step's balance depends on the one
    // before, so the processor overlaps them, where each one's branches
    // through the curves would otherwise hold up the next. Gives the number
    // of steps worked out.
    int workAhead(long long k0, double kend, double veq)
    {
        int ahead = 0;
        while (ahead < stepsahead && double(k0 + ahead) <= kend) {
            Step& st = m_steps[ahead];
            const double E = double(k0 + ahead) / m_density;
            st.x = m_chains.volume(float(E), veq, st.f.data());
            st.x2 = m_map.x(st.x);
            st.y2 = m_map.y(E - m_ref);
            if (m_withspecies)
                m_map.fractions(st.f.data(), st.s2);
            ++ahead;
            if (m_stops && st.x > m_beyond)
                break;
        }
        return ahead;
    }

    // Step k: the segment from the point before to it, cut to the volume
    // axis. False once a growing volume has left the axis.
    bool take(long long k, const Step& st)
    {
        const double xmax = m_map.xmax;
        double E = double(k) / m_density;
        double x = st.x;
        const double* fr = st.f.data();
        bool drawn = false;
        bool cut = false;
        // Whether x, E and the fractions are still the step's own.
        bool own = true;
        if (m_started && ((0.0 < m_xp && m_xp < xmax) || (0.0 < x && x < xmax))) {
            // Cut the segment at 0 and xmax by linear interpolation of E.
            if (m_xp < 0.0 || m_xp > xmax) {
                const double edge = m_xp < 0.0 ? 0.0 : xmax;
                m_ep = m_ep + (E - m_ep) * (edge - m_xp) / (x - m_xp);
                m_xp = edge;
                m_chains.fractions(float(m_ep), m_previous.data());
                m_prevf = m_previous.data();
                m_chains.fractions(float(E), m_cutf.data());
                fr = m_cutf.data();
                m_known = false;
                own = false;
            }
            if (x < 0.0 || x > xmax) {
                const double edge = x < 0.0 ? 0.0 : xmax;
                E = m_ep + (E - m_ep) * (edge - m_xp) / (x - m_xp);
                x = edge;
                m_chains.fractions(float(E), m_cutf.data());
                fr = m_cutf.data();
                cut = true;
                own = false;
            }
            if (m_ep - m_ref > m_map.ymin) {
                segment(own ? st.x2 : m_map.x(x), own ? st.y2 : m_map.y(E - m_ref), st, fr, own);
                drawn = true;
            }
        }
        if (m_stops && st.x > m_beyond)
            return false;
        // The next step starts at this point's potential uncut.
        m_known = drawn && !cut;
        m_started = true;
        m_ep = double(k) / m_density;
        m_xp = x;
        if (own) {
            m_prevf = st.f.data();
        } else {
            m_previous = m_cutf;
            m_prevf = m_previous.data();
        }
        return true;
    }

    // The segment from the point before to (x2, y2), and in the distribution
    // each species' segment to its fraction fr (the step's own heights where
    // own). A step that starts where the one before ended (m_known)
    // continues each curve from its last point, as segment would find; one
    // that does not works out its start's rows again.
    void segment(double x2, double y2, const Step& st, const double* fr, bool own)
    {
        if (!m_known) {
            m_x1 = m_map.x(m_xp);
            m_y1 = m_map.y(m_ep - m_ref);
            if (m_withspecies)
                m_map.fractions(m_prevf, m_s1);
        }
        if (m_withspecies && !m_firstdrawn)
            m_first.segment(m_x1, m_y1, x2, y2);
        else
            m_curve.segment(m_x1, m_y1, x2, y2);
        m_firstdrawn = true;
        if (m_withspecies) {
            // Fractions of every state along the same step, 1 at the top.
            const double* sy = st.s2.data();
            if (!own) {
                m_map.fractions(fr, m_s2);
                sy = m_s2.data();
            }
            // The states of both chains: the reductant's in rows 0.., the
            // oxidant's in rows 4...
            for (int i = 0; i < 8; ++i) {
                if ((i > m_reductantlast && i < 4) || i > 4 + m_oxidantlast)
                    continue;
                if (m_known)
                    m_species[i].lineTo(x2, sy[i]);
                else
                    m_species[i].segment(m_x1, m_s1[i], x2, sy[i]);
            }
        }
        m_x1 = x2;
        m_y1 = y2;
    }

    const TitrationMapping& m_map;
    // The series' chains and balance, read once for the whole curve.
    const redox::TitrationSeries m_chains;
    const double m_ref; // the reference electrode, volts
    const bool m_withspecies;
    int m_reductantlast = 0;
    int m_oxidantlast = 0;
    int m_density = 1;
    bool m_stops = false;
    double m_beyond = 0.0;

    CurveLine m_first;
    CurveLine m_curve;
    std::array<CurveLine, 8> m_species;
    bool m_firstdrawn = false;

    std::array<Step, stepsahead> m_steps {};
    // The curve starts at its first computed point: there is no previous
    // point before the first step, so nothing is drawn to it.
    bool m_started = false;
    double m_xp = 0.0;
    double m_ep = 0.0;
    // The fractions at a cut end of a step, and at the point before where
    // they are not a step's own (a cut start, or a step of an earlier run);
    // states beyond the chains stay 0.
    Fractions m_cutf {};
    Fractions m_previous {};
    const double* m_prevf = m_previous.data();
    // Device coordinates of a step's start are those of the step before's
    // end unless a cut moved either (known).
    bool m_known = false;
    double m_x1 = 0.0;
    double m_y1 = 0.0;
    Fractions m_s1 {};
    Fractions m_s2 {};
};

} // namespace

namespace renderers {

void redoxtitration(Surface& g, Plot& p)
{
    beginredox(g, p);
    const int type = p.m.plottype;
    p.xmax = 0.0f;
    p.xmin = 0.0f;
    p.ymin = 0.0f;
    p.ymax = 0.0f;
    const int count = std::clamp(p.m.seriescount, 0, maxseries);
    const std::array<double, maxseries + 1> veq = titrationAxes(p, count);
    const int density = redox::titrationDensity(p.m);
    if (p.m.showindicator >= 1)
        indicator(g, p);

    const TitrationMapping map(p);
    g.setTextSize(p.fontsize - 3.0 * p.scale);
    for (int s = 1; s <= count; ++s) {
        const QColor colour = count == 1 ? nearblack : p.colour(s - 1);
        g.setColor(colour);
        if (type == plottypes::StackedTitrationE)
            stackLabel(g, p, s);
        if (!redox::titrationUsable(p.m, s) || !(std::abs(p.m.refvolts(s)) <= refcap)
            || !(map.xmax > 0.0))
            continue;
        TitrationTrace trace(map, p, s, colour, type == plottypes::TitrateDistributionVolts);
        trace.trace(density, veq[s]);
        trace.draw(g);
        g.setColor(nearblack);
    }
    g.setTextSize(p.fontsize);

    const QString xtitle = p.m.xinml == 1 ? QStringLiteral("mL") : fractiontitle(g, p);
    axes(g, p, xtitle, QStringLiteral("Volts"), 0.0f, p.xmax, p.ymin, p.ymax,
        QStringLiteral("Fraction"));
}

} // namespace renderers
