// Level of a channel, "Gain" of an input and "Level" of an output (value_code.h): code 0..180
// in 0.1 dB steps, dB = code / 10 - 12 (120 = 0 dB, 180 = +6 dB); the slider runs upside down.
#pragma once

#include <string>

#include "setters/value_code.h"

constexpr int ChannelLevelMax = 180;

constexpr int ChannelLevelCode(int slider) { return InvertedCode(slider, ChannelLevelMax); }
constexpr int ChannelLevelSlider(int code) { return InvertedSlider(code, ChannelLevelMax); }
constexpr double ChannelLevelDb(int code) { return (code - 120) / 10.0; }
// The level to 0.1 dB in its shortest form: "6", "5.9", "0", "-11.9", "-12".
std::string ChannelLevelText(int code, bool decimalComma);
