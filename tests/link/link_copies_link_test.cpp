// The copy of a leading channel onto its linked partner, with the program online and sending
// suspended as the link toggles run it: nothing is sent, and the partner's image bytes, record
// and controls come out as the leader's, except what a link does not carry (mute, name, routing
// of an output, the graph's view state).
#include "outputs/qt/link_copies.h"

#include "app/flag_bracket.h"
#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "link/commands.h"
#include "outputs/qt/links.h"
#include "outputs/qt/refresh.h"
#include "setters/eq_gain_code.h"
#include "setters/frequency_code.h"
#include "setters/peq_bandwidth_code.h"
#include "setters/peq_section.h"
#include "support/beyond_range.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/scripted_services.h"

#include <gtest/gtest.h>

#include <span>

namespace {

class LinkCopiesTest : public LinkedPanelTest {
protected:
    // The window refreshed from the image as it now stands.
    void Refresh() { WithFlag(SuspendSend, LoadControlsFromImage); }

    template <class Copy>
    void CopySuspended(Copy copy)
    {
        WithFlag(SuspendSend, copy);
    }

    DeviceImage& image = DeviceImages[0];
    ParamBlock& block = image.ParamBlock;
    DeviceRecord& record = DeviceRecords[0];
};

// Out1 set far from Out2 in every field a copy carries, and in those it does not.
void DistinguishOut1(ParamBlock& block)
{
    const int out1 = 184;
    block[out1 + 0] = 2;                    // routing: both inputs
    for (int f = 0; f < 2; ++f) {
        SetWordBE(block, XoverIdx[f] + XoverFreqPos, static_cast<uint16_t>(f ? 9000 : 90));
        block[XoverIdx[f] + XoverSlopePos] = static_cast<uint8_t>(3 + f);
    }
    for (int s = 0; s < 3; ++s) {
        const int at = PeqIdx[s];
        block[at + PeqTypePos] = static_cast<uint8_t>(s + 1);
        SetWordBE(block, at + PeqFreqPos, static_cast<uint16_t>(300 + 2000 * s));
        block[at + PeqStepPos] = static_cast<uint8_t>(20 + 10 * s);
        block[at + PeqGainPos] = static_cast<uint8_t>(30 + 4 * s);
    }
    block[PeqBypIdx[2]] = 0b010;
    SetWordBE(block, DelayIdx[2], static_cast<uint16_t>(123));
    block[DelayIdx[2] + 2] = 17;
    block[GainIdx[2]] = 77;
    block[LimiterIdx[2] + LimiterBypassPos] = 1;
    block[LimiterIdx[2] + LimiterThresholdPos] = 44;
    block[LimiterIdx[2] + LimiterReleasePos] = 155;
    block[LimiterIdx[2] + LimiterAttackPos] = 66;
    for (int i = 0; i < 6; ++i)
        block[NameIdx[2] + i] = static_cast<uint8_t>('A' + i);
    block[MuteBitsIdx] = 0b00000100;        // Out1 muted
    block[PolarityBitsIdx] = 0b00000100;    // Out1 inverted
    block[EqBypassBitsIdx] = 0b00000100;
    block[MeterModeBitsIdx] = 0b00000100;
}

TEST_F(LinkCopiesTest, Out1OntoOut2CarriesEverythingButRoutingMuteAndName)
{
    DistinguishOut1(block);
    Refresh();
    const ParamBlock before = block;

    CopySuspended([] { CopyOutputToPartner(0, 1); });

    EXPECT_TRUE(linked.Sent().empty());
    const int out1 = 184;
    const int out2 = 224;
    for (int at = 1; at <= 26; ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(block[out2 + at], block[out1 + at]);
    }
    for (int at = 27; at <= 30; ++at)
        EXPECT_EQ(block[out2 + at], block[out1 + at]) << at;
    EXPECT_EQ(block[out2 + 0], before[out2 + 0]) << "routing stays";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(block[NameIdx[3] + i], before[NameIdx[3] + i]) << "name stays";
    EXPECT_EQ(block[MuteBitsIdx], 0b00000100) << "mute stays";
    EXPECT_EQ(block[PolarityBitsIdx], 0b00001100);
    EXPECT_EQ(block[EqBypassBitsIdx], 0b00001100);
    EXPECT_EQ(block[MeterModeBitsIdx], 0b00001100);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(record.PeqBypass[3 + k], record.PeqBypass[k]) << k;
        EXPECT_EQ(record.PeqFreqHz[3 + k], record.PeqFreqHz[k]) << k;
        EXPECT_EQ(record.PeqGainDb[3 + k], record.PeqGainDb[k]) << k;
        EXPECT_EQ(PeqTypes[ChannelUnitIndex(3 + k, 0)], PeqTypes[ChannelUnitIndex(k, 0)]) << k;
    }
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(record.XoverFreqHz[2 + f], record.XoverFreqHz[f]) << f;
        EXPECT_EQ(record.XoverSlope[2 + f], record.XoverSlope[f]) << f;
    }
    EXPECT_EQ(record.ChannelGainDb[3], record.ChannelGainDb[2]);
    EXPECT_EQ(record.PolarityFlag[3], 1.0);
    EXPECT_EQ(record.MuteFlag[3], 0.0);
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(3, 0)], DelaySamples[ChannelUnitIndex(2, 0)]);
    EXPECT_EQ(EqBypassed[ChannelUnitIndex(3, 0)], 1);
    EXPECT_EQ(MeterMode[ChannelUnitIndex(3, 0)], 1);
    EXPECT_EQ(panel->Text9[3].Text(), panel->Text9[2].Text());
    EXPECT_EQ(panel->Image22[3].Top(), panel->Image22[2].Top());
    EXPECT_EQ(panel->Text16[4].Text(), panel->Text16[1].Text());
    EXPECT_EQ(panel->Text1[3].Text(), panel->Text1[2].Text());
    EXPECT_EQ(panel->Text2[3].Text(), panel->Text2[2].Text());
}

// The section bypass flags of the partner follow the leader's bits even where the sections'
// controls already agreed.
TEST_F(LinkCopiesTest, SectionBypassFlagsFollowTheLeadersBits)
{
    block[PeqBypIdx[6]] = 0b101;  // Out5
    block[PeqBypIdx[7]] = 0b010;  // Out6
    Refresh();

    CopySuspended([] { CopyOutputToPartner(4, 5); });

    EXPECT_EQ(block[PeqBypIdx[7]], 0b101);
    EXPECT_EQ(record.PeqBypass[15], 1.0);
    EXPECT_EQ(record.PeqBypass[16], 0.0);
    EXPECT_EQ(record.PeqBypass[17], 1.0);
    EXPECT_TRUE(linked.Sent().empty());
}

TEST_F(LinkCopiesTest, OutputNumbersOutsideTheSixCopyNothing)
{
    const DeviceImage before = image;
    for (const auto& [source, target] : {std::pair{-1, 0}, std::pair{0, 6}, std::pair{6, 5}})
        CopySuspended([=] { CopyOutputToPartner(static_cast<int16_t>(source), static_cast<int16_t>(target)); });
    EXPECT_TRUE(SameImage(image, before));
}

// Linking a pair from a unit that holds bytes the controls cannot show: only the link byte is
// sent, the unit copies the leader's bytes onto the partner, and the image does the same, so the
// whole image still holds what the unit holds; the partner's controls show what the leader's show.
TEST_F(LinkCopiesTest, LinkingAPairLeavesTheImageAsTheUnitHoldsIt)
{
    DistinguishOut1(block);
    PutBytesBeyondTheirControls(block);
    block[GeneratorIdx + GeneratorTypePos] = 1;
    linked.Unit().WriteBytes(64, std::span<const uint8_t>(block.data(), WorkingBlockSize));
    Refresh();
    struct Case {
        const char* name;
        void (*toggle)();
        DeviceFrame frame;
        int16_t leader;
        int16_t partner;
    };
    const Case cases[] = {
        {"Out1&2", [] { ToggleOutputLink(0); }, RequestFrame(CmdSetOutputLinks, {1}), 2, 3},
        {"In A&B", [] { ToggleInputLink(); }, RequestFrame(CmdSetInputLink, {1}), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        linked.ClearLog();
        services.answers.push_back(vbYes);

        c.toggle();

        EXPECT_EQ(linked.Sent(), std::vector<DeviceFrame>{c.frame});
        const auto unitBlock = linked.Unit().WorkingBlock();
        for (int at = 0; at < WorkingBlockSize; ++at)
            EXPECT_EQ(block[at], unitBlock[at]) << "byte " << at;
        EXPECT_EQ(block[GainIdx[c.partner]], block[GainIdx[c.leader]]);
        EXPECT_EQ(panel->Slider1[c.partner].Value(), panel->Slider1[c.leader].Value());
    }
    EXPECT_EQ(block[GainIdx[3]], 200) << "Out1's level beyond the slider's range";
    EXPECT_EQ(block[GainIdx[1]], 255) << "In A's level beyond the slider's range";
}

// In A set far from In B in every field the copy carries; In B's mute and name stay.
TEST_F(LinkCopiesTest, InAOntoInBCarriesEverythingButMuteAndName)
{
    for (int b = 0; b < 28; ++b)
        block[GeqIdx[b]] = static_cast<uint8_t>(b + 10);
    block[RouteIdx[0]] = 1;
    block[GainIdx[0]] = 33;
    SetWordBE(block, DelayIdx[0], static_cast<uint16_t>(300));
    block[DelayIdx[0] + 2] = 40;
    block[PolarityBitsIdx] = 0b01;
    const int sub = SubIdx[0];
    block[sub + SubBypassPos] = 1;
    block[sub + SubMixPos] = 60;
    block[sub + SubRangePos] = 1;
    const int gate = GateIdx[0];
    block[gate + GateOnPos] = 1;
    block[gate + GateThresholdPos] = 4;
    block[gate + GateAttackPos] = 9;
    block[gate + GateReleasePos] = 13;
    const int comp = CompIdx[0];
    block[comp + CompBypassPos] = 0;
    block[comp + CompThresholdPos] = 150;
    block[comp + CompRatioPos] = 7;
    block[comp + CompKneePos] = 40;
    block[comp + CompAttackPos] = 22;
    block[comp + CompReleasePos] = 50;
    block[CompGainIdx[0]] = 12;
    block[EqBypassBitsIdx] = 0b01;
    const int afs = AfsIdx[0];
    block[afs + AfsOnPos] = 0;
    block[afs + AfsFixedNotchesPos] = 6;
    block[afs + AfsTypePos] = 2;
    block[afs + AfsLiveLiftPos] = 1;
    block[afs + AfsLiftAfterPos] = 9;
    block[MeterModeBitsIdx] = 0b01;
    block[MuteBitsIdx] = 0b10;  // In B muted
    Refresh();
    const ParamBlock before = block;

    CopySuspended(CopyInputAToB);

    EXPECT_TRUE(linked.Sent().empty());
    for (int b = 0; b < 28; ++b)
        EXPECT_EQ(block[GeqIdx[b + 28]], block[GeqIdx[b]]) << b;
    EXPECT_EQ(block[RouteIdx[1]], 1);
    EXPECT_EQ(block[GainIdx[1]], 33);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(block[DelayIdx[1] + i], block[DelayIdx[0] + i]) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(block[SubIdx[1] + i], block[sub + i]) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(block[GateIdx[1] + i], block[gate + i]) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(block[CompIdx[1] + i], block[comp + i]) << i;
    EXPECT_EQ(block[CompGainIdx[1]], 12);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(block[AfsIdx[1] + i], block[afs + i]) << i;
    EXPECT_EQ(block[PolarityBitsIdx], 0b11);
    EXPECT_EQ(block[EqBypassBitsIdx], 0b11);
    EXPECT_EQ(block[MeterModeBitsIdx], 0b11);
    EXPECT_EQ(block[MuteBitsIdx], 0b10) << "mute stays";
    EXPECT_EQ(record.MuteFlag[1], 1.0);
    EXPECT_EQ(record.GeqGainDb[40], record.GeqGainDb[12]);
    EXPECT_EQ(record.ChannelGainDb[1], record.ChannelGainDb[0]);
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(1, 0)], DelaySamples[ChannelUnitIndex(0, 0)]);
    EXPECT_EQ(panel->Text3[30].Text(), panel->Text3[2].Text());
    EXPECT_EQ(panel->Image3[30].Top(), panel->Image3[2].Top());
    EXPECT_EQ(panel->Text401[1].Text(), panel->Text401[0].Text());
    EXPECT_EQ(panel->Image5[1].Top(), panel->Image5[0].Top());
    EXPECT_EQ(panel->Text405[1].Text(), panel->Text405[0].Text());
    EXPECT_EQ(panel->Text6[1].Text(), panel->Text6[0].Text());
    EXPECT_EQ(block[RouteIdx[0]], before[RouteIdx[0]]) << "In A stays";
}

// Sections that came from a file or a memory and that the window would refuse if they were typed
// ("All Pass II" beyond what the unit builds): the refresh shows them as the image holds them, and
// linking the pair carries them onto the partner, which shows them too: controls, type, record,
// cursor and curve follow the image, no "EQ Filter" box shows, and image and unit agree.
TEST_F(LinkCopiesTest, LinkingCarriesSectionsTheWindowWouldRefuseIfTyped)
{
    struct Section {
        int type, hz, step, gainCode;
    };
    const Section leader[3] = {
        {8, 20000, 0, 30},   // 0.3 octaves: refused when typed
        {8, 12001, 7, 24},   // 1 octave: refused when typed
        {0, 500, 10, 16},    // a peaking section
    };
    const Section partner[3] = {{0, 1000, 7, 20}, {3, 15000, 30, 40}, {8, 300, 7, 24}};
    const auto put = [&](int s, const Section& section) {
        const int at = PeqIdx[s];
        block[at + PeqTypePos] = static_cast<uint8_t>(section.type);
        SetWordBE(block, at + PeqFreqPos, static_cast<uint16_t>(section.hz));
        block[at + PeqStepPos] = static_cast<uint8_t>(section.step);
        block[at + PeqGainPos] = static_cast<uint8_t>(section.gainCode);
    };
    for (int k = 0; k < 3; ++k) {
        put(k, leader[k]);
        put(3 + k, partner[k]);
    }
    linked.Unit().WriteBytes(64, std::span<const uint8_t>(block.data(), WorkingBlockSize));
    Refresh();

    const auto expectShowsImage = [&](int s) {
        SCOPED_TRACE("section " + std::to_string(s));
        const int at = PeqIdx[s];
        const int type = block[at + PeqTypePos];
        const int hz = GetWordBE(block, at + PeqFreqPos);
        const int step = block[at + PeqStepPos];
        const int gainCode = block[at + PeqGainPos];
        EXPECT_EQ(panel->Combo4[s].ListIndex(), type);
        EXPECT_EQ(PeqTypes[ChannelUnitIndex(s, 0)], type);
        EXPECT_EQ(panel->Text4[s].Text(), FrequencyText(hz));
        EXPECT_EQ(panel->HScroll2[s].Value(), hz);
        EXPECT_EQ(panel->HScroll3[s].Value(), step);
        EXPECT_EQ(panel->Slider2[s].Value(), EqGainSlider(gainCode));
        EXPECT_EQ(record.PeqFreqHz[s], hz);
        EXPECT_DOUBLE_EQ(record.PeqBandwidth[s], PeqBandwidthOctaves(step));
        EXPECT_EQ(record.PeqGainDb[s], EqGainDb(gainCode));
        EXPECT_NEAR(panel->Label5[s].Left(), PeqCursorLeft(hz), 1);
    };
    for (int k = 0; k < 3; ++k)
        expectShowsImage(k);
    linked.ClearLog();
    services.answers.push_back(vbYes);

    ToggleOutputLink(0);

    EXPECT_EQ(linked.Sent(), std::vector<DeviceFrame>{RequestFrame(CmdSetOutputLinks, {1})});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < PeqSectionSize; ++i)
            EXPECT_EQ(block[PeqIdx[3 + k] + i], block[PeqIdx[k] + i]) << k << ", byte " << i;
        expectShowsImage(k);
        expectShowsImage(3 + k);
        EXPECT_EQ(PeqSectionDb[0][3 + k], PeqSectionDb[0][k]) << "the partner's curve is the leader's";
        EXPECT_EQ(PeqSectionPhase[0][3 + k], PeqSectionPhase[0][k]) << k;
    }
    ASSERT_EQ(services.messages.size(), 1u) << "only the link's question";
    EXPECT_EQ(services.messages[0].title, "Input Link");
}

}  // namespace
