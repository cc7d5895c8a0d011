/*
 * Ties the window id E to WindowE's instantiation of the windowact handler.
 */
#include "ui/common/door.h"
#include "ui/dialogs/redox/windowe.h"
#include "ui/dialogs/registerall.h"

void dialogs::registerRedox()
{
    registerEntry(Window::E, windowact<WindowE>);
}
