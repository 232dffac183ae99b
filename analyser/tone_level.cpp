#include "analyser/tone_level.h"

#include "app/datafiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

ToneValues ToneLevel{};

namespace {

ToneValues ValuesOfBytes(const std::array<uint8_t, ToneFileBytes>& bytes)
{
    ToneValues values{};
    for (int band = 0; band < ToneBandCount; ++band) {
        const auto low = bytes[2 * band];
        const auto high = bytes[2 * band + 1];
        values[band] = HeldToneValue(static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8))));
    }
    return values;
}

}  // namespace

int16_t HeldToneValue(int value) { return static_cast<int16_t>(std::clamp(value, 0, ToneLevelMax)); }

void ReadToneLevels()
{
    std::array<uint8_t, ToneFileBytes> bytes{};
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
    // In place, so that a longer file keeps its tail.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file.is_open())
        file.open(path, std::ios::binary | std::ios::out);
    if (!file.is_open())
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

std::optional<ToneValues> ReadToneValues(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::array<uint8_t, ToneFileBytes> bytes{};
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.bad())
        return std::nullopt;
    return ValuesOfBytes(bytes);
}
