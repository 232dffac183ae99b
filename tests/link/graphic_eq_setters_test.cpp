// Graphic-EQ band, EQ bypass, EQ curve refresh and "EQ Flat", against a simulated unit over a pty.
#include "setters/qt/graphic_eq_setters.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/tables.h"
#include "graph/curve_stores.h"
#include "link/commands.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "ui/color.h"

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<DeviceFrame>;

// Inherits the linked-panel setup; TakeRequests, Record and Image come from LinkedPanelTest.
class GraphicEqSetterTest : public LinkedPanelTest {
protected:
};

TEST_F(GraphicEqSetterTest, ABandGoesToTextRecordImageUnitAndKnob)
{
    struct Case {
        int16_t band;
        int32_t slider;
        uint8_t code;
        const char* text;
        double top;
    };
    // Slider and code run opposite: code = 48 - slider, gain is code / 2 - 12 dB, and the knob top
    // is slider / 48 * 1550 + 400. For example, slider 25 gives code 23, -0.5 dB and a top of
    // 1207.29.
    const Case cases[] = {
        {0, 0, 48, "12", 400},     {5, 24, 24, "0", 1175},   {27, 48, 0, "-12", 1950},
        {28, 25, 23, "-0.5", 1207.2916666666667}, {55, 23, 25, "0.5", 1142.7083333333333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        panel->Slider3[c.band].SetValue(c.slider);
        SendGraphicEqBand(c.band);

        // Bands are numbered across both inputs, 28 per input, so band 55 is input 1, band 27.
        const uint8_t input = static_cast<uint8_t>(c.band / 28), inBand = static_cast<uint8_t>(c.band % 28);
        EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetGeqBand, {input, inBand, 0, 0, 0, 0, 0, c.code})});
        EXPECT_EQ(panel->Text3[c.band].Text(), c.text);
        EXPECT_EQ(Record().GeqGainDb[c.band], c.code / 2.0 - 12);
        EXPECT_EQ(Record().GeqFreqHz[c.band], GeqFreq[inBand]);
        // Every graphic-EQ band is recorded with Q 2.2, whatever its gain.
        EXPECT_EQ(Record().GeqQ[c.band], 2.2);
        EXPECT_EQ(Image().ParamBlock[GeqIdx[c.band]], c.code);
        EXPECT_EQ(linked.Unit().WorkingBlock()[GeqIdx[c.band]], c.code);
        EXPECT_DOUBLE_EQ(panel->Image3[c.band].Top(), c.top);
    }
}

TEST_F(GraphicEqSetterTest, WithSendingSuspendedNothingGoesOutAndTheKnobStillMoves)
{
    SuspendSend = True;
    panel->Slider3[3].SetValue(0);
    SendGraphicEqBand(3);
    SuspendSend = False;
    EXPECT_TRUE(TakeRequests().empty());
    // Slider 0 still reaches the image as code 48, and the knob as top 400.
    EXPECT_EQ(Image().ParamBlock[GeqIdx[3]], 48);
    EXPECT_EQ(panel->Image3[3].Top(), 400);
}

TEST_F(GraphicEqSetterTest, BypassSendsTheWholeMaskAndLocksTheEqualiser)
{
    WithFlag(UpdatingControls, [&] { panel->Check14[4].SetValue(1); });  // Out3 already bypassed
    SendEqBypass(4);
    // Sets Out3's bit first and discards that request, so the next mask shows both bits.
    TakeRequests();

    WithFlag(UpdatingControls, [&] { panel->Check14[0].SetValue(1); });
    SendEqBypass(0);
    // The mask holds every bypassed channel: bit 0 for channel 0 plus bit 4 for channel 4 gives
    // 17. P1 names the channel that changed.
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetEqBypassMask, {0, 0, 0, 0, 0, 0, 0, 17})});
    EXPECT_EQ(Image().ParamBlock[EqBypassBitsIdx], 17);
    EXPECT_EQ(linked.Unit().WorkingBlock()[EqBypassBitsIdx], 17);
    EXPECT_EQ(EqBypassed[ChannelUnitIndex(0, 0)], 1);
    // A bypassed channel has its EQ controls disabled, while channel 1's stay enabled.
    EXPECT_FALSE(panel->Command1[0].Enabled());
    EXPECT_FALSE(panel->Frame15[0].Enabled());
    EXPECT_FALSE(panel->Frame5[4].Enabled());
    EXPECT_TRUE(panel->Frame15[1].Enabled());

    WithFlag(UpdatingControls, [&] { panel->Check14[4].SetValue(0); });
    SendEqBypass(4);
    // Releasing channel 4 leaves only bit 0, so the mask becomes 1.
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetEqBypassMask, {4, 0, 0, 0, 0, 0, 0, 1})});
    EXPECT_TRUE(panel->Command1[4].Enabled());
    EXPECT_TRUE(panel->Frame5[4].Enabled());
}

// Which curves a refresh recomputes: the stores of the bands or sections it drew lose their marker.
TEST_F(GraphicEqSetterTest, RefreshRedrawsTheWholeEqualiserOrOnlyItsFirstCurveWhenBypassed)
{
    constexpr double Marker = 99;
    struct Case {
        int16_t ch;
        bool bypassed;
        int redrawn;
    };
    // Channels 0 and 1 are the two 28-band graphic EQs; channels 2 and up have three parametric
    // sections each. A bypassed channel redraws only its first curve.
    const Case cases[] = {{0, true, 1}, {1, false, 28}, {2, false, 3}, {7, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        EqBypassed[ChannelUnitIndex(c.ch, 0)] = c.bypassed ? 1 : 0;
        // Channel 7, for example, starts at section 3 * (7 - 2) = 15.
        const int first = c.ch < 2 ? 28 * c.ch : 3 * (c.ch - 2);
        const int count = c.ch < 2 ? 28 : 3;
        for (int i = first; i < first + count; ++i) {
            // The modulo keeps the index inside the record's 56 graphic and 18 parametric entries
            // for every channel in the table.
            Record().GeqGainDb[i % 56] = 6;
            Record().PeqGainDb[i % 18] = 6;
            (c.ch < 2 ? GeqBandDb[0][i] : PeqSectionDb[0][i]).fill(Marker);
        }
        RefreshEqCurve(c.ch);
        int redrawn = 0;
        for (int i = first; i < first + count; ++i)
            redrawn += (c.ch < 2 ? GeqBandDb[0][i] : PeqSectionDb[0][i])[0] != Marker ? 1 : 0;
        EXPECT_EQ(redrawn, c.redrawn);
    }
    // A refresh only recomputes curves and sends nothing.
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(GraphicEqSetterTest, FlatInputSendsTwentyEightBandsInOrder)
{
    for (int b = 28; b < 56; ++b)
        panel->Slider3[b].SetValue(b % 49);
    FlattenEq(1);

    Frames expected;
    for (uint8_t k = 0; k < 28; ++k)
        expected.push_back(RequestFrame(CmdSetGeqBand, {1, k, 0, 0, 0, 0, 0, 24}));
    EXPECT_EQ(TakeRequests(), expected);
    for (int b = 28; b < 56; ++b) {
        EXPECT_EQ(panel->Slider3[b].Value(), 24);
        EXPECT_EQ(Image().ParamBlock[GeqIdx[b]], 24);
        EXPECT_EQ(panel->Image3[b].Top(), 1175);
    }
}

TEST_F(GraphicEqSetterTest, FlatOutputBypassesAllThreeSectionsBeforeSendingAny)
{
    for (int s = 0; s < 3; ++s)
        panel->Slider2[s].SetValue(10);
    FlattenEq(2);

    const Frames sent = TakeRequests();
    ASSERT_EQ(sent.size(), 3u);
    // Each section's frame: P1 names channel 2, P2 the section, and P8 the flat gain code 24.
    for (uint8_t k = 0; k < 3; ++k) {
        EXPECT_EQ(sent[k][FrameCommand], CmdSetPeqSection);
        EXPECT_EQ(sent[k][FrameParams + 0], 2);
        EXPECT_EQ(sent[k][FrameParams + 1], k);
        EXPECT_EQ(sent[k][FrameParams + 2], 7) << "every request carries all three bypass bits";
        EXPECT_EQ(sent[k][FrameParams + 7], 24);
        EXPECT_EQ(Record().PeqBypass[k], 1.0);
        EXPECT_EQ(Record().PeqGainDb[k], 0.0);
        // Each flattened section's button turns red.
        EXPECT_EQ(panel->Command6[k].BackColor(), RGB(255, 0, 0));
    }
    EXPECT_EQ(Image().ParamBlock[PeqBypIdx[2]], 7);
}

TEST_F(GraphicEqSetterTest, FlatOfNoChannelDoesNothing)
{
    // Channels 8 and -1 lie outside the range, so neither the image nor the link may change.
    const auto image = ImageBytes(Image());
    FlattenEq(8);
    FlattenEq(-1);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(ImageBytes(Image()), image);
}

}  // namespace
