#include "app/dialogs.h"

// The Pourbaix dialog (WindowP).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowP(Action) { }

} // namespace dialogs
