// The status poll without a unit: offline painting, the interval rule, the ticks that do nothing,
// and the painters' "any other value" rows. (Status bytes from a unit: tests/link.)
#include "panel/qt/status_poll.h"

#include "panel/meter_state.h"
#include "panel/qt/FrmCtrl.h"

#include "app/state.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

class StatusPollTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"status-poll"};
    std::unique_ptr<FrmCtrl> window = OpenOfflinePanel(folder.Path());

    // Shape1 holds seven LEDs per channel in a row, so channel 2, LED 3 is index 17.
    uint32_t Led(int ch, int k) { return window->Shape1[7 * ch + k].BackColor(); }
    void PaintAll(uint32_t colour)
    {
        // 56 is the eight channels times seven LEDs, so every LED starts at a known colour.
        for (int i = 0; i < 56; ++i)
            window->Shape1[i].SetBackColor(colour);
    }
};

TEST_F(StatusPollTest, OfflineTicksDarkenLevelMetersAndLightTheTopOfReductionMeters)
{
    DeviceRecords[0].MuteFlag.fill(0);  // the factory setting mutes the outputs
    // Mode 1 puts channels 1 and 5 into reduction meters; every other channel stays a level meter.
    MeterMode[ChannelUnitIndex(1, 0)] = 1;
    MeterMode[ChannelUnitIndex(5, 0)] = 1;
    PaintAll(LedGreen);

    window->Timer1.Tick();

    for (int ch = 0; ch < 8; ++ch) {
        const bool reduction = ch == 1 || ch == 5;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Led(ch, k), LedOff) << ch << "/" << k;
        // A reduction meter lights only its top row, 5, in red, while row 6 stays dark on every
        // channel.
        EXPECT_EQ(Led(ch, 5), reduction ? LedRed : LedOff) << ch;
        EXPECT_EQ(Led(ch, 6), LedOff) << ch;
    }
    // An offline tick paints without raising any message.
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(StatusPollTest, AMutedChannelOfflineShowsNothingInEitherMode)
{
    DeviceRecords[0].MuteFlag[2] = 1;
    DeviceRecords[0].MuteFlag[3] = 1;
    MeterMode[ChannelUnitIndex(3, 0)] = 1;
    PaintAll(LedGreen);

    window->Timer1.Tick();

    EXPECT_EQ(MeterBarLevel[ChannelUnitIndex(2, 0)], 0);
    // Each muted channel's bar level differs by mode (0 for level, 6 for reduction), yet both
    // channels stay dark.
    EXPECT_EQ(MeterBarLevel[ChannelUnitIndex(3, 0)], 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Led(2, k), LedOff) << k;
        EXPECT_EQ(Led(3, k), LedOff) << k;
    }
}

TEST_F(StatusPollTest, EachCompletedTickSetsTheNextIntervalByThePageInFront)
{
    EXPECT_EQ(window->Timer1.Interval(), 2000);  // the first tick, whatever the page
    window->Timer1.Tick();
    // After the first tick, the page in front sets the interval: the starting page gives 100 and
    // page 3 gives 1000.
    EXPECT_EQ(window->Timer1.Interval(), 100);

    CurrentTab = 3;
    window->Timer1.Tick();
    EXPECT_EQ(window->Timer1.Interval(), 1000);

    // Without a working link the tick only sets the interval.
    LinkOk = False;
    CurrentTab = 8;
    PaintAll(LedGreen);
    window->Timer1.Tick();
    // Page 8 gives 100 again. The untouched green LED shows that nothing was painted while the
    // link was down.
    EXPECT_EQ(window->Timer1.Interval(), 100);
    EXPECT_EQ(Led(0, 0), LedGreen);
}

TEST_F(StatusPollTest, APausedPollOrAFreeSlotKeepsTheIntervalAndTheLeds)
{
    // A non-default interval lets the test see whether the tick reached the point where it sets
    // the interval.
    window->Timer1.SetInterval(2000);
    PaintAll(LedGreen);

    PollPaused = True;
    window->Timer1.Tick();
    EXPECT_EQ(window->Timer1.Interval(), 2000);

    PollPaused = False;
    // A free slot 0 stops the tick just as a pause does.
    SlotTable[0].InUse = False;
    window->Timer1.Tick();
    EXPECT_EQ(window->Timer1.Interval(), 2000);
    EXPECT_EQ(Led(0, 0), LedGreen);
}

TEST_F(StatusPollTest, AFailedRequestEndsTheTickAndLaterTicksOnlySetTheInterval)
{
    Offline = False;
    PortOpen = True;  // no component serves the port: the request fails
    window->Timer1.SetInterval(2000);
    PaintAll(LedGreen);

    window->Timer1.Tick();

    EXPECT_EQ(window->Timer1.Interval(), 2000);
    EXPECT_EQ(Led(0, 0), LedGreen);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Problema de comunicacion");
    // The failed request clears LinkOk, so the next tick only sets the interval (1000 for page 2)
    // and raises no second message.
    EXPECT_EQ(LinkOk, False);

    CurrentTab = 2;
    window->Timer1.Tick();
    EXPECT_EQ(window->Timer1.Interval(), 1000);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(StatusPollTest, ABarValueOutsideThePaintersRowsLeavesTheLeds)
{
    PaintAll(LedYellow);
    // Neither 2.5 nor 7 matches a painter row, so both meters keep yellow.
    MeterBarLevel[ChannelUnitIndex(0, 0)] = 2.5;
    MeterBarLevel[ChannelUnitIndex(1, 0)] = 7;
    PaintLevelMeter(0);
    PaintReductionMeter(1);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Led(0, k), LedYellow);
        EXPECT_EQ(Led(1, k), LedYellow);
    }
}

TEST_F(StatusPollTest, TheLevelPainterShowsRowSixLeftOverFromTheReductionMode)
{
    // Level 6 in the level painter shows four green LEDs, then orange, then red.
    MeterBarLevel[ChannelUnitIndex(4, 0)] = 6;
    PaintLevelMeter(4);
    const uint32_t expected[6] = {LedGreen, LedGreen, LedGreen, LedGreen, LedOrange, LedRed};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Led(4, k), expected[k]) << k;
}

} // namespace
