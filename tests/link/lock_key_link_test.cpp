// The panel lock, the user-key lock, the key change and the service mode
// against the simulated unit over a pseudo-terminal.
#include <gtest/gtest.h>

#include <QDialog>

#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/FrmNewPassword.h"
#include "link/qt/FrmPassword.h"
#include "link/qt/panel_lock.h"
#include "link/service_code.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/indicators.h"
#include "sim/sim_unit.h"
#include "support/qt/linked_unit.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"
#include "ui/color.h"

namespace {

// Expected indicator colours: Label20 items turn Red while their lock is set and Grey once it is
// lifted.
constexpr uint32_t Red = RGB(255, 0, 0);
constexpr uint32_t Grey = RGB(224, 224, 224);
// The key the simulated unit is given. SetUp also copies it into unit 0's record and image so the
// program checks typed keys against it. Its middle value, 61, is what Label2[1] must show once
// entered.
constexpr std::array<uint8_t, 3> UnitKey = {7, 61, 3};

// Presses the up arrow until the up-down shows `value`, as a person would.
void Enter(UpDown& number, int value)
{
    // Only presses up, so the up-down must start at or below `value`. A refused press fails the
    // assertion and returns, which ends the loop instead of spinning forever.
    while (number.Value() < value)
        ASSERT_TRUE(number.UserUp());
}

// `first` is the index of the first of three consecutive up-downs. FrmPassword uses 0, and
// FrmNewPassword uses 0 for the current key and 3 for the new one.
template <class Window>
void EnterKey(Window& window, int first, std::array<uint8_t, 3> key)
{
    for (int i = 0; i < 3; ++i) Enter(window.UpDown1[first + i], key[i]);
}

class LockKeyLinkTest : public ::testing::Test {
protected:
    // Order matters: the unit gets its key before the link starts, the factory image is loaded
    // before its key bytes are overwritten, and the panel is built and painted before the log is
    // cleared.
    void SetUp() override
    {
        ResetSharedState();
        linked.unit.SetUserKey(UnitKey);
        // A fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(linked.Start());
        ASSERT_TRUE(LoadFactoryImage(0));
        // What the port search reads from this unit.
        DeviceRecords[0].UserKey = {double(UnitKey[0]), double(UnitKey[1]), double(UnitKey[2])};
        // The image's system block holds the key at SysUserKey..SysUserKey+2, the same offsets the
        // unit uses.
        for (int i = 0; i < 3; ++i) DeviceImages[0].SysBlock[SysUserKey + i] = UnitKey[i];

        slot = std::make_unique<PanelSlot>();
        // Borrowed from the slot; it stays valid until TearDown resets `slot`.
        panel = &slot->Window();
        ShowLockState();
        ShowUserKeyState();
        ApplyLockState();
        ShowConnectionState();
        // Whatever the setup sent is dropped, so each test's linked.Requests() holds only its own
        // frames.
        linked.unit.ClearLog();
    }
    void TearDown() override
    {
        slot.reset();
        ResetSharedState();
    }

    // Runs `script` as the modal loop of the next window shown and reports whether
    // the window closed itself.
    template <class Window>
    void ScriptNextWindow(const std::function<void(Window&)>& script, bool* closed)
    {
        ::ScriptNextWindow<Window>(services, script, closed);
    }

    // True when frames 0..8 are all disabled and, among items 0..15, only `usable` is enabled.
    // Item 9 is the connect item, which stays usable under either lock, so it is skipped. For
    // usable = 7, only Label20[7] and Label20[9] may be enabled.
    bool OnlyTheLockItemsUsable(int usable)
    {
        for (int i = 0; i <= 8; ++i)
            if (panel->Frame230[i].Enabled()) return false;
        for (int item = 0; item <= 15; ++item) {
            if (item == 9) continue;
            if (panel->Label20[item].Enabled() != (item == usable)) return false;
        }
        return true;
    }

    // Unlike the check above, item 9 is included, so all nine frames and all sixteen items must be
    // enabled.
    bool AllUsable()
    {
        for (int i = 0; i <= 8; ++i)
            if (!panel->Frame230[i].Enabled()) return false;
        for (int item = 0; item <= 15; ++item)
            if (!panel->Label20[item].Enabled()) return false;
        return true;
    }

    // Answers the modal windows' scripts and records every message box shown.
    ScriptedServices services;
    LinkedUnit linked;
    std::unique_ptr<PanelSlot> slot;
    // Non-owning; points into `slot`.
    FrmCtrl* panel = nullptr;
};

TEST_F(LockKeyLinkTest, BloquearLocksAndUnlocksThePanelThroughSystemByte23)
{
    // Each toggle sends one write of system byte 23. The payload carries 23 in its second byte and
    // the new state, 1 and then 0, in its fifth.
    TogglePanelLock();
    EXPECT_EQ(linked.unit.ByteAt(SysPanelLock), 1);
    EXPECT_EQ(DeviceImages[0].SysBlock[SysPanelLock], 1);
    EXPECT_EQ(DeviceRecords[0].PanelLocked, 1.0);
    EXPECT_EQ(panel->Label20[7].ForeColor(), Red);
    EXPECT_EQ(panel->Label20[7].Caption(), "Bloquear");
    EXPECT_TRUE(OnlyTheLockItemsUsable(7)) << "under the panel lock only Bloquear and Conectar";

    TogglePanelLock();
    EXPECT_EQ(linked.unit.ByteAt(SysPanelLock), 0);
    EXPECT_EQ(DeviceImages[0].SysBlock[SysPanelLock], 0);
    EXPECT_EQ(DeviceRecords[0].PanelLocked, 0.0);
    EXPECT_EQ(panel->Label20[7].ForeColor(), Grey);
    EXPECT_TRUE(AllUsable());

    // Exactly two requests, one per toggle, so no reads or other frames go with the lock writes.
    const auto requests = linked.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], BuildFrame(0, CmdWriteByte, {0, 23, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(requests[1], BuildFrame(0, CmdWriteByte, {0, 23, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(LockKeyLinkTest, TheUnitsKeySetsAndLiftsTheKeyLock)
{
    // The same key is entered twice. The first acceptance sets the key lock (1) and the second
    // lifts it (0).
    for (uint8_t expected : {1, 0}) {
        bool closed = false;
        // The script is registered before the window is built, so it runs as that window's modal
        // loop.
        ScriptNextWindow<FrmPassword>([](FrmPassword& w) {
            EnterKey(w, 0, UnitKey);
            EXPECT_EQ(w.Label2[1].Caption(), "61");
            EXPECT_TRUE(w.Command1[0].UserClick());
        }, &closed);
        FrmPassword window(panel);
        ShowModal(window);
        EXPECT_TRUE(closed);
        EXPECT_EQ(linked.unit.ByteAt(SysKeyLock), expected);
        EXPECT_EQ(DeviceImages[0].SysBlock[SysKeyLock], expected);
        EXPECT_EQ(DeviceRecords[0].KeyLocked, double(expected));
        EXPECT_EQ(panel->Label20[8].ForeColor(), expected ? Red : Grey);
        EXPECT_EQ(panel->Label20[8].Caption(), "Clave de usuario");
        if (expected) {
            EXPECT_TRUE(OnlyTheLockItemsUsable(8)) << "under the key lock only Clave de usuario and Conectar";
        } else {
            EXPECT_TRUE(AllUsable());
        }
    }
    const auto requests = linked.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two frames differ only in their last byte, which carries the new lock state.
    EXPECT_EQ(requests[0], BuildFrame(0, CmdKeyLock, {1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(requests[1], BuildFrame(0, CmdKeyLock, {1, 0, 0, 0, 0, 0, 0, 0}));
    // Setting and lifting the key lock leaves the panel lock at 0 in both the record and the unit.
    EXPECT_EQ(DeviceRecords[0].PanelLocked, 0.0);
    EXPECT_EQ(linked.unit.ByteAt(SysPanelLock), 0);
}

TEST_F(LockKeyLinkTest, WrongKeysAndTheServiceCodeSendNothing)
{
    bool closed = false;
    ScriptNextWindow<FrmPassword>([](FrmPassword& w) {
        // The third value is off by one (3 becomes 4), so the key is refused.
        EnterKey(w, 0, {UnitKey[0], UnitKey[1], uint8_t(UnitKey[2] + 1)});
        w.Command1[0].UserClick();
        // The reset matters: Enter only counts up, so the next entry can start from 0.
        EXPECT_EQ(w.UpDown1[0].Value(), 0) << "the entries are reset";
        EXPECT_EQ(w.Label2[0].Caption(), "0");
        EXPECT_EQ(w.Label2[2].Caption(), "0");
        // After the refusal, the service code is accepted instead. It turns on service mode
        // without a message or a request and closes the window.
        EnterKey(w, 0, {DefaultServiceCode[0], DefaultServiceCode[1], DefaultServiceCode[2]});
        w.Command1[0].UserClick();
    }, &closed);
    FrmPassword window(panel);
    ShowModal(window);

    EXPECT_TRUE(closed);
    // Only the wrong key produced a message; the service code added none.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Clave de usuario\r\nIncorrecta");
    EXPECT_EQ(services.messages[0].title, "Clave de usuario");
    EXPECT_EQ(services.messages[0].buttons, vbExclamation);
    EXPECT_EQ(ServiceMode, True);
    EXPECT_TRUE(panel->Frame29.Visible());
    EXPECT_TRUE(linked.Requests().empty());
    EXPECT_EQ(DeviceRecords[0].KeyLocked, 0.0);
    EXPECT_EQ(linked.unit.ByteAt(SysKeyLock), 0);
}

TEST_F(LockKeyLinkTest, ANewKeyGoesToBytes24To26AndLeavesTheLocksAlone)
{
    bool closed = false;
    ScriptNextWindow<FrmNewPassword>([](FrmNewPassword& w) {
        // Current key in entries 0..2, new key in entries 3..5.
        EnterKey(w, 0, UnitKey);
        EnterKey(w, 3, {99, 0, 42});
        EXPECT_TRUE(w.Command1[0].UserClick());
    }, &closed);
    FrmNewPassword window(panel);
    ShowModal(window);

    EXPECT_TRUE(closed);
    const auto requests = linked.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // One CmdUserKey frame with the new key 99, 0, 42 in its last three bytes. Neither lock byte
    // is written.
    EXPECT_EQ(requests[0], BuildFrame(0, CmdUserKey, {1, 0, 0, 0, 0, 99, 0, 42}));
    EXPECT_EQ(linked.unit.ByteAt(SysUserKey), 99);
    EXPECT_EQ(linked.unit.ByteAt(SysUserKey + 1), 0);
    EXPECT_EQ(linked.unit.ByteAt(SysUserKey + 2), 42);
    EXPECT_EQ(DeviceRecords[0].UserKey, (std::array<double, 3>{99, 0, 42}));
    EXPECT_EQ(DeviceImages[0].SysBlock[SysUserKey + 2], 42);
    EXPECT_EQ(linked.unit.ByteAt(SysKeyLock), 0);
    EXPECT_EQ(panel->Label20[8].ForeColor(), Grey);
    EXPECT_TRUE(AllUsable());
    EXPECT_TRUE(services.messages.empty());

    // The old key no longer opens the key lock; the new one does.
    bool oldClosed = false;
    // The old key is refused with one message and the entries reset. The new key then passes and,
    // because the key lock was 0, sets it to 1.
    ScriptNextWindow<FrmPassword>([](FrmPassword& w) {
        EnterKey(w, 0, UnitKey);
        w.Command1[0].UserClick();
        EnterKey(w, 0, {99, 0, 42});
        w.Command1[0].UserClick();
    }, &oldClosed);
    FrmPassword check(panel);
    ShowModal(check);
    EXPECT_TRUE(oldClosed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Clave de usuario\r\nIncorrecta");
    EXPECT_EQ(linked.unit.ByteAt(SysKeyLock), 1);
}

TEST_F(LockKeyLinkTest, AWrongCurrentKeyKeepsTheUnitsKeyAndTheNewEntries)
{
    bool closed = false;
    // Only the current-key entries are cleared. The window stays open with the new key still
    // entered, so the user only has to retype the current one.
    ScriptNextWindow<FrmNewPassword>([](FrmNewPassword& w) {
        EnterKey(w, 0, {12, 34, 56});  // the offline default, not this unit's key
        EnterKey(w, 3, {1, 2, 3});
        w.Command1[0].UserClick();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.UpDown1[i].Value(), 0);
            EXPECT_EQ(w.Label2[i].Caption(), "0");
            EXPECT_EQ(w.UpDown1[3 + i].Value(), i + 1) << "the new key's entries keep their values";
            EXPECT_EQ(w.Label2[3 + i].Caption(), std::to_string(i + 1));
        }
    }, &closed);
    FrmNewPassword window(panel);
    ShowModal(window);

    // The script returns without another click, so the window is still open when the modal loop
    // ends.
    EXPECT_FALSE(closed);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Clave incorrecta");
    EXPECT_EQ(services.messages[0].title, "Aceptar");
    EXPECT_EQ(services.messages[0].buttons, vbInformation);
    EXPECT_TRUE(linked.Requests().empty());
    // Neither the unit's key nor the record's key changed.
    EXPECT_EQ(linked.unit.ByteAt(SysUserKey), UnitKey[0]);
    EXPECT_EQ(DeviceRecords[0].UserKey[0], UnitKey[0]);
}

// The unit stops answering: every request fails after its (scaled) time-out.
class SilentUnitTest : public LockKeyLinkTest {
protected:
    void SetUp() override
    {
        // If the base setup failed fatally, this returns before taking the snapshot or silencing
        // the link.
        LockKeyLinkTest::SetUp();
        if (HasFatalFailure()) return;
        // The snapshot is taken after setup and before the unit goes silent, so any later byte
        // change in the image shows up.
        image = ImageBytes(DeviceImages[0]);
        linked.GoSilent();
    }

    // The state after one failed request: the image matches the snapshot, both locks are 0
    // everywhere, the key is still 7, 61, 3, both indicators are Grey with everything usable, and
    // exactly one link-loss message was shown.
    void ExpectNothingChanged()
    {
        EXPECT_EQ(ImageBytes(DeviceImages[0]), image);
        EXPECT_EQ(DeviceRecords[0].PanelLocked, 0.0);
        EXPECT_EQ(DeviceRecords[0].KeyLocked, 0.0);
        EXPECT_EQ(DeviceRecords[0].UserKey, (std::array<double, 3>{7, 61, 3}));
        EXPECT_EQ(linked.unit.ByteAt(SysPanelLock), 0);
        EXPECT_EQ(linked.unit.ByteAt(SysKeyLock), 0);
        EXPECT_EQ(linked.unit.ByteAt(SysUserKey), UnitKey[0]);
        EXPECT_EQ(panel->Label20[7].ForeColor(), Grey);
        EXPECT_EQ(panel->Label20[8].ForeColor(), Grey);
        EXPECT_TRUE(AllUsable());
        // The lost link is reported once and the program is offline.
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].title, "Problema de comunicacion");
        EXPECT_EQ(Offline, True);
        EXPECT_EQ(Connected, 0);
        EXPECT_EQ(panel->Label20[9].Caption(), "Conectar");
    }

    // Every byte of unit 0's image as SetUp left it.
    std::array<uint8_t, DeviceImageSize> image{};
};

TEST_F(SilentUnitTest, AFailedPanelLockKeepsTheOldLock)
{
    // The single write gets no answer, so neither the lock nor the indicator may move.
    TogglePanelLock();
    ExpectNothingChanged();
}

TEST_F(SilentUnitTest, AFailedKeyLockKeepsTheWindowOpenAndTheOldLock)
{
    bool closed = false;
    ScriptNextWindow<FrmPassword>([](FrmPassword& w) {
        EnterKey(w, 0, UnitKey);
        w.Command1[0].UserClick();
    }, &closed);
    FrmPassword window(panel);
    ShowModal(window);
    // A key lock that the unit never confirmed leaves the password window open.
    EXPECT_FALSE(closed);
    ExpectNothingChanged();
}

TEST_F(SilentUnitTest, AFailedNewKeyKeepsTheWindowOpenAndTheOldKey)
{
    bool closed = false;
    ScriptNextWindow<FrmNewPassword>([](FrmNewPassword& w) {
        EnterKey(w, 0, UnitKey);
        EnterKey(w, 3, {1, 2, 3});
        w.Command1[0].UserClick();
    }, &closed);
    FrmNewPassword window(panel);
    ShowModal(window);
    // As with the key lock, the new-key window stays open when its request fails.
    EXPECT_FALSE(closed);
    ExpectNothingChanged();
}

}  // namespace
