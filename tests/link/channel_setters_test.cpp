// Routing, channel level, master level, polarity and mute, against a simulated unit over a pty.
#include "setters/qt/channel_setters.h"

#include "app/flag_bracket.h"
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "link/commands.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "ui/color.h"

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<DeviceFrame>;

// Every test uses the panel, the simulated unit behind `linked` and the request log of
// LinkedPanelTest as they stand.
class ChannelSetterTest : public LinkedPanelTest {
protected:
};

TEST_F(ChannelSetterTest, LevelGoesToTextRecordImageUnitAndKnob)
{
    // Each case pairs a slider position with the byte sent, the text, the recorded dB and the
    // knob; the byte is 180 minus the slider and the dB is (byte - 120) / 10, so slider 1 gives
    // 179 and 5.9 dB, and slider 59 gives 121 and 0.1 dB.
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
        // The slider is set first because SendChannelLevel reads its value.
        panel->Slider1[c.ch].SetValue(c.slider);
        SendChannelLevel(c.ch);
        // The channel goes in the byte after the command and the level byte goes last, with zeros
        // between.
        EXPECT_EQ(TakeRequests(),
                  Frames{RequestFrame(CmdSetGain, {static_cast<uint8_t>(c.ch), 0, 0, 0, 0, 0, 0, c.code})});
        EXPECT_EQ(panel->Text1[c.ch].Text(), c.text);
        // An exact compare: the record must hold 5.9 as parsed from the text, not a value computed
        // near it.
        EXPECT_EQ(Record().ChannelGainDb[c.ch], c.db) << "the value the box shows, to the last digit";
        EXPECT_EQ(Image().ParamBlock[GainIdx[c.ch]], c.code);
        EXPECT_EQ(linked.Unit().WorkingBlock()[GainIdx[c.ch]], c.code);
        // The knob's top runs from 420 at slider 0 to 2020 at 180; slider 60 gives 953.33, hence
        // the double compare.
        EXPECT_DOUBLE_EQ(panel->Image19[c.ch].Top(), c.slider / 180.0 * 1600 + 420);
    }
}

TEST_F(ChannelSetterTest, LevelShowsTheChosenDecimalSeparator)
{
    // Only the text takes the comma; the record still holds the number 5.9 for slider 1, byte 179.
    DecimalComma = 1;
    panel->Slider1[2].SetValue(1);
    SendChannelLevel(2);
    EXPECT_EQ(panel->Text1[2].Text(), "5,9");
    EXPECT_EQ(Record().ChannelGainDb[2], 5.9);
}

TEST_F(ChannelSetterTest, MasterIsMinusTheSliderPosition)
{
    struct Case {
        int32_t slider;
        uint8_t code;
        const char* text;
    };
    // The byte is 90 minus the slider and the text is the slider negated, so slider 45 sends 45
    // and shows "-45"; the knob spans 1600 over 90 steps.
    const Case cases[] = {{0, 90, "0"}, {90, 0, "-90"}, {45, 45, "-45"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        panel->Slider31.SetValue(c.slider);
        SendMasterLevel();
        EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetMasterLevel, {0, 0, 0, 0, 0, 0, 0, c.code})});
        EXPECT_EQ(panel->Text31.Text(), c.text);
        EXPECT_EQ(Image().ParamBlock[MasterLevelIdx], c.code);
        EXPECT_EQ(linked.Unit().WorkingBlock()[MasterLevelIdx], c.code);
        EXPECT_DOUBLE_EQ(panel->Image31.Top(), c.slider / 90.0 * 1600 + 420);
    }
}

TEST_F(ChannelSetterTest, OutputRoutingShowsItsFeeds)
{
    struct Case {
        int index;
        bool fromA, fromB;
    };
    // Index 0 shows only the line from A, 1 only the line from B, and 2 shows both.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The index is set with UpdatingControls raised so the list's own handler sends nothing,
        // leaving the one frame SendRouting sends.
        WithFlag(UpdatingControls, [&] { panel->Combo3[6].SetListIndex(c.index); });
        SendRouting(6);
        EXPECT_EQ(TakeRequests(),
                  Frames{RequestFrame(CmdSetRouting, {6, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(c.index)})});
        EXPECT_EQ(Image().ParamBlock[RouteIdx[6]], c.index);
        EXPECT_EQ(linked.Unit().WorkingBlock()[RouteIdx[6]], c.index);
        EXPECT_EQ(panel->Line1000[6].Visible(), c.fromA);
        EXPECT_EQ(panel->Line1100[6].Visible(), c.fromB);
    }
}

TEST_F(ChannelSetterTest, InputSourceShowsItsPathAndCaption)
{
    struct Case {
        int source;
        uint8_t generatorType;
        const char* caption;
    };
    // A source of 1 takes its caption from the generator type in the image, 1 for "P. Noise" and 0
    // for "Tone Gen."; a source of 0 reads "Analog" whatever the type.
    const Case cases[] = {{1, 1, "P. Noise"}, {1, 0, "Tone Gen."}, {0, 1, "Analog"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The type is written before the routing is sent because the caption is chosen from the
        // image.
        Image().ParamBlock[GeneratorIdx + GeneratorTypePos] = c.generatorType;
        WithFlag(UpdatingControls, [&] { panel->Combo3[1].SetListIndex(c.source); });
        SendRouting(1);
        EXPECT_EQ(TakeRequests(),
                  Frames{RequestFrame(CmdSetRouting, {1, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(c.source)})});
        EXPECT_EQ(panel->Line1[1].Visible(), c.source == 0);
        EXPECT_EQ(panel->Line2[1].Visible(), c.source == 1);
        EXPECT_EQ(panel->Label7[1].Caption(), c.caption);
    }
}

// The mask holds a bit for each channel's flag: channel 2 ticked plus flag 5 gives 4 + 32 = 36,
// and unticking leaves 32.
TEST_F(ChannelSetterTest, PhaseSendsTheMaskRebuiltFromEveryFlag)
{
    Record().PolarityFlag.fill(0);
    Record().PolarityFlag[5] = 1;  // set by a refresh or a copy, not by this box
    WithFlag(UpdatingControls, [&] { panel->Check2[2].SetValue(1); });
    SendPhase(2);
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetPhaseMask, {2, 0, 0, 0, 0, 0, 0, 36})});
    EXPECT_EQ(Record().PolarityFlag[2], 1.0);
    EXPECT_EQ(Image().ParamBlock[PolarityBitsIdx], 36);
    EXPECT_EQ(linked.Unit().WorkingBlock()[PolarityBitsIdx], 36);

    WithFlag(UpdatingControls, [&] { panel->Check2[2].SetValue(0); });
    SendPhase(2);
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetPhaseMask, {2, 0, 0, 0, 0, 0, 0, 32})});
    EXPECT_EQ(Record().PolarityFlag[2], 0.0);
}

// The frame carries only channel 4's flag, but the stored mask holds every channel: 4 + 8 + 16 =
// 28 while muted, 4 + 8 = 12 after.
TEST_F(ChannelSetterTest, MuteSendsTheChannelsOwnFlagAndStoresTheMask)
{
    Record().MuteFlag.fill(0);
    Record().MuteFlag[2] = Record().MuteFlag[3] = 1;  // Out1 and Out2 muted
    WithFlag(UpdatingControls, [&] { panel->Check1[4].SetValue(1); });
    SendMute(4);
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetMute, {4, 0, 0, 0, 0, 0, 0, 1})});
    EXPECT_EQ(Image().ParamBlock[MuteBitsIdx], 28);
    EXPECT_EQ(Record().MuteFlag[4], 1.0);
    EXPECT_EQ(panel->Label19[4].Caption(), "Muted");
    EXPECT_EQ(panel->Label19[4].ForeColor(), RGB(255, 0, 0));

    WithFlag(UpdatingControls, [&] { panel->Check1[4].SetValue(0); });
    SendMute(4);
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetMute, {4, 0, 0, 0, 0, 0, 0, 0})});
    EXPECT_EQ(Image().ParamBlock[MuteBitsIdx], 12);
    EXPECT_EQ(panel->Label19[4].Caption(), "Mute");
    EXPECT_EQ(panel->Label19[4].ForeColor(), RGB(255, 255, 255));
}

// With SuspendSend set nothing reaches the unit, yet slider 0 puts the knob at 420, and routing
// index 1 shows only the line from B.
TEST_F(ChannelSetterTest, WithSendingSuspendedDisplaysStillFollow)
{
    SuspendSend = True;
    panel->Slider1[3].SetValue(0);
    SendChannelLevel(3);
    panel->Slider31.SetValue(10);
    SendMasterLevel();
    WithFlag(UpdatingControls, [&] { panel->Combo3[3].SetListIndex(1); });
    SendRouting(3);
    // The flag is cleared before the checks; the requests taken are those logged while it was set.
    SuspendSend = False;
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(panel->Image19[3].Top(), 420);
    EXPECT_DOUBLE_EQ(panel->Image31.Top(), 10 / 90.0 * 1600 + 420);
    EXPECT_FALSE(panel->Line1000[3].Visible());
    EXPECT_TRUE(panel->Line1100[3].Visible());
}

}  // namespace
