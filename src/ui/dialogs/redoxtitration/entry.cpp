/*
 * Registers WindowR's action function under Window::R, so dialogs can be reached by id.
 */
#include "ui/common/door.h"
#include "ui/dialogs/redoxtitration/windowr.h"
#include "ui/dialogs/registerall.h"

void dialogs::registerRedoxTitration()
{
    registerEntry(Window::R, windowact<WindowR>);
}
