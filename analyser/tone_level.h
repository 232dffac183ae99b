// The tone-equaliser levels: one per third-octave band of GeqFreq, band
// 31.5 Hz first, 0..40 with level dB = value / 2 - 10 (20 = 0 dB). The tone
// method adds them to its measurement tone.
//
// Stored as "EqTone.ini" in the application folder: the 28 values as 16-bit
// signed little-endian integers, 56 bytes, no header.
#pragma once

#include <array>
#include <cstdint>

constexpr int ToneBandCount = 28;
constexpr int ToneFileBytes = ToneBandCount * 2;
inline constexpr const char* ToneFileName = "EqTone.ini";

extern std::array<int16_t, ToneBandCount> ToneLevel;

// "EqTone.ini" into ToneLevel. A missing file is created empty; bands the
// file does not cover read 0. The values are taken as they stand.
void ReadToneLevels();
