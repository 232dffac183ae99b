// The tone-equaliser levels: one per third-octave band of GeqFreq, band
// 31.5 Hz first, 0..40 with level dB = value / 2 - 10 (20 = 0 dB). The tone
// method adds them to its measurement tone.
//
// Stored as "EqTone.ini" in the application folder: the 28 values as 16-bit
// signed little-endian integers, 56 bytes, no header. A tone-level file
// (*.lte) holds the same levels as fader positions 40 - value (0 = +10 dB),
// in the same layout. Both are written from their first byte without cutting
// a longer file; a value beyond the end of a shorter file reads 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr int ToneBandCount = 28;
constexpr int ToneFileBytes = ToneBandCount * 2;
constexpr int ToneLevelMax = 40;
inline constexpr const char* ToneFileName = "EqTone.ini";

using ToneValues = std::array<int16_t, ToneBandCount>;

extern ToneValues ToneLevel;

// A stored level or fader position held to 0..ToneLevelMax, so that a value
// from a file never puts a knob outside its slot.
int16_t HeldToneValue(int value);

// "EqTone.ini" into ToneLevel, each value held to 0..40. A missing file is
// created empty; bands the file does not cover read 0.
void ReadToneLevels();

// The 28 values, band 0 first, over the first 56 bytes of the file (created
// when missing). False when it cannot be written.
bool WriteToneValues(const std::string& path, const ToneValues& values);
// The 28 values of an existing file, each held to 0..40; nullopt when the
// file is missing or cannot be read.
std::optional<ToneValues> ReadToneValues(const std::string& path);
