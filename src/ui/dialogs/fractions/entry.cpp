/*
 * Ties each fraction window's identifier to the windowact instantiation for the class that
 * implements it.
 */
#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/fractions/windowalpha.h"
#include "ui/dialogs/fractions/windowbufferkf.h"

void dialogs::registerFractions()
{
    registerEntry(Window::Alpha, windowact<WindowAlpha>);
    registerEntry(Window::BufferKf, windowact<WindowBufferKf>);
}
