// The bank buttons of the preset list windows against the simulated unit over a pseudo-terminal:
// the prompts, the requests, what the lists show afterwards, the caches and their files, the
// summaries, and what a failed request leaves.
#include "presets/qt/FrmCreaList.h"
#include "presets/qt/FrmCreaListPA.h"
#include "presets/qt/FrmCreaListUser.h"

#include "app/state.h"
#include "presets/bank_cache.h"
#include "presets/preset_bank.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_unit.h"
#include "support/qt/scripted_services.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compared exactly, leading space included, as the message that follows the prompt once the
// simulated unit stops answering.
constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";

// Bytes 0 to 47 get seed + i, wrapping as uint8_t, so seed 250 gives byte 10 the value 4. The name
// is set afterwards so its bytes overwrite that fill, then the valid flag, and the last three
// bytes are zeroed last. Different seeds therefore give records that compare unequal.
SpeakerPresetRecord Speaker(const std::string& name, uint8_t seed)
{
    SpeakerPresetRecord record;
    for (int i = 0; i < 48; ++i) record.Bytes[i] = static_cast<uint8_t>(seed + i);
    SetSpeakerPresetName(record, name);
    record.Bytes[SpkValid] = 1;
    record.Bytes[45] = record.Bytes[46] = record.Bytes[47] = 0;
    return record;
}

// Only the name, the level byte and the valid flag are set; every other byte keeps the record's
// default construction. The seed is what tells two amp records apart.
AmpPresetRecord Amp(const std::string& name, uint8_t seed)
{
    AmpPresetRecord record;
    SetAmpPresetName(record, name);
    record.Bytes[AmpLevel] = seed;
    record.Bytes[AmpValid] = 1;
    return record;
}

// The text a list row shows for a present slot: resize pads the name with spaces to 15 characters
// or cuts it to 15. For example, 3 and "Unit three" give "3 - Unit three" followed by five spaces.
// Empty rows show "N - empty" unpadded, so they are written out literally rather than built here.
std::string Shown(int number, std::string name)
{
    name.resize(15, ' ');
    return std::to_string(number) + " - " + name;
}

// The 4-byte writes of one bank slot, in address order.
template <std::size_t N>
std::vector<DeviceFrame> WriteFrames(PresetBank bank, int slot, const std::array<uint8_t, N>& bytes)
{
    std::vector<DeviceFrame> frames;
    // N is expected to be a multiple of four, since each frame carries bytes k to k+3. A 48-byte
    // speaker record gives 12 frames, which is the 12 behind the bar maximum and the fault
    // position in later tests.
    for (std::size_t k = 0; k < N; k += 4) {
        const int a = BankSlotAddress(bank, slot, static_cast<int>(k));
        // Each write request carries the slot address split high and low, the length 4, a zero,
        // then the four data bytes.
        frames.push_back(RequestFrame(0x4B, {High(a), Low(a), 4, 0, bytes[k], bytes[k + 1], bytes[k + 2], bytes[k + 3]}));
    }
    return frames;
}

class PresetListLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The caches, the preset lists and the Offline flag are shared globals. They are reset
        // before and after each test so that no test sees another's leftovers.
        ResetSharedState();
        // A failed start stops the test here, before any window is built.
        ASSERT_TRUE(linked.Start());
        // The store tests save their list files under "preset", so these subfolders must exist
        // beforehand.
        for (const char* sub : {"SpeakerPreset", "PowerAmpPreset", "preset"})
            fs::create_directory(fs::path(linked.Folder()) / sub);
    }
    void TearDown() override { ResetSharedState(); }

    std::string Path(const std::string& name) const { return (fs::path(linked.Folder()) / name).string(); }

    // Only the first recorded message is checked here; each test checks the messages after it
    // itself.
    void ExpectPrompt(const std::string& text, const std::string& title)
    {
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages[0].text, text);
        EXPECT_EQ(services.messages[0].title, title);
        EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    }

    // Tests push the answers the prompts get, and the paths the file dialog returns, before
    // clicking. The messages shown and the pointer changes are recorded for checking.
    ScriptedServices services;
    LinkedUnit linked;
};

TEST_F(PresetListLinkTest, FactorySpeakerReadFillsTheListFromTheUnitAndLeavesTheCache)
{
    // The cache holds a preset the unit does not have. The later checks show the read replaces the
    // list but not the cache.
    FactorySpeakerCache[0] = Speaker("Cached", 3);
    // Slot 2 is list row 3 and slot 199 is the last row, 200.
    linked.unit.SetBankBytes(BankSlotAddress(PresetBank::FactorySpeaker, 2),
                             ToDeviceSpeakerPreset(Speaker("Unit three", 20)));
    linked.unit.SetBankBytes(BankSlotAddress(PresetBank::FactorySpeaker, 199),
                             ToDeviceSpeakerPreset(Speaker("Unit last", 40)));
    FrmCreaList window;
    ASSERT_TRUE(window.Command1[0].Enabled());
    // Clearing after the window opens makes the logged requests only those of the clicks.
    linked.unit.ClearLog();

    // With No, the read must send nothing and the list keeps showing the cache.
    services.answers.push_back(vbNo);
    ASSERT_TRUE(window.Command1[0].UserClick());
    ExpectPrompt("This operation to last some minutes, to continue?", "Load List from device");
    EXPECT_TRUE(LoggedRequests(linked.unit).empty());
    EXPECT_EQ(window.List1.List(0), Shown(1, "Cached"));

    services.messages.clear();
    services.answers.push_back(vbYes);
    ASSERT_TRUE(window.Command1[0].UserClick());

    ExpectPrompt("This operation to last some minutes, to continue?", "Load List from device");
    const auto requests = LoggedRequests(linked.unit);
    // There are 200 slots, each read as six 8-byte requests covering 48 bytes, giving 1200. The
    // last request is slot 199 at 199 × 48 = 9552, plus 40 = 9592.
    ASSERT_EQ(requests.size(), 1200u);
    EXPECT_EQ(requests.front(), RequestFrame(0x4A, {0, 0, 8}));
    EXPECT_EQ(requests.back(), RequestFrame(0x4A, {High(9592), Low(9592), 8}));
    // Row 1 was never written on the unit, so it now shows empty although the cache had a preset
    // there.
    EXPECT_EQ(window.List1.List(0), "1 - empty");
    EXPECT_EQ(window.List1.List(2), Shown(3, "Unit three"));
    EXPECT_EQ(window.List1.List(199), Shown(200, "Unit last"));
    EXPECT_TRUE(window.List1.Selected(2));
    EXPECT_FALSE(window.List1.Selected(0));
    EXPECT_EQ(SpeakerPresetList[2], Speaker("Unit three", 20));
    // A slot read as empty is stored with the name "Vacia" padded to 15 characters.
    EXPECT_EQ(PresetName(SpeakerPresetList[0]), "Vacia          ");
    EXPECT_EQ(FactorySpeakerCache[0], Speaker("Cached", 3)) << "a list window's read leaves the cache";
    EXPECT_FALSE(fs::exists(Path("Spfdb.ini")));
    // The bar maximum is one more than the request count, and the value stops at the count.
    EXPECT_EQ(window.ProgressBar1.Max(), 1201);
    EXPECT_EQ(window.ProgressBar1.Value(), 1200);
    EXPECT_FALSE(window.ProgressBar1.Visible());
    // The pointers are the hourglass while the read runs, then back to the default.
    ASSERT_EQ(services.pointers.size(), 2u);
    EXPECT_EQ(services.pointers[0].pointer, vbArrowHourglass);
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_EQ(services.messages.size(), 1u);
}

// A present slot unticked for a saved list is still the preset it was: ticked again, it is stored.
TEST_F(PresetListLinkTest, FactorySpeakerStoreSendsTheTickedPresetsAfterASavedList)
{
    for (const int n : {0, 1, 5}) FactorySpeakerCache[n] = Speaker("Slot " + std::to_string(n), uint8_t(n * 7));
    FrmCreaList window;
    // Row 1 starts ticked because its slot is present; this click unticks it.
    ASSERT_TRUE(window.List1.UserTick(1));
    // This path is what the file dialog returns for the save button.
    services.paths.push_back(Path("preset/list.spf"));
    ASSERT_TRUE(window.Command1[2].UserClick());
    // Byte 44 of the second 48-byte record in the saved file is 0 there.
    ASSERT_EQ(FileBytes(Path("preset/list.spf"))[48 + 44], 0) << "the saved list has slot 2 empty";
    ASSERT_TRUE(window.List1.UserTick(1));
    // An empty slot that is ticked sends nothing; the expected frames below cover slots 0, 1 and 5
    // only.
    ASSERT_TRUE(window.List1.UserTick(7));  // ticked, but empty
    linked.unit.ClearLog();

    services.answers.push_back(vbYes);
    ASSERT_TRUE(window.Command1[3].UserClick());

    ExpectPrompt("Store factory speaker preset to device, are you sure?", "Save List to device");
    std::vector<DeviceFrame> expected;
    for (const int n : {0, 1, 5}) {
        const auto frames = WriteFrames(PresetBank::FactorySpeaker, n, ToDeviceSpeakerPreset(SpeakerPresetList[n]));
        expected.insert(expected.end(), frames.begin(), frames.end());
    }
    EXPECT_EQ(LoggedRequests(linked.unit), expected);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, "Factory speaker preset stored, total file = 3");
    EXPECT_EQ(services.messages[1].title, "Save to device");
    EXPECT_EQ(services.messages[1].buttons, vbInformation);
    // The cache file holds all 200 slots: 200 × 48 = 9600 bytes.
    EXPECT_EQ(fs::file_size(Path("Spfdb.ini")), 9600u);
    EXPECT_EQ(FileBytes(Path("Spfdb.ini"))[48 + 44], 1);
    // Four rows are ticked, the empty row 7 among them, at twelve writes each plus one.
    EXPECT_EQ(window.ProgressBar1.Max(), 12 * 4 + 1);
    EXPECT_FALSE(window.ProgressBar1.Visible());
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
}

TEST_F(PresetListLinkTest, FactoryAmpStoreOfThreePresetsSendsEighteenRequests)
{
    for (const int n : {2, 50, 199}) FactoryAmpCache[n] = Amp("Amp " + std::to_string(n), uint8_t(n % 180));
    FrmCreaListPA window;
    ASSERT_TRUE(window.Command1[6].Enabled());
    linked.unit.ClearLog();

    // Answering No must send nothing; the second click answers Yes.
    services.answers.push_back(vbNo);
    ASSERT_TRUE(window.Command1[6].UserClick());
    EXPECT_TRUE(LoggedRequests(linked.unit).empty());
    services.messages.clear();
    services.answers.push_back(vbYes);
    ASSERT_TRUE(window.Command1[6].UserClick());

    ExpectPrompt("Store factory power amp preset to device, are you sure?", "Save List to device");
    const auto requests = LoggedRequests(linked.unit);
    // Three presets at six 4-byte writes each make 18, so an amp preset takes 24 bytes on the
    // unit.
    ASSERT_EQ(requests.size(), 18u);
    EXPECT_EQ(requests.front(), WriteFrames(PresetBank::FactoryAmp, 2, ToDeviceAmpPreset(FactoryAmpCache[2])).front());
    // The factory amp bank starts at 10560, and slot 2 lies 2 × 24 = 48 bytes into it.
    EXPECT_EQ(requests.front()[4], High(10560 + 48));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_NE(services.messages[1].text.find("3"), std::string::npos);
    EXPECT_EQ(services.messages[1].title, "Save to device");
    // The amp cache file holds 200 records of 32 bytes.
    EXPECT_EQ(fs::file_size(Path("Pafdb.ini")), 6400u);

    // The read asks its own question.
    services.messages.clear();
    services.answers.push_back(vbNo);
    ASSERT_TRUE(window.Command1[9].UserClick());
    ExpectPrompt("This operation to last some minutes, to continue?", "Read List from device");
}

// Each half stores into its own bank and rewrites only its own cache file, without a summary.
TEST_F(PresetListLinkTest, UserHalvesStoreIntoTheirOwnBanks)
{
    UserSpeakerCache[3] = Speaker("Wedge", 9);
    UserAmpCache[0] = Amp("Rack", 120);
    FrmCreaListUser window;
    const char* const prompts[2] = {"Desea guardar Preset Bafle en equipo?", "Desea guardar Preset Amp en equipo?"};
    struct Case {
        int button;
        std::vector<DeviceFrame> frames;
        const char* written;
        const char* untouched;
    };
    const Case cases[] = {
        {3, WriteFrames(PresetBank::UserSpeaker, 3, ToDeviceSpeakerPreset(UserSpeakerCache[3])), "Spudb.ini",
         "Paudb.ini"},
        {6, WriteFrames(PresetBank::UserAmp, 0, ToDeviceAmpPreset(UserAmpCache[0])), "Paudb.ini", "Spudb.ini"}};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.written);
        // Both files are removed each round, so the exists checks see only what this click wrote.
        fs::remove(Path("Spudb.ini"));
        fs::remove(Path("Paudb.ini"));
        services.messages.clear();
        linked.unit.ClearLog();
        services.answers.push_back(vbYes);

        ASSERT_TRUE(window.Command1[c.button].UserClick());

        ExpectPrompt(prompts[i], "Guardar lista en Equipo");
        // Unlike the factory windows, the user window shows only the question.
        EXPECT_EQ(services.messages.size(), 1u) << "no summary";
        EXPECT_EQ(LoggedRequests(linked.unit), c.frames);
        EXPECT_TRUE(fs::exists(Path(c.written)));
        EXPECT_FALSE(fs::exists(Path(c.untouched)));
        EXPECT_FALSE(window.ProgressBar1.Visible());
        EXPECT_EQ(services.PointerOf(&window), vbDefault);
    }
    // The user speaker bank starts at 9600, after 200 factory slots of 48 bytes. Slot 3 lies at 3
    // × 48 = 144 into it. The first four bytes sent are the record's bytes 16 to 19.
    EXPECT_EQ(cases[0].frames.front(), RequestFrame(0x4B, {High(9600 + 144), Low(9600 + 144), 4, 0,
                                                           UserSpeakerCache[3].Bytes[16], UserSpeakerCache[3].Bytes[17],
                                                           UserSpeakerCache[3].Bytes[18], UserSpeakerCache[3].Bytes[19]}));
}

TEST_F(PresetListLinkTest, UserHalvesReadTheirOwnBanks)
{
    UserAmpCache[0] = Amp("Cached", 100);
    // User amp slot 1 is list row 202, since the user rows number from 201.
    linked.unit.SetBankBytes(BankSlotAddress(PresetBank::UserAmp, 1), ToDeviceAmpPreset(Amp("Unit amp", 90)));
    linked.unit.SetBankBytes(BankSlotAddress(PresetBank::UserSpeaker, 19), ToDeviceSpeakerPreset(Speaker("Unit spk", 4)));
    FrmCreaListUser window;
    const std::string prompt = "Esta operacion tardara algunos minutos,\r\ndesea continuar?";

    linked.unit.ClearLog();
    services.answers.push_back(vbYes);
    ASSERT_TRUE(window.Command1[9].UserClick());
    ExpectPrompt(prompt, "Leer lista en Equipo");
    // Twenty amp slots are read as three 8-byte requests each, covering 24 bytes. The first
    // address, 0x3C00 = 15360, is where 200 factory amp slots of 24 bytes end after 10560.
    EXPECT_EQ(LoggedRequests(linked.unit).size(), 60u);
    EXPECT_EQ(LoggedRequests(linked.unit).front(), RequestFrame(0x4A, {0x3C, 0x00, 8}));
    EXPECT_EQ(window.List2.List(0), "201 - empty");
    EXPECT_EQ(window.List2.List(1), Shown(202, "Unit amp"));
    EXPECT_TRUE(window.List2.Selected(1));
    // The speaker half still shows its starting state, so row 220 is empty although the unit holds
    // a preset there.
    EXPECT_EQ(window.List1.List(19), "220 - empty") << "the other half is not read";
    EXPECT_EQ(window.ProgressBar1.Max(), 61);

    linked.unit.ClearLog();
    services.messages.clear();
    services.answers.push_back(vbYes);
    ASSERT_TRUE(window.Command1[0].UserClick());
    ExpectPrompt(prompt, "Leer lista en Equipo");
    // Twenty speaker slots at six requests each make 120.
    EXPECT_EQ(LoggedRequests(linked.unit).size(), 120u);
    EXPECT_EQ(window.List1.List(19), Shown(220, "Unit spk"));
    EXPECT_EQ(window.ProgressBar1.Max(), 121);
    EXPECT_EQ(UserAmpCache[0], Amp("Cached", 100));
    EXPECT_FALSE(fs::exists(Path("Paudb.ini")));
    EXPECT_FALSE(fs::exists(Path("Spudb.ini")));
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
}

// A read cut short by a silent unit leaves the list as it was shown; the pointer and the bar are
// put back and the window stays open. With the link lost, the device buttons do nothing more.
TEST_F(PresetListLinkTest, AFailedReadPutsThePointerBackAndKeepsTheList)
{
    UserSpeakerCache[0] = Speaker("Cached", 1);
    FrmCreaListUser window;
    bool closed = false;
    QObject::connect(&window, &QDialog::finished, [&closed] { closed = true; });
    // The unit stops answering eight requests into the read, which is inside slot 1 at six
    // requests per slot.
    linked.unit.AddFault(SilentFrom(linked.unit.RequestCount() + 8));
    services.answers.push_back(vbYes);

    ASSERT_TRUE(window.Command1[0].UserClick());

    // The two messages are the question and the lost-link notice.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, LinkLostText);
    EXPECT_EQ(window.List1.List(0), Shown(201, "Cached"));
    EXPECT_TRUE(window.List1.Selected(0));
    // The selection left by the window's opening is still in place, which shows the list was not
    // rebuilt from the partial read.
    EXPECT_EQ(window.List1.ListIndex(), 0) << "not rebuilt";
    EXPECT_FALSE(window.ProgressBar1.Visible());
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_FALSE(closed);
    EXPECT_EQ(Offline, True);

    services.messages.clear();
    const auto pointers = services.pointers.size();
    // All four device buttons (the two reads and the two stores) still take clicks. With Offline
    // set, they show no prompt and change no pointer.
    for (const int device : {0, 3, 6, 9}) {
        SCOPED_TRACE(device);
        EXPECT_TRUE(window.Command1[device].UserClick()) << "still enabled";
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.pointers.size(), pointers);
    EXPECT_FALSE(fs::exists(Path("Spudb.ini")));
    EXPECT_FALSE(fs::exists(Path("Paudb.ini")));
}

// A store cut short shows no summary and leaves the cache file alone; pointer and bar go back.
TEST_F(PresetListLinkTest, AFailedStoreShowsNoSummary)
{
    for (const int n : {0, 1}) FactorySpeakerCache[n] = Speaker("Slot", uint8_t(n));
    FrmCreaList window;
    // Twelve writes finish slot 0, then three more reach slot 1 before the unit goes silent.
    linked.unit.AddFault(SilentFrom(linked.unit.RequestCount() + 12 + 3));  // in slot 1
    services.answers.push_back(vbYes);

    ASSERT_TRUE(window.Command1[3].UserClick());

    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, LinkLostText);
    // No cache file is written, not even for the slot that was fully sent.
    EXPECT_FALSE(fs::exists(Path("Spfdb.ini")));
    EXPECT_FALSE(window.ProgressBar1.Visible());
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
}

// The unit takes the bank, but its cache file cannot be rewritten (a folder stands in its place):
// the user is told once, between the question and the summary; the cache in memory holds the bank.
TEST_F(PresetListLinkTest, AStoreWhoseCacheFileCannotBeWrittenSaysSo)
{
    FactorySpeakerCache[0] = Speaker("Stored", 5);
    // A directory at the cache file's path makes its rewrite fail.
    fs::create_directory(Path("Spfdb.ini"));
    FrmCreaList window;
    services.answers.push_back(vbYes);

    ASSERT_TRUE(window.Command1[3].UserClick());

    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0].title, "Save List to device");
    EXPECT_EQ(services.messages[1].text, " No se pudo guardar Spfdb.ini");
    EXPECT_EQ(services.messages[1].title, " Error");
    EXPECT_EQ(services.messages[1].buttons, vbOKOnly + vbExclamation);
    EXPECT_EQ(services.messages[2].text, "Factory speaker preset stored, total file = 1");
    // One present slot gives twelve writes, all sent despite the file failure.
    EXPECT_EQ(LoggedRequests(linked.unit).size(), 12u);
    EXPECT_EQ(FactorySpeakerCache[0], Speaker("Stored", 5));
    EXPECT_TRUE(fs::is_directory(Path("Spfdb.ini")));
    // The directory is neither replaced nor filled.
    EXPECT_TRUE(fs::is_empty(Path("Spfdb.ini")));
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
}

}  // namespace
