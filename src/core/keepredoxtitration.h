#pragma once

#include <QStringList>

// The lines of the keep record for the redox titrations (plot types 33, 34
// and 40), from the model as the redox titration dialog stored it: the
// title, then for every series its heading ("Redox titration", or
// "Redox titration, series n" with several), its note, the reductant's
// species, concentration and half reactions, the oxidant's, the pH, the
// reference electrode, the initial volume while the axis is in mL, and two
// closing " " lines. A half reaction reads
//   "Sn+4 + 2 e- + 0 H+ = Sn+2 + 0 H2O, Eo = 0.139"
// with every field as typed; the oxidant's rows climb from its two lowest
// states, as the dialog shows them.
//
// The stacked titration (40) holds only series 1: drawing it fills series
// 2-9 with copies at other pH values but no texts, so they are not written.
// The keep writer puts these lines into the file, CR LF after each.
QStringList keepredoxtitration();
