// The acid-base dialog (types 1-10), with the fraction table of Solve alpha.

#include "tour.h"

namespace {

using namespace tour;

// Must stay above the rows: their initializer reads it during static initialization, which runs in
// order of definition within a file.
const QString ka = QStringLiteral("WindowKa");

Step example1()
{
    return press(ka, QStringLiteral("BevelButtonExample1"));
}

// Building this object registers the rows before main starts; nothing uses its name. plotstyle
// precedes choose so that the style is already in the model when the menu item runs.
const Rows rows {
    { "type-01", { choose("DistributionKa"), example1() } },
    { "type-02", { choose("LogConcKa"), example1() } },
    { "type-03", { choose("TitrateAcid"), example1() } },
    { "type-04", { choose("TitrateDistributionAcid"), example1() } },
    { "type-05", { plotstyle(-1), choose("SolveHydrogen"), example1() } },
    { "type-06", { plotstyle(1), choose("SolveHydrogen"), example1() } },
    { "type-07", { plotstyle(-1), choose("SolveAlpha"), example1(), press(ka, "PushButton6") } },
    { "type-08", { plotstyle(1), choose("SolveAlpha"), example1(), press(ka, "PushButton6") } },
    { "type-09", { choose("StackedTitrationpH"), example1() } },
    { "type-10", { choose("TitrateLogCONCacid"), example1() } },
};

} // namespace
