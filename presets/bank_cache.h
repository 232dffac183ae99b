// The program's copies of the unit's four preset banks, in record layout, and the working lists
// of the preset windows. Each cache has one entry more than its file holds; the last entry is
// never read from the file nor written to it.
//
// The cache files in the application folder hold the records back to back, slot 0 first,
// without header: "Spfdb.ini" (200 speaker records, 9600 bytes), "Spudb.ini" (20, 960),
// "Pafdb.ini" (200 amplifier records, 6400), "Paudb.ini" (20, 640).
#pragma once

#include "presets/preset_bank.h"
#include "presets/preset_record.h"

#include <array>
#include <cstdint>
#include <span>

constexpr int FactoryBankSize = 200;  // records in "Spfdb.ini" and "Pafdb.ini"
constexpr int UserBankSize = 20;      // records in "Spudb.ini" and "Paudb.ini"
constexpr int PresetListSize = 221;   // entries 0..220 of a working list

extern std::array<SpeakerPresetRecord, FactoryBankSize + 1> FactorySpeakerCache;
extern std::array<SpeakerPresetRecord, UserBankSize + 1> UserSpeakerCache;
extern std::array<AmpPresetRecord, FactoryBankSize + 1> FactoryAmpCache;
extern std::array<AmpPresetRecord, UserBankSize + 1> UserAmpCache;

extern std::array<SpeakerPresetRecord, PresetListSize> SpeakerPresetList;
extern std::array<AmpPresetRecord, PresetListSize> AmpPresetList;

// The slots of a speaker bank's cache (200 or 20 records); empty for an amplifier bank.
std::span<SpeakerPresetRecord> SpeakerBankCache(PresetBank bank);
// The slots of an amplifier bank's cache; empty for a speaker bank.
std::span<AmpPresetRecord> AmpBankCache(PresetBank bank);

// Writes every slot of the bank's cache to its cache file from the file's first byte (a missing
// file is created; a longer one keeps its bytes past the records). False when it could not.
bool WriteBankCacheFile(PresetBank bank);
