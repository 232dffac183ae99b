// The parametric-section setter and its "Byp" button, against a simulated unit over a pty.
#include "setters/qt/peq_setters.h"

#include "setters/qt/eq_cursors.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "graph/curve_inputs.h"
#include "graph/curve_stores.h"
#include "graph/peq_curve.h"
#include "graph/qt/graph_boxes.h"
#include "graph/qt/plotting.h"
#include "link/commands.h"
#include "setters/peq_bandwidth_code.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "ui/color.h"
#include "ui/services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Frames = std::vector<DeviceFrame>;

// Back colour that a section's "Byp" button (Command6) takes once its section is bypassed; the
// bypass tests compare against it, and an active section shows vbButtonFace instead.
constexpr uint32_t Red = RGB(255, 0, 0);

// Runs on the LinkedPanelTest fixture and adds two helpers: one puts a section's controls where a
// user would leave them, and one reads back the five bytes that section holds in the first device
// image.
class PeqSetterTest : public LinkedPanelTest {
protected:

    // Section s as the user leaves it before the setter runs.
    void Edit(int16_t s, int type, const std::string& hz, int step, int slider)
    {
        // The type list and the bandwidth step bar are set inside WithFlag with UpdatingControls
        // raised, the way the panel fills its own controls. The frequency text and the gain slider
        // are set without the flag.
        WithFlag(UpdatingControls, [&] { panel->Combo4[s].SetListIndex(type); });
        panel->Text4[s].SetText(hz);
        WithFlag(UpdatingControls, [&] { panel->HScroll3[s].SetValue(step); });
        panel->Slider2[s].SetValue(slider);
    }
    // The five bytes start at PeqIdx[s], in the order type, frequency high byte, frequency low
    // byte, bandwidth step and gain code. The curve check near the end of this file reads them
    // back in that same order.
    std::array<uint8_t, 5> SectionBytes(int16_t s) const
    {
        std::array<uint8_t, 5> bytes{};
        for (int i = 0; i < 5; ++i)
            bytes[i] = DeviceImages[0].ParamBlock[PeqIdx[s] + i];
        return bytes;
    }
};

TEST_F(PeqSetterTest, AnAcceptedSectionGoesToRecordImageCursorUnitAndKnob)
{
    Edit(7, 0, "1000", 7, 20);  // Out3, section 1: peaking, 1000 Hz, 1 octave, +2 dB
    SendPeqSection(7);

    // 0x03E8 is 1000 Hz, sent high byte first. 7 is the bandwidth step. Slider 20 gives gain code
    // 28, which fits 48 - slider (slider 16 gives 32 further down). The dB shown is (24 - 20) / 2
    // = 2.
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetPeqSection, {4, 1, 0, 0, 0x03, 0xE8, 7, 28})});
    EXPECT_EQ(SectionBytes(7), (std::array<uint8_t, 5>{0, 0x03, 0xE8, 7, 28}));
    const auto unitBlock = linked.Unit().WorkingBlock();
    // The simulated unit's working block must match the image byte for byte over the section,
    // which shows that the request was applied on both sides.
    EXPECT_TRUE(std::equal(unitBlock.begin() + PeqIdx[7], unitBlock.begin() + PeqIdx[7] + 5, SectionBytes(7).begin()));
    EXPECT_EQ(Record().PeqFreqHz[7], 1000);
    EXPECT_EQ(Record().PeqGainDb[7], 2);
    EXPECT_EQ(Record().PeqBandwidth[7], 1);
    EXPECT_EQ(PeqTypes[ChannelUnitIndex(7, 0)], 0);
    EXPECT_EQ(panel->Text16[7].Text(), "2");
    EXPECT_EQ(panel->Text5[7].Text(), "1");
    // Q for 1 octave: sqrt(2^1) / (2^1 - 1) = 1.4142. For 1.7 octaves the same formula gives
    // 1.8025 / 2.249 = 0.8014, as the next test expects.
    EXPECT_EQ(panel->Text50[7].Text(), "1.4142");
    EXPECT_EQ(panel->HScroll2[7].Value(), 1000);
    EXPECT_EQ(panel->HScroll4[7].Value(), 7);
    // The gain cursor's top follows 1447.5 - (gain + 0.1) * 48 + 60. At +2 dB that is 1447.5 -
    // 100.8 + 60 = 1406.7.
    EXPECT_DOUBLE_EQ(panel->Label5[7].Top(), 1447.5 - 2.1 * 48 + 60);
    // For 1000 Hz the expected left is log10(50) * 2885 - 60, which is about 4841.5.
    EXPECT_NEAR(panel->Label5[7].Left(), std::log10(50.0) * 2885 - 60, 1e-9);
    // The knob image tracks the slider position over its 48 steps: 20 / 48 * 1410 + 590 = 1177.5.
    EXPECT_DOUBLE_EQ(panel->Image25[7].Top(), 20 / 48.0 * 1410 + 590);
    // ScrollSync must be back to False once the setter returns.
    EXPECT_EQ(ScrollSync, False);
}

TEST_F(PeqSetterTest, BandwidthAndQReadBackInTheChosenSeparator)
{
    // With DecimalComma set, the texts use a comma. The record still holds plain numbers, and
    // slider 25 gives (24 - 25) / 2 = -0.5 dB.
    DecimalComma = 1;
    Edit(12, 0, "300", 14, 25);
    SendPeqSection(12);
    EXPECT_EQ(panel->Text5[12].Text(), "1,7");
    EXPECT_EQ(panel->Text50[12].Text(), "0,8014");
    EXPECT_EQ(panel->Text16[12].Text(), "-0,5");
    EXPECT_EQ(Record().PeqBandwidth[12], 1.7);
    EXPECT_EQ(Record().PeqGainDb[12], -0.5);
    EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(PeqSetterTest, TheFrequencyBoxIsHeldToItsRangeOrTakenFromTheImage)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Each case is the typed text and what the box should show. Values above 20000 and below 20
    // are clamped to the range. Empty or non-numeric text falls back to the frequency held in the
    // image. 440 is in range and stays as typed.
    const Case cases[] = {{"25000", "20000"}, {"10", "20"}, {"", "12345"}, {"abc", "12345"}, {"440", "440"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // 0x30 * 256 + 0x39 = 12345.
        Image().ParamBlock[PeqIdx[0] + 1] = 0x30;  // 12345 Hz accepted before
        Image().ParamBlock[PeqIdx[0] + 2] = 0x39;
        Edit(0, 0, c.typed, 7, 24);
        SendPeqSection(0);
        const int hz = std::stoi(c.shown);
        EXPECT_EQ(panel->Text4[0].Text(), c.shown);
        EXPECT_EQ(panel->HScroll2[0].Value(), hz);
        EXPECT_EQ(Record().PeqFreqHz[0], hz);
        const Frames sent = TakeRequests();
        ASSERT_EQ(sent.size(), 1u);
        // Whatever the box ends up showing is also the frequency sent, in frame parameters 4 and
        // 5, high byte first.
        EXPECT_EQ(sent[0][FrameParams + 4] * 256 + sent[0][FrameParams + 5], hz);
    }
}

// The image may hold any 16-bit frequency; what the box shows of it stays within 20..20000.
TEST_F(PeqSetterTest, AnImageFrequencyAboveThe16BitSignedRangeIsShownAsTheTopOfTheRange)
{
    Image().ParamBlock[PeqIdx[3] + 1] = 0x9C;  // 40000 Hz
    Image().ParamBlock[PeqIdx[3] + 2] = 0x40;
    // The empty text makes the setter take the image's frequency. 40000 is above the 20000 top, so
    // the box and the record both get 20000.
    Edit(3, 0, "", 7, 24);
    SendPeqSection(3);
    EXPECT_EQ(panel->Text4[3].Text(), "20000");
    EXPECT_EQ(Record().PeqFreqHz[3], 20000);
}

TEST_F(PeqSetterTest, AllPassIIIsRefusedAboveTwelveThousandHertzPerOctave)
{
    struct Case {
        const char* hz;
        int step;
        bool accepted;
    };
    // The cases fit a rule of frequency divided by octaves at most 12000. 12000 / 1 passes and
    // 12001 / 1 fails. At 20000 Hz, step 14 (1.7 octaves) gives 11765 and passes, while step 13
    // (1.6 octaves) gives 12500 and fails.
    const Case cases[] = {{"12000", 7, true}, {"12001", 7, false}, {"20000", 14, true}, {"20000", 13, false}};
    // The setter alone: the frequency bar's own handler, which the restore runs and which sends
    // the section again, is the panel's (tested with the section controls).
    panel->HScroll2[1].onChange = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hz) + " Hz, step " + std::to_string(c.step));
        // An accepted peaking section at step 3 and slider 24 gives the refusal a known state to
        // restore to.
        Edit(1, 0, "500", 3, 24);  // an accepted peaking section first
        SendPeqSection(1);
        TakeRequests();
        const auto image = ImageBytes(Image());
        const auto record = RecordFields(Record());
        const std::size_t messages = services.messages.size();

        // Type 8 with slider 10 is the edit under test. Slider 10 would be +7 dB.
        Edit(1, 8, c.hz, c.step, 10);
        SendPeqSection(1);

        const Frames sent = TakeRequests();
        if (c.accepted) {
            ASSERT_EQ(sent.size(), 1u);
            // Frame parameter 3 carries the section type.
            EXPECT_EQ(sent[0][FrameParams + 3], 8);
            EXPECT_EQ(services.messages.size(), messages);
            EXPECT_EQ(PeqTypes[ChannelUnitIndex(1, 0)], 8);
            continue;
        }
        EXPECT_TRUE(sent.empty());
        ASSERT_EQ(services.messages.size(), messages + 1);
        const auto& box = services.messages.back();
        EXPECT_EQ(box.text, "Error: Parametro Q no admitido.\r\nPor favor modifique el parametro Q o la frecuencia");
        EXPECT_EQ(box.title, "EQ Filter");
        EXPECT_EQ(box.buttons, vbOKOnly + vbExclamation);
        // A refusal writes neither the image nor the record.
        EXPECT_TRUE(ImageBytes(Image()) == image);
        EXPECT_TRUE(RecordFields(Record()) == record);
        // The controls are back at the accepted section; the texts the check wrote stay.
        EXPECT_EQ(panel->Slider2[1].Value(), 24);
        EXPECT_EQ(panel->Text4[1].Text(), "500");
        EXPECT_EQ(panel->HScroll2[1].Value(), 500);
        EXPECT_EQ(panel->HScroll3[1].Value(), 3);
        EXPECT_EQ(panel->HScroll4[1].Value(), 3);
        EXPECT_EQ(panel->Combo4[1].ListIndex(), 0);
        EXPECT_EQ(PeqTypes[ChannelUnitIndex(1, 0)], 0);
        // The gain text keeps what the refused edit wrote, (24 - 10) / 2 = 7. Likewise the
        // bandwidth text keeps the refused step's octaves: step 7 shows "1" and step 13 shows
        // "1.6".
        EXPECT_EQ(panel->Text16[1].Text(), "7");
        EXPECT_EQ(panel->Text5[1].Text(), c.step == 7 ? "1" : "1.6");
        EXPECT_EQ(UpdatingControls, False);
        EXPECT_EQ(ScrollSync, False);
    }
}

// A type change refused together with a new frequency: the restore moves the frequency bar,
// whose own handler applies the section once more at the image's frequency but with the refused
// type, so the unit and the image now hold that type. The type list, PeqTypes and the curve the
// caller draws next must follow the image as it stands after that send.
TEST_F(PeqSetterTest, ARefusedTypeChangeLeavesWindowCurveImageAndUnitOnOneType)
{
    constexpr int16_t s = 12;  // Out5, its first section
    // Gives 12000 Hz per octave, exactly at the limit for an all-pass section.
    Edit(s, 0, "12000", 7, 16);  // peaking, 12000 Hz, 1 octave, +4 dB
    SendPeqSection(s);
    DrawPeqCurve(s);
    TakeRequests();

    // 12001 Hz with the same octave breaks the limit, so this edit is refused.
    Edit(s, 8, "12001", 7, 20);
    SendPeqSection(s);
    DrawPeqCurve(s);

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "EQ Filter");
    // This single frame comes from the frequency bar's handler during the restore. It carries
    // 0x2EE0 = 12000 Hz and type 8, with step 7 and gain code 32 from slider 16. Nothing is sent
    // for the refused edit itself.
    EXPECT_EQ(TakeRequests(), Frames{RequestFrame(CmdSetPeqSection, {6, 0, 0, 8, 0x2E, 0xE0, 7, 32})});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
    const auto unitBlock = linked.Unit().WorkingBlock();
    const std::array<uint8_t, 5> bytes = SectionBytes(s);
    EXPECT_EQ(bytes, (std::array<uint8_t, 5>{8, 0x2E, 0xE0, 7, 32}));
    EXPECT_EQ(unitBlock[PeqIdx[s] + PeqTypePos], 8);
    EXPECT_EQ(panel->Combo4[s].ListIndex(), 8);
    EXPECT_EQ(PeqTypes[ChannelUnitIndex(s, 0)], 8);
    EXPECT_EQ(panel->Text4[s].Text(), "12000");
    EXPECT_EQ(panel->HScroll3[s].Value(), 7);
    EXPECT_EQ(panel->Slider2[s].Value(), 16);
    EXPECT_FALSE(panel->Slider2[s].Enabled()) << "an all-pass section has no gain";

    // The drawn curve is the one of the section the image holds, computed apart in another slot.
    PeqSectionInputs held = ReadPeqSectionInputs(0, s, bytes[4]);
    held.type = bytes[0];
    held.freqHz = bytes[1] * 256 + bytes[2];
    held.bandwidth = PeqBandwidthOctaves(bytes[3]);
    // The reference curve goes into the next slot, so the curve DrawPeqCurve left in the current
    // slot is not overwritten before the comparison.
    const int16_t slot = GraphSlot();
    const int16_t other = static_cast<int16_t>(slot + 1);
    ComputePeqCurve(other, s, held, ReadOutputChannelState(0, PeqSectionChannel(s)), CurveView::Magnitude);
    EXPECT_EQ(PeqSectionDb[slot][s], PeqSectionDb[other][s]);
    EXPECT_EQ(PeqSectionPhase[slot][s], PeqSectionPhase[other][s]);
}

TEST_F(PeqSetterTest, OtherTypesAreNeverRefused)
{
    // Types 0 to 7 at the top frequency and step 0 must all be sent, with no message box for any
    // of them.
    for (int type = 0; type < 8; ++type) {
        Edit(2, type, "20000", 0, 24);
        SendPeqSection(2);
        EXPECT_EQ(TakeRequests().size(), 1u) << type;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(PeqSetterTest, ABypassedSectionSendsItsBitZeroGainAndLocksItsControls)
{
    // Sections 3 and 5 stay active and only section 4 is bypassed.
    Record().PeqBypass[3] = 0;
    Record().PeqBypass[4] = 1;
    Record().PeqBypass[5] = 0;
    Edit(4, 0, "2000", 10, 16);  // +4 dB on the slider
    SendPeqSection(4);

    const Frames sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][FrameParams + 0], 3);
    EXPECT_EQ(sent[0][FrameParams + 1], 1);
    // The byte 2 has only bit 1 set, the middle one of sections 3 to 5. The same byte lands in the
    // image at PeqBypIdx[3].
    EXPECT_EQ(sent[0][FrameParams + 2], 2);
    EXPECT_EQ(sent[0][FrameParams + 7], 32) << "the image keeps the slider's gain code";
    // The record keeps 0 dB for a bypassed section, even though the frame and the cursor follow
    // the slider.
    EXPECT_EQ(Record().PeqGainDb[4], 0);
    EXPECT_EQ(Image().ParamBlock[PeqBypIdx[3]], 2);
    EXPECT_DOUBLE_EQ(panel->Label5[4].Top(), 1447.5 - 4.1 * 48 + 60) << "the cursor follows the slider's gain";
    EXPECT_EQ(panel->Command6[4].BackColor(), Red);
    // All eleven controls of the section are disabled while it is bypassed.
    for (Control* c : {static_cast<Control*>(&panel->Combo4[4]), static_cast<Control*>(&panel->Text16[4]),
                       static_cast<Control*>(&panel->Label5[4]), static_cast<Control*>(&panel->Slider2[4]),
                       static_cast<Control*>(&panel->Image25[4]), static_cast<Control*>(&panel->Text4[4]),
                       static_cast<Control*>(&panel->HScroll2[4]), static_cast<Control*>(&panel->Text5[4]),
                       static_cast<Control*>(&panel->Text50[4]), static_cast<Control*>(&panel->HScroll4[4]),
                       static_cast<Control*>(&panel->HScroll3[4])})
        EXPECT_FALSE(c->Enabled());
}

TEST_F(PeqSetterTest, AnActiveSectionEnablesWhatItsTypeUses)
{
    struct Case {
        int type;
        bool gain, bandwidth;
    };
    // Which controls each type enables. Types 0 and 6 use both gain and bandwidth. Type 2 uses
    // gain only. Type 7 uses neither. Type 8 uses bandwidth only.
    const Case cases[] = {{0, true, true}, {2, true, false}, {6, true, true}, {7, false, false}, {8, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Record().PeqBypass[9] = 1;
        // A bypassed send first disables everything, so each case has to enable its controls again
        // from scratch.
        SendPeqSection(9);  // everything disabled first
        Record().PeqBypass[9] = 0;
        Edit(9, c.type, "1000", 20, 24);
        SendPeqSection(9);
        EXPECT_EQ(panel->Command6[9].BackColor(), vbButtonFace);
        for (Control* on : {static_cast<Control*>(&panel->Combo4[9]), static_cast<Control*>(&panel->Text16[9]),
                            static_cast<Control*>(&panel->Label5[9]), static_cast<Control*>(&panel->Text4[9]),
                            static_cast<Control*>(&panel->HScroll2[9])})
            EXPECT_TRUE(on->Enabled());
        EXPECT_EQ(panel->Slider2[9].Enabled(), c.gain);
        EXPECT_EQ(panel->Image25[9].Enabled(), c.gain);
        for (Control* bw : {static_cast<Control*>(&panel->Text5[9]), static_cast<Control*>(&panel->Text50[9]),
                            static_cast<Control*>(&panel->HScroll4[9]), static_cast<Control*>(&panel->HScroll3[9])})
            EXPECT_EQ(bw->Enabled(), c.bandwidth);
    }
}

TEST_F(PeqSetterTest, BypassButtonFlipsAndPaints)
{
    // Toggling only flips the record's bypass value between 1 and 0 and repaints the button. It
    // sends no request.
    TogglePeqBypass(17);
    EXPECT_EQ(Record().PeqBypass[17], 1.0);
    EXPECT_EQ(panel->Command6[17].BackColor(), Red);
    TogglePeqBypass(17);
    EXPECT_EQ(Record().PeqBypass[17], 0.0);
    EXPECT_EQ(panel->Command6[17].BackColor(), vbButtonFace);
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PeqSetterTest, AFailedRequestLeavesTheKnobAndTheEnablingAndMovesTheCursor)
{
    Edit(0, 0, "1000", 7, 24);
    SendPeqSection(0);
    TakeRequests();
    const double knob = panel->Image25[0].Top();
    const double cursor = panel->Label5[0].Top();
    // After GoSilent the unit stops answering, so the next request fails.
    linked.GoSilent();

    Edit(0, 7, "2000", 7, 0);  // all-pass: would disable the gain controls after success
    SendPeqSection(0);

    EXPECT_EQ(TakeRequests().size(), 1u);
    // On failure the knob stays where it was and the slider stays enabled, but the cursor still
    // moves. The record and the image take the new values (slider 0 gives gain code 48), the unit
    // does not, and the link goes offline.
    EXPECT_EQ(panel->Image25[0].Top(), knob);
    EXPECT_NE(panel->Label5[0].Top(), cursor);
    EXPECT_TRUE(panel->Slider2[0].Enabled());
    EXPECT_EQ(Record().PeqFreqHz[0], 2000);
    EXPECT_EQ(Image().ParamBlock[PeqIdx[0] + PeqGainPos], 48);
    EXPECT_NE(linked.Unit().WorkingBlock()[PeqIdx[0] + PeqGainPos], 48);
    EXPECT_EQ(Offline, True);
}

TEST_F(PeqSetterTest, ShowCursorShowsAnOutputsThreeCursorsAndKeepsTheChoiceInTheImage)
{
    // The loop shows the cursors and then hides them, so both directions get checked.
    for (int16_t shown : {1, 0}) {
        panel->Check3[3].SetValue(shown);
        ShowEqCursors(3);
        for (int s = 3; s < 6; ++s)
            EXPECT_EQ(panel->Label5[s].Visible(), shown == 1) << s;
        // Byte 1264 + 3 of the image keeps the show choice for output 3, whose cursors are
        // sections 3 to 5.
        EXPECT_EQ(ImageBytes(Image())[1264 + 3], shown);
    }
    const auto image = ImageBytes(Image());
    panel->Check3[1].SetValue(1);
    ShowEqCursors(1);
    // For index 1, an input, the image stays unchanged and nothing is sent.
    EXPECT_EQ(ImageBytes(Image()), image) << "an input has no cursors";
    EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
