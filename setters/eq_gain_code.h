// Gain of a graphic-EQ band and of a parametric section (value_code.h): code 0..48 in half-dB
// steps, dB = code / 2 - 12 (24 = 0 dB, 48 = +12 dB); the slider runs upside down.
#pragma once

#include <string>

#include "setters/value_code.h"

constexpr int EqGainMax = 48;
constexpr int EqGainZeroDbCode = 24;

constexpr int EqGainCode(int slider) { return InvertedCode(slider, EqGainMax); }
constexpr int EqGainSlider(int code) { return InvertedSlider(code, EqGainMax); }
constexpr double EqGainDb(int code) { return code / 2.0 - 12; }
// "12", "0.5", "0", "-11.5".
std::string EqGainText(int code, bool decimalComma);
