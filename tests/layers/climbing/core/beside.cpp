// Known cases for the include check: a quoted include found beside the file.
#include "core/module1.h"

#include "../render/renderers.h"
