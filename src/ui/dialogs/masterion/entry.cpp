#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/masterion/windowk.h"

void dialogs::registerMasterIon()
{
    registerEntry(Window::K, [](Action action) {
        // Run and Overlay change the edited series under an open dialog
        // whose fields stay as they are until the next Apply stores them
        // there; the entry form and the corrections on screen go with them.
        if (action == Action::Repaint)
            if (WindowK* w = WindowK::ifopen())
                w->followseries();
        windowact<WindowK>(action);
    });
}
