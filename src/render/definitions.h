#pragma once

#include "render/geometry.h"

#include <QRectF>

#include <optional>

class Surface;
struct PlotInput;

// Where a Definitions picture (w x h pixels) goes on a surface of W x H
// device units: on screen across the width, scrolled by a value 0..100 of
// the page's overhang; on a printed page fitted into it.
namespace definitions {

// On screen: left 10, width W - 35 (clear of the scroll bar), the height in
// proportion cut to whole pixels; the top at 10 for value 0 and the bottom at
// H - 10 for value 100. Nothing for an empty picture or a surface too narrow
// to hold one (W < 35).
std::optional<QRectF> screenplace(int W, int H, int w, int h, int value);

// On a printed page: scaled to the full width, or to the full height when
// the picture is taller for its width than the page, each dimension less 20,
// at 10, 10. Nothing for an empty picture or page.
std::optional<QRectF> printplace(int W, int H, int w, int h);

// The page of code (41-54; nothing for the codes between 55 and 59) on a
// surface of the layout's size: its picture, which in.picture loads by file
// name ("LogConcPNG"), across the screen scrolled to in.scroll, or fitted
// into a printed page (in.printed), the Kf table (54) then in its two halves
// on two pages. A picture that cannot be loaded is named on the page.
void drawpage(Surface& g, int code, const PlotLayout& layout, const PlotInput& in);

} // namespace definitions
