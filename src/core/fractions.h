#pragma once

// Equilibrium fractions of one series at one point. Each routine writes the
// shared work tables of M (alpha, delta, redoxfrac and the sums), which the
// caller reads right after the call. Call davies(series) first for the acid
// and metal-ligand routines.

// Acid fractions at [H+] = h mol/L: M.alpha(0..n), M.dissociationsum,
// M.protonslost(series).
void dissociation(float h, int series);

// Metal-ligand fractions at free ligand [L] = L mol/L: M.delta(0..n),
// M.formationsum, M.ligandsgained(series).
void complexation(float L, int series);

// dissociation() for one series at many points: the constants, charges and
// activity factors are read once, when it is made (after davies), and at()
// writes the tables; dissociation(h, s) is SeriesDissociation(s).at(h).
class SeriesDissociation {
public:
    explicit SeriesDissociation(int series);
    void at(float h) const;

private:
    int m_series;
    int m_n;
    int m_z0;
    int m_spectator;
    // Activity corrections asked for with a charge beyond the coefficient
    // table: worked term by term, saying so and turning them off.
    bool m_bycall = false;
    bool m_corrected = false;
    double m_ka[7] {};
    // gamma(|z0 - i + 1|), gamma(1), gamma(|z0 - i|)
    double m_gup[7] {};
    double m_g1 = 1.0;
    double m_gdown[7] {};
};

// complexation() for one series at many points: the constants, the side
// reaction and the activity factors are read once, when it is made (after
// davies), and at() writes the tables; complexation(L, s) is
// SeriesComplexation(s).at(L).
class SeriesComplexation {
public:
    explicit SeriesComplexation(int series);
    void at(float L) const;

private:
    int m_series;
    int m_n;
    // Activity corrections asked for with a charge beyond the coefficient
    // table: worked complex by complex, saying so and turning them off.
    bool m_bycall = false;
    bool m_corrected = false;
    double m_side = 1.0;
    double m_kf[7] {};
    // gamma(|zL|)^i, gamma(|zM|), gamma(|zM + i zL|)
    double m_gl[7] {};
    double m_gm = 1.0;
    double m_gc[7] {};
};

// Fractions of the oxidation states of a redox species series at potential
// E (volts): M.redoxfrac(0 .. nsteps - firstsolid), lowest state first.
void redoxfractions(float E, int series);

// The same for a redox titration: the reductant's chain in redoxfrac(0..3),
// the oxidant's in redoxfrac(4..7).
void titrationfractions(float E, int series);

// Nernst slope at 25 degrees C, volts per decade.
constexpr double nernstslope = 0.05916;
