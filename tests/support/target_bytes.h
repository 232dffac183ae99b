// Target curves laid down as files hold them, each band's level given as the eight little-endian
// bytes of its double, so a test can store damaged values (NaN, infinities, 0xFF filler).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "analyser/target_file.h"

using Bytes8 = std::array<uint8_t, 8>;

inline Bytes8 BytesOf(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    Bytes8 bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(bits >> (8 * i));
    return bytes;
}

// "Target.ini": every band's level `stored`.
inline std::vector<uint8_t> TargetIniOf(const Bytes8& stored)
{
    std::vector<uint8_t> bytes;
    for (int k = 0; k < TargetBandCount; ++k) bytes.insert(bytes.end(), stored.begin(), stored.end());
    return bytes;
}

// A *.trg file: every record's level `stored`, its filler bytes 0xFF, as in a file of nothing but 0xFF.
inline std::vector<uint8_t> TargetCurveFileOf(const Bytes8& stored)
{
    std::vector<uint8_t> bytes(TargetCurveFileBytes, 0xFF);
    for (int k = 0; k < TargetBandCount; ++k)
        std::copy(stored.begin(), stored.end(), bytes.begin() + TargetRecordBytes * k);
    return bytes;
}
