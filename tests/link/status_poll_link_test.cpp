// The status poll and the closing question against a simulated unit: status bytes become LED
// colours in both meter modes, and closing while connected ends the session with the unit.
#include "panel/qt/status_poll.h"

#include "panel/meter_state.h"
#include "panel/qt/FrmCtrl.h"

#include "app/state.h"
#include "link/commands.h"
#include "support/qt/linked_unit.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"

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

} // namespace
