// The window refresh with the program online: nothing reaches the unit, the image comes through
// the setters byte for byte (only the generator type becomes pink noise), and the record and side
// tables agree with the image, for the factory setting and for crafted images.
#include "outputs/qt/refresh.h"

#include "app/flag_bracket.h"
#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "setters/qt/channel_setters.h"
#include "support/beyond_range.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>

#include <span>

namespace {

class RefreshLinkTest : public LinkedPanelTest {
protected:
    // The refresh runs with SuspendSend set through WithFlag. The first test checks it is False
    // again afterwards.
    void Refresh() { WithFlag(SuspendSend, LoadControlsFromImage); }

    // These references are bound once per fixture to the first image, its parameter block and its
    // record; Craft and the checks work on the same objects.
    DeviceImage& image = DeviceImages[0];
    ParamBlock& block = image.ParamBlock;
    DeviceRecord& record = DeviceRecords[0];
};

// A setting far from the factory one, every byte inside its control's range.
void Craft(DeviceImage& image)
{
    ParamBlock& block = image.ParamBlock;
    for (int b = 0; b < 56; ++b)
        block[GeqIdx[b]] = static_cast<uint8_t>((b * 5) % 49);
    block[EqBypassBitsIdx] = 0b10100010;
    for (int out = 2; out < 8; ++out)
        block[PeqBypIdx[out]] = static_cast<uint8_t>(out % 8 == 3 ? 0b101 : 0);
    for (int s = 0; s < 18; ++s) {
        const int at = PeqIdx[s];
        block[at + PeqTypePos] = static_cast<uint8_t>(s % 8);
        // Section s gets 50 + 700 s Hz. For example, section 5 has type 5, 3550 Hz, step 38 and
        // gain byte 37.
        SetWordBE(block, at + PeqFreqPos, static_cast<uint16_t>(50 + 700 * s));
        block[at + PeqStepPos] = static_cast<uint8_t>(3 + 7 * s);
        block[at + PeqGainPos] = static_cast<uint8_t>((12 + 5 * s) % 49);
    }
    for (int f = 0; f < 12; ++f) {
        const int at = XoverIdx[f];
        SetWordBE(block, at + XoverFreqPos, static_cast<uint16_t>(f % 2 ? 15000 - 1000 * f : 25 + 40 * f));
        block[at + XoverSlopePos] = static_cast<uint8_t>(f % 9);
    }
    for (int ch = 0; ch < 8; ++ch) {
        block[GainIdx[ch]] = static_cast<uint8_t>(20 * ch + 15);
        SetWordBE(block, DelayIdx[ch], static_cast<uint16_t>(13 * ch + 2));
        block[DelayIdx[ch] + 2] = static_cast<uint8_t>(5 * ch);
    }
    for (int ch = 2; ch < 8; ++ch) {
        const int at = LimiterIdx[ch];
        block[at + LimiterBypassPos] = ch % 2;
        block[at + LimiterThresholdPos] = static_cast<uint8_t>(25 * ch);
        block[at + LimiterReleasePos] = static_cast<uint8_t>(30 * ch);
        block[at + LimiterAttackPos] = static_cast<uint8_t>(14 * ch);
        block[RouteIdx[ch]] = static_cast<uint8_t>(ch % 3);
    }
    for (int in = 0; in < 2; ++in) {
        // The two inputs take each other's route value, 1 and 0.
        block[RouteIdx[in]] = static_cast<uint8_t>(1 - in);
        const int gate = GateIdx[in];
        block[gate + GateOnPos] = static_cast<uint8_t>(in);
        block[gate + GateThresholdPos] = static_cast<uint8_t>(2 + 3 * in);
        block[gate + GateAttackPos] = static_cast<uint8_t>(7 + in);
        block[gate + GateReleasePos] = static_cast<uint8_t>(11 + in);
        const int comp = CompIdx[in];
        block[comp + CompBypassPos] = static_cast<uint8_t>(1 - in);
        block[comp + CompThresholdPos] = static_cast<uint8_t>(120 + 30 * in);
        block[comp + CompRatioPos] = static_cast<uint8_t>(4 + 5 * in);
        block[comp + CompKneePos] = static_cast<uint8_t>(25 + 50 * in);
        block[comp + CompAttackPos] = static_cast<uint8_t>(10 + 20 * in);
        block[comp + CompReleasePos] = static_cast<uint8_t>(30 + 40 * in);
        block[CompGainIdx[in]] = static_cast<uint8_t>(6 + 20 * in);
        const int sub = SubIdx[in];
        block[sub + SubBypassPos] = static_cast<uint8_t>(in);
        block[sub + SubMixPos] = static_cast<uint8_t>(35 + 40 * in);
        block[sub + SubRangePos] = static_cast<uint8_t>(1 - in);
        const int afs = AfsIdx[in];
        block[afs + AfsOnPos] = static_cast<uint8_t>(in);
        block[afs + AfsFixedNotchesPos] = static_cast<uint8_t>(3 + 4 * in);
        block[afs + AfsTypePos] = static_cast<uint8_t>(1 + 2 * in);
        block[afs + AfsLiveLiftPos] = static_cast<uint8_t>(1 - in);
        block[afs + AfsLiftAfterPos] = static_cast<uint8_t>(4 + 6 * in);
    }
    block[MasterLevelIdx] = 63;
    block[MuteBitsIdx] = 0b01000110;
    block[PolarityBitsIdx] = 0b00011001;
    block[MeterModeBitsIdx] = 0b11000001;
    // The generator type is set to 1 here. The refresh leaves the image with type 1, while the
    // unit's copy in the next test holds something else.
    block[GeneratorIdx + GeneratorTypePos] = 1;
    block[GeneratorIdx + GeneratorToneBandPos] = 17;
    image.SysBlock[SysTempUnit] = 1;
    image.SysBlock[SysTemperature] = 45;
    image.SysBlock[SysLimiterUnit] = 1;
    image.SysBlock[SysDelayUnit] = 1;
}

// What the record and the side tables hold of an image after a refresh.
void ExpectRecordFollowsImage(const DeviceImage& image)
{
    const ParamBlock& block = image.ParamBlock;
    const DeviceRecord& record = DeviceRecords[0];
    for (int f = 0; f < 12; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(record.XoverFreqHz[f], GetWordBE(block, XoverIdx[f] + XoverFreqPos));
        EXPECT_EQ(record.XoverSlope[f], block[XoverIdx[f] + XoverSlopePos]);
    }
    for (int ch = 0; ch < 8; ++ch) {
        SCOPED_TRACE(ch);
        // Each channel's flag is its own bit of the shared mask byte, read through MaskBit, as 1.0
        // or 0.0.
        EXPECT_EQ(record.MuteFlag[ch], MaskBit(block[MuteBitsIdx], ch) ? 1.0 : 0.0);
        EXPECT_EQ(record.PolarityFlag[ch], MaskBit(block[PolarityBitsIdx], ch) ? 1.0 : 0.0);
        EXPECT_EQ(EqBypassed[ChannelUnitIndex(ch, 0)], MaskBit(block[EqBypassBitsIdx], ch) ? 1 : 0);
        EXPECT_EQ(MeterMode[ChannelUnitIndex(ch, 0)], MaskBit(block[MeterModeBitsIdx], ch) ? 1 : 0);
    }
    for (int s = 0; s < 18; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(PeqTypes[ChannelUnitIndex(s, 0)], block[PeqIdx[s] + PeqTypePos]);
        // Each output from 2 on has three PEQ sections, with one bypass byte per output. For
        // example, section 4 is bit 1 of PeqBypIdx[3].
        EXPECT_EQ(record.PeqBypass[s], MaskBit(block[PeqBypIdx[s / 3 + 2]], s % 3) ? 1.0 : 0.0);
    }
    for (int b = 0; b < 56; ++b)
        EXPECT_EQ(record.GeqGainDb[b], block[GeqIdx[b]] / 2.0 - 12) << "band " << b;
    for (int s = 0; s < 18; ++s) {
        const bool bypassed = MaskBit(block[PeqBypIdx[s / 3 + 2]], s % 3);
        // A bypassed section's gain reads 0 dB whatever its gain byte holds.
        EXPECT_EQ(record.PeqGainDb[s], bypassed ? 0.0 : block[PeqIdx[s] + PeqGainPos] / 2.0 - 12) << "section " << s;
        EXPECT_EQ(record.PeqFreqHz[s], GetWordBE(block, PeqIdx[s] + PeqFreqPos)) << "section " << s;
    }
    for (int ch = 0; ch < 8; ++ch) {
        // The gain byte is read as byte / 10 − 12 dB, so 155 gives 3.5. EXPECT_NEAR absorbs the
        // rounding of the division.
        EXPECT_NEAR(record.ChannelGainDb[ch], block[GainIdx[ch]] / 10.0 - 12, 1e-9) << "channel " << ch;
        EXPECT_EQ(DelaySamples[ChannelUnitIndex(ch, 0)], GetWordBE(block, DelayIdx[ch]) * 48 + block[DelayIdx[ch] + 2])
            << "channel " << ch;
    }
    EXPECT_EQ(MeterModeMask[0], block[MeterModeBitsIdx]);
    EXPECT_EQ(record.TempUnit, image.SysBlock[SysTempUnit]);
    EXPECT_EQ(record.Temperature, image.SysBlock[SysTemperature]);
    EXPECT_EQ(record.LimiterUnit, image.SysBlock[SysLimiterUnit]);
    EXPECT_EQ(record.DelayUnit, image.SysBlock[SysDelayUnit]);
    EXPECT_EQ(InputLinked[0], block[InputLinkIdx]);
}

TEST_F(RefreshLinkTest, TheFactoryImageComesThroughUnsentAndUnchanged)
{
    // The copy taken before the refresh is what the image must still equal byte for byte
    // afterwards.
    const DeviceImage before = image;
    Refresh();
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_TRUE(SameBytes(ImageBytes(image), ImageBytes(before)));
    ExpectRecordFollowsImage(image);
    // All three flags must be back to False after the refresh.
    EXPECT_EQ(SuspendSend, False);
    EXPECT_EQ(UpdatingControls, False);
    EXPECT_EQ(PollPaused, False);
}

TEST_F(RefreshLinkTest, ACraftedImageComesThroughUnsentAndUnchanged)
{
    Craft(image);
    const DeviceImage before = image;
    Refresh();
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_TRUE(SameBytes(ImageBytes(image), ImageBytes(before)));
    ExpectRecordFollowsImage(image);
    EXPECT_EQ(panel->Combo2[5].ListIndex(), 5);
    EXPECT_EQ(panel->Text8[5].Text(), "10000");
    EXPECT_EQ(panel->Slider4[3].Value(), 200 - 75);
    EXPECT_EQ(panel->Combo1[7].ListIndex(), 1);
}

// A unit holding bytes its controls cannot show: the controls show the nearest value they can,
// while the image keeps what the unit holds, but for the generator's type. An edit afterwards
// brings the unit and the image onto the control's value together.
TEST_F(RefreshLinkTest, BytesBeyondTheirControlsStayInTheImageAsTheUnitHoldsThem)
{
    Craft(image);
    PutBytesBeyondTheirControls(block);
    PutSystemBytesBeyondTheirControls(image.SysBlock);
    PutViewBytesBeyondTheirControls(image.ViewBlock);
    // The unit is given the same working block, so unit and image agree before the refresh.
    linked.Unit().WriteBytes(64, std::span<const uint8_t>(block.data(), WorkingBlockSize));
    DeviceImage expected = image;
    // The refresh writes type 1 into the image over whatever PutBytesBeyondTheirControls left
    // there.
    expected.ParamBlock[GeneratorIdx + GeneratorTypePos] = 1;

    Refresh();

    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_TRUE(SameBytes(ImageBytes(image), ImageBytes(expected)));
    auto unitBlock = linked.Unit().WorkingBlock();
    EXPECT_EQ(unitBlock[GeneratorIdx + GeneratorTypePos], 7);
    // The unit still holds 7. Setting the local copy to 1 lets the remaining bytes be compared
    // with the image.
    unitBlock[GeneratorIdx + GeneratorTypePos] = 1;
    EXPECT_TRUE(SameBytes(std::span<const uint8_t>(block.data(), WorkingBlockSize), unitBlock));

    EXPECT_EQ(panel->Slider1[2].Value(), 0);
    EXPECT_EQ(panel->Text1[2].Text(), "6");
    EXPECT_EQ(record.ChannelGainDb[2], 6);
    EXPECT_EQ(panel->Slider31.Value(), 0);
    EXPECT_EQ(panel->Slider3[3].Value(), 0);
    EXPECT_EQ(panel->Combo4[0].ListIndex(), 8);
    EXPECT_EQ(PeqTypes[ChannelUnitIndex(0, 0)], 8);
    EXPECT_EQ(panel->HScroll3[0].Value(), panel->HScroll3[0].Max());
    EXPECT_EQ(panel->Text4[1].Text(), "20000");
    EXPECT_EQ(panel->Text4[2].Text(), "20");
    EXPECT_EQ(record.XoverFreqHz[2], 20000);
    EXPECT_EQ(panel->Combo2[3].ListIndex(), 8);
    EXPECT_EQ(panel->Combo3[0].ListIndex(), 1);
    EXPECT_EQ(panel->Check9[4].Value(), 1);
    EXPECT_EQ(panel->UpDown1[3].Value(), 48);
    EXPECT_EQ(panel->Combo5[0].ListIndex(), 3);
    EXPECT_EQ(record.TempUnit, 1);
    EXPECT_EQ(record.DelayUnit, 1);
    EXPECT_TRUE(panel->Option2[3 * 4 + 2].Value());

    panel->Slider1[2].SetValue(20);  // +4 dB
    SendChannelLevel(2);
    // +4 dB is written back through the gain formula as (4 + 12) × 10 = 160, in the image and on
    // the unit alike.
    EXPECT_EQ(block[GainIdx[2]], 160);
    EXPECT_EQ(linked.Unit().WorkingBlock()[GainIdx[2]], 160);
}

}  // namespace
