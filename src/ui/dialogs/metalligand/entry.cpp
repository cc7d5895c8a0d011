/*
 * Ties the key Window::Kf to the actions windowact supplies for WindowKf.
 */
#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/metalligand/windowkf.h"

void dialogs::registerMetalLigand()
{
    registerEntry(Window::Kf, windowact<WindowKf>);
}
