#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/solubility/windowfraction.h"
#include "ui/dialogs/solubility/windowks.h"

void dialogs::registerSolubility()
{
    registerEntry(Window::Ks, [](Action action) {
        // Run and Overlay change the edited series under an open dialog
        // whose K stays on screen until the next Apply stores it there; the
        // entry form it was typed in goes with it.
        if (action == Action::Repaint)
            if (WindowKs* w = WindowKs::ifopen())
                w->followseries();
        windowact<WindowKs>(action);
    });
    registerEntry(Window::Fraction, windowact<WindowFraction>);
}
