#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/help/windowmessage.h"

// Show creates the window or brings the open one to the front; Repaint and
// Close reach it only while it is open, so neither ever creates one.
void dialogs::registerHelp()
{
    registerEntry(Window::Message, [](Action action) {
        switch (action) {
        case Action::Show: {
            WindowMessage* w = WindowMessage::instance();
            w->raise();
            w->activateWindow();
            break;
        }
        case Action::Repaint:
            if (WindowMessage* w = WindowMessage::ifopen())
                w->repaintdialog();
            break;
        case Action::Close:
            WindowMessage::closeifopen();
            break;
        }
    });
}
