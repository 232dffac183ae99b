// The output limiter's three knobs (value_code.h); every slider runs upside down.
//   threshold  code 0..200, dBu = code / 5 - 24       "-24" .. "16" in 0.2 dB, or volts "0.048" .. "4.887"
//   release    code 0..225, seconds = (code + 1) / 50  "0.02" .. "4.5"; code 225 shows "5"
//   attack     code 0..99,  ms = code + 1              "1" .. "100"
// The image holds a limiter as bypass, threshold, release, attack (LimiterBlock); the request
// carries them in another order (LimiterParams in link/commands.h).
#pragma once

#include <string>

#include "app/numtext.h"
#include "setters/value_code.h"

constexpr int LimiterThresholdMax = 200;
constexpr int LimiterThresholdCode(int slider) { return InvertedCode(slider, LimiterThresholdMax); }
constexpr int LimiterThresholdSlider(int code) { return InvertedSlider(code, LimiterThresholdMax); }
constexpr int LimiterThresholdZeroDbuCode = 120;
// Counted from 0 dBu (StepsOf), so that -0.2 dBu is -0.2 and not -0.199999999999999.
constexpr double LimiterThresholdDbu(int code) { return StepsOf(code - LimiterThresholdZeroDbuCode, 5); }
// In the limiter display unit: dBu as a number, each 0.2 dB step as written, or the volts of
// ThresholdVoltText (a point whatever the locale). A code outside 0..200 reads the nearest end of
// the volt table.
std::string LimiterThresholdText(int code, bool inVolts, bool decimalComma);

constexpr int LimiterReleaseMax = 225;
constexpr int LimiterReleaseCode(int slider) { return InvertedCode(slider, LimiterReleaseMax); }
constexpr int LimiterReleaseSlider(int code) { return InvertedSlider(code, LimiterReleaseMax); }
// The top code stands for 5 s, not the 4.52 s of the formula.
double LimiterReleaseSeconds(int code);
std::string LimiterReleaseText(int code, bool decimalComma);

constexpr int LimiterAttackMax = 99;
constexpr int LimiterAttackCode(int slider) { return InvertedCode(slider, LimiterAttackMax); }
constexpr int LimiterAttackSlider(int code) { return InvertedSlider(code, LimiterAttackMax); }
constexpr int LimiterAttackMs(int code) { return code + 1; }
std::string LimiterAttackText(int code);

// Captions of a threshold box in either display unit.
constexpr const char* LimiterThresholdCaption(bool inVolts)
{
    return inVolts ? "Threshold [ V ]" : "Threshold [dBu]";
}
