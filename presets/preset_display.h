// What the preset capture windows show of an output: its settings as texts, read from the
// parameter block of the unit's image. Numbers are in their shortest form with the given
// decimal separator.
#pragma once

#include "app/image.h"

#include <array>
#include <string>

struct PeqSectionDisplay {
    std::string Type;       // the section type's name
    std::string Gain;       // dB
    std::string Frequency;  // Hz
    std::string Q;          // the bandwidth in octaves, 0.3 + 0.1 x step
    std::string Bypass;     // "ON" or "OFF"
};

struct SpeakerPresetDisplay {
    std::array<std::string, 2> Slope;      // high-pass, low-pass: the slope's name
    std::array<std::string, 2> Frequency;  // high-pass, low-pass: Hz
    std::array<PeqSectionDisplay, 3> Sections;
    bool BypassEq = false;
    bool BypassLimiter = false;
    bool Phase180 = false;
    std::string Threshold;    // dBu
    std::string Release;      // seconds; "5" for the longest
    std::string Attack;       // ms
    std::string DelayMs;
    std::string DelayMeters;
    std::string Level;        // dB
};

// The displays of output channel 2..7.
SpeakerPresetDisplay ShowSpeakerPreset(const ParamBlock& block, int channel, bool decimalComma);

// A level code 0..180 in dB (120 is 0).
std::string PresetLevelText(int code, bool decimalComma);

// The delay of a coarse (ms) and fine (steps of 0.0208 ms) code, cut to thousandths, as time in
// ms and as distance in metres (340 m/s).
std::string PresetDelayMsText(int coarse, int fine, bool decimalComma);
std::string PresetDelayMetersText(int coarse, int fine, bool decimalComma);

// A limiter release code: 0.02 x (code + 1) seconds, "5" from 225 on.
std::string PresetReleaseText(int code, bool decimalComma);
