#include "app/dialogs.h"

#include "dialogs/fractions/windowalpha.h"
#include "dialogs/fractions/windowbufferkf.h"

// The fraction table (WindowAlpha) and the second-ligand and buffer dialog (WindowBufferKf).

namespace dialogs {

void windowAlpha(Action action)
{
    windowact<WindowAlpha>(action);
}
void windowBufferKf(Action action)
{
    windowact<WindowBufferKf>(action);
}

} // namespace dialogs
