#include "renderers.h"

// Placeholder until this renderer lands; draws nothing.
void display20(Surface&) { }
