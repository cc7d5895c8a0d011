#include "app/dialogs.h"

// The master-ion equilibria dialog (WindowK).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowK(Action) { }

} // namespace dialogs
