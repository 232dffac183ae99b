// "Bypass EQ", "EQ Flat" and the source and routing lists clicked as a person clicks them, against
// the simulated unit: the channel first, then its linked partner, and nothing while controls are
// being set.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/flag_bracket.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

namespace {

using Frames = std::vector<DeviceFrame>;

// Both builders put the channel after the command and the value in the last byte, as in the
// channel setter tests.
DeviceFrame BypassFrame(int ch, int mask)
{
    return RequestFrame(CmdSetEqBypassMask, {static_cast<uint8_t>(ch), 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(mask)});
}
DeviceFrame RoutingFrame(int ch, int index)
{
    return RequestFrame(CmdSetRouting, {static_cast<uint8_t>(ch), 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(index)});
}

class ChannelSwitchesTest : public LinkedPanelTest {
protected:
    // `w` is an alias for the base's panel, so it is null until this runs.
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        w = panel;
        ClearBypasses();
    }

    // Every channel's equaliser active, as the refresh leaves it, and the log empty.
    void ClearBypasses()
    {
        // Unticking under UpdatingControls sends nothing; the stored bypass entries and the log
        // are then cleared so each case starts with no bypass and no requests.
        WithFlag(UpdatingControls, [&] {
            for (int ch = 0; ch < 8; ++ch)
                w->Check14[ch].SetValue(0);
        });
        for (int ch = 0; ch < 8; ++ch)
            EqBypassed[ChannelUnitIndex(ch, 0)] = 0;
        linked.ClearLog();
    }


    FrmCtrl* w = nullptr;
};

TEST_F(ChannelSwitchesTest, EqBypassGoesToTheChannelThenItsLinkedPartner)
{
    struct Case {
        const char* name;
        int ch;
        bool inputsLinked;
        bool pairLinked;
        Frames frames;
        int partnerTicked;
    };
    // The mask sent for the partner keeps the channel's bit: Out3 (channel 4) sends 0x10, then
    // channel 5 sends 0x10 | 0x20 = 0x30, and In B then In A sends 0x02 then 0x03.
    const Case cases[] = {
        {"Out3 with Out3&4 linked", 4, false, true, {BypassFrame(4, 0x10), BypassFrame(5, 0x30)}, 5},
        {"In B with the inputs linked", 1, true, false, {BypassFrame(1, 0x02), BypassFrame(0, 0x03)}, 0},
        {"In B alone", 1, false, false, {BypassFrame(1, 0x02)}, -1},
    };
    for (const Case& c : cases) {
        ClearBypasses();
        InputLinked[0] = c.inputsLinked ? 1 : 0;
        OutputLinked[1] = c.pairLinked ? 1 : 0;
        w->Check14[c.ch].UserClick();
        EXPECT_EQ(TakeRequests(), c.frames) << c.name;
        EXPECT_EQ(w->Check14[c.ch].Value(), 1) << c.name;
        // With no partner, channel 0, the partner In B would have, must stay unticked.
        if (c.partnerTicked >= 0)
            EXPECT_EQ(w->Check14[c.partnerTicked].Value(), 1) << c.name;
        else
            EXPECT_EQ(w->Check14[0].Value(), 0) << c.name;
        // While a channel is bypassed its EQ Flat button stays disabled, and the poll and pointer
        // are back to normal after the click.
        EXPECT_FALSE(w->Command1[c.ch].Enabled()) << c.name;
        EXPECT_EQ(PollPaused, False) << c.name;
        EXPECT_EQ(services.PointerOf(w), vbDefault) << c.name;
    }
}

TEST_F(ChannelSwitchesTest, EqFlatAsksFirstAndFlattensThePartnerAfterTheChannel)
{
    InputLinked[0] = 1;
    // The first click is answered No: one question and no frames.
    services.answers.push_back(vbNo);
    w->Command1[0].UserClick();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "               Esta seguro?");
    EXPECT_EQ(services.messages[0].title, "EQ Flat");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_TRUE(TakeRequests().empty());

    services.answers.push_back(vbYes);
    // Even with UpdatingControls raised, the click asks once more, which is why two messages are
    // counted.
    WithFlag(UpdatingControls, [&] { w->Command1[0].UserClick(); });  // asks even now
    const Frames sent = TakeRequests();
    ASSERT_EQ(sent.size(), 56u);
    // Frame b flattens band b % 28 of channel b / 28 to 24, so b = 30 is band 2 of channel 1; all
    // 28 bands of the channel go before the partner's.
    for (int b = 0; b < 56; ++b) {
        EXPECT_EQ(sent[b][3], CmdSetGeqBand) << b;
        EXPECT_EQ(sent[b][4], b / 28) << b;
        EXPECT_EQ(sent[b][5], b % 28) << b;
        EXPECT_EQ(sent[b][11], 24) << b;
    }
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(ChannelSwitchesTest, SourceFollowsTheInputLinkAndOutputRoutingIsNeverCopied)
{
    InputLinked[0] = 1;
    OutputLinked[0] = 1;
    WithFlag(UpdatingControls, [&] {
        for (int ch = 0; ch < 4; ++ch)
            w->Combo3[ch].SetListIndex(0);
    });
    // The input link copies the source choice to In B, which also sends its frame; the output link
    // copies no routing, so channel 3 keeps index 0.
    w->Combo3[0].UserSelect(1);
    EXPECT_EQ(w->Combo3[1].ListIndex(), 1);
    w->Combo3[2].UserSelect(2);
    EXPECT_EQ(TakeRequests(), (Frames{RoutingFrame(0, 1), RoutingFrame(1, 1), RoutingFrame(2, 2)}));
    EXPECT_EQ(w->Combo3[3].ListIndex(), 0);
}

TEST_F(ChannelSwitchesTest, DynamicsBypassFollowsThePairOrTheInputLinkOnly)
{
    struct Case {
        const char* name;
        int ch;
        uint8_t inputs;
        std::array<uint8_t, 4> outputs;
        uint8_t command;
        std::vector<int> channels;
    };
    // OutputLinked[2] pairs channels 6 and 7, while OutputLinked[3] alone copies nothing; inputs
    // send the compressor command, outputs the limiter command.
    const Case cases[] = {
        {"Out6 with Out5&6 linked", 7, 0, {0, 0, 1, 0}, CmdSetLimiter, {7, 6}},
        {"Out6 with all limiters linked only", 7, 0, {0, 0, 0, 1}, CmdSetLimiter, {7}},
        {"In A with the inputs linked", 0, 1, {0, 0, 0, 0}, CmdSetCompressor, {0, 1}},
    };
    for (const Case& c : cases) {
        InputLinked[0] = c.inputs;
        for (int k = 0; k < 4; ++k)
            OutputLinked[k] = c.outputs[k];
        // The partner of an input is the other input, 0 and 1 swapped; an output's partner is the
        // channel below it, so 7 pairs with 6.
        const int partner = c.ch < 2 ? 1 - c.ch : c.ch - 1;
        // Both boxes start unticked so the click ticks each one from the same state.
        WithFlag(UpdatingControls, [&] {
            w->Check9[c.ch].SetValue(0);
            w->Check9[partner].SetValue(0);
        });
        w->Check9[c.ch].UserClick();
        const Frames sent = TakeRequests();
        ASSERT_EQ(sent.size(), c.channels.size()) << c.name;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i][3], c.command) << c.name;
            EXPECT_EQ(sent[i][4], c.channels[i]) << c.name;
        }
        // The partner is ticked only when a second frame went out.
        EXPECT_EQ(w->Check9[partner].Value(), c.channels.size() == 2 ? 1 : 0) << c.name;
    }
}

TEST_F(ChannelSwitchesTest, ClicksWhileControlsAreBeingSetDoNothing)
{
    // Clicks and selections made while the controls are being set send nothing and leave the poll
    // running.
    WithFlag(UpdatingControls, [&] {
        w->Check14[3].UserClick();
        w->Combo3[1].UserSelect(1);
        w->Check9[5].UserClick();
    });
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(PollPaused, False);
}

} // namespace
