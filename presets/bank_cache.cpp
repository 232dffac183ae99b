#include "presets/bank_cache.h"

#include "app/datafiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

std::array<SpeakerPresetRecord, FactoryBankSize + 1> FactorySpeakerCache{};
std::array<SpeakerPresetRecord, UserBankSize + 1> UserSpeakerCache{};
std::array<AmpPresetRecord, FactoryBankSize + 1> FactoryAmpCache{};
std::array<AmpPresetRecord, UserBankSize + 1> UserAmpCache{};

std::array<SpeakerPresetRecord, PresetListSize> SpeakerPresetList{};
std::array<AmpPresetRecord, PresetListSize> AmpPresetList{};

namespace {

bool WriteAll(int fd, const uint8_t* bytes, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(fd, bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

template <class Record>
bool WriteRecords(const char* name, std::span<const Record> records)
{
    std::vector<uint8_t> bytes(records.size() * sizeof(Record));
    for (std::size_t r = 0; r < records.size(); ++r)
        std::memcpy(bytes.data() + r * sizeof(Record), records[r].Bytes.data(), sizeof(Record));
    const int fd = ::open(DataFilePath(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    return ::close(fd) == 0 && written;
}

}  // namespace

std::span<SpeakerPresetRecord> SpeakerBankCache(PresetBank bank)
{
    switch (bank) {
    case PresetBank::FactorySpeaker: return std::span(FactorySpeakerCache).first(FactoryBankSize);
    case PresetBank::UserSpeaker: return std::span(UserSpeakerCache).first(UserBankSize);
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
    if (BankLayout(bank).Speaker)
        return WriteRecords<SpeakerPresetRecord>(name, SpeakerBankCache(bank));
    return WriteRecords<AmpPresetRecord>(name, AmpBankCache(bank));
}
