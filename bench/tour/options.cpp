// The option dialogs: the indicator range on a pH titration.

#include "tour.h"

namespace {

using namespace tour;

const Rows rows {
    { "indicator",
        { choose("TitrateAcid"), press("WindowKa", "BevelButtonExample1"),
            choose("OptionIndicatorRange") } },
};

} // namespace
