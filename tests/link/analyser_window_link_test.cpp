// The analyser window against the simulated unit and its room: its settings file and presets,
// the band rules, entering analyser mode and the live bars, the band and target editors, the
// generator and mutes, and leaving it.
#include "analyser/analyser_levels.h"
#include "analyser/qt/FrmExitRTA.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/band_editor.h"
#include "analyser/qt/live_analyser.h"
#include "analyser/qt/wizard_generator.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "app/factory.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "sim/sim_room.h"
#include "support/qt/link_frames.h"
#include "support/qt/file_error_box.h"
#include "support/qt/linked_panel.h"
#include "support/qt/real_input.h"
#include "support/file_bytes.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

// Eight parameter bytes of the analyser-setup request for the "Slow" and "Fast" choices of
// Combo12. TabGoesRoundTheShownPageOnly accepts no setup other than these two.
constexpr CommandParams SlowSetup = {0, 0, 1, 5, 0, 4, 0, 2};
constexpr CommandParams FastSetup = {0, 0, 0, 4, 0, 2, 0, 0};

// Writes each field as a 16-bit value, low byte first, the layout "RtaPar.ini" is compared
// against. -1 gives FF FF and 0x1111 gives 11 11, so a 12-field record is 24 bytes.
std::vector<uint8_t> RecordBytes(std::initializer_list<int16_t> fields)
{
    std::vector<uint8_t> bytes;
    for (const int16_t f : fields) {
        bytes.push_back(uint8_t(f & 0xFF));
        bytes.push_back(uint8_t((uint16_t(f) >> 8) & 0xFF));
    }
    return bytes;
}

// Expands a CommandParams into the eight parameter bytes of a request frame, for device 0 unless
// another is given.
DeviceFrame Request(uint8_t command, const CommandParams& p, uint8_t device = 0)
{
    return RequestFrame(command, {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]}, device);
}

// Owns the analyser window it opens; the panel, the link and the scripted services come from
// LinkedPanelTest.
class AnalyserWindowTest : public LinkedPanelTest {
protected:
    void TearDown() override
    {
        wizard.reset();  // before its parent, the control window
        LinkedPanelTest::TearDown();
    }
    // The analyser's settings file in the application folder. Tests put a folder of the same name
    // there when every save must fail.
    std::string SettingsPath() const { return (std::filesystem::path(AppFolder) / "RtaPar.ini").string(); }
    std::string AppFile(const std::string& name) const { return (std::filesystem::path(AppFolder) / name).string(); }

    // make_unique builds the new window before the assignment destroys any earlier one, so tests
    // that need the old one gone first call wizard.reset().
    FrmRTAWizard& Open()
    {
        wizard = std::make_unique<FrmRTAWizard>(panel);
        return *wizard;
    }
    // Opens the window and enters analyser mode, the log cleared after each.
    FrmRTAWizard& OpenAndEnter()
    {
        Open();
        // The first clear drops the frames sent while opening, the second those of entering, so
        // each test sees only the requests its own steps cause.
        linked.ClearLog();
        // Label5[0] enters analyser mode: mutes, generator, setup and mode on, as
        // EnteringAnalyserModeSendsItsSequenceAndStartsThePoll lists them.
        EXPECT_TRUE(wizard->Label5[0].UserClick());
        linked.ClearLog();
        return *wizard;
    }
    std::vector<DeviceFrame> Sent() { return linked.Sent(); }
    // Keeps the frames whose byte 3 equals `command`; this filter treats byte 3 as the command
    // code.
    std::vector<DeviceFrame> SentOf(uint8_t command)
    {
        std::vector<DeviceFrame> frames;
        for (const DeviceFrame& f : Sent())
            if (f[3] == command) frames.push_back(f);
        return frames;
    }
    // The page in front: the last visible one among the window's pages.
    int FrontPage() const
    {
        // children() follows the stacking order, with raised widgets last, so among the visible
        // pages the last one found lies on top; -1 means none of Frame3's pages is visible.
        int front = -1;
        QWidget* parent = wizard->Frame3[0].Widget()->parentWidget();
        for (QObject* child : parent->children())
            for (const auto& [index, page] : wizard->Frame3)
                if (page->Widget() == child && page->Visible()) front = index;
        return front;
    }
    void TypeInto(TextBox& box, const std::string& text)
    {
        // Clearing first keeps the typed text from joining what the box showed. The Enter key,
        // code 13, is what makes the box act on the text.
        box.SetText("");
        box.UserType(text);
        box.UserKey(13);
    }

    std::unique_ptr<FrmRTAWizard> wizard;
};

// ---- settings --------------------------------------------------------------------------------

TEST_F(AnalyserWindowTest, FirstOpeningWritesTheRecordAndSendsTheSlowSetup)
{
    FrmRTAWizard& w = Open();

    // Each selector shows a field of the default record. Combo4 at index 0 shows "2", Combo5[0]
    // and Combo5[1] show the band range 0..3, and Combo5[0]'s list ends at band 27, "16000 Hz".
    EXPECT_EQ(w.Combo4.Text(), "2");
    EXPECT_EQ(w.Combo5[3].Text(), "Inteligente");
    EXPECT_EQ(w.Combo5[2].Text(), "Low: <+/-3dB>");
    EXPECT_EQ(w.Combo5[0].Text(), "31.5 Hz");
    EXPECT_EQ(w.Combo5[1].Text(), "63 Hz");
    EXPECT_EQ(w.Combo5[0].List(27), "16000 Hz");
    EXPECT_EQ(w.Combo12.Text(), "Slow");
    EXPECT_EQ(w.Combo7.Text(), "256 samples");
    EXPECT_EQ(w.Combo10[0].Text(), "2");
    EXPECT_EQ(w.Combo11[0].Text(), "32768");
    // Twelve fields: the lowest band 0 and highest band 3 in fields 4 and 5, then the Slow codes
    // in fields 6 to 11.
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({0, 0, 0, 0, 0, 3, 1, 0, 0, 5, 4, 2}));
    EXPECT_EQ(Sent(), std::vector<DeviceFrame>(7, Request(CmdSetAnalyserSetup, SlowSetup)))
        << "one from each hidden selector's handler, one from the preset";
    EXPECT_EQ(AnalyserPollPaused, False);
    // At graph x 1 the bar scale divides 2895 by 62; graph x 2 divides it by 31.
    EXPECT_DOUBLE_EQ(RtaBarScale, 2895.0 / 62);
    // The live poll starts only on entering analyser mode.
    EXPECT_FALSE(w.TimerReadRTA.Enabled());
    EXPECT_EQ(FrontPage(), 0);
    EXPECT_FALSE(w.Label20.Visible());
}

TEST_F(AnalyserWindowTest, OpeningStartsInIntelligentModeWithSlowWhateverTheFileHeld)
{
    // A 13-field record: Combo4 index 3, mode 1, precision 2, bands 4 to 20, the Fast codes, and
    // one extra field.
    WriteBytes(SettingsPath(), RecordBytes({3, 1, 5, 2, 4, 20, 0, 0, 0, 4, 2, 0, 0x1111}));
    FrmRTAWizard& w = Open();

    EXPECT_EQ(w.Combo4.Text(), "5");
    EXPECT_EQ(w.Combo5[3].Text(), "Inteligente");
    EXPECT_EQ(w.Combo5[2].Text(), "High: <+/-1dB>");
    EXPECT_EQ(w.Combo5[0].ListIndex(), 4);
    EXPECT_EQ(w.Combo5[1].ListIndex(), 20);
    EXPECT_EQ(w.Combo7.Text(), "8192 samples");
    EXPECT_EQ(w.Combo12.Text(), "Slow");
    EXPECT_EQ(Sent().back(), Request(CmdSetAnalyserSetup, SlowSetup));
    // Field 1 goes to 0 and fields 6 to 11 take the Slow codes. The thirteenth field, past the
    // record, is written back as read, so the file stays 26 bytes.
    auto expected = RecordBytes({3, 0, 5, 2, 4, 20, 1, 0, 0, 5, 4, 2, 0x1111});
    EXPECT_EQ(FileBytes(SettingsPath()), expected) << "mode 0 and the Slow codes; the tail kept";
}

// A damaged "RtaPar.ini": each field beyond its values opens as its default, the band range the
// defaults leave (31.5 Hz to 31.5 Hz) as the band rules put it right, and the file is written
// sound; the target bars of that range are green.
TEST_F(AnalyserWindowTest, ADamagedSettingsFileOpensPutRightAndIsWrittenSound)
{
    // Every field is out of range, among them 100 cycles, a negative precision and bands 40 and
    // -5; none of this raises a message.
    WriteBytes(SettingsPath(), RecordBytes({100, 5, -3, 7, 40, -5, 9, 2, -1, 6, -1, 0x7FFF}));
    FrmRTAWizard& w = Open();

    EXPECT_EQ(w.Combo4.Text(), "2");
    EXPECT_EQ(w.Combo5[3].Text(), "Inteligente");
    EXPECT_EQ(w.Combo5[2].Text(), "Low: <+/-3dB>");
    EXPECT_EQ(w.Combo5[0].Text(), "31.5 Hz");
    EXPECT_EQ(w.Combo5[1].Text(), "63 Hz");
    EXPECT_EQ(w.Combo7.Text(), "256 samples");
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({0, 0, 0, 0, 0, 3, 1, 0, 0, 5, 4, 2}));
    EXPECT_TRUE(services.messages.empty());

    // Entering analyser mode and then the target page shows the band range as coloured target
    // bars.
    ASSERT_TRUE(w.Label5[0].UserClick());
    ASSERT_TRUE(w.Label8.UserClick());
    // The defaults leave both lowest and highest at band 0. The band rules widen the range to
    // 0..3, so target bars 28 to 31 are green and the other 24 grey.
    for (int k = 0; k < 28; ++k)
        EXPECT_EQ(w.Frame12[28 + k].BackColor(), k <= 3 ? RGB(0, 255, 0) : RGB(192, 192, 192)) << "band " << k;
}

TEST_F(AnalyserWindowTest, PickingFastSendsOneSetupAndSavesIt)
{
    FrmRTAWizard& w = Open();
    linked.ClearLog();

    ASSERT_TRUE(w.Combo12.UserSelect(1));
    // The opening sends seven setups, but one pick of Fast sends one and saves fields 6 to 11 as
    // the Fast codes. The hidden selectors follow: Combo10[0] shows "1" and Combo11[2] shows
    // "1024".
    EXPECT_EQ(Sent(), std::vector<DeviceFrame>{Request(CmdSetAnalyserSetup, FastSetup)});
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({0, 0, 0, 0, 0, 3, 0, 0, 0, 4, 2, 0}));
    EXPECT_EQ(w.Combo10[0].Text(), "1");
    EXPECT_EQ(w.Combo11[2].Text(), "1024");

    linked.ClearLog();
    ASSERT_TRUE(w.Combo12.UserSelect(0));
    EXPECT_EQ(Sent(), std::vector<DeviceFrame>{Request(CmdSetAnalyserSetup, SlowSetup)});
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({0, 0, 0, 0, 0, 3, 1, 0, 0, 5, 4, 2}));
}

TEST_F(AnalyserWindowTest, SettingsSelectorsSaveTheirField)
{
    FrmRTAWizard& w = Open();
    // Combo4 index 8 goes to field 0, Combo5[3] index 1 to field 1 and Combo5[2] index 1 to field
    // 3; the rest is the default record.
    ASSERT_TRUE(w.Combo4.UserSelect(8));
    ASSERT_TRUE(w.Combo5[3].UserSelect(1));
    ASSERT_TRUE(w.Combo5[2].UserSelect(1));
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({8, 1, 0, 1, 0, 3, 1, 0, 0, 5, 4, 2}));

    // A selection made while UpdatingControls is set changes and saves nothing.
    UpdatingControls = True;
    w.Combo4.SetListIndex(2);
    w.Combo5[2].SetListIndex(2);
    UpdatingControls = False;
    // RtaSettings keeps the user's 8 and 1, not the index 2 set under the flag.
    EXPECT_EQ(RtaSettings.CyclesIndex, 8);
    EXPECT_EQ(RtaSettings.Precision, 1);
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({8, 1, 0, 1, 0, 3, 1, 0, 0, 5, 4, 2}));
}

// "RtaPar.ini" cannot be written (a folder stands in its place): the window saves it at its
// opening and at every change of a setting, and says so once each time it opens.
TEST_F(AnalyserWindowTest, ASettingsFileThatCannotBeSavedIsReportedOncePerOpening)
{
    // A folder at the file's path makes every save of the settings fail.
    std::filesystem::create_directory(SettingsPath());
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        // Cleared for each pass, so each opening is held to its own single report.
        services.messages.clear();
        FrmRTAWizard& w = Open();
        ASSERT_TRUE(w.Combo4.UserSelect(8));
        ASSERT_TRUE(w.Combo5[2].UserSelect(1));
        ASSERT_TRUE(w.Combo12.UserSelect(1));
        EXPECT_EQ(RtaSettings.CyclesIndex, 8) << "the setting is taken all the same";
        // Four saves fail in this opening, its own and three picks, yet only one box is expected.
        // The second pass shows that a new window reports once more.
        ExpectOneFileErrorBox(services, " No se pudo guardar RtaPar.ini");
        // Closing this window lets the next pass open a fresh one.
        wizard.reset();
    }
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
}

TEST_F(AnalyserWindowTest, BandRulesKeepTheRangeThreeBandsWideWithinTheBands)
{
    struct Case {
        const char* what;
        int16_t lowest, highest;  // in the file
        int selector;             // 0 lowest, 1 highest
        int picked;
        int16_t savedLowest, savedHighest;
    };
    // Each case writes only fields 0 to 5, picks one index on one band selector, then reads both
    // selectors and the low bytes of fields 4 and 5. Worked: 14 under 16 is a difference of 2, so
    // lowest drops to 13; 10 over 8 likewise lifts highest to 11; 5 under 20 is wide enough and
    // stays.
    const Case cases[] = {
        {"lowest 14 under 16 moves to 13", 0, 16, 0, 14, 13, 16},
        {"highest 10 over 8 moves to 11", 8, 20, 1, 10, 8, 11},
        {"lowest 5 under 20 stays", 0, 20, 0, 5, 5, 20},
        {"lowest first on an all-zero record", 0, 0, 0, 5, 0, 3},
        {"highest over a lowest of 26", 26, 27, 1, 26, 24, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(SettingsPath(), RecordBytes({0, 0, 0, 0, c.lowest, c.highest}));
        FrmRTAWizard& w = Open();
        ASSERT_TRUE(w.Combo5[c.selector].UserSelect(c.picked));
        EXPECT_EQ(w.Combo5[0].ListIndex(), c.savedLowest);
        EXPECT_EQ(w.Combo5[1].ListIndex(), c.savedHighest);
        const auto bytes = FileBytes(SettingsPath());
        // A six-field file comes back as a full twelve-field, 24-byte record.
        ASSERT_EQ(bytes.size(), 24u);
        // Bytes 8 and 10 are the low bytes of fields 4 and 5; band indexes fit in one byte.
        EXPECT_EQ(bytes[8], c.savedLowest);
        EXPECT_EQ(bytes[10], c.savedHighest);
    }
}

TEST_F(AnalyserWindowTest, HiddenSelectorsSendTheSixCodesAndSaveOnlyOnSuccess)
{
    FrmRTAWizard& w = Open();
    linked.ClearLog();
    ASSERT_TRUE(w.Combo10[1].UserSelect(3));  // 8 measures
    ASSERT_TRUE(w.Combo11[2].UserSelect(1));  // 2048 samples
    // Each hidden selector sends one setup with only its own byte changed: byte 4 becomes 7, then
    // byte 7 becomes 1. Fields 7 and 11 of the file follow.
    EXPECT_EQ(Sent(), (std::vector<DeviceFrame>{Request(CmdSetAnalyserSetup, {0, 0, 1, 5, 7, 4, 0, 2}),
                                                Request(CmdSetAnalyserSetup, {0, 0, 1, 5, 7, 4, 0, 1})}));
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({0, 0, 0, 0, 0, 3, 1, 7, 0, 5, 4, 1}));

    // With the unit silent, the next pick's request fails and Offline is set. The file keeps the
    // last values the unit accepted.
    linked.GoSilent();
    ASSERT_TRUE(w.Combo11[0].UserSelect(0));
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(FileBytes(SettingsPath()), RecordBytes({0, 0, 0, 0, 0, 3, 1, 7, 0, 5, 4, 1}));
}

// ---- analyser mode and the live bars -----------------------------------------------------------

TEST_F(AnalyserWindowTest, EnteringAnalyserModeSendsItsSequenceAndStartsThePoll)
{
    DeviceImages[0].ParamBlock[GeqIdx[3]] = 30;   // +3 dB on In A's band 3
    DeviceImages[0].ParamBlock[GeneratorIdx] = 1;  // pink noise
    DeviceImages[0].ParamBlock[GeneratorIdx + 1] = 40;
    FrmRTAWizard& w = Open();
    linked.ClearLog();

    ASSERT_TRUE(w.Label5[0].UserClick());

    // Both inputs are muted first, then come the generator from the image's type and level, the
    // Slow setup and the mode on, in this order.
    EXPECT_EQ(Sent(), (std::vector<DeviceFrame>{
                          Request(CmdSetMute, {0, 0, 0, 0, 0, 0, 0, 1}),
                          Request(CmdSetMute, {1, 0, 0, 0, 0, 0, 0, 1}),
                          Request(CmdSetGenerator, {0, 0, 0, 0, 0, 0, 40, 1}),
                          Request(CmdSetAnalyserSetup, SlowSetup),
                          Request(CmdSetAnalyserMode, {1, 0, 0, 0, 0, 0, 0, 1}),
                      }));
    EXPECT_EQ(FrontPage(), 1);
    EXPECT_EQ(w.AnalyserEntered, True);
    EXPECT_EQ(w.Label19[0].Caption(), "Muted");
    // The image's code 30 shows as slider 18, which is 48 minus the code, and as "3". Code 24 is 0
    // dB, and each code step is 0.5 dB.
    EXPECT_EQ(w.Slider3[3].Value(), 18);
    EXPECT_EQ(w.Text3[3].Text(), "3");
    EXPECT_EQ(w.Combo6.Text(), "Pink Noise");
    // Generator code 40 shows as -6 dBu: noise levels show as the code minus 46, so code 30
    // elsewhere shows -16.
    EXPECT_EQ(w.Text12.Text(), "-6");
    EXPECT_FALSE(w.Frame27.Visible());
    EXPECT_TRUE(w.TimerReadRTA.Enabled());
    // Polling starts at 250 ms; LiveBarsFollowTheRoom shows it at 100 after a finished
    // measurement.
    EXPECT_EQ(w.TimerReadRTA.Interval(), 250);
    EXPECT_TRUE(w.ProgressBar3.Visible());
    // No measurement has been read yet, so every bar top lies below the graph.
    for (int b = 0; b < 28; ++b) EXPECT_GT(w.Frame12[b].Top(), BarGraphHeight) << "no bar shows";
}

TEST_F(AnalyserWindowTest, LiveBarsFollowTheRoom)
{
    std::array<double, SimRoomBands> room{};
    // A falling room curve, -6 dB at band 0 and 0.5 dB less per band, gives each band a different
    // expected level.
    for (int b = 0; b < SimRoomBands; ++b) room[b] = -6 - 0.5 * b;
    linked.Unit().SetRoomCurve(room);
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Combo6.UserSelect(1));                // pink noise
    TypeInto(w.Text12, "6");                            // at +6 dBu
    ASSERT_TRUE(w.Label18[0].UserClick());              // the inputs heard again
    ASSERT_EQ(AnalyserInputsMuted, False);
    // Cleared after the user's setup, so the unit's log below holds only the first tick's
    // exchange.
    linked.ClearLog();

    ASSERT_TRUE(w.TimerReadRTA.Tick());

    const std::vector<uint8_t> commands = linked.Unit().LoggedCommands();
    // One tick runs the whole exchange: microphone read, start, one poll, then seven requests of
    // one further command.
    EXPECT_EQ(commands, (std::vector<uint8_t>{CmdReadMicLevel, CmdStartMeasurement, CmdPollMeasurement, 0x40,
                                               0x40, 0x40, 0x40, 0x40, 0x40, 0x40}));
    const SimRoomSound sound = SimHearRoom(linked.Unit().State());
    ASSERT_FALSE(sound.Silent);
    for (int b = 0; b < 28; ++b) {
        SCOPED_TRACE(b);
        // The expected level comes from the simulator's raw band value through BandRawLevel and
        // BandLevelDb. It is checked again against the room curve plus the generator's +6 dBu.
        const float expected = BandLevelDb(BandRawLevel(SimBandRaw(sound, b), false));
        EXPECT_FLOAT_EQ(RtaLiveDb[b], expected);
        EXPECT_NEAR(RtaLiveDb[b], room[b] + 6, 0.01) << "room + flat EQ + generator";
        EXPECT_DOUBLE_EQ(w.Frame12[b].Top(), BarTop(expected, true));
        EXPECT_EQ(w.Label1[b].Caption(), BandCaption(expected, false));
    }
    EXPECT_EQ(w.Text1.Text(), DoubleText(MicLevelDb(SimMicRaw(sound)), false));
    EXPECT_EQ(w.Text1.BackColor(), RGB(255, 0, 0)) << "well above -6 dB";
    EXPECT_EQ(LiveMeasurePending, False);
    EXPECT_EQ(w.TimerReadRTA.Interval(), 100);
}

TEST_F(AnalyserWindowTest, LiveBarsOfSilentMutedAndFullBands)
{
    struct Case {
        const char* what;
        bool tone;
        bool inputsMuted;  // the analyser's own mute
        bool feedsMuted;   // the generator feeds: the room hears nothing
        double roomDb;
        float levelDb;
        const char* caption;
    };
    // Each case opens a new window, which replaces the last, after setting its own room curve. The
    // levels are the floors and the ceiling of the conversion: -48.16 dB with nothing reaching the
    // room, 0.3 dB lower with the tone selected, -85.15 dB with the inputs muted, and 3.01 dB once
    // a 60 dB room holds the raw value at 65535.
    const Case cases[] = {
        {"nothing reaches the room", false, false, true, 0, -48.1647f, "-48.2"},
        {"nothing reaches the room, tone selected", true, false, true, 0, -48.4647f, "-48.5"},
        {"inputs muted", false, true, false, 0, -85.1544f, "-85.2"},
        {"loud room holds at raw 65535", false, false, false, 60, 3.0104f, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<double, SimRoomBands> room{};
        room.fill(c.roomDb);
        linked.Unit().SetRoomCurve(room);
        FrmRTAWizard& w = OpenAndEnter();
        // Index 0 is the tone and 1 pink noise. The inputs stay muted unless the case releases
        // them with Label18[0].
        ASSERT_TRUE(w.Combo6.UserSelect(c.tone ? 0 : 1));
        if (!c.inputsMuted) {
            ASSERT_TRUE(w.Label18[0].UserClick());
        }
        if (c.feedsMuted) SetWizardGeneratorMutes(0);
        ASSERT_TRUE(w.TimerReadRTA.Tick());
        // Bands 0, 13 and 27 stand for the whole flat range.
        for (int b : {0, 13, 27}) {
            EXPECT_NEAR(RtaLiveDb[b], c.levelDb, 1e-3) << b;
            EXPECT_EQ(w.Label1[b].Caption(), c.caption) << b;
        }
        // Only levels below -46 dB are held to put the first bar below the visible graph.
        if (c.levelDb < -46) {
            EXPECT_GT(w.Frame12[0].Top(), BarGraphHeight) << "below the visible graph";
        }
    }
}

TEST_F(AnalyserWindowTest, MicrophoneBoxFollowsTheRawLevel)
{
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label18[0].UserClick());
    SetWizardGeneratorMutes(0);  // silence: the microphone reads raw 0
    ASSERT_TRUE(w.TimerReadRTA.Tick());
    // Raw 0 from the microphone reads as -110.30873 dB, and the box stays white.
    EXPECT_NEAR(NumberOfText(w.Text1.Text(), false).value(), -110.30873, 1e-4);
    EXPECT_EQ(w.Text1.BackColor(), RGB(255, 255, 255));
}

TEST_F(AnalyserWindowTest, LongMeasurementStopsTheProgressAtTwentyAndGoesOnPolling)
{
    // The simulated unit answers busy to its first 25 polls.
    linked.Unit().SetMeasurementBusyPolls(25);
    FrmRTAWizard& w = OpenAndEnter();
    // 23 ticks: one start, then one poll per tick, each answered busy. The progress bar stops at
    // 20 and no band is read.
    for (int tick = 0; tick < 23; ++tick) ASSERT_TRUE(w.TimerReadRTA.Tick());
    EXPECT_EQ(w.ProgressBar3.Value(), 20);
    EXPECT_EQ(LiveMeasurePending, True);
    EXPECT_EQ(SentOf(CmdStartMeasurement).size(), 1u);
    EXPECT_EQ(SentOf(CmdPollMeasurement).size(), 23u);
    EXPECT_TRUE(SentOf(CmdReadAnalyserBands).empty());
    // Three more ticks reach the 26th poll, which finds the measurement done, and the seven band
    // reads follow.
    for (int tick = 0; tick < 3; ++tick) ASSERT_TRUE(w.TimerReadRTA.Tick());
    EXPECT_EQ(SentOf(CmdReadAnalyserBands).size(), 7u);
    EXPECT_EQ(LiveMeasurePending, False);
}

TEST_F(AnalyserWindowTest, PausedOrOfflineTicksDrawNothingNew)
{
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Combo6.UserSelect(1));
    ASSERT_TRUE(w.Label18[0].UserClick());
    ASSERT_TRUE(w.TimerReadRTA.Tick());
    // Everything drawn after the first full tick is kept, to compare after the paused and offline
    // ticks.
    const auto levels = RtaLiveDb;
    const double barTop = w.Frame12[5].Top();
    const std::string caption = w.Label1[5].Caption();
    const std::string mic = w.Text1.Text();
    std::array<double, SimRoomBands> louder{};
    louder.fill(5);
    // A louder room makes any fresh reading differ from the one kept.
    linked.Unit().SetRoomCurve(louder);
    linked.ClearLog();

    // A paused poll sends nothing on its tick.
    AnalyserPollPaused = True;
    ASSERT_TRUE(w.TimerReadRTA.Tick());
    EXPECT_TRUE(Sent().empty());
    AnalyserPollPaused = False;

    Offline = True;  // the link is gone: the reply bytes are stale
    ASSERT_TRUE(w.TimerReadRTA.Tick());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(RtaLiveDb, levels);
    EXPECT_EQ(w.Frame12[5].Top(), barTop);
    EXPECT_EQ(w.Label1[5].Caption(), caption);
    EXPECT_EQ(w.Text1.Text(), mic);
}

TEST_F(AnalyserWindowTest, GraphTimesTwoMovesTheScale)
{
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Combo6.UserSelect(1));
    ASSERT_TRUE(w.Label18[0].UserClick());
    // Option6[1] is graph x 2. The divisor halves from 62 to 31, bar tops use BarTop with false
    // where graph x 1 uses true, and the top label reads +8dB where graph x 1 reads +16dB.
    ASSERT_TRUE(w.Option6[1].UserClick());
    ASSERT_TRUE(w.TimerReadRTA.Tick());
    EXPECT_DOUBLE_EQ(RtaBarScale, 2895.0 / 31);
    EXPECT_DOUBLE_EQ(w.Frame12[0].Top(), BarTop(RtaLiveDb[0], false));
    EXPECT_EQ(w.Label17[0].Caption(), "+8dB");
    EXPECT_EQ(w.Label17[4].Caption(), "-21dB");
    EXPECT_EQ(w.Label17[10].Caption(), "+12dB");
    EXPECT_EQ(w.Label17[9].Caption(), "-12dB");
}

TEST_F(AnalyserWindowTest, ArrowsOnTheScaleButtonsChooseTheScale)
{
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Combo6.UserSelect(1));
    ASSERT_TRUE(w.Label18[0].UserClick());
    w.Option6[0].SetFocus();
    // Down moves both the choice and the focus within the option group, as a click would.
    Press(w.focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(w.Option6[1].Value());
    EXPECT_FALSE(w.Option6[0].Value());
    EXPECT_TRUE(w.Option6[1].HasFocus());
    ASSERT_TRUE(w.TimerReadRTA.Tick());
    EXPECT_DOUBLE_EQ(RtaBarScale, 2895.0 / 31);
    EXPECT_EQ(w.Label17[0].Caption(), "+8dB");

    Press(w.focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(w.Option6[0].Value());
    EXPECT_TRUE(w.Option6[0].HasFocus());
    ASSERT_TRUE(w.TimerReadRTA.Tick());
    EXPECT_DOUBLE_EQ(RtaBarScale, 2895.0 / 62);
    // Up gives back graph x 1, and its +16dB top label appears at the next tick.
    EXPECT_EQ(w.Label17[0].Caption(), "+16dB");
}

// Tab and Shift+Tab from the "Level [dBu]" box go round the analyser page alone: never into the
// target page or the run pages lying under it, nor into the run selectors beyond the window's
// right edge; each group of options is one stop. Down at every stop then leaves the run settings as they were: whatever setup goes
// to the unit is one of the two presets.
TEST_F(AnalyserWindowTest, TabGoesRoundTheShownPageOnly)
{
    FrmRTAWizard& w = OpenAndEnter();
    ShowActive(w);
    Click(w.Text12.Widget());
    ASSERT_TRUE(w.Text12.HasFocus());

    // Focus stops the analyser page must never reach: the selectors of the pages under it and
    // beyond the right edge, and the target page's knobs and boxes 28 to 55.
    std::vector<const Control*> passed = {&w.Combo4, &w.Combo7, &w.Combo1, &w.Combo2, &w.Combo3, &w.Check4,
                                          &w.Command1};
    for (int k = 0; k < 4; ++k) passed.push_back(&w.Combo5[k]);
    for (int k = 0; k < 3; ++k) {
        passed.push_back(&w.Combo10[k]);
        passed.push_back(&w.Combo11[k]);
    }
    for (int b = 28; b < 56; ++b) {
        passed.push_back(&w.Slider3[b]);
        passed.push_back(&w.Text3[b]);
    }
    // Each option group is one stop: graph x 1 selected, no mode selected (its first one).
    passed.push_back(&w.Option6[1]);
    passed.push_back(&w.Option5[1]);
    // Stops that must be reached: the microphone box, Slow/Fast, one stop for each option group,
    // the first and last band's knob and box, the generator type and the level knob.
    const std::vector<const Control*> shown = {&w.Text1, &w.Combo12, &w.Option6[0], &w.Option5[0], &w.Slider3[0],
                                               &w.Text3[0], &w.Slider3[27], &w.Text3[27], &w.Combo6, &w.Slider8};
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(modifiers == Qt::NoModifier ? "Tab" : "Shift+Tab");
        std::set<const QWidget*> stops;
        // Presses until the focus comes back to Text12. The 200-press bound ends the loop should
        // the focus never return, and the assertion below then reports it.
        for (int i = 0; i < 200 && !stops.contains(w.Text12.Widget()); ++i) {
            Press(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            stops.insert(QApplication::focusWidget());
        }
        ASSERT_TRUE(stops.contains(w.Text12.Widget())) << "once round";
        for (const Control* control : passed) EXPECT_FALSE(stops.contains(control->Widget()));
        for (const Control* control : shown) EXPECT_TRUE(stops.contains(control->Widget()));
    }

    // Second round: Down at every stop, including each option group and Combo12.
    const std::vector<uint8_t> before = FileBytes(SettingsPath());
    linked.ClearLog();
    for (int i = 0; i < 300; ++i) {
        Press(QApplication::focusWidget(), Qt::Key_Tab);
        if (w.Text12.HasFocus()) break;
        Press(QApplication::focusWidget(), Qt::Key_Down);
    }
    ASSERT_TRUE(w.Text12.HasFocus()) << "once round";
    const std::vector<uint8_t> after = FileBytes(SettingsPath());
    ASSERT_EQ(after.size(), before.size());
    // Only the first 12 bytes, fields 0 to 5, must stay unchanged. Down on Combo12 may change Slow
    // to Fast, which rewrites fields 6 to 11 and sends the Fast setup; both are allowed below.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 12, after.begin()))
        << "cycles, mode, averaging, precision and band range as they were";
    for (const DeviceFrame& setup : SentOf(CmdSetAnalyserSetup))
        EXPECT_TRUE(setup == Request(CmdSetAnalyserSetup, SlowSetup) || setup == Request(CmdSetAnalyserSetup, FastSetup));
}

// A focused knob under a page or panel brought over it: the level knob or a band knob, then the
// pink-noise panel or the target page. Neither Up nor Down reaches the knob: its value, its box and
// the unit stay as they were, and it shows the picture of a knob without the focus.
TEST_F(AnalyserWindowTest, NoKeyReachesAFocusedKnobCoveredByAPageOrPanel)
{
    struct Case {
        const char* what;
        std::function<Slider&(FrmRTAWizard&)> knob;
        std::function<::Image&(FrmRTAWizard&)> picture;
        std::function<Label&(FrmRTAWizard&)> opener;
    };
    const Case cases[] = {
        {"level knob, pink-noise panel", [](FrmRTAWizard& w) -> Slider& { return w.Slider8; },
         [](FrmRTAWizard& w) -> ::Image& { return w.Image30; }, [](FrmRTAWizard& w) -> Label& { return w.Label5[2]; }},
        {"31.5 Hz band, pink-noise panel", [](FrmRTAWizard& w) -> Slider& { return w.Slider3[0]; },
         [](FrmRTAWizard& w) -> ::Image& { return w.Image3[0]; }, [](FrmRTAWizard& w) -> Label& { return w.Label5[2]; }},
        {"31.5 Hz band, target page", [](FrmRTAWizard& w) -> Slider& { return w.Slider3[0]; },
         [](FrmRTAWizard& w) -> ::Image& { return w.Image3[0]; }, [](FrmRTAWizard& w) -> Label& { return w.Label8; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each case, with the last one closed before the next opens.
        wizard.reset();
        FrmRTAWizard& w = OpenAndEnter();
        ASSERT_TRUE(w.Combo6.UserSelect(0));  // the generator's level knob shown
        ShowActive(w);
        Slider& knob = c.knob(w);
        // Clicking a knob's picture gives the focus to its slider, as KnobDragsAndDoubleClicks
        // also shows.
        Click(c.picture(w).Widget());
        ASSERT_TRUE(knob.HasFocus());
        const int32_t value = knob.Value();
        linked.ClearLog();

        // The opener brings the pink-noise panel or the target page over the knob; events are
        // processed so the cover takes effect before the keys.
        ASSERT_TRUE(c.opener(w).UserClick());
        QApplication::processEvents();
        linked.ClearLog();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Down})
            Press(QApplication::focusWidget() ? QApplication::focusWidget() : &w, key);
        EXPECT_EQ(knob.Value(), value);
        EXPECT_FALSE(knob.HasFocus());
        // Image28[1] is the picture a knob shows without the focus; Image28[0] is the one with it.
        EXPECT_TRUE(c.picture(w).Picture() == panel->Image28[1].Picture()) << "the knob still shows the focus";
        EXPECT_TRUE(Sent().empty());
    }
}

// ---- band editor ---------------------------------------------------------------------------

TEST_F(AnalyserWindowTest, TypedBandGainsAreSnappedAndSentToInAThenInB)
{
    struct Case {
        const char* typed;
        const char* shown;
        int slider;
        uint8_t code;
    };
    // Gains snap to 0.5 dB and clamp to +/-12 dB; the slider is 24 minus twice the dB, and the
    // code is 48 minus the slider. Worked: 3.3 snaps to 3.5, slider 17, code 31; 20 clamps to 12,
    // slider 0, code 48; -0.2 snaps to 0, slider 24, code 24.
    const Case cases[] = {{"3.3", "3.5", 17, 31}, {"20", "12", 0, 48}, {"-20", "-12", 48, 0}, {"-0.2", "0", 24, 24}};
    FrmRTAWizard& w = OpenAndEnter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        linked.ClearLog();
        TypeInto(w.Text3[5], c.typed);
        EXPECT_EQ(w.Text3[5].Text(), c.shown);
        EXPECT_EQ(w.Slider3[5].Value(), c.slider);
        EXPECT_EQ(ImageBuffer.ParamBlock[GeqIdx[5]], c.code);
        // A typed band goes to In A, then to In B, with band 5 in the second parameter byte and
        // the code in the last.
        EXPECT_EQ(Sent(), (std::vector<DeviceFrame>{Request(CmdSetGeqBand, {0, 5, 0, 0, 0, 0, 0, c.code}),
                                                    Request(CmdSetGeqBand, {1, 5, 0, 0, 0, 0, 0, c.code})}));
        // The knob's top moves 1550/48 per slider step from 400, so slider 17 puts it near 948.96.
        EXPECT_DOUBLE_EQ(w.Image3[5].Top(), 400 + c.slider * 1550.0 / 48);
    }
    EXPECT_EQ(DeviceImages[0].ParamBlock[GeqIdx[5]], DefaultParamBlock[GeqIdx[5]]) << "the unit's image waits";
}

TEST_F(AnalyserWindowTest, KnobDragsAndDoubleClicks)
{
    FrmRTAWizard& w = OpenAndEnter();
    ::Image& knob = w.Image3[9];
    // Pressing on the knob picture focuses its slider and swaps in the focused picture.
    ASSERT_TRUE(knob.UserMouseDown(1, 0, 5, 100));
    EXPECT_TRUE(w.Slider3[9].HasFocus());
    EXPECT_EQ(knob.Picture(), panel->Image28[0].Picture()) << "the focused knob's picture";
    // Dragged far above the top, the slider stops at 0, which is +12 dB; the request waits for the
    // release.
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 5, -5000));
    EXPECT_EQ(w.Slider3[9].Value(), 0);
    EXPECT_EQ(w.Text3[9].Text(), "12");
    EXPECT_TRUE(Sent().empty()) << "nothing is sent during the drag";
    ASSERT_TRUE(knob.UserMouseUp(1, 0, 5, 0));
    // The release sends both inputs; the last frame is In B's band 9 at code 48.
    EXPECT_EQ(Sent().back(), Request(CmdSetGeqBand, {1, 9, 0, 0, 0, 0, 0, 48}));

    ASSERT_TRUE(knob.UserMouseDown(1, 0, 5, 0));
    // Far below the bottom, the slider stops at 48: -12 dB, code 0.
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 5, 9000));
    ASSERT_TRUE(knob.UserMouseUp(1, 0, 5, 0));
    EXPECT_EQ(w.Text3[9].Text(), "-12");
    EXPECT_EQ(Sent().back(), Request(CmdSetGeqBand, {1, 9, 0, 0, 0, 0, 0, 0}));

    // Dropped between positions 10 and 11: the upper one, 10.
    knob.SetTop(400);
    ASSERT_TRUE(knob.UserMouseDown(1, 0, 5, 0));
    // The pointer moves 10.6 steps of 1550/48 below a top of 400.
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 5, float(1550.0 / 48 * 10.6)));
    EXPECT_EQ(w.Slider3[9].Value(), 10);

    // A double-click puts the band back at slider 24, 0 dB, and sends code 24.
    ASSERT_TRUE(knob.UserDblClick());
    EXPECT_EQ(w.Slider3[9].Value(), 24);
    EXPECT_EQ(Sent().back(), Request(CmdSetGeqBand, {1, 9, 0, 0, 0, 0, 0, 24}));
    // With the focus on the level knob, the band knob shows Image28[1] and the level knob
    // Image28[0].
    w.Slider8.SetFocus();
    EXPECT_EQ(knob.Picture(), panel->Image28[1].Picture());
    EXPECT_EQ(w.Image30.Picture(), panel->Image28[0].Picture());
    // Target knobs put 0 dB at slider 8, with 0.5 dB per step; double-clicking target band 30
    // returns it to slider 8 and TargetEdit[2] to 0.
    ASSERT_TRUE(w.Image3[30].UserDblClick());
    EXPECT_EQ(w.Slider3[30].Value(), 8);
    EXPECT_EQ(TargetEdit[2], 0);
}

TEST_F(AnalyserWindowTest, RefusedKeysAndAFailedInARequest)
{
    FrmRTAWizard& w = OpenAndEnter();
    w.Text3[2].SetText("");
    // A letter is refused with a warning box, and the box then shows "?".
    ASSERT_TRUE(w.Text3[2].UserKey('x'));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "  Valor incorrecto");
    EXPECT_EQ(services.messages[0].title, "Advertencia");
    EXPECT_EQ(w.Text3[2].Text(), "?");
    // A comma is taken as the decimal point.
    ASSERT_TRUE(w.Text3[2].UserKey(','));
    EXPECT_EQ(w.Text3[2].Text(), "?.");
    // Enter on "?." finds no number: a second warning follows, and no request goes out.
    ASSERT_TRUE(w.Text3[2].UserKey(13));
    EXPECT_EQ(services.messages.size(), 2u) << "not a number at Enter";
    EXPECT_TRUE(Sent().empty());

    linked.GoSilent();
    TypeInto(w.Text3[2], "6");
    // Only In A's request goes out, because its failure sets Offline before In B would be sent; 36
    // is the code of +6 dB.
    EXPECT_EQ(SentOf(CmdSetGeqBand), std::vector<DeviceFrame>{Request(CmdSetGeqBand, {0, 2, 0, 0, 0, 0, 0, 36})});
    EXPECT_EQ(Offline, True);
}

TEST_F(AnalyserWindowTest, EqFlatAsksAndSendsEveryBandToBothInputs)
{
    FrmRTAWizard& w = OpenAndEnter();
    TypeInto(w.Text3[0], "6");
    linked.ClearLog();
    // No on the first question sends nothing. The second click has no answer queued, and the
    // flattening follows.
    services.answers.push_back(vbNo);
    ASSERT_TRUE(w.Label399.UserClick());
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(w.Label399.UserClick());
    EXPECT_EQ(services.messages.back().text, "               Esta seguro?");
    EXPECT_EQ(services.messages.back().title, "Eq Flat");
    const auto sent = SentOf(CmdSetGeqBand);
    // Both inputs, 28 bands each, In A's band 0 first and In B's band 27 last, every one at code
    // 24, which is 0 dB.
    ASSERT_EQ(sent.size(), 56u);
    EXPECT_EQ(sent[0], Request(CmdSetGeqBand, {0, 0, 0, 0, 0, 0, 0, 24}));
    EXPECT_EQ(sent[55], Request(CmdSetGeqBand, {1, 27, 0, 0, 0, 0, 0, 24}));
    EXPECT_EQ(w.Text3[0].Text(), "0");
}

// ---- target curve ----------------------------------------------------------------------------

TEST_F(AnalyserWindowTest, TargetSaveAndLoadRoundTrip)
{
    TargetCurve.fill(0);
    TargetCurve[7] = -1.5;
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label8.UserClick());
    EXPECT_EQ(FrontPage(), 2);
    EXPECT_TRUE(w.Option6[1].Value()) << "the target page shows graph x 2";
    // The confirmed curve's band 7 shows in the target page's box 35, which is 28 plus 7.
    EXPECT_EQ(w.Text3[35].Text(), "-1.5");

    TypeInto(w.Text3[28 + 3], "2");
    // Target sliders put 0 dB at 8 with 0.5 dB per step, so +2 dB is slider 4.
    EXPECT_EQ(w.Slider3[31].Value(), 4);
    EXPECT_EQ(TargetEdit[3], 2);
    EXPECT_EQ(w.Frame12[31].BackColor(), RGB(0, 255, 0)) << "inside the correction range 0..3";
    EXPECT_EQ(w.Frame12[32].BackColor(), RGB(192, 192, 192)) << "outside the correction range 0..3";
    TypeInto(w.Text3[28 + 0], "9");
    // 9 dB clamps to the target limit of 4 dB.
    EXPECT_EQ(w.Text3[28].Text(), "4");
    EXPECT_EQ(w.Frame12[28].BackColor(), RGB(0, 255, 0));
    // With the new 4 dB, the marker of band 28 moves to (16 - 4) x 2895 / 31.
    EXPECT_DOUBLE_EQ(w.Picture2[28].Top(), (16 - 4) * 2895.0 / 31);

    const std::string path = AppFile("room.trg");
    // The scripted file dialog answers its next request with this path.
    services.paths.push_back(path);
    ASSERT_TRUE(w.Label400[1].UserClick());
    ASSERT_EQ(services.fileDialogs.size(), 1u);
    EXPECT_TRUE(services.fileDialogs[0].save);
    EXPECT_EQ(services.fileDialogs[0].request.filter, "file preset (*.trg)|*.trg");
    EXPECT_EQ(services.fileDialogs[0].request.initialFolder, AppFile("Target"));
    const auto bytes = FileBytes(path);
    // The saved preset is 3464 bytes. The band-3 value, read as a little-endian double at byte 384
    // (128 x 3), is 2.
    ASSERT_EQ(bytes.size(), 3464u);
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(bytes[128 * 3 + i]) << (8 * i);
    EXPECT_EQ(std::bit_cast<double>(bits), 2.0);

    ASSERT_TRUE(w.Label400[3].UserClick());  // "Curva Flat"
    EXPECT_EQ(TargetEdit, (std::array<double, 28>{}));
    EXPECT_EQ(w.Text3[31].Text(), "0");
    EXPECT_EQ(TargetCurve[7], -1.5) << "the confirmed curve stays";

    services.paths.push_back(path);
    ASSERT_TRUE(w.Label400[0].UserClick());
    // Loading brings back the typed 2, the clamped 4 and the -1.5 that came from the confirmed
    // curve.
    EXPECT_EQ(TargetEdit[3], 2);
    EXPECT_EQ(TargetEdit[0], 4);
    EXPECT_EQ(TargetEdit[7], -1.5);
    EXPECT_EQ(w.Slider3[31].Value(), 4);
    EXPECT_TRUE(Sent().empty()) << "the target editor sends nothing";
}

TEST_F(AnalyserWindowTest, LoadingATypedMissingTargetFileReportsItAndCreatesNothing)
{
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label8.UserClick());
    TypeInto(w.Text3[40], "-3");
    const auto before = TargetEdit;
    const std::string path = AppFile("nosuch.trg");
    services.paths.push_back(path);
    // Loading a path with nothing behind it reports the fact, creates no file, keeps the edit and
    // gives the pointer back.
    ASSERT_TRUE(w.Label400[0].UserClick());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " File not found. Try again.");
    EXPECT_EQ(services.messages[0].title, " Error");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(TargetEdit, before);
    EXPECT_EQ(services.PointerOf(&w), vbDefault);

    // An empty file is read as 0 dB everywhere.
    WriteBytes(path, {});
    services.paths.push_back(path);
    ASSERT_TRUE(w.Label400[0].UserClick());
    EXPECT_EQ(TargetEdit, (std::array<double, 28>{}));
}

// A folder chosen as the target file: the save and the load say so, and the load keeps the edited
// curve.
TEST_F(AnalyserWindowTest, AnUnwritableOrUnreadableTargetFileIsReported)
{
    // A folder stands where the file should be, so neither the save nor the load can use it.
    std::filesystem::create_directory(AppFile("folder.trg"));
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label8.UserClick());
    TypeInto(w.Text3[28 + 2], "-1");
    const auto before = TargetEdit;
    // Label400[1] saves and Label400[0] loads; each must raise exactly one file error box.
    const struct {
        int label;
        const char* text;
    } steps[] = {{1, " No se pudo guardar folder.trg"}, {0, " No se pudo leer folder.trg"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        services.messages.clear();
        services.paths.push_back(AppFile("folder.trg"));
        ASSERT_TRUE(w.Label400[step.label].UserClick());
        ExpectOneFileErrorBox(services, step.text);
        EXPECT_EQ(TargetEdit, before);
        EXPECT_EQ(services.PointerOf(&w), vbDefault);
    }
}

// Only a name with nothing behind it is "not found": a link loop or a link to nowhere chosen in
// "Cargar" is a file that cannot be read.
TEST_F(AnalyserWindowTest, ATargetFileThatIsABrokenLinkCannotBeRead)
{
    // create_symlink takes the target first: loop-a points to loop-b and back, and dangling.trg
    // points to a file that does not exist.
    std::filesystem::create_symlink("loop-b.trg", AppFile("loop-a.trg"));
    std::filesystem::create_symlink("loop-a.trg", AppFile("loop-b.trg"));
    std::filesystem::create_symlink("gone.trg", AppFile("dangling.trg"));
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label8.UserClick());
    TypeInto(w.Text3[28 + 2], "-1");
    const auto before = TargetEdit;
    for (const char* name : {"loop-a.trg", "dangling.trg"}) {
        SCOPED_TRACE(name);
        services.messages.clear();
        services.paths.push_back(AppFile(name));
        ASSERT_TRUE(w.Label400[0].UserClick());
        // Both links are reported as unreadable rather than not found, and the edit stays.
        ExpectOneFileErrorBox(services, std::string(" No se pudo leer ") + name);
        EXPECT_EQ(TargetEdit, before);
        EXPECT_EQ(services.PointerOf(&w), vbDefault);
    }
    EXPECT_FALSE(std::filesystem::exists(AppFile("gone.trg"))) << "nothing created";
}

TEST_F(AnalyserWindowTest, ConfirmWritesTargetIniAndMovesTheLiveMarkers)
{
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label8.UserClick());
    TypeInto(w.Text3[28 + 10], "-2.5");
    // Label400[2] confirms: the edit becomes the target curve and is written to Target.ini.
    ASSERT_TRUE(w.Label400[2].UserClick());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Confirmar nueva curva");
    EXPECT_EQ(services.messages[0].title, "Nueva curva");
    EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbExclamation);
    EXPECT_EQ(TargetCurve[10], -2.5);
    const auto bytes = FileBytes(AppFile("Target.ini"));
    // Twenty-eight doubles of eight bytes make 224 bytes; band 10's value lies at byte 80.
    ASSERT_EQ(bytes.size(), 224u);
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(bytes[80 + i]) << (8 * i);
    EXPECT_EQ(std::bit_cast<double>(bits), -2.5);
    // The live marker of band 10 follows the new curve, at (16 + 2.5) x 2895 / 31.
    EXPECT_DOUBLE_EQ(w.Picture2[10].Top(), (16 + 2.5) * 2895.0 / 31);

    // Back from the target page shows the analyser page again, at graph x 1.
    ASSERT_TRUE(w.Label6[2].UserClick());
    EXPECT_EQ(FrontPage(), 1);
    EXPECT_TRUE(w.Option6[0].Value()) << "graph x 1 given back";
}

TEST_F(AnalyserWindowTest, AFailedTargetIniWriteIsReportedAndTheWindowGoesOn)
{
    // A folder named Target.ini makes the write fail.
    std::filesystem::create_directory(AppFile("Target.ini"));
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label8.UserClick());
    TypeInto(w.Text3[28 + 1], "1");
    ASSERT_TRUE(w.Label400[2].UserClick());
    // The confirmation box comes first, then the failure report.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, " No se pudo guardar Target.ini");
    // The curve is confirmed in memory all the same, and editing goes on.
    EXPECT_EQ(TargetCurve[1], 1);
    TypeInto(w.Text3[28 + 1], "2");
    EXPECT_EQ(TargetEdit[1], 2);
}

// ---- generator and mutes -------------------------------------------------------------------

TEST_F(AnalyserWindowTest, GeneratorTypeChangeRunsInsideTheFeedMutes)
{
    FrmRTAWizard& w = OpenAndEnter();
    // Noise level code 30 is -16 dBu (code minus 46) and slider 22 (52 minus the code).
    ImageBuffer.ParamBlock[GeneratorIdx + 1] = 30;  // noise level -16 dBu
    ASSERT_TRUE(w.Combo6.UserSelect(1));
    // A type change is wrapped in the generator input mutes: both inputs are muted, the generator
    // is sent, then both are released.
    EXPECT_EQ(Sent(), (std::vector<DeviceFrame>{
                          Request(CmdSetGeneratorInputMute, {0, 0, 0, 0, 0, 0, 0, 1}),
                          Request(CmdSetGeneratorInputMute, {1, 0, 0, 0, 0, 0, 0, 1}),
                          Request(CmdSetGenerator, {0, 0, 0, 0, 0, 0, 30, 1}),
                          Request(CmdSetGeneratorInputMute, {0, 0, 0, 0, 0, 0, 0, 0}),
                          Request(CmdSetGeneratorInputMute, {1, 0, 0, 0, 0, 0, 0, 0}),
                      }));
    EXPECT_FALSE(w.Frame27.Visible());
    EXPECT_EQ(w.Text12.Text(), "-16");
    EXPECT_EQ(w.Slider8.Value(), 22);
    // The level knob's top moves 830/52 per step from 140, so slider 22 puts it at about 491.15.
    EXPECT_DOUBLE_EQ(w.Image30.Top(), 140 + 22 * 830.0 / 52);

    // A pink-noise level change sends the generator alone.
    linked.ClearLog();
    // Slider 10 is code 42, -4 dBu, and is sent as the generator alone, without the mutes.
    ASSERT_TRUE(w.Slider8.UserChange(10));
    EXPECT_EQ(Sent(), std::vector<DeviceFrame>{Request(CmdSetGenerator, {0, 0, 0, 0, 0, 0, 42, 1})});
    EXPECT_EQ(w.Text12.Text(), "-4");
    TypeInto(w.Text12, "10");
    // Typed 10 clamps to +6 dBu, code 52.
    EXPECT_EQ(w.Text12.Text(), "6");
    EXPECT_EQ(ImageBuffer.ParamBlock[GeneratorIdx + 1], 52);
}

TEST_F(AnalyserWindowTest, ToneLevelsAndTheLevelKnob)
{
    struct Case {
        const char* typed;
        const char* shown;
        uint8_t code;
    };
    // Tone levels show as the code minus 40, clamped to -40 and +12. Worked: 20 becomes 12 at code
    // 52, -50 becomes -40 at code 0, and -7 stays at code 33.
    const Case cases[] = {{"20", "12", 52}, {"-50", "-40", 0}, {"-7", "-7", 33}};
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Combo6.UserSelect(0));
    // The tone's level panel is shown once the tone is selected.
    EXPECT_TRUE(w.Frame27.Visible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        linked.ClearLog();
        TypeInto(w.Text12, c.typed);
        EXPECT_EQ(w.Text12.Text(), c.shown);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 5u) << "inside the feed mutes";
        // The middle one of the five frames is the generator. The tone code sits in byte 5 where
        // noise uses byte 6, and the last byte is 0 where noise has 1.
        EXPECT_EQ(sent[2], Request(CmdSetGenerator, {0, 0, 0, 0, 0, c.code, 0, 0}));
    }
    ASSERT_TRUE(w.Image30.UserMouseDown(1, 0, 0, 0));
    // Dragging past either end stops at +12 and -40; the release ends the drag.
    ASSERT_TRUE(w.Image30.UserMouseMove(1, 0, 0, -3000));
    EXPECT_EQ(w.Text12.Text(), "12");
    ASSERT_TRUE(w.Image30.UserMouseMove(1, 0, 0, 3000));
    EXPECT_EQ(w.Text12.Text(), "-40");
    ASSERT_TRUE(w.Image30.UserMouseUp(1, 0, 0, 0));
    EXPECT_EQ(Dragging, False);
}

TEST_F(AnalyserWindowTest, ToneDspWritesCarryTheSlotAndSinglePrecisionValues)
{
    FrmRTAWizard& w = Open();
    linked.ClearLog();
    // Sent straight from the helpers, without entering analyser mode, so only DSP writes appear in
    // the log.
    SendToneAmplitude(-40, 0);
    w.Combo2.SetListIndex(7);  // "-/+ 8%", on the tone page
    SendToneOscillator(w, 27, 0);
    SendToneOscillator(w, 27, 2);
    const uint32_t lower = 7717518;
    // The last frame's three value bytes are `lower` split high byte first.
    EXPECT_EQ(Sent(), (std::vector<DeviceFrame>{
                          Request(CmdWriteDspCoefficient, {15, 0, 0x01, 0x89, 0x00, 0x30, 0, 0}),
                          Request(CmdWriteDspCoefficient, {15, 0, 0x01, 0x90, 0x7F, 0xFF, 0xFF, 0}),
                          Request(CmdWriteDspCoefficient, {15, 0, 0x01, 0x90, uint8_t(lower >> 16),
                                                           uint8_t(lower >> 8), uint8_t(lower), 0}),
                      }));
    // Writing the oscillator also sets Combo9 and the image's generator field to index 27.
    EXPECT_EQ(w.Combo9.ListIndex(), 27);
    EXPECT_EQ(ImageBuffer.ParamBlock[GeneratorIdx + 3], 27);
}

TEST_F(AnalyserWindowTest, MuteClickedTwiceMutesAndReleasesBothInputs)
{
    FrmRTAWizard& w = Open();
    linked.ClearLog();
    // A first click mutes both inputs and shows "Muted" in red; a second releases them and shows
    // "Mute" in white.
    ASSERT_TRUE(w.Label18[0].UserClick());
    EXPECT_EQ(w.Label19[0].Caption(), "Muted");
    EXPECT_EQ(w.Label19[0].ForeColor(), RGB(255, 0, 0));
    ASSERT_TRUE(w.Label18[0].UserClick());
    EXPECT_EQ(Sent(), (std::vector<DeviceFrame>{Request(CmdSetMute, {0, 0, 0, 0, 0, 0, 0, 1}),
                                                Request(CmdSetMute, {1, 0, 0, 0, 0, 0, 0, 1}),
                                                Request(CmdSetMute, {0, 0, 0, 0, 0, 0, 0, 0}),
                                                Request(CmdSetMute, {1, 0, 0, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(w.Label19[0].Caption(), "Mute");
    EXPECT_EQ(w.Label19[0].ForeColor(), RGB(255, 255, 255));
}

// ---- pages ------------------------------------------------------------------------------------

TEST_F(AnalyserWindowTest, PinkNoisePageIsReopenedFromTheTargetPageUntilARunEnds)
{
    FrmRTAWizard& w = OpenAndEnter();
    // Label5[2] opens the pink-noise page, 4, mutes both inputs and hides the Eq Flat button.
    ASSERT_TRUE(w.Label5[2].UserClick());
    EXPECT_EQ(FrontPage(), 4);
    EXPECT_TRUE(w.Frame7[0].Visible());
    EXPECT_FALSE(w.Label399.Visible());
    EXPECT_FALSE(w.Label2[1].Visible());
    EXPECT_EQ(PinkPageOpen, True);
    EXPECT_EQ(SentOf(CmdSetMute).size(), 2u);

    // Back from the pink page closes it and its panel and shows the analyser page again.
    ASSERT_TRUE(w.Label6[4].UserClick());
    EXPECT_FALSE(w.Frame3[4].Visible());
    EXPECT_FALSE(w.Frame7[0].Visible());
    EXPECT_TRUE(w.Label399.Visible());
    EXPECT_EQ(FrontPage(), 1);

    ASSERT_TRUE(w.Label8.UserClick());
    ASSERT_TRUE(w.Label6[2].UserClick());
    EXPECT_EQ(FrontPage(), 4) << "PinkPageOpen is still True";
    EXPECT_EQ(SentOf(CmdSetMute).size(), 2u) << "the mutes are not touched again";

    PinkPageOpen = False;  // as the end of a run leaves it
    ASSERT_TRUE(w.Label6[4].UserClick());
    ASSERT_TRUE(w.Label8.UserClick());
    ASSERT_TRUE(w.Label6[2].UserClick());
    EXPECT_EQ(FrontPage(), 1);
}

TEST_F(AnalyserWindowTest, BackFromTheAnalyserPageLeavesTheModeAndEnteringAgainTakesAFreshCopy)
{
    FrmRTAWizard& w = OpenAndEnter();
    TypeInto(w.Text3[4], "5");
    // Back from the analyser page sends the mode-off request with all-zero parameters and stops
    // the poll; AnalyserEntered stays True.
    ASSERT_TRUE(w.Label6[1].UserClick());
    EXPECT_EQ(Sent().back(), Request(CmdSetAnalyserMode, {}));
    EXPECT_FALSE(w.TimerReadRTA.Enabled());
    EXPECT_EQ(FrontPage(), 0);
    EXPECT_EQ(w.AnalyserEntered, True);

    // Entering again takes a new copy of the image's bands, so the +5 dB typed on band 4 is gone.
    ASSERT_TRUE(w.Label5[0].UserClick());
    EXPECT_EQ(w.Text3[4].Text(), "0") << "the image's bands, not the earlier working copy";

    // A failed off request keeps the analyser page in front.
    linked.GoSilent();
    // With the unit silent, the off request fails and the analyser page stays in front.
    ASSERT_TRUE(w.Label6[1].UserClick());
    EXPECT_EQ(FrontPage(), 1);
}

TEST_F(AnalyserWindowTest, TheToneOpenerLiesBeyondTheWindowAndOpensTheTonePage)
{
    FrmRTAWizard& w = OpenAndEnter();
    EXPECT_GE(w.Frame11.Left(), w.width() * 15.0) << "beyond the right edge of the client area";
    EXPECT_EQ(w.Label5[1].Caption(), "Start Auto Eq Tone Generator");
    EXPECT_FALSE(w.Frame3[3].Visible());
    EXPECT_EQ(w.Combo1.Text(), "1.0 sec for tone");
    EXPECT_EQ(w.Combo2.Text(), "-/+ 5%");
    EXPECT_EQ(w.Combo3.Text(), "3");
    EXPECT_EQ(w.Check4.Value(), 1);

    // The handler is called directly, since the opener lies beyond the window's edge. The tone
    // page, 3, opens with both inputs muted and the default pointer.
    w.Label5[1].onClick();
    EXPECT_EQ(FrontPage(), 3);
    EXPECT_TRUE(w.Frame7[0].Visible());
    EXPECT_FALSE(w.Label5[5].Visible());
    EXPECT_FALSE(w.Label8.Visible());
    EXPECT_EQ(SentOf(CmdSetMute).size(), 2u);
    EXPECT_EQ(services.PointerOf(&w), vbDefault);

    // "Back" gives the range boxes and the prompt back, as a run's start takes them.
    for (int i = 0; i < 2; ++i) w.Check2[i].SetEnabled(false);
    w.Label3[8].SetVisible(false);
    w.Label5[3].SetVisible(false);
    ASSERT_TRUE(w.Label6[3].UserClick());
    EXPECT_FALSE(w.Frame3[3].Visible());
    EXPECT_TRUE(w.Label8.Visible());
    EXPECT_TRUE(w.Check2[0].Enabled());
    EXPECT_TRUE(w.Check2[1].Enabled());
    EXPECT_TRUE(w.Label3[8].Visible());
    EXPECT_TRUE(w.Label5[3].Visible());
    EXPECT_EQ(FrontPage(), 1);
}

// ---- leaving ---------------------------------------------------------------------------------

TEST_F(AnalyserWindowTest, LeavingWithoutEnteringSendsNothing)
{
    FrmRTAWizard& w = Open();
    linked.ClearLog();
    bool closed = false;
    // Label5[0] of the leave dialog accepts. The window closes after this single modal dialog and,
    // never having entered analyser mode, sends nothing.
    ScriptNextWindow<FrmExitRTA>(services, [](FrmExitRTA& d) { d.Label5[0].UserClick(); });
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    ASSERT_TRUE(w.Label6[0].UserClick());
    EXPECT_TRUE(closed);
    EXPECT_EQ(services.modalWindows, std::vector<std::string>{"FrmExitRTA"});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyserWindowTest, CancelStaysAndARunRefusesTheClose)
{
    FrmRTAWizard& w = OpenAndEnter();
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    ScriptNextWindow<FrmExitRTA>(services, [](FrmExitRTA& d) {
        EXPECT_TRUE(d.Option1[0].Value());
        // The poll stays paused while the leave dialog is open; Label5[1] cancels it.
        EXPECT_EQ(AnalyserPollPaused, True);
        d.Label5[1].UserClick();
    });
    ASSERT_TRUE(w.Label5[7].UserClick());
    EXPECT_FALSE(closed);
    EXPECT_EQ(AnalyserPollPaused, False);
    // Cancel returns to the analyser page with the poll running and nothing sent.
    EXPECT_EQ(FrontPage(), 1);
    EXPECT_TRUE(Sent().empty());

    // During an auto-EQ run a close is refused outright, without the leave dialog.
    AutoEqRunActive = True;
    w.close();
    EXPECT_FALSE(closed);
    EXPECT_EQ(services.modalWindows.size(), 1u) << "no dialog during a run";
    AutoEqRunActive = False;
}

}  // namespace

namespace {

class LeavingTest : public AnalyserWindowTest {
protected:
    void SetUp() override
    {
        AnalyserWindowTest::SetUp();
        // Before the analyser: In A's band 3 at +3 dB, In B's at -2 dB.
        panel->Slider3[3].SetValue(18);
        // Each slider change is sent before the analyser opens, so the unit and the image hold 30
        // for In A's band 3 and 20 for In B's.
        SendGraphicEqBand(3);
        panel->Slider3[31].SetValue(28);
        SendGraphicEqBand(31);
        linked.ClearLog();
    }
    // Opens, enters, sets band 3 to +6 dB and pink noise at -10 dBu; the log cleared.
    FrmRTAWizard& OpenAndWork()
    {
        FrmRTAWizard& w = OpenAndEnter();
        TypeInto(w.Text3[3], "6");
        EXPECT_TRUE(w.Combo6.UserSelect(1));
        TypeInto(w.Text12, "-10");
        linked.ClearLog();
        return w;
    }
    // Opens, enters, sets band 3 to +6 dB and pink noise at -10 dBu, then leaves by "Finalizar"
    // with the option `restore` chosen, clicked or reached with Down from the first option.
    // Returns the requests of the leaving.
    std::vector<DeviceFrame> WorkAndLeave(bool restore, bool byArrow = false)
    {
        FrmRTAWizard& w = OpenAndWork();
        ScriptNextWindow<FrmExitRTA>(services, [restore, byArrow](FrmExitRTA& d) {
            if (restore && byArrow) {
                d.Option1[0].SetFocus();
                Press(d.focusWidget(), Qt::Key_Down);
            } else if (restore) {
                d.Option1[1].UserClick();
            }
            d.Label5[0].UserClick();
        });
        EXPECT_TRUE(w.Label5[7].UserClick());
        return Sent();
    }
    // The mutes the leave sends last: channels 0 and 1 released, channels 2 to 7 muted.
    std::vector<DeviceFrame> UnitMutes()
    {
        std::vector<DeviceFrame> mutes;
        for (uint8_t ch = 0; ch < 8; ++ch)
            mutes.push_back(Request(CmdSetMute, {ch, 0, 0, 0, 0, 0, 0, uint8_t(ch >= 2 ? 1 : 0)}));
        return mutes;
    }
};

TEST_F(LeavingTest, KeepingHandsTheAnalysersBandsToBothInputsOfTheControlWindow)
{
    // The image's source and gain of the inputs, as the control window does not show them yet.
    Image().ParamBlock[RouteIdx[0]] = 1;
    Image().ParamBlock[GainIdx[1]] = 100;
    // Typing band 3 to +6 dB, code 36, sent it to both inputs at once, so keeping sends no band.
    const auto sent = WorkAndLeave(false);
    std::vector<DeviceFrame> expected = {Request(CmdSetAnalyserMode, {0, 0, 0, 0, 0, 0, 0, 1})};
    for (const DeviceFrame& mute : UnitMutes()) expected.push_back(mute);
    EXPECT_EQ(sent, expected) << "the off request and the unit's own mutes only";

    for (int b : {3, 31}) {
        // Band 3 of both inputs, bands 3 and 31, takes the analyser's +6 dB, slider 12.
        EXPECT_EQ(panel->Slider3[b].Value(), 12) << b;
        EXPECT_EQ(Image().ParamBlock[GeqIdx[b]], 36) << b;
    }
    EXPECT_EQ(panel->Slider3[4].Value(), 24);
    EXPECT_EQ(panel->Check1[0].Value(), 0);
    EXPECT_EQ(panel->Check1[2].Value(), 1);
    EXPECT_EQ(panel->Label19[0].Caption(), "Mute");
    EXPECT_EQ(Image().ParamBlock[MuteBitsIdx], 252);
    EXPECT_EQ(Image().ParamBlock[GeneratorIdx], 1);
    EXPECT_EQ(Image().ParamBlock[GeneratorIdx + 1], 36) << "the analyser's noise level";
    // The generator type and the -10 dBu set in the analyser pass to the control window.
    EXPECT_EQ(panel->Text12.Text(), "-10");
    EXPECT_EQ(panel->Combo6.ListIndex(), 1);
    EXPECT_EQ(panel->Combo3[0].ListIndex(), 1);
    // In B's gain code 100 from the image shows as slider 80 and "-2", and reaches the channel
    // record.
    EXPECT_EQ(panel->Slider1[1].Value(), 80);
    EXPECT_EQ(panel->Text1[1].Text(), "-2");
    EXPECT_EQ(Record().ChannelGainDb[1], -2);
    // Sending is no longer suspended once the leave is over.
    EXPECT_EQ(SuspendSend, False);
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
}

TEST_F(LeavingTest, RestoringSendsTheBandsFromBeforeTheAnalyser)
{
    const auto sent = WorkAndLeave(true);
    std::vector<DeviceFrame> expected = {Request(CmdSetAnalyserMode, {0, 0, 0, 0, 0, 0, 0, 1})};
    for (uint8_t b = 0; b < 28; ++b) {
        // Restoring sends every band of both inputs as it was before: In A's band 3 at code 30, In
        // B's at 20, all others at 24.
        const uint8_t a = b == 3 ? 30 : 24;
        const uint8_t bb = b == 3 ? 20 : 24;
        expected.push_back(Request(CmdSetGeqBand, {0, b, 0, 0, 0, 0, 0, a}));
        expected.push_back(Request(CmdSetGeqBand, {1, b, 0, 0, 0, 0, 0, bb}));
    }
    for (const DeviceFrame& mute : UnitMutes()) expected.push_back(mute);
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(panel->Slider3[3].Value(), 18);
    EXPECT_EQ(panel->Slider3[31].Value(), 28);
    EXPECT_EQ(Image().ParamBlock[GeqIdx[3]], 30);
    EXPECT_EQ(Image().ParamBlock[GeqIdx[31]], 20);
}

TEST_F(LeavingTest, RestoringChosenWithAnArrowKeyRestoresAsAClickDoes)
{
    const auto sent = WorkAndLeave(true, true);
    // Down from the first option chooses restore just as a click does.
    EXPECT_EQ(ExitRestoreEq, True);
    EXPECT_EQ(sent.size(), 1u + 56u + 8u) << "the off request, both inputs' bands and the mutes";
    EXPECT_EQ(panel->Slider3[3].Value(), 18);
    EXPECT_EQ(panel->Slider3[31].Value(), 28);
    EXPECT_EQ(Image().ParamBlock[GeqIdx[3]], 30);
}

// Escape in the leave dialog backs out as "Cancelar" does, even with "Restablecer ajuste EQ"
// chosen: the analyser stays, nothing is sent, and the equaliser from before can still be
// restored.
TEST_F(LeavingTest, EscapeInTheLeaveDialogStaysWithNothingSent)
{
    FrmRTAWizard& w = OpenAndWork();
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    bool dialogClosed = false;
    ScriptNextWindow<FrmExitRTA>(services, [](FrmExitRTA& d) {
        // Shown and active, so the key presses land in the dialog.
        ShowActive(d);
        d.Option1[0].SetFocus();
        Press(d.focusWidget(), Qt::Key_Down);
        // Down has chosen "Restablecer ajuste EQ" before Escape is pressed.
        ASSERT_TRUE(d.Option1[1].Value());
        Press(d.focusWidget(), Qt::Key_Escape);
    }, &dialogClosed);
    ASSERT_TRUE(w.Label5[7].UserClick());
    EXPECT_TRUE(dialogClosed);
    EXPECT_FALSE(closed);
    EXPECT_EQ(FrontPage(), 1);
    EXPECT_EQ(AnalyserPollPaused, False) << "the live poll resumes";
    EXPECT_TRUE(Sent().empty());
    // The control window keeps its own +3 dB on band 3.
    EXPECT_EQ(panel->Slider3[3].Value(), 18);

    // A second leave with restore chosen still finds the bands from before and sends all 56.
    ScriptNextWindow<FrmExitRTA>(services, [](FrmExitRTA& d) {
        d.Option1[1].UserClick();
        d.Label5[0].UserClick();
    });
    ASSERT_TRUE(w.Label5[7].UserClick());
    EXPECT_TRUE(closed);
    EXPECT_EQ(SentOf(CmdSetGeqBand).size(), 56u);
    EXPECT_EQ(Image().ParamBlock[GeqIdx[3]], 30);
}

// The close box of the leave dialog leaves and keeps the analyser's equaliser, whatever option
// is chosen.
TEST_F(LeavingTest, TheLeaveDialogsCloseBoxLeavesKeeping)
{
    FrmRTAWizard& w = OpenAndWork();
    ScriptNextWindow<FrmExitRTA>(services, [](FrmExitRTA& d) {
        ShowActive(d);
        d.Option1[1].UserClick();
        // Closing the dialog after choosing restore still keeps: only the off request and the
        // mutes go out.
        d.close();
    });
    ASSERT_TRUE(w.Label5[7].UserClick());
    std::vector<DeviceFrame> expected = {Request(CmdSetAnalyserMode, {0, 0, 0, 0, 0, 0, 0, 1})};
    for (const DeviceFrame& mute : UnitMutes()) expected.push_back(mute);
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(panel->Slider3[3].Value(), 12) << "the analyser's +6 dB";
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(LeavingTest, LinkedInputsShowTheLinkedTabAndCopyInAToInB)
{
    // Inputs are linked in the image, with tab 1 in front.
    Image().ParamBlock[InputLinkIdx] = 1;
    CurrentTab = 1;
    panel->Slider1[0].SetValue(50);  // In A at +1 dB, In B left at its factory level
    SendChannelLevel(0);
    linked.ClearLog();
    // In B takes In A's slider 50 and gain code 130. The link moves the control window to tab 0
    // and its linked captions.
    const auto sent = WorkAndLeave(false);
    EXPECT_EQ(sent.size(), 9u) << "the copy is made with sending suspended";
    EXPECT_EQ(panel->Slider1[1].Value(), 50);
    EXPECT_EQ(Image().ParamBlock[GainIdx[1]], 130);
    EXPECT_EQ(InputLinked[0], 1);
    EXPECT_EQ(CurrentTab, 0);
    EXPECT_EQ(panel->Label20[4].Caption(), "Input Linked");
    EXPECT_FALSE(panel->Label8[1].Visible());
    EXPECT_FALSE(panel->Image26[1].Enabled());
    EXPECT_EQ(panel->Label8[0].Caption(), "InputA&&B");
}

TEST_F(LeavingTest, AFailedOffRequestLeavesTheControlWindowAsItWas)
{
    // Band 3 is typed to +6 dB, but the off request fails, so the control window keeps its +3 dB,
    // slider 18.
    FrmRTAWizard& w = OpenAndEnter();
    TypeInto(w.Text3[3], "6");
    linked.GoSilent();
    ScriptNextWindow<FrmExitRTA>(services, [](FrmExitRTA& d) { d.Label5[0].UserClick(); });
    ASSERT_TRUE(w.Label5[7].UserClick());
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(panel->Slider3[3].Value(), 18);
    EXPECT_EQ(w.result(), QDialog::Accepted) << "the window closes all the same";
}

}  // namespace

namespace {

// Band indexes within one input's 28 bands. InB is where In B's bands start in the 56-band
// numbering, so In B's 100 Hz is 28 + 5 = 33.
constexpr int16_t Hz100 = 5;
constexpr int16_t Khz1 = 15;
constexpr int16_t InB = 28;

// A leave that keeps the analyser's equaliser: the close request and the answer to the dialog.
struct KeepingLeave {
    const char* name;
    bool windowCloseBox;  // the analyser's close box, else "Finalizar"
    bool dialogCloseBox;  // the dialog's close box with "Restablecer ajuste EQ" chosen, else "Aceptar"
};

// gtest finds this overload by argument-dependent lookup and prints the leave's name for the
// parameter.
void PrintTo(const KeepingLeave& leave, std::ostream* os) { *os << leave.name; }

// Each input with its own graphic equaliser before the analyser: In A's 1 kHz at +3 dB, In B's
// 100 Hz at -4 dB, every other band at 0 dB.
class KeepingTest : public AnalyserWindowTest, public ::testing::WithParamInterface<KeepingLeave> {
protected:
    void SetUp() override
    {
        AnalyserWindowTest::SetUp();
        // Slider 18 is code 30, +3 dB, on In A's 1 kHz; slider 32 is code 16, -4 dB, on In B's 100
        // Hz. Each is sent, so the unit holds them.
        panel->Slider3[Khz1].SetValue(18);
        SendGraphicEqBand(Khz1);
        panel->Slider3[InB + Hz100].SetValue(32);
        SendGraphicEqBand(InB + Hz100);
        linked.ClearLog();
    }
    // Scripts the leave dialog first: the dialog's close box with restore chosen, or else Aceptar.
    // Then comes the window's close box or Finalizar, and either way the window ends accepted.
    void LeaveKeeping(FrmRTAWizard& w, const KeepingLeave& how)
    {
        ScriptNextWindow<FrmExitRTA>(services, [how](FrmExitRTA& d) {
            if (how.dialogCloseBox) {
                ShowActive(d);
                d.Option1[1].UserClick();
                d.close();
            } else {
                d.Label5[0].UserClick();
            }
        });
        // The analyser's own close box goes through the same leave dialog as "Finalizar".
        if (how.windowCloseBox)
            w.close();
        else
            EXPECT_TRUE(w.Label5[7].UserClick());
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    static DeviceFrame Band(int16_t band, uint8_t code)
    {
        // band / 28 picks the input and band % 28 the band within it, so 33 gives In B, band 5.
        return Request(CmdSetGeqBand, {uint8_t(band / InB), uint8_t(band % InB), 0, 0, 0, 0, 0, code});
    }
    // The leaving's requests: the off request, `bands`, then the unit's own mutes.
    static std::vector<DeviceFrame> LeavingWith(const std::vector<DeviceFrame>& bands)
    {
        std::vector<DeviceFrame> expected = {Request(CmdSetAnalyserMode, {0, 0, 0, 0, 0, 0, 0, 1})};
        expected.insert(expected.end(), bands.begin(), bands.end());
        for (uint8_t ch = 0; ch < 8; ++ch)
            expected.push_back(Request(CmdSetMute, {ch, 0, 0, 0, 0, 0, 0, uint8_t(ch >= 2 ? 1 : 0)}));
        return expected;
    }
    // Every band of both inputs: the unit holds `code` (of the band of its input), and the
    // control window and the image show what the unit holds.
    void ExpectEqualiser(const std::function<uint8_t(int16_t)>& code)
    {
        const auto unit = linked.Unit().WorkingBlock();
        for (int16_t band = 0; band < 2 * InB; ++band) {
            EXPECT_EQ(unit[GeqIdx[band]], code(band)) << "the unit's band " << band;
            EXPECT_EQ(Image().ParamBlock[GeqIdx[band]], unit[GeqIdx[band]]) << "the image's band " << band;
            // Sliders run opposite to codes: the slider is 48 minus the code.
            EXPECT_EQ(panel->Slider3[band].Value(), 48 - unit[GeqIdx[band]]) << "the window's band " << band;
        }
    }
};

// The analyser shows In A's bands and keeps them for both inputs; it sent none, so In B's bands
// that differ from In A's are sent, and nothing else.
TEST_P(KeepingTest, TheUnitsInBTakesTheKeptBandsItDoesNotHold)
{
    FrmRTAWizard& w = OpenAndEnter();
    LeaveKeeping(w, GetParam());

    // The kept bands are In A's: 1 kHz at 30, every other band at 24. In A already holds them, but
    // In B holds 16 at 100 Hz and 24 at 1 kHz, so only those two go out.
    EXPECT_EQ(Sent(), LeavingWith({Band(InB + Hz100, 24), Band(InB + Khz1, 30)}));
    ExpectEqualiser([](int16_t band) -> uint8_t { return band % InB == Khz1 ? 30 : 24; });
}

// The name function takes each parameter's name as the test name suffix; gtest needs it to be
// letters, digits and underscores, as these are.
INSTANTIATE_TEST_SUITE_P(Leaves, KeepingTest,
                         ::testing::Values(KeepingLeave{"Finalizar", false, false},
                                           KeepingLeave{"WindowCloseBox", true, false},
                                           KeepingLeave{"DialogCloseBox", false, true}),
                         [](const ::testing::TestParamInfo<KeepingLeave>& info) { return std::string(info.param.name); });

// What the analyser sent before going back and entering again (which shows the image's bands once
// more) is in the unit: the kept bands are sent where the unit holds something else.
TEST_F(KeepingTest, BandsSentBeforeEnteringAgainCountAsHeld)
{
    FrmRTAWizard& w = OpenAndEnter();
    // Typed into In A's boxes but sent to both inputs, so the unit holds 36 at 1 kHz and 16 at 100
    // Hz on both.
    TypeInto(w.Text3[Khz1], "6");
    TypeInto(w.Text3[Hz100], "-4");
    ASSERT_TRUE(w.Label6[1].UserClick());
    // Entering again shows the image's bands, with 1 kHz back at "3".
    ASSERT_TRUE(w.Label5[0].UserClick());
    ASSERT_EQ(w.Text3[Khz1].Text(), "3");
    linked.ClearLog();

    LeaveKeeping(w, {"Finalizar", false, false});

    // All four bands now differ from the kept 24 at 100 Hz and 30 at 1 kHz. Both inputs receive
    // both bands, in band order, In A before In B.
    EXPECT_EQ(Sent(), LeavingWith({Band(Hz100, 24), Band(InB + Hz100, 24), Band(Khz1, 30), Band(InB + Khz1, 30)}));
    ExpectEqualiser([](int16_t band) -> uint8_t { return band % InB == Khz1 ? 30 : 24; });
}

}  // namespace
