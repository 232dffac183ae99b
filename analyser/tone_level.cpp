/*
 * Holds the shared ToneLevel array and converts 56-byte files to and from 28 little-endian 16-bit
 * values. Both readers go through ValuesOfBytes, so every value read is held to 0..40; writing
 * stores the values unchanged.
 */
#include "analyser/tone_level.h"

#include "app/datafiles.h"
#include "app/record_file.h"

#include <algorithm>

ToneValues ToneLevel{};

namespace {

ToneValues ValuesOfBytes(const std::array<uint8_t, ToneFileBytes>& bytes)
{
    ToneValues values{};
    for (int band = 0; band < ToneBandCount; ++band) {
        const auto low = bytes[2 * band];
        const auto high = bytes[2 * band + 1];
        // The bytes are joined unsigned and then taken as int16_t, so 0xFF 0xFF reads -1, which
        // HeldToneValue lifts to 0.
        values[band] = HeldToneValue(static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8))));
    }
    return values;
}

}  // namespace

int16_t HeldToneValue(int value) { return static_cast<int16_t>(std::clamp(value, 0, ToneLevelMax)); }

void ReadToneLevels()
{
    std::array<uint8_t, ToneFileBytes> bytes{};
    // The buffer starts zeroed, so any bytes the read does not fill give 0.
    ReadDataFileBytes(DataFilePath(ToneFileName), bytes.data(), bytes.size());
    ToneLevel = ValuesOfBytes(bytes);
}

bool WriteToneValues(const std::string& path, const ToneValues& values)
{
    std::array<char, ToneFileBytes> bytes{};
    for (int band = 0; band < ToneBandCount; ++band) {
        const auto v = static_cast<uint16_t>(values[band]);
        bytes[2 * band] = static_cast<char>(v & 0xFF);
        bytes[2 * band + 1] = static_cast<char>(v >> 8);
    }
    return WriteRecordOver(path, bytes.data(), bytes.size());
}

std::optional<ToneValues> ReadToneValues(const std::string& path)
{
    std::array<uint8_t, ToneFileBytes> bytes{};
    if (!ReadRecordFile(path, bytes.data(), bytes.size()))
        return std::nullopt;
    return ValuesOfBytes(bytes);
}
