// The setup wizard against a simulated unit: "Cargar" with its 125 requests, what the unit then
// holds and reads back at a reconnect, a transfer that fails part-way, and the service buttons
// that read the unit's preset banks into the caches.
#include "presets/qt/FrmSetupWizard.h"

#include "app/datafiles.h"
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/qt/connect_read.h"
#include "presets/bank_cache.h"
#include "presets/preset_bank.h"
#include "support/preset_bytes.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::array<int, 6> OutBase = {184, 224, 264, 304, 344, 384};
constexpr const char* LoadedCaption = " Tarvo RTA - Nombre del la memoria cargada: Default";

SpeakerPresetRecord FactoryCapture(const std::string& name)
{
    SpeakerPresetRecord record;
    const auto bytes = FactorySpeakerFile(name, 0);
    std::copy(bytes.begin(), bytes.end(), record.Bytes.begin());
    return record;
}

AmpPresetRecord Amp(const std::string& name, uint8_t level)
{
    AmpPresetRecord record;
    record.Bytes[0] = level;
    SetAmpPresetName(record, name);
    record.Bytes[16] = 1;
    return record;
}

// The working block of mode "2x3" from factory captures, amplifier level 100 and the default names.
std::vector<uint8_t> TwoByThreeBlock()
{
    std::vector<uint8_t> block(DefaultParamBlock.begin(), DefaultParamBlock.end());
    block[455] = 2;
    block[460] = 1;
    const std::array<std::string, 6> names = {" Low-A", " Low-B", " Mid-A", " Mid-B", "High-A", "High-B"};
    for (int n = 0; n < 6; ++n) {
        block[OutBase[n]] = static_cast<uint8_t>(n % 2);
        block[OutBase[n] + 26] = 100;
        std::copy(names[n].begin(), names[n].end(), block.begin() + OutBase[n] + 34);
    }
    block[462] = 7;
    return block;
}

std::vector<DeviceFrame> LoadFrames(const std::vector<uint8_t>& block)
{
    std::vector<DeviceFrame> frames;
    for (uint8_t ch = 0; ch < 8; ++ch) frames.push_back(RequestFrame(0x09, {ch, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(ch < 2 ? 0 : 1)}));
    for (int a = 0; a < 464; a += 4)
        frames.push_back(
            RequestFrame(0x18, {High(64 + a), Low(64 + a), block[a], block[a + 1], block[a + 2], block[a + 3]}));
    frames.push_back(RequestFrame(0x21));
    return frames;
}

class SetupWizardLinkTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        FactorySpeakerCache[0] = FactoryCapture("Factory");
        FactorySpeakerCache[0].Bytes[44] = 1;
        FactoryAmpCache[0] = Amp("Amp 100", 100);
    }
    void TearDown() override
    {
        FactorySpeakerCache = {};
        UserSpeakerCache = {};
        FactoryAmpCache = {};
        UserAmpCache = {};
    }

    std::vector<uint8_t> UnitBlock()
    {
        const auto working = linked.Unit().WorkingBlock();
        return {working.begin(), working.begin() + 464};
    }

    // Through the pages to "Cargar" with mode "2x3" chosen on the way.
    void LoadTwoByThree(FrmSetupWizard& w)
    {
        ASSERT_TRUE(w.Command1.UserClick());
        ASSERT_TRUE(w.Combo4->UserSelect(2));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.Command1.UserClick());
    }
};

TEST_F(SetupWizardLinkTest, LoadWritesTheBuiltBlockAndAReconnectReadsItBack)
{
    FrmSetupWizard w(panel);
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    TakeRequests();
    LoadTwoByThree(w);

    const std::vector<uint8_t> expected = TwoByThreeBlock();
    EXPECT_EQ(UnitBlock(), expected);
    const std::vector<DeviceFrame> sent = TakeRequests();
    ASSERT_EQ(sent.size(), 125u);
    EXPECT_EQ(sent, LoadFrames(expected));
    EXPECT_EQ(sent.front(), (DeviceFrame{0xF0, 0x13, 0, 0x09, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
    // Request 63 writes block bytes 216..219 at address 280: Out1's last spares and the first of its name.
    EXPECT_EQ(sent[62], (DeviceFrame{0xF0, 0x13, 0, 0x18, 0x01, 0x18, 0, 0, 0x20, 'L', 0, 0, 0xF7}));
    EXPECT_EQ(sent.back(), (DeviceFrame{0xF0, 0x13, 0, 0x21, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
    EXPECT_EQ(w.ProgressBar1.Max(), 118);
    EXPECT_EQ(w.ProgressBar1.Value(), 117) << "one step a write and one for the apply";
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{1000});
    EXPECT_EQ(panel->Caption(), LoadedCaption);
    EXPECT_TRUE(closed);
    // The refreshed window runs pink noise in the image only; the rest is the block the unit holds.
    std::vector<uint8_t> shown(Image().ParamBlock.begin(), Image().ParamBlock.begin() + 464);
    EXPECT_EQ(shown[448], 1);
    shown[448] = 0;
    EXPECT_EQ(shown, expected);
    for (int ch = 2; ch < 8; ++ch) EXPECT_EQ(panel->Check1[ch].Value(), 1);

    DeviceImage image{};
    DeviceRecord record{};
    QWidget host;
    ProgressBar progress(&host);
    ASSERT_TRUE(ReadUnitState(image, record, progress));
    EXPECT_EQ(std::vector<uint8_t>(image.ParamBlock.begin(), image.ParamBlock.begin() + 464), expected);
}

TEST_F(SetupWizardLinkTest, VariantsSendTheirModeLinksAndRouting)
{
    struct Case {
        int mode;
        uint8_t inputLink, linkBits;
        std::array<uint8_t, 6> routing;
    };
    const Case cases[] = {{0, 1, 3, {0, 1, 0, 1, 0, 0}}, {3, 0, 0, {0, 0, 0, 0, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FrmSetupWizard w(panel);
        ASSERT_TRUE(w.Command1.UserClick());
        ASSERT_TRUE(w.Combo4->UserSelect(c.mode));
        TakeRequests();
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.Command1.UserClick());

        std::vector<uint8_t> expected = TwoByThreeBlock();
        expected[455] = static_cast<uint8_t>(c.mode);
        expected[460] = c.inputLink;
        expected[462] = c.linkBits;
        for (int n = 0; n < 6; ++n) expected[OutBase[n]] = c.routing[n];
        EXPECT_EQ(TakeRequests(), LoadFrames(expected));
        EXPECT_EQ(UnitBlock(), expected);
    }
}

TEST_F(SetupWizardLinkTest, AFailedWriteStopsTheLoadAndPutsPointerAndProgressBack)
{
    FrmSetupWizard w(panel);
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    WithFlag(UpdatingControls, [this] { panel->Check1[7].SetValue(0); });
    // Just before the last mute the unit stops answering block writes; a lost write costs half its time-out.
    panel->Check1[7].onClick = [this] {
        linked.Unit().AddFault(SilentFor(0x18));
        SerialComponent->SetTimeoutScale(0.5);
    };
    const std::string captionBefore = panel->Caption();
    TakeRequests();
    LoadTwoByThree(w);

    const std::vector<DeviceFrame> sent = LoggedRequests(linked.Unit());
    // The mutes, and at most the first write, which the unit took without answering; nothing after it.
    ASSERT_GE(sent.size(), 8u);
    ASSERT_LE(sent.size(), 9u);
    const std::vector<DeviceFrame> all = LoadFrames(TwoByThreeBlock());
    EXPECT_TRUE(std::equal(sent.begin(), sent.end(), all.begin()));
    EXPECT_EQ(Offline, True);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " El sistema terminara la comunicacion con el equipo");
    EXPECT_FALSE(closed);
    EXPECT_EQ(w.Page(), 3);
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(services.PointerOf(&w), vbDefault);
    EXPECT_EQ(services.PointerOf(nullptr), vbDefault);
    EXPECT_TRUE(services.sleeps.empty()) << "no pause and no refresh";
    EXPECT_EQ(panel->Caption(), captionBefore);
    EXPECT_EQ(Image().ParamBlock[462], 7) << "the image keeps the built block";

    // Offline now: a second "Cargar" runs through without sending.
    linked.Unit().ClearFaults();
    linked.Unit().ClearLog();
    ASSERT_TRUE(w.Command1.UserClick());
    EXPECT_TRUE(closed);
    EXPECT_EQ(panel->Caption(), LoadedCaption);
    EXPECT_TRUE(LoggedRequests(linked.Unit()).empty());
}

TEST_F(SetupWizardLinkTest, ServiceButtonsReadBanksIntoCachesFilesAndLists)
{
    ServiceMode = True;
    // The unit's user speaker bank: slots 0 and 5 present, slot 2 holding a preset marked not present.
    SpeakerPresetRecord first = FactoryCapture("Bank zero");
    SpeakerPresetRecord fifth = FactoryCapture("Bank five");
    fifth.Bytes[22] = 77;
    linked.Unit().SetBankBytes(9600, ToDeviceSpeakerPreset(first));
    linked.Unit().SetBankBytes(9600 + 5 * 48, ToDeviceSpeakerPreset(fifth));
    DeviceSpeakerPreset unmarked = ToDeviceSpeakerPreset(FactoryCapture("Not present"));
    unmarked[47] = 2;
    linked.Unit().SetBankBytes(9600 + 2 * 48, unmarked);
    // What the cache held before: a present record in slot 2 and marks in the unread spare bytes.
    UserSpeakerCache[2] = FactoryCapture("Old");
    UserSpeakerCache[2].Bytes[44] = 1;
    UserSpeakerCache[5].Bytes[45] = 9;
    UserAmpCache[0] = Amp("User amp", 90);

    FrmSetupWizard w(panel);
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(w.Label4[b].Visible());
    ASSERT_TRUE(w.Command1.UserClick());
    ASSERT_TRUE(w.Command1.UserClick());
    ASSERT_TRUE(w.Combo2[1].UserSelect(1));
    ASSERT_TRUE(w.Combo1[0].UserSelect(1));
    TakeRequests();
    ASSERT_TRUE(w.Label4[2].UserClick());

    EXPECT_TRUE(services.messages.empty()) << "a user bank is read without asking";
    EXPECT_EQ(TakeRequests().size(), 120u);
    EXPECT_EQ(PresetName(UserSpeakerCache[0]), "Bank zero      ");
    EXPECT_EQ(UserSpeakerCache[5].Bytes[22], 77);
    EXPECT_EQ(UserSpeakerCache[5].Bytes[45], 9) << "bytes the bank does not carry are kept";
    EXPECT_EQ(UserSpeakerCache[2].Bytes[44], 0);
    EXPECT_EQ(PresetName(UserSpeakerCache[2]), "Vacia          ");
    std::vector<uint8_t> file;
    for (int n = 0; n < 20; ++n)
        file.insert(file.end(), UserSpeakerCache[n].Bytes.begin(), UserSpeakerCache[n].Bytes.end());
    EXPECT_EQ(FileBytes(DataFilePath("Spudb.ini")), file);
    for (int n = 0; n < 6; ++n) {
        ASSERT_EQ(w.Combo1[n].ListCount(), 3);
        EXPECT_EQ(w.Combo1[n].List(1), "Bank zero      ");
        EXPECT_EQ(w.Combo1[n].List(2), "Bank five      ");
        EXPECT_EQ(w.Combo1[n].ListIndex(), 0);
    }
    EXPECT_EQ(w.Combo2[1].ListIndex(), 1) << "the amplifier lists are untouched";
    EXPECT_FALSE(w.ProgressBar1.Visible());
    EXPECT_EQ(w.ProgressBar1.Max(), 121);

    // A factory bank asks first; "No" reads nothing.
    services.answers.push_back(vbNo);
    ASSERT_TRUE(w.Label4[0].UserClick());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "     Esta operacion tardara unos minutos, desea continuar?");
    EXPECT_EQ(services.messages[0].title, "Preset Bafle de fabrica en equipo");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_TRUE(TakeRequests().empty());

    // The factory amplifier bank of the unit is empty: every slot comes in as "Vacia".
    services.answers.push_back(vbYes);
    ASSERT_TRUE(w.Label4[1].UserClick());
    EXPECT_EQ(services.messages.back().title, "Preset Amp de fabrica en equipo");
    EXPECT_EQ(TakeRequests().size(), 600u);
    EXPECT_EQ(PresetName(FactoryAmpCache[0]), "Vacia          ");
    EXPECT_EQ(FileBytes(DataFilePath("Pafdb.ini")).size(), 6400u);
    EXPECT_EQ(w.AmpLast(), 0);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(w.Combo2[p].List(0), PresetName(UserAmpCache[0]));
}

}  // namespace

namespace {

// A lost mute does not stop the load: the program is offline from then on and runs through.
TEST_F(SetupWizardLinkTest, ALostMuteLetsTheLoadRunThroughOffline)
{
    FrmSetupWizard w(panel);
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    ASSERT_TRUE(w.Command1.UserClick());
    ASSERT_TRUE(w.Combo4->UserSelect(2));
    ASSERT_TRUE(w.Command1.UserClick());
    ASSERT_TRUE(w.Command1.UserClick());
    TakeRequests();
    linked.GoSilent();
    ASSERT_TRUE(w.Command1.UserClick());

    EXPECT_EQ(Offline, True);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{1000});
    EXPECT_TRUE(closed);
    EXPECT_EQ(panel->Caption(), LoadedCaption);
    const std::vector<DeviceFrame> sent = TakeRequests();
    ASSERT_LE(sent.size(), 1u) << "nothing after the lost mute";
    if (!sent.empty()) {
        EXPECT_EQ(sent[0], RequestFrame(0x09));
    }
}

TEST_F(SetupWizardLinkTest, AFailedBankReadKeepsCacheFileAndLists)
{
    ServiceMode = True;
    UserSpeakerCache[0] = FactoryCapture("Kept");
    UserSpeakerCache[0].Bytes[44] = 1;
    const auto cacheBefore = UserSpeakerCache;
    FrmSetupWizard w(panel);
    ASSERT_TRUE(w.Command1.UserClick());
    ASSERT_TRUE(w.Command1.UserClick());
    ASSERT_TRUE(w.Combo1[0].UserSelect(1));
    linked.GoSilent();
    ASSERT_TRUE(w.Label4[2].UserClick());

    EXPECT_EQ(Offline, True);
    EXPECT_EQ(UserSpeakerCache, cacheBefore);
    EXPECT_FALSE(std::filesystem::exists(DataFilePath("Spudb.ini")));
    EXPECT_EQ(w.Combo1[0].ListIndex(), 1) << "the lists are not refilled";
    EXPECT_EQ(services.PointerOf(&w), vbDefault);

    // Offline there is nothing to read from: a second click sends nothing and changes nothing.
    linked.AnswerAgain();
    Offline = True;
    linked.ClearLog();
    ASSERT_TRUE(w.Label4[2].UserClick());
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_EQ(UserSpeakerCache, cacheBefore);
}

// The bank is read but its cache file cannot be rewritten (a folder stands in its place): the
// user is told once, and the lists show the bank read all the same.
TEST_F(SetupWizardLinkTest, ABankReadWhoseCacheFileCannotBeWrittenSaysSo)
{
    ServiceMode = True;
    linked.Unit().SetBankBytes(9600, ToDeviceSpeakerPreset(FactoryCapture("Bank zero")));
    std::filesystem::create_directory(DataFilePath("Spudb.ini"));
    FrmSetupWizard w(panel);
    ASSERT_TRUE(w.Command1.UserClick());
    ASSERT_TRUE(w.Command1.UserClick());
    TakeRequests();
    ASSERT_TRUE(w.Label4[2].UserClick());

    EXPECT_EQ(TakeRequests().size(), 120u);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " No se pudo guardar Spudb.ini");
    EXPECT_EQ(services.messages[0].title, " Error");
    EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbExclamation);
    EXPECT_EQ(PresetName(UserSpeakerCache[0]), "Bank zero      ");
    EXPECT_EQ(w.Combo1[0].List(1), "Bank zero      ");
    EXPECT_TRUE(std::filesystem::is_directory(DataFilePath("Spudb.ini")));
    EXPECT_FALSE(w.ProgressBar1.Visible());
}

}  // namespace
