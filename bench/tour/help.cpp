// The Definitions pages on the main window, and the help window of every
// dialog family as its help button opens it over the plot of the example.

#include "tour.h"

namespace {

using namespace tour;

// Builds a row of three steps that depend on their order: the item opens the window, the example
// fills it, then its help button is pressed. For instance "help-redox" chooses Frost, then presses
// BevelButtonExample1 and BevelButtonHelp in WindowE. A window whose example button has another
// name passes it as the last argument.
Row helprow(const char* picture, const char* item, const char* window,
    const char* example = "BevelButtonExample1")
{
    return { QString::fromLatin1(picture),
        { choose(QString::fromLatin1(item)),
            press(QString::fromLatin1(window), QString::fromLatin1(example)),
            press(QString::fromLatin1(window), QStringLiteral("BevelButtonHelp")) } };
}

// The Definitions rows need no dialog, so one menu choice makes the picture. The help pictures
// stay outside the "type-NN" pattern of writekeep, which therefore passes them over.
const Rows rows {
    { "type-41", { choose("DefinitionLogC") } },
    { "type-42", { choose("DefinitionAlpha") } },
    { "type-43", { choose("DefinitionSolvepH") } },
    { "type-44", { choose("DefinitionTitration") } },
    { "type-45", { choose("DefinitionBuffer") } },
    { "type-46", { choose("DefinitionDelta") } },
    { "type-47", { choose("DefinitionRedox") } },
    { "type-48", { choose("DefinitionEHpH") } },
    { "type-49", { choose("DefinitionCyclic") } },
    { "type-50", { choose("DefinitionBaseSaturation") } },
    { "type-51", { choose("DefinitionIonicStrength") } },
    { "type-52", { choose("DefinitionFrost") } },
    { "type-53", { choose("DefinitionChemDraw") } },
    { "type-54", { choose("DefinitionKfTable") } },
    helprow("help-acidbase", "TitrateAcid", "WindowKa"),
    helprow("help-metalligand", "TitrateKf", "WindowKf"),
    helprow("help-precipitation", "TitrateKs", "WindowKs", "BevelButtonExample"),
    helprow("help-redox", "Frost", "WindowE"),
    helprow("help-redoxtitration", "TitrateE", "WindowR"),
    helprow("help-pourbaix", "Pourbaix", "WindowP"),
    helprow("help-voltammetry", "CyclicVoltammetry", "WindowCyclic"),
};

} // namespace
