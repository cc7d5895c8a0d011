#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/options/windowindicator.h"

void dialogs::registerOptions()
{
    registerEntry(Window::Indicator, windowact<WindowIndicator>);
}
