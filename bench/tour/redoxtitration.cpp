// The redox titration dialog (types 33, 34 and 40) with its worked examples:
// tin(II) with iron(III), and vanadium(II) with permanganate against the
// added volume, where the three steps of vanadium show.

#include "tour.h"

namespace {

using namespace tour;

const QString r = QStringLiteral("WindowR");

const Rows rows {
    { "type-33", { choose("TitrateE"), press(r, "BevelButtonExample1") } },
    { "type-34", { choose("TitrateDistributionVolts"), press(r, "BevelButtonExample1") } },
    { "type-40", { choose("StackedTitrateE"), press(r, "BevelButtonExample1") } },
    { "redoxtitration-vanadium-mL",
        { choose("TitrateE"), press(r, "CheckboxmL"), press(r, "BevelButtonExample3") } },
    { "redoxtitration-uranium-distribution",
        { choose("TitrateDistributionVolts"), press(r, "BevelButtonExample2") } },
    { "redoxtitration-uranium-stacked",
        { choose("StackedTitrateE"), press(r, "BevelButtonExample2") } },
};

} // namespace
