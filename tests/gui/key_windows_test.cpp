// The user-key window and the key-change window, offline: entry, the wrong
// key, the service access code and its setting, and the offline toggles.
#include <gtest/gtest.h>

#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/image.h"
#include "app/state.h"
#include "link/qt/FrmNewPassword.h"
#include "link/qt/FrmPassword.h"
#include "link/service_code.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"
#include "ui/color.h"

namespace {

namespace fs = std::filesystem;

// Reaches `value` by user presses only, one step at a time, so going from 0 to 99 takes 99 presses
// up. If a press is refused, the ASSERT leaves this helper at once, and the failure is recorded.
void Enter(UpDown& number, int value)
{
    while (number.Value() < value) ASSERT_TRUE(number.UserUp());
    while (number.Value() > value) ASSERT_TRUE(number.UserDown());
}

void EnterCode(FrmPassword& w, ServiceCode code)
{
    // The three parts of the code go into the three up-downs in order.
    for (int i = 0; i < 3; ++i) Enter(w.UpDown1[i], code[i]);
}

class KeyWindowsTest : public ::testing::Test {
protected:
    // Every test starts from reset shared state, with a fresh temporary folder as AppFolder so a
    // service-code file can be written there. It runs offline, with a factory image for unit 0
    // whose user key is the default one.
    void SetUp() override
    {
        ResetSharedState();
        std::string pattern = (fs::temp_directory_path() / "key-windows-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside the buffer itself, which is why it writes through
        // `pattern.data()` and the result is copied only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        AppFolder = folder;
        Offline = True;
        ASSERT_TRUE(LoadFactoryImage(0));
        for (int i = 0; i < 3; ++i) DeviceImages[0].SysBlock[SysUserKey + i] = DefaultUserKey[i];
        slot = std::make_unique<PanelSlot>();
        panel = &slot->Window();
        // Frame29 starts hidden, so seeing it later shows the service code took effect.
        panel->Frame29.SetVisible(false);
    }
    void TearDown() override
    {
        // The panel is destroyed first, then the shared state is reset, and the folder is removed
        // last.
        slot.reset();
        ResetSharedState();
        fs::remove_all(folder);
    }

    // Opens the key window with `script` as its modal loop; whether it closed.
    bool RunPassword(const std::function<void(FrmPassword&)>& script)
    {
        // `closed` reports whether the scripted window closed. ShowModal runs `script` as the
        // window's loop and returns once it ends.
        bool closed = false;
        ScriptNextWindow<FrmPassword>(services, script, &closed);
        FrmPassword window(panel);
        ShowModal(window);
        return closed;
    }

    ScriptedServices services;
    std::string folder;
    std::unique_ptr<PanelSlot> slot;
    FrmCtrl* panel = nullptr;
};

TEST_F(KeyWindowsTest, TheWindowsOpenAtZeroAndTheLabelsFollowTheUpDowns)
{
    FrmPassword key(panel);
    EXPECT_EQ(key.windowTitle(), "Clave de usuario");
    EXPECT_EQ(key.Frame1.Caption(), "Clave de usuario");
    EXPECT_EQ(key.Command1[0].Caption(), "Aceptar");
    EXPECT_EQ(key.Command1[1].Caption(), "Salir");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(key.UpDown1[i].Value(), 0);
        EXPECT_EQ(key.Label2[i].Caption(), "0");
    }
    Enter(key.UpDown1[1], 99);
    key.UpDown1[1].UserUp();
    EXPECT_EQ(key.UpDown1[1].Value(), 99) << "99 is the top";
    EXPECT_EQ(key.Label2[1].Caption(), "99");
    key.UpDown1[1].UserDown();
    EXPECT_EQ(key.Label2[1].Caption(), "98");

    FrmNewPassword change(panel);
    EXPECT_EQ(change.windowTitle(), "Nueva clave de usuario");
    EXPECT_EQ(change.Frame2.Caption(), "Nueva clave de usuario");
    EXPECT_EQ(change.Command1[1].Caption(), "Cancelar");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(change.Label2[i].Caption(), "0");
    Enter(change.UpDown1[5], 7);
    EXPECT_EQ(change.Label2[5].Caption(), "7");
    EXPECT_EQ(change.Label2[2].Caption(), "0");
}

TEST_F(KeyWindowsTest, TheServiceCodeShowsAndHidesTheServicePanel)
{
    // The same code entered twice toggles: the first time turns service mode on and shows Frame29,
    // the second turns it off and hides it.
    for (int16_t expected : {True, False}) {
        const bool closed = RunPassword([](FrmPassword& w) {
            EnterCode(w, DefaultServiceCode);
            w.Command1[0].UserClick();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(ServiceMode, expected);
        EXPECT_EQ(panel->Frame29.Visible(), expected == True);
    }
    // Nothing was reported, and the key lock stayed off both in the record and in the image's
    // system block.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(DeviceRecords[0].KeyLocked, 0.0);
    EXPECT_EQ(DeviceImages[0].SysBlock[SysKeyLock], 0);
}

TEST_F(KeyWindowsTest, TheSettingFileReplacesTheDefaultServiceCode)
{
    // With this file in AppFolder, the default code counts as a wrong key and the window stays
    // open. The second attempt, 5 6 7, is accepted.
    std::ofstream(fs::path(folder) / ServiceCodeFileName) << "5 6 7\n";
    bool closed = RunPassword([](FrmPassword& w) {
        EnterCode(w, DefaultServiceCode);
        w.Command1[0].UserClick();
        EnterCode(w, {5, 6, 7});
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Clave de usuario\r\nIncorrecta");
    EXPECT_EQ(ServiceMode, True);
    EXPECT_TRUE(panel->Frame29.Visible());
}

TEST_F(KeyWindowsTest, AUnitKeyEqualToTheServiceCodeTogglesTheKeyLock)
{
    // The unit's key equals the service code, and the test expects the key match to win: the key
    // lock is toggled and service mode stays off.
    for (int i = 0; i < 3; ++i) DeviceRecords[0].UserKey[i] = DefaultServiceCode[i];
    const bool closed = RunPassword([](FrmPassword& w) {
        EnterCode(w, DefaultServiceCode);
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(ServiceMode, False);
    EXPECT_FALSE(panel->Frame29.Visible());
    EXPECT_EQ(DeviceRecords[0].KeyLocked, 1.0);
}

TEST_F(KeyWindowsTest, OfflineTheKeyLockChangesLocallyAndTheSideMenuFollows)
{
    // The key parts round to 12, 34 and 56, so the code entered below matches.
    DeviceRecords[0].UserKey = {12.4, 33.6, 56.0};  // taken to the nearest whole number
    const bool closed = RunPassword([](FrmPassword& w) {
        EnterCode(w, {12, 34, 56});
        w.Command1[0].UserClick();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(DeviceRecords[0].KeyLocked, 1.0);
    // Offline, the lock goes into both the record and the image. The side menu then takes the
    // key-lock state: item 8 is red and usable, item 7 is disabled, and page 8 is disabled.
    EXPECT_EQ(DeviceImages[0].SysBlock[SysKeyLock], 1);
    EXPECT_EQ(panel->Label20[8].ForeColor(), RGB(255, 0, 0));
    EXPECT_FALSE(panel->Label20[7].Enabled());
    EXPECT_TRUE(panel->Label20[8].Enabled());
    EXPECT_FALSE(panel->Frame230[8].Enabled());
}

TEST_F(KeyWindowsTest, LeavingTheWindowsChangesNothing)
{
    // A copy of the image's bytes, compared after both windows have been left by their second
    // button.
    const auto image = ImageBytes(DeviceImages[0]);
    bool closed = RunPassword([](FrmPassword& w) {
        // The code typed matches the unit's key that is checked at the end, so only leaving with
        // Salir keeps the lock from toggling.
        EnterCode(w, {12, 34, 56});
        w.Command1[1].UserClick();
    });
    EXPECT_TRUE(closed);

    closed = false;
    ScriptNextWindow<FrmNewPassword>(
        services,
        [](FrmNewPassword& w) {
            // A new key is entered in full and then dropped with Cancelar.
            for (int i = 0; i < 3; ++i) Enter(w.UpDown1[i], DefaultUserKey[i]);
            Enter(w.UpDown1[3], 1);
            w.Command1[1].UserClick();
        },
        &closed);
    FrmNewPassword change(panel);
    ShowModal(change);
    EXPECT_TRUE(closed);

    EXPECT_EQ(ImageBytes(DeviceImages[0]), image);
    EXPECT_EQ(DeviceRecords[0].KeyLocked, 0.0);
    EXPECT_EQ(DeviceRecords[0].UserKey, (std::array<double, 3>{12, 34, 56}));
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
