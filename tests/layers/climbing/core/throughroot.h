// Known cases for the include check: through the include root's link.
#pragma once

#include "core/../render/surface.h"
