#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QLabel;
class Surface;

// Texts a dialog writes or draws while it runs (a result, a caption built
// from a typed name, a warning, a species name beside its row) are shown
// whole: at the dialog's own size where they fit, else at the largest
// smaller size at which they do. One search serves labels and drawn names.

// The largest pixel size from largest down to 7 at which fits(size) holds;
// 6 when none does (largest itself when it is 6 or less).
int fittingsize(int largest, const std::function<bool(int)>& fits);

// Sets a label's text at the largest pixel size, up to the one the label
// had the first time it was fitted, at which its lines, wrapped where the
// label wraps, fit the label: "Equilibrium" over "series 20 of 20", a long
// master ion's "Chosen -log[Fe(CN)6]", a warning of three lines.
void fitcaption(QLabel* label, const QString& text);

// Draws a formula as drawchem does (render/chemtext.h) on baseline y, at
// the largest text size up to the surface's at which it fits between left
// and right: starting at left, or ending at right with Qt::AlignRight (a
// name before its "+" sign). The surface's text size is left as it was.
void drawchemfitted(
    Surface& g, const QString& text, double left, double right, double y, Qt::Alignment align = {});
