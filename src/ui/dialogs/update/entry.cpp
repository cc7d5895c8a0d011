#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/update/windowdownload.h"

// The update window has no open flag and is closed only by itself: Show
// opens it (or brings the open one to the front, sending nothing); the
// shell's Run, Overlay and "close all" never reach it.
void dialogs::registerUpdate()
{
    registerEntry(Window::Download, [](Action action) {
        if (action != Action::Show)
            return;
        WindowDownload* w = WindowDownload::instance();
        w->raise();
        w->activateWindow();
    });
}
