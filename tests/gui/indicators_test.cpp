// The lock, key and connection indicators of the side menu and the enabling by the locks.
#include "panel/qt/indicators.h"
#include "link/qt/transaction.h"

#include "panel/qt/FrmCtrl.h"

#include "app/state.h"
#include "support/qt/offline_panel.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Each test builds a fresh fixture: scripted services, a reset of the shared state, and a panel
// slot whose window the indicator functions draw on.
class IndicatorsTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    PanelSlot slot;
    // Members are initialised in the order they are declared, so `slot` must stay declared above
    // this reference, which binds to its window.
    FrmCtrl& window = slot.Window();

    // Writes both locks into the first device record, then redraws the lock and key indicators and
    // applies the enabling, so each call leaves the window matching the record. Calling it again
    // moves straight from one lock state to the next.
    void Lock(double panel, double key)
    {
        DeviceRecords[0].PanelLocked = panel;
        DeviceRecords[0].KeyLocked = key;
        ShowLockState();
        ShowUserKeyState();
        ApplyLockState();
    }
    // The side-menu items enabled, and whether every page is.
    std::set<int> EnabledItems()
    {
        std::set<int> items;
        // Items 0 to 15, so a menu with nothing disabled gives 16.
        for (int i = 0; i <= 15; ++i)
            if (window.Label20[i].Enabled())
                items.insert(i);
        return items;
    }
    // True only when all nine pages, 0 to 8, match `enabled`; a single page that differs makes it
    // false.
    bool PagesEnabled(bool enabled)
    {
        for (int page = 0; page <= 8; ++page)
            if (window.Frame230[page].Enabled() != enabled)
                return false;
        return true;
    }
};

TEST_F(IndicatorsTest, WithoutLocksEveryPageAndItemIsEnabled)
{
    // Locking before unlocking checks that clearing the locks enables again what a lock disabled,
    // not only the starting state.
    Lock(1, 1);
    Lock(0, 0);
    EXPECT_TRUE(PagesEnabled(true));
    EXPECT_EQ(EnabledItems().size(), 16u);
    EXPECT_EQ(window.Label20[7].ForeColor(), IndicatorInactiveColour);
    EXPECT_EQ(window.Label20[8].ForeColor(), IndicatorInactiveColour);
}

TEST_F(IndicatorsTest, ThePanelLockLeavesOnlyBloquearAndConectar)
{
    Lock(1, 0);
    EXPECT_TRUE(PagesEnabled(false));
    EXPECT_EQ(EnabledItems(), (std::set<int>{7, 9}));
    EXPECT_EQ(window.Label20[7].Caption(), "Bloquear");
    EXPECT_EQ(window.Label20[7].ForeColor(), IndicatorActiveColour);
    EXPECT_EQ(window.Label20[8].ForeColor(), IndicatorInactiveColour);
}

TEST_F(IndicatorsTest, TheKeyLockLeavesOnlyClaveDeUsuarioAndConectar)
{
    Lock(0, 1);
    EXPECT_TRUE(PagesEnabled(false));
    EXPECT_EQ(EnabledItems(), (std::set<int>{8, 9}));
    EXPECT_EQ(window.Label20[8].Caption(), "Clave de usuario");
    EXPECT_EQ(window.Label20[8].ForeColor(), IndicatorActiveColour);
}

TEST_F(IndicatorsTest, BothLocksDisableBloquearAndKeepClaveDeUsuarioUsable)
{
    Lock(1, 1);
    EXPECT_FALSE(window.Label20[7].Enabled());
    EXPECT_TRUE(window.Label20[8].Enabled());
    EXPECT_EQ(window.Label20[7].ForeColor(), IndicatorActiveColour);
    EXPECT_EQ(window.Label20[8].ForeColor(), IndicatorActiveColour);
}

// A lock that follows the other one (a connect reading a unit locked the other way) still leaves
// the item that lifts it usable, not only "Conectar".
TEST_F(IndicatorsTest, ALockFollowingTheOtherStillLeavesItsOwnItemUsable)
{
    // Each pair goes straight from one lock state to another without passing through the unlocked
    // state. The last pair shows that adding the key lock to the panel lock gives the same items
    // as the key lock alone.
    Lock(1, 0);
    Lock(0, 1);
    EXPECT_EQ(EnabledItems(), (std::set<int>{8, 9}));
    Lock(0, 1);
    Lock(1, 0);
    EXPECT_EQ(EnabledItems(), (std::set<int>{7, 9}));
    Lock(1, 0);
    Lock(1, 1);
    EXPECT_EQ(EnabledItems(), (std::set<int>{8, 9}));
}

TEST_F(IndicatorsTest, ConectarIsNeverEnabledOrDisabledHere)
{
    // Item 9 is disabled beforehand and is still disabled after an unlock, which shows the lock
    // code leaves it alone.
    window.Label20[9].SetEnabled(false);
    Lock(0, 0);
    EXPECT_FALSE(window.Label20[9].Enabled());
}

TEST_F(IndicatorsTest, AfterAFailedRequestTheConnectionItemReadsConectarInGreyAndTheLocksKeepTheirColours)
{
    Lock(1, 0);
    // The item is shown connected first, so the later change to "Conectar" can only come from the
    // failed request.
    Connected = 1;
    ShowConnectionState();
    EXPECT_EQ(window.Label20[9].Caption(), "Conectado");
    EXPECT_EQ(window.Label20[9].ForeColor(), IndicatorActiveColour);

    Offline = False;
    PortOpen = True;  // nothing serves the port
    ReportLinkErrors = True;
    SendCommand(0, 0x12, 0, 0, 0, 0, 0, 0, 0, 0);

    EXPECT_EQ(window.Label20[9].Caption(), "Conectar");
    EXPECT_EQ(window.Label20[9].ForeColor(), IndicatorInactiveColour);
    EXPECT_EQ(window.Label20[7].ForeColor(), IndicatorActiveColour);
    EXPECT_EQ(window.Label20[8].ForeColor(), IndicatorInactiveColour);
}

TEST_F(IndicatorsTest, WithoutAWindowNothingHappens)
{
    // With no window in slot 0 the calls must return without touching any window. The window is
    // put back before the checks, and item 0 is still enabled with item 7's caption unchanged,
    // which shows the locked record was never applied.
    ControlWindows[0] = nullptr;
    DeviceRecords[0].PanelLocked = 1;
    ShowLockState();
    ApplyLockState();
    ShowConnectionState();
    ControlWindows[0] = &window;
    EXPECT_TRUE(window.Label20[0].Enabled());
    EXPECT_EQ(window.Label20[7].Caption(), "Bloquear");
}

} // namespace
