// The preset banks' layout, the conversions between bank slots and preset records, and the
// bank cache files.
#include "presets/bank_cache.h"
#include "presets/preset_bank.h"

#include "app/state.h"
#include "support/temp_folder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fills the record with first, first + 1 and so on, so each byte shows where it came from. Values
// wrap past 255 as uint8_t.
SpeakerPresetRecord CountingSpeaker(uint8_t first)
{
    SpeakerPresetRecord record;
    std::iota(record.Bytes.begin(), record.Bytes.end(), first);
    return record;
}

AmpPresetRecord CountingAmp(uint8_t first)
{
    AmpPresetRecord record;
    std::iota(record.Bytes.begin(), record.Bytes.end(), first);
    return record;
}

// The banks lie back to back. The 200 speaker slots of 48 bytes end at 9599, and the 20 user slots
// start at 0x2580 = 9600 and end at 10559. The amplifier banks use 24-byte slots starting at
// 0x2940 = 10560 and 0x3C00 = 15360.
TEST(PresetBankLayout, AddressesSizesAndProgressMaxima)
{
    const struct {
        PresetBank bank;
        int slots, firstAddress, lastAddress, writes, reads, readMax, storeMaxForThree;
        const char* file;
    } cases[] = {
        {PresetBank::FactorySpeaker, 200, 0, 9599, 12, 6, 1201, 37, "Spfdb.ini"},
        {PresetBank::UserSpeaker, 20, 0x2580, 10559, 12, 6, 121, 37, "Spudb.ini"},
        {PresetBank::FactoryAmp, 200, 0x2940, 15359, 6, 3, 601, 19, "Pafdb.ini"},
        {PresetBank::UserAmp, 20, 0x3C00, 15839, 6, 3, 61, 19, "Paudb.ini"},
    };
    for (const auto& c : cases) {
        const PresetBankLayout& layout = BankLayout(c.bank);
        EXPECT_EQ(layout.Slots, c.slots);
        EXPECT_EQ(BankSlotAddress(c.bank, 0), c.firstAddress);
        EXPECT_EQ(BankSlotAddress(c.bank, c.slots - 1, layout.SlotSize - 1), c.lastAddress);
        EXPECT_EQ(WritesPerSlot(c.bank), c.writes);
        EXPECT_EQ(ReadsPerSlot(c.bank), c.reads);
        // Read progress runs to slots * reads + 1, for example 200 * 6 + 1 = 1201. A store of n
        // slots runs to n * writes + 1, so 3 slots give 37 or 19, and no slots give 1.
        EXPECT_EQ(ReadProgressMax(c.bank), c.readMax);
        EXPECT_EQ(StoreProgressMax(c.bank, 3), c.storeMaxForThree);
        EXPECT_EQ(StoreProgressMax(c.bank, 0), 1);
        EXPECT_STREQ(layout.CacheFile, c.file);
    }
    // Slot 7, byte 44 of the factory speaker bank is at 7 * 48 + 44 = 380.
    EXPECT_EQ(BankSlotAddress(PresetBank::FactorySpeaker, 7, 44), 7 * 48 + 44);
    EXPECT_EQ(BankSlotAddress(PresetBank::UserAmp, 3, 20), 15360 + 3 * 24 + 20);
}

// Converting a speaker record to a bank slot reorders its bytes, zeroes three of them, and writes
// 1 into the last one.
TEST(SpeakerBankSlot, StoredFieldsMoveToTheBankOrder)
{
    const SpeakerPresetRecord record = CountingSpeaker(100);  // record byte i holds 100 + i
    const DeviceSpeakerPreset slot = ToDeviceSpeakerPreset(record);
    // Bank byte j comes from record byte source[j]; -1 is a zero byte, -2 the valid byte 1.
    const int source[48] = {16, 17, 18, 19, 20, 21,                             // filters
                            0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,  // sections
                            23, 24, 25, 22, 26, 27, 28, 15,                    // delay, level, limiter, flags
                            -1, -1, -1,
                            29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,  // name
                            -2};
    for (int j = 0; j < 48; ++j) {
        const int expected = source[j] >= 0 ? 100 + source[j] : (source[j] == -2 ? 1 : 0);
        EXPECT_EQ(slot[j], expected) << "bank byte " << j;
    }

    // Reading back gives the record again, valid byte 1, and leaves 45..47 of the destination.
    SpeakerPresetRecord back = CountingSpeaker(0);
    // Every byte starts as 0xEE, so any byte the read-back leaves alone still shows that value.
    back.Bytes.fill(0xEE);
    SpeakerPresetRecord present = record;
    // The read-back puts the valid byte into record byte 44, so the expected record has 1 there.
    present.Bytes[44] = 1;
    TakeDeviceSpeakerPreset(slot, back);
    for (int i = 0; i < 45; ++i) EXPECT_EQ(back.Bytes[i], present.Bytes[i]) << "record byte " << i;
    for (int i = 45; i < 48; ++i) EXPECT_EQ(back.Bytes[i], 0xEE) << "record byte " << i;
}

// An amplifier record's first 16 bytes go straight to the slot, byte 16 becomes the valid byte 1,
// and bytes 17 to 23 are zero. Reading back restores those 17 bytes and leaves record bytes 17 to
// 31 untouched.
TEST(AmpBankSlot, StoredFieldsAndReadBack)
{
    const AmpPresetRecord record = CountingAmp(50);
    const DeviceAmpPreset slot = ToDeviceAmpPreset(record);
    for (int j = 0; j < 16; ++j) EXPECT_EQ(slot[j], 50 + j) << j;
    EXPECT_EQ(slot[16], 1);
    for (int j = 17; j < 24; ++j) EXPECT_EQ(slot[j], 0) << j;

    AmpPresetRecord back;
    back.Bytes.fill(0xEE);
    TakeDeviceAmpPreset(slot, back);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back.Bytes[i], 50 + i) << i;
    EXPECT_EQ(back.Bytes[16], 1);
    for (int i = 17; i < 32; ++i) EXPECT_EQ(back.Bytes[i], 0xEE) << i;
}

// A valid byte other than exactly 1 (here 0, 2 or 255) gives a record with valid byte 0 and the
// empty name. The other fields are still copied as read.
TEST(BankSlotRead, SlotNotMarkedOneComesOutEmpty)
{
    const std::string empty = "Vacia          ";
    for (const int valid : {0, 2, 255}) {
        DeviceSpeakerPreset speakerSlot;
        std::iota(speakerSlot.begin(), speakerSlot.end(), uint8_t(1));
        speakerSlot[47] = static_cast<uint8_t>(valid);
        SpeakerPresetRecord speaker;
        TakeDeviceSpeakerPreset(speakerSlot, speaker);
        EXPECT_EQ(speaker.Bytes[44], 0) << valid;
        EXPECT_EQ(PresetName(speaker), empty) << valid;
        // Slot byte j holds j + 1. So record byte 16 (from bank byte 0) is 1, record byte 0 (from
        // bank byte 6) is 7, and record byte 15 (from bank byte 28) is 29.
        EXPECT_EQ(speaker.Bytes[16], 1) << "other bytes as read";
        EXPECT_EQ(speaker.Bytes[0], 7);
        EXPECT_EQ(speaker.Bytes[15], 29);

        DeviceAmpPreset ampSlot;
        std::iota(ampSlot.begin(), ampSlot.end(), uint8_t(1));
        ampSlot[16] = static_cast<uint8_t>(valid);
        AmpPresetRecord amp;
        TakeDeviceAmpPreset(ampSlot, amp);
        EXPECT_EQ(amp.Bytes[16], 0) << valid;
        EXPECT_EQ(PresetName(amp), empty) << valid;
        EXPECT_EQ(amp.Bytes[0], 1) << "level as read";
    }
}

// Each cache is filled with counting records offset per slot, so the files show both the order and
// the content of the slots. TearDown empties the caches and the shared state for the tests that
// follow.
class BankCacheFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder = folder.Path();
        for (std::size_t i = 0; i < FactorySpeakerCache.size(); ++i) FactorySpeakerCache[i] = CountingSpeaker(uint8_t(i));
        for (std::size_t i = 0; i < UserSpeakerCache.size(); ++i) UserSpeakerCache[i] = CountingSpeaker(uint8_t(3 * i));
        for (std::size_t i = 0; i < FactoryAmpCache.size(); ++i) FactoryAmpCache[i] = CountingAmp(uint8_t(i + 1));
        for (std::size_t i = 0; i < UserAmpCache.size(); ++i) UserAmpCache[i] = CountingAmp(uint8_t(5 * i));
    }
    void TearDown() override
    {
        FactorySpeakerCache = {};
        UserSpeakerCache = {};
        FactoryAmpCache = {};
        UserAmpCache = {};
        ResetSharedState();
    }

    TempFolder folder{"bank-cache"};
};

// Returns the bytes a cache file should start with: the first records of the cache, back to back.
template <class Cache>
std::vector<uint8_t> CacheBytes(const Cache& cache, std::size_t records)
{
    std::vector<uint8_t> bytes;
    for (std::size_t r = 0; r < records; ++r) bytes.insert(bytes.end(), cache[r].Bytes.begin(), cache[r].Bytes.end());
    return bytes;
}

TEST_F(BankCacheFiles, EachBankWritesItsSlotsToItsFile)
{
    ASSERT_TRUE(WriteBankCacheFile(PresetBank::FactorySpeaker));
    ASSERT_TRUE(WriteBankCacheFile(PresetBank::UserSpeaker));
    ASSERT_TRUE(WriteBankCacheFile(PresetBank::FactoryAmp));
    ASSERT_TRUE(WriteBankCacheFile(PresetBank::UserAmp));
    EXPECT_EQ(FileBytes(folder.File("Spfdb.ini")), CacheBytes(FactorySpeakerCache, 200));
    EXPECT_EQ(FileBytes(folder.File("Spudb.ini")), CacheBytes(UserSpeakerCache, 20));
    EXPECT_EQ(FileBytes(folder.File("Pafdb.ini")), CacheBytes(FactoryAmpCache, 200));
    EXPECT_EQ(FileBytes(folder.File("Paudb.ini")), CacheBytes(UserAmpCache, 20));
    // Speaker records take 48 bytes in the files and amplifier records take 32. That gives 200 *
    // 48 = 9600, 20 * 48 = 960, 200 * 32 = 6400 and 20 * 32 = 640.
    EXPECT_EQ(fs::file_size(folder.File("Spfdb.ini")), 9600u);
    EXPECT_EQ(fs::file_size(folder.File("Spudb.ini")), 960u);
    EXPECT_EQ(fs::file_size(folder.File("Pafdb.ini")), 6400u);
    EXPECT_EQ(fs::file_size(folder.File("Paudb.ini")), 640u);
}

TEST_F(BankCacheFiles, KindsOfBankAndCacheMatch)
{
    EXPECT_EQ(SpeakerBankCache(PresetBank::FactorySpeaker).size(), 200u);
    // The speaker cache of a speaker bank is the same array behind it, with the same data pointer.
    // Asking for the other kind's cache gives an empty result.
    EXPECT_EQ(SpeakerBankCache(PresetBank::UserSpeaker).data(), UserSpeakerCache.data());
    EXPECT_EQ(AmpBankCache(PresetBank::UserAmp).size(), 20u);
    EXPECT_TRUE(SpeakerBankCache(PresetBank::FactoryAmp).empty());
    EXPECT_TRUE(AmpBankCache(PresetBank::UserSpeaker).empty());
}

// An existing 700-byte file has its first 640 bytes overwritten and keeps the other 60, so the
// writer does not truncate.
TEST_F(BankCacheFiles, LongerFileKeepsItsTail)
{
    const std::string path = folder.File("Paudb.ini");
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(700, 'z');
    }
    ASSERT_TRUE(WriteBankCacheFile(PresetBank::UserAmp));
    const auto bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 700u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 640), CacheBytes(UserAmpCache, 20));
    EXPECT_EQ(bytes[640], 'z');
}

TEST_F(BankCacheFiles, UnwritableFolderFails)
{
    // Pointing AppFolder at a folder that does not exist makes the write report failure.
    AppFolder = folder.File("missing");
    EXPECT_FALSE(WriteBankCacheFile(PresetBank::UserSpeaker));
}

}  // namespace
