#pragma once

// The Solve ligand scan of the metal-ligand dialog: the free ligand
// concentration [L] of one series from its ligand balance.

// The pL range of the scan, a multiple of 5 and at least 10: for every
// series 1..seriescount, 5 * round((log Kf1 + 4) / 5), so that the free
// ligand of a strong complex still falls inside it (log Kf1 8 -> 10,
// 13 -> 15, 16.5 -> 20). A series without Kf1 counts as log Kf1 = 0.
float ligandscanrange();

// Ligand balance residual of series s at free ligand L mol/L:
//   R(L) = |CL - CM * nbar(L) - L / alphaN|
// CL total ligand, CM total metal, nbar the mean number of ligands bound per
// metal (complexation, with the series' side reaction), alphaN the fraction
// of the free ligand in its fully deprotonated form (L / alphaN is the free
// ligand in all its protonation forms). Formed in double as
// (CL - n CM) + CM * sum_i (n - i) delta_i - L / alphaN (n steps), so that
// a strong complex (nbar within 1e-7 of n) keeps its free metal's share.
double ligandresidual(float L, int s);

// The same balance with its sign: CL - CM * nbar(L) - L / alphaN. It rises as
// L falls.
double ligandbalance(float L, int s);

// Scans pL 0, 0.001, ..., M.xmax (M.xmax = ligandscanrange()) for the grid
// point whose residual is smallest (the earlier point, the larger [L], wins
// a tie; found by bisection where the balance is sure to rise with pL) and writes the answer for
// series s (the last series): strictly inside 1 < pL < xmax, M.answerstatus = 1, M.answer = the pL
// with three decimals ("3.709") and kftext(13, s), the chosen free ligand of s, receives it in the
// unit of that row: the pL text when plentry(s) is 1, otherwise [L] in mol/L. Elsewhere
// M.answerstatus = 2 and M.answer = noligandtext, and kftext is left alone. Computes the activity
// coefficients of s first (davies).
void solveligand(int s);

// The answer text when the best point is not inside the range.
inline constexpr const char* noligandtext
    = " No answer was found in plot range. Please check entered values.";
