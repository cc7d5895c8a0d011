#pragma once

#include <QString>

#include <array>

// The numbers of the species-concentration table, computed from the model
// alone: the table window shows them, and anything else that needs them
// (the keep record) can compute them without opening the window.
//
// Master-ion mode (Solve species, types 27 and 28; also asked in 21, 22 and
// 25-26): row i (0 .. nsteps) is species row i of the master-ion series,
// c_i = K'_i [X]^a_i in mol/L with K'_i = K_i [C]^b_i; the row after the
// last is the master ion itself, [X] = 10^-pX.
// Redox mode (Redox fractions, types 37 and 38): row i is the fraction of
// species i (lowest oxidation state first) at the chosen potential; a solid
// first species shows "solid" and the dissolved fractions follow it.
namespace speciestable {

constexpr int rowcount = 11; // rows 0..10

enum class Mode { None, MasterIon, Redox };

// The mode the table works in for a plot type: master-ion for the
// master-ion family's distribution and log-concentration plots, redox for
// the redox Solve types, none for any other.
Mode mode(int plottype);

struct Row {
    enum class Kind {
        Empty, // no species on this row
        Value, // value holds the concentration (mol/L) or the fraction
        Solid, // the redox series' solid first species
    };
    Kind kind = Kind::Empty;
    double value = 0.0;
};
using Rows = std::array<Row, rowcount>;

// Concentration of species row i of series s at pX, mol/L:
//   c = K' [X]^a = K' 10^(-a pX),  K' = K [C]^b (K' = K when b = 0),
// formed directly, never through log K': a K' of 0 gives 0, a negative K' a
// negative c (no NaN); a result beyond the double range is not finite.
// K, a, b from masternum(1..3, i, s), [C] = otherconc(s) in mol/L; K' is
// kept in single precision, as the model keeps constants.
double concentration(int s, int i, double px);

// The rows of the master-ion mode of series s at pX.
Rows masterion(int s, double px);

// The rows of the redox mode of series s at the potential E (volts) and the
// series' pH; fills M.redoxfrac through redoxfractions. Species rows beyond
// the eight fractions the model keeps are left empty.
Rows redox(int s, float E);

// The rows for the current plot type at the chosen value in M.answer (pX or
// E, read the lenient way); all empty when the answer is empty or the plot
// type has no table.
Rows current(int s);

// The name drawn as "[name]" beside row i in the current plot type: the
// master-ion species' names with the master ion on the row after them, or
// the redox species' names; empty for a row without a species.
QString rowname(int s, int i);

// The stem of a master ion's name, the part before its charge sign ("Cl-"
// gives "Cl", "SO4-2" gives "SO4", a name without a sign is taken whole).
QString stem(const QString& mastername);

// A result as a teacher reads it in a narrow field: six significant digits,
// the exponent always in sight ("1.99526e-8", "0.01", "0.0914214").
QString number(double v);

// The caption of the chosen value for the current plot type: "Chosen pCl",
// "Chosen -log[Cl]" with activity corrections, "Chosen pX" or
// "Chosen -log[X]" without a master-ion name, "Chosen E" for redox.
QString chosencaption(int s);

// The text a result field shows for a row: the number, "solid", or empty.
QString text(const Row& row);

} // namespace speciestable
