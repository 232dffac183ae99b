// A channel mask rebuilt from the record's per-channel flags (PolarityFlag, MuteFlag, ...): bit n
// is channel n's flag (1.0 set, 0.0 clear), so one request re-states all eight channels.
#pragma once

#include <array>
#include <cstdint>

uint8_t MaskOfFlags(const std::array<double, 8>& flags);
