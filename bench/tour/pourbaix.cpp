// The Pourbaix dialog (type 39) with both worked examples, sulfur and iron,
// and a narrow potential window in which the water lines stay in the frame.

#include "tour.h"

namespace {

using namespace tour;

const QString p = QStringLiteral("WindowP");

const Rows rows {
    { "type-39", { choose("Pourbaix"), press(p, "BevelButtonExample1") } },
    { "pourbaix-iron", { choose("Pourbaix"), press(p, "BevelButtonExample2") } },
    { "pourbaix-narrow",
        { choose("Pourbaix"), press(p, "BevelButtonExample1"), type(p, "EditField7", "0.5"),
            type(p, "EditField8", "-0.6"), press(p, "PushButton4") } },
    // A fresh run before any example: the water lines alone.
    { "pourbaix-fresh", { choose("Pourbaix") } },
};

} // namespace
