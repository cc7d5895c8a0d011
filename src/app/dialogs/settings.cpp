#include "app/dialogs.h"

// The settings dialog (WindowPreferences) and the palette window (WindowColor).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowPreferences(Action) { }
void windowColor(Action) { }

} // namespace dialogs
