/*
 * Ties the door's Preferences and Color entries to the windowact function instantiated for the
 * window class of each.
 */
#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/settings/windowcolor.h"
#include "ui/dialogs/settings/windowpreferences.h"

void dialogs::registerSettings()
{
    registerEntry(Window::Preferences, windowact<WindowPreferences>);
    registerEntry(Window::Color, windowact<WindowColor>);
}
