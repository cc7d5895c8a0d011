#pragma once

#include <QString>

#include <array>

struct Module1;

// Per-point chemistry of the redox plots (types 31-40 but 36), shared by the
// renderer and its tests. Each function reads the series tables of the model
// it is given and writes nothing.

namespace redox {

// Potentials beyond this many volts from 0 are not chemistry (E° of real
// couples lie within about +-3 V). Ranges are capped here so that a typed
// 1e30 or an infinity can never turn a grid into an endless loop.
constexpr double rangecap = 10.0;

// Oxygen line of the Pourbaix diagram: O2 + 4 H+ + 4 e- = 2 H2O, E° = 1.229 V.
constexpr double oxygene0 = 1.229;

// ---- Fractions along the dense potential grids of the plots ----

// One chain of half reactions (lowest state first), read from the series
// tables once for the many potentials of a plot. logterms gives, at every
// E, the logarithms of the chained [Ox]/[Red] ratios exactly as
// redoxfractions and titrationfractions work them out, to the last bit.
struct Chain {
    int last = -1; // states 0..last; -1: no chain (an oxidant with no rows)
    std::array<float, 8> e0 {}; // E° of the row joining state i - 1 to i, volts
    std::array<float, 8> n {}; // its electrons
    std::array<double, 8> pm {}; // its pH m, rounded as the routines round it
    void logterms(float E, double* t) const;

    // The state whose log term lies `gap` decades or more above every other
    // one in both ta and tb (log terms at two potentials), and so at every
    // potential between them: each difference of two log terms is a
    // straight line in E, bent only by the single-precision steps of
    // logterms, which the caller adds to gap (roundingSlack). -1 when there
    // is none, or a term is not finite.
    int dominantBetween(const double* ta, const double* tb, double gap) const;
    // How far those steps can move a difference of two log terms off its
    // straight line for potentials within +-emax volts; infinity when a row
    // is not finite (no state is then ever taken as certain).
    double roundingSlack(double emax) const;
};

// The chain redoxfractions(E, s) evaluates (above a solid lowest state).
Chain speciesChain(const Module1& m, int s);

// Fractions f[0..last] from the log terms t[0..last], the same numbers as
// the fraction routines give. A state more than `negligible` decades below
// the largest (a positive number, or infinity for none) is taken as exactly
// 0 without working out its power: from 20 decades down it changes no other
// fraction and shows nowhere on a plot, and most states of a long chain are
// that far down at most potentials.
void chainFractions(const double* t, int last, double* f, double negligible);

// The two chains of a redox titration series with the electron weights of
// the balance, read once. fractions fills f[0..3] with the reductant's
// states and f[4..7] with the oxidant's as titrationfractions fills
// M.redoxfrac (slots beyond a chain untouched), but for states 20 decades
// below the largest, which are 0. volume fills f the same way and gives the
// titrant volume (mL, or fraction titrated when veq is 1) at which the
// solution has the absolute potential E (volts against SHE): V_eq R / O with
// the reductant in the flask, V_eq O / R with it in the buret, R the
// electrons the reductant has given off per molecule in units of n1 and O
// those the oxidant has taken up in units of n4; not finite when undefined.
// A state is left out of the balance only where it weighs less than 1e-20 of
// the electrons counted, which moves the volume by less than its last bit.
class TitrationSeries {
public:
    TitrationSeries(const Module1& m, int s);
    void fractions(float E, double* f) const;
    double volume(float E, double veq, double* f) const;
    // Whether the volume only grows as E rises: the mean electron count of
    // a chain rises with E, so with every count positive the reductant gives
    // off more and the oxidant takes up less; with the reductant in the
    // flask the volume (V_eq R / O) grows.
    bool growing() const { return m_growing; }

private:
    Chain m_reductant;
    Chain m_oxidant;
    int m_given = 0; // reductant states 1..m_given in the balance
    std::array<double, 4> m_givenby {}; // electrons given off by state i (0 for state 0)
    double m_n1 = 0.0;
    int m_taken = 0; // oxidant states 0..m_taken - 1 in the balance
    std::array<double, 4> m_takenby {}; // electrons taken up by state 4 + j (0 for the top)
    double m_n4 = 0.0;
    // log10 of the largest to the smallest weight of each chain; NaN when
    // the weights are not all of one sign (then nothing is left out).
    double m_givenmargin = 0.0;
    double m_takenmargin = 0.0;
    bool m_titrant = false; // the reductant is in the buret
    bool m_growing = false;
};

// ---- Species plots (31, 32, 37, 38) ----

// Potential axis over series 1..seriescount: whole volts from
// floor(E°(row 1) - 0.5) to ceil(E°(last row) + 0.5), always containing 0 V.
struct Range {
    double lo = 0.0;
    double hi = 0.0;
};
Range speciesRange(const Module1& m);

// Grid points per volt of the species plots: 100 x resolution + 100.
int speciesDensity(const Module1& m);

// Half reactions of a species series that the fraction routine can use (0-7).
int speciesSteps(const Module1& m, int s);

// Whether series s starts with a solid that a log plot draws at unit
// activity, and the potential where the first dissolved species reaches the
// total concentration C:
// Eb = E°1 + (0.05916 / n1) (log C - m1 pH); false when n1 is 0 (no boundary).
bool solidBoundary(const Module1& m, int s, double& eb);

// log10 of the first dissolved species in equilibrium with the solid below
// Eb: log c = m1 pH + n1 (E - E°1) / 0.05916.
double solidLogConc(const Module1& m, double E, int s);

// ---- Redox titrations (33, 34, 40) ----

// Reductant rows in use (0-3) and oxidant rows in use (0-3) of series s.
int reductantSteps(const Module1& m, int s);
int oxidantSteps(const Module1& m, int s);

// Electron counts of row 1 (reductant) and row 4 (oxidant) are the units of
// the balance; a series with either zero (or not finite) draws no curve.
bool titrationUsable(const Module1& m, int s);

// Equivalence volume of the first step: 1 in fraction mode; in mL
// V_eq = V0 n1 C_red / (C_ox n4) with the reductant in the flask,
// V_eq = V0 n4 C_ox / (C_red n1) with the reductant in the buret;
// 0 when a concentration is not positive.
double equivalenceVolume(const Module1& m, int s);

// Electrons of all reductant rows in units of n1, and of all oxidant rows in
// units of n4 (R_tot and O_tot).
double reductantTotal(const Module1& m, int s);
double oxidantTotal(const Module1& m, int s);

// Horizontal end of the axis for series s: one first-step equivalence beyond
// the analyte's last, (R_tot + 1) V_eq or (O_tot + 1) V_eq; 0 when the series
// draws nothing or the value is not finite.
double titrationXmax(const Module1& m, int s);

// Formal potential of row r against the reference electrode:
// E' = E°r - Eref - pH 0.06 mr / nr (volts).
double formalPotential(const Module1& m, int row, int s);

// Vertical axis over series 1..seriescount in half volts (-1.5..1.5 V when
// no row is in use).
Range titrationRange(const Module1& m);

// Steps per volt of the titration curves: 100 x resolution + 200.
int titrationDensity(const Module1& m);

// ---- Pourbaix diagram (39) ----

// The predominant species k (0..nsteps) of series s at pH and E (volts):
// species k scores L = c (E° - E) / 0.05916 - b pH, log10 of [species k] /
// [element] at unit activities; the element scores 0, ties go to the later.
// Rows without a species name take no part.
int pourbaixSpecies(const Module1& m, float pH, float E, int s);

// The water lines: hydrogen E = -0.05916 pH, oxygen E = 1.229 - 0.05916 pH.
double waterLine(double pH, bool oxygen);

// The x title: "p" + the master ion without its charge ("H+" gives "pH",
// "OH-" "pOH", empty "pX").
QString pourbaixXTitle(const QString& masterion);

// ---- Frost diagram (35) ----

struct FrostSeries {
    int count = 0; // species 0..count - 1 are plotted (nsteps + 1)
    int element = 0; // the reference species actually used
    std::array<double, 9> C {}; // oxidation state above species 0
    std::array<double, 9> N {}; // nE above species 0, volts
};

// Cumulative electrons C(k) = n1 + ... + nk and volt-equivalents
// N(k) = N(k-1) + nk E°k - 0.05916 mk pH of series s. The reference species
// is elementspecies(s) when that species is in use, else species 0.
FrostSeries frostSeries(const Module1& m, int s);

} // namespace redox
