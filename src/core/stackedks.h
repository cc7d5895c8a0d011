#pragma once

// The stacked precipitation titration draws a fixed set of series of its
// own: analyte and titrant alike at 1 mol/L in series 1, then half a decade
// lower in each series after it, all with series 1's constant and volume.
namespace stackedks {

constexpr int seriescount = 15;

// Analyte and titrant concentration of stacked series s (1..15), mol/L:
// c = 10^((1 - s) / 2), so 1, 0.316, 0.1, ... 1e-7.
float concentration(int s);

} // namespace stackedks
