// Doubles read from a file, held to the range their users expect before any
// conversion sees them: a damaged file (all bytes 0xFF reads as NaN) may hold
// NaN, an infinity or a value far beyond what a control or a window shows.
#pragma once

// `value` within low..high: below low gives low, above high gives high (the
// infinities too), NaN gives `fallback`.
double HeldDouble(double value, double low, double high, double fallback);
