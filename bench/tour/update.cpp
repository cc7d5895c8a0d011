// The update window, opened by "Check for updates...". The tour never goes
// on the network: the update address is cleared first, so the window shows
// the message of a build without an update site.

#include "tour.h"

#include "core/module1.h"

namespace {

using namespace tour;

const Rows rows {
    { "update",
        { model("no update site", [] { M.updateurl.clear(); }), choose("OptionCheckforupdates") } },
};

} // namespace
