/*
 * Registers the acid-base constants dialog's window action under Window::Ka.
 */
#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/acidbase/windowka.h"

void dialogs::registerAcidBase()
{
    registerEntry(Window::Ka, windowact<WindowKa>);
}
