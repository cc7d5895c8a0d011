#pragma once

// The Solve pH scan of the acid-base dialog: the pH of one solution made of
// every series 1..seriescount mixed together, from the charge balance.

// Kw of a series as the calculators use it: the stored value, or the water
// constant of 25 degrees C (1e-14) when the series has none (0, negative or
// not finite: a series that was never stored).
double kwvalue(int series);

// Charge balance residual at [H+] = h mol/L for the mixture of all series,
// in mol/L:
//   R(h) = Kw / gamma1^2 / h - h + sum_j conc_j * protonslost_j(h)
// (hydroxide from the activity-corrected ion product, less h, plus the net
// negative charge of every acid and its spectator ions). Kw is that of
// kwseries; gamma must already hold the coefficients of the solution
// (davies). Calls dissociation(h, j) for every series j in order. Formed in
// double throughout.
double chargebalance(float h, int kwseries);

// Scans pH 0, 0.001, ..., 14 for the grid point whose |R| is smallest (the
// earlier point wins a tie; found by bisection where the balance is sure to
// rise with pH) and writes the answer for the edited series s:
// M.xmax = 14; when the best point lies strictly inside the range,
// M.answerstatus = 1, M.answer = the pH with three decimals ("2.883"),
// katext(11, s) = answer and hchosen(s) = 10^-pH of that text; at either end
// (no root inside pH 0..14) M.answerstatus = 2 and M.answer =
// " No answer found.", leaving katext and hchosen as they were.
// The activity coefficients are computed once, for the last series (all
// series share one ionic strength in these types).
void solvehydrogen(int s);

// The answer text when no grid point inside the range meets the balance.
inline constexpr const char* noanswertext = " No answer found.";
