/*
 * Ties the Cyclic and EData identifiers to handlers that the windowact template makes from their
 * window classes.
 */
#include "ui/dialogs/registerall.h"

#include "ui/common/door.h"
#include "ui/dialogs/voltammetry/windowcyclic.h"
#include "ui/dialogs/voltammetry/windowedata.h"

void dialogs::registerVoltammetry()
{
    registerEntry(Window::Cyclic, windowact<WindowCyclic>);
    registerEntry(Window::EData, windowact<WindowEData>);
}
