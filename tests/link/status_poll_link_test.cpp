// The status poll and the closing question against a simulated unit: status bytes become LED
// colours in both meter modes, and closing while connected ends the session with the unit.
#include "panel/qt/status_poll.h"

#include "panel/meter_state.h"
#include "panel/qt/FrmCtrl.h"

#include "app/state.h"
#include "link/commands.h"
#include "link/qt/FrmConnect.h"
#include "support/qt/linked_unit.h"
#include "support/qt/notifier_activity.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/qt/sim_ports.h"
#include "support/qt/watched_services.h"

#include <array>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t G = LedGreen, O = LedOrange, R = LedRed, Y = LedYellow, off = LedOff;

class StatusPollLinkTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    LinkedUnit linked;
    std::unique_ptr<FrmCtrl> window;

    void SetUp() override
    {
        ASSERT_TRUE(linked.Start());
        window = OpenOfflinePanel(linked.Folder());
        Offline = False;  // connected, as the port search leaves it
        Connected = 1;
        DeviceRecords[0].MuteFlag.fill(0);
    }

    std::array<uint32_t, 7> Leds(int ch)
    {
        std::array<uint32_t, 7> colours{};
        for (int k = 0; k < 7; ++k)
            colours[k] = window->Shape1[7 * ch + k].BackColor();
        return colours;
    }
};

TEST_F(StatusPollLinkTest, StatusBytesLightTheMetersInLevelAndReductionMode)
{
    MeterMode[ChannelUnitIndex(4, 0)] = 1;
    MeterMode[ChannelUnitIndex(5, 0)] = 1;
    MeterMode[ChannelUnitIndex(7, 0)] = 1;
    DeviceRecords[0].MuteFlag[6] = 1;
    DeviceRecords[0].MuteFlag[7] = 1;
    linked.unit.SetStatus({0x7C, 0x7E, 0x7D, 0x40, 0x02, 0x7E, 0x7E, 0x7E});

    window->Timer1.Tick();

    const auto request = linked.Requests().back();
    EXPECT_EQ(request[2], 0);
    EXPECT_EQ(request[3], CmdReadStatus);
    struct Case {
        int ch;
        std::array<uint32_t, 7> leds;  // LED 0 (bottom) .. 6 (top)
    };
    const Case cases[] = {
        {0, {G, G, G, G, O, off, off}},    // level &H7C: bar of five
        {1, {G, G, G, G, O, R, off}},      // bit 1: clip
        {2, {G, G, G, G, O, off, Y}},      // bit 0: the top LED
        {3, {G, off, off, off, off, off, off}},  // &H40: one LED
        {4, {off, off, off, off, off, R, off}},  // reduction &H02: the first step
        {5, {G, G, G, G, O, R, off}},      // reduction &H7E: all six
        {6, {off, off, off, off, off, R, off}},  // muted, level: bar dark, clip still shown
        {7, {off, off, off, off, off, off, off}},  // muted, reduction: all dark
    };
    for (const Case& c : cases)
        EXPECT_EQ(Leds(c.ch), c.leds) << "channel " << c.ch;
    EXPECT_EQ(window->Timer1.Interval(), 100);

    // Codes that are no thermometer leave the bar where it was.
    linked.unit.SetStatus({0x7C, 0x7E, 0x7D, 0x44, 0x00, 0x7E, 0x7E, 0x7E});
    window->Timer1.Tick();
    EXPECT_EQ(Leds(3), (std::array<uint32_t, 7>{G, off, off, off, off, off, off}));
    EXPECT_EQ(Leds(4), (std::array<uint32_t, 7>{off, off, off, off, off, R, off}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(StatusPollLinkTest, ClosingWhileConnectedEndsTheSessionWithDeviceZeroAndClosesThePort)
{
    SlotTable[0].Device = 0;
    services.answers.push_back(vbYes);
    int16_t cancel = False;

    window->QueryUnload(cancel);

    const auto request = linked.Requests().back();
    EXPECT_EQ(request[2], 0);
    EXPECT_EQ(request[3], CmdEndSession);
    for (int i = 4; i <= 11; ++i)
        EXPECT_EQ(request[i], 0) << i;
    EXPECT_EQ(SerialComponent->SerialIsOpen(), False);
    EXPECT_EQ(services.endCount, 1);
    EXPECT_EQ(cancel, False);
}

TEST_F(StatusPollLinkTest, ClosingWhenTheUnitIsSilentKeepsTheProgramAndThePort)
{
    linked.GoSilent();
    services.answers.push_back(vbYes);
    int16_t cancel = False;

    window->QueryUnload(cancel);

    EXPECT_EQ(cancel, False);
    EXPECT_EQ(services.endCount, 0);
    EXPECT_EQ(SerialComponent->SerialIsOpen(), True);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].title, "Problema de comunicacion");
}

// The unit vanishes while the window polls it: one box, the side menu back to "Conectar", and the
// program idle from then on, the box up or closed: the port is closed, its notifier has nothing
// left to retry, and later ticks send nothing. "Conectar" then opens a port again.
TEST(StatusPollLostUnit, AUnitLostDuringThePollLeavesTheProgramIdleWithThePortClosed)
{
    WatchedServices services;
    SharedStateReset reset;
    SimPorts ports{10.0};  // answered requests cannot time out on a loaded machine
    ports.Unit(1);
    std::unique_ptr<FrmCtrl> window = OpenOfflinePanel(ports.Folder());
    const auto connect = [&] {
        ScriptNextWindow<FrmConnect>(services, [](FrmConnect& w) { w.Timer1.Tick(); });
        ASSERT_TRUE(window->Label20[9].UserClick());
        ASSERT_EQ(Connected, 1);
    };
    connect();
    CurrentTab = 8;  // "Global": the poll asks every 100 ms
    window->Timer1.Tick();
    ASSERT_EQ(LinkOk, True);
    ASSERT_TRUE(services.messages.empty());

    ports.Server(1).Vanish();
    int activationsUnderBox = -1;
    int16_t serialOpenUnderBox = 0;
    services.whileMessageShows = [&](const std::string&) {
        serialOpenUnderBox = ports.Serial().SerialIsOpen();
        activationsUnderBox = NotifierActivations(100);
    };
    window->Timer1.Tick();

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, " El sistema terminara la comunicacion con el equipo");
    EXPECT_EQ(serialOpenUnderBox, False) << "closed before the box shows";
    EXPECT_EQ(activationsUnderBox, 0) << "nothing retried while the box is up";
    EXPECT_EQ(window->Label20[9].Caption(), "Conectar");
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(Connected, 0);
    for (int tick = 0; tick < 5; ++tick)
        window->Timer1.Tick();
    EXPECT_EQ(NotifierActivations(100), 0) << "nothing retried after the box";
    EXPECT_EQ(services.messages.size(), 1u) << "no second box";
    EXPECT_EQ(ports.Serial().SerialIsOpen(), False);

    services.whileMessageShows = nullptr;
    ports.Unit(2);
    connect();
    EXPECT_EQ(ports.Serial().SerialIsOpen(), True);
    const std::size_t before = ports.Server(2).RequestCount();
    window->Timer1.Tick();
    EXPECT_EQ(ports.Server(2).RequestCount(), before + 1) << "the poll reaches the unit found anew";
    EXPECT_EQ(services.messages.size(), 1u);
}

} // namespace
