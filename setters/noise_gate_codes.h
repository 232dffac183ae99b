// The input's noise gate (value_code.h), three knobs whose sliders run upside down:
//   threshold  code 0..6,  dBu = 5 x code - 90                    "-90" .. "-60"
//   attack     code 0..21, GateAttackText (ms, the text is the value)  "1" .. "1000"
//   release    code 0..19, GateReleaseText (ms)                   "10" .. "1000"
// A code beyond a table is held to it (TableAt).
#pragma once

#include <string>

#include "setters/value_code.h"

constexpr int NoiseGateThresholdMax = 6;
constexpr int NoiseGateThresholdCode(int slider) { return InvertedCode(slider, NoiseGateThresholdMax); }
constexpr int NoiseGateThresholdSlider(int code) { return InvertedSlider(code, NoiseGateThresholdMax); }
constexpr int NoiseGateThresholdDbu(int code) { return 5 * code - 90; }
std::string NoiseGateThresholdText(int code);

constexpr int NoiseGateAttackMax = 21;
constexpr int NoiseGateAttackCode(int slider) { return InvertedCode(slider, NoiseGateAttackMax); }
constexpr int NoiseGateAttackSlider(int code) { return InvertedSlider(code, NoiseGateAttackMax); }
std::string NoiseGateAttackText(int code);

constexpr int NoiseGateReleaseMax = 19;
constexpr int NoiseGateReleaseCode(int slider) { return InvertedCode(slider, NoiseGateReleaseMax); }
constexpr int NoiseGateReleaseSlider(int code) { return InvertedSlider(code, NoiseGateReleaseMax); }
std::string NoiseGateReleaseText(int code);
