#pragma once

// Activity coefficients and the guarded logarithm.

// Fills M.gamma(0..10) for the series: Davies coefficients when the series has
// corrections on (activity = 1) or while plottype is 29, else all 1.
void davies(int series);

// Decimal logarithm in single precision; 0 for x = 0 and for NaN.
float safelog10(double x);
