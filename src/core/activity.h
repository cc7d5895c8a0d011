#pragma once

#include <array>

struct Module1;

// Activity coefficients and the guarded logarithm.

// Davies coefficients by absolute charge 0..10 (index 0 is 1).
using Gamma = std::array<float, 11>;

// The coefficients of series s of model m: Davies coefficients when the
// series has corrections on (activity = 1) or when forced (the activity
// window and its record show them whatever the series' flag says), else
// all 1.
Gamma daviesgamma(const Module1& m, int series, bool forced = false);

#ifndef VEMRA_READ_ONLY_MODEL
// Fills M.gamma(0..10) for the series: daviesgamma, forced while plottype is
// 29 (the activity record computes as the activity window does).
void davies(int series);

// davies() with the corrections forced on, whatever the series' flag says:
// the coefficients the activity window shows and its record states.
void daviesforced(int series);
#endif

// Decimal logarithm in single precision; 0 for x = 0 and for NaN.
float safelog10(double x);
