// Known cases for the include check: includes that name their layer.
#include "ui/app/menu.h"
#include "ui/common/door.h"

#include <QString>
