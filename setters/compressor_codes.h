// The input compressor's six knobs (value_code.h); every slider runs upside down.
//   make-up gain  code 0..40,  dB = code / 2                 "0" .. "20" in 0.5 dB
//   threshold     code 0..200, dBu = code / 5 - 24           "-24" .. "16" in 0.2 dB, each as written
//   ratio         code 0..13,  RatioValue / RatioText        "1:1" .. "20:1"
//   knee          code 0..100, percent                       "0" .. "100"
//   attack        code 0..39,  CompAttackList (ms)           "0.1" .. "3", "3.2" .. "5"
//   release       code 0..74,  CompReleaseList (s)           "5" .. "9.9", "10" .. "200"
// A code from outside is held to its table (TableAt) wherever a table is read.
#pragma once

#include <string>

#include "app/numtext.h"
#include "setters/value_code.h"

constexpr int CompGainMax = 40;
constexpr int CompGainCode(int slider) { return InvertedCode(slider, CompGainMax); }
constexpr int CompGainSlider(int code) { return InvertedSlider(code, CompGainMax); }
constexpr double CompGainDb(int code) { return code / 2.0; }
std::string CompGainText(int code, bool decimalComma);

constexpr int CompThresholdMax = 200;
constexpr int CompThresholdCode(int slider) { return InvertedCode(slider, CompThresholdMax); }
constexpr int CompThresholdSlider(int code) { return InvertedSlider(code, CompThresholdMax); }
constexpr int CompThresholdZeroDbuCode = 120;
// Counted from 0 dBu (StepsOf), so that -0.2 dBu is -0.2 and not -0.199999999999999.
constexpr double CompThresholdDbu(int code) { return StepsOf(code - CompThresholdZeroDbuCode, 5); }
std::string CompThresholdText(int code, bool decimalComma);

constexpr int CompRatioMax = 13;
constexpr int CompRatioCode(int slider) { return InvertedCode(slider, CompRatioMax); }
constexpr int CompRatioSlider(int code) { return InvertedSlider(code, CompRatioMax); }
double CompRatio(int code);
// The table's own text, a point whatever the locale.
std::string CompRatioText(int code);

constexpr int CompKneeMax = 100;
constexpr int CompKneeCode(int slider) { return InvertedCode(slider, CompKneeMax); }
constexpr int CompKneeSlider(int code) { return InvertedSlider(code, CompKneeMax); }
constexpr double CompKneePercent(int code) { return code; }
std::string CompKneeText(int code);

constexpr int CompAttackMax = 39;
constexpr int CompAttackCode(int slider) { return InvertedCode(slider, CompAttackMax); }
constexpr int CompAttackSlider(int code) { return InvertedSlider(code, CompAttackMax); }
double CompAttackMs(int code);
std::string CompAttackText(int code, bool decimalComma);

constexpr int CompReleaseMax = 74;
constexpr int CompReleaseCode(int slider) { return InvertedCode(slider, CompReleaseMax); }
constexpr int CompReleaseSlider(int code) { return InvertedSlider(code, CompReleaseMax); }
double CompReleaseSeconds(int code);
std::string CompReleaseText(int code, bool decimalComma);
