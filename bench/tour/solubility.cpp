// The solubility dialog (types 23 and 24) with its examples, silver chloride
// and the stacked silver iodide titrations; the species table beside the
// master-ion dialog at the example's chosen pCl.

#include "tour.h"

namespace {

using namespace tour;

const QString ks = QStringLiteral("WindowKs");

Step example()
{
    return press(ks, QStringLiteral("BevelButtonExample"));
}

const Rows rows {
    { "type-23", { choose("TitrateKs"), example() } },
    { "type-24", { choose("StackedTitrateKs"), example() } },
    // Against added volume, both curves: equivalence at 50 mL.
    { "solubility-ml",
        { choose("TitrateKs"), press(ks, "CheckboxmL"), press(ks, "CheckboxTitrant"), example() } },
    { "solubility-table",
        { plotstyle(1), choose("SolveSpecies"), press("WindowK", "BevelButtonExample"),
            press("WindowK", "PushButton6") } },
};

} // namespace
