#include "app/dialogs.h"

// The fraction table (WindowAlpha) and the second-ligand and buffer dialog (WindowBufferKf).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowAlpha(Action) { }
void windowBufferKf(Action) { }

} // namespace dialogs
