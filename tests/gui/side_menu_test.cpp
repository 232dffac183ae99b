// The control window's side menu: the unit-management items stop the status poll while they run
// and restart it at 1000 ms; "Conectar" connects while offline and disconnects while connected.
#include "panel/qt/side_menu.h"

#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/qt/sim_ports.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <string>

namespace {

// Clicks the control window's side-menu labels, Label20 by index, and its Command10 button on an
// offline panel over simulated serial ports. Each test checks which modal window opens, which
// request frames reach the simulated unit on port 1, and how Timer1, the status poll, is left.
// SetUp runs the poll at 100 ms, so a restart at 1000 or 200 ms is visible, and GoOnline sets the
// globals a port search leaves behind. ScriptedServices records message boxes, windows, waits and
// file dialogs and answers them from queued replies. LinkLostText is the box shown when a request
// goes unanswered.
constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";

class SideMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The poll as its own ticks leave it while "Global" is shown.
        panel->Timer1.SetInterval(100);
        panel->Timer1.SetEnabled(true);
    }

    // Online with the unit on COM1.
    void GoOnline()
    {
        // SerialOpen returns 0 when the port opens, which the connecting steps below depend on.
        ASSERT_EQ(ports.Serial().SerialOpen("COM1", 57600), 0);
        ComPortNumber = 1;
        Offline = False;
        PortOpen = True;
        Connected = 1;
    }

    Label& Item(int i) { return panel->Label20[i]; }

    ScriptedServices services;
    SharedStateReset reset;
    SimPorts ports;
    // The simulated unit behind port 1; the reference is taken after ports is built, as members
    // are built in declaration order.
    SimUnit& unit = ports.Unit(1);
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
};

TEST_F(SideMenuTest, WindowItemsRunWithThePollStoppedAndRestartItAt1000Ms)
{
    struct Case {
        int item;
        const char* window;
    };
    // Each item and the window class it must open.
    const Case cases[] = {{2, "FrmStore"}, {3, "FrmRead"}, {5, "FrmRTAWizard"}, {8, "FrmPassword"},
                          {9, "FrmConnect"}, {10, "FrmNewPassword"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        panel->Timer1.SetInterval(100);
        // Starts true, so a window whose callback never runs fails the check below.
        bool pollRanMeanwhile = true;
        // The callback runs while the scripted window is modal, recording whether the poll was
        // running then.
        ScriptNextWindow<QDialog>(services, [&](QDialog&) { pollRanMeanwhile = panel->Timer1.Enabled(); });

        ASSERT_TRUE(Item(c.item).UserClick());

        ASSERT_FALSE(services.modalWindows.empty());
        EXPECT_EQ(services.modalWindows.back(), c.window);
        EXPECT_FALSE(pollRanMeanwhile);
        EXPECT_TRUE(panel->Timer1.Enabled());
        EXPECT_EQ(panel->Timer1.Interval(), 1000);
    }
    // Each item opened exactly one window.
    EXPECT_EQ(services.modalWindows.size(), std::size(cases));
}

TEST_F(SideMenuTest, LockItemTogglesThePanelLockAndRestartsThePoll)
{
    GoOnline();
    ASSERT_TRUE(Item(7).UserClick());
    // Item 7 sends one 0x11 request and records the lock in the device record.
    EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{RequestFrame(0x11, {0, 23, 0, 0, 1})});
    EXPECT_EQ(DeviceRecords[0].PanelLocked, 1.0);
    EXPECT_TRUE(panel->Timer1.Enabled());
    EXPECT_EQ(panel->Timer1.Interval(), 1000);
}

TEST_F(SideMenuTest, NoToTheDisconnectQuestionChangesNothing)
{
    GoOnline();
    // The queued No answers the disconnect question.
    services.answers.push_back(vbNo);
    ASSERT_TRUE(Item(9).UserClick());

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Desea desconectar el equipo?");
    EXPECT_EQ(services.messages[0].title, "Desconectar");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_TRUE(services.modalWindows.empty());
    EXPECT_EQ(unit.RequestCount(), 0u);
    EXPECT_EQ(Connected, 1);
    EXPECT_TRUE(panel->Timer1.Enabled());
    // The interval stays at 100 ms because a No does not touch the poll.
    EXPECT_EQ(panel->Timer1.Interval(), 100);
}

TEST_F(SideMenuTest, DisconnectEndsTheSessionClosesThePortAndGoesOffline)
{
    GoOnline();
    SlotTable[0].Device = 5;  // the closing request goes to device 0 whatever the unit
    services.answers.push_back(vbYes);
    ASSERT_TRUE(Item(9).UserClick());

    // Exactly one 0x0F request reaches the unit before the port closes.
    EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{RequestFrame(0x0F)});
    EXPECT_EQ(ports.Serial().SerialIsOpen(), False);
    EXPECT_EQ(Connected, 0);
    EXPECT_EQ(Item(9).Caption(), "Conectar");
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(LinkOk, True);
    EXPECT_TRUE(services.modalWindows.empty());
    EXPECT_TRUE(panel->Timer1.Enabled());
    EXPECT_EQ(panel->Timer1.Interval(), 1000);
}

TEST_F(SideMenuTest, AFailedDisconnectLeavesThePollStoppedAndThePortOpen)
{
    GoOnline();
    // From this point the unit stops answering, so the closing request fails.
    unit.AddFault(SilentFrom(1));
    services.answers.push_back(vbYes);
    ASSERT_TRUE(Item(9).UserClick());

    // Two boxes: the disconnect question and then the link-lost message.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, LinkLostText);
    // The poll stays off and the port open, while the connection globals and the caption already
    // read offline.
    EXPECT_FALSE(panel->Timer1.Enabled());
    EXPECT_EQ(ports.Serial().SerialIsOpen(), True);
    EXPECT_EQ(Connected, 0);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(Item(9).Caption(), "Conectar");
}

// The link items and the toolbar's "Input Link" run their toggle; the items stop the poll while
// it runs and restart it at 1000 ms.
TEST_F(SideMenuTest, LinkItemsToggleTheirLinkWithThePollStopped)
{
    GoOnline();
    struct Case {
        int item;
        DeviceFrame frame;
    };
    // Item 4 sends 0x15; items 11 to 13 and 15 send 0x24 with different payloads.
    const Case cases[] = {{4, RequestFrame(0x15, {1})},    {11, RequestFrame(0x24, {0x01})},
                          {12, RequestFrame(0x24, {0x03})}, {13, RequestFrame(0x24, {0x07})},
                          {15, RequestFrame(0x24, {0x0F})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        unit.ClearLog();
        panel->Timer1.SetInterval(100);
        bool pollRanMeanwhile = true;
        // The wait inside each run reports whether the poll was running during it.
        services.onSleep = [&](int32_t) { pollRanMeanwhile = panel->Timer1.Enabled(); };
        // Item 15 asks nothing, so only the other items get a Yes queued and have their poll
        // checked during the wait.
        if (c.item != 15)
            services.answers.push_back(vbYes);

        ASSERT_TRUE(Item(c.item).UserClick());

        EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{c.frame});
        if (c.item != 15) {
            EXPECT_FALSE(pollRanMeanwhile);
        }
        EXPECT_TRUE(panel->Timer1.Enabled());
        EXPECT_EQ(panel->Timer1.Interval(), 1000);
    }

    unit.ClearLog();
    panel->Timer1.SetInterval(100);
    // The toolbar button toggles the input link that item 4 turned on, so it sends 0x15 with 0.
    ASSERT_TRUE(panel->Command10.UserClick());
    EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{RequestFrame(0x15, {0})}) << "the inputs unlinked";
    EXPECT_EQ(panel->Timer1.Interval(), 100) << "the toolbar leaves the poll alone";
}

// While code is setting the window's controls the link items and the toolbar button run nothing
// and the poll keeps running.
TEST_F(SideMenuTest, LinkItemsDoNothingWhileControlsAreBeingSet)
{
    GoOnline();
    // While this flag is set the link handlers and the toolbar button return without acting.
    UpdatingControls = True;
    for (const int item : {4, 11, 12, 13, 15}) {
        SCOPED_TRACE(item);
        Item(item).UserClick();
        EXPECT_TRUE(panel->Timer1.Enabled());
        EXPECT_EQ(panel->Timer1.Interval(), 100);
    }
    panel->Command10.UserClick();
    // The flag is cleared before the checks so that no later code runs with it set.
    UpdatingControls = False;
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(unit.RequestCount(), 0u);
    EXPECT_EQ(OutputLinked[3], 0);
}

// "Asistente Sistema" opens the setup wizard with the poll stopped and restarts it at 200 ms.
TEST_F(SideMenuTest, SetupWizardItemRestartsThePollAt200Ms)
{
    bool pollRanMeanwhile = true;
    ScriptNextWindow<QDialog>(services, [&](QDialog&) { pollRanMeanwhile = panel->Timer1.Enabled(); });

    ASSERT_TRUE(Item(6).UserClick());

    EXPECT_EQ(services.modalWindows, std::vector<std::string>{"FrmSetupWizard"});
    EXPECT_FALSE(pollRanMeanwhile);
    EXPECT_TRUE(panel->Timer1.Enabled());
    EXPECT_EQ(panel->Timer1.Interval(), 200);
    // The wizard opens without any request to the unit.
    EXPECT_EQ(unit.RequestCount(), 0u);
}

// The file items run with the poll stopped and restart it at 1000 ms; a cancelled dialog sends
// nothing.
TEST_F(SideMenuTest, FileItemsShowTheirDialogAndRestartThePollAtOneSecond)
{
    GoOnline();
    for (const int item : {0, 1}) {
        SCOPED_TRACE(item);
        // An empty path stands for a cancelled file dialog, so nothing is read or sent.
        services.paths.push_back(std::nullopt);
        ASSERT_TRUE(Item(item).UserClick());
        EXPECT_TRUE(panel->Timer1.Enabled());
        EXPECT_EQ(panel->Timer1.Interval(), 1000);
    }
    ASSERT_EQ(services.fileDialogs.size(), 2u);
    // The first dialog is a save dialog and the second an open dialog.
    EXPECT_TRUE(services.fileDialogs[0].save) << "item 0 saves";
    EXPECT_FALSE(services.fileDialogs[1].save) << "item 1 opens";
    EXPECT_EQ(unit.RequestCount(), 0u);
}

}  // namespace
