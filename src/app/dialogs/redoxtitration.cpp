#include "app/dialogs.h"

// The redox titration dialog (WindowR).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowR(Action) { }

} // namespace dialogs
