#pragma once

#include "core/activity.h"

#include <QString>

struct Module1;

// Equilibrium fractions of one series at one point.

#ifndef VEMRA_READ_ONLY_MODEL
// The routines of the shared model write its work tables (alpha, delta,
// redoxfrac and the sums), which the caller reads right after the call.
// Call davies(series) first for the acid and metal-ligand routines. Where a
// series asks for activity corrections with a charge beyond the coefficient
// table, the terms are corrected up to that charge, which is then reported,
// and the series' corrections are switched off.

// Acid fractions at [H+] = h mol/L: M.alpha(0..n), M.dissociationsum,
// M.protonslost(series).
void dissociation(float h, int series);

// Metal-ligand fractions at free ligand [L] = L mol/L: M.delta(0..n),
// M.formationsum, M.ligandsgained(series).
void complexation(float L, int series);
#endif

// The fractions of one series at many points, worked from a model that is
// only read: the constants, charges and activity coefficients are read once,
// when it is made; at() works the fractions at one point into the object,
// which holds them until its next call. Where the series asks for activity
// corrections with a charge beyond the coefficient table, the fractions are
// worked without corrections and notice() says what the calculators say
// then (shown once the paint that asked is over); it is empty otherwise.

// Acid fractions at [H+] = h mol/L: alpha(0..count()), their denominator
// sum() and the mean protons lost.
class SeriesDissociation {
public:
    SeriesDissociation(const Module1& m, int series, const Gamma& gamma);
    void at(float h) const;
    int count() const { return m_n; }
    double alpha(int i) const { return m_alpha[i]; }
    double sum() const { return m_sum; }
    float protonslost() const { return m_lost; }
    const QString& notice() const { return m_notice; }

private:
    int m_n;
    int m_z0;
    int m_spectator;
    bool m_corrected = false;
    double m_ka[7] {};
    // gamma(|z0 - i + 1|), gamma(1), gamma(|z0 - i|)
    double m_gup[7] {};
    double m_g1 = 1.0;
    double m_gdown[7] {};
    QString m_notice;
    mutable double m_alpha[7] { 1.0 };
    mutable double m_sum = 1.0;
    mutable float m_lost = 0.0f;
};

// Metal-ligand fractions at free ligand [L] = L mol/L: delta(0..count()),
// their denominator sum() (side factor + complex terms) and the mean
// ligands bound.
class SeriesComplexation {
public:
    SeriesComplexation(const Module1& m, int series, const Gamma& gamma);
    void at(float L) const;
    int count() const { return m_n; }
    double delta(int i) const { return m_delta[i]; }
    double sum() const { return m_sum; }
    float ligandsgained() const { return m_gained; }
    const QString& notice() const { return m_notice; }

private:
    int m_n;
    bool m_corrected = false;
    double m_side = 1.0;
    double m_kf[7] {};
    // gamma(|zL|)^i, gamma(|zM|), gamma(|zM + i zL|)
    double m_gl[7] {};
    double m_gm = 1.0;
    double m_gc[7] {};
    QString m_notice;
    mutable double m_delta[7] { 1.0 };
    mutable double m_sum = 1.0;
    mutable float m_gained = 0.0f;
};

#ifndef VEMRA_READ_ONLY_MODEL
// Fractions of the oxidation states of a redox species series at potential
// E (volts): M.redoxfrac(0 .. nsteps - firstsolid), lowest state first.
void redoxfractions(float E, int series);

// The same for a redox titration: the reductant's chain in redoxfrac(0..3),
// the oxidant's in redoxfrac(4..7).
void titrationfractions(float E, int series);

#endif

// Nernst slope at 25 degrees C, volts per decade.
constexpr double nernstslope = 0.05916;
