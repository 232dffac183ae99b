// Links made through the side menu reach the unit as link bytes only; the unit copies each leader
// onto its partner as the window does, so that after a reconnect the window (refreshed from what
// the unit reads back) and the unit still agree, and the partners still equal their leaders.
#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "link/qt/FrmConnect.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/qt/sim_ports.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace {

using WorkingBlock = std::array<uint8_t, WorkingBlockSize>;

// Answered requests get ten times their time-out, so a busy machine cannot fail them.
constexpr double AnsweredScale = 10.0;

// The factory setting with In A, Out1, Out3 and Out5 moved away from their partners in every
// field a link copies, each value inside its control's range; the generator on pink noise, as
// the window's refresh leaves it.
WorkingBlock LeadersApart()
{
    // Starts from the factory block and changes only leader fields, so the partners keep factory
    // values that differ from their leaders.
    WorkingBlock block = DefaultParamBlock;
    for (int b = 0; b < 28; ++b)
        block[GeqIdx[b]] = static_cast<uint8_t>(b + 10);
    block[RouteIdx[0]] = 1;
    block[GainIdx[0]] = 33;
    // Delay is a big-endian word (300) followed by a third byte (40).
    SetWordBE(block, DelayIdx[0], 300);
    block[DelayIdx[0] + 2] = 40;
    const uint8_t sub[] = {0, 60, 1};
    const uint8_t gate[] = {1, 4, 9, 13};
    const uint8_t comp[] = {0, 150, 7, 40, 22, 50};
    const uint8_t afs[] = {0, 6, 2, 1, 9};
    std::copy(std::begin(sub), std::end(sub), block.begin() + SubIdx[0]);
    std::copy(std::begin(gate), std::end(gate), block.begin() + GateIdx[0]);
    std::copy(std::begin(comp), std::end(comp), block.begin() + CompIdx[0]);
    std::copy(std::begin(afs), std::end(afs), block.begin() + AfsIdx[0]);
    block[CompGainIdx[0]] = 12;
    // `out` 0, 2 and 4 are Out1, Out3 and Out5, and `ch = out + 2` is the channel index. For
    // example, out 2 gives channel 4, whose partner is channel 5.
    for (const int out : {0, 2, 4}) {
        const int ch = out + 2;
        for (int side = 0; side < 2; ++side) {
            // Each output has two crossover entries. For out 4 and side 1, f is 9 and the
            // frequency word is 9000 - 4000 = 5000; side 0 gets 90 + 40 = 130.
            const int f = 2 * out + side;
            SetWordBE(block, XoverIdx[f] + XoverFreqPos, static_cast<uint16_t>(side ? 9000 - 1000 * out : 90 + 10 * out));
            block[XoverIdx[f] + XoverSlopePos] = static_cast<uint8_t>(3 + side + out);
        }
        for (int k = 0; k < 3; ++k) {
            // Three PEQ bands per output: out 2 uses entries 6, 7 and 8, and its partner uses 9,
            // 10 and 11.
            const int at = PeqIdx[3 * out + k];
            block[at + PeqTypePos] = static_cast<uint8_t>(k + 1);
            SetWordBE(block, at + PeqFreqPos, static_cast<uint16_t>(300 + 2000 * k + 100 * out));
            block[at + PeqStepPos] = static_cast<uint8_t>(20 + 10 * k + out);
            block[at + PeqGainPos] = static_cast<uint8_t>(30 + 4 * k + out);
        }
        block[PeqBypIdx[ch]] = 0b010;
        SetWordBE(block, DelayIdx[ch], static_cast<uint16_t>(123 + out));
        block[DelayIdx[ch] + 2] = 17;
        block[GainIdx[ch]] = static_cast<uint8_t>(77 + out);
        const uint8_t limiter[] = {1, static_cast<uint8_t>(44 + out), 155, 66};
        std::copy(std::begin(limiter), std::end(limiter), block.begin() + LimiterIdx[ch]);
    }
    block[PolarityBitsIdx] = 0b01010101;
    block[EqBypassBitsIdx] = 0b00010001;
    block[MeterModeBitsIdx] = 0b01000101;
    // Generator type 1 is what the window's refresh leaves, so refreshing writes no different byte
    // and the image can still match the unit byte for byte.
    block[GeneratorIdx + GeneratorTypePos] = 1;
    return block;
}

// Members are built in declaration order. The services and the state reset exist before the ports
// and the panel, `unit` is port 1's unit, and the panel opens offline on the ports' folder.
// `SetUp` loads the leaders-apart block at address 64, the start of the working block.
class UnitLinkCopyTest : public ::testing::Test {
protected:
    void SetUp() override { unit.WriteBytes(64, LeadersApart()); }

    Label& Item(int i) { return panel->Label20[i]; }

    // "Conectar" while offline: the connect window finds the unit, reads it and refreshes the
    // window from what it read.
    void Connect()
    {
        // The next connect window is scripted to tick its timer once. That tick searches for the
        // unit, reads it and refreshes the control window before `UserClick` returns.
        ScriptNextWindow<FrmConnect>(services, [](FrmConnect& w) { w.Timer1.Tick(); });
        ASSERT_TRUE(Item(9).UserClick());
        ASSERT_EQ(Connected, 1);
        ASSERT_EQ(Offline, False);
    }

    void Reconnect()
    {
        // Clicking item 9 while connected asks a question; yes disconnects, which the `Connected
        // == 0` check below confirms. `Connect` then starts over.
        services.answers.push_back(vbYes);
        ASSERT_TRUE(Item(9).UserClick());
        ASSERT_EQ(Connected, 0);
        Connect();
    }

    void Link(int item)
    {
        services.answers.push_back(vbYes);
        ASSERT_TRUE(Item(item).UserClick());
    }

    ::testing::AssertionResult UnitAgreesWithImage() const
    {
        const auto working = unit.WorkingBlock();
        // Compares the first `WorkingBlockSize` bytes of device image 0 with the unit's working
        // block.
        return SameBytes(std::span<const uint8_t>(DeviceImages[0].ParamBlock.data(), WorkingBlockSize), working);
    }

    ScriptedServices services;
    SharedStateReset reset;
    SimPorts ports{AnsweredScale};
    SimUnit& unit = ports.Unit(1);
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
    FrmCtrl& w = *panel;
};

TEST_F(UnitLinkCopyTest, AfterLinkingAndAReconnectTheWindowAndTheUnitAgree)
{
    Connect();
    ASSERT_TRUE(UnitAgreesWithImage()) << "the refresh keeps what the unit holds";
    // Without this precondition, equal values after linking would prove no copy.
    ASSERT_NE(w.Slider1[3].Value(), w.Slider1[2].Value()) << "Out2 starts unlike Out1";

    // Item 4 links the inputs; items 11 to 13 link the three output pairs.
    Link(4);
    for (const int item : {11, 12, 13})
        Link(item);
    ASSERT_EQ(services.messages.size(), 4u) << "one question per link";
    EXPECT_TRUE(UnitAgreesWithImage()) << "linked";

    Reconnect();

    EXPECT_TRUE(UnitAgreesWithImage()) << "reconnected";
    EXPECT_EQ(Item(4).Caption(), "Input Linked");
    for (int pair = 0; pair < 3; ++pair)
        EXPECT_EQ(Item(11 + pair).Caption(), OutputLinkedText[pair]);

    // Sliders 28..55 are In B's bands; each must equal the In A band 28 below it.
    for (int b = 0; b < 28; ++b)
        EXPECT_EQ(w.Slider3[b + 28].Value(), w.Slider3[b].Value()) << "band " << b;
    EXPECT_EQ(w.Slider1[1].Value(), w.Slider1[0].Value());
    EXPECT_EQ(w.Combo3[1].ListIndex(), w.Combo3[0].ListIndex());
    EXPECT_EQ(w.Text401[1].Text(), w.Text401[0].Text());
    EXPECT_EQ(w.Slider405[1].Value(), w.Slider405[0].Value());
    EXPECT_EQ(w.Combo8[1].ListIndex(), w.Combo8[0].ListIndex());
    EXPECT_EQ(w.Check2[1].Value(), w.Check2[0].Value());

    for (const int out : {0, 2, 4}) {
        SCOPED_TRACE(out);
        // `s` is the leader channel and `t` its partner; for out 0 they are 2 and 3.
        const int s = out + 2;
        const int t = s + 1;
        EXPECT_EQ(w.Slider1[t].Value(), w.Slider1[s].Value());
        EXPECT_EQ(w.Slider4[t].Value(), w.Slider4[s].Value());
        EXPECT_EQ(w.Check9[t].Value(), w.Check9[s].Value());
        for (int side = 0; side < 2; ++side) {
            // Crossover boxes for a partner sit two after its leader's: for out 2 and side 1, box
            // 7 is checked against box 5.
            EXPECT_EQ(w.Text8[2 * out + 2 + side].Text(), w.Text8[2 * out + side].Text());
            EXPECT_EQ(w.Combo2[2 * out + 2 + side].ListIndex(), w.Combo2[2 * out + side].ListIndex());
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(w.Text4[3 * out + 3 + k].Text(), w.Text4[3 * out + k].Text());
            EXPECT_EQ(w.Slider2[3 * out + 3 + k].Value(), w.Slider2[3 * out + k].Value());
            EXPECT_EQ(w.Combo4[3 * out + 3 + k].ListIndex(), w.Combo4[3 * out + k].ListIndex());
        }
        EXPECT_EQ(w.Check2[t].Value(), w.Check2[s].Value());
        EXPECT_EQ(w.Check14[t].Value(), w.Check14[s].Value());
        EXPECT_EQ(w.Combo1[t].ListIndex(), w.Combo1[s].ListIndex());
    }
    // Routing is not copied by a link. Channels 3, 5 and 7 were never changed in `LeadersApart`,
    // so they must still hold their factory routing.
    const WorkingBlock apart = LeadersApart();
    for (const int ch : {3, 5, 7})
        EXPECT_EQ(unit.WorkingBlock()[RouteIdx[ch]], apart[RouteIdx[ch]]) << "routing of channel " << ch << " stays";
}

}  // namespace
