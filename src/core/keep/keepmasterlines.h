#pragma once

#include <QString>
#include <QStringList>

// The pieces the master-ion family's keep sections (21, 22, 25-28) share.

// The master ion's name without its charge: the text before the first "+"
// of the name, else before its first "-", else before its first blank ("Cl-"
// gives "Cl", "A-B+" gives "A-B", "NH3" stays whole, "+2" gives nothing).
QString keepbarename(const QString& mastername);

// What the x axis of series n is called in a heading: "pCl", or "-log[Cl]"
// while the series corrects for activity; X stands in for a master ion
// without a name.
QString keepmasteraxis(int n);

// The species-equation lines of series n: first the concentration of the
// fixed second component, e.g. "[CO3-2] = 0.001", if that component is
// named; then an equation for each of the rows 0 .. nsteps(n), the texts
// as typed:
//   "[AgCl2-] = 10^-4.4 x [Cl-]^1"           (constants typed as log K)
//   "[CaCO3] = 1585 x [Ca+2]^1 x [CO3-2]^1"  (as K, with the component)
// With numbered set, each equation follows its "number in distribution: "
// line.
void keepspeciesequations(QStringList& lines, int n, bool numbered);

// The species rows of series n the dialog can hold: nsteps held to 0..9.
int keepspeciesrows(int n);
