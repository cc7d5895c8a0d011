// The option dialogs: the indicator range on a pH titration, the title and
// note of an acid-base plot, the activity corrections and the base-saturation
// calculator with their examples.

#include "tour.h"

namespace {

using namespace tour;

const Rows rows {
    { "indicator",
        { choose("TitrateAcid"), press("WindowKa", "BevelButtonExample1"),
            choose("OptionIndicatorRange") } },
    { "title",
        { choose("LogConcKa"), press("WindowKa", "BevelButtonExample1"), choose("OptionTitle"),
            type("WindowTitle", "EditField1", "CH3COOH, acetic acid"),
            press("WindowTitle", "PushButton4") } },
    { "type-29", { choose("OptionDavies"), press("WindowDavies", "BevelButtonExample") } },
    { "type-30",
        { choose("OptionBaseSaturation"), press("WindowBaseSaturation", "BevelButtonExample") } },
};

} // namespace
