// The auto-EQ target curve: level in dB of each third-octave band of GeqFreq,
// band 31.5 Hz first. Stored as "Target.ini": the 28 doubles, IEEE 754
// little-endian, 224 bytes, no header.
#pragma once

#include <array>

constexpr int TargetBandCount = 28;
constexpr int TargetFileBytes = TargetBandCount * 8;

// A band's level runs over the target slider's travel, -4..+4 dB.
constexpr double TargetLevelLowest = -4;
constexpr double TargetLevelHighest = 4;

extern std::array<double, TargetBandCount> TargetCurve;

// A level read from a file, held to -4..+4 dB; NaN reads 0 dB.
double HeldTargetLevel(double db);
