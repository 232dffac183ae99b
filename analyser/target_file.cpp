/*
 * Packs the 28 band levels into byte buffers and hands them to the record-file helpers. Target.ini
 * holds the doubles back to back, while a .trg file spaces them 128 bytes apart with zero padding.
 * PutDouble and GetDouble build the little-endian bytes by hand, so the layout does not depend on
 * the host's byte order.
 */
#include "analyser/target_file.h"

#include "app/record_file.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void PutDouble(std::vector<char>& bytes, std::size_t at, double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

double GetDouble(const std::vector<char>& bytes, std::size_t at)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= uint64_t(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

}  // namespace

bool WriteTargetIni(const std::string& path, const TargetLevels& curve)
{
    std::vector<char> bytes(TargetFileBytes);
    // Band k sits at offset 8k, so band 27 ends at byte 224, the whole buffer.
    for (int k = 0; k < TargetBandCount; ++k) PutDouble(bytes, 8 * k, curve[k]);
    return WriteRecordOver(path, bytes.data(), bytes.size());
}

bool WriteTargetCurveFile(const std::string& path, const TargetLevels& curve)
{
    std::vector<char> bytes(TargetCurveFileBytes, 0);
    // Band k sits at 128k; band 27 starts at 3,456, and 3,456 + 8 = 3,464 is the buffer size, so
    // no padding follows the last double.
    for (int k = 0; k < TargetBandCount; ++k) PutDouble(bytes, TargetRecordBytes * k, curve[k]);
    return WriteRecordOver(path, bytes.data(), bytes.size());
}

bool ReadTargetCurveFile(const std::string& path, TargetLevels& curve)
{
    std::vector<char> bytes(TargetCurveFileBytes, 0);
    if (!ReadRecordFile(path, bytes.data(), bytes.size())) return false;
    // Bytes past the end stay 0: a record beyond it reads 0 dB.
    for (int k = 0; k < TargetBandCount; ++k)
        curve[k] = HeldTargetLevel(GetDouble(bytes, std::size_t(TargetRecordBytes) * k));
    return true;
}
