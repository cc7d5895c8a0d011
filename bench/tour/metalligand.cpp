// The metal-ligand dialog (types 11-19), with its companions: the ligand's
// acid dialog (13), the fraction table (17) and the buffer dialog (17).

#include "tour.h"

namespace {

using namespace tour;

const QString kf = QStringLiteral("WindowKf");

Step example1()
{
    return press(kf, QStringLiteral("BevelButtonExample1"));
}

const Rows rows {
    { "type-11", { choose("DistributionKf"), example1() } },
    { "type-12", { choose("LogConcKf"), example1() } },
    // Calc opens the ligand's acid dissociation dialog beside it.
    { "type-13", { choose("TitrateKf"), example1(), press(kf, "PushButton6") } },
    { "type-14", { choose("TitrateDistributionLigand"), example1() } },
    { "type-15", { plotstyle(-1), choose("SolveLigand"), example1() } },
    { "type-16", { plotstyle(1), choose("SolveLigand"), example1() } },
    // Show Table, then the buffer dialog (the other Calc) with its example.
    { "type-17",
        { plotstyle(-1), choose("SolveDelta"), example1(), press(kf, "PushButton7"),
            press(kf, "PushButton5"), press("WindowBufferKf", "BevelButtonExample") } },
    { "type-18", { plotstyle(1), choose("SolveDelta"), example1() } },
    { "type-19", { choose("StackedTitrateKf"), example1() } },
};

} // namespace
