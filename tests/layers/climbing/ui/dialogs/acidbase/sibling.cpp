// Known cases for the include check: a climb that stays in the layer, and
// one that leaves it for the layer beneath.
#include "../common/own.h"

#include "../../common/door.h"
