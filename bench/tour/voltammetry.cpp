// The electrochemical parameters dialog (type 36) with the four vanadium
// examples in the three views, and the data window under it.

#include "tour.h"

namespace {

using namespace tour;

const QString cyclic = QStringLiteral("WindowCyclic");

const Rows rows {
    { "type-36", { choose("CyclicVoltammetry"), press(cyclic, "BevelButtonExample1") } },
    { "cyclic-example2-polarographic",
        { choose("CyclicVoltammetry"), press(cyclic, "CheckBoxIUPAC"),
            press(cyclic, "BevelButtonExample2") } },
    { "cyclic-Vt",
        { choose("CyclicVoltammetry"), press(cyclic, "RadioButton2", 1),
            press(cyclic, "BevelButtonExample3") } },
    { "cyclic-Cx",
        { choose("CyclicVoltammetry"), press(cyclic, "BevelButtonExample4"),
            press(cyclic, "RadioButton2", 2), press(cyclic, "RadioButton3", 3) } },
    { "cyclic-data",
        { choose("CyclicVoltammetry"), press(cyclic, "BevelButtonExample1"),
            press(cyclic, "PushButton7") } },
    { "cyclic-overlay",
        { choose("CyclicVoltammetry"), press(cyclic, "BevelButtonExample1"), choose("FileOverlay"),
            press(cyclic, "BevelButtonExample2") } },
};

} // namespace
