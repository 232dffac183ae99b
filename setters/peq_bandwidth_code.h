// Bandwidth of a parametric section (value_code.h): step 0..197, octaves = 0.3 + 0.1 x step, and
// the Q its box shows beside it. The scroll bars hold the step itself (no inversion).
#pragma once

#include <string>

#include "setters/value_code.h"

constexpr int PeqBandwidthMax = 197;

constexpr double PeqBandwidthOctaves(int step) { return step * 0.1 + 0.3; }
// Up to 15 significant digits: step 0 "0.3", step 7 "1", step 197 "20".
std::string PeqBandwidthText(int step, bool decimalComma);

// Q of a bandwidth of n octaves, sqrt(2^n) / (2^n - 1), cut to four decimals: 1 octave 1.4142,
// 0.3 octaves 4.8003.
double PeqQ(double octaves);
std::string PeqQText(double octaves, bool decimalComma);
