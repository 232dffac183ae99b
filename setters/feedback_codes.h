// Value codes of the feedback eliminator: the fixed-notch counts whose notches are reset when
// the count grows, and the four sensitivity levels of the sensitivity window.
#pragma once

#include <cstdint>
#include <vector>

// Sensitivity levels 0..SensitivityMax (value_code.h); the lists show level + 1 ("1".."10").
constexpr int SensitivityMax = 9;
constexpr int SensitivityLevels = SensitivityMax + 1;
constexpr int SensitivityTypes = 4;  // Speech, Music Low, Music Medium, Music High

// The list entry of a stored level: the nearest whole level (an exact half to the even
// neighbour), held to 0..9; NaN gives 0. A unit may report any byte, the list has ten entries.
int32_t SensitivityListIndex(double level);

// The byte sent for a list entry, held to 0..9 (no entry, -1, gives 0).
uint8_t SensitivityByte(int32_t listIndex);

// The notch numbers reset when the fixed-notch count goes from storedCount to newCount: from
// storedCount + 1 up to newCount, ascending (none when the count does not grow). Notch numbers
// travel as one byte, so none goes past 255.
std::vector<uint8_t> AddedNotches(uint8_t storedCount, int32_t newCount);
