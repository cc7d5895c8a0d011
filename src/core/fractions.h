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

// Fractions of the oxidation states of a redox species series at potential
// E (volts): M.redoxfrac(0 .. nsteps - firstsolid), lowest state first.
void redoxfractions(float E, int series);

// The same for a redox titration: the reductant's chain in redoxfrac(0..3),
// the oxidant's in redoxfrac(4..7).
void titrationfractions(float E, int series);

// Nernst slope at 25 degrees C, volts per decade.
constexpr double nernstslope = 0.05916;
