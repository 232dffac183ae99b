// What the user is told when a chosen file cannot be saved or read, and what is left on disk: a
// list saved over an old one on a full disk, a new whole-unit file on a full disk, and a
// tone-level file that is a link going nowhere.
#include "analyser/qt/FrmEqTone.h"
#include "outputs/qt/device_preset_files.h"
#include "presets/qt/FrmCreaList.h"

#include "analyser/tone_level.h"
#include "app/state.h"
#include "presets/bank_cache.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/qt/file_error_box.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every name in the folder, hidden ones included, sorted.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FileFailuresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder = folder.Path();
        Offline = True;
        for (const char* sub : {"preset", "SpeakerPreset"}) fs::create_directory(folder.File(sub));
    }

    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"file-failures"};
};

// The factory speaker list (9600 bytes) saved over a list of 2000 bytes, with room for 4096: the
// old list stays whole and the user is told.
TEST_F(FileFailuresTest, AListSavedOnAFullDiskKeepsTheOldList)
{
    for (int n = 0; n < 200; ++n) FactorySpeakerCache[n].Bytes.fill(static_cast<uint8_t>(n + 1));
    const std::string path = folder.File("preset/old.spf");
    std::vector<uint8_t> old(2000);
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>(i * 7);
    WriteBytes(path, old);
    FrmCreaList window;
    services.paths.push_back(path);
    {
        FileSizeLimit full(4096);
        ASSERT_TRUE(full.Set());
        ASSERT_TRUE(window.Command1[2].UserClick());
    }
    // The save dialog first asks before replacing the list (answered Yes), then the save fails.
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages.front().title, "Save As");
    services.messages.erase(services.messages.begin());
    ExpectOneFileErrorBox(services, " No se pudo guardar old.spf");
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(Names(folder.File("preset")), std::vector<std::string>{"old.spf"});

    // With room again the same save goes through whole, with only the replace question.
    services.messages.clear();
    services.paths.push_back(path);
    ASSERT_TRUE(window.Command1[2].UserClick());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Save As");
    EXPECT_EQ(fs::file_size(path), 9600u);
    EXPECT_EQ(Names(folder.File("preset")), std::vector<std::string>{"old.spf"});
}

TEST_F(FileFailuresTest, ANewWholeUnitFileOnAFullDiskLeavesNoFile)
{
    services.paths.push_back(folder.File("preset/Show.TRV"));
    {
        FileSizeLimit full(0);
        ASSERT_TRUE(full.Set());
        SaveDevicePresetFile();
    }
    ExpectOneFileErrorBox(services, " No se pudo guardar Show.TRV");
    EXPECT_TRUE(fs::is_empty(folder.File("preset"))) << "not even an empty file";
}

// Only a name with nothing at all behind it is "not found"; a link loop or a link to nowhere is
// there but cannot be read.
TEST_F(FileFailuresTest, ALinkThatLeadsNowhereIsAFileThatCannotBeRead)
{
    fs::create_symlink("loop-b.lte", folder.File("preset/loop-a.lte"));
    fs::create_symlink("loop-a.lte", folder.File("preset/loop-b.lte"));
    fs::create_symlink("gone.lte", folder.File("preset/dangling.lte"));
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"loop-a.lte", " No se pudo leer loop-a.lte"},
        {"dangling.lte", " No se pudo leer dangling.lte"},
        {"gone.lte", " File not found. Try again."},
    };
    FrmEqTone window;
    const std::string shown = window.Text1[0].Text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        services.paths.push_back(folder.File(std::string("preset/") + c.name));
        ASSERT_TRUE(window.Command1[4].UserClick());
        ExpectOneFileErrorBox(services, c.text);
        EXPECT_EQ(services.PointerOf(&window), vbDefault);
        EXPECT_EQ(window.Text1[0].Text(), shown) << "the faders stay";
    }
    EXPECT_FALSE(fs::exists(folder.File("preset/gone.lte"))) << "nothing created";
}

}  // namespace
