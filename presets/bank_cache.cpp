/*
 * Holds the in-memory copies of the four preset banks and the preset windows' working lists, and
 * writes a bank's copy to its cache file. SpeakerBankCache and AmpBankCache hand out only the
 * file-sized part of each array, so WriteBankCacheFile never writes the extra last entry. The
 * bank's layout supplies the file name and which record type the bank holds.
 */
#include "presets/bank_cache.h"

#include "app/datafiles.h"
#include "app/record_file.h"

#include <cstring>
#include <vector>

std::array<SpeakerPresetRecord, FactoryBankSize + 1> FactorySpeakerCache{};
std::array<SpeakerPresetRecord, UserBankSize + 1> UserSpeakerCache{};
std::array<AmpPresetRecord, FactoryBankSize + 1> FactoryAmpCache{};
std::array<AmpPresetRecord, UserBankSize + 1> UserAmpCache{};

std::array<SpeakerPresetRecord, PresetListSize> SpeakerPresetList{};
std::array<AmpPresetRecord, PresetListSize> AmpPresetList{};

namespace {

template <class Record>
bool WriteRecords(const char* name, std::span<const Record> records)
{
    // The records are laid back to back, slot 0 first, so one write covers the bank: 200 speaker
    // records give 9600 bytes.
    std::vector<uint8_t> bytes(records.size() * sizeof(Record));
    for (std::size_t r = 0; r < records.size(); ++r)
        std::memcpy(bytes.data() + r * sizeof(Record), records[r].Bytes.data(), sizeof(Record));
    return WriteRecordOver(DataFilePath(name), bytes.data(), bytes.size());
}

}  // namespace

std::span<SpeakerPresetRecord> SpeakerBankCache(PresetBank bank)
{
    switch (bank) {
    case PresetBank::FactorySpeaker: return std::span(FactorySpeakerCache).first(FactoryBankSize);
    case PresetBank::UserSpeaker: return std::span(UserSpeakerCache).first(UserBankSize);
    // An amplifier bank gets an empty span here; WriteBankCacheFile asks only for the matching
    // kind.
    default: return {};
    }
}

std::span<AmpPresetRecord> AmpBankCache(PresetBank bank)
{
    switch (bank) {
    case PresetBank::FactoryAmp: return std::span(FactoryAmpCache).first(FactoryBankSize);
    case PresetBank::UserAmp: return std::span(UserAmpCache).first(UserBankSize);
    default: return {};
    }
}

bool WriteBankCacheFile(PresetBank bank)
{
    const char* name = BankLayout(bank).CacheFile;
    // The layout's Speaker flag picks the record type, and with it which cache is read.
    if (BankLayout(bank).Speaker)
        return WriteRecords<SpeakerPresetRecord>(name, SpeakerBankCache(bank));
    return WriteRecords<AmpPresetRecord>(name, AmpBankCache(bank));
}
