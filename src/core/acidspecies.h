#pragma once

#include <QString>

// Names of the species of an acid by the protons they still hold, as the
// fraction table shows them and the keep record lists them: "A", "HA",
// "H2A" .. "H6A", each followed by its charge mark.

// The charge mark of an ion of charge z: nothing for 0, "+" and "-" for
// +1 and -1, the signed number otherwise ("+2", "-3").
QString chargemark(long long z);

// The species that holds k protons (0..6) and carries charge z; empty for
// any other k.
QString acidspeciesname(int k, long long z);

// Fills M.acidspecies(k, series) for k = 0 .. nsteps(series) from the
// series' own constants and charge: the species holding k protons has lost
// nsteps - k of them, so its charge is protonatedcharge - (nsteps - k).
// Entries above the step count are left as they are.
void nameacidspecies(int series);
