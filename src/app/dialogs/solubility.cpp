#include "app/dialogs.h"

// The solubility dialog (WindowKs) and the species-concentration table (WindowFraction).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowKs(Action) { }
void windowFraction(Action) { }

} // namespace dialogs
