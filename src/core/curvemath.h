#pragma once

#include "core/fractions.h"

#include <QString>

// The per-point chemistry of the plots of types 1-28. Each renderer draws a
// curve by stepping one p value (pH, pL, pX, pTitrant) and asking these
// functions for the point; the tests ask the same functions. Where a
// function calls a calculator (dissociation, complexation) it leaves that
// calculator's work tables (M.alpha, M.delta, M.formationsum ...) as the
// call left them, for the renderer to read right after.

// ---- points per axis unit ----

// 4 * resolution + base points per unit, resolution held to 0..4.
int pointsperunit(int base);

// The series the renderers draw: 1 .. seriescount, never beyond the tables.
int drawnseries();

// ---- acid-base ----

// Equivalents of titrant up to one beyond the last equivalence point: the
// number of acid steps + 1, or |spectator charge| + 1 for an analyte with no
// Ka (a strong acid or base).
double acidbaserange(int s);

// Charge balance of the titrated mixture solved for the titrant added, in
// equivalents per mole of analyte, at [H+] = h mol/L (calls dissociation):
//   phi = (protons lost - D / C) / (D / Ct + titrant kind),  D = [H+] - Kw / [H+]
// C, Ct the analyte and titrant concentrations; kind +1 strong base, -1 strong acid.
double fractiontitrated(double h, int s);
// The same with the series' fractions worked by fractions (made for s).
double fractiontitrated(double h, int s, const SeriesDissociation& fractions);

// An analyte titrated with a titrant of its own kind (a strong base with a
// base, a strong acid with an acid): no equivalence point, one straight line.
bool likewithlike(int s);

// pH at the two ends of that line: the analyte alone, and the mixture at the
// right end of the axis, xend in equivalents (or mL when inml):
//   [ion] = (q C V0 + Ct V) / (V0 + V),  V the titrant volume at xend.
struct LinePH {
    double start;
    double end;
};
LinePH likewithlikeph(int s, double xend, bool inml);

// Buffer capacity beta = 2.303 (Kw' / [H+] + [H+] + sum_i f C K'i [H+] / (K'i + [H+])^2)
// in mol/L per pH unit at [H+] = h, with Kw' = Kw / gamma1^2, K'i the acid
// constants corrected with the coefficients in M.gamma (call davies first)
// and f the dilution of the analyte (1 unless titrant has been added).
double buffercapacity(double h, int s, double dilution = 1.0);

// Dilution of the analyte after v mL of titrant have been added to V0 mL.
double dilution(double v0, double v);

// ---- metal-ligand ----

// The pL axis: at least base, widened for each series to 5 round((log Kf1 + 4) / 5),
// never beyond maxpl (a log Kf1 that is not finite widens nothing).
constexpr float maxpl = 50.0f;
float plrange(float base);

// One point of the titration of the metal (CM, V0) with the ligand (CL) at
// free fully deprotonated ligand [L] = L mol/L (calls complexation):
//   x = (L' / CM + n) / (1 - L' / CL),  L' = L / alphan, n ligands bound per metal
//   pM = -log10(delta0 CM CL / (CL + CM x))
// x in moles of ligand per mole of metal.
struct LigandPoint {
    double x;
    double pM;
};
LigandPoint ligandtitrationpoint(double L, int s);

// The same points for a whole titration, with what stays the same from
// point to point (the constants, the logarithms of the two concentrations)
// read or taken once. Made after davies(s).
class LigandTitration {
public:
    explicit LigandTitration(int s);
    LigandPoint at(double L) const;

private:
    int m_series;
    SeriesComplexation m_complexation;
    double m_alphan;
    double m_CM;
    double m_CL;
    double m_logCM = 0.0;
    double m_logCL = 0.0;
};

// Estimated pM at the right end (xmax ligands per metal) of the titration
// of series s; not a number when the series has nothing to titrate. The
// estimate starts from the metal carrying all nsteps ligands, so that it does
// not depend on what an earlier calculation left in the model.
double pmestimate(int s, double xmax);

// The pM axis: start (10, or 5 on the alternate scale), widened to
// 5 round((pM_e + 2) / 5) for each series, never beyond maxpm.
constexpr float maxpm = 100.0f;
float pmrange(float start, double xmax);

// ---- precipitation ----

// Titration of the analyte (CA, V0) with the titrant (CT) forming a 1:1 solid
// of solubility product Ks = [A][T], at free titrant [T] mol/L, solid present:
//   x = (CT / CA) (Ks - CA [T] - [T]^2) / ([T]^2 - CT [T] - Ks),  log[A] = log(Ks / [T])
// x in moles of titrant per mole of analyte.
struct PrecipitationPoint {
    double x;
    double logA;
};
PrecipitationPoint precipitationpoint(double T, int s);

// The same two numbers of one series, its concentrations and Ks read once,
// each on its own: a titration steps [T] through many points and needs
// log[A] only where the curve shows.
struct Precipitation {
    explicit Precipitation(int s);
    double x(double T) const;
    double logA(double T) const;
    double CA, CT, Ks;
};

// The p axis of the precipitation titration: the largest pKs over the series,
// rounded up to a whole number; 1 when no series has a Ks between 0 and 1.
float precipitationprange();

// ---- master ion ----

// Weight of species row i of series s at pX: n_i K_i [Y]^b_i / [X]^-a_i.
double speciesweight(int s, int i, double px);

// The same split in what pX leaves alone, base = n_i K_i [Y]^b_i, and the
// exponent a_i: weight = base / 10^(a_i pX) (just base where a_i pX is 0),
// for a plot that steps pX over many series.
struct RowWeight {
    double base;
    double a;
};
RowWeight rowweight(int s, int i);

// log10 of the concentration of row i at pX 0: log(K_i [Y]^b_i).
double specieslog(int s, int i);

// The master ion's name without its charge ("Cl-" gives "Cl"), "X" when empty.
QString mastershortname();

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
