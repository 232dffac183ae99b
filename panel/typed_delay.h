// A delay typed into a channel's delay box, turned into the unit's coarse and fine counts, and
// the keys that box accepts.
//
// A time (milliseconds, at the ambient temperature: code = degrees Celsius + 20) is the largest
// delay whose shown time (cut to 4 decimals) is not above it: the box's own text reads back as
// its delay, a larger time never gives a smaller delay, the time shown after Enter is never above
// the one typed, and a time beyond the largest delay gives the largest counts. A distance
// (metres) that is some delay's text is that delay; any other goes to the nearest fine step at
// 0.34 m a coarse step, held first to the channel's largest distance. A number below zero (only
// a paste brings a sign) is no delay in either unit.
//
//   TypedDelayCounts(3, false, DelayUnitDistance, 40)  -> {8, 40}
//   TypedDelayCounts(10.5, false, DelayUnitTime, 40)   -> {10, 29}  (shows 10.4951)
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
