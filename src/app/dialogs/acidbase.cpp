#include "app/dialogs.h"

#include "dialogs/acidbase/windowka.h"

// The acid-base constants dialog.

void dialogs::windowKa(Action action) { windowact<WindowKa>(action); }
