// The master-ion dialog (types 21, 22 and 25-28) with its worked example,
// AgCl(s) with 0.01 M K+ against Cl-; Solve species with its species table.

#include "tour.h"

namespace {

using namespace tour;

const QString k = QStringLiteral("WindowK");

Step example()
{
    return press(k, QStringLiteral("BevelButtonExample"));
}

const Rows rows {
    { "type-21", { choose("Distribution"), example() } },
    { "type-22", { choose("LogConc"), example() } },
    { "type-25", { plotstyle(-1), choose("SolveMaster"), example() } },
    { "type-26", { plotstyle(1), choose("SolveMaster"), example() } },
    { "type-27", { plotstyle(-1), choose("SolveSpecies"), example(), press(k, "PushButton6") } },
    { "type-28", { plotstyle(1), choose("SolveSpecies"), example() } },
    // Rain water against H+, with CO2(g) as the second component and the
    // activity corrections on: the wide form of the dialog.
    { "masterion-rain",
        { plotstyle(1), choose("SolveMaster"), type(k, "EditField5", "H+"),
            type(k, "EditField6", "CO2(g)"), type(k, "EditField7", "3.162e-4"),
            type(k, "EditField2", "HCO3-", 0), type(k, "EditField3", "-7.82", 0),
            type(k, "EditField4", "-1", 0), type(k, "EditField8", "1", 0),
            type(k, "EditField2", "CO3-2", 1), type(k, "EditField3", "-18.15", 1),
            type(k, "EditField4", "-2", 1), type(k, "EditField8", "1", 1),
            type(k, "EditField2", "OH-", 2), type(k, "EditField3", "-14", 2),
            type(k, "EditField4", "-1", 2), press(k, "Checkboxf"), type(k, "Editfield9", "0.1"),
            press(k, "PushButton4") } },
};

} // namespace
