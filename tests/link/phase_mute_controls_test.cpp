// The polarity box and mute button of the channel strips, clicked as a person does, against a
// simulated unit: a polarity change follows the linked partner, a mute never does.
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/state.h"
#include "link/commands.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "ui/color.h"

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<DeviceFrame>;

// The channel goes in parameter 0 and the polarity mask in parameter 7. Each channel owns bit ch,
// so channel 3 is 0x08.
DeviceFrame PhaseFrame(uint8_t ch, uint8_t mask) { return RequestFrame(CmdSetPhaseMask, {ch, 0, 0, 0, 0, 0, 0, mask}); }
// The mute frame carries the channel in parameter 0 and 1 or 0 in parameter 7.
DeviceFrame MuteFrame(uint8_t ch, uint8_t muted) { return RequestFrame(CmdSetMute, {ch, 0, 0, 0, 0, 0, 0, muted}); }

class PhaseMuteControlsTest : public LinkedPanelTest {};

TEST_F(PhaseMuteControlsTest, APolarityClickFollowsTheLinkedPartner)
{
    struct Case {
        const char* name;
        int16_t ch;
        bool inputsLinked;
        int pairLinked;  // -1: none
        Frames frames;
        int16_t partner;
    };
    // For a linked pair, the clicked channel is sent first with only its own bit. Its partner
    // follows with both bits, for example 0x08 and then 0x0C for channels 3 and 2. Output pair p
    // covers channels 2 + 2p and 3 + 2p, so a click outside the linked pair sends one frame.
    const Case cases[] = {
        {"inputs linked, In A", 0, true, -1, {PhaseFrame(0, 0x01), PhaseFrame(1, 0x03)}, 1},
        {"inputs linked, In B", 1, true, -1, {PhaseFrame(1, 0x02), PhaseFrame(0, 0x03)}, 0},
        {"Out1&Out2 linked, Out2", 3, false, 0, {PhaseFrame(3, 0x08), PhaseFrame(2, 0x0C)}, 2},
        {"Out5&Out6 linked, Out5", 6, false, 2, {PhaseFrame(6, 0x40), PhaseFrame(7, 0xC0)}, 7},
        {"Out3&Out4 linked, Out1", 2, false, 1, {PhaseFrame(2, 0x04)}, 3},
        {"nothing linked, In A", 0, false, -1, {PhaseFrame(0, 0x01)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every box is unticked with UpdatingControls raised, so the reset itself sends nothing.
        // The record flags are cleared so each case starts from no polarity.
        for (int16_t ch = 0; ch < ChannelCount; ++ch) {
            UpdatingControls = True;
            panel->Check2[ch].SetValue(0);
            UpdatingControls = False;
            Record().PolarityFlag[ch] = 0;
        }
        InputLinked[0] = c.inputsLinked ? 1 : 0;
        OutputLinked = {};
        if (c.pairLinked >= 0)
            OutputLinked[c.pairLinked] = 1;
        TakeRequests();

        ASSERT_TRUE(panel->Check2[c.ch].UserClick());

        EXPECT_EQ(TakeRequests(), c.frames);
        // The partner's box is ticked exactly when a second frame went out.
        EXPECT_EQ(panel->Check2[c.partner].Value(), c.frames.size() == 2 ? 1 : 0);
        EXPECT_EQ(UpdatingControls, False);
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(PhaseMuteControlsTest, ClicksWhileControlsAreBeingSetSendNothing)
{
    InputLinked[0] = 1;
    TakeRequests();
    // While UpdatingControls is raised, neither a polarity click nor a mute click sends anything.
    // The linked partner's box is not touched either.
    UpdatingControls = True;
    panel->Check2[0].UserClick();
    panel->Check1[0].UserClick();
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(panel->Check2[1].Value(), 0);
}

TEST_F(PhaseMuteControlsTest, TheMuteButtonTogglesItsChannelOnlyAndSendsOnce)
{
    InputLinked[0] = 1;
    // Every pair is linked here, to show that a mute still reaches only its own channel.
    OutputLinked = {1, 1, 1};
    struct Case {
        int16_t ch;
        int32_t before;
        int32_t after;
        const char* caption;
        uint32_t colour;
    };
    const Case cases[] = {
        {2, 0, 1, "Muted", RGB(255, 0, 0)},
        {2, 1, 0, "Mute", RGB(255, 255, 255)},
        {0, 2, 1, "Muted", RGB(255, 0, 0)},  // a grey box counts as not ticked
        {7, 0, 1, "Muted", RGB(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        WithFlag(UpdatingControls, [&] { panel->Check1[c.ch].SetValue(c.before); });
        // Inputs 0 and 1 pair with each other. Above them, an even channel pairs with the next and
        // an odd one with the one before, so 2 pairs with 3 and 7 with 6.
        const int16_t partner = static_cast<int16_t>(c.ch < 2 ? 1 - c.ch : (c.ch % 2 == 0 ? c.ch + 1 : c.ch - 1));
        const int32_t partnerBox = panel->Check1[partner].Value();
        const double partnerFlag = Record().MuteFlag[partner];
        TakeRequests();

        // Clicking the Label18 button flips the channel's box, sends one mute frame and relabels
        // Label19. A grey box (2) counts as not ticked, so it becomes 1.
        ASSERT_TRUE(panel->Label18[c.ch].UserClick());

        EXPECT_EQ(panel->Check1[c.ch].Value(), c.after);
        EXPECT_EQ(TakeRequests(), Frames{MuteFrame(static_cast<uint8_t>(c.ch), static_cast<uint8_t>(c.after))});
        EXPECT_EQ(panel->Label19[c.ch].Caption(), c.caption);
        EXPECT_EQ(panel->Label19[c.ch].ForeColor(), c.colour);
        EXPECT_EQ(panel->Check1[partner].Value(), partnerBox);
        EXPECT_EQ(Record().MuteFlag[partner], partnerFlag);
    }
    EXPECT_EQ(UpdatingControls, False);
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(PhaseMuteControlsTest, TheMuteBoxItselfSendsItsChannel)
{
    OutputLinked = {1, 1, 1};
    WithFlag(UpdatingControls, [&] { panel->Check1[5].SetValue(0); });
    const double partnerFlag = Record().MuteFlag[4];
    TakeRequests();
    // Clicking the box itself also sends only its own channel, and only channel 5's record flag
    // follows.
    ASSERT_TRUE(panel->Check1[5].UserClick());
    EXPECT_EQ(TakeRequests(), Frames{MuteFrame(5, 1)});
    EXPECT_EQ(Record().MuteFlag[5], 1);
    EXPECT_EQ(Record().MuteFlag[4], partnerFlag);
    ASSERT_TRUE(panel->Check1[5].UserClick());
    EXPECT_EQ(TakeRequests(), Frames{MuteFrame(5, 0)});
    EXPECT_EQ(Record().MuteFlag[5], 0);
}

} // namespace
