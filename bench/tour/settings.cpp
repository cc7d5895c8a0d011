// The settings dialog and the colour palette window it opens.

#include "tour.h"

namespace {

using namespace tour;

const Rows rows {
    { "preferences", { choose("DistributionKa"), choose("OptionPreferences") } },
    { "color",
        { choose("DistributionKa"), choose("OptionPreferences"),
            press("WindowPreferences", "PushButton2"), press("WindowColor", "RadioButton1", 3) } },
};

} // namespace
