// "Level tone equalizer": faders from the tone levels, drags and keys, "Confirm", "Flat",
// "Cancel", and the tone-level files.
#include "analyser/qt/FrmEqTone.h"

#include "analyser/tone_level.h"
#include "app/state.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"
#include "support/file_bytes.h"
#include "support/lone_pipe.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ToneLevelWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder = folder.Path();
        // Every band starts at level 20, which is 0 dB, fader position 20. Levels step by half a
        // decibel, from 0 (-10 dB) to 40 (+10 dB).
        ToneLevel.fill(20);
    }

    // Runs the window as the "Eq" button does; returns whether it closed itself.
    bool Run(const std::function<void(FrmEqTone&)>& script)
    {
        bool closed = false;
        ScriptNextWindow<FrmEqTone>(services, script, &closed);
        FrmEqTone window;
        ShowModal(window);
        return closed;
    }
    // The knob's top runs from 540 at position 0 (+10 dB) to 1530 at position 40 (-10 dB), 24.75
    // per position. For example, position 20 gives 540 + 495 = 1035 and position 15 gives 911.25.
    static double KnobTopOf(int position) { return 540 + position * 990 / 40.0; }

    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"tone-window"};
};

TEST_F(ToneLevelWindowTest, OpensFromTheToneLevels)
{
    // Level 25 is +2.5 dB (position 15), 0 is the bottom end and 40 the top end. These cover a
    // fractional value and both clamps of the knob.
    ToneLevel[3] = 25;
    ToneLevel[4] = 0;
    ToneLevel[5] = 40;
    FrmEqTone window;
    EXPECT_EQ(window.windowTitle(), "Level tone equalizer");
    for (int band : {0, 27}) {
        EXPECT_EQ(window.Text1[band].Text(), "0") << band;
        EXPECT_EQ(window.Image3[band].Top(), 1035) << band;
    }
    EXPECT_EQ(window.Text1[3].Text(), "2.5");
    EXPECT_EQ(window.Image3[3].Top(), KnobTopOf(15));
    EXPECT_EQ(window.Text1[4].Text(), "-10");
    EXPECT_EQ(window.Image3[4].Top(), 1530);
    EXPECT_EQ(window.Text1[5].Text(), "10");
    EXPECT_EQ(window.Image3[5].Top(), 540);
    // The tests below rely on this button order: index 0 Confirm, 1 Cancel, 2 Flat, 3 Save, 4
    // Load.
    const char* const captions[] = {"Confirm", "Cancel", "Flat", "Save", "Load"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(window.Command1[i].Caption(), captions[i]);
}

TEST_F(ToneLevelWindowTest, ABoxShowsTheLocalesDecimalSeparator)
{
    DecimalComma = 1;
    // Level 15 is -2.5 dB. Confirm must parse the comma text back to exactly this level.
    ToneLevel[0] = 15;
    FrmEqTone window;
    EXPECT_EQ(window.Text1[0].Text(), "-2,5");
    window.Command1[3].UserClick();  // cancelled: nothing written
    // Confirm is clicked without ShowModal, so only the stored level is checked here, not whether
    // the window closed.
    window.Command1[0].UserClick();
    EXPECT_EQ(ToneLevel[0], 15) << "read back with the comma";
}

TEST_F(ToneLevelWindowTest, DraggingStopsAtTheEndsOfTheSlotAndStoresNothing)
{
    FrmEqTone window;
    Image& knob = window.Image3[7];
    // The arguments are button 1, no shift keys, x 0, y 100. Each later move then shifts the top
    // by the new y minus that grab point of 100.
    ASSERT_TRUE(knob.UserMouseDown(1, 0, 0, 100));
    EXPECT_EQ(Dragging, True);
    EXPECT_TRUE(window.Text1[7].HasFocus());
    // 1035 + (-2000 - 100) is far above the slot, so the top clamps at 540 and the box shows +10
    // dB.
    knob.UserMouseMove(1, 0, 0, -2000);
    EXPECT_EQ(knob.Top(), 540);
    EXPECT_EQ(window.Text1[7].Text(), "10");
    // 540 + 4900 passes the bottom, so the top clamps at 1530 and the box shows -10 dB.
    knob.UserMouseMove(1, 0, 0, 5000);
    EXPECT_EQ(knob.Top(), 1530);
    EXPECT_EQ(window.Text1[7].Text(), "-10");
    // Between the steps the knob stays where the mouse left it.
    knob.UserMouseMove(1, 0, 0, 100 - 480);  // 1050: 20.6 of the travel
    // From 1530, the move of -380 - 100 = -480 gives 1050. That is (1050 - 540) × 40 / 990 ≈ 20.6,
    // and the box shows 0 dB (position 20), so the fraction is dropped.
    EXPECT_EQ(knob.Top(), 1050);
    EXPECT_EQ(window.Text1[7].Text(), "0");
    knob.UserMouseUp(1, 0, 0, 0);
    EXPECT_EQ(Dragging, False);
    knob.UserMouseMove(1, 0, 0, 900);
    EXPECT_EQ(knob.Top(), 1050) << "no drag after the button is up";
    // Dragging changes only the window's faders. The shared level stays 20 because nothing was
    // confirmed.
    EXPECT_EQ(ToneLevel[7], 20);
}

TEST_F(ToneLevelWindowTest, KeysMoveABoxByHalfADbUpToItsEnds)
{
    ToneLevel[0] = 40;
    FrmEqTone window;
    // These are the Windows virtual-key codes: 38 Up, 40 Down, 33 Page Up, 39 Right. Up, Page Up
    // and Right each raise a box by half a decibel, and Down lowers it.
    window.Text1[0].UserKeyDown(38);
    EXPECT_EQ(window.Text1[0].Text(), "10") << "Up at +10 dB changes nothing";
    window.Text1[1].UserKeyDown(40);
    EXPECT_EQ(window.Text1[1].Text(), "-0.5");
    // -0.5 dB is level 19, which is fader position 21.
    EXPECT_EQ(window.Image3[1].Top(), KnobTopOf(21));
    window.Text1[1].UserKeyDown(33);
    window.Text1[1].UserKeyDown(39);
    EXPECT_EQ(window.Text1[1].Text(), "0.5");
    window.Text1[2].UserType("7");
    EXPECT_EQ(window.Text1[2].Text(), "0") << "the boxes only show values";
    EXPECT_EQ(ToneLevel[1], 20);
}

TEST_F(ToneLevelWindowTest, ConfirmStoresTheLevelsWritesEqToneIniAndCloses)
{
    // The 60 bytes of 0xAB show which bytes Confirm overwrites and which it leaves.
    WriteBytes(folder.File("EqTone.ini"), std::vector<uint8_t>(60, 0xAB));
    ToneLevel[9] = 25;  // +2.5 dB
    const bool closed = Run([](FrmEqTone& w) {
        w.Text1[0].UserKeyDown(33);  // Page Up: +0.5 dB
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(ToneLevel[0], 21);
    EXPECT_EQ(ToneLevel[9], 25);
    const auto bytes = FileBytes(folder.File("EqTone.ini"));
    ASSERT_EQ(bytes.size(), 60u) << "written from offset 0 without cutting the file";
    // Each band is a 16-bit little-endian level at byte 2 × band. Band 0 is bytes 0–1 and band 9
    // is bytes 18–19. Byte 56 lies past the 28 bands and keeps its 0xAB.
    EXPECT_EQ(bytes[0], 21);
    EXPECT_EQ(bytes[18], 25);
    EXPECT_EQ(bytes[19], 0);
    EXPECT_EQ(bytes[2], 20);
    EXPECT_EQ(bytes[56], 0xAB);
}

TEST_F(ToneLevelWindowTest, ConfirmWritesAFreshFileOfFiftySixBytes)
{
    ToneLevel[27] = 25;
    Run([](FrmEqTone& w) { w.Command1[0].UserClick(); });
    const auto bytes = FileBytes(folder.File("EqTone.ini"));
    // With no file beforehand, 28 bands × 2 bytes = 56. Band 27's low byte is at 54.
    ASSERT_EQ(bytes.size(), 56u);
    EXPECT_EQ(bytes[54], 25);
    EXPECT_EQ(bytes[0], 20);
}

TEST_F(ToneLevelWindowTest, AnUnwritableEqToneIniIsReportedAndTheWindowStaysOpen)
{
    // A folder at the file's path makes the write fail.
    fs::create_directory(folder.File("EqTone.ini"));
    const bool closed = Run([](FrmEqTone& w) {
        w.Text1[0].UserKeyDown(33);
        w.Command1[0].UserClick();
    });
    EXPECT_FALSE(closed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " No se pudo guardar EqTone.ini");
    EXPECT_EQ(services.messages[0].title, " Error");
    // The window stays open after the error, yet the confirmed level is already stored.
    EXPECT_EQ(ToneLevel[0], 21) << "the levels are taken before the file is written";
}

TEST_F(ToneLevelWindowTest, FlatThenCancelKeepsTheFlatLevelsButNotTheFile)
{
    WriteBytes(folder.File("EqTone.ini"), std::vector<uint8_t>(56, 30));
    // These two off-flat levels must come back as 20 after Flat, even though Cancel follows it.
    ToneLevel[2] = 35;
    ToneLevel[6] = 3;
    const bool closed = Run([](FrmEqTone& w) {
        w.Command1[2].UserClick();
        for (int band = 0; band < 28; ++band) {
            EXPECT_EQ(w.Text1[band].Text(), "0");
            EXPECT_EQ(w.Image3[band].Top(), 1035);
        }
        w.Command1[1].UserClick();
    });
    EXPECT_TRUE(closed);
    for (int16_t level : ToneLevel) EXPECT_EQ(level, 20);
    // Cancel leaves EqTone.ini untouched, so the old 56 bytes of 30 remain.
    EXPECT_EQ(FileBytes(folder.File("EqTone.ini")), std::vector<uint8_t>(56, 30));
}

TEST_F(ToneLevelWindowTest, SaveWritesFaderPositionsWithTheirDialog)
{
    ToneLevel[0] = 25;  // +2.5 dB: position 15
    ToneLevel[1] = 0;   // -10 dB: position 40
    const std::string path = folder.File("room.lte");
    // The scripted dialog answers with this path.
    services.paths.push_back(path);
    FrmEqTone window;
    window.Command1[3].UserClick();

    ASSERT_EQ(services.fileDialogs.size(), 1u);
    EXPECT_TRUE(services.fileDialogs[0].save);
    EXPECT_EQ(services.fileDialogs[0].request.filter, "Level tone equalizer (*.lte)|*.lte");
    // The dialog starts in the preset folder under the app folder, which SetUp set to the temp
    // folder.
    EXPECT_EQ(services.fileDialogs[0].request.initialFolder, folder.File("preset"));
    const auto bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 56u);
    // A .lte file holds fader positions, 40 minus the level, not levels. Level 25 gives 15, level
    // 0 gives 40, and band 2's level 20 gives 20 at byte 4.
    EXPECT_EQ(bytes[0], 15);
    EXPECT_EQ(bytes[2], 40);
    EXPECT_EQ(bytes[4], 20);
    // Saving does not change the shared levels.
    EXPECT_EQ(ToneLevel[0], 25);
}

TEST_F(ToneLevelWindowTest, AFailedSaveIsReported)
{
    // A folder at the chosen path makes the save fail.
    fs::create_directory(folder.File("taken.lte"));
    services.paths.push_back(folder.File("taken.lte"));
    FrmEqTone window;
    window.Command1[3].UserClick();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " No se pudo guardar taken.lte");
}

TEST_F(ToneLevelWindowTest, LoadShowsTheFileInTheFadersOnlyHoldingItsValuesToTheSlot)
{
    const std::string path = folder.File("room.lte");
    // Read as positions: 0 gives +10 dB. 50 is clamped to 40, giving -10 dB. 15 gives +2.5 dB.
    // 0xFFFF is taken as -1 and clamped to 0, giving +10 dB. 30 gives level 10, which is -5 dB.
    WriteBytes(path, {0, 0, 50, 0, 15, 0, 0xFF, 0xFF, 30});  // band 4 half present: 30
    services.paths.push_back(path);
    const bool closed = Run([](FrmEqTone& w) {
        w.Command1[4].UserClick();
        EXPECT_EQ(w.Text1[0].Text(), "10");
        EXPECT_EQ(w.Image3[0].Top(), 540);
        EXPECT_EQ(w.Text1[1].Text(), "-10");
        EXPECT_EQ(w.Image3[1].Top(), 1530);
        EXPECT_EQ(w.Text1[2].Text(), "2.5");
        EXPECT_EQ(w.Text1[3].Text(), "10");
        EXPECT_EQ(w.Text1[4].Text(), "-5");
        EXPECT_EQ(w.Text1[5].Text(), "10") << "beyond the end of the file: 0";
        EXPECT_EQ(ToneLevel[1], 20) << "not before Confirm";
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    // Confirm converts the shown positions back to levels: 0 gives 40, 40 gives 0, and 15 gives
    // 25.
    EXPECT_EQ(ToneLevel[0], 40);
    EXPECT_EQ(ToneLevel[1], 0);
    EXPECT_EQ(ToneLevel[2], 25);
}

TEST_F(ToneLevelWindowTest, LoadingAMissingFileSaysSoAndChangesNothing)
{
    services.paths.push_back(folder.File("gone.lte"));
    FrmEqTone window;
    window.Command1[4].UserClick();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " File not found. Try again.");
    EXPECT_EQ(services.messages[0].buttons, vbExclamation);
    EXPECT_EQ(services.messages[0].title, " Error");
    // The mouse pointer is back to normal after the error.
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
    EXPECT_EQ(window.Text1[0].Text(), "0");

    // No path is queued, so the dialog returns nothing and no second message appears.
    window.Command1[4].UserClick();  // cancelled
    EXPECT_EQ(services.messages.size(), 1u);
}

// A chosen file that is there but cannot be read (a folder, a pipe) says so and changes nothing.
TEST_F(ToneLevelWindowTest, LoadingAnUnreadableFileSaysSoAndChangesNothing)
{
    fs::create_directory(folder.File("folder.lte"));
    ASSERT_TRUE(MakePipe(folder.File("pipe.lte")));
    FrmEqTone window;
    // The same window is reused across both passes. The second pass therefore also shows that the
    // first failure left band 0 at 0 dB.
    for (const char* name : {"folder.lte", "pipe.lte"}) {
        SCOPED_TRACE(name);
        // The message list is cleared on each pass so each file's single message is counted alone.
        services.messages.clear();
        services.paths.push_back(folder.File(name));
        {
            // The watch on the path lasts only for the Load click. It ends before the messages are
            // checked.
            PipeWatch watch(folder.File(name));
            window.Command1[4].UserClick();
            EXPECT_FALSE(watch.Met()) << "held by the pipe";
        }
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, std::string(" No se pudo leer ") + name);
        EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbExclamation);
        EXPECT_EQ(services.messages[0].title, " Error");
        EXPECT_EQ(services.PointerOf(&window), vbDefault);
        EXPECT_EQ(window.Text1[0].Text(), "0");
    }
}

}  // namespace
