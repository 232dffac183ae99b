// The compressor, sub-harmonic and noise-gate setters of an input against the simulated unit over
// a pseudo-terminal: the frames the unit receives, the image bytes, the boxes, the knobs after
// success, and what stays as it was when the unit does not answer.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/qt/input_dynamics.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/scripted_services.h"

namespace {

// Channel indices of the two inputs, the only indices the setters act on.
constexpr int InA = 0, InB = 1;
// Text put into a box before a setter runs. Finding it still there afterwards shows that the box
// was not rewritten.
constexpr const char* Witness = "unchanged";

// Controls whose change fires a handler are set as the program's code sets them, so that no
// handler of the window sends anything on its own.
template <class Change>
void Quietly(Change change)
{
    WithFlag(UpdatingControls, change);
}

// A fresh linked panel per test. The setters are free functions that read the window's sliders,
// write the first device's image and send through the link.
class InputDynamicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(linked.Start());
        w = &linked.Window();
        // Both compressors active, so that their curve rewrites the threshold and knee boxes.
        Quietly([&] {
            w->Check9[InA].SetValue(0);
            w->Check9[InB].SetValue(0);
        });
    }

    std::vector<DeviceFrame> Sent() { return linked.Sent(); }

    ScriptedServices services;
    LinkedPanel linked;
    FrmCtrl* w = nullptr;
    ParamBlock& block = DeviceImages[0].ParamBlock;
};

// One compressor knob moved and applied; each case starts from what the cases before it left, so
// every frame re-states the rest of the block as the image holds it.
struct CompressorCase {
    const char* name;
    // The setter under test, called with the channel.
    void (*setter)(int16_t);
    // Gives the slider, box and knob for a channel, plus the step count used for the knob
    // position.
    const KnobFamily* knob;
    int ch;
    int slider;
    bool comma;
    const char* text;
    // Index of the image byte the setter must write, holding code afterwards.
    int imageAt;
    int code;
    DeviceFrame frame;
    // Whether the setter redraws the compressor curve, seen through the witness box.
    bool redrawsCurve;
};

TEST_F(InputDynamicsTest, CompressorKnobsShowStoreSendTheWholeBlockAndMoveTheirKnob)
{
    // Each code runs against its slider: gain is 40 - slider, shown as code / 2 (39 gives 1,
    // "0.5"). Threshold is 200 - slider, knee 100 - slider, attack 39 - slider and release 74 -
    // slider. Bypass, threshold, ratio, knee, attack and release sit in P3..P8, so In A's frames
    // build up to 120, 5, 70, 9, 49.
    const CompressorCase cases[] = {
        {"gain A", SendCompressorGain, &CompGainKnob, InA, 39, false, "0.5", CompGainIdx[InA], 1,
         RequestFrame(CmdSetCompressorGain, {0, 0, 0, 0, 0, 0, 0, 1}), false},
        {"gain B", SendCompressorGain, &CompGainKnob, InB, 0, false, "20", CompGainIdx[InB], 40,
         RequestFrame(CmdSetCompressorGain, {1, 0, 0, 0, 0, 0, 0, 40}), false},
        {"threshold B", SendCompressorThreshold, &CompThresholdKnob, InB, 199, false, "-23.8",
         CompIdx[InB] + CompThresholdPos, 1, RequestFrame(CmdSetCompressor, {1, 0, 1, 1, 0, 0, 0, 0}), true},
        {"threshold A", SendCompressorThreshold, &CompThresholdKnob, InA, 80, true, "0",
         CompIdx[InA] + CompThresholdPos, 120, RequestFrame(CmdSetCompressor, {0, 0, 1, 120, 0, 0, 0, 0}), true},
        {"ratio A", SendCompressorRatio, &CompRatioKnob, InA, 8, false, "3.2:1", CompIdx[InA] + CompRatioPos, 5,
         RequestFrame(CmdSetCompressor, {0, 0, 1, 120, 5, 0, 0, 0}), true},
        {"knee A", SendCompressorKnee, &CompKneeKnob, InA, 30, false, "70", CompIdx[InA] + CompKneePos, 70,
         RequestFrame(CmdSetCompressor, {0, 0, 1, 120, 5, 70, 0, 0}), true},
        {"attack B", SendCompressorAttack, &CompAttackKnob, InB, 9, true, "3,2", CompIdx[InB] + CompAttackPos, 30,
         RequestFrame(CmdSetCompressor, {1, 0, 1, 1, 0, 0, 30, 0}), false},
        {"attack A", SendCompressorAttack, &CompAttackKnob, InA, 30, false, "1", CompIdx[InA] + CompAttackPos, 9,
         RequestFrame(CmdSetCompressor, {0, 0, 1, 120, 5, 70, 9, 0}), false},
        {"release A", SendCompressorRelease, &CompReleaseKnob, InA, 25, false, "9.9", CompIdx[InA] + CompReleasePos,
         49, RequestFrame(CmdSetCompressor, {0, 0, 1, 120, 5, 70, 9, 49}), false},
    };
    for (const CompressorCase& c : cases) {
        SCOPED_TRACE(c.name);
        linked.ClearLog();
        // The box text follows the decimal-separator setting, so attack B at 3.2 reads "3,2".
        DecimalComma = c.comma ? 1 : 0;
        // The curve rewrites the threshold and knee boxes; the one this knob does not own tells
        // whether it ran.
        TextBox& witness = c.knob == &CompKneeKnob ? w->Text400[c.ch] : w->Text402[c.ch];
        witness.SetText(Witness);
        c.knob->slider(*w, c.ch).SetValue(c.slider);

        c.setter(static_cast<int16_t>(c.ch));

        EXPECT_EQ(c.knob->box(*w, c.ch).Text(), c.text);
        EXPECT_EQ(block[c.imageAt], c.code);
        EXPECT_EQ(Sent(), std::vector<DeviceFrame>{c.frame});
        // The knob's top spreads the family's steps over 1800 units starting at 510.
        EXPECT_EQ(c.knob->knob(*w, c.ch).Top(), c.slider / double(c.knob->steps) * 1800 + 510);
        // Threshold, ratio and knee redraw the curve; gain, attack and release leave the witness
        // untouched.
        EXPECT_EQ(witness.Text() != Witness, c.redrawsCurve);
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(InputDynamicsTest, CompressorBypassSendsTheBlockAndRedrawsTheCurve)
{
    struct Case {
        int ch;
        int16_t check;
        uint8_t bypass;
    };
    // The check value becomes the bypass byte. The frame's other bytes are whatever the fresh
    // image holds.
    for (const Case c : {Case{InA, 0, 0}, {InB, 0, 0}, {InB, 1, 1}}) {
        SCOPED_TRACE(c.ch * 10 + c.check);
        linked.ClearLog();
        w->Text402[c.ch].SetText(Witness);
        Quietly([&] { w->Check9[c.ch].SetValue(c.check); });

        SendCompressorBypass(static_cast<int16_t>(c.ch));

        EXPECT_EQ(block[CompIdx[c.ch] + CompBypassPos], c.bypass);
        const std::vector<DeviceFrame> expected{
            RequestFrame(CmdSetCompressor, {uint8_t(c.ch), 0, c.bypass, 200, 0, 0, 0, 0})};
        EXPECT_EQ(Sent(), expected);
        // Each bypass change redraws the curve, which rewrites the knee box.
        EXPECT_NE(w->Text402[c.ch].Text(), Witness);
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(InputDynamicsTest, AFailedCompressorRequestKeepsBoxAndImageButNotKnobOrCurve)
{
    struct Case {
        const char* name;
        void (*setter)(int16_t);
        const KnobFamily* knob;
        int slider;
        const char* text;
        int imageAt;
        int code;
    };
    const Case cases[] = {
        {"gain", SendCompressorGain, &CompGainKnob, 0, "20", CompGainIdx[InA], 40},
        {"threshold", SendCompressorThreshold, &CompThresholdKnob, 199, "-23.8", CompIdx[InA] + CompThresholdPos, 1},
        {"knee", SendCompressorKnee, &CompKneeKnob, 0, "100", CompIdx[InA] + CompKneePos, 100},
        {"attack", SendCompressorAttack, &CompAttackKnob, 0, "5", CompIdx[InA] + CompAttackPos, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        linked.AnswerAgain();
        linked.ClearLog();
        // Knob position before the call, to show that an unanswered request does not move it.
        const double knobBefore = c.knob->knob(*w, InA).Top();
        TextBox& witness = c.knob == &CompKneeKnob ? w->Text400[InA] : w->Text402[InA];
        witness.SetText(Witness);
        c.knob->slider(*w, InA).SetValue(c.slider);
        // Silences the unit only after the slider is set, so the setter's single request goes
        // unanswered.
        linked.GoSilent();

        c.setter(InA);

        EXPECT_EQ(c.knob->box(*w, InA).Text(), c.text);
        EXPECT_EQ(block[c.imageAt], c.code);
        EXPECT_EQ(c.knob->knob(*w, InA).Top(), knobBefore);
        EXPECT_EQ(witness.Text(), Witness);
        EXPECT_EQ(Sent().size(), 1u);
        // After an unanswered request the program counts as offline.
        EXPECT_EQ(Offline, True);
    }
    EXPECT_EQ(services.messages.size(), std::size(cases)) << "the link reports each failure once";

    // The bypass: stored, but the curve is not redrawn.
    linked.AnswerAgain();
    w->Text402[InB].SetText(Witness);
    Quietly([&] { w->Check9[InB].SetValue(1); });
    linked.GoSilent();
    SendCompressorBypass(InB);
    EXPECT_EQ(block[CompIdx[InB] + CompBypassPos], 1);
    EXPECT_EQ(w->Text402[InB].Text(), Witness);

    // Offline from now on: nothing goes out, the setter counts that as success.
    linked.ClearLog();
    w->Text400[InA].SetText(Witness);
    w->Slider402[InA].SetValue(40);
    SendCompressorKnee(InA);
    EXPECT_TRUE(Sent().empty());
    // 40 / 100 * 1800 + 510 = 1230. The knob moves because an offline send counts as success, and
    // the curve rewrites the box.
    EXPECT_EQ(w->Image7[InA].Top(), 40 / 100.0 * 1800 + 510);
    EXPECT_NE(w->Text400[InA].Text(), Witness);
}

TEST_F(InputDynamicsTest, ARatioChangeResendsWhatAnEarlierFailedChangeLeftInTheImage)
{
    // Release slider 0 gives code 74, stored in the image although the unit gave no answer.
    w->Slider404[InB].SetValue(0);
    linked.GoSilent();
    SendCompressorRelease(InB);
    ASSERT_EQ(block[CompIdx[InB] + CompReleasePos], 74);

    linked.AnswerAgain();
    linked.ClearLog();
    w->Slider401[InB].SetValue(0);
    // Ratio slider 0 gives 13. The frame re-states the whole block from the image, so the unit
    // also receives the release 74 it missed.
    SendCompressorRatio(InB);

    const std::vector<DeviceFrame> expected{RequestFrame(CmdSetCompressor, {1, 0, 1, 200, 13, 0, 0, 74})};
    EXPECT_EQ(Sent(), expected);
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(InputDynamicsTest, SubHarmonicSendsBypassAndMixThenGreysItsFrame)
{
    struct Case {
        int ch;
        int16_t check;
        int slider;
        const char* text;
        uint8_t mix;
        bool frameEnabled;
    };
    // Mix is 100 - slider and the knob top is slider / 100 * 1000 + 200. A ticked bypass greys the
    // frame.
    const Case cases[] = {
        {InA, 1, 20, "80", 80, false},
        {InA, 0, 20, "80", 80, true},
        {InB, 0, 100, "0", 0, true},
        {InB, 1, 0, "100", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch * 1000 + c.slider + c.check * 100);
        linked.ClearLog();
        Quietly([&] { w->Check15[c.ch].SetValue(c.check); });
        w->Slider7[c.ch].SetValue(c.slider);
        // Puts the frame in the opposite state, so the expectation shows the setter changed it.
        w->Frame17[c.ch].SetEnabled(!c.frameEnabled);

        SendSubHarmonic(static_cast<int16_t>(c.ch));

        EXPECT_EQ(w->Text6[c.ch].Text(), c.text);
        EXPECT_EQ(block[SubIdx[c.ch] + SubBypassPos], c.check);
        EXPECT_EQ(block[SubIdx[c.ch] + SubMixPos], c.mix);
        const std::vector<DeviceFrame> expected{
            RequestFrame(CmdSetSubHarmonic, {uint8_t(c.ch), 0, 0, 0, 0, 0, uint8_t(c.check), c.mix})};
        EXPECT_EQ(Sent(), expected);
        EXPECT_EQ(w->Image21[c.ch].Top(), c.slider / 100.0 * 1000 + 200);
        EXPECT_EQ(w->Frame17[c.ch].Enabled(), c.frameEnabled);
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(InputDynamicsTest, SubHarmonicGreysOnlyAfterTheUnitAccepted)
{
    w->Slider7[InB].SetValue(50);
    Quietly([&] { w->Check15[InB].SetValue(0); });
    SendSubHarmonic(InB);
    ASSERT_TRUE(w->Frame17[InB].Enabled());
    const double knob = w->Image21[InB].Top();

    Quietly([&] { w->Check15[InB].SetValue(1); });
    w->Slider7[InB].SetValue(10);
    linked.GoSilent();
    SendSubHarmonic(InB);
    // Unanswered: the frame and knob keep their state, while the box and image take mix 100 - 10 =
    // 90.
    EXPECT_TRUE(w->Frame17[InB].Enabled());
    EXPECT_EQ(w->Image21[InB].Top(), knob);
    EXPECT_EQ(w->Text6[InB].Text(), "90");
    EXPECT_EQ(block[SubIdx[InB] + SubBypassPos], 1);
    EXPECT_EQ(block[SubIdx[InB] + SubMixPos], 90);

    // Sending suspended (a refresh): nothing goes out and the frame greys at once.
    Offline = False;
    SuspendSend = True;
    linked.ClearLog();
    SendSubHarmonic(InB);
    SuspendSend = False;
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(w->Frame17[InB].Enabled());
    // The knob catches up to 10 / 100 * 1000 + 200 = 300.
    EXPECT_EQ(w->Image21[InB].Top(), 10 / 100.0 * 1000 + 200);
}

TEST_F(InputDynamicsTest, SubHarmonicRangeIsSentWhetherOrNotTheUnitAnswers)
{
    struct Case {
        int ch;
        int range;
        const char* text;
        bool silent;
    };
    // Range 1 shows "36-56" and 0 shows "24-36". The silent case still expects its frame in the
    // log.
    for (const Case c : {Case{InA, 1, "36-56", false}, {InA, 0, "24-36", false}, {InB, 1, "36-56", true}}) {
        SCOPED_TRACE(c.ch * 10 + c.range);
        linked.ClearLog();
        if (c.silent)
            linked.GoSilent();
        Quietly([&] { w->UpDown4[c.ch].SetValue(c.range); });

        SendSubHarmonicRange(static_cast<int16_t>(c.ch));

        EXPECT_EQ(w->Text7[c.ch].Text(), c.text);
        EXPECT_EQ(block[SubIdx[c.ch] + SubRangePos], c.range);
        const std::vector<DeviceFrame> expected{
            RequestFrame(CmdSetSubHarmonicRange, {uint8_t(c.ch), 0, 0, 0, 0, 0, 0, uint8_t(c.range)})};
        EXPECT_EQ(Sent(), expected);
    }
}

TEST_F(InputDynamicsTest, NoiseGateSendsAllFourBytesAndMovesItsThreeKnobs)
{
    struct Case {
        int ch;
        int16_t check;
        int threshold, attack, release;
        const char *thresholdText, *attackText, *releaseText;
        uint8_t on, thresholdCode, attackCode, releaseCode;
    };
    // Threshold code is 6 - slider, shown as -60 - 5 * slider dB (slider 3 gives 3, "-75"). Attack
    // code is 21 - slider and release code 19 - slider. A check value of 2 sends the gate off.
    const Case cases[] = {
        {InA, 1, 0, 21, 19, "-60", "1", "10", 1, 6, 0, 0},
        {InA, 0, 6, 0, 0, "-90", "1000", "1000", 0, 0, 21, 19},
        {InB, 1, 3, 11, 10, "-75", "25", "90", 1, 3, 10, 9},
        {InB, 2, 3, 11, 10, "-75", "25", "90", 0, 3, 10, 9},  // greyed is not ticked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch * 10 + c.check);
        linked.ClearLog();
        Quietly([&] { w->Check16[c.ch].SetValue(c.check); });
        w->Slider9[c.ch].SetValue(c.threshold);
        w->Slider10[c.ch].SetValue(c.attack);
        w->Slider11[c.ch].SetValue(c.release);

        SendNoiseGate(static_cast<int16_t>(c.ch));

        EXPECT_EQ(w->Text13[c.ch].Text(), c.thresholdText);
        EXPECT_EQ(w->Text14[c.ch].Text(), c.attackText);
        EXPECT_EQ(w->Text15[c.ch].Text(), c.releaseText);
        const int at = GateIdx[c.ch];
        EXPECT_EQ(block[at + GateOnPos], c.on);
        EXPECT_EQ(block[at + GateThresholdPos], c.thresholdCode);
        EXPECT_EQ(block[at + GateAttackPos], c.attackCode);
        EXPECT_EQ(block[at + GateReleasePos], c.releaseCode);
        const std::vector<DeviceFrame> expected{RequestFrame(
            CmdSetNoiseGate, {uint8_t(c.ch), 0, 0, 0, c.on, c.thresholdCode, c.attackCode, c.releaseCode})};
        EXPECT_EQ(Sent(), expected);
        // Each knob spreads its steps (6, 21 and 19) over 830 units starting at 140.
        EXPECT_EQ(w->Image14[c.ch].Top(), c.threshold / 6.0 * 830 + 140);
        EXPECT_EQ(w->Image15[c.ch].Top(), c.attack / 21.0 * 830 + 140);
        EXPECT_EQ(w->Image17[c.ch].Top(), c.release / 19.0 * 830 + 140);
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(InputDynamicsTest, AFailedNoiseGateRequestLeavesTheKnobsWhereTheyWere)
{
    // Knob tops before the request, to compare after the unanswered send.
    const double knobs[3] = {w->Image14[InB].Top(), w->Image15[InB].Top(), w->Image17[InB].Top()};
    w->Slider9[InB].SetValue(2);
    w->Slider10[InB].SetValue(5);
    w->Slider11[InB].SetValue(7);
    linked.GoSilent();

    SendNoiseGate(InB);

    // Slider 2 gives "-70" and code 4, attack 5 gives 16, and release 7 gives 12. All are stored
    // although the unit gave no answer.
    EXPECT_EQ(w->Text13[InB].Text(), "-70");
    EXPECT_EQ(block[GateIdx[InB] + GateThresholdPos], 4);
    EXPECT_EQ(block[GateIdx[InB] + GateAttackPos], 16);
    EXPECT_EQ(block[GateIdx[InB] + GateReleasePos], 12);
    EXPECT_EQ(w->Image14[InB].Top(), knobs[0]);
    EXPECT_EQ(w->Image15[InB].Top(), knobs[1]);
    EXPECT_EQ(w->Image17[InB].Top(), knobs[2]);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(InputDynamicsTest, AnIndexOtherThanAnInputDoesNothing)
{
    const ParamBlock before = block;
    // -1, 2 and 7 are not inputs; each setter must leave both the link and the image untouched.
    for (int16_t ch : {int16_t{-1}, int16_t{2}, int16_t{7}}) {
        SendCompressorBypass(ch);
        SendCompressorGain(ch);
        SendCompressorThreshold(ch);
        SendSubHarmonic(ch);
        SendSubHarmonicRange(ch);
        SendNoiseGate(ch);
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(block, before);
}

} // namespace
