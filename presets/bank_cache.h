// In-memory copies of the four preset bank files. Each cache has one entry
// more than its file holds; the last entry is never read from the file.
#pragma once

#include <array>
#include <cstdint>

// A speaker preset as stored in the bank files, kept as raw bytes.
struct SpeakerPresetRecord {
    std::array<uint8_t, 48> Bytes{};
};

// A power-amplifier preset as stored in the bank files, kept as raw bytes.
struct AmpPresetRecord {
    std::array<uint8_t, 32> Bytes{};
};

static_assert(sizeof(SpeakerPresetRecord) == 48);
static_assert(sizeof(AmpPresetRecord) == 32);

constexpr int FactoryBankSize = 200;  // records in "Spfdb.ini" and "Pafdb.ini"
constexpr int UserBankSize = 20;      // records in "Spudb.ini" and "Paudb.ini"

extern std::array<SpeakerPresetRecord, FactoryBankSize + 1> FactorySpeakerCache;
extern std::array<SpeakerPresetRecord, UserBankSize + 1> UserSpeakerCache;
extern std::array<AmpPresetRecord, FactoryBankSize + 1> FactoryAmpCache;
extern std::array<AmpPresetRecord, UserBankSize + 1> UserAmpCache;
