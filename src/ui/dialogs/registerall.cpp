/*
 * Calls the thirteen family registration functions one after another and checks no result; a
 * family not listed in registerAll() is not registered by it.
 */
#include "ui/dialogs/registerall.h"

namespace dialogs {

void registerAll()
{
    registerAcidBase();
    registerMetalLigand();
    registerFractions();
    registerRedoxTitration();
    registerMasterIon();
    registerSettings();
    registerSolubility();
    registerPourbaix();
    registerRedox();
    registerVoltammetry();
    registerOptions();
    registerUpdate();
    registerHelp();
}

} // namespace dialogs
