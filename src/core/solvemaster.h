#pragma once

#include <QString>

// The master-ion family (types 21, 22, 25-28): species formed from one
// master ion X and an optional second component C held at a fixed
// concentration, [species_j] = K_j [X]^a_j [C]^b_j. The per-series record
// is mastertext (typed texts), masternum (numbers), speciesnames, nsteps,
// klog, activity, mastername, othername, otherconc and ionicstrength.

// The constant K of one species row from its typed text: 10^v when the
// series types exponents (klog 1), else v. Formed in double; NaN for a text
// that is not a number, which the caller refuses (the row keeps its value).
double masterconstant(const QString& text, int klog);

// Puts the constants of series s back to what its typed texts give
// (masternum(1, j, s) for every row j = 0..nsteps(s) whose constant text is
// not blank), then, when the series has activity corrections on, turns
// them into concentration constants for the series' ionic strength:
//   K'_j = K_j / gamma(|z_j|) * gamma(|m|)^a_j
// (z_j the species' charge, m the master ion's, a_j the exponent of X;
// gamma from davies(s)). Always from the typed constants, so running it
// again changes nothing. A charge outside the coefficient table (|z| > 10,
// or a text such as "Cl-1e30") is reported once and switches the series'
// corrections off; its constants stay uncorrected.
void masterconstants(int s);

// Solve master ion for series s: the pX at which the charge balance
//   f(x) = m x + sum_j z_j C_j x^a_j,   C_j = K_j [C]^b_j,  x = [X] mol/L
// (formed in double) changes sign, scanned over pX 0, 0.001, ..., 14.
// Of the two grid points around a sign change the one with the smaller
// |f| is the root (the smaller pX on a tie); of several roots the one with
// the smallest |f| (the first on a tie). A root strictly inside the range:
// answerstatus 1 and answer the pX with three decimals ("2.000");
// otherwise (no sign change: a balance that never closes, or one that is 0
// everywhere) answerstatus 2 and answer " No answer found.". xmax := 14.
// Where every term moves the same way as x falls, only the few grid points
// around the balance's crossing, found by bisection, can hold a sign change:
// the rule runs over those (the scan's answer in some 20 balances).
void solvemaster(int s);
