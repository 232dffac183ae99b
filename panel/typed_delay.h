// A delay typed into a channel's delay box, turned into the unit's coarse and fine counts, and
// the keys that box accepts.
//
// A number the box shows for some delay (its distance in whole millimetres, or its time cut to
// 4 decimals at the temperature of the moment) is that delay, so Enter on the box's own text sends
// what it shows. Any other number goes by the steps: a distance (metres) straight to counts at
// 0.34 m a coarse step; a time (milliseconds) through the speed of sound at the ambient
// temperature (code = degrees Celsius + 20), with both steps cut to 4 decimals as the box shows
// them. Either is first held to the channel's largest delay; the coarse count is held to the
// channel's range before the fine count is taken from what is left, so a time beyond the largest
// gives the largest counts.
//
//   TypedDelayCounts(3, false, DelayUnitDistance, 40)  -> {8, 40}
//   TypedDelayCounts(10.5, false, DelayUnitTime, 40)   -> {10, 29}
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DelayCounts {
    int32_t coarse;
    int32_t fine;
    bool operator==(const DelayCounts&) const = default;
};

constexpr int32_t InputCoarseMax = 550;
constexpr int32_t OutputCoarseMax = 450;
constexpr int32_t FineMax = 48;

// The largest distance a person may type: 187.336 m (inputs), 153.336 m (outputs).
double LargestTypedDistance(bool input);
// The largest time a person may type at a temperature code: 187.33938 m or 153.33938 m at the
// speed of sound, cut to 4 decimals.
double LargestTypedTime(bool input, int32_t temperatureCode);

// delayUnit 0: v in milliseconds; any other: in metres. Counts held to 0..550 (inputs) or 0..450
// (outputs) and 0..48.
DelayCounts TypedDelayCounts(double v, bool input, double delayUnit, int32_t temperatureCode);

// The box's text as the typed number: blanks around it dropped, the text up to its first blank
// kept (a unit written after the number is ignored), every "." read as "," when decimalComma.
// Nothing left, or no number: nullopt.
std::optional<double> TypedDelayNumber(const std::string& text, bool decimalComma);

// What a key typed into the delay box does.
enum class DelayKey {
    Pass,   // reaches the box, perhaps changed
    Enter,  // takes the typed delay; the key stays 13
};
// Digits, Backspace and the blank pass; "," and "." become the user's separator; Enter; every
// other key quietly becomes a blank.
DelayKey FilterDelayKey(int16_t& key, bool decimalComma);
