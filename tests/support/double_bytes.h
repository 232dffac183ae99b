// A double as the eight little-endian bytes a file holds it in, for laying down damaged values.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

using Bytes8 = std::array<uint8_t, 8>;

inline Bytes8 BytesOf(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    Bytes8 bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(bits >> (8 * i));
    return bytes;
}
