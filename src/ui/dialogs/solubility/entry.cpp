#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/solubility/windowfraction.h"
#include "ui/dialogs/solubility/windowks.h"

void dialogs::registerSolubility()
{
    registerEntry(Window::Ks, windowact<WindowKs>);
    registerEntry(Window::Fraction, windowact<WindowFraction>);
}
