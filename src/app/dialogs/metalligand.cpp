#include "app/dialogs.h"

#include "dialogs/metalligand/windowkf.h"

// The metal-ligand constants dialog.

void dialogs::windowKf(Action action)
{
    windowact<WindowKf>(action);
}
