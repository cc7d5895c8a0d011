#include "app/dialogs.h"

// The redox species dialog (WindowE).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowE(Action) { }

} // namespace dialogs
