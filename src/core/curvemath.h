#pragma once

#include "core/activity.h"
#include "core/fractions.h"

#include <QString>

// The per-point chemistry of the plots of types 1-28. Each renderer draws a
// curve by stepping one p value (pH, pL, pX, pTitrant) and asking these
// functions for the point; the tests ask the same functions. They read the
// model they are given and write nothing: where a point needs the species
// fractions, they are worked into the calculator object it is given
// (SeriesDissociation, SeriesComplexation), for the renderer to read right
// after.

// ---- points per axis unit ----

// 4 * resolution + base points per unit, resolution held to 0..4.
int pointsperunit(const Module1& m, int base);

// The series the renderers draw: 1 .. seriescount, never beyond the tables.
int drawnseries(const Module1& m);

// ---- acid-base ----

// Equivalents of titrant up to one beyond the last equivalence point: the
// number of acid steps + 1, or |spectator charge| + 1 for an analyte with no
// Ka (a strong acid or base).
double acidbaserange(const Module1& m, int s);

// Charge balance of the titrated mixture solved for the titrant added, in
// equivalents per mole of analyte, at [H+] = h mol/L, the fractions worked
// into fractions (made for series s):
//   phi = (protons lost - D / C) / (D / Ct + titrant kind),  D = [H+] - Kw / [H+]
// C, Ct the analyte and titrant concentrations; kind +1 strong base, -1 strong acid.
double fractiontitrated(const Module1& m, double h, int s, const SeriesDissociation& fractions);

// An analyte titrated with a titrant of its own kind (a strong base with a
// base, a strong acid with an acid): no equivalence point, one straight line.
bool likewithlike(const Module1& m, int s);

// pH at the two ends of that line: the analyte alone, and the mixture at the
// right end of the axis, xend in equivalents (or mL when inml):
//   [ion] = (q C V0 + Ct V) / (V0 + V),  V the titrant volume at xend.
struct LinePH {
    double start;
    double end;
};
LinePH likewithlikeph(const Module1& m, int s, double xend, bool inml);

// Buffer capacity beta = 2.303 (Kw' / [H+] + [H+] + sum_i f C K'i [H+] / (K'i + [H+])^2)
// in mol/L per pH unit at [H+] = h, with Kw' = Kw / gamma1^2, K'i the acid
// constants corrected with the coefficients gamma (the series' own, or the
// ones the plot shares) and f the dilution of the analyte (1 unless titrant
// has been added).
double buffercapacity(const Module1& m, const Gamma& gamma, double h, int s, double dilution = 1.0);

// Dilution of the analyte after v mL of titrant have been added to V0 mL.
double dilution(double v0, double v);

// ---- metal-ligand ----

// The pL axis: at least base, widened for each series to 5 round((log Kf1 + 4) / 5),
// never beyond maxpl (a log Kf1 that is not finite widens nothing).
constexpr float maxpl = 50.0f;
float plrange(const Module1& m, float base);

// One point of the titration of the metal (CM, V0) with the ligand (CL) at
// free fully deprotonated ligand [L] = L mol/L:
//   x = (L' / CM + n) / (1 - L' / CL),  L' = L / alphan, n ligands bound per metal
//   pM = -log10(delta0 CM CL / (CL + CM x))
// x in moles of ligand per mole of metal.
struct LigandPoint {
    double x;
    double pM;
};
LigandPoint ligandtitrationpoint(const Module1& m, const Gamma& gamma, double L, int s);

// The same points for a whole titration, with what stays the same from
// point to point (the constants, the logarithms of the two concentrations)
// read or taken once, with the coefficients gamma. at() leaves the fractions
// of its point in complexation().
class LigandTitration {
public:
    LigandTitration(const Module1& m, int s, const Gamma& gamma);
    LigandPoint at(double L) const;
    const SeriesComplexation& complexation() const { return m_complexation; }

private:
    SeriesComplexation m_complexation;
    double m_alphan;
    double m_CM;
    double m_CL;
    double m_logCM = 0.0;
    double m_logCL = 0.0;
};

// Estimated pM at the right end (xmax ligands per metal) of the titration
// of series s, with the series' own activity coefficients; not a number
// when the series has nothing to titrate. The estimate starts from the
// metal carrying all nsteps ligands.
double pmestimate(const Module1& m, int s, double xmax);

// The pM axis: start (10, or 5 on the alternate scale), widened to
// 5 round((pM_e + 2) / 5) for each series, never beyond maxpm.
constexpr float maxpm = 100.0f;
float pmrange(const Module1& m, float start, double xmax);

// ---- precipitation ----

// Titration of the analyte (CA, V0) with the titrant (CT) forming a 1:1 solid
// of solubility product Ks = [A][T], at free titrant [T] mol/L, solid present:
//   x = (CT / CA) (Ks - CA [T] - [T]^2) / ([T]^2 - CT [T] - Ks),  log[A] = log(Ks / [T])
// x in moles of titrant per mole of analyte.
struct PrecipitationPoint {
    double x;
    double logA;
};
PrecipitationPoint precipitationpoint(const Module1& m, double T, int s);

// The same two numbers of one series, its concentrations and Ks read once,
// each on its own: a titration steps [T] through many points and needs
// log[A] only where the curve shows.
struct Precipitation {
    Precipitation(const Module1& m, int s);
    double x(double T) const;
    double logA(double T) const;
    double CA, CT, Ks;
};

// The p axis of the precipitation titration: the largest pKs over the series,
// rounded up to a whole number; 1 when no series has a Ks between 0 and 1.
float precipitationprange(const Module1& m);

// ---- master ion ----

// Weight of species row i of series s at pX: n_i K_i [Y]^b_i / [X]^-a_i.
double speciesweight(const Module1& m, int s, int i, double px);

// The same split in what pX leaves alone, base = n_i K_i [Y]^b_i, and the
// exponent a_i: weight = base / 10^(a_i pX) (just base where a_i pX is 0),
// for a plot that steps pX over many series.
struct RowWeight {
    double base;
    double a;
};
RowWeight rowweight(const Module1& m, int s, int i);

// log10 of the concentration of row i at pX 0: log(K_i [Y]^b_i).
double specieslog(const Module1& m, int s, int i);

// The master ion's name without its charge ("Cl-" gives "Cl"), "X" when
// empty, of the edited series.
QString mastershortname(const Module1& m);

// ---- drawing helpers shared by the log-concentration plots ----

// Depth of a concentration total * fraction on a log C axis ymax units deep:
// 0 at log C = 0, 1 at log C = -ymax. A total of 0 lies on the top edge; a
// positive total whose share is too small for a double lies below the frame.
double logdepth(double total, double fraction, float ymax);

// A curve segment from (u1, d1) to (u2, d2) in plot fractions, cut where it
// leaves through the bottom of the frame (depth 1); false when nothing of it
// lies at or above the bottom, or when an end is not a number.
struct Segment {
    double u1, d1, u2, d2;
};
bool cutatbottom(Segment& seg);
