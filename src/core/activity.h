#pragma once

// Activity coefficients and the guarded logarithm.

// Fills M.gamma(0..10) for the series: Davies coefficients when the series has
// corrections on (activity = 1) or while plottype is 29, else all 1.
void davies(int series);

// davies() with the corrections forced on, whatever the series' flag says:
// the coefficients the activity window shows and its record states. The plot
// type reads 29 only during the call and is restored on every path, an
// exception included, so no renderer or menu ever sees it.
void daviesforced(int series);

// Decimal logarithm in single precision; 0 for x = 0 and for NaN.
float safelog10(double x);
