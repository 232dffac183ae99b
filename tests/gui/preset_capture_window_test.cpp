// The two preset capture windows: what they show of an output of the unit's image, and the
// ".fsp" and ".fpa" files their saves write.
#include "presets/qt/FrmCreaListUser.h"
#include "presets/qt/FrmPowerAmpPreset.h"
#include "presets/qt/FrmSpeakerPreset.h"

#include "app/image.h"
#include "app/state.h"
#include "link/unit_state.h"
#include "support/qt/file_error_box.h"
#include "support/qt/real_input.h"
#include "support/qt/scripted_services.h"
#include "support/preset_bytes.h"
#include "support/temp_folder.h"
#include "support/file_bytes.h"
#include "ui/ansi.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QObject>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test starts from factory image 0, with a fresh temp folder as AppFolder that holds the
// SpeakerPreset and PowerAmpPreset subfolders the save dialogs open in. The tests give services
// the dialog paths and message answers, then read back what was asked and shown.
class PresetCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Globals such as PresetChannel, DecimalComma and DeviceImages are shared, so they are
        // reset both before and after each test, and one test's values never reach the next.
        ResetSharedState();
        ASSERT_TRUE(LoadFactoryImage(0));
        AppFolder = folder.Path();
        fs::create_directory(folder.File("SpeakerPreset"));
        fs::create_directory(folder.File("PowerAmpPreset"));
    }
    void TearDown() override { ResetSharedState(); }

    // Output channels start at 2 and take 40 bytes each from offset 184 of the parameter block, so
    // Out(7, 29) is byte 184 + 200 + 29 = 413. The reference lets a test write the image before a
    // window reads it.
    uint8_t& Out(int channel, int offset) { return DeviceImages[0].ParamBlock[184 + 40 * (channel - 2) + offset]; }

    // Clicks a button of the window; true when that closed it.
    template <class Window>
    bool Closes(Window& window, int button)
    {
        bool closed = false;
        // The lambda captures closed by reference and is only read inside this call. The test
        // relies on finished firing during the click itself, so closed is read right after.
        QObject::connect(&window, &QDialog::finished, [&closed] { closed = true; });
        // UserClick returns false when the button cannot be clicked, as the disabled-button test
        // shows. That fails the expectation, but closed is still returned.
        EXPECT_TRUE(window.Command1[button].UserClick());
        return closed;
    }

    ScriptedServices services;
    TempFolder folder{"preset-capture"};
};

TEST_F(PresetCaptureTest, FactoryOutputShowsItsSettings)
{
    // The window reads the output named by PresetChannel when it is built, so the channel must be
    // set before construction.
    PresetChannel = 5;
    FrmSpeakerPreset window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Preset Bafle infos");
    EXPECT_EQ(window.Slope[0].Caption(), "Bypass");
    EXPECT_EQ(window.Frequency[0].Caption(), "20");
    EXPECT_EQ(window.Slope[1].Caption(), "Bypass");
    EXPECT_EQ(window.Frequency[1].Caption(), "20000");
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(window.PeqType[s].Caption(), "Peaking EQ") << s;
        EXPECT_EQ(window.PeqGain[s].Caption(), "0") << s;
        EXPECT_EQ(window.PeqFrequency[s].Caption(), "1000") << s;
        EXPECT_EQ(window.PeqQ[s].Caption(), "1") << s;
        EXPECT_EQ(window.PeqBypass[s].Caption(), "OFF") << s;
    }
    EXPECT_EQ(window.Threshold.Caption(), "16");
    EXPECT_EQ(window.Release.Caption(), "0.02");
    EXPECT_EQ(window.Attack.Caption(), "1");
    EXPECT_EQ(window.DelayMs.Caption(), "0");
    EXPECT_EQ(window.DelayMeters.Caption(), "0");
    EXPECT_EQ(window.Level.Caption(), "0");
    EXPECT_EQ(window.BypassEq.Value(), 0);
    EXPECT_EQ(window.BypassLimiter.Value(), 0);
    EXPECT_EQ(window.Phase180.Value(), 0);
    EXPECT_FALSE(window.BoxesFrame.Enabled()) << "the three boxes only show";
    EXPECT_EQ(window.Check1.Value(), 0);
    EXPECT_EQ(window.Text1.Text(), "");
    // The name box takes at most 15 characters, the width of the name field that the save tests
    // find at bytes 29 to 43 of the record.
    EXPECT_EQ(window.Text1.MaxLength(), 15);
}

TEST_F(PresetCaptureTest, DisplaysOfReleaseDelayAndSections)
{
    // Each row sets the release byte (offset 29) and the three delay bytes (offsets 23 to 25) of
    // output 7 and gives the captions expected. The last row repeats the first delay with
    // DecimalComma set, so only the separator changes.
    const struct {
        uint8_t release, coarseHigh, coarseLow, fine;
        bool comma;
        const char *releaseText, *ms, *meters;
    } cases[] = {
        {224, 0, 1, 24, false, "4.5", "1.499", "0.509"},
        {225, 0, 0, 48, false, "5", "0.998", "0.339"},
        {4, 1, 194, 0, false, "0.1", "450", "153"},
        {49, 0, 1, 24, true, "1", "1,499", "0,509"},
    };
    for (const auto& c : cases) {
        Out(7, 29) = c.release;
        Out(7, 23) = c.coarseHigh;
        Out(7, 24) = c.coarseLow;
        Out(7, 25) = c.fine;
        DecimalComma = c.comma ? 1 : 0;
        PresetChannel = 7;
        // A new window is made for each row, because the captions are filled from the image when
        // the window is built.
        FrmSpeakerPreset window;
        EXPECT_EQ(window.Release.Caption(), c.releaseText) << int(c.release);
        EXPECT_EQ(window.DelayMs.Caption(), c.ms) << int(c.fine);
        EXPECT_EQ(window.DelayMeters.Caption(), c.meters) << int(c.fine);
    }

    // DecimalComma is cleared so the section captions below are compared with dots.
    DecimalComma = 0;
    Out(3, 12) = 5;                      // section 2's type
    Out(3, 13) = 0x4E;                   // 20000 Hz
    Out(3, 14) = 0x20;
    Out(3, 15) = 0;                      // Q 0.3
    Out(3, 16) = 0;                      // -12 dB
    Out(3, 22) = 0b010;                  // section 2 bypassed
    Out(3, 26) = 95;                     // -2.5 dB
    Out(3, 27) = 1;                      // limiter bypassed
    // Bit 3 of bytes 457 and 458 belongs to output 3. Going by the expectations below, byte 457
    // drives Phase180 and byte 458 drives BypassEq.
    DeviceImages[0].ParamBlock[457] = 1 << 3;
    DeviceImages[0].ParamBlock[458] = 1 << 3;
    // 0.5 is neither value the window writes, so the checks below prove the three entries were
    // rewritten from the bypass bits rather than left alone.
    DeviceRecords[0].PeqBypass[3] = DeviceRecords[0].PeqBypass[4] = DeviceRecords[0].PeqBypass[5] = 0.5;
    PresetChannel = 3;
    FrmSpeakerPreset window;
    EXPECT_EQ(window.PeqType[1].Caption(), "12 LoSHF");
    EXPECT_EQ(window.PeqFrequency[1].Caption(), "20000");
    EXPECT_EQ(window.PeqQ[1].Caption(), "0.3");
    EXPECT_EQ(window.PeqGain[1].Caption(), "-12");
    EXPECT_EQ(window.PeqBypass[0].Caption(), "OFF");
    EXPECT_EQ(window.PeqBypass[1].Caption(), "ON");
    EXPECT_EQ(window.Level.Caption(), "-2.5");
    EXPECT_EQ(window.BypassLimiter.Value(), 1);
    EXPECT_EQ(window.BypassEq.Value(), 1);
    EXPECT_EQ(window.Phase180.Value(), 1);
    // Bits 0b010 give entries 3, 4 and 5 the values 0, 1 and 0, so only section 2 is bypassed.
    // Opening the window alone writes these into DeviceRecords.
    EXPECT_EQ(DeviceRecords[0].PeqBypass[3], 0.0);
    EXPECT_EQ(DeviceRecords[0].PeqBypass[4], 1.0);
    EXPECT_EQ(DeviceRecords[0].PeqBypass[5], 0.0);
}

TEST_F(PresetCaptureTest, SpeakerSaveWritesTheRecordAndCloses)
{
    // In this table flags adds 64 for a ticked level box, 32 for the polarity bit, 8 for the EQ
    // bypass bit, and the section bypass bits themselves. For example, output 6 with everything
    // set and the level ticked gives 64 + 32 + 8 + 2 = 106.
    const struct {
        int channel;
        uint8_t polarity, eqBypass, peqBypass;
        bool includeLevel;
        uint8_t flags;
    } cases[] = {
        {4, 0, 0, 0, false, 0},
        {4, 0, 0, 0, true, 64},
        {2, 1 << 2, 0, 0, true, 96},
        {2, 1 << 2, 0, 0, false, 32},
        {6, 1 << 6, 1 << 6, 0b010, false, 42},
        {6, 1 << 6, 1 << 6, 0b010, true, 106},
    };
    for (const auto& c : cases) {
        // Reloading the factory image on each row undoes the bits the previous row set.
        ASSERT_TRUE(LoadFactoryImage(0));
        DeviceImages[0].ParamBlock[457] = c.polarity;
        DeviceImages[0].ParamBlock[458] = c.eqBypass;
        Out(c.channel, 22) = c.peqBypass;
        const std::string path = folder.File("SpeakerPreset/Main.fsp");
        // The scripted dialog returns this path. fileDialogs is cleared so that exactly one
        // request per save is checked.
        services.paths.push_back(path);
        services.fileDialogs.clear();
        PresetChannel = static_cast<int16_t>(c.channel);
        FrmSpeakerPreset window;
        window.Text1.UserType("Main");
        if (c.includeLevel) {
            // Ticking Check1 puts the level into the saved record, which the 64 in flags reflects.
            ASSERT_TRUE(window.Check1.UserClick());
        }

        // Button 0 saves. It closes the window only after the file is written.
        EXPECT_TRUE(Closes(window, 0));

        EXPECT_TRUE(window.PresetSaved);
        EXPECT_EQ(FileBytes(path), FactorySpeakerFile("Main", c.flags)) << "channel " << c.channel << " flags " << int(c.flags);
        ASSERT_EQ(services.fileDialogs.size(), 1u);
        const auto& dialog = services.fileDialogs[0];
        EXPECT_TRUE(dialog.save);
        EXPECT_EQ(dialog.request.filter, "file speaker preset (*.fsp)|*.fsp");
        EXPECT_EQ(dialog.request.initialFolder, (fs::path(folder.Path()) / "SpeakerPreset").string());
        EXPECT_EQ(dialog.request.fileName, "Main");
    }
}

TEST_F(PresetCaptureTest, SpeakerSaveOverALongerFileKeepsItsLength)
{
    // A 9600-byte file of 'x' shows that the save writes its 48 bytes over the start of the file
    // and does not truncate it.
    const std::string path = folder.File("SpeakerPreset/old.fsp");
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(9600, 'x');
    }
    services.paths.push_back(path);
    PresetChannel = 2;
    FrmSpeakerPreset window;
    // A 15-character name fills the name field exactly, with no padding.
    window.Text1.UserType("Exactly15chars!");
    EXPECT_TRUE(Closes(window, 0));
    const auto bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 9600u);
    EXPECT_EQ(std::string(bytes.begin() + 29, bytes.begin() + 44), "Exactly15chars!");
    // Byte 44 follows the name and is set to 1. Byte 48, just past the record, is still 'x'.
    EXPECT_EQ(bytes[44], 1);
    EXPECT_EQ(bytes[48], 'x');
}

TEST_F(PresetCaptureTest, CancelOrFailedWriteKeepsTheWindowOpenAndAFailedWriteSaysSo)
{
    // The release byte of output 2 (offset 29) lands at byte 27 of the record, which is checked at
    // the end. Bit 2 of byte 457 sets the polarity of output 2.
    Out(2, 29) = 9;
    DeviceImages[0].ParamBlock[457] = 1 << 2;
    PresetChannel = 2;
    FrmSpeakerPreset window;
    ASSERT_TRUE(window.Check1.UserClick());

    // nullopt makes the scripted dialog report a cancel.
    services.paths.push_back(std::nullopt);  // cancelled
    EXPECT_FALSE(Closes(window, 0));
    EXPECT_FALSE(window.PresetSaved);

    EXPECT_TRUE(services.messages.empty()) << "cancelling says nothing";

    // A path that cannot be written: a missing folder, a folder chosen as the file.
    fs::create_directory(folder.File("Folder.fsp"));
    // Folder.fpa is used further down, where the amp window's save must fail the same way.
    fs::create_directory(folder.File("Folder.fpa"));
    // Both paths come back from the dialog but fail at the write. The window stays open and shows
    // one file error box naming the file.
    for (const std::string& unwritable : {folder.File("NoSuchFolder/a.fsp"), folder.File("Folder.fsp")}) {
        SCOPED_TRACE(unwritable);
        services.messages.clear();
        services.paths.push_back(unwritable);
        EXPECT_FALSE(Closes(window, 0));
        EXPECT_FALSE(window.PresetSaved);
        ExpectOneFileErrorBox(services, " No se pudo guardar " + fs::path(unwritable).filename().string());
    }

    // FrmPowerAmpPreset reads the same PresetChannel, which is still 2.
    FrmPowerAmpPreset amp;
    services.messages.clear();
    services.paths.push_back(folder.File("Folder.fpa"));
    EXPECT_FALSE(Closes(amp, 0));
    EXPECT_FALSE(amp.PresetSaved);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " No se pudo guardar Folder.fpa");

    // A second click on Check1 unticks it, so byte 15 of the record is 32: only the polarity bit
    // set above.
    ASSERT_TRUE(window.Check1.UserClick());  // unticked for the second save
    const std::string path = folder.File("SpeakerPreset/b.fsp");
    services.paths.push_back(path);
    EXPECT_TRUE(Closes(window, 0));
    const auto bytes = FileBytes(path);
    // A new file gets exactly one record of 48 bytes.
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(bytes[15], 32);
    EXPECT_EQ(bytes[27], 9);
    // Nothing was typed in the name box, so the name field is 15 spaces.
    EXPECT_EQ(std::string(bytes.begin() + 29, bytes.begin() + 44), std::string(15, ' ')) << "empty name";
}

// Names with a dot or a letter beyond ASCII: the dialog is offered the name as a file name, the
// file gets its extension and shows in "Preset Usuario" as typed, and the record keeps the
// name's own bytes.
TEST_F(PresetCaptureTest, SavedNamesShowInTheUserListAsTyped)
{
    // typed is the name in the window's 8-bit encoding, and proposed is how the dialog receives
    // it, UTF-8 in the second row. fileName is what lands on disk once the window adds .fsp.
    const struct {
        const char* typed;
        const char* proposed;  // and chosen as it stands
        const char* fileName;
    } cases[] = {
        {"Bafle v1.2", "Bafle v1.2", "Bafle v1.2.fsp"},
        {"A\xF1" "ejo", "A\xC3\xB1" "ejo", "A\xC3\xB1" "ejo.fsp"},
    };
    PresetChannel = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        services.fileDialogs.clear();
        // The dialog returns the proposed name without an extension, so the file written must have
        // .fsp appended.
        services.paths.push_back(folder.File(std::string("SpeakerPreset/") + c.proposed));
        FrmSpeakerPreset window;
        window.Text1.UserType(c.typed);
        EXPECT_TRUE(Closes(window, 0));
        ASSERT_EQ(services.fileDialogs.size(), 1u);
        EXPECT_EQ(services.fileDialogs[0].request.fileName, c.proposed);
        // The record is built from the typed bytes, so its name field keeps the single byte \xF1,
        // not the two UTF-8 bytes.
        EXPECT_EQ(FileBytes(folder.File(std::string("SpeakerPreset/") + c.fileName)), FactorySpeakerFile(c.typed, 0));
    }
    EXPECT_TRUE(services.messages.empty());

    // The user list window finds both saved files in SpeakerPreset, listed by their UTF-8 names.
    FrmCreaListUser lists;
    ASSERT_EQ(lists.File1.ListCount(), 2);
    const auto* files = static_cast<QListWidget*>(lists.File1.Widget());
    EXPECT_EQ(files->item(0)->text(), QString::fromUtf8("Añejo.fsp"));
    EXPECT_EQ(files->item(1)->text(), QStringLiteral("Bafle v1.2.fsp"));
    // Slot index 3 is numbered 204 because the user list counts from 201. Double-clicking file 0
    // loads Añejo into that slot.
    ASSERT_TRUE(lists.List1.UserSelect(3));
    ASSERT_TRUE(lists.File1.UserDblClick(0));
    // The list row holds the name's 8-bit bytes padded to 15 characters, and FromAnsi turns them
    // into the displayed text.
    EXPECT_EQ(lists.List1.List(3), "204 - A\xF1" "ejo          ");
    EXPECT_EQ(FromAnsi(lists.List1.List(3)), QString::fromUtf8("204 - Añejo          "));
}

// The question before replacing a file names the file with its extension; No leaves it as it was
// and goes back to the dialog, Yes replaces it.
TEST_F(PresetCaptureTest, SavingOverAnExistingPresetAsksAboutItsFullName)
{
    const std::string final = folder.File("SpeakerPreset/Bafle v1.2.fsp");
    WriteBytes(final, FactorySpeakerFile("Old", 0));
    PresetChannel = 4;
    FrmSpeakerPreset window;
    window.Text1.UserType("Bafle v1.2");

    // The first path has no extension. The second, nullopt, cancels the dialog that reopens after
    // No.
    services.paths = {folder.File("SpeakerPreset/Bafle v1.2"), std::nullopt};
    services.answers = {vbNo};
    // Answering No keeps the window open and leaves the old file as it was.
    EXPECT_FALSE(Closes(window, 0));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Bafle v1.2.fsp already exists.\r\nDo you want to replace it?");
    ASSERT_EQ(services.fileDialogs.size(), 2u);
    // The reopened dialog proposes the full name, extension included.
    EXPECT_EQ(services.fileDialogs[1].request.fileName, "Bafle v1.2.fsp");
    EXPECT_EQ(FileBytes(final), FactorySpeakerFile("Old", 0));

    // The same extensionless path is given again. The question comes back, and this time Yes lets
    // the save go ahead.
    services.paths = {folder.File("SpeakerPreset/Bafle v1.2")};
    services.answers = {vbYes};
    EXPECT_TRUE(Closes(window, 0));
    // There are two messages in total: the question was asked once in each round.
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(FileBytes(final), FactorySpeakerFile("Bafle v1.2", 0));
    // Only the name with .fsp is written; no file without an extension is created.
    EXPECT_FALSE(fs::exists(folder.File("SpeakerPreset/Bafle v1.2")));
}

// The box that says a save failed names the file as the user typed it.
TEST_F(PresetCaptureTest, AFailedSaveNamesTheFileAsTyped)
{
    PresetChannel = 2;
    FrmSpeakerPreset window;
    // The name is typed with the 8-bit byte while the dialog path uses UTF-8. The error box shows
    // the typed form plus .fsp.
    window.Text1.UserType("A\xF1" "ejo");
    services.paths.push_back(folder.File("NoSuchFolder/A\xC3\xB1" "ejo.fsp"));
    EXPECT_FALSE(Closes(window, 0));
    ExpectOneFileErrorBox(services, " No se pudo guardar A\xF1" "ejo.fsp");
}

TEST_F(PresetCaptureTest, SalirClosesWithoutSaving)
{
    PresetChannel = 2;
    FrmSpeakerPreset speaker;
    // Button 1 closes both windows without asking for a file or writing into SpeakerPreset.
    EXPECT_TRUE(Closes(speaker, 1));
    FrmPowerAmpPreset amp;
    EXPECT_TRUE(Closes(amp, 1));
    EXPECT_TRUE(services.fileDialogs.empty());
    EXPECT_TRUE(fs::is_empty(folder.File("SpeakerPreset")));
}

TEST_F(PresetCaptureTest, AmpLevelStepsWithinItsRangeAndSaves)
{
    PresetChannel = 4;
    FrmPowerAmpPreset window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Preset Amp infos");
    EXPECT_EQ(window.Level.Caption(), "0");
    // Byte 0 of the captured record holds the level code. 120 shows as 0 and each step is 0.1, so
    // 121 shows as 0.1.
    EXPECT_EQ(window.CapturedAmpPreset.Bytes[0], 120);
    ASSERT_TRUE(window.UpDown1.UserUp());
    EXPECT_EQ(window.Level.Caption(), "0.1");
    EXPECT_EQ(window.CapturedAmpPreset.Bytes[0], 121);

    services.paths.push_back(folder.File("PowerAmpPreset/rack.fpa"));
    EXPECT_TRUE(Closes(window, 0));
    // The .fpa file is 32 bytes: the level code, 15 spaces for the empty name, a 1, and 15 zeros.
    std::vector<uint8_t> expected = {121};
    expected.insert(expected.end(), 15, ' ');
    expected.push_back(1);
    expected.insert(expected.end(), 15, 0);
    EXPECT_EQ(FileBytes(folder.File("PowerAmpPreset/rack.fpa")), expected);
    // The step changes only the captured copy; Out(4, 26) in the image keeps its level.
    EXPECT_EQ(Out(4, 26), 120) << "the image keeps its level";
    ASSERT_EQ(services.fileDialogs.size(), 1u);
    EXPECT_EQ(services.fileDialogs[0].request.filter, "file Power Amp Preset (*.fpa)|*.fpa");
    EXPECT_EQ(services.fileDialogs[0].request.initialFolder, (fs::path(folder.Path()) / "PowerAmpPreset").string());
}

TEST_F(PresetCaptureTest, AmpLevelIsReachedByTabAndSetWithTheArrowKeys)
{
    PresetChannel = 4;
    FrmPowerAmpPreset window;
    // ShowActive makes the window visible and active so that focus and key presses reach its
    // widgets.
    ShowActive(window);
    window.Text1.SetFocus();
    // Tab from the name box moves focus to UpDown1, where the arrow keys then step the level.
    Press(window.Text1.Widget(), Qt::Key_Tab);
    ASSERT_TRUE(window.UpDown1.HasFocus());
    Press(window.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(window.Level.Caption(), "0.1");
    EXPECT_EQ(window.CapturedAmpPreset.Bytes[0], 121);
    // Two Down presses from 121 give 119, shown as -0.1.
    Press(window.focusWidget(), Qt::Key_Down);
    Press(window.focusWidget(), Qt::Key_Down);
    EXPECT_EQ(window.Level.Caption(), "-0.1");
    EXPECT_EQ(window.CapturedAmpPreset.Bytes[0], 119);
    EXPECT_TRUE(window.UpDown1.HasFocus());
}

TEST_F(PresetCaptureTest, AmpLevelStopsAtBothEnds)
{
    const struct {
        uint8_t code;
        bool up;
        const char* shown;
    } cases[] = {{180, true, "6"}, {0, false, "-12"}, {1, false, "-12"}, {179, true, "6"}};
    for (const auto& c : cases) {
        Out(7, 26) = c.code;
        PresetChannel = 7;
        FrmPowerAmpPreset window;
        for (int i = 0; i < 3; ++i) c.up ? window.UpDown1.UserUp() : window.UpDown1.UserDown();
        EXPECT_EQ(window.Level.Caption(), c.shown) << int(c.code);
        EXPECT_EQ(window.CapturedAmpPreset.Bytes[0], c.up ? 180 : 0) << int(c.code);
    }
}

}  // namespace
