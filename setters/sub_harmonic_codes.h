// The input's sub-harmonic generator (value_code.h): the mix knob, code 0..100 percent, its slider
// upside down ("0" .. "100"); and the range of the up-down, not inverted: 0 = 24 to 36 Hz,
// 1 = 36 to 56 Hz.
#pragma once

#include <string>

#include "setters/value_code.h"

constexpr int SubMixMax = 100;
constexpr int SubMixCode(int slider) { return InvertedCode(slider, SubMixMax); }
constexpr int SubMixSlider(int code) { return InvertedSlider(code, SubMixMax); }
constexpr double SubMixPercent(int code) { return code; }
std::string SubMixText(int code);

constexpr int SubRangeMax = 1;
// "24-36" for 0, "36-56" for 1 (a code beyond is held to 0..1).
std::string SubRangeText(int range);
