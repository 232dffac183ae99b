// Master level of the unit (value_code.h): code 0..90 in 1 dB steps, dB = code - 90 (90 = 0 dB);
// the slider runs upside down, so the level is minus the slider position.
#pragma once

#include <string>

#include "setters/value_code.h"

constexpr int MasterLevelMax = 90;

constexpr int MasterLevelCode(int slider) { return InvertedCode(slider, MasterLevelMax); }
constexpr int MasterLevelSlider(int code) { return InvertedSlider(code, MasterLevelMax); }
constexpr int MasterLevelDb(int code) { return code - MasterLevelMax; }
// A whole number without unit: "0" .. "-90".
std::string MasterLevelText(int code);
