// The meter-mode setter against the simulated unit over a pseudo-terminal: the per-channel
// modes, the mask in the image and on the wire, and the scale labels with their blanks.
#include <gtest/gtest.h>

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/unit_state.h"
#include "outputs/qt/meter_mode.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_slot.h"
#include "support/qt/linked_unit.h"
#include "support/qt/panel_slot.h"
#include "support/qt/scripted_services.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Scale = std::array<std::string, 7>;

// Seven captions, top to bottom, for an input channel's scale in mode 0. They are compared
// character for character, so the leading blanks matter. InputReduction is mode 1, and the two
// Output scales put "Limit" where the inputs put "Comp".
const Scale InputLevel = {"  Comp", " Clip", "+15 dBu", "+ 9 dBu", "+ 3 dBu", "   0 dBu", "-15 dBu"};
const Scale InputReduction = {"  Comp", "  0 dB", "- 3 dB", "- 6 dB", "- 9 dB", "-12 dB", "-15 dB"};
const Scale OutputLevel = {"  Limit", " Clip", "+15 dBu", "+ 9 dBu", "+ 3 dBu", "   0 dBu", "-15 dBu"};
const Scale OutputReduction = {"  Limit", "  0 dB", "- 3 dB", "- 6 dB", "- 9 dB", "-12 dB", "-15 dB"};
// What MarkLabels writes. A scale still equal to this after a choice was left untouched by the
// setter.
const Scale Marked = {"old", "old", "old", "old", "old", "old", "old"};

class MeterModeLinkTest : public LinkedSlotTest {
protected:

    // Reads the seven captions Label4[base] to Label4[base + 6]. Channels 0 and 1 start at 0 and
    // 100, channels 2 to 7 at 200 + 10 * (ch - 2), so channel 3 reads 210 to 216.
    Scale Labels(int base) const
    {
        Scale captions;
        for (int j = 0; j < 7; ++j)
            captions[j] = panel->Label4[base + j].Caption();
        return captions;
    }
    void MarkLabels(int base)
    {
        for (int j = 0; j < 7; ++j)
            panel->Label4[base + j].SetCaption("old");
    }
    // Afterwards Requests() holds only the frames that SendMeterMode(ch) sent.
    void Choose(int16_t ch, int mode)
    {
        // As the program sets a list: quietly, so that its click handler does not send as well.
        WithFlag(UpdatingControls, [&] { panel->Combo1[ch].SetListIndex(mode); });
        // Drops the frames logged so far, so a test's request checks see only this choice.
        linked.unit.ClearLog();
        SendMeterMode(ch);
    }

};

TEST_F(MeterModeLinkTest, EachChannelRelabelsItsOwnScale)
{
    struct Case {
        int16_t ch;
        int mode;
        int base;
        const Scale* scale;
    };
    const Case cases[] = {
        {0, 1, 0, &InputReduction},   {1, 0, 100, &InputLevel},     {1, 1, 100, &InputReduction},
        {2, 0, 200, &OutputLevel},    {3, 1, 210, &OutputReduction}, {5, 1, 230, &OutputReduction},
        {7, 0, 250, &OutputLevel},    {7, 1, 250, &OutputReduction}, {0, 0, 0, &InputLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ch) + " mode " + std::to_string(c.mode));
        // Every scale is re-marked before each case, so labels set by the previous case cannot
        // pass for untouched ones.
        for (int ch = 0; ch < 8; ++ch)
            MarkLabels(ch < 2 ? 100 * ch : 200 + 10 * (ch - 2));
        Choose(c.ch, c.mode);
        // Modes are kept per unit channel. The channel is mapped with unit 0, the unit this test
        // links.
        EXPECT_EQ(MeterMode[ChannelUnitIndex(c.ch, 0)], c.mode);
        EXPECT_EQ(Labels(c.base), *c.scale);
        for (int ch = 0; ch < 8; ++ch) {
            if (ch != c.ch) {
                EXPECT_EQ(Labels(ch < 2 ? 100 * ch : 200 + 10 * (ch - 2)), Marked) << ch;
            }
        }
    }
}

TEST_F(MeterModeLinkTest, TheMaskOfAllEightModesGoesToImageAndUnit)
{
    Choose(3, 1);  // "Out2" on "Limiter", every other channel on "Level"
    // Each channel in mode 1 sets bit ch of the mask: channel 3 alone gives 1 << 3 = 8.
    EXPECT_EQ(MeterModeMask[0], 8);
    EXPECT_EQ(DeviceImages[0].ParamBlock[MeterModeBitsIdx], 8);
    // The mask travels in the last of the eight parameter bytes.
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetMeterModeMask, {0, 0, 0, 0, 0, 0, 0, 8})});
    EXPECT_EQ(Labels(210), OutputReduction);

    Choose(0, 1);
    Choose(7, 1);
    // Channels 0, 3 and 7 in mode 1: 0x01 | 0x08 | 0x80 = 0x89.
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetMeterModeMask, {0, 0, 0, 0, 0, 0, 0, 0x89})});
    Choose(3, 0);
    EXPECT_EQ(MeterModeMask[0], 0x81);
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetMeterModeMask, {0, 0, 0, 0, 0, 0, 0, 0x81})});
    // The unit holds the byte 64 past the image's index for it.
    EXPECT_EQ(linked.unit.ByteAt(MeterModeBitsIdx + 64), 0x81);
    // The unit's whole working block matches the image's first bytes of the same length, not just
    // the mask byte.
    const auto block = linked.unit.WorkingBlock();
    EXPECT_TRUE(SameBytes(block, std::span<const uint8_t>(DeviceImages[0].ParamBlock).first(block.size())));
}

TEST_F(MeterModeLinkTest, TheMaskIsRebuiltFromTheModesNotPatched)
{
    // Modes held for the unit win over whatever the image's byte held before.
    DeviceImages[0].ParamBlock[MeterModeBitsIdx] = 0xF0;
    // Bit 1 comes from this stored mode and bit 6 from the choice: 0x02 | 0x40 = 0x42. The 0xF0
    // left in the image is dropped.
    MeterMode[ChannelUnitIndex(1, 0)] = 1;
    Choose(6, 1);
    EXPECT_EQ(DeviceImages[0].ParamBlock[MeterModeBitsIdx], 0x42);
    EXPECT_EQ(linked.Requests(), std::vector<DeviceFrame>{RequestFrame(CmdSetMeterModeMask, {0, 0, 0, 0, 0, 0, 0, 0x42})});
}

TEST_F(MeterModeLinkTest, AFailedRequestKeepsTheOldLabels)
{
    MarkLabels(240);
    // The unit stops answering, so the send fails, one message is shown and the program goes
    // offline.
    linked.GoSilent();
    Choose(6, 1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(Offline, True);
    // The mode, mask and image byte are all updated before the send. Only the relabelling waits
    // for a successful send.
    EXPECT_EQ(MeterMode[ChannelUnitIndex(6, 0)], 1);
    EXPECT_EQ(MeterModeMask[0], 0x40);
    EXPECT_EQ(DeviceImages[0].ParamBlock[MeterModeBitsIdx], 0x40);
    EXPECT_EQ(Labels(240), Marked);

    // Offline now: the next choice sends nothing and its labels follow.
    Choose(6, 0);
    EXPECT_TRUE(linked.Requests().empty());
    EXPECT_EQ(Labels(240), OutputLevel);
    // Channel 6 back to mode 0 clears bit 6, leaving 0.
    EXPECT_EQ(DeviceImages[0].ParamBlock[MeterModeBitsIdx], 0);
}

TEST_F(MeterModeLinkTest, SuspendedSendingStillRelabels)
{
    // Sending is held back, yet the mode still reaches the image (bit 1 = 2) and the scale is
    // relabelled.
    SuspendSend = True;
    MarkLabels(100);
    Choose(1, 1);
    // The flag is cleared straight after the choice, so it does not hold for the checks that
    // follow.
    SuspendSend = False;
    EXPECT_TRUE(linked.Requests().empty());
    EXPECT_EQ(Labels(100), InputReduction);
    EXPECT_EQ(DeviceImages[0].ParamBlock[MeterModeBitsIdx], 2);
}

} // namespace
