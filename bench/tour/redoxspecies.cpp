// The redox species dialog (types 31, 32, 35, 37, 38): the first worked
// example, iron, and the larger ones where they show more of the dialog;
// Solve redox fractions with its species table.

#include "tour.h"

namespace {

using namespace tour;

const QString e = QStringLiteral("WindowE");

// The buttons by caption: "example 2" is BevelButtonExample3 and
// "example 3" BevelButtonExample2.
Step example(int caption)
{
    static const char* const names[6] = { "", "BevelButtonExample1", "BevelButtonExample3",
        "BevelButtonExample2", "BevelButtonExample4", "BevelButtonExample5" };
    return press(e, QString::fromLatin1(names[caption]));
}

const Rows rows {
    { "type-31", { choose("DistributionE"), example(1) } },
    // A fresh run before any example: no total concentration yet, so the
    // warning under its field shows.
    { "redox-fresh", { choose("LogConcE") } },
    { "type-32", { choose("LogConcE"), example(1) } },
    { "type-35", { choose("Frost"), example(1) } },
    // "Redox fractions" opens as the distribution; its "log conc" radio
    // gives the log-concentration plot.
    { "type-37", { choose("SolveRho"), example(1), press(e, "PushButton6") } },
    { "type-38", { choose("SolveRho"), example(1), press(e, "RadioButton1", 1) } },
    // All nine species and eight half reactions, nitrogen with N2 as the element.
    { "redox-frost-nitrogen", { choose("Frost"), example(4) } },
    { "redox-logconc-manganese", { choose("LogConcE"), example(3) } },
    { "redox-solve-vanadium", { choose("SolveRho"), example(2) } },
};

} // namespace
