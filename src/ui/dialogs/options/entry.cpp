/*
 * Ties four window keys to handlers instantiated from the windowact template, one per dialog
 * class, so that a dialog can be requested by key alone.
 */
#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/options/windowbasesaturation.h"
#include "ui/dialogs/options/windowdavies.h"
#include "ui/dialogs/options/windowindicator.h"
#include "ui/dialogs/options/windowtitle.h"

void dialogs::registerOptions()
{
    registerEntry(Window::Indicator, windowact<WindowIndicator>);
    registerEntry(Window::Title, windowact<WindowTitle>);
    registerEntry(Window::Davies, windowact<WindowDavies>);
    // WindowBaseSaturation passes its DialogWindow base this BaseSaturation key too, so change
    // both together.
    registerEntry(Window::BaseSaturation, windowact<WindowBaseSaturation>);
}
