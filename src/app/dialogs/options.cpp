#include "app/dialogs.h"

// The option dialogs: WindowTitle, WindowIndicator, WindowDavies, WindowBaseSaturation.
// Placeholders until these windows land: they open nothing.

namespace dialogs {

void windowTitle(Action) { }
void windowIndicator(Action) { }
void windowDavies(Action) { }
void windowBaseSaturation(Action) { }

} // namespace dialogs
