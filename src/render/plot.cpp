/*
 * Connects a paint to its model's palette and the corrections hook.
 */
#include "render/plot.h"

#include "core/hooks.h"
#include "render/palette.h"

QColor Plot::colour(int k) const
{
    return palettecolor(m, k);
}

void Plot::notice(int s, const QString& text) const
{
    // With derived set, s = 3 is reported as series 1.
    if (!text.isEmpty())
        hooks::correctionsoff(derived ? 1 : s, text);
}
