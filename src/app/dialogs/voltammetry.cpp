#include "app/dialogs.h"

// The voltammetry parameter dialog (WindowCyclic) and its data list (WindowEData).
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowCyclic(Action) { }
void windowEData(Action) { }

} // namespace dialogs
