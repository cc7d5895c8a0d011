#include "ui/app/window1.h"

// Placeholder until the help pages land: the Definitions pages draw nothing.
void Window1::display40(Surface&) { }
