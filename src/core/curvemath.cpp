#include "core/curvemath.h"

#include "core/activity.h"
#include "core/chemname.h"
#include "core/fractions.h"
#include "core/module1.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double notanumber = std::numeric_limits<double>::quiet_NaN();

// Species counts as the work tables can hold them: alpha and delta run 0..6.
int acidsteps(const Module1& m, int s)
{
    return std::clamp(m.nsteps(s), 0, 6);
}

} // namespace

int pointsperunit(const Module1& m, int base)
{
    return 4 * std::clamp(m.resolution, 0, 4) + base;
}

int drawnseries(const Module1& m)
{
    return std::clamp(m.seriescount, 0, maxseries);
}

// ------------------------------------------------------------- acid-base

double acidbaserange(const Module1& m, int s)
{
    const int steps = m.nsteps(s);
    if (steps > 0)
        return double(steps) + 1.0;
    return std::abs(double(m.spectatorcharge(s))) + 1.0;
}

double fractiontitrated(const Module1& m, double h, int s, const SeriesDissociation& fractions)
{
    fractions.at(float(h));
    const double C = m.conc(s);
    const double Ct = m.titrantconc(s);
    const double D = h - m.kw(s) / h; // [H+] - [OH-], mol/L, without activity corrections
    return (double(fractions.protonslost()) - D / C) / (D / Ct + double(m.titrantkind(s)));
}

bool likewithlike(const Module1& m, int s)
{
    if (m.nsteps(s) != 0)
        return false;
    return (m.titrantkind(s) == 1 && m.spectatorcharge(s) >= 1)
        || (m.titrantkind(s) == -1 && m.spectatorcharge(s) <= -1);
}

LinePH likewithlikeph(const Module1& m, int s, double xend, bool inml)
{
    const double C = m.conc(s);
    const double Ct = m.titrantconc(s);
    const double V0 = m.volume0(s);
    const double q = std::abs(double(m.spectatorcharge(s)));
    const double Kw = m.kw(s);

    // r = V / V0, the titrant volume at the right end per volume of analyte.
    double r;
    if (inml)
        r = V0 > 0.0 ? xend / V0 : std::numeric_limits<double>::infinity();
    else
        r = xend * C / Ct; // xend equivalents of titrant: V = xend C V0 / Ct
    // [ion] = (q C V0 + Ct V) / (V0 + V) = (q C + Ct r) / (1 + r), mol/L
    const double ion = std::isinf(r) ? Ct : (q * C + Ct * r) / (1.0 + r);
    const double ion0 = q * C;

    if (m.titrantkind(s) == 1) // [OH-] from both; pH = -log(Kw / [OH-])
        return { -double(safelog10(Kw / ion0)), -double(safelog10(Kw / ion)) };
    return { -double(safelog10(ion0)), -double(safelog10(ion)) };
}

double buffercapacity(const Module1& m, const Gamma& gamma, double h, int s, double dilution)
{
    const double g1 = gamma[1];
    const double C = m.conc(s);
    const long long z0 = m.protonatedcharge(s);
    double B = m.kw(s) / g1 / g1 / h + h;
    for (int i = 1; i <= acidsteps(m, s); ++i) {
        double K = double(m.ka(i, s)) / g1;
        if (m.activity(s) == 1) {
            const long long up = std::abs(z0 - i + 1);
            const long long down = std::abs(z0 - i);
            // Charges beyond the coefficient table stay uncorrected, as in
            // dissociation (which also reports them).
            if (up <= 10 && down <= 10)
                K = K * double(gamma[std::size_t(up)]) / double(gamma[std::size_t(down)]);
        }
        B += dilution * C * K * h / ((K + h) * (K + h));
    }
    return 2.303 * B;
}

double dilution(double v0, double v)
{
    // V0 / (V0 + v): the analyte's share of the volume after v mL of titrant.
    if (!(v0 > 0.0) || !(v0 + v > 0.0))
        return 1.0;
    return v0 / (v0 + v);
}

// ---------------------------------------------------------- metal-ligand

float plrange(const Module1& m, float base)
{
    float xmax = base;
    for (int s = 1; s <= drawnseries(m); ++s) {
        const double logk = safelog10(m.kf(1, s));
        if (!std::isfinite(logk))
            continue;
        const double widened = 5.0 * std::round((logk + 4.0) / 5.0);
        xmax = std::max(xmax, float(std::min(widened, double(maxpl))));
    }
    return xmax;
}

LigandPoint ligandtitrationpoint(const Module1& m, const Gamma& gamma, double L, int s)
{
    return LigandTitration(m, s, gamma).at(L);
}

LigandTitration::LigandTitration(const Module1& m, int s, const Gamma& gamma)
    : m_complexation(m, s, gamma)
    , m_alphan(m.alphan(s))
    , m_CM(m.metalconc(s))
    , m_CL(m.ligandconc(s))
{
    if (m_CM > 0.0 && m_CL > 0.0) {
        m_logCM = std::log10(m_CM);
        m_logCL = std::log10(m_CL);
    }
}

LigandPoint LigandTitration::at(double L) const
{
    m_complexation.at(float(L));
    const double a = m_alphan;
    const double CM = m_CM;
    const double CL = m_CL;
    const double Lp = L / a; // free ligand in all its protonation forms, mol/L
    const double bound = m_complexation.ligandsgained();
    const double x = (Lp / CM + bound) / (1.0 - Lp / CL);

    // [M] = delta0 CM V0 / (V0 + V), V / V0 = CM x / CL. Summed in logarithms
    // so that a free metal too small for a double lies far above the axis
    // instead of dropping to pM 0.
    const double d0 = m_complexation.delta(0);
    const double volume = CL + CM * x;
    double pM;
    if (d0 > 0.0 && CM > 0.0 && CL > 0.0 && volume > 0.0)
        pM = -(std::log10(d0) + m_logCM + m_logCL - std::log10(volume));
    else
        pM = -double(safelog10(d0 * CM * CL / volume));
    return { x, pM };
}

double pmestimate(const Module1& m, int s, double xmax)
{
    const double CM = m.metalconc(s);
    const double CL = m.ligandconc(s);
    const double a = m.alphan(s);
    if (!(CM > 0.0) || !(CL > 0.0) || !(a > 0.0))
        return notanumber;
    // Free ligand at xmax ligands per metal if every metal carries nsteps:
    // [L] = a (xmax - n) / (xmax / CL + 1 / CM), excess ligand over total volume.
    const double n = acidsteps(m, s);
    const double Le = a * (xmax - n) / (xmax / CL + 1.0 / CM);
    return ligandtitrationpoint(m, daviesgamma(m, s), Le, s).pM;
}

float pmrange(const Module1& m, float start, double xmax)
{
    float ymax = start;
    for (int s = 1; s <= drawnseries(m); ++s) {
        const double pe = pmestimate(m, s, xmax);
        if (!(pe > 0.0) || !std::isfinite(pe))
            continue;
        const double widened = 5.0 * std::round((pe + 2.0) / 5.0);
        ymax = std::max(ymax, float(std::min(widened, double(maxpm))));
    }
    return ymax;
}

// --------------------------------------------------------- precipitation

Precipitation::Precipitation(const Module1& m, int s)
    : CA(m.conc(s))
    , CT(m.titrantconc(s))
    , Ks(m.masternum(1, 1, s))
{
}

double Precipitation::x(double T) const
{
    // Analyte precipitated = titrant precipitated, [A] = Ks / [T]:
    // CA V0 - [A](V0 + V) = CT V - [T](V0 + V), solved for x = CT V / (CA V0).
    return (CT / CA) * (Ks - CA * T - T * T) / (T * T - CT * T - Ks);
}

double Precipitation::logA(double T) const
{
    return double(safelog10(Ks / T));
}

PrecipitationPoint precipitationpoint(const Module1& m, double T, int s)
{
    const Precipitation p(m, s);
    return { p.x(T), p.logA(T) };
}

float precipitationprange(const Module1& m)
{
    double p = 0.0;
    for (int s = 1; s <= drawnseries(m); ++s) {
        const double Ks = m.masternum(1, 1, s);
        if (Ks > 0.0)
            p = std::max(p, -double(safelog10(Ks)));
    }
    p = std::ceil(p);
    return p == 0.0 ? 1.0f : float(p);
}

// ------------------------------------------------------------ master ion

RowWeight rowweight(const Module1& m, int s, int i)
{
    const double n = m.masternum(0, i, s);
    const double K = m.masternum(1, i, s);
    const double b = m.masternum(3, i, s);
    double w = n * K;
    if (b != 0.0)
        w *= std::pow(double(m.otherconc(s)), b);
    return { w, m.masternum(2, i, s) };
}

double speciesweight(const Module1& m, int s, int i, double px)
{
    const RowWeight r = rowweight(m, s, i);
    double w = r.base;
    if (r.a * px != 0.0)
        w /= std::pow(10.0, r.a * px);
    return w;
}

double specieslog(const Module1& m, int s, int i)
{
    const double K = m.masternum(1, i, s);
    const double b = m.masternum(3, i, s);
    const double Y = m.otherconc(s);
    // In logarithms, so that a small K [Y]^b does not underflow to 0 and
    // appear at log C = 0.
    if (K > 0.0 && (b == 0.0 || Y > 0.0))
        return std::log10(K) + (b != 0.0 ? b * std::log10(Y) : 0.0);
    // A row without a constant (K = 0) keeps its place on the top edge.
    return safelog10(K * (b != 0.0 ? std::pow(Y, b) : 1.0));
}

QString mastershortname(const Module1& m)
{
    const int ed = std::clamp(m.editseries, 0, maxseries);
    const QString name = m.mastername(ed) + QLatin1Char(' ');
    const int p = findany(name, QStringLiteral("+- "), 1);
    const QString shortname = name.left(std::max(0, p - 1));
    return shortname.isEmpty() ? QStringLiteral("X") : shortname;
}

// --------------------------------------------------------------- drawing

double logdepth(double total, double fraction, float ymax)
{
    const double c = total * fraction;
    if (total > 0.0 && c == 0.0)
        return std::numeric_limits<double>::infinity();
    return -double(safelog10(c)) / double(ymax);
}

bool cutatbottom(Segment& seg)
{
    const double p = seg.d1;
    const double d = seg.d2;
    if (std::isnan(p) || std::isnan(d) || !std::isfinite(seg.u1) || !std::isfinite(seg.u2))
        return false;
    if (p <= 1.0 && d <= 1.0)
        return true;
    if (d <= 1.0) { // enters from below: start at the crossing of depth 1
        seg.u1 = seg.u2 + (1.0 - d) / (p - d) * (seg.u1 - seg.u2);
        seg.d1 = 1.0;
        return true;
    }
    if (p <= 1.0) { // leaves through the bottom
        seg.u2 = seg.u1 + (1.0 - p) / (d - p) * (seg.u2 - seg.u1);
        seg.d2 = 1.0;
        return true;
    }
    return false;
}
