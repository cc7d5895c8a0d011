#pragma once

#include "core/module1.h"

// The stacked titrations draw a fixed set of series of their own, all
// derived from series 1: the same system at a ladder of concentrations (or,
// for the redox titration, of pH values). The series are derived where they
// are drawn and where the record writes them; the user's own series 1-20
// are never stored over.
namespace stacked {

// How many series each type draws is the plot-type table's (stacked).

// Acid-base (StackedTitrationPh): fifteen titrations of series 1's acid,
// analyte and titrant alike at 10^((2 - s) / 2) mol/L, series 2 exactly 1:
// 3.16, 1, 0.316, ... 3.16e-7.
float acidbaseconcentration(int s);

// Metal-ligand (StackedTitrationKf) and precipitation (StackedTitrationKs):
// fifteen titrations of series 1's system, analyte and titrant alike at
// 10^((1 - s) / 2) mol/L, series 1 exactly 1: 1, 0.316, 0.1, ... 1e-7.
float ladderconcentration(int s);

// Redox (StackedTitrationE): nine titrations of series 1 at pH s - 1.
float redoxph(int s);

// The number of series the stacked type draws (plottypes::info(code).stacked);
// 0 for a type that is not stacked.
int seriescount(int plottype);

// The model as the stacked type draws it: m with seriescount set and its
// series 1..seriescount(plottype) made copies of series 1 at their rung of
// the ladder. Anything else is m unchanged; a type that is not stacked
// gives m itself.
Module1 derived(const Module1& m, int plottype);

} // namespace stacked
