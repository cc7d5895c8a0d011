#include "core/fractions.h"

#include "core/hooks.h"
#include "core/module1.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Clamp a count read from the tables into what the work tables can hold.
int clampcount(int n, int hi)
{
    return std::clamp(n, 0, hi);
}

// A ratio or term that overflowed double would turn every fraction into
// NaN (inf / inf); the largest finite value keeps the sum ordered instead.
double boundedvalue(double v)
{
    if (std::isnan(v))
        return 0.0;
    if (std::isinf(v))
        return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return v;
}

// Charges are summed in long long: a charge typed as a huge number reads as
// the int limit, and its sums must not overflow.
bool chargeOutside(long long z)
{
    return std::abs(z) > 10;
}

// The terms alpha[0..n], summing to sum, as fractions into the model, with
// the mean number of protons lost from the acid of charge z0 (less the
// spectator ions' charge).
void storealphas(double* alpha, int n, double sum, int z0, int spectator, int series)
{
    M.dissociationsum = sum;
    float lost = float(-double(spectator));
    for (int i = 0; i <= n; ++i) {
        alpha[i] = alpha[i] / sum;
        M.alpha(i) = alpha[i];
        lost = float(double(lost) + alpha[i] * (double(i) - double(z0)));
    }
    M.protonslost(series) = lost;
}

// The terms delta[0..n], summing to sum, as fractions into the model, with
// the mean number of ligands bound.
void storedeltas(double* delta, int n, double sum, int series)
{
    M.formationsum = sum;
    float gained = 0.0f;
    for (int i = 0; i <= n; ++i) {
        delta[i] = delta[i] / sum;
        M.delta(i) = delta[i];
        gained = float(double(gained) + delta[i] * i);
    }
    M.ligandsgained(series) = gained;
}

} // namespace

namespace {

// dissociation where activity corrections are asked for and a charge lies
// beyond the coefficient table: the terms are corrected up to that charge,
// which is then reported, and the corrections turned off for the series.
void dissociationBeyondTable(float h, int series)
{
    const int z0 = M.protonatedcharge(series);
    const int n = clampcount(M.nsteps(series), 6);
    double alpha[7] = { 1.0 };
    double sum = 1.0;
    const bool hvalid = h > 0.0f && std::isfinite(h);
    for (int i = 1; i <= n; ++i) {
        double term = 0.0;
        if (hvalid) {
            term = 1.0;
            for (int j = 1; j <= i; ++j) {
                term = (double(M.ka(j, series)) * term) / double(h);
                if (M.activity(series) == 1) {
                    if (chargeOutside(z0 - (long long)j) || chargeOutside(z0 - (long long)j + 1)) {
                        hooks::message(
                            QStringLiteral("Ion charges are too large for activity corrections!"));
                        M.activity(series) = 0;
                    } else {
                        term = double(M.gamma(std::abs(z0 - j + 1)))
                            * ((term / double(M.gamma(1))) / double(M.gamma(std::abs(z0 - j))));
                    }
                }
            }
        }
        alpha[i] = boundedvalue(term);
        sum = boundedvalue(sum + alpha[i]);
    }
    storealphas(alpha, n, sum, z0, M.spectatorcharge(series), series);
}

// complexation where activity corrections are asked for and a charge lies
// beyond the coefficient table: the terms are corrected up to that complex,
// which is then reported, and the corrections turned off for the series.
void complexationBeyondTable(float L, int series, double side)
{
    const int zM = M.metalcharge(series);
    const int zL = M.ligandcharge(series);
    const int n = clampcount(M.nsteps(series), 6);
    double delta[7] = { 1.0 };
    double sum = side;
    const double Ld = (std::isfinite(L) && L >= 0.0f) ? double(L) : 0.0;
    double product = 1.0;
    for (int i = 1; i <= n; ++i) {
        product = (M.kf(i, series) * product) * Ld;
        double term = product;
        if (M.activity(series) == 1) {
            const long long zc = (long long)zM + (long long)i * zL;
            // The single charges index the table too: a data set stored
            // without the dialog's check is treated like a complex whose
            // charge is too large.
            if (chargeOutside(zc) || chargeOutside(zM) || chargeOutside(zL)) {
                hooks::message(QStringLiteral("ML") + QString::number(i)
                    + QStringLiteral(" complex charge of ") + QString::number(zc)
                    + QStringLiteral(" is too large for activity corrections!"));
                M.activity(series) = 0;
            } else {
                term = (std::pow(double(M.gamma(std::abs(zL))), i)
                           * (double(M.gamma(std::abs(zM))) * term))
                    / double(M.gamma(std::abs(zc)));
            }
        }
        delta[i] = boundedvalue(term);
        sum = boundedvalue(sum + delta[i]);
    }
    storedeltas(delta, n, sum, series);
}

} // namespace

namespace {

// The coefficients the shared model's table holds (davies' last call).
Gamma tablegamma()
{
    Gamma gamma;
    for (std::size_t z = 0; z < gamma.size(); ++z)
        gamma[z] = M.gamma(static_cast<long long>(z));
    return gamma;
}

} // namespace

void dissociation(float h, int series)
{
    const SeriesDissociation fractions(M, series, tablegamma());
    if (!fractions.notice().isEmpty()) {
        dissociationBeyondTable(h, series);
        return;
    }
    fractions.at(h);
    M.dissociationsum = fractions.sum();
    for (int i = 0; i <= fractions.count(); ++i)
        M.alpha(i) = fractions.alpha(i);
    M.protonslost(series) = fractions.protonslost();
}

void complexation(float L, int series)
{
    const SeriesComplexation fractions(M, series, tablegamma());
    if (!fractions.notice().isEmpty()) {
        double side = M.sidefactor(series);
        if (!(side > 0.0) || !std::isfinite(side))
            side = 1.0;
        complexationBeyondTable(L, series, side);
        return;
    }
    fractions.at(L);
    M.formationsum = fractions.sum();
    for (int i = 0; i <= fractions.count(); ++i)
        M.delta(i) = fractions.delta(i);
    M.ligandsgained(series) = fractions.ligandsgained();
}

SeriesDissociation::SeriesDissociation(const Module1& m, int series, const Gamma& gamma)
    : m_n(clampcount(m.nsteps(series), 6))
    , m_z0(m.protonatedcharge(series))
    , m_spectator(m.spectatorcharge(series))
{
    m_corrected = m.activity(series) == 1;
    m_g1 = double(gamma[1]);
    for (int i = 1; i <= m_n; ++i) {
        m_ka[i] = double(m.ka(i, series));
        if (!m_corrected)
            continue;
        if (chargeOutside(m_z0 - (long long)i) || chargeOutside(m_z0 - (long long)i + 1)) {
            m_notice = QStringLiteral("Ion charges are too large for activity corrections!");
            continue;
        }
        m_gup[i] = double(gamma[std::size_t(std::abs(m_z0 - i + 1))]);
        m_gdown[i] = double(gamma[std::size_t(std::abs(m_z0 - i))]);
    }
    if (!m_notice.isEmpty())
        m_corrected = false;
}

void SeriesDissociation::at(float h) const
{
    // alpha_i = (K'1 ... K'i / h^i) / (1 + sum_j K'1 ... K'j / h^j), h = [H+]
    // mol/L, K'j = Kaj gamma(|z0-j+1|) / (gamma(1) gamma(|z0-j|)) with
    // corrections on; each term carried from the one before. [H+] must be
    // positive and finite; without it the fractions are undefined, and the
    // answer is the fully protonated acid (alpha_0 = 1), the limit h ->
    // infinity, so the tables stay numbers.
    double* alpha = m_alpha;
    alpha[0] = 1.0;
    double sum = 1.0;
    const bool hvalid = h > 0.0f && std::isfinite(h);
    double carried = 1.0;
    for (int i = 1; i <= m_n; ++i) {
        double term = 0.0;
        if (hvalid) {
            carried = (m_ka[i] * carried) / double(h);
            if (m_corrected)
                carried = m_gup[i] * ((carried / m_g1) / m_gdown[i]);
            term = carried;
        }
        alpha[i] = boundedvalue(term);
        sum = boundedvalue(sum + alpha[i]);
    }
    // The mean protons lost per formula unit, less the spectator ions' charge.
    float lost = float(-double(m_spectator));
    for (int i = 0; i <= m_n; ++i) {
        alpha[i] = alpha[i] / sum;
        lost = float(double(lost) + alpha[i] * (double(i) - double(m_z0)));
    }
    m_sum = sum;
    m_lost = lost;
}

SeriesComplexation::SeriesComplexation(const Module1& m, int series, const Gamma& gamma)
    : m_n(clampcount(m.nsteps(series), 6))
{
    const long long zM = m.metalcharge(series);
    const long long zL = m.ligandcharge(series);
    // The side-reaction factor stands in for the free metal's own term 1; a
    // factor that is not a positive number would make every fraction NaN or
    // negative, so such a data set computes as "no side reaction".
    m_side = m.sidefactor(series);
    if (!(m_side > 0.0) || !std::isfinite(m_side))
        m_side = 1.0;
    m_corrected = m.activity(series) == 1;
    for (int i = 1; i <= m_n; ++i) {
        m_kf[i] = m.kf(i, series);
        const long long zc = zM + i * zL;
        if (!m_corrected)
            continue;
        if (chargeOutside(zc) || chargeOutside(zM) || chargeOutside(zL)) {
            // The first complex beyond the table names the charge.
            if (m_notice.isEmpty())
                m_notice = QStringLiteral("ML") + QString::number(i)
                    + QStringLiteral(" complex charge of ") + QString::number(zc)
                    + QStringLiteral(" is too large for activity corrections!");
            continue;
        }
        m_gl[i] = std::pow(double(gamma[std::size_t(std::abs(zL))]), i);
        m_gm = double(gamma[std::size_t(std::abs(zM))]);
        m_gc[i] = double(gamma[std::size_t(std::abs(zc))]);
    }
    if (!m_notice.isEmpty())
        m_corrected = false;
}

void SeriesComplexation::at(float L) const
{
    // delta_i = beta_i [L]^i (gamma_M gamma_L^i / gamma_MLi) / (side + sum_j
    // beta_j [L]^j ...), beta_i = K1 ... Ki carried from one complex to the
    // next; a free ligand concentration that is not a number means no ligand.
    double* delta = m_delta;
    delta[0] = 1.0;
    double sum = m_side;
    const double Ld = (std::isfinite(L) && L >= 0.0f) ? double(L) : 0.0;
    double product = 1.0;
    for (int i = 1; i <= m_n; ++i) {
        product = (m_kf[i] * product) * Ld;
        double term = product;
        if (m_corrected)
            term = (m_gl[i] * (m_gm * term)) / m_gc[i];
        delta[i] = boundedvalue(term);
        sum = boundedvalue(sum + delta[i]);
    }
    float gained = 0.0f;
    for (int i = 0; i <= m_n; ++i) {
        delta[i] = delta[i] / sum;
        gained = float(double(gained) + delta[i] * i);
    }
    m_sum = sum;
    m_gained = gained;
}

namespace {

// log10 of [Ox]/[Red] for one half reaction Ox + m H+ + n e- -> Red at
// potential E: (E - E0) n / 0.05916 + pH m, E and E0 in volts.
double logratio(float E, float E0, float n, float m, float pH)
{
    const float en = (E - E0) * n;
    const float pm = pH * m;
    const double x = double(en) / nernstslope + double(pm);
    return std::isfinite(x) ? x : (std::isnan(x) ? 0.0 : x);
}

// Fills redoxfrac(first .. first + k) from the logarithms of the chained
// ratios. Working with logarithms and scaling by the largest term gives the
// same fractions as multiplying the ratios out, but a many-electron chain at
// a far potential (10^400 and beyond) no longer overflows into NaN.
void chainfractions(int first, int k, const double* logterm)
{
    double top = logterm[0];
    for (int i = 1; i <= k; ++i)
        top = std::max(top, logterm[i]);
    if (!std::isfinite(top)) {
        // Only reachable with an infinite potential: the whole is in the
        // state the chain tends to.
        for (int i = 0; i <= k; ++i)
            M.redoxfrac(first + i) = (logterm[i] == top) ? 1.0 : 0.0;
        return;
    }
    // 10^d for d = logterm - top <= 0 (k <= 7). The plots call this at every
    // point of a dense grid: the largest term is exactly 1, and a state more
    // than 340 decades below it rounds to exactly 0, so neither needs a
    // power; the others are e^(d ln 10), which costs half of pow and is good
    // to a few parts in 1e14 (d ln 10 rounds to 1e-16 of itself).
    constexpr double ln10 = 2.302585092994045684;
    double term[8];
    double sum = 0.0;
    for (int i = 0; i <= k; ++i) {
        const double d = logterm[i] - top;
        term[i] = d == 0.0 ? 1.0 : d < -340.0 ? 0.0 : std::exp(d * ln10);
        sum += term[i];
    }
    for (int i = 0; i <= k; ++i)
        M.redoxfrac(first + i) = term[i] / sum;
}

} // namespace

void redoxfractions(float E, int series)
{
    // redoxfrac_0 = 1, redoxfrac_i = redoxfrac_(i-1) [Ox]/[Red] of row s+i,
    // normalised to a sum of 1; s = 1 skips a solid lowest state.
    const int s = std::clamp(M.firstsolid(series), 0, 1);
    // At most 8 states fit the work table, and rows stop at 9.
    const int k = std::clamp(
        std::clamp(M.nsteps(series), 0, 9) - s, 0, std::min(7, int(M.redoxnum.upper(1)) - s));
    const float pH = M.ph(series);
    double logterm[8] = { 0.0 };
    for (int i = 1; i <= k; ++i) {
        const int row = s + i;
        logterm[i] = logterm[i - 1]
            + logratio(E, M.redoxnum(0, row, series), M.redoxnum(1, row, series),
                M.redoxnum(2, row, series), pH);
    }
    chainfractions(0, k, logterm);
}

void titrationfractions(float E, int series)
{
    const int s = std::clamp(M.firstsolid(series), 0, 1);
    // The reductant's states live in 0..3, its rows in 1..3.
    const int k = std::clamp(std::clamp(M.nsteps(series), 0, 9) - s, 0, 3 - s);
    const float pH = M.ph(series);
    double logterm[4] = { 0.0 };
    for (int i = 1; i <= k; ++i) {
        const int row = s + i;
        logterm[i] = logterm[i - 1]
            + logratio(E, M.rtitnum(0, row, series), M.rtitnum(1, row, series),
                M.rtitnum(2, row, series), pH);
    }
    chainfractions(0, k, logterm);

    // The oxidant's chain, rows 4..6, in redoxfrac(4..7); left as it was
    // when the series has no oxidant.
    const int nox = std::clamp(M.noxidant(series), 0, 3);
    if (nox >= 1) {
        double oxterm[4] = { 0.0 };
        for (int i = 1; i <= nox; ++i) {
            const int row = 3 + i;
            oxterm[i] = oxterm[i - 1]
                + logratio(E, M.rtitnum(0, row, series), M.rtitnum(1, row, series),
                    M.rtitnum(2, row, series), pH);
        }
        chainfractions(4, nox, oxterm);
    }
}
