#include "core/redox.h"

#include "core/activity.h"
#include "core/chemname.h"
#include "core/fractions.h"
#include "core/module1.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace redox {

namespace {

    // Series 1..seriescount, never outside the tables.
    int seriesCount(const Module1& m)
    {
        return std::clamp(m.seriescount, 0, maxseries);
    }

    bool finite(double v)
    {
        return std::isfinite(v);
    }

    // A usable electron count: not zero, not NaN, not infinite.
    bool electronCount(double n)
    {
        return n != 0.0 && std::isfinite(n);
    }

} // namespace

// ---------------------------------------------------------------- grids

namespace {

    // log10 [Ox]/[Red] of row i: (E - E°) n / 0.05916 + pH m, in the
    // single-precision steps of the fraction routines, so that a plot shows
    // the very numbers the species table and the Solve answers give. Inline:
    // a titration works it out for both chains at every step.
    [[gnu::always_inline]] inline void chainLogterms(const Chain& c, int last, float E, double* t)
    {
        t[0] = 0.0;
        for (int i = 1; i <= last; ++i) {
            const float en = (E - c.e0[i]) * c.n[i];
            double x = double(en) / nernstslope + c.pm[i];
            if (!std::isfinite(x))
                x = std::isnan(x) ? 0.0 : x;
            t[i] = t[i - 1] + x;
        }
    }

} // namespace

void Chain::logterms(float E, double* t) const
{
    chainLogterms(*this, last, E, t);
}

int Chain::dominantBetween(const double* ta, const double* tb, double gap) const
{
    if (last < 0)
        return -1;
    int d = 0;
    for (int i = 1; i <= last; ++i)
        if (ta[i] > ta[d])
            d = i;
    for (int i = 0; i <= last; ++i) {
        if (!std::isfinite(ta[i]) || !std::isfinite(tb[i]))
            return -1;
        if (i != d && !(ta[d] - ta[i] >= gap && tb[d] - tb[i] >= gap))
            return -1;
    }
    return d;
}

double Chain::roundingSlack(double emax) const
{
    // Row i adds (E - E°) n / 0.05916 + pH m with E - E° and its product by
    // n each rounded to single precision (2^-24 of |E - E°| |n| at most
    // each); the division, the sums and pH m are in double, 1e-12 of the
    // magnitudes covers them. A difference of two log terms takes its rows'
    // errors at both of its ends.
    if (!std::isfinite(emax))
        return std::numeric_limits<double>::infinity();
    double slack = 0.0;
    for (int i = 1; i <= last; ++i) {
        if (!std::isfinite(e0[i]) || !std::isfinite(n[i]) || !std::isfinite(pm[i]))
            return std::numeric_limits<double>::infinity();
        const double size = (emax + std::abs(double(e0[i]))) * std::abs(double(n[i])) / nernstslope;
        slack += size * 0x1p-23 + 1e-12 * (size + std::abs(pm[i]));
    }
    return 2.0 * slack + 1e-9;
}

namespace {

    // Row r of a table (redoxnum or rtitnum) as the chain's row i.
    template <typename TableT>
    void takerow(const Module1& m, Chain& c, int i, const TableT& table, int row, int s)
    {
        c.e0[i] = table(0, row, s);
        c.n[i] = table(1, row, s);
        c.pm[i] = double(float(m.ph(s) * table(2, row, s)));
    }

} // namespace

Chain speciesChain(const Module1& m, int s)
{
    Chain c;
    const int solid = std::clamp(m.firstsolid(s), 0, 1);
    c.last = std::clamp(
        std::clamp(m.nsteps(s), 0, 9) - solid, 0, std::min(7, int(m.redoxnum.upper(1)) - solid));
    for (int i = 1; i <= c.last; ++i)
        takerow(m, c, i, m.redoxnum, solid + i, s);
    return c;
}

namespace {

    // The fractions from log terms whose largest is top, terms more than
    // below decades under it taken as 0. Inline, as the balance below.
    [[gnu::always_inline]] inline void fractionsUnder(
        const double* t, int last, double* f, double top, double below)
    {
        if (!std::isfinite(top)) {
            for (int i = 0; i <= last; ++i)
                f[i] = (t[i] == top) ? 1.0 : 0.0;
            return;
        }
        // 10^d as e^(d ln 10), the largest term exactly 1 and a term 340
        // decades down exactly 0, summed in order: the fraction routines' sums.
        constexpr double ln10 = 2.302585092994045684;
        const double floor = -std::min(below, 340.0);
        double term[8];
        double sum = 0.0;
        for (int i = 0; i <= last; ++i) {
            const double d = t[i] - top;
            term[i] = d == 0.0 ? 1.0 : d < floor ? 0.0 : std::exp(d * ln10);
            sum += term[i];
        }
        for (int i = 0; i <= last; ++i)
            f[i] = term[i] == 0.0 ? 0.0 : term[i] / sum;
    }

    // The same for a chain in the electron balance, weight[i] the electrons
    // state i stands for and margin log10 of the weights' spread (NaN: keep
    // every state). A state 20 decades below the largest changes no
    // fraction; in the balance it must also lie 20 decades (and the
    // spread) below the largest state that carries electrons, since the
    // state that carries none may be the largest. Inline: worked out for
    // both chains at every step of a titration.
    [[gnu::always_inline]] inline void balanceFractions(
        const double* t, int last, double* f, const double* weight, double margin)
    {
        double top = t[0];
        double carried = weight[0] != 0.0 ? t[0] : -std::numeric_limits<double>::infinity();
        for (int i = 1; i <= last; ++i) {
            top = std::max(top, t[i]);
            if (weight[i] != 0.0)
                carried = std::max(carried, t[i]);
        }
        const double below = top - carried + 20.0 + margin;
        fractionsUnder(t, last, f, top,
            std::isfinite(below) ? std::max(20.0, below) : std::numeric_limits<double>::infinity());
    }

} // namespace

void chainFractions(const double* t, int last, double* f, double negligible)
{
    double top = t[0];
    for (int i = 1; i <= last; ++i)
        top = std::max(top, t[i]);
    fractionsUnder(t, last, f, top, negligible);
}

TitrationSeries::TitrationSeries(const Module1& m, int s)
{
    const int solid = std::clamp(m.firstsolid(s), 0, 1);
    // The reductant's rows 1..3 above a solid, its states in 0..3.
    m_reductant.last = std::clamp(std::clamp(m.nsteps(s), 0, 9) - solid, 0, 3 - solid);
    for (int i = 1; i <= m_reductant.last; ++i)
        takerow(m, m_reductant, i, m.rtitnum, solid + i, s);
    // The oxidant's rows 4..6, its states in 4..7; none without rows.
    const int nox = std::clamp(m.noxidant(s), 0, 3);
    m_oxidant.last = nox >= 1 ? nox : -1;
    for (int i = 1; i <= nox; ++i)
        takerow(m, m_oxidant, i, m.rtitnum, 3 + i, s);

    // The weights of the balance: the electrons the reductant's state i has
    // given off (rows solid + 1 .. solid + i) and the oxidant's state 4 + j
    // has taken up (rows 4 + j .. 3 + q, fully oxidised at first), in units
    // of n1 and n4 once volume() divides them.
    m_n1 = m.rtitnum(1, 1, s);
    m_given = std::clamp(m.nsteps(s) - solid, 0, 3 - solid);
    double given = 0.0;
    for (int i = 1; i <= m_given; ++i) {
        given += m.rtitnum(1, solid + i, s);
        m_givenby[i] = given;
    }
    m_n4 = m.rtitnum(1, 4, s);
    m_taken = oxidantSteps(m, s);
    double taken = 0.0;
    for (int j = m_taken - 1; j >= 0; --j) {
        taken += m.rtitnum(1, 4 + j, s);
        m_takenby[j] = taken;
    }
    m_titrant = m.reductantrole(s) == 1;
    auto positive = [](const Chain& c) {
        for (int i = 1; i <= c.last; ++i)
            if (!(c.n[i] > 0.0f && std::isfinite(c.n[i])))
                return false;
        return true;
    };
    m_growing = !m_titrant && m_reductant.last >= 1 && m_oxidant.last >= 1 && positive(m_reductant)
        && positive(m_oxidant) && m_n1 > 0.0 && m_n4 > 0.0;

    // The spread of each chain's weights: a state whose share of the
    // electrons could come near the counted ones is never left out.
    auto spread = [](const double* w, int first, int last) {
        double lo = std::numeric_limits<double>::infinity();
        double hi = 0.0;
        bool positive = true;
        bool negative = true;
        for (int i = first; i <= last; ++i) {
            positive = positive && w[i] > 0.0 && std::isfinite(w[i]);
            negative = negative && w[i] < 0.0 && std::isfinite(w[i]);
            lo = std::min(lo, std::abs(w[i]));
            hi = std::max(hi, std::abs(w[i]));
        }
        return (positive || negative) && first <= last ? std::log10(hi / lo)
                                                       : std::numeric_limits<double>::quiet_NaN();
    };
    m_givenmargin = spread(m_givenby.data(), 1, m_given);
    m_takenmargin = spread(m_takenby.data(), 0, m_taken - 1);
}

void TitrationSeries::fractions(float E, double* f) const
{
    double t[8];
    m_reductant.logterms(E, t);
    chainFractions(t, m_reductant.last, f, 20.0);
    if (m_oxidant.last >= 1) {
        m_oxidant.logterms(E, t);
        chainFractions(t, m_oxidant.last, f + 4, 20.0);
    }
}

namespace {

    // One chain's log terms and balance fractions at E, for a chain of
    // states 0..Last. A titration's chains have up to three rows; with the
    // length known the loops of every step unroll, the same arithmetic in
    // the same order.
    template <int Last>
    void balanceShares(const Chain& c, float E, double* f, const double* weight, double margin)
    {
        double t[Last + 1];
        chainLogterms(c, Last, E, t);
        balanceFractions(t, Last, f, weight, margin);
    }

    void chainBalance(const Chain& c, float E, double* f, const double* weight, double margin)
    {
        switch (c.last) {
        case 0:
            balanceShares<0>(c, E, f, weight, margin);
            break;
        case 1:
            balanceShares<1>(c, E, f, weight, margin);
            break;
        case 2:
            balanceShares<2>(c, E, f, weight, margin);
            break;
        case 3:
            balanceShares<3>(c, E, f, weight, margin);
            break;
        default: {
            double t[8];
            chainLogterms(c, c.last, E, t);
            balanceFractions(t, c.last, f, weight, margin);
        }
        }
    }

} // namespace

double TitrationSeries::volume(float E, double veq, double* f) const
{
    chainBalance(m_reductant, E, f, m_givenby.data(), m_givenmargin);
    if (m_oxidant.last >= 1)
        chainBalance(m_oxidant, E, f + 4, m_takenby.data(), m_takenmargin);
    double given = 0.0;
    for (int i = 1; i <= m_given; ++i)
        given += f[i] * m_givenby[i];
    double taken = 0.0;
    for (int j = m_taken - 1; j >= 0; --j)
        taken += f[4 + j] * m_takenby[j];
    const double R = given / m_n1;
    const double O = taken / m_n4;
    if (m_titrant)
        return veq / (R / O);
    return veq * R / O;
}

// ---------------------------------------------------------------- species plots

int speciesSteps(const Module1& m, int s)
{
    return std::clamp(m.nsteps(s), 0, 7);
}

int speciesDensity(const Module1& m)
{
    return 100 * std::clamp(m.resolution, 0, 4) + 100;
}

Range speciesRange(const Module1& m)
{
    // Only the first and the last half reaction as entered set the range,
    // not the smallest and largest E°.
    Range r;
    for (int s = 1; s <= seriesCount(m); ++s) {
        const double top = m.redoxnum(0, speciesSteps(m, s), s);
        const double bottom = m.redoxnum(0, 1, s);
        if (finite(top))
            r.hi = std::max(r.hi, std::ceil(top + 0.5));
        if (finite(bottom))
            r.lo = std::min(r.lo, std::floor(bottom - 0.5));
    }
    r.hi = std::min(r.hi, rangecap);
    r.lo = std::max(r.lo, -rangecap);
    return r;
}

bool solidBoundary(const Module1& m, int s, double& eb)
{
    if (m.firstsolid(s) != 1)
        return false;
    const double e0 = m.redoxnum(0, 1, s);
    const double n = m.redoxnum(1, 1, s);
    const double mh = m.redoxnum(2, 1, s);
    if (!electronCount(n))
        return false;
    // Eb = E°1 + (0.05916 / n1) (log C - m1 pH), C total concentration mol/L
    const double logc = safelog10(m.conc(s));
    eb = e0 + (nernstslope / n) * (logc - mh * double(m.ph(s)));
    return finite(eb);
}

double solidLogConc(const Module1& m, double E, int s)
{
    const double e0 = m.redoxnum(0, 1, s);
    const double n = m.redoxnum(1, 1, s);
    const double mh = m.redoxnum(2, 1, s);
    // Ox + m H+ + n e- = M(s): log[Ox] = m pH + n (E - E°) / 0.05916
    return mh * double(m.ph(s)) + n * (E - e0) / nernstslope;
}

// ---------------------------------------------------------------- titrations

int reductantSteps(const Module1& m, int s)
{
    return std::clamp(m.nsteps(s), 0, 3);
}
int oxidantSteps(const Module1& m, int s)
{
    return std::clamp(m.noxidant(s), 0, 3);
}

bool titrationUsable(const Module1& m, int s)
{
    return reductantSteps(m, s) >= 1 && oxidantSteps(m, s) >= 1 && electronCount(m.rtitnum(1, 1, s))
        && electronCount(m.rtitnum(1, 4, s));
}

double equivalenceVolume(const Module1& m, int s)
{
    if (m.xinml != 1)
        return 1.0;
    const double cred = m.conc(s);
    const double cox = m.titrantconc(s);
    const double n1 = m.rtitnum(1, 1, s);
    const double n4 = m.rtitnum(1, 4, s);
    if (!(cox > 0.0 && cred > 0.0) || !electronCount(n1) || !electronCount(n4))
        return 0.0;
    const double v0 = m.volume0(s);
    // Electrons balance at the first equivalence: C_red V_red n1 = C_ox V_ox n4 (mL).
    const double v
        = m.reductantrole(s) == 1 ? v0 * n4 * cox / cred / n1 : v0 * n1 * cred / cox / n4;
    return finite(v) ? v : 0.0;
}

double reductantTotal(const Module1& m, int s)
{
    const double n1 = m.rtitnum(1, 1, s);
    double t = 0.0;
    for (int i = 1; i <= reductantSteps(m, s); ++i)
        t += m.rtitnum(1, i, s) / n1;
    return t;
}

double oxidantTotal(const Module1& m, int s)
{
    const double n4 = m.rtitnum(1, 4, s);
    double t = 0.0;
    for (int i = 1; i <= oxidantSteps(m, s); ++i)
        t += m.rtitnum(1, i + 3, s) / n4;
    return t;
}

double titrationXmax(const Module1& m, int s)
{
    if (!electronCount(m.rtitnum(1, 1, s)) || !electronCount(m.rtitnum(1, 4, s)))
        return 0.0;
    const double veq = equivalenceVolume(m, s);
    const double total = m.reductantrole(s) == 1 ? oxidantTotal(m, s) : reductantTotal(m, s);
    const double x = (total + 1.0) * veq;
    return finite(x) && x > 0.0 ? x : 0.0;
}

double formalPotential(const Module1& m, int row, int s)
{
    // E' = E° - Eref - pH 0.06 m / n: the axis uses a round 0.06 V per pH unit.
    const double e0 = m.rtitnum(0, row, s);
    const double n = m.rtitnum(1, row, s);
    const double mh = m.rtitnum(2, row, s);
    return (e0 - double(m.refvolts(s))) - double(m.ph(s)) * (0.06 * mh / n);
}

Range titrationRange(const Module1& m)
{
    Range r;
    auto take = [&r](double e) {
        if (!finite(e))
            return;
        r.hi = std::max(r.hi, std::ceil(10.0 * e + 1.0) / 10.0);
        r.lo = std::min(r.lo, std::floor(10.0 * e - 1.0) / 10.0);
    };
    for (int s = 1; s <= seriesCount(m); ++s) {
        for (int i = 1; i <= reductantSteps(m, s); ++i)
            take(formalPotential(m, i, s));
        for (int i = 4; i <= 3 + oxidantSteps(m, s); ++i)
            take(formalPotential(m, i, s));
    }
    r.hi = std::min(std::ceil(2.0 * r.hi) * 0.5, rangecap);
    r.lo = std::max(std::floor(2.0 * r.lo) * 0.5, -rangecap);
    if (r.lo == r.hi) {
        r.lo = -1.5;
        r.hi = 1.5;
    }
    return r;
}

int titrationDensity(const Module1& m)
{
    return 100 * std::clamp(m.resolution, 0, 4) + 200;
}

// ---------------------------------------------------------------- Pourbaix

int pourbaixSpecies(const Module1& m, float pH, float E, int s)
{
    // Single precision throughout, as the grid counters are.
    const int n = std::clamp(m.nsteps(s), 0, 7);
    const float slope = float(nernstslope);
    // A diagram asks for every cell of its grid: the series' rows are
    // reached by their steps through the tables, found once per call rather
    // than by a checked look-up of every number.
    const QString* names = &m.speciesnames(0, s);
    const std::ptrdiff_t namestep = &m.speciesnames(1, s) - names;
    const float* e0s = &m.pourbaixnum(0, 0, s);
    const std::ptrdiff_t rowstep = &m.pourbaixnum(0, 1, s) - e0s;
    const std::ptrdiff_t column = &m.pourbaixnum(1, 0, s) - e0s;
    float best = 0.0f;
    int species = 0;
    for (int k = 0; k <= n; ++k) {
        // A row with no name (a gap between named rows) is no species: its
        // zero coefficients would score the element's 0 everywhere and, as
        // the later row, take the element's whole region.
        if (k >= 1 && names[k * namestep].isEmpty())
            continue;
        const float* row = e0s + k * rowstep;
        const float e0 = row[0];
        const float c = row[column];
        const float b = row[2 * column];
        // element + a H2O + b H+ + c e- = species k:
        // log([k]/[element]) = c (E° - E) / 0.05916 - b pH
        const float L = c * (e0 - E) / slope - b * pH;
        if (L >= best) {
            best = L;
            species = k;
        }
    }
    return species;
}

double waterLine(double pH, bool oxygen)
{
    return (oxygen ? oxygene0 : 0.0) - nernstslope * pH;
}

QString pourbaixXTitle(const QString& masterion)
{
    const int p = findany(masterion, QStringLiteral("+-"), 1);
    QString name = p >= 2 ? masterion.left(p - 1) : masterion;
    if (name.isEmpty())
        name = QStringLiteral("X");
    return QStringLiteral("p") + name;
}

// ---------------------------------------------------------------- Frost

FrostSeries frostSeries(const Module1& m, int s)
{
    FrostSeries f;
    const int n = std::clamp(m.nsteps(s), 0, 7);
    f.count = n + 1;
    const double pH = m.ph(s);
    for (int k = 1; k <= n; ++k) {
        const double e0 = m.redoxnum(0, k, s);
        const double ne = m.redoxnum(1, k, s);
        const double mh = m.redoxnum(2, k, s);
        f.C[k] = f.C[k - 1] + ne;
        // nE(k) = nE(k-1) + n E° - 0.05916 m pH (volts)
        f.N[k] = f.N[k - 1] + ne * e0 - nernstslope * mh * pH;
    }
    const int e = m.elementspecies(s);
    f.element = (e >= 0 && e <= n) ? e : 0;
    return f;
}

} // namespace redox
