// The test shared by the two user-key windows.
#pragma once

#include <array>
#include <cstdint>

// Whether the three entered numbers, left to right, equal the key numbers
// (each taken to the nearest 16-bit integer).
bool MatchesKey(const std::array<int32_t, 3>& entry, const std::array<double, 3>& key);
