#include "app/dialogs.h"

// The metal-ligand constants dialog (WindowKf).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowKf(Action) { }

} // namespace dialogs
