#include "ui/dialogs/registerall.h"

namespace dialogs {

void registerAll()
{
    registerAcidBase();
    registerMetalLigand();
    registerFractions();
    registerMasterIon();
}

} // namespace dialogs
