// The way a crossover filter is taken to a typed frequency. Some slopes must not jump to a low
// frequency: a new frequency of 150 Hz or less on them is approached in 10 Hz steps, each sent to
// the unit, before the typed frequency itself is sent.
//
//   CrossoverRamp(1000, 80, 6)  -> {150, 140, 130, 120, 110, 100, 90, 80}
//   CrossoverRamp(40, 95, 5)    -> {40, 50, 60, 70, 80, 90}
//   CrossoverRamp(1000, 80, 3)  -> {}
#pragma once

#include <vector>

constexpr int CrossoverRampTopHz = 150;
constexpr int CrossoverRampStepHz = 10;

// Whether a filter of this slope code ramps: every slope but "   Bypass" (0), "Buttw -6dB" (1)
// and "LRiley -12dB" (3).
bool CrossoverSlopeRamps(int slope);

// The frequencies sent before the new one, from the filter's stored frequency `oldHz`: from 150
// (when oldHz is above it) or from oldHz, in 10 Hz steps towards newHz, none beyond it. Empty
// when the slope does not ramp or newHz is above 150.
std::vector<int> CrossoverRamp(int oldHz, int newHz, int slope);
