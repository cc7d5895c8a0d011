#include "core/voltammetry.h"

#include "core/module1.h"
#include "core/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace voltammetry {

namespace {

    constexpr double fRT = faraday / (gasconstant * temperature); // 1/V, 39.61 at 293 K

    // v to the nearest multiple of 0.00001, halves away from zero.
    double round5(double v)
    {
        return std::round(v * 100000.0) / 100000.0;
    }

    bool finite(std::initializer_list<double> values)
    {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    }

    // A result small enough to be stored and drawn (false for NaN).
    bool storable(double v)
    {
        return std::abs(v) <= double(largest);
    }

    // The expanding grid: x0 = 0, cells h0, h0 g, h0 g^2, ... up to depth L.
    // The first cell resolves the diffusion layer of one time step (and the
    // reaction layer of the fastest decay). The peak current's error from
    // the grid grows with the square of g - 1: 0.2 % at growth 1.2, 0.05 %
    // at 1.1, which keeps about 60 points.
    std::vector<double> makegrid(double L, double h0)
    {
        constexpr int maxcells = 400;
        double g = 1.1;
        int cells = int(std::ceil(std::log1p(L * (g - 1) / h0) / std::log(g)));
        cells = std::max(cells, 8);
        if (cells > maxcells) {
            // An extreme decay rate: keep the cell count and let the cells grow
            // faster, so that the fine first cell still reaches the depth.
            cells = maxcells;
            double lo = 1.0, hi = 10.0;
            for (int i = 0; i < 100; ++i) {
                const double mid = (lo + hi) / 2;
                (h0 * (std::pow(mid, cells) - 1) / (mid - 1) < L ? lo : hi) = mid;
            }
            g = hi;
        }
        // Scale the first cell so that the last point lies exactly at L.
        h0 = L * (g - 1) / (std::pow(g, cells) - 1);
        std::vector<double> x(size_t(cells) + 1);
        double h = h0;
        for (int i = 1; i <= cells; ++i) {
            x[size_t(i)] = x[size_t(i) - 1] + h;
            h *= g;
        }
        x.back() = L;
        return x;
    }

    // Butler-Volmer rates of one couple at potential E, scaled by exp(-|theta|/2)
    // so that neither overflows for any potential:
    //   theta = n F (E - E°) / (R T)
    //   kox = ke exp((1 - alpha) theta) = scaledox / scale
    //   kred = ke exp(-alpha theta) = scaledred / scale
    struct Rates {
        double ox = 0, red = 0, scale = 1;
    };

    Rates rates(const Couple& c, double E)
    {
        Rates r;
        if (!c.active)
            return r;
        const double theta = c.n * fRT * (E - c.estandard);
        const double m = std::abs(theta) / 2;
        r.ox = c.ke * std::exp((1 - transfer) * theta - m);
        r.red = c.ke * std::exp(-transfer * theta - m);
        r.scale = std::exp(-m);
        return r;
    }

} // namespace

int stepcountfor(int resolution)
{
    return 200 * std::clamp(resolution, 0, 4) + 200;
}

Params readparams(const std::array<QString, 17>& f, int resolution)
{
    Params p;
    const auto single = [&f](int i) { return float(numtext::val(f[size_t(i)])); };
    // Inputs are held in single precision, as typed numbers are everywhere.
    // A couple without an E° stands aside: above (couple 1) or below
    // (couple 2) any usable potential, so that the start case follows the
    // other couple. One without an n carries no current, but its typed E°
    // still decides which species fills the bulk.
    const bool on1 = !f[1].isEmpty() && !f[2].isEmpty();
    const bool on2 = !f[3].isEmpty() && !f[4].isEmpty();
    Couple c1 { f[1].isEmpty() ? 12.0 : double(single(1)), double(single(2)), double(single(8)),
        double(single(9)), on1 };
    Couple c2 { f[3].isEmpty() ? -12.0 : double(single(3)), double(single(4)), double(single(10)),
        double(single(11)), on2 };
    // Couple 1 is the one reduced first.
    if (c2.estandard > c1.estandard)
        std::swap(c1, c2);
    p.c1 = c1;
    p.c2 = c2;
    p.conc = single(5);
    p.area = single(6);
    p.diff = single(7);
    p.rate = single(12);
    p.initial = single(13);
    p.upper = single(14);
    p.lower = single(15);
    p.falling = f[16] == QLatin1String("falling");
    p.samelimits = f[14] == f[15];
    p.stepcount = stepcountfor(resolution);
    return p;
}

std::shared_ptr<const Run> simulate(const Params& p)
{
    auto run = std::make_shared<Run>();
    Run& r = *run;
    const int N = std::max(p.stepcount, profilestep);
    r.stepcount = N;
    r.bulk = float(p.conc);
    r.time.assign(size_t(N) + 1, 0.0f);
    r.volts.assign(size_t(N) + 1, 0.0f);
    r.current.assign(size_t(N) + 1, 0.0f);
    r.volts[0] = std::isfinite(p.initial) ? p.initial : 0.0f;

    // ---- Start case: which species fills the bulk ----
    const double e0 = p.initial;
    if (e0 >= p.c1.estandard && e0 >= p.c2.estandard)
        r.startcase = 0;
    else if (e0 >= p.c2.estandard)
        r.startcase = p.falling ? 1 : 2;
    else
        r.startcase = 3;

    // ---- Inputs the scheme cannot take ----
    const double span = double(p.upper) - double(p.lower);
    // A refused series keeps only its start: time 0 at the initial potential.
    const auto refuse = [&](Refusal why) {
        r.refusal = why;
        std::fill(r.time.begin(), r.time.end(), 0.0f);
        std::fill(r.volts.begin() + 1, r.volts.end(), 0.0f);
        std::fill(r.current.begin(), r.current.end(), 0.0f);
        r.distance.clear();
        for (auto& g : r.profiles)
            g.clear();
        r.sweeptime = 0;
        return run;
    };
    if (!finite({ p.c1.estandard, p.c1.n, p.c1.ke, p.c1.kc, p.c2.estandard, p.c2.n, p.c2.ke,
            p.c2.kc, p.conc, p.area, p.diff, p.rate, p.initial, p.upper, p.lower }))
        return refuse(Refusal::NotFinite);
    if (!(p.rate > 0))
        return refuse(Refusal::ScanRate);
    if (p.samelimits || !(span > 0))
        return refuse(Refusal::Limits);
    if (p.initial > p.upper + 0.0001 || p.initial < p.lower - 0.0001)
        return refuse(Refusal::Initial);
    if (!(p.diff > 0))
        return refuse(Refusal::Diffusion);
    if (!(p.conc > 0))
        return refuse(Refusal::Concentration);
    if (p.c1.ke < 0 || p.c1.kc < 0 || p.c2.ke < 0 || p.c2.kc < 0)
        return refuse(Refusal::Rates);

    const double sweeptime = 2 * span / p.rate; // s
    const double dt = sweeptime / N; // s, one step per output
    // The potential step of the programme, V.
    const float estep = float(2.0f * (p.upper - p.lower) / float(N));
    // Each output step is taken in substeps of at most 3.4 mV: at the
    // default resolution the programme moves 10 mV (0.4 RT/F) per step, too
    // coarse for the wave's exponential, and the time error put the peaks
    // up to 1 % high; three substeps bring it below 0.1 %. (A NaN or an
    // infinite step is refused at the first step.)
    constexpr double maxsubstep = 0.0034; // V
    constexpr int maxsubsteps = 8;
    const double substeps = std::abs(double(estep)) / maxsubstep;
    const int sub = substeps > 1 ? int(std::min(std::ceil(substeps), double(maxsubsteps))) : 1;
    const double tau = dt / sub; // s, one substep
    // A sweep so fast that its time is 0 in single precision (a scan rate
    // near the single limit) is as far out of reach as a huge one.
    if (!finite({ sweeptime * 100000.0, dt }) || !(dt > 0) || !storable(sweeptime)
        || !(float(sweeptime) > 0))
        return refuse(Refusal::NotFinite);
    r.sweeptime = float(sweeptime);

    // ---- Bulk values, decay rates and electrode weights by start case ----
    // The bulk species does not decay; the species the couples make do:
    // kc1 the product of couple 1, kc2 the product of couple 2, in either
    // direction. The intermediate's two grids take both fluxes, except in
    // the cases that start from it, where each sees one couple only.
    const double C = p.conc, kc1 = p.c1.kc, kc2 = p.c2.kc;
    std::array<double, 4> bulk {}, decay {};
    switch (r.startcase) {
    case 0:
        bulk = { C, 0, 0, 0 };
        decay = { 0, kc1, kc1, kc2 };
        break;
    case 1:
    case 2:
        bulk = { 0, C, C, 0 };
        decay = { kc1, 0, 0, kc2 };
        break;
    default:
        bulk = { 0, 0, 0, C };
        decay = { kc1, kc2, kc2, 0 };
        break;
    }
    // Source of each grid at the electrode = wa w1 + wb w2, where w1, w2
    // (mol/L cm/s) are the net oxidation fluxes of the two couples.
    const std::array<double, 4> wa { 1, r.startcase == 1 ? 0.0 : -1.0, -1, 0 };
    const std::array<double, 4> wb { 0, 1, r.startcase == 2 ? 0.0 : 1.0, -1 };

    // ---- Grid ----
    const double D = p.diff;
    const double depth = 6 * std::sqrt(D * sweeptime);
    double h0 = 0.1 * std::sqrt(D * tau);
    const double kmax = *std::max_element(decay.begin(), decay.end());
    if (kmax > 0)
        h0 = std::min(h0, 0.1 * std::sqrt(D / kmax));
    if (!finite({ depth, h0 }) || !(h0 > 0))
        return refuse(Refusal::NotFinite);
    const std::vector<double> x = makegrid(depth, h0);
    // The distances are stored in single precision: they must still rise
    // there (a grid of a sweep of 1e-60 s would collapse to 0).
    for (size_t i = 1; i < x.size(); ++i)
        if (!(float(x[i]) > float(x[i - 1])))
            return refuse(Refusal::NotFinite);
    const int last = int(x.size()) - 1; // the point that holds the bulk value
    const int P = last + 1;
    r.distance.assign(x.begin(), x.end());

    // Finite volumes: point i stands for the cell between the midpoints
    // around it (half a cell at the electrode), so that
    //   vol_i dC_i/dt = D (C_i+1 - C_i)/h_i - D (C_i - C_i-1)/h_i-1 - k vol_i C_i
    // and at the electrode the source term replaces the missing left flux.
    // The sum over the cells of vol_i C_i is the amount per unit area, kept
    // exactly by the scheme.
    const size_t cells = size_t(last);
    std::vector<double> h(cells), vol(cells), left(cells), right(cells);
    for (int i = 0; i < last; ++i)
        h[size_t(i)] = x[size_t(i) + 1] - x[size_t(i)];
    for (int i = 0; i < last; ++i) {
        vol[size_t(i)] = (i == 0 ? 0.0 : h[size_t(i) - 1] / 2) + h[size_t(i)] / 2;
        left[size_t(i)] = i == 0 ? 0.0 : D / h[size_t(i) - 1];
        right[size_t(i)] = D / h[size_t(i)];
    }

    const int profiles = N / profilestep + 1;
    for (int g = 0; g < 4; ++g)
        r.profiles[size_t(g)].assign(size_t(profiles) * size_t(P), float(bulk[size_t(g)]));

    // ---- Time stepping ----
    // BDF2, (3 C^j - 4 C^j-1 + C^j-2) / (2 tau) = L C^j over the substeps,
    // after one backward Euler substep; implicit in the diffusion, the decay and the electrode
    // kinetics, so any rate constant is stable. Each grid is one tridiagonal
    // system; the elimination runs from the bulk end towards the electrode,
    // which leaves C_0 = p + q S with S the electrode source; the two
    // couples' fluxes then follow from a 2 x 2 system, and the back
    // substitution runs outwards.
    std::array<std::vector<double>, 4> now, prev, prev2;
    for (int g = 0; g < 4; ++g) {
        now[size_t(g)].assign(size_t(P), bulk[size_t(g)]);
        prev[size_t(g)] = now[size_t(g)];
        prev2[size_t(g)] = now[size_t(g)];
    }
    std::array<std::vector<double>, 4> q, den;
    for (auto& v : q)
        v.resize(size_t(last));
    for (auto& v : den)
        v.resize(size_t(last));
    // Coefficients of the elimination for the leading term c0 (1/tau for
    // Euler, 1.5/tau for BDF2): only they depend on it.
    const auto eliminate = [&](double c0) {
        for (int g = 0; g < 4; ++g) {
            double qnext = 0; // q of the point to the right
            for (int i = last - 1; i >= 0; --i) {
                const double diag
                    = vol[size_t(i)] * (c0 + decay[size_t(g)]) + left[size_t(i)] + right[size_t(i)];
                const double d = diag - right[size_t(i)] * qnext;
                den[size_t(g)][size_t(i)] = d;
                q[size_t(g)][size_t(i)] = (i == 0 ? 1.0 : left[size_t(i)]) / d;
                qnext = q[size_t(g)][size_t(i)];
            }
        }
    };

    const double nFA1 = p.c1.n * faraday * p.area, nFA2 = p.c2.n * faraday * p.area;
    int direction = p.falling ? -1 : 1;
    double t = 0;
    float E = p.initial;
    std::array<double, 4> pp {};
    std::vector<double> pv(cells);
    float Eprev = E; // the potential of the previous output step
    int substep = 0; // substeps taken
    double w1 = 0, w2 = 0; // fluxes of the last substep
    // One substep to the potential Ej.
    const auto advance = [&](double Ej) {
        ++substep;
        const bool bdf2 = substep >= 2;
        if (substep <= 2)
            eliminate(bdf2 ? 1.5 / tau : 1.0 / tau);
        for (int g = 0; g < 4; ++g) {
            const auto& c1 = prev[size_t(g)];
            const auto& c2 = prev2[size_t(g)];
            const auto& dg = den[size_t(g)];
            double pnext = bulk[size_t(g)]; // the fixed bulk point
            for (int i = last - 1; i >= 0; --i) {
                const double past
                    = bdf2 ? (2 * c1[size_t(i)] - 0.5 * c2[size_t(i)]) / tau : c1[size_t(i)] / tau;
                double rhs = vol[size_t(i)] * past;
                // The bulk point enters as a known value; inner points
                // through their elimination C_i+1 = p_i+1 + q_i+1 C_i.
                rhs += right[size_t(i)] * pnext;
                pv[size_t(i)] = rhs / dg[size_t(i)];
                pnext = pv[size_t(i)];
            }
            pp[size_t(g)] = pv[0];
            // Keep p for the back substitution in the grid's own row.
            std::copy(pv.begin(), pv.end(), now[size_t(g)].begin());
        }

        // Electrode: C_g,0 = p_g + q_g S_g, S_g = wa_g w1 + wb_g w2, and
        //   w1 = kox1 I_0 - kred1 O_0,  w2 = kox2 R_0 - kred2 I'_0,
        // each row multiplied by its couple's scale against overflow.
        const Rates a = rates(p.c1, Ej), b = rates(p.c2, Ej);
        const double q0 = q[0][0], q1 = q[1][0], q2 = q[2][0], q3 = q[3][0];
        const double a11 = a.scale + a.ox * q2 * (-wa[2]) + a.red * q0 * wa[0];
        const double a12 = -a.ox * q2 * wb[2] + a.red * q0 * wb[0];
        const double r1 = a.ox * pp[2] - a.red * pp[0];
        const double a21 = -b.ox * q3 * wa[3] + b.red * q1 * wa[1];
        const double a22 = b.scale - b.ox * q3 * wb[3] + b.red * q1 * wb[1];
        const double r2 = b.ox * pp[3] - b.red * pp[1];
        const double det = a11 * a22 - a12 * a21;
        w1 = 0;
        w2 = 0;
        if (det != 0 && std::isfinite(det)) {
            w1 = (r1 * a22 - a12 * r2) / det;
            w2 = (a11 * r2 - a21 * r1) / det;
        }

        for (int g = 0; g < 4; ++g) {
            auto& c = now[size_t(g)];
            const auto& qg = q[size_t(g)];
            double v = c[0] + qg[0] * (wa[size_t(g)] * w1 + wb[size_t(g)] * w2);
            c[0] = v;
            for (int i = 1; i < last; ++i) {
                v = c[size_t(i)] + qg[size_t(i)] * v;
                c[size_t(i)] = v;
            }
            c[size_t(last)] = bulk[size_t(g)];
            prev2[size_t(g)].swap(prev[size_t(g)]);
            prev[size_t(g)] = c;
        }
    };

    for (int k = 1; k <= N; ++k) {
        // The potential programme: turn at a limit, steps of 2 (upper -
        // lower) / N, times and potentials to five decimals.
        t = double(float(round5(t + dt)));
        if (E >= p.upper)
            direction = -1;
        else if (E <= p.lower)
            direction = 1;
        E = float(round5(double(E) + direction * double(estep)));
        r.time[size_t(k)] = float(t);
        r.volts[size_t(k)] = E;

        // Between two output steps the potential runs linearly.
        for (int j = 1; j <= sub; ++j)
            advance(double(Eprev) + (double(E) - double(Eprev)) * j / sub);
        Eprev = E;

        // i = -n1 F A w1 - n2 F A w2; F A w is in mA with C in mol/L, so the
        // factor 1000 gives µA.
        const double current = 1000.0 * (-nFA1 * w1 - nFA2 * w2);
        if (!storable(current) || !storable(E) || !storable(t))
            return refuse(Refusal::NotFinite);
        r.current[size_t(k)] = float(current);
        if (k % profilestep == 0) {
            const size_t row = size_t(k / profilestep) * size_t(P);
            for (int g = 0; g < 4; ++g)
                for (int i = 0; i < P; ++i) {
                    const double c = now[size_t(g)][size_t(i)];
                    if (!storable(c))
                        return refuse(Refusal::NotFinite);
                    r.profiles[size_t(g)][row + size_t(i)] = float(c);
                }
        }
    }
    return run;
}

namespace {

    struct CacheEntry {
        std::array<QString, 17> texts;
        int resolution = -1;
        std::shared_ptr<const Run> run;
    };

    std::array<CacheEntry, maxseries + 1> cache;

} // namespace

std::shared_ptr<const Run> series(const Module1& m, int s)
{
    s = std::clamp(s, 1, maxseries);
    std::array<QString, 17> texts;
    for (int i = 1; i <= 16; ++i)
        texts[size_t(i)] = m.cvparams(i, s);
    CacheEntry& e = cache[size_t(s)];
    if (!e.run || e.resolution != m.resolution || e.texts != texts) {
        e.texts = texts;
        e.resolution = m.resolution;
        e.run = simulate(readparams(texts, m.resolution));
    }
    return e.run;
}

std::shared_ptr<const Run> series(int s)
{
    return series(M, s);
}

} // namespace voltammetry

namespace voltammetry {

DataList DataList::current()
{
    DataList list;
    const int count = std::clamp(M.seriescount, 0, maxseries);
    for (int s = 1; s <= count; ++s) {
        if (M.cvplot >= 2 && s != M.editseries)
            continue;
        Block b { s, list.m_rows, series(s) };
        list.m_rows += 2 + (b.run->simulated() ? b.run->stepcount : 0);
        list.m_blocks.push_back(std::move(b));
    }
    return list;
}

QString DataList::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= columns)
        return QString();
    const auto it = std::upper_bound(
        m_blocks.begin(), m_blocks.end(), row, [](int r, const Block& b) { return r < b.first; });
    const Block& b = *(it - 1);
    const int k = row - b.first - 1; // -1 the heading, 0 the start
    if (k < 0) {
        static const char* const heading[] = { "Index", "Seconds", "Applied volts", "Microamps" };
        return column == 0 ? QStringLiteral("Index") + QString::number(b.series)
                           : QString::fromLatin1(heading[column]);
    }
    switch (column) {
    case 0:
        return QString::number(k);
    case 1:
        return numtext::str(b.run->time[size_t(k)]);
    case 2:
        return numtext::str(b.run->volts[size_t(k)]);
    default:
        return k == 0 ? QString() : numtext::str(b.run->current[size_t(k)]);
    }
}

QString DataList::text() const
{
    QString out;
    out.reserve(m_rows * 40);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c)
                out += u'\t';
            out += cell(r, c);
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

} // namespace voltammetry
