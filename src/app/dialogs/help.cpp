#include "app/dialogs.h"

// The help window (WindowMessage) and the update window (WindowDownload).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowMessage(Action) { }
void windowDownload(Action) { }

} // namespace dialogs
