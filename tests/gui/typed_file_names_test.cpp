// A name typed in the program and proposed as a file name: the dialogs are offered a name of the
// folder they open (no separator in it), the file keeps the name as typed, and a save that fails
// names the file it tried. The preset windows run here with the program's own file dialog,
// accepted as proposed, as the user does with "Guardar" and Enter.
#include "presets/qt/FrmCreaListUser.h"
#include "presets/qt/FrmPowerAmpPreset.h"
#include "presets/qt/FrmSpeakerPreset.h"

#include "app/image.h"
#include "app/state.h"
#include "link/unit_state.h"
#include "support/file_bytes.h"
#include "support/preset_bytes.h"
#include "support/qt/modal_driver.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"
#include "ui/services.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const SpeakerFilter = "file speaker preset (*.fsp)|*.fsp";

// The names offered to the dialogs, each a name in their folder that the dialog reads as nothing
// else: a separator, either way round, becomes "-", a double quote (which the dialog reads as
// quoting a list of names) two single ones, a leading "~" (a home folder) "-"; a name that would
// mean the folder itself or its parent offers nothing.
TEST(ProposedFileName, HoldsNoSeparatorAndNamesNoFolder)
{
    const struct {
        const char* typed;
        const char* proposed;
    } cases[] = {
        {"AC/DC Sub", "AC-DC Sub"},
        {"In\\Out", "In-Out"},
        {"/Sub/", "-Sub-"},
        {"a//b\\\\c", "a--b--c"},
        {"../Top", "..-Top"},
        {"A\xF1" "o/2", "A\xC3\xB1" "o-2"},
        {"Bafle v1.2", "Bafle v1.2"},
        {".", ""},
        {"..", ""},
        {"...", "..."},
        {".Sub", ".Sub"},
        {"/", "-"},
        {"15\" Sub", "15'' Sub"},
        {"\"A\" \"B\"", "''A'' ''B''"},
        {"~", "-"},
        {"~root", "-root"},
        {"~/Sub", "--Sub"},
        {"Sub~1", "Sub~1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedServices services;
        ShowSaveDialog({SpeakerFilter, "/data/SpeakerPreset", c.typed, ""});
        ShowOpenDialog({SpeakerFilter, "/data/SpeakerPreset", c.typed, ""});
        ASSERT_EQ(services.fileDialogs.size(), 2u);
        EXPECT_EQ(services.fileDialogs[0].request.fileName, c.proposed);
        EXPECT_EQ(services.fileDialogs[1].request.fileName, c.proposed);
        EXPECT_EQ(services.fileDialogs[0].request.initialFolder, "/data/SpeakerPreset");
    }
}

class TypedNameSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ASSERT_TRUE(LoadFactoryImage(0));
        AppFolder = folder.Path();
        fs::create_directory(folder.File("SpeakerPreset"));
        fs::create_directory(folder.File("PowerAmpPreset"));
        PresetChannel = 4;
        DeviceImages[0].ParamBlock[457] = 0;
        DeviceImages[0].ParamBlock[458] = 0;
        DeviceImages[0].ParamBlock[184 + 40 * 2 + 22] = 0;
    }
    void TearDown() override { ResetSharedState(); }

    // The names in a folder of the application folder.
    std::vector<std::string> Names(const std::string& subfolder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.File(subfolder)))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TempFolder folder{"typed-names"};
};

// Each name is saved in the preset folder under the name proposed, the dialog accepted as it
// stands; the file keeps the name as typed.
TEST_F(TypedNameSaveTest, SpeakerPresetsAreSavedInThePresetFolderUnderTheNameProposed)
{
    const struct {
        const char* typed;
        const char* file;
    } cases[] = {
        {"AC/DC Sub", "AC-DC Sub.fsp"},
        {"15\" Sub", "15'' Sub.fsp"},
        {"~root", "-root.fsp"},
        {"~", "-.fsp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fs::remove_all(folder.File("SpeakerPreset"));
        fs::create_directory(folder.File("SpeakerPreset"));
        ModalDriver driver;
        FrmSpeakerPreset window;
        window.Text1.UserType(c.typed);
        bool closed = false;
        QObject::connect(&window, &QDialog::finished, [&closed] { closed = true; });
        ASSERT_TRUE(window.Command1[0].UserClick());

        EXPECT_EQ(driver.boxes, std::vector<std::string>{});
        EXPECT_TRUE(closed);
        EXPECT_EQ(Names("SpeakerPreset"), std::vector<std::string>{c.file});
        EXPECT_EQ(FileBytes(folder.File(std::string("SpeakerPreset/") + c.file)), FactorySpeakerFile(c.typed, 0))
            << "the name inside as typed";
    }
}

TEST_F(TypedNameSaveTest, ASpeakerPresetNamedWithASlashShowsInTheUserListUnderItsName)
{
    ModalDriver driver;
    FrmSpeakerPreset window;
    window.Text1.UserType("AC/DC Sub");
    ASSERT_TRUE(window.Command1[0].UserClick());
    EXPECT_EQ(driver.acceptedNames, std::vector<std::string>{"AC-DC Sub"});

    // Loaded into "Preset Usuario", the preset shows the name it was given.
    FrmCreaListUser lists;
    ASSERT_EQ(lists.File1.ListCount(), 1);
    EXPECT_EQ(static_cast<const QListWidget*>(lists.File1.Widget())->item(0)->text(), QStringLiteral("AC-DC Sub.fsp"));
    ASSERT_TRUE(lists.List1.UserSelect(3));
    ASSERT_TRUE(lists.File1.UserDblClick(0));
    EXPECT_EQ(lists.List1.List(3), "204 - AC/DC Sub      ");
    EXPECT_EQ(driver.boxes, std::vector<std::string>{});
}

TEST_F(TypedNameSaveTest, AnAmpPresetNamedWithABackslashIsSavedInThePresetFolderUnderItsName)
{
    ModalDriver driver;
    FrmPowerAmpPreset window;
    window.Text1.UserType("Rack 1\\2");
    ASSERT_TRUE(window.Command1[0].UserClick());

    EXPECT_EQ(driver.boxes, std::vector<std::string>{});
    EXPECT_TRUE(window.PresetSaved);
    EXPECT_EQ(Names("PowerAmpPreset"), std::vector<std::string>{"Rack 1-2.fpa"});
    const std::vector<uint8_t> bytes = FileBytes(folder.File("PowerAmpPreset/Rack 1-2.fpa"));
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 16), "Rack 1\\2       ");
}

// The file tried cannot be written (a folder has its name): the box names that file, and the
// window stays open with nothing written.
TEST_F(TypedNameSaveTest, AFailedSaveNamesTheFileItTried)
{
    fs::create_directory(folder.File("SpeakerPreset/AC-DC Sub.fsp"));
    ModalDriver driver;
    FrmSpeakerPreset window;
    window.Text1.UserType("AC/DC Sub");
    ASSERT_TRUE(window.Command1[0].UserClick());

    EXPECT_EQ(driver.boxes, std::vector<std::string>{" No se pudo guardar AC-DC Sub.fsp"});
    EXPECT_FALSE(window.PresetSaved);
    EXPECT_TRUE(fs::is_directory(folder.File("SpeakerPreset/AC-DC Sub.fsp")));
    EXPECT_EQ(Names("SpeakerPreset"), std::vector<std::string>{"AC-DC Sub.fsp"});
}

}  // namespace
