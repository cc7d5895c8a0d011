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

// The characters drawchem puts on the surface, in order: the text without a
// leading ":" and without the "\" of a plain word. Their width is the width
// drawchem covers, since it places every character at the width of the text
// before it.
QString chemdrawn(const QString& text);
double chemwidth(Surface& g, const QString& text);

// Draws a formula so that it ends at x = right (a species name standing
// before a "+" sign), measured as chemwidth measures it; a name wider than
// its room starts at x = leftmost instead, so that it never begins left of
// the window.
void drawchemright(Surface& g, const QString& text, double right, double y, double leftmost = 0.0);

// The constant labels of the parameter dialogs: up to two blocks of labels
// ("Ka1".."Ka6", a bold "Kw"), 35 pixels a row, "Log " in front when logmode is 1.
void drawklabels(Surface& g, const QString& firstname, int firstcount, const QString& secondname,
    int secondcount, int logmode);
