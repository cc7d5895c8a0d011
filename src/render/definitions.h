#pragma once

#include <QRectF>

#include <optional>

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

} // namespace definitions
