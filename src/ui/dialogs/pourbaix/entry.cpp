/*
 * Registers the Pourbaix dialog under Window::P, the id its constructor gives DialogWindow.
 */
#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/pourbaix/windowp.h"

void dialogs::registerPourbaix()
{
    registerEntry(Window::P, windowact<WindowP>);
}
