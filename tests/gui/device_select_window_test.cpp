// The device-selection window and the device-naming window, with their files
// in a temporary application folder.
#include <gtest/gtest.h>

#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/state.h"
#include "link/device_select.h"
#include "link/qt/FrmNameDevice.h"
#include "link/qt/FrmSelect.h"
#include "support/qt/cut_texts.h"
#include "support/qt/scripted_services.h"
#include "ui/twips.h"

namespace {

namespace fs = std::filesystem;

// Each test runs offline with a fresh temporary folder as the application folder, so the window's
// init.cfg and TenDev.cfg land there; shared state is reset before and after, and the folder is
// removed at the end.
class DeviceSelectWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        std::string pattern = (fs::temp_directory_path() / "device-select-window-XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place and returns null on failure; the ASSERT
        // ends SetUp so no test runs without a folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        AppFolder = folder;
        Offline = True;
        // Set so the first test can see that opening the window clears it.
        ReportLinkErrors = True;
    }
    void TearDown() override
    {
        ResetSharedState();
        fs::remove_all(folder);
    }
    std::vector<uint8_t> FileBytes(const char* name) const
    {
        // A file that is empty or cannot be opened gives an empty vector.
        std::ifstream file(fs::path(folder) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const char* name, const std::vector<uint8_t>& bytes) const
    {
        // The temporary stream creates or truncates the file and closes it at the end of the
        // statement, so the window reads the whole contents.
        std::ofstream(fs::path(folder) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Records each message box shown, hands out queued answers and file paths, and counts program
    // ends.
    ScriptedServices services;
    std::string folder;
};

TEST_F(DeviceSelectWindowTest, MissingFilesShowIdentifier1AndNoPort)
{
    FrmSelect window;
    EXPECT_EQ(window.windowTitle(), "Select");
    EXPECT_EQ(ReportLinkErrors, False);
    for (int i = 0; i < 20; ++i) {
        // All 20 positions fall back to identifier 1 when TenDev.cfg is missing.
        EXPECT_EQ(window.Combo3[i].ListIndex(), 1) << i;
        EXPECT_EQ(DeviceIds[i], 1);
        // Index equals identifier: entries 0 to 32, as selecting 32 later stores 32.
        EXPECT_EQ(window.Combo3[i].ListCount(), 33);
    }
    EXPECT_EQ(window.Label1[19].Caption(), "Device20 with ID:");
    EXPECT_EQ(window.Combo1.Text(), "NONE");
    EXPECT_EQ(window.Combo1.List(32), "COM 32");
    // The port is two bytes, low byte first (COM 5 is {5, 0}); NONE is stored as 0.
    EXPECT_EQ(FileBytes("init.cfg"), (std::vector<uint8_t>{0, 0})) << "the port choice is written back";
    EXPECT_TRUE(FileBytes("TenDev.cfg").empty()) << "created empty by the read, written only by >>";
    EXPECT_TRUE(window.Option2[0].Value());
    EXPECT_FALSE(window.Option2[1].Enabled());
    EXPECT_TRUE(window.Option1[0].Value());
    EXPECT_FALSE(window.Frame1.Enabled());
    EXPECT_FALSE(window.Frame2.Enabled());
    // 2805 twips is also the width for connection options 0 and 3 below.
    EXPECT_EQ(window.width(), TwipsToPixels(2805));
}

// Every label and option reads whole on one line of its place.
TEST_F(DeviceSelectWindowTest, EveryTextFitsItsPlace)
{
    FrmSelect window;
    // Both helpers list texts that do not fit, so an empty list means none is cut.
    EXPECT_EQ(CutLabels(window), std::vector<std::string>{});
    EXPECT_EQ(CutBoxTexts(window), std::vector<std::string>{});
}

TEST_F(DeviceSelectWindowTest, FileValuesAreShownAndOutOfRangeOnesTakeTheFirstEntry)
{
    // Position i is a little-endian 16-bit value at byte 2 * i; ids[2] is position 1, and ids[4]
    // with ids[5] make -1 at position 2.
    std::vector<uint8_t> ids(66, 0);
    ids[0] = 7;
    ids[2] = 40;    // no such identifier
    ids[4] = 0xFF;  // -1
    ids[5] = 0xFF;
    WriteFile("TenDev.cfg", ids);
    WriteFile("init.cfg", {5, 0});
    {
        // The block destroys this window before init.cfg is rewritten for the second one.
        FrmSelect window;
        EXPECT_EQ(window.Combo3[0].ListIndex(), 7);
        EXPECT_EQ(window.Combo3[1].ListIndex(), 1);
        EXPECT_EQ(window.Combo3[2].ListIndex(), 1);
        EXPECT_EQ(window.Combo1.Text(), "COM 5");
        EXPECT_EQ(ComPortNumber, 5);
    }
    // 99 is past COM 32, the last entry, so NONE is shown and 0 is written back.
    WriteFile("init.cfg", {99, 0});
    FrmSelect window;
    EXPECT_EQ(window.Combo1.Text(), "NONE");
    EXPECT_EQ(FileBytes("init.cfg"), (std::vector<uint8_t>{0, 0}));
}

TEST_F(DeviceSelectWindowTest, ChoicesOfPortConnectionAndIdentifier)
{
    FrmSelect window;
    window.Combo1.UserSelect(12);
    EXPECT_EQ(FileBytes("init.cfg"), (std::vector<uint8_t>{12, 0}));
    // Entry 0 is refused and the box goes back to 1.
    window.Combo3[4].UserSelect(0);
    EXPECT_EQ(window.Combo3[4].ListIndex(), 1) << "0 selects 1";
    window.Combo3[4].UserSelect(32);
    EXPECT_EQ(DeviceIds[4], 32);

    const struct {
        int option;
        double width;
        bool idSelect;
    } connections[] = {{2, 5190, false}, {1, 7600, false}, {3, 2805, false}, {0, 2805, true}};
    for (const auto& c : connections) {
        window.Option1[c.option].SetValue(true);
        EXPECT_EQ(window.width(), TwipsToPixels(c.width)) << c.option;
        EXPECT_EQ(window.Frame2.Enabled(), c.idSelect) << c.option;
        EXPECT_EQ(window.Combo2.Enabled(), c.idSelect) << c.option;
    }
}

TEST_F(DeviceSelectWindowTest, ConfirmChecksTheIdentifiersOfTheChosenConnection)
{
    bool closed = false;
    // The script runs while ShowModal holds the window up; closed records whether it closed.
    ScriptNextWindow<FrmSelect>(
        services,
        [&closed](FrmSelect& w) {
            for (int i = 0; i < 20; ++i) w.Combo3[i].UserSelect(i + 1);
            // The only duplicate is positions 10 and 11, both 30.
            w.Combo3[10].UserSelect(30);
            w.Combo3[11].UserSelect(30);
            w.Option1[2].SetValue(true);  // up to 10: positions 10 and 11 do not count
            w.Option1[1].SetValue(true);  // up to 20: they do
            // Under option 1 the duplicate counts, so this click shows the error and leaves the
            // window open.
            w.Command1[0].UserClick();
            EXPECT_FALSE(closed);
            w.Option1[2].SetValue(true);
            w.Command1[0].UserClick();
        },
        &closed);
    FrmSelect window;
    ShowModal(window);

    EXPECT_TRUE(closed);
    ASSERT_EQ(services.messages.size(), 1u) << "no leave question after >>";
    EXPECT_EQ(services.messages[0].text, "All ID must be different!");
    EXPECT_EQ(services.messages[0].title, "");
    EXPECT_EQ(services.messages[0].buttons, vbCritical);
    const auto bytes = FileBytes("TenDev.cfg");
    // All 66 bytes are saved, including positions the chosen connection ignores.
    ASSERT_EQ(bytes.size(), 66u);
    EXPECT_EQ(bytes[0], 1);
    // Position 9 holds 10 from the loop above (i + 1).
    EXPECT_EQ(bytes[2 * 9], 10);
    EXPECT_EQ(bytes[2 * 10], 30);
    EXPECT_EQ(bytes[2 * 11], 30);
    EXPECT_EQ(services.endCount, 0);
}

TEST_F(DeviceSelectWindowTest, ExitAsksAndYesEndsTheProgram)
{
    FrmSelect window;
    // Answers are used in order: No for the first click, Yes for the second.
    services.answers = {vbNo, vbYes};
    window.Command1[1].UserClick();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "               Are you sure ? ");
    EXPECT_EQ(services.messages[0].title, "Exit");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_EQ(services.endCount, 0);
    window.Command1[1].UserClick();
    EXPECT_EQ(services.endCount, 1);

    // Closing the window any other way asks the same.
    services.answers = {vbNo};
    // Closing asks the question; No makes close() fail and the window stays up. The count is 3
    // because both Exit clicks asked.
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_EQ(services.messages.size(), 3u);
    EXPECT_TRUE(window.isVisible());
    services.answers = {vbYes};
    // reject() asks too, and Yes ends the program a second time.
    window.reject();
    EXPECT_EQ(services.endCount, 2);
}

// Folders stand in the files' places: the port record, written at the opening and at each choice
// of port, is reported once each time the window opens; the identifiers once at ">>", which still
// closes the window.
TEST_F(DeviceSelectWindowTest, FilesThatCannotBeSavedAreReported)
{
    // Folders with the files' names make every write of these files fail.
    fs::create_directory(fs::path(folder) / "init.cfg");
    fs::create_directory(fs::path(folder) / "TenDev.cfg");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        services.messages.clear();
        FrmSelect window;
        window.Combo1.UserSelect(3);
        window.Combo1.UserSelect(4);
        // The port number is taken even though it could not be saved.
        EXPECT_EQ(ComPortNumber, 4);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, " No se pudo guardar init.cfg");
        EXPECT_EQ(services.messages[0].title, " Error");
        EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbExclamation);
    }

    bool closed = false;
    services.messages.clear();
    ScriptNextWindow<FrmSelect>(services, [](FrmSelect& w) { w.Command1[0].UserClick(); }, &closed);
    FrmSelect window;
    ShowModal(window);
    EXPECT_TRUE(closed);
    // Message 0 is the init.cfg failure from opening; message 1 is the identifier save.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, " No se pudo guardar TenDev.cfg");
    EXPECT_EQ(services.messages[1].title, " Error");
    EXPECT_TRUE(fs::is_directory(fs::path(folder) / "TenDev.cfg"));
    EXPECT_EQ(services.endCount, 0);
}

TEST_F(DeviceSelectWindowTest, TheNamingWindowShowsAndPadsTheUnitsName)
{
    DeviceNames[0] = "Stage left";
    bool closed = false;
    ScriptNextWindow<FrmNameDevice>(
        services,
        [](FrmNameDevice& w) {
            EXPECT_EQ(w.Text1.Text(), "Stage left");
            w.Text1.SetText("");
            w.Text1.UserType("FOH rack number seven");
            // Typing stops at 16 characters, so " seven" is cut.
            EXPECT_EQ(w.Text1.Text(), "FOH rack number ");
            w.Text1.SetText("FOH");
            w.Command1[0].UserClick();
        },
        &closed);
    FrmNameDevice window;
    ShowModal(window);
    EXPECT_TRUE(closed);
    EXPECT_EQ(window.windowTitle(), "Name Device");
    // A short name is padded with spaces to 16 characters.
    EXPECT_EQ(DeviceNames[0], "FOH             ");
    EXPECT_EQ(services.PointerOf(&window), vbDefault);
}

}  // namespace
