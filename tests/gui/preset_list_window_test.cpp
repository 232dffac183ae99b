// The preset list windows without a unit: what they show when they open, preset files put into
// slots, list files saved and opened, and which buttons work offline.
#include "presets/qt/FrmCreaList.h"
#include "presets/qt/FrmCreaListPA.h"
#include "presets/qt/FrmCreaListUser.h"

#include "app/state.h"
#include "presets/bank_cache.h"
#include "support/preset_bytes.h"
#include "support/qt/file_error_box.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"
#include "support/file_bytes.h"
#include "support/lone_pipe.h"

#include <gtest/gtest.h>

#include <QObject>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds a 48-byte speaker record whose bytes count up from seed, so records with different seeds
// differ, then sets its name and valid byte. The tests show valid 1 as a present slot and 0 or 2
// as empty.
SpeakerPresetRecord Speaker(const std::string& name, uint8_t valid = 1, uint8_t seed = 11)
{
    SpeakerPresetRecord record;
    for (int i = 0; i < 48; ++i) record.Bytes[i] = static_cast<uint8_t>(seed + i);
    SetSpeakerPresetName(record, name);
    record.Bytes[SpkValid] = valid;
    return record;
}

// Builds the 32-byte amp record the same way as Speaker.
AmpPresetRecord Amp(const std::string& name, uint8_t valid = 1, uint8_t seed = 5)
{
    AmpPresetRecord record;
    for (int i = 0; i < 32; ++i) record.Bytes[i] = static_cast<uint8_t>(seed + i);
    SetAmpPresetName(record, name);
    record.Bytes[AmpValid] = valid;
    return record;
}

// Joins the records' bytes in order, the layout the list files and .fpa files use in these tests.
template <class Record>
std::vector<uint8_t> Bytes(const std::vector<Record>& records)
{
    std::vector<uint8_t> bytes;
    for (const Record& r : records) bytes.insert(bytes.end(), r.Bytes.begin(), r.Bytes.end());
    return bytes;
}

// What the list shows for a present slot: its number and the 15 name characters.
std::string Shown(int number, std::string name)
{
    // Names shorter than 15 characters are padded with spaces, and longer ones are cut to 15.
    name.resize(15, ' ');
    return std::to_string(number) + " - " + name;
}

// Reads the tick of each row in order, so it can be compared with a whole expected vector.
std::vector<bool> TicksOf(const ListBox& list)
{
    std::vector<bool> ticks;
    for (int i = 0; i < list.ListCount(); ++i) ticks.push_back(list.Selected(i));
    return ticks;
}

// Each test runs offline with a temp AppFolder holding SpeakerPreset, PowerAmpPreset and preset.
// The working lists and caches are globals, so SetUp and TearDown both call ResetSharedState.
class PresetListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        AppFolder = folder.Path();
        // Offline lets the windows open without a unit; DeviceButtonsAreDisabledOffline sets it
        // both ways.
        Offline = True;
        for (const char* sub : {"SpeakerPreset", "PowerAmpPreset", "preset"}) fs::create_directory(folder.File(sub));
    }
    void TearDown() override { ResetSharedState(); }

    std::string SpeakerFile(const std::string& name) const { return folder.File("SpeakerPreset/" + name); }
    std::string AmpFile(const std::string& name) const { return folder.File("PowerAmpPreset/" + name); }
    std::string ListFile(const std::string& name) const { return folder.File("preset/" + name); }

    ScriptedServices services;
    TempFolder folder{"preset-lists"};
};

TEST_F(PresetListWindowTest, FactorySpeakerListOpensFromItsCache)
{
    // Slots 0 and 6 are present, while slot 3 has valid byte 2 and shows as empty.
    // SpeakerPresetList[0] holds other bytes so the test can see the window copy the cache over
    // it.
    FactorySpeakerCache[0] = Speaker("Top 12");
    FactorySpeakerCache[6] = Speaker("Sub 18");
    FactorySpeakerCache[3] = Speaker("Invalid", 2);
    SpeakerPresetList[0] = Speaker("Stale", 1, 99);
    // Of the three files, only the two .fsp ones appear in File1, whatever their letter case;
    // c.fpa does not.
    WriteBytes(SpeakerFile("b.fsp"), FactorySpeakerFile("B", 0));
    WriteBytes(SpeakerFile("A.FSP"), FactorySpeakerFile("A", 0));
    WriteBytes(SpeakerFile("c.fpa"), {1});

    FrmCreaList window;

    EXPECT_EQ(window.windowTitle().toStdString(), "Preset Bafle de la fabrica");
    // The factory list has 200 slots numbered from 1 in 5 columns, and only the present slots are
    // ticked.
    ASSERT_EQ(window.List1.ListCount(), 200);
    EXPECT_EQ(window.List1.List(0), Shown(1, "Top 12"));
    EXPECT_EQ(window.List1.List(3), "4 - empty");
    EXPECT_EQ(window.List1.List(6), Shown(7, "Sub 18"));
    EXPECT_EQ(window.List1.List(199), "200 - empty");
    std::vector<bool> ticks(200, false);
    ticks[0] = ticks[6] = true;
    EXPECT_EQ(TicksOf(window.List1), ticks);
    // Row 0 is highlighted when the window opens.
    EXPECT_EQ(window.List1.ListIndex(), 0);
    EXPECT_EQ(window.List1.Columns(), 5);
    for (int n = 0; n < 200; ++n) ASSERT_EQ(SpeakerPresetList[n], FactorySpeakerCache[n]) << n;
    EXPECT_EQ(window.File1.Path(), folder.File("SpeakerPreset"));
    ASSERT_EQ(window.File1.ListCount(), 2);
    EXPECT_EQ(window.File1.List(0), "A.FSP");
    EXPECT_FALSE(window.ProgressBar1.Visible());
}

TEST_F(PresetListWindowTest, UserListShowsBothHalvesNumberedFrom201)
{
    // Only UserSpeakerCache[0] and UserAmpCache[19] are set, and the other AmpPresetList[0] is
    // replaced by the empty user cache entry.
    UserSpeakerCache[0] = Speaker("Wedge");
    UserAmpCache[19] = Amp("Rack 2");
    AmpPresetList[0] = Amp("Stale");

    FrmCreaListUser window;

    EXPECT_EQ(window.windowTitle().toStdString(), "Preset Bafle / Preset Amp");
    // Each half holds 20 slots, numbered 201 to 220.
    ASSERT_EQ(window.List1.ListCount(), 20);
    ASSERT_EQ(window.List2.ListCount(), 20);
    EXPECT_EQ(window.List1.List(0), Shown(201, "Wedge"));
    EXPECT_EQ(window.List1.List(19), "220 - empty");
    EXPECT_EQ(window.List2.List(0), "201 - empty");
    EXPECT_EQ(window.List2.List(19), Shown(220, "Rack 2"));
    EXPECT_TRUE(window.List1.Selected(0));
    EXPECT_FALSE(window.List2.Selected(0));
    EXPECT_TRUE(window.List2.Selected(19));
    EXPECT_EQ(window.List1.ListIndex(), 0);
    EXPECT_EQ(window.List2.ListIndex(), 0);
    EXPECT_EQ(AmpPresetList[0], AmpPresetRecord{});
    EXPECT_EQ(window.File1.Path(), folder.File("SpeakerPreset"));
    EXPECT_EQ(window.File2.Path(), folder.File("PowerAmpPreset"));

    // The factory amp window uses List2 and File2, and its file list filters *.fpa.
    FrmCreaListPA factory;
    EXPECT_EQ(factory.windowTitle().toStdString(), "Preset Amp de la fabrica");
    ASSERT_EQ(factory.List2.ListCount(), 200);
    EXPECT_EQ(factory.List2.List(0), "1 - empty");
    EXPECT_EQ(factory.File2.Pattern(), "*.fpa");
}

// The device buttons work only online; the PC buttons and "Cancelar" always.
TEST_F(PresetListWindowTest, DeviceButtonsAreDisabledOffline)
{
    // For each window type this gives how to make it, how to reach its Command1 array, and the
    // indices of its device buttons and PC buttons.
    struct Window {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        std::function<ControlArray<CommandButton>&(QDialog&)> buttons;
        std::vector<int> device;
        std::vector<int> pc;
    };
    const Window windows[] = {
        {"FrmCreaList", [] { return std::make_unique<FrmCreaList>(); },
         [](QDialog& d) -> ControlArray<CommandButton>& { return static_cast<FrmCreaList&>(d).Command1; }, {0, 3},
         {1, 2, 4}},
        {"FrmCreaListPA", [] { return std::make_unique<FrmCreaListPA>(); },
         [](QDialog& d) -> ControlArray<CommandButton>& { return static_cast<FrmCreaListPA&>(d).Command1; }, {6, 9},
         {5, 7, 8}},
        {"FrmCreaListUser", [] { return std::make_unique<FrmCreaListUser>(); },
         [](QDialog& d) -> ControlArray<CommandButton>& { return static_cast<FrmCreaListUser&>(d).Command1; },
         {0, 3, 6, 9}, {1, 2, 4, 7, 8}}};
    // Each Offline state is tried on new windows, with Offline set before they are constructed.
    for (const int16_t offline : {True, False}) {
        Offline = offline;
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.name) + (offline == True ? " offline" : " online"));
            const auto window = w.make();
            auto& buttons = w.buttons(*window);
            // Device buttons are enabled only when online, while PC buttons are enabled in both
            // states.
            for (const int b : w.device) EXPECT_EQ(buttons[b].Enabled(), offline != True) << b;
            for (const int b : w.pc) EXPECT_TRUE(buttons[b].Enabled()) << b;
        }
    }
    Offline = True;
    FrmCreaList window;
    services.paths.push_back(ListFile("offline.spf"));
    EXPECT_TRUE(window.Command1[2].UserClick()) << "the PC buttons work offline";
    // The save button writes 200 speaker slots of 48 bytes, 9600 bytes in all, without a unit.
    EXPECT_EQ(fs::file_size(ListFile("offline.spf")), 9600u);
    // A disabled button's UserClick returns false, and no message is shown.
    EXPECT_FALSE(window.Command1[3].UserClick());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PresetListWindowTest, ADoubleClickedPresetFileGoesIntoTheHighlightedSlot)
{
    // Mid is saved with flags 64. In Off, byte 44 is cleared, and the assertion below shows that
    // this is the SpkValid byte.
    WriteBytes(SpeakerFile("Mid.fsp"), FactorySpeakerFile("Mid", 64));
    std::vector<uint8_t> invalid = FactorySpeakerFile("Off", 0);
    invalid[44] = 0;
    WriteBytes(SpeakerFile("Off.fsp"), invalid);
    FrmCreaList window;
    ASSERT_EQ(window.File1.ListCount(), 2);

    // A slot is highlighted first. Double-clicking a file then copies its 48 bytes unchanged into
    // that slot, ticks the slot and keeps it highlighted.
    ASSERT_TRUE(window.List1.UserSelect(4));
    ASSERT_TRUE(window.File1.UserDblClick(0));
    EXPECT_EQ(std::vector<uint8_t>(SpeakerPresetList[4].Bytes.begin(), SpeakerPresetList[4].Bytes.end()),
              FactorySpeakerFile("Mid", 64));
    EXPECT_EQ(window.List1.List(4), Shown(5, "Mid"));
    EXPECT_TRUE(window.List1.Selected(4));
    EXPECT_EQ(window.List1.ListIndex(), 4);

    // A file whose valid byte is 0 is taken all the same: named and ticked.
    ASSERT_TRUE(window.List1.UserSelect(9));
    ASSERT_TRUE(window.File1.UserDblClick(1));
    EXPECT_EQ(SpeakerPresetList[9].Bytes[SpkValid], 0);
    EXPECT_EQ(window.List1.List(9), Shown(10, "Off"));
    EXPECT_TRUE(window.List1.Selected(9));
    EXPECT_TRUE(services.messages.empty());

    // The amp half of the user window takes the first 32 bytes of a power-amp preset file.
    WriteBytes(AmpFile("Rack.fpa"), Bytes(std::vector<AmpPresetRecord>{Amp("Rack")}));
    FrmCreaListUser user;
    ASSERT_TRUE(user.List2.UserSelect(2));
    ASSERT_TRUE(user.File2.UserDblClick(0));
    // Slot 2 of the amp half is numbered 203.
    EXPECT_EQ(AmpPresetList[2], Amp("Rack"));
    EXPECT_EQ(user.List2.List(2), Shown(203, "Rack"));
    EXPECT_TRUE(user.List2.Selected(2));
    EXPECT_EQ(user.List1.List(2), "203 - empty") << "the speaker half is untouched";
}

// A file under 10 bytes is no preset: it is deleted and the list stays as it was.
TEST_F(PresetListWindowTest, ANineBytePresetFileIsDeletedAndChangesNothing)
{
    // Slot 3 holds Kept so the test can show that it stays.
    FactoryAmpCache[3] = Amp("Kept");
    // 9 bytes is below the 10-byte minimum. Each window deletes its short file without a message.
    WriteBytes(AmpFile("short.fpa"), std::vector<uint8_t>(9, 1));
    WriteBytes(SpeakerFile("short.fsp"), std::vector<uint8_t>(9, 1));
    FrmCreaListPA window;
    // A copy of the whole working list to compare against after the double-click.
    const auto before = AmpPresetList;

    ASSERT_TRUE(window.List2.UserSelect(3));
    ASSERT_TRUE(window.File2.UserDblClick(0));

    EXPECT_FALSE(fs::exists(AmpFile("short.fpa")));
    EXPECT_EQ(AmpPresetList, before);
    EXPECT_EQ(window.List2.List(3), Shown(4, "Kept"));
    EXPECT_TRUE(window.List2.Selected(3));
    EXPECT_TRUE(services.messages.empty());

    FrmCreaListUser user;
    const auto speakers = SpeakerPresetList;
    // Row 0 of the user window is highlighted from opening, yet it stays empty because the short
    // file is only deleted.
    ASSERT_TRUE(user.File1.UserDblClick(0));
    EXPECT_FALSE(fs::exists(SpeakerFile("short.fsp")));
    EXPECT_EQ(SpeakerPresetList, speakers);
    EXPECT_EQ(user.List1.List(0), "201 - empty");
}

// After a list is rebuilt no slot is highlighted: a preset file then goes nowhere.
TEST_F(PresetListWindowTest, WithNoSlotHighlightedADoubleClickOnlyAsks)
{
    WriteBytes(SpeakerFile("Mid.fsp"), FactorySpeakerFile("Mid", 0));
    WriteBytes(AmpFile("Rack.fpa"), Bytes(std::vector<AmpPresetRecord>{Amp("Rack")}));
    // List files of the size each window uses, all zeros: 200×48, 200×32, 20×48 and 20×32 bytes.
    WriteBytes(ListFile("spk.spf"), std::vector<uint8_t>(9600, 0));
    WriteBytes(ListFile("amp.paf"), std::vector<uint8_t>(6400, 0));
    WriteBytes(ListFile("spk.usp"), std::vector<uint8_t>(960, 0));
    WriteBytes(ListFile("amp.upa"), std::vector<uint8_t>(640, 0));

    struct Case {
        std::function<void()> run;
        const char* text;
        const char* title;
    };
    FrmCreaList speakers;
    FrmCreaListPA amps;
    FrmCreaListUser user;
    // Each case opens a list file, which leaves no row highlighted, then double-clicks a preset
    // file. The window must show one exclamation box and change neither working list.
    const Case cases[] = {
        {[&] {
             services.paths.push_back(ListFile("spk.spf"));
             // Button 1 opens the factory speaker list, and button 8 opens the amp lists; the
             // results of the clicks are not checked here.
             speakers.Command1[1].UserClick();
             speakers.File1.UserDblClick(0);
         },
         "please select a position on the speaker preset factory list", "Add speaker preset"},
        {[&] {
             services.paths.push_back(ListFile("amp.paf"));
             amps.Command1[8].UserClick();
             amps.File2.UserDblClick(0);
         },
         "please select a position on the power amp preset factory list", "Add power amp preset"},
        {[&] {
             services.paths.push_back(ListFile("spk.usp"));
             user.Command1[1].UserClick();
             user.File1.UserDblClick(0);
         },
         "Seleccionar la lista de Preset Bafle", "Preset Bafle"},
        {[&] {
             services.paths.push_back(ListFile("amp.upa"));
             user.Command1[8].UserClick();
             user.File2.UserDblClick(0);
         },
         "Seleccionar la lista de Preset Amp", "Preset Amp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        services.messages.clear();
        const auto spk = SpeakerPresetList;
        const auto amp = AmpPresetList;
        c.run();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.text);
        EXPECT_EQ(services.messages[0].title, c.title);
        // Each of these boxes uses the exclamation style.
        EXPECT_EQ(services.messages[0].buttons, vbExclamation);
        EXPECT_EQ(SpeakerPresetList, spk);
        EXPECT_EQ(AmpPresetList, amp);
    }
    // Loading the zero-filled list left slot 0 shown as empty.
    EXPECT_EQ(speakers.List1.List(0), "1 - empty");
}

TEST_F(PresetListWindowTest, SavingAListAsksForAFileAndWritesEverySlot)
{
    // Slot 0 will stay ticked and valid, slot 1 is present but will be unticked, and slot 2 is
    // invalid but will be ticked.
    FactorySpeakerCache[0] = Speaker("Kept", 1, 1);
    FactorySpeakerCache[1] = Speaker("Unticked", 1, 2);
    FactorySpeakerCache[2] = Speaker("Invalid", 0, 3);
    FrmCreaList window;
    ASSERT_TRUE(window.List1.UserTick(1));  // untick a present slot
    ASSERT_TRUE(window.List1.UserTick(2));  // tick an empty one

    // The first save is cancelled and the second writes factory.spf; both clicks succeed.
    services.paths.push_back(std::nullopt);
    ASSERT_TRUE(window.Command1[2].UserClick());
    services.paths.push_back(ListFile("factory.spf"));
    ASSERT_TRUE(window.Command1[2].UserClick());

    ASSERT_EQ(services.fileDialogs.size(), 2u);
    EXPECT_TRUE(services.fileDialogs[1].save);
    EXPECT_EQ(services.fileDialogs[1].request.filter, "file Speaker (*.spf)|*.spf");
    EXPECT_EQ(services.fileDialogs[1].request.initialFolder, folder.File("preset"));
    // The save dialog proposes no file name.
    EXPECT_EQ(services.fileDialogs[1].request.fileName, "");
    EXPECT_EQ(fs::directory_iterator(folder.File("preset"))->path(), ListFile("factory.spf"))
        << "a cancelled dialog writes nothing";

    // The expected file keeps slot 0 as cached and writes every other slot with valid 0 and the
    // name "Vacia", whether it was unticked, ticked but invalid, or never set. So only a slot that
    // is both ticked and valid is written as it is.
    std::vector<SpeakerPresetRecord> expected(FactorySpeakerCache.begin(), FactorySpeakerCache.begin() + 200);
    for (int n = 1; n < 200; ++n) {
        expected[n].Bytes[SpkValid] = 0;
        SetSpeakerPresetName(expected[n], "Vacia");
    }
    EXPECT_EQ(FileBytes(ListFile("factory.spf")), Bytes(expected));

    // What the window shows and holds stays as it was: ticking the slot again makes it storable.
    EXPECT_EQ(SpeakerPresetList[1], FactorySpeakerCache[1]);
    EXPECT_EQ(window.List1.List(1), Shown(2, "Unticked"));
    EXPECT_EQ(SpeakerPresetList[2], FactorySpeakerCache[2]);
    EXPECT_TRUE(services.messages.empty());
}

// The windows share the working lists, as they are never open together: each is tried alone.
TEST_F(PresetListWindowTest, SavedListsHaveTheirSizeWhateverTheTicks)
{
    // There is one present slot each in the user speaker half, the user amp half and the factory
    // amp list.
    UserSpeakerCache[4] = Speaker("One");
    UserAmpCache[5] = Amp("Two");
    FactoryAmpCache[6] = Amp("Three");
    struct Case {
        std::function<std::unique_ptr<QDialog>()> open;  // the window, its ticks changed
        std::function<CommandButton&(QDialog&)> save;
        const char* file;
        const char* filter;
        uintmax_t size;
    };
    // The user speaker window unticks present slot 4, the user amp save keeps its ticks, and the
    // factory amp window ticks empty slot 11. The sizes are slots times record size: 20×48, 20×32
    // and 200×32.
    const Case cases[] = {
        {[] {
             auto w = std::make_unique<FrmCreaListUser>();
             w->List1.UserTick(4);
             return std::unique_ptr<QDialog>(std::move(w));
         },
         [](QDialog& d) -> CommandButton& { return static_cast<FrmCreaListUser&>(d).Command1[2]; }, "u.usp",
         "file Speaker (*.usp)|*.usp", 960},
        {[] { return std::unique_ptr<QDialog>(std::make_unique<FrmCreaListUser>()); },
         [](QDialog& d) -> CommandButton& { return static_cast<FrmCreaListUser&>(d).Command1[7]; }, "u.upa",
         "file Speaker (*.upa)|*.upa", 640},
        {[] {
             auto w = std::make_unique<FrmCreaListPA>();
             w->List2.UserTick(11);
             return std::unique_ptr<QDialog>(std::move(w));
         },
         [](QDialog& d) -> CommandButton& { return static_cast<FrmCreaListPA&>(d).Command1[7]; }, "f.paf",
         "file Speaker (*.paf)|*.paf", 6400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto window = c.open();
        services.paths.push_back(ListFile(c.file));
        // Command1[2] saves the user speaker list, and Command1[7] saves the amp list in both
        // windows.
        ASSERT_TRUE(c.save(*window).UserClick());
        EXPECT_EQ(services.fileDialogs.back().request.filter, c.filter);
        EXPECT_EQ(services.fileDialogs.back().request.initialFolder, folder.File("preset"));
        EXPECT_EQ(fs::file_size(ListFile(c.file)), c.size);
    }
    const auto usp = FileBytes(ListFile("u.usp"));
    // Slot 4 of the .usp starts at 4 × 48, and its valid byte sits 44 bytes in.
    EXPECT_EQ(usp[4 * 48 + 44], 0) << "the unticked present speaker slot";
    const auto upa = FileBytes(ListFile("u.upa"));
    // Amp records are 32 bytes, with the valid byte 16 bytes in and the name in bytes 1 to 15.
    EXPECT_EQ(upa[5 * 32 + 16], 1) << "the ticked present amp slot";
    EXPECT_EQ(std::string(upa.begin() + 5 * 32 + 1, upa.begin() + 5 * 32 + 16), "Two            ");
    // Empty slot 0 is written with the name "Vacia" padded to 15 characters.
    EXPECT_EQ(std::string(upa.begin() + 1, upa.begin() + 16), "Vacia          ");
    const auto paf = FileBytes(ListFile("f.paf"));
    EXPECT_EQ(paf[6 * 32 + 16], 1);
    EXPECT_EQ(paf[11 * 32 + 16], 0) << "a ticked empty slot is written empty";
}

TEST_F(PresetListWindowTest, OpeningAListFileReplacesTheWholeList)
{
    FactorySpeakerCache[0] = Speaker("Before");
    // 200 records: slot 1 present, slot 5 with valid 0, and the rest default.
    std::vector<SpeakerPresetRecord> file(200);
    file[1] = Speaker("Second", 1, 40);
    file[5] = Speaker("Sixth", 0, 50);
    WriteBytes(ListFile("full.spf"), Bytes(file));
    FrmCreaList window;

    services.paths.push_back(ListFile("full.spf"));
    // Button 1 opens a list file, whose records replace the whole working list, including slot 0
    // that came from the cache.
    ASSERT_TRUE(window.Command1[1].UserClick());

    EXPECT_FALSE(services.fileDialogs.back().save);
    EXPECT_EQ(services.fileDialogs.back().request.filter, "file Speaker (*.spf)|*.spf");
    EXPECT_EQ(services.fileDialogs.back().request.initialFolder, folder.File("preset"));
    for (int n = 0; n < 200; ++n) ASSERT_EQ(SpeakerPresetList[n], file[n]) << n;
    // Slot 0 is now empty. Slot 5 is loaded byte for byte but shows as empty because its valid
    // byte is 0.
    EXPECT_EQ(window.List1.List(0), "1 - empty");
    EXPECT_EQ(window.List1.List(1), Shown(2, "Second"));
    EXPECT_EQ(window.List1.List(5), "6 - empty");
    std::vector<bool> ticks(200, false);
    ticks[1] = true;
    EXPECT_EQ(TicksOf(window.List1), ticks);
    // After loading, no row is highlighted (ListIndex -1), so a preset file double-clicked next
    // goes nowhere.
    EXPECT_EQ(window.List1.ListIndex(), -1);
    // There are two pointer changes: the hourglass while loading, then the default again.
    ASSERT_EQ(services.pointers.size(), 2u);
    EXPECT_EQ(services.pointers[0].pointer, vbArrowHourglass);
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_EQ(FactorySpeakerCache[0], Speaker("Before")) << "the cache is not touched";
}

TEST_F(PresetListWindowTest, AMissingOrShortListFileChangesNothing)
{
    // The Kept slots show that each failed open leaves the lists as they were.
    FactorySpeakerCache[2] = Speaker("Kept");
    UserAmpCache[0] = Amp("Kept");
    WriteBytes(ListFile("nine.spf"), std::vector<uint8_t>(9, 1));
    WriteBytes(ListFile("nine.upa"), std::vector<uint8_t>(9, 1));
    FrmCreaList factory;
    FrmCreaListUser user;
    const auto speakers = SpeakerPresetList;
    const auto amps = AmpPresetList;
    struct Case {
        CommandButton& button;
        std::string path;
        bool notFound;
    };
    // A missing file gets a not-found box, while a 9-byte file gets no message and is deleted.
    const Case cases[] = {{factory.Command1[1], ListFile("none.spf"), true},
                          {factory.Command1[1], ListFile("nine.spf"), false},
                          {user.Command1[8], ListFile("none.upa"), true},
                          {user.Command1[8], ListFile("nine.upa"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        services.messages.clear();
        services.paths.push_back(c.path);
        ASSERT_TRUE(c.button.UserClick());
        if (c.notFound) {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0].text, " File not found. Try again.");
            EXPECT_EQ(services.messages[0].title, " Error");
            EXPECT_EQ(services.messages[0].buttons, vbExclamation);
        } else {
            EXPECT_TRUE(services.messages.empty());
        }
        // Opening a missing path must not create it.
        EXPECT_FALSE(fs::exists(c.path)) << "nothing created; a short file deleted";
        EXPECT_EQ(services.PointerOf(&factory), vbDefault);
        EXPECT_EQ(services.PointerOf(&user), vbDefault);
    }
    EXPECT_EQ(SpeakerPresetList, speakers);
    EXPECT_EQ(AmpPresetList, amps);
    EXPECT_EQ(factory.List1.List(2), Shown(3, "Kept"));
    // ListIndex stays 0: unlike a successful open, the failed opens did not clear the highlight.
    EXPECT_EQ(factory.List1.ListIndex(), 0);
    EXPECT_EQ(user.List2.List(0), Shown(201, "Kept"));

    // A cancelled open dialog leaves the pointer alone, so no pointer change is recorded.
    services.paths.push_back(std::nullopt);
    const auto pointers = services.pointers.size();
    ASSERT_TRUE(factory.Command1[1].UserClick());
    EXPECT_EQ(services.pointers.size(), pointers) << "cancelling ends quietly";
}

// A list file chosen that is a folder: saving and opening say so, and the list stays as it was.
TEST_F(PresetListWindowTest, AnUnwritableOrUnreadableListFileIsReported)
{
    FactorySpeakerCache[2] = Speaker("Kept");
    // A folder named like a list file makes both the write and the read fail.
    fs::create_directory(ListFile("folder.spf"));
    FrmCreaList window;
    const auto before = SpeakerPresetList;
    const struct {
        int button;
        const char* text;
    } steps[] = {{2, " No se pudo guardar folder.spf"}, {1, " No se pudo leer folder.spf"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        services.messages.clear();
        services.paths.push_back(ListFile("folder.spf"));
        ASSERT_TRUE(window.Command1[step.button].UserClick());
        ExpectOneFileErrorBox(services, step.text);
    }
    EXPECT_EQ(SpeakerPresetList, before);
    EXPECT_EQ(window.List1.List(2), Shown(3, "Kept"));
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    // The failed save leaves the folder in place.
    EXPECT_TRUE(fs::is_directory(ListFile("folder.spf")));
}

// A listed preset file that turned into a folder or a pipe before it was picked cannot be read:
// that is said, the slot stays, and only a regular file would ever have been deleted.
TEST_F(PresetListWindowTest, APickedPresetFileThatIsNoFileIsReportedAndLeftInPlace)
{
    // Slot 4 holds Kept to show that a failed read leaves it.
    FactorySpeakerCache[4] = Speaker("Kept");
    WriteBytes(SpeakerFile("a.fsp"), FactorySpeakerFile("A", 0));
    WriteBytes(SpeakerFile("b.fsp"), FactorySpeakerFile("B", 0));
    FrmCreaList window;
    ASSERT_EQ(window.File1.ListCount(), 2);
    // The files listed when the window was built are swapped afterwards, a.fsp for a folder and
    // b.fsp for a named pipe, while File1 still lists both.
    fs::remove(SpeakerFile("a.fsp"));
    fs::create_directory(SpeakerFile("a.fsp"));
    fs::remove(SpeakerFile("b.fsp"));
    ASSERT_TRUE(MakePipe(SpeakerFile("b.fsp")));
    const auto before = SpeakerPresetList;
    for (int item : {0, 1}) {
        const std::string name = item == 0 ? "a.fsp" : "b.fsp";
        SCOPED_TRACE(name);
        services.messages.clear();
        ASSERT_TRUE(window.List1.UserSelect(4));
        {
            // The watch on the file is active only during the double-click, and its Met() must
            // stay false.
            PipeWatch watch(SpeakerFile(name));
            ASSERT_TRUE(window.File1.UserDblClick(item));
            EXPECT_FALSE(watch.Met()) << "held by the pipe";
        }
        ASSERT_EQ(services.messages.size(), 1u);
        // Each file gives a read error naming it, and neither is deleted.
        EXPECT_EQ(services.messages[0].text, " No se pudo leer " + name);
        EXPECT_EQ(services.messages[0].title, " Error");
        EXPECT_TRUE(fs::exists(SpeakerFile(name)));
    }
    // b.fsp is still a pipe and was not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(SpeakerFile("b.fsp")));
    EXPECT_EQ(SpeakerPresetList, before);
    EXPECT_EQ(window.List1.List(4), Shown(5, "Kept"));
}

TEST_F(PresetListWindowTest, CancelClosesTheWindow)
{
    FrmCreaList speakers;
    FrmCreaListPA amps;
    FrmCreaListUser user;
    // Cancel is button 4 in the speaker and user windows and button 5 in the factory amp window.
    const std::pair<QDialog*, CommandButton*> cases[] = {
        {&speakers, &speakers.Command1[4]}, {&amps, &amps.Command1[5]}, {&user, &user.Command1[4]}};
    for (const auto& [window, button] : cases) {
        SCOPED_TRACE(window->objectName().toStdString());
        bool closed = false;
        // Each window gets its own connection, and closed is read as soon as the click returns.
        QObject::connect(window, &QDialog::finished, [&closed] { closed = true; });
        EXPECT_EQ(button->Caption(), "Cancelar");
        ASSERT_TRUE(button->UserClick());
        EXPECT_TRUE(closed);
    }
}

}  // namespace
