// What the user is told when a chosen file cannot be saved or read, and what is left on disk: a
// tone-level file that is a link going nowhere.
#include "analyser/qt/FrmEqTone.h"

#include "analyser/tone_level.h"
#include "app/state.h"
#include "support/qt/file_error_box.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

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
