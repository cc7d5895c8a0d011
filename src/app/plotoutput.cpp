#include "plotoutput.h"

// Placeholders until the plot outputs land: they write nothing.

void printplot() { }

void savepng() { }

void savepdf() { }
