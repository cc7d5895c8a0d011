#pragma once

#include <QStringList>

// One function per section of the keep record, each in its own file
// keep<section>.cpp: the whole record for the code it is given, as lines.
// The code is the one the keep button passed; a section that serves several
// codes writes the same lines for each. The plot-type table names each
// type's section (plottypes::KeepSection); keeplines() (keep.h) calls its
// function.

QStringList keepacidbase(int code); // 1-10
QStringList keepmetalligand(int code); // 11-14, 19
QStringList keepsolveligand(int code); // 15-18
QStringList keepmasterion(int code); // 21
QStringList keepmasterlog(int code); // 22
QStringList keepprecipitation(int code); // 23, 24
QStringList keepsolvemaster(int code); // 25, 26
QStringList keepsolvespecies(int code); // 27, 28
QStringList keepactivity(int code); // 29
QStringList keepbasesaturation(int code); // 30
QStringList keepredox(int code); // 31, 32, 35, 37, 38
QStringList keepredoxtitration(int code); // 33, 34, 40
QStringList keepcyclic(int code); // 36
QStringList keeppourbaix(int code); // 39
