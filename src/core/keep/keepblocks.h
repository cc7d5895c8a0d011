#pragma once

#include <QStringList>

// The blocks of one series that several sections share, appended to lines.

// The acid constants: "Ka1 = ..", or "Log Ka1 = .." when the series' constants
// were typed as log K; "No valid Ka" without a step; then the water line
// ("Kw = " or "Log Kw = "). nsteps + 1 lines, 2 without a step.
void keepka(QStringList& lines, int n);

// The formation constants: "Kf1 = .." or "Log Kf1 = .."; "No valid Kf"
// without a step. nsteps lines, 1 without a step.
void keepkf(QStringList& lines, int n);

// The activity corrections of series n: "Chosen ionic strength = ", then
// "f1 = " .. "f5 = ". The coefficients are computed for series n first, so
// each series' block shows its own (the table holds whatever series was
// computed last). Six lines.
void keepdavies(QStringList& lines, int n);
