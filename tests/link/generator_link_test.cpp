// The signal-generator setters and the generator input mute against the simulated unit over a
// pseudo-terminal: the generator frame (its image bytes in reverse order), the level box, the
// slider, the captions, the knob after success and the mute requests around a change.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/generator.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/scripted_services.h"

namespace {

// Values of the generator's type byte. The mute-bracket test treats any type other than Tone (0),
// such as 3, like pink noise, so only 0 counts as a tone.
constexpr uint8_t Tone = 0, PinkNoise = 1;

// Expected top of the level knob for a slider position from 0 to 52. The 52 steps span 830 units
// starting at 140, so slider 6 gives 6/52*830+140 (about 235.8) and slider 52 gives 970.
double LevelKnobTop(int slider) { return slider / 52.0 * 830 + 140; }

// Each test starts a fresh linked panel and writes the image's parameter block directly. It then
// calls one setter and checks the frames the simulated unit received, the window's controls, and
// whether the unit's memory still matches the image.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(linked.Start());
        w = &linked.Window();
        // Some generator setting in the image and the unit alike.
        SetGenerator({Tone, 46, 40, 5});
        // Copies the same four generator bytes into the simulated unit. Image and unit then agree
        // before any setter runs, so UnitAgreesWithImage judges only what the setter changed.
        linked.Unit().WriteBytes(64 + GeneratorIdx, std::span<const uint8_t>(block.data() + GeneratorIdx, 4));
    }

    // Writes type, noise level, tone level and band, in that order, into the image only; the unit
    // is left as it was.
    void SetGenerator(std::array<uint8_t, 4> bytes)
    {
        for (int i = 0; i < 4; ++i)
            block[GeneratorIdx + i] = bytes[i];
    }
    std::array<uint8_t, 4> Generator() const
    {
        return {block[GeneratorIdx], block[GeneratorIdx + 1], block[GeneratorIdx + 2], block[GeneratorIdx + 3]};
    }
    // The source of each input (1 = the generator), in the image and the unit alike.
    void SetSources(uint8_t inA, uint8_t inB)
    {
        // Writes each input's source into the image.
        block[RouteIdx[0]] = inA;
        block[RouteIdx[1]] = inB;
        for (int in = 0; in < 2; ++in)
            linked.Unit().WriteBytes(64 + RouteIdx[in], std::span<const uint8_t>(block.data() + RouteIdx[in], 1));
        // Clears the link log so that the writes that seeded the unit do not show up in Sent().
        // Only the setter's own requests are then compared.
        linked.ClearLog();
    }

    std::vector<DeviceFrame> Sent() { return linked.Sent(); }

    ScriptedServices services;
    LinkedPanel linked;
    FrmCtrl* w = nullptr;
    // The first device's image. The setters read and write this block, so the tests set and check
    // it by index.
    ParamBlock& block = DeviceImages[0].ParamBlock;
};

// The generator frame: the image's type, noise level, tone level, tone band in P8, P7, P6, P5.
DeviceFrame GeneratorFrame(uint8_t type, uint8_t noise, uint8_t tone, uint8_t band)
{
    return RequestFrame(CmdSetGenerator, {0, 0, 0, 0, band, tone, noise, type});
}

TEST_F(GeneratorTest, PinkNoiseSendsTheWholeGeneratorInReverseOrderAndNothingElse)
{
    SetSources(1, 0);
    w->Label7[1].SetCaption("Analog");
    int sliderChanges = 0;
    // Counts change events so the test can check that the setter moves the slider without firing
    // its change handler.
    w->Slider8.onChange = [&] { ++sliderChanges; };

    ApplyPinkNoise();

    // Only the type byte changes. Noise 46 puts the slider at 52 - 46 = 6, and the box shows 6 - 6
    // = 0 dB.
    EXPECT_EQ(Generator(), (std::array<uint8_t, 4>{PinkNoise, 46, 40, 5}));
    EXPECT_EQ(w->Slider8.Value(), 6);
    EXPECT_EQ(sliderChanges, 0);
    EXPECT_EQ(w->Text12.Text(), "0");
    EXPECT_FALSE(w->Frame27.Visible());
    EXPECT_EQ(w->Label7[0].Caption(), "P. Noise");
    EXPECT_EQ(w->Label7[1].Caption(), "Analog") << "an input on its analogue source keeps its caption";
    // A single frame carrying all four generator bytes as the image now holds them.
    EXPECT_EQ(Sent(), std::vector<DeviceFrame>{GeneratorFrame(PinkNoise, 46, 40, 5)});
    EXPECT_EQ(w->Image30.Top(), LevelKnobTop(6));
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(GeneratorTest, PinkNoiseWhileSuspendedOrFailingOrWithALevelBeyondTheSlider)
{
    struct Case {
        const char* name;
        bool suspended, silent;
        uint8_t noise;
        int slider;
        const char* text;
        bool knobMoves;
        size_t requests;
    };
    // Suspended: nothing goes out, but the controls and the knob still update. No answer: one
    // request is sent and the knob stays at 333, while the slider and box follow the image. Noise
    // 60 lies beyond the 52 steps and leaves the slider at 0 with "6", as noise 52 does.
    const Case cases[] = {
        {"suspended", true, false, 52, 0, "6", true, 0},
        {"no answer", false, true, 0, 52, "-46", false, 1},
        {"beyond the slider", false, false, 60, 0, "6", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lifts the silence left by the "no answer" case so the next case gets replies again.
        linked.AnswerAgain();
        SetGenerator({Tone, c.noise, 40, 5});
        SetSources(0, 1);
        // Primes the frame, caption and knob with values the setter must overwrite, so each
        // expectation below shows that the setter acted.
        w->Frame27.SetVisible(true);
        w->Label7[1].SetCaption("Tone Gen.");
        w->Image30.SetTop(333);
        linked.ClearLog();
        SuspendSend = c.suspended ? True : False;
        if (c.silent)
            linked.GoSilent();

        ApplyPinkNoise();
        // Reset before the expectations so a failed assertion cannot leave sending suspended for
        // the later cases.
        SuspendSend = False;

        EXPECT_EQ(block[GeneratorIdx + GeneratorTypePos], PinkNoise);
        EXPECT_EQ(w->Slider8.Value(), c.slider);
        EXPECT_EQ(w->Text12.Text(), c.text);
        EXPECT_FALSE(w->Frame27.Visible());
        EXPECT_EQ(w->Label7[1].Caption(), "P. Noise");
        EXPECT_EQ(w->Image30.Top(), c.knobMoves ? LevelKnobTop(c.slider) : 333);
        ASSERT_EQ(Sent().size(), c.requests);
        if (c.requests == 1) {
            EXPECT_EQ(Sent()[0], GeneratorFrame(PinkNoise, c.noise, 40, 5));
        }
    }
}

TEST_F(GeneratorTest, TheLevelKnobSetsTheLevelOfTheCurrentType)
{
    struct Case {
        uint8_t type;
        int slider;
        const char* text;
        std::array<uint8_t, 4> generator;
    };
    // The slider runs against the level: code = 52 - slider. The box shows 6 - slider for pink
    // noise (slider 20 gives 32 and "-14") and 12 - slider for a tone. Cases share the image, so
    // the tone cases still carry the noise level 32 left by the third case.
    const Case cases[] = {
        {PinkNoise, 0, "6", {PinkNoise, 52, 40, 5}},
        {PinkNoise, 52, "-46", {PinkNoise, 0, 40, 5}},
        {PinkNoise, 20, "-14", {PinkNoise, 32, 40, 5}},
        {Tone, 0, "12", {Tone, 32, 52, 5}},
        {Tone, 52, "-40", {Tone, 32, 0, 5}},
    };
    for (const Case& c : cases) {
        // A distinct trace label per case, for example 120 for pink noise at slider 20.
        SCOPED_TRACE(c.slider + 100 * c.type);
        linked.ClearLog();
        block[GeneratorIdx + GeneratorTypePos] = c.type;
        w->Slider8.SetValue(c.slider);

        SendGeneratorLevel();

        EXPECT_EQ(Generator(), c.generator);
        EXPECT_EQ(w->Text12.Text(), c.text);
        const auto& g = c.generator;
        EXPECT_EQ(Sent(), std::vector<DeviceFrame>{GeneratorFrame(g[0], g[1], g[2], g[3])});
        EXPECT_EQ(w->Image30.Top(), LevelKnobTop(c.slider));
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(GeneratorTest, AFrequencyChangeResendsTheLevelOfTheSlider)
{
    struct Case {
        uint8_t type;
        int band;
        std::array<uint8_t, 4> generator;
        const char* text;
    };
    // The slider stands at 20 throughout and is never touched.
    const Case cases[] = {
        {PinkNoise, 10, {PinkNoise, 32, 40, 10}, "-14"},
        {Tone, 27, {Tone, 32, 32, 27}, "-8"},
        {Tone, 0, {Tone, 32, 32, 0}, "-8"},
    };
    // At slider 20 the resent level is 52 - 20 = 32. The box reads 6 - 20 = -14 for pink noise or
    // 12 - 20 = -8 for a tone. Only the band byte takes the combo's index.
    w->Slider8.SetValue(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        linked.ClearLog();
        block[GeneratorIdx + GeneratorTypePos] = c.type;
        // Selecting the band under UpdatingControls keeps the combo's change handler from sending,
        // so only SendGeneratorFrequency's frame is logged.
        WithFlag(UpdatingControls, [&] { w->Combo9[0].SetListIndex(c.band); });

        SendGeneratorFrequency();

        EXPECT_EQ(Generator(), c.generator);
        EXPECT_EQ(w->Text12.Text(), c.text);
        const auto& g = c.generator;
        EXPECT_EQ(Sent(), std::vector<DeviceFrame>{GeneratorFrame(g[0], g[1], g[2], g[3])});
        EXPECT_EQ(w->Image30.Top(), LevelKnobTop(20));
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(GeneratorTest, AFailedLevelRequestKeepsImageAndBoxButNotTheKnob)
{
    block[GeneratorIdx + GeneratorTypePos] = PinkNoise;
    w->Image30.SetTop(333);
    w->Slider8.SetValue(40);
    linked.GoSilent();

    SendGeneratorLevel();

    // Slider 40 gives noise code 52 - 40 = 12 and box text 6 - 40 = -34. Both are kept although
    // the unit did not answer; only the knob stays at 333.
    EXPECT_EQ(block[GeneratorIdx + GeneratorNoiseLevelPos], 12);
    EXPECT_EQ(w->Text12.Text(), "-34");
    EXPECT_EQ(w->Image30.Top(), 333);
    // The failed request produces exactly one message through the scripted services.
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(GeneratorTest, NoSelectedBandSendsNothing)
{
    // List index -1 leaves no band selected.
    WithFlag(UpdatingControls, [&] { w->Combo9[0].SetListIndex(-1); });
    const std::array<uint8_t, 4> before = Generator();

    SendGeneratorFrequency();

    EXPECT_EQ(Generator(), before);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GeneratorTest, TheMuteBracketMutesTheInputsFedByATone)
{
    struct Case {
        const char* name;
        uint8_t type, inA, inB;
        std::vector<uint8_t> inputs;  // those muted and released, in order
    };
    // Only inputs whose source is 1 (the generator) get a request, and only while the type is
    // Tone. Each frame names the input in P1 and the mute state in P8.
    const Case cases[] = {
        {"pink noise", PinkNoise, 1, 1, {}},
        {"pink noise, any type but 0", 3, 1, 1, {}},
        {"tone, both fed", Tone, 1, 1, {0, 1}},
        {"tone, In B fed", Tone, 0, 1, {1}},
        {"tone, In A fed", Tone, 1, 0, {0}},
        {"tone, none fed", Tone, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        block[GeneratorIdx + GeneratorTypePos] = c.type;
        SetSources(c.inA, c.inB);
        // Mutes first, then releases, so each case also checks that the release addresses the same
        // inputs in the same order.
        for (const uint8_t muted : {uint8_t{1}, uint8_t{0}}) {
            linked.ClearLog();
            if (muted)
                MuteGeneratorInputs();
            else
                UnmuteGeneratorInputs();
            std::vector<DeviceFrame> expected;
            for (const uint8_t in : c.inputs)
                expected.push_back(RequestFrame(CmdSetGeneratorInputMute, {in, 0, 0, 0, 0, 0, 0, muted}));
            EXPECT_EQ(Sent(), expected) << int(muted);
            for (const uint8_t in : c.inputs)
                EXPECT_EQ(linked.Unit().State().GeneratorInputMute[in], muted);
        }
    }
}

TEST_F(GeneratorTest, AFailedMuteOfInAEndsTheBracket)
{
    block[GeneratorIdx + GeneratorTypePos] = Tone;
    SetSources(1, 1);
    linked.GoSilent();

    MuteGeneratorInputs();

    // With no answer to In A's request, In B is never asked.
    EXPECT_EQ(Sent(), std::vector<DeviceFrame>{RequestFrame(CmdSetGeneratorInputMute, {0, 0, 0, 0, 0, 0, 0, 1})});
    EXPECT_EQ(services.messages.size(), 1u);
}

} // namespace
