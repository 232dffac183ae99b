#include "analyser/tone_level.h"

#include "app/datafiles.h"

std::array<int16_t, ToneBandCount> ToneLevel{};

void ReadToneLevels()
{
    std::array<uint8_t, ToneFileBytes> bytes{};
    ReadDataFileBytes(DataFilePath(ToneFileName), bytes.data(), bytes.size());
    for (int band = 0; band < ToneBandCount; ++band) {
        const auto low = bytes[2 * band];
        const auto high = bytes[2 * band + 1];
        ToneLevel[band] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
}
