// Routing, channel level, master level, polarity and mute, against a simulated unit over a pty.
#include "setters/qt/channel_setters.h"

#include "app/factory.h"
#include "link/commands.h"
#include "support/qt/link_frames.h"
#include "support/qt/setter_bench.h"
#include "ui/color.h"

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<DeviceFrame>;

class ChannelSetterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bench.Ready()); }

    SetterBench bench;
    FrmCtrl& w = bench.Window();
};

TEST_F(ChannelSetterTest, LevelGoesToTextRecordImageUnitAndKnob)
{
    struct Case {
        int16_t ch;
        int32_t slider;
        uint8_t code;
        const char* text;
        double db;
    };
    const Case cases[] = {{0, 60, 120, "0", 0}, {1, 0, 180, "6", 6}, {2, 180, 0, "-12", -12},
                          {7, 1, 179, "5.9", 5.9}, {5, 179, 1, "-11.9", -11.9}, {3, 59, 121, "0.1", 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        w.Slider1[c.ch].SetValue(c.slider);
        SendChannelLevel(c.ch);
        EXPECT_EQ(bench.TakeRequests(),
                  Frames{RequestFrame(CmdSetGain, {static_cast<uint8_t>(c.ch), 0, 0, 0, 0, 0, 0, c.code})});
        EXPECT_EQ(w.Text1[c.ch].Text(), c.text);
        EXPECT_EQ(bench.Record().ChannelGainDb[c.ch], c.db) << "the value the box shows, to the last digit";
        EXPECT_EQ(bench.Image().ParamBlock[GainIdx[c.ch]], c.code);
        EXPECT_EQ(bench.linked.unit.WorkingBlock()[GainIdx[c.ch]], c.code);
        EXPECT_DOUBLE_EQ(w.Image19[c.ch].Top(), c.slider / 180.0 * 1600 + 420);
    }
}

TEST_F(ChannelSetterTest, LevelShowsTheChosenDecimalSeparator)
{
    DecimalComma = 1;
    w.Slider1[2].SetValue(1);
    SendChannelLevel(2);
    EXPECT_EQ(w.Text1[2].Text(), "5,9");
    EXPECT_EQ(bench.Record().ChannelGainDb[2], 5.9);
}

TEST_F(ChannelSetterTest, MasterIsMinusTheSliderPosition)
{
    struct Case {
        int32_t slider;
        uint8_t code;
        const char* text;
    };
    const Case cases[] = {{0, 90, "0"}, {90, 0, "-90"}, {45, 45, "-45"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        w.Slider31.SetValue(c.slider);
        SendMasterLevel();
        EXPECT_EQ(bench.TakeRequests(), Frames{RequestFrame(CmdSetMasterLevel, {0, 0, 0, 0, 0, 0, 0, c.code})});
        EXPECT_EQ(w.Text31.Text(), c.text);
        EXPECT_EQ(bench.Image().ParamBlock[MasterLevelIdx], c.code);
        EXPECT_EQ(bench.linked.unit.WorkingBlock()[MasterLevelIdx], c.code);
        EXPECT_DOUBLE_EQ(w.Image31.Top(), c.slider / 90.0 * 1600 + 420);
    }
}

TEST_F(ChannelSetterTest, OutputRoutingShowsItsFeeds)
{
    struct Case {
        int index;
        bool fromA, fromB;
    };
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        w.Combo3[6].SetListIndex(c.index);
        SendRouting(6);
        EXPECT_EQ(bench.TakeRequests(),
                  Frames{RequestFrame(CmdSetRouting, {6, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(c.index)})});
        EXPECT_EQ(bench.Image().ParamBlock[RouteIdx[6]], c.index);
        EXPECT_EQ(bench.linked.unit.WorkingBlock()[RouteIdx[6]], c.index);
        EXPECT_EQ(w.Line1000[6].Visible(), c.fromA);
        EXPECT_EQ(w.Line1100[6].Visible(), c.fromB);
    }
}

TEST_F(ChannelSetterTest, InputSourceShowsItsPathAndCaption)
{
    struct Case {
        int source;
        uint8_t generatorType;
        const char* caption;
    };
    const Case cases[] = {{1, 1, "P. Noise"}, {1, 0, "Tone Gen."}, {0, 1, "Analog"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bench.Image().ParamBlock[GeneratorIdx + GeneratorTypePos] = c.generatorType;
        w.Combo3[1].SetListIndex(c.source);
        SendRouting(1);
        EXPECT_EQ(bench.TakeRequests(),
                  Frames{RequestFrame(CmdSetRouting, {1, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(c.source)})});
        EXPECT_EQ(w.Line1[1].Visible(), c.source == 0);
        EXPECT_EQ(w.Line2[1].Visible(), c.source == 1);
        EXPECT_EQ(w.Label7[1].Caption(), c.caption);
    }
}

TEST_F(ChannelSetterTest, PhaseSendsTheMaskRebuiltFromEveryFlag)
{
    bench.Record().PolarityFlag.fill(0);
    bench.Record().PolarityFlag[5] = 1;  // set by a refresh or a copy, not by this box
    w.Check2[2].SetValue(1);
    SendPhase(2);
    EXPECT_EQ(bench.TakeRequests(), Frames{RequestFrame(CmdSetPhaseMask, {2, 0, 0, 0, 0, 0, 0, 36})});
    EXPECT_EQ(bench.Record().PolarityFlag[2], 1.0);
    EXPECT_EQ(bench.Image().ParamBlock[PolarityBitsIdx], 36);
    EXPECT_EQ(bench.linked.unit.WorkingBlock()[PolarityBitsIdx], 36);

    w.Check2[2].SetValue(0);
    SendPhase(2);
    EXPECT_EQ(bench.TakeRequests(), Frames{RequestFrame(CmdSetPhaseMask, {2, 0, 0, 0, 0, 0, 0, 32})});
    EXPECT_EQ(bench.Record().PolarityFlag[2], 0.0);
}

TEST_F(ChannelSetterTest, MuteSendsTheChannelsOwnFlagAndStoresTheMask)
{
    bench.Record().MuteFlag.fill(0);
    bench.Record().MuteFlag[2] = bench.Record().MuteFlag[3] = 1;  // Out1 and Out2 muted
    w.Check1[4].SetValue(1);
    SendMute(4);
    EXPECT_EQ(bench.TakeRequests(), Frames{RequestFrame(CmdSetMute, {4, 0, 0, 0, 0, 0, 0, 1})});
    EXPECT_EQ(bench.Image().ParamBlock[MuteBitsIdx], 28);
    EXPECT_EQ(bench.Record().MuteFlag[4], 1.0);
    EXPECT_EQ(w.Label19[4].Caption(), "Muted");
    EXPECT_EQ(w.Label19[4].ForeColor(), RGB(255, 0, 0));

    w.Check1[4].SetValue(0);
    SendMute(4);
    EXPECT_EQ(bench.TakeRequests(), Frames{RequestFrame(CmdSetMute, {4, 0, 0, 0, 0, 0, 0, 0})});
    EXPECT_EQ(bench.Image().ParamBlock[MuteBitsIdx], 12);
    EXPECT_EQ(w.Label19[4].Caption(), "Mute");
    EXPECT_EQ(w.Label19[4].ForeColor(), RGB(255, 255, 255));
}

TEST_F(ChannelSetterTest, WithSendingSuspendedDisplaysStillFollow)
{
    SuspendSend = True;
    w.Slider1[3].SetValue(0);
    SendChannelLevel(3);
    w.Slider31.SetValue(10);
    SendMasterLevel();
    w.Combo3[3].SetListIndex(1);
    SendRouting(3);
    SuspendSend = False;
    EXPECT_TRUE(bench.TakeRequests().empty());
    EXPECT_EQ(w.Image19[3].Top(), 420);
    EXPECT_DOUBLE_EQ(w.Image31.Top(), 10 / 90.0 * 1600 + 420);
    EXPECT_FALSE(w.Line1000[3].Visible());
    EXPECT_TRUE(w.Line1100[3].Visible());
}

}  // namespace
