#include "ui/common/pending.h"

namespace pending {

void keep(int /*plottype*/) { }

} // namespace pending
