#include "pending.h"

namespace pending {

void keep(int /*plottype*/) { }

void showhelp() { }

void showfractiontable() { }

} // namespace pending
