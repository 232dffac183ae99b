// Storing preset lists into the unit's four preset banks and reading the banks back, against the
// simulated unit over a pseudo-terminal: the requests, the progress bar, the pointer, the caches,
// the cache files and the summaries, and what a failed request leaves.
#include "presets/qt/bank_transfer.h"

#include "app/state.h"
#include "presets/bank_cache.h"
#include "presets/preset_bank.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_unit.h"
#include "support/qt/scripted_services.h"
#include "ui/list_box.h"
#include "ui/progress_bar.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The link's message after an unanswered request. The failure tests expect it to be the only
// message shown.
constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";

// A present record whose bytes tell slot n apart.
SpeakerPresetRecord SpeakerPreset(int n)
{
    // Byte i of slot n is n * 5 + i + 1, so neighbouring slots differ. Byte 44 is the presence
    // flag that the read test checks, and it is set after the name.
    SpeakerPresetRecord record;
    for (int i = 0; i < 48; ++i) record.Bytes[i] = static_cast<uint8_t>(n * 5 + i + 1);
    SetSpeakerPresetName(record, "Speaker " + std::to_string(n));
    record.Bytes[44] = 1;
    return record;
}

AmpPresetRecord AmpPreset(int n)
{
    AmpPresetRecord record;
    // Byte 16 is the amp record's presence flag, as the read test checks.
    for (int i = 0; i < 32; ++i) record.Bytes[i] = static_cast<uint8_t>(n * 3 + i + 2);
    SetAmpPresetName(record, "Amp " + std::to_string(n));
    record.Bytes[16] = 1;
    return record;
}

// The 4-byte writes of one bank slot, in address order.
std::vector<DeviceFrame> WriteFrames(PresetBank bank, int slot, std::span<const uint8_t> bytes)
{
    // One 0x4B request per 4 bytes, with the address high and low, a count of 4 and the four data
    // bytes. A 48-byte speaker slot takes 12 requests. The span's size must be a multiple of 4.
    std::vector<DeviceFrame> frames;
    for (std::size_t k = 0; k < bytes.size(); k += 4) {
        const int a = BankSlotAddress(bank, slot, static_cast<int>(k));
        frames.push_back(RequestFrame(0x4B, {High(a), Low(a), 4, 0, bytes[k], bytes[k + 1], bytes[k + 2], bytes[k + 3]}));
    }
    return frames;
}

std::vector<DeviceFrame> ReadFrames(PresetBank bank)
{
    // One 0x4A read of 8 bytes per step, covering every slot of the bank in order. A 24-byte amp
    // slot takes 3 reads.
    std::vector<DeviceFrame> frames;
    const PresetBankLayout& layout = BankLayout(bank);
    for (int n = 0; n < layout.Slots; ++n)
        for (int k = 0; k < layout.SlotSize; k += 8) {
            const int a = BankSlotAddress(bank, n, k);
            frames.push_back(RequestFrame(0x4A, {High(a), Low(a), 8}));
        }
    return frames;
}

template <class Record>
std::vector<uint8_t> RecordBytes(std::span<const Record> records)
{
    std::vector<uint8_t> bytes;
    // Joins the records' bytes in order, matching how a cache file is compared.
    for (const Record& r : records) bytes.insert(bytes.end(), r.Bytes.begin(), r.Bytes.end());
    return bytes;
}

class PresetBankLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ClearPresetData();
        // Starts the simulated unit that the store and read functions talk to. The test cannot go
        // on without it.
        ASSERT_TRUE(linked.Start());
        // The caches hold an earlier copy, to show which entries a store replaces.
        for (int n = 0; n < 201; ++n) FactorySpeakerCache[n] = SpeakerPreset(100 + n);
        for (int n = 0; n < 21; ++n) UserSpeakerCache[n] = SpeakerPreset(60 + n);
        for (int n = 0; n < 201; ++n) FactoryAmpCache[n] = AmpPreset(90 + n);
        for (int n = 0; n < 21; ++n) UserAmpCache[n] = AmpPreset(40 + n);
        // The bar starts hidden so the tests can see that each run leaves it hidden again.
        progress.SetVisible(false);
    }
    void TearDown() override
    {
        ClearPresetData();
        ResetSharedState();
    }
    static void ClearPresetData()
    {
        FactorySpeakerCache = {};
        UserSpeakerCache = {};
        FactoryAmpCache = {};
        UserAmpCache = {};
        SpeakerPresetList = {};
        AmpPresetList = {};
    }

    // A check-box list of `count` entries with the given ones ticked.
    void Ticks(int count, const std::set<int>& ticked)
    {
        // The list is rebuilt with item i captioned i + 1 and ticked when i is in the set.
        list.Clear();
        for (int i = 0; i < count; ++i) {
            list.AddItem(std::to_string(i + 1));
            list.SetSelected(i, ticked.contains(i));
        }
    }

    // Cache files are written into the linked unit's folder under the bank's own file name.
    std::string CacheFile(PresetBank bank) const { return linked.Folder() + "/" + BankLayout(bank).CacheFile; }

    ScriptedServices services;
    LinkedUnit linked;
    QWidget window;
    ListBox list{&window, true};
    ProgressBar progress{&window};
};

TEST_F(PresetBankLinkTest, StoreSendsTickedPresentSlotsAndKeepsTheirCopies)
{
    // The user speaker bank starts at 9600 with 48-byte slots. Slot 2 is pre-filled with 0x5A to
    // show that a ticked but empty slot is left alone.
    linked.unit.SetBankBytes(9600 + 48 * 2, std::vector<uint8_t>(48, 0x5A));
    for (const int n : {1, 3, 4, 19}) SpeakerPresetList[n] = SpeakerPreset(n);
    Ticks(20, {1, 2, 4, 19});  // 2 ticked but empty, 3 present but not ticked
    const auto before = UserSpeakerCache;
    linked.unit.ClearLog();

    ASSERT_TRUE(StorePresetBank(PresetBank::UserSpeaker, list, SpeakerPresetList, progress, &window));

    const auto banks = linked.unit.State().Banks;
    std::vector<DeviceFrame> expected;
    // Only slots that are both ticked and present are sent (1, 4 and 19), in ascending order, and
    // each lands in the unit's bank.
    for (const int n : {1, 4, 19}) {
        const auto slot = ToDeviceSpeakerPreset(SpeakerPresetList[n]);
        const auto frames = WriteFrames(PresetBank::UserSpeaker, n, slot);
        expected.insert(expected.end(), frames.begin(), frames.end());
        EXPECT_TRUE(SameBytes(std::span(banks).subspan(9600 + 48 * n, 48), slot)) << n;
    }
    EXPECT_EQ(LoggedRequests(linked.unit), expected);
    EXPECT_EQ(LoggedRequests(linked.unit).front()[4], 0x25);  // 9648 = 0x25B0
    EXPECT_EQ(LoggedRequests(linked.unit).front()[5], 0xB0);
    EXPECT_TRUE(SameBytes(std::span(banks).subspan(9600 + 96, 48), std::vector<uint8_t>(48, 0x5A)))
        << "a ticked empty slot is not erased";

    // The cache copies of stored slots are replaced and all others keep their earlier copy.
    for (int n = 0; n < 21; ++n) {
        const bool stored = n == 1 || n == 4 || n == 19;
        EXPECT_EQ(UserSpeakerCache[n].Bytes, stored ? SpeakerPresetList[n].Bytes : before[n].Bytes) << n;
    }
    // The file holds the first 20 cache entries, 20 * 48 bytes.
    EXPECT_EQ(FileBytes(CacheFile(PresetBank::UserSpeaker)),
              RecordBytes(std::span<const SpeakerPresetRecord>(UserSpeakerCache).first(20)));

    // The bar counts 12 pieces per ticked slot plus one, 12 * 4 + 1 = 49. Only three slots are
    // sent, so it stops at 36.
    EXPECT_EQ(progress.Max(), 12 * 4 + 1);
    EXPECT_EQ(progress.Value(), 36) << "the ticked empty slot leaves the bar short";
    EXPECT_FALSE(progress.Visible());
    // The pointer switches to the hourglass during the store and back to default afterwards, two
    // changes in all.
    ASSERT_EQ(services.pointers.size(), 2u);
    EXPECT_EQ(services.pointers[0].window, &window);
    EXPECT_EQ(services.pointers[0].pointer, vbArrowHourglass);
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_TRUE(services.messages.empty()) << "a user bank shows no summary";
}

TEST_F(PresetBankLinkTest, AmpStoreSendsSixPiecesASlot)
{
    for (const int n : {0, 7}) AmpPresetList[n] = AmpPreset(n);
    Ticks(20, {0, 7});
    SlotTable[CurrentSlot].Device = 4;
    linked.unit.ClearLog();

    ASSERT_TRUE(StorePresetBank(PresetBank::UserAmp, list, AmpPresetList, progress, &window));

    std::vector<DeviceFrame> expected;
    for (const int n : {0, 7}) {
        for (DeviceFrame frame : WriteFrames(PresetBank::UserAmp, n, ToDeviceAmpPreset(AmpPresetList[n]))) {
            // The requests are addressed to the unit set in the current slot's table entry, here
            // 4.
            frame[2] = 4;  // the current window's unit
            expected.push_back(frame);
        }
    }
    EXPECT_EQ(LoggedRequests(linked.unit), expected);
    // 0x3C00 = 15360 is where user amp slot 0 starts. 2 is AmpPreset(0)'s first byte, 0 * 3 + 0 +
    // 2, followed by the start of its name.
    EXPECT_EQ(expected.front(), RequestFrame(0x4B, {0x3C, 0x00, 4, 0, 2, 'A', 'm', 'p'}, 4));
    // 6 pieces * 2 ticked slots + 1 = 13, and the two sends reach 12.
    EXPECT_EQ(progress.Max(), 13);
    EXPECT_EQ(progress.Value(), 12);
    EXPECT_EQ(UserAmpCache[7].Bytes, AmpPresetList[7].Bytes);
    // 20 records of 32 bytes = 640.
    EXPECT_EQ(fs::file_size(CacheFile(PresetBank::UserAmp)), 640u);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PresetBankLinkTest, FactoryStoresEndWithTheirSummary)
{
    const struct {
        PresetBank bank;
        std::set<int> ticked;  // of which 0 and 150 are present
        int requests;
        const char* summary;
        uintmax_t fileSize;
    } cases[] = {
        {PresetBank::FactorySpeaker, {0, 150, 151}, 24, "Factory speaker preset stored, total file = 2", 9600},
        {PresetBank::FactoryAmp, {0, 150}, 12, "Factory power amp preset stored, total file = 2", 6400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        SpeakerPresetList = {};
        AmpPresetList = {};
        for (const int n : {0, 150}) {
            SpeakerPresetList[n] = SpeakerPreset(n);
            AmpPresetList[n] = AmpPreset(n);
        }
        Ticks(200, c.ticked);
        services.messages.clear();
        linked.unit.ClearLog();

        const bool speaker = BankLayout(c.bank).Speaker;
        ASSERT_TRUE(speaker ? StorePresetBank(c.bank, list, SpeakerPresetList, progress, &window)
                            : StorePresetBank(c.bank, list, AmpPresetList, progress, &window));

        const auto requests = LoggedRequests(linked.unit);
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(c.requests));
        const int at150 = BankSlotAddress(c.bank, 150);
        // The first request of the second half starts slot 150, which shows that the empty slot
        // 151 added nothing.
        EXPECT_EQ(requests[c.requests / 2][4], High(at150));
        EXPECT_EQ(requests[c.requests / 2][5], Low(at150));
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.summary);
        EXPECT_EQ(services.messages[0].title, "Save to device");
        EXPECT_EQ(services.messages[0].buttons, vbInformation);
        EXPECT_EQ(fs::file_size(CacheFile(c.bank)), c.fileSize);
        EXPECT_EQ(progress.Max(), (speaker ? 12 : 6) * static_cast<double>(c.ticked.size()) + 1);
    }
}

TEST_F(PresetBankLinkTest, StoreOfNothingPresentSendsNothingAndKeepsTheFile)
{
    const struct {
        std::set<int> ticked;
        double max;
    } cases[] = {{{}, 1}, {{3, 9}, 25}};
    for (const auto& c : cases) {
        Ticks(200, c.ticked);
        services.messages.clear();
        linked.unit.ClearLog();
        const auto before = FactorySpeakerCache;

        ASSERT_TRUE(StorePresetBank(PresetBank::FactorySpeaker, list, SpeakerPresetList, progress, &window));

        EXPECT_TRUE(LoggedRequests(linked.unit).empty());
        // With nothing stored, no cache file is written, yet the summary still appears with a
        // total of 0.
        EXPECT_FALSE(fs::exists(CacheFile(PresetBank::FactorySpeaker)));
        EXPECT_EQ(FactorySpeakerCache.back().Bytes, before.back().Bytes);
        EXPECT_EQ(FactorySpeakerCache[3].Bytes, before[3].Bytes);
        EXPECT_EQ(progress.Max(), c.max);
        EXPECT_EQ(progress.Value(), 0);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, "Factory speaker preset stored, total file = 0");
    }
}

TEST_F(PresetBankLinkTest, FailedStoreKeepsFinishedSlotsOnlyAndPutsPointerAndBarBack)
{
    for (const int n : {2, 5, 6}) SpeakerPresetList[n] = SpeakerPreset(n);
    Ticks(200, {2, 5, 6});
    const auto before = FactorySpeakerCache;
    linked.unit.ClearLog();
    // Slot 2 takes 12 requests, so request 12 + 5 is slot 5's fifth piece. From that request on
    // the unit stays silent, and the logged count stops at that unanswered request.
    linked.unit.AddFault(SilentFrom(linked.unit.RequestCount() + 12 + 5));  // 5th piece of slot 5

    EXPECT_FALSE(StorePresetBank(PresetBank::FactorySpeaker, list, SpeakerPresetList, progress, &window));

    EXPECT_EQ(LoggedRequests(linked.unit).size(), 17u) << "nothing is sent after the failure";
    // Only the slot finished before the failure reaches the cache. The unfinished and unsent slots
    // keep their old copies, and no file is written.
    EXPECT_EQ(FactorySpeakerCache[2].Bytes, SpeakerPresetList[2].Bytes);
    EXPECT_EQ(FactorySpeakerCache[5].Bytes, before[5].Bytes);
    EXPECT_EQ(FactorySpeakerCache[6].Bytes, before[6].Bytes);
    EXPECT_FALSE(fs::exists(CacheFile(PresetBank::FactorySpeaker)));
    ASSERT_EQ(services.messages.size(), 1u) << "the link's message, no summary";
    EXPECT_EQ(services.messages[0].text, LinkLostText);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_FALSE(progress.Visible());
}

TEST_F(PresetBankLinkTest, OfflineStoreRunsThroughWithoutSending)
{
    for (const int n : {4, 8}) SpeakerPresetList[n] = SpeakerPreset(n);
    Ticks(200, {4, 8});
    // With Offline set, the store skips sending but still updates the cache and the file, shows
    // the summary and advances the bar by 12 per slot.
    Offline = True;
    linked.unit.ClearLog();

    ASSERT_TRUE(StorePresetBank(PresetBank::FactorySpeaker, list, SpeakerPresetList, progress, &window));

    EXPECT_TRUE(LoggedRequests(linked.unit).empty());
    EXPECT_EQ(FactorySpeakerCache[8].Bytes, SpeakerPresetList[8].Bytes);
    EXPECT_EQ(fs::file_size(CacheFile(PresetBank::FactorySpeaker)), 9600u);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Factory speaker preset stored, total file = 2");
    EXPECT_EQ(progress.Value(), 24);
}

TEST_F(PresetBankLinkTest, ReadTakesEveryBankSlotIntoTheList)
{
    for (const PresetBank bank : {PresetBank::FactorySpeaker, PresetBank::UserSpeaker, PresetBank::FactoryAmp,
                                  PresetBank::UserAmp}) {
        const PresetBankLayout& layout = BankLayout(bank);
        SCOPED_TRACE(layout.CacheFile);
        // Slot n holds bytes n + j; every third slot is present, the others are marked 0, 2 or 255.
        std::vector<uint8_t> bytes(static_cast<std::size_t>(layout.Slots * layout.SlotSize));
        for (int n = 0; n < layout.Slots; ++n) {
            for (int j = 0; j < layout.SlotSize; ++j) bytes[n * layout.SlotSize + j] = static_cast<uint8_t>(n + j);
            const int valid = layout.Speaker ? 47 : 16;
            const uint8_t marks[] = {1, 0, 2, 255};
            // A slot with n % 3 == 0 gets presence byte 1. Slots with n % 3 == 1 get 2, and slots
            // with n % 3 == 2 get 255.
            bytes[n * layout.SlotSize + valid] = n % 3 == 0 ? 1 : marks[1 + n % 3];
        }
        linked.unit.SetBankBytes(layout.Base, bytes);
        // 0xEE marks bytes the read must not touch.
        for (auto& r : SpeakerPresetList) r.Bytes.fill(0xEE);
        for (auto& r : AmpPresetList) r.Bytes.fill(0xEE);
        linked.unit.ClearLog();
        const auto cachesBefore = std::make_tuple(FactorySpeakerCache, UserSpeakerCache, FactoryAmpCache, UserAmpCache);

        ASSERT_TRUE(layout.Speaker ? ReadPresetBank(bank, SpeakerPresetList, progress)
                                   : ReadPresetBank(bank, AmpPresetList, progress));

        EXPECT_EQ(LoggedRequests(linked.unit), ReadFrames(bank));
        EXPECT_EQ(progress.Max(), ReadProgressMax(bank));
        // The bar ends one short of its maximum and is hidden.
        EXPECT_EQ(progress.Value(), ReadProgressMax(bank) - 1);
        EXPECT_FALSE(progress.Visible());
        for (int n = 0; n < layout.Slots; ++n) {
            const uint8_t* slot = bytes.data() + n * layout.SlotSize;
            const bool present = n % 3 == 0;
            if (layout.Speaker) {
                const auto& r = SpeakerPresetList[n].Bytes;
                EXPECT_EQ(r[16], slot[0]) << n;   // high-pass frequency
                EXPECT_EQ(r[0], slot[6]) << n;    // section 1 type
                EXPECT_EQ(r[22], slot[24]) << n;  // level
                EXPECT_EQ(r[15], slot[28]) << n;  // flags
                // Any presence mark other than 1 reads back as 0.
                EXPECT_EQ(r[44], present ? 1 : 0) << n;
                EXPECT_EQ(PresetName(SpeakerPresetList[n]),
                          present ? std::string(slot + 32, slot + 47) : "Vacia          ") << n;
                // Byte 45 of the record is not written by a read.
                EXPECT_EQ(r[45], 0xEE) << n;
            } else {
                const auto& r = AmpPresetList[n].Bytes;
                EXPECT_EQ(r[0], slot[0]) << n;
                EXPECT_EQ(r[16], present ? 1 : 0) << n;
                EXPECT_EQ(PresetName(AmpPresetList[n]), present ? std::string(slot + 1, slot + 16) : "Vacia          ")
                    << n;
                EXPECT_EQ(r[17], 0xEE) << n;
            }
        }
        // The entry just past the bank's last slot stays untouched.
        const uint8_t pastTheBank = layout.Speaker ? SpeakerPresetList[layout.Slots].Bytes[0] : AmpPresetList[layout.Slots].Bytes[0];
        EXPECT_EQ(pastTheBank, 0xEE);
        EXPECT_TRUE(cachesBefore == std::make_tuple(FactorySpeakerCache, UserSpeakerCache, FactoryAmpCache, UserAmpCache))
            << "a read changes no cache";
        EXPECT_FALSE(fs::exists(CacheFile(bank)));
    }
}

TEST_F(PresetBankLinkTest, FailedReadKeepsTheSlotsReadBefore)
{
    // The 480 bytes cover the 20 user amp slots of 24 bytes at 15360.
    linked.unit.SetBankBytes(15360, std::vector<uint8_t>(480, 1));
    for (auto& r : AmpPresetList) r.Bytes.fill(0xEE);
    SlotTable[CurrentSlot].Device = 9;
    linked.unit.ClearLog();
    // Three reads per slot, so request 3 * 2 + 2 = 8 is the second read of slot 2.
    linked.unit.AddFault(SilentFrom(linked.unit.RequestCount() + 3 * 2 + 2));  // 2nd piece of slot 2

    EXPECT_FALSE(ReadPresetBank(PresetBank::UserAmp, AmpPresetList, progress));

    const auto requests = LoggedRequests(linked.unit);
    ASSERT_EQ(requests.size(), 8u);
    // 0x3C with 48 + 8 addresses slot 2's second piece at 15360 + 56, and the request is addressed
    // to unit 9.
    EXPECT_EQ(requests[7], RequestFrame(0x4A, {0x3C, 48 + 8, 8}, 9));
    // Slots 0 and 1 were read whole and are taken. Slot 2 failed partway and is not.
    EXPECT_EQ(AmpPresetList[0].Bytes[0], 1);
    EXPECT_EQ(AmpPresetList[1].Bytes[16], 1);
    EXPECT_EQ(AmpPresetList[2].Bytes[0], 0xEE) << "the slot under way is not taken";
    // Seven answered reads advance the bar to 7.
    EXPECT_EQ(progress.Value(), 7);
    EXPECT_FALSE(progress.Visible());
    EXPECT_EQ(Offline, True);
}

}  // namespace
