#include "frame.h"

// Placeholder until the plot frame lands; draws nothing.
void axes(Surface&, const QString&, const QString&, float, float, float, float, const QString&) { }
void axes4(Surface&, const QString&, const QString&, float) { }
void indicator(Surface&) { }
