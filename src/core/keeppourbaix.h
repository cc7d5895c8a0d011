#pragma once

#include <QStringList>

// The lines of the keep record for the Pourbaix diagram (plot type 39), from
// the model as the Pourbaix dialog stored it: the title, the kind text, and
// for every series 1..seriescount its note, element, species, master ion,
// other reactant and one balanced equation per row
//   "S(s) + 4 H2O + -7 H+ + -6 e- = HSO4-, Reduction half reaction Eo = 0.333"
// (every term written, with the sign its coefficient carries), then the
// potential limits of the diagram, which all series share. With one series
// there is no series heading and no closing line; with several, each series
// has the heading "EH vs pH (Pourbaix diagrams), series n" and a closing " ".
// The keep writer puts these lines into the file, CR LF after each.
QStringList keeppourbaix();
