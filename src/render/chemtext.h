#pragma once

#include "core/chemname.h"

#include <QString>

class Surface;

// Draws a species name or label with chemical formatting at (x, y), y the
// baseline: digits before the charge sign lowered as subscripts, the sign and
// the digits after it raised as a superscript, each by a quarter of the text
// height. A leading ":" turns formatting off for the whole text, a "\" for
// one word; a word with a point and no sign stays plain. Uses the surface's
// current font and colour and changes neither.
void drawchem(Surface& g, const QString& text, double x, double y);

// The constant labels of the parameter dialogs: up to two blocks of labels
// ("Ka1".."Ka6", a bold "Kw"), 35 pixels a row, "Log " in front when logmode is 1.
void drawklabels(Surface& g, const QString& firstname, int firstcount, const QString& secondname,
    int secondcount, int logmode);
