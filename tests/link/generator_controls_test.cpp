// The generator type list of the control window, chosen as a person does, against a simulated
// unit: whatever is chosen the generator gives pink noise, sent with each generator-fed input
// muted around it.
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using Frames = std::vector<DeviceFrame>;

// The first byte is the input and the last the mute flag, 1 to mute and 0 to release.
DeviceFrame InputMute(uint8_t in, uint8_t muted)
{
    return RequestFrame(CmdSetGeneratorInputMute, {in, 0, 0, 0, 0, 0, 0, muted});
}

class GeneratorControlsTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        // The list, the type byte and the noise level start at known values; level 30 shows as
        // "-16".
        WithFlag(UpdatingControls, [&] { panel->Combo6.SetListIndex(0); });
        Generator()[GeneratorTypePos] = 0;
        Generator()[GeneratorNoiseLevelPos] = 30;
    }
    // A view of the generator's four image bytes, written through directly by the tests.
    std::span<uint8_t, 4> Generator() { return std::span<uint8_t, 4>(Image().ParamBlock.data() + GeneratorIdx, 4); }
    void Feed(bool a, bool b)
    {
        // A route byte of 1 marks that input as fed by the generator.
        Image().ParamBlock[RouteIdx[0]] = a ? 1 : 0;
        Image().ParamBlock[RouteIdx[1]] = b ? 1 : 0;
    }
    // The generator as the image holds it, pink noise.
    DeviceFrame PinkNoiseFrame()
    {
        const auto g = Generator();
        // The last byte 1 is the pink noise type; the other bytes are copied from the image.
        return RequestFrame(CmdSetGenerator, {0, 0, 0, 0, g[GeneratorToneBandPos], g[GeneratorToneLevelPos],
                                              g[GeneratorNoiseLevelPos], 1});
    }
};

TEST_F(GeneratorControlsTest, EveryChoiceAppliesPinkNoiseWithTheFedInputsMuted)
{
    struct Case {
        int chosen;
        bool fedA, fedB;
        Frames before, after;
    };
    const Case cases[] = {
        {0, false, false, {}, {}},
        {1, false, false, {}, {}},
        {0, false, true, {InputMute(1, 1)}, {InputMute(1, 0)}},
        {0, true, false, {InputMute(0, 1)}, {InputMute(0, 0)}},
        {1, true, true, {InputMute(0, 1), InputMute(1, 1)}, {InputMute(0, 0), InputMute(1, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.chosen << " fed " << c.fedA << c.fedB);
        // The list first sits on the other item so the selection is a real change.
        WithFlag(UpdatingControls, [&] { panel->Combo6.SetListIndex(c.chosen == 0 ? 1 : 0); });
        Generator()[GeneratorTypePos] = 0;
        Feed(c.fedA, c.fedB);
        TakeRequests();

        ASSERT_TRUE(panel->Combo6.UserSelect(c.chosen));

        // Whichever item is chosen, the list and the type byte end on pink noise.
        EXPECT_EQ(panel->Combo6.ListIndex(), 1);
        EXPECT_EQ(Generator()[GeneratorTypePos], 1);
        // Expected order: mute each fed input, send the generator, then release the same inputs in
        // the same order.
        Frames expected = c.before;
        expected.push_back(PinkNoiseFrame());
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(TakeRequests(), expected);
        EXPECT_EQ(panel->Text12.Text(), "-16");
        // The choice must not leave controls marked as being set.
        EXPECT_EQ(UpdatingControls, False);
    }
    EXPECT_FALSE(panel->Frame27.Visible());
}

TEST_F(GeneratorControlsTest, AFailedMuteEndsTheChoice)
{
    Feed(true, true);
    TakeRequests();
    // The unit stops answering, so the first mute fails.
    linked.GoSilent();

    ASSERT_TRUE(panel->Combo6.UserSelect(0));

    // After the failed mute nothing more is sent and the type byte stays 0.
    EXPECT_EQ(linked.Sent(), Frames{InputMute(0, 1)});
    EXPECT_EQ(Generator()[GeneratorTypePos], 0);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(GeneratorControlsTest, NothingIsSentWhileControlsAreBeingSet)
{
    Feed(true, true);
    TakeRequests();
    // Set by hand here, without the bracket.
    UpdatingControls = True;
    panel->Combo6.UserSelect(0);
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(Generator()[GeneratorTypePos], 0);
}

// ---- the level knob and its box ----------------------------------------------------------------

TEST_F(GeneratorControlsTest, ATypedLevelIsHeldToTheNoiseRange)
{
    struct Case {
        const char* typed;
        int32_t slider;
        uint8_t code;
        const char* shown;
    };
    // Code = 52 - slider and shown value = code - 46: "10" clamps to slider 0, code 52, "6";
    // "-15.5" is a tie and goes to -16 (slider 22, code 30); "-15.4" goes to -15.
    const Case cases[] = {
        {"10", 0, 52, "6"}, {"-50", 52, 0, "-46"}, {"-16", 22, 30, "-16"}, {"-15.5", 22, 30, "-16"}, {"-15.4", 21, 31, "-15"},
    };
    Generator()[GeneratorTypePos] = 1;
    Feed(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        panel->Text12.SetText("");
        ASSERT_TRUE(panel->Text12.UserType(c.typed));
        ASSERT_TRUE(panel->Text12.UserKey(13));
        EXPECT_EQ(panel->Slider8.Value(), c.slider);
        EXPECT_EQ(Generator()[GeneratorNoiseLevelPos], c.code);
        EXPECT_EQ(panel->Text12.Text(), c.shown);
        // Pink noise: the mute bracket around the level sends nothing.
        EXPECT_EQ(TakeRequests(), Frames{PinkNoiseFrame()});
        // The knob top is linear in the slider: 140 at step 0 and 970 at step 52, so step 22 puts
        // it at about 491.15.
        EXPECT_DOUBLE_EQ(panel->Image30.Top(), 140 + c.slider / 52.0 * 830);
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(GeneratorControlsTest, DraggingTheLevelKnobToEitherEnd)
{
    Generator()[GeneratorTypePos] = 1;
    ::Image& knob = panel->Image30;
    ASSERT_TRUE(knob.UserMouseDown(1, 0, 0, 0));
    // A drag far past either end pins the knob and the level at the range ends.
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, 5000));
    EXPECT_DOUBLE_EQ(knob.Top(), 970);
    EXPECT_EQ(panel->Slider8.Value(), 52);
    EXPECT_EQ(Generator()[GeneratorNoiseLevelPos], 0);
    EXPECT_EQ(panel->Text12.Text(), "-46");
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, -5000));
    EXPECT_DOUBLE_EQ(knob.Top(), 140);
    EXPECT_EQ(panel->Slider8.Value(), 0);
    EXPECT_EQ(Generator()[GeneratorNoiseLevelPos], 52);
    EXPECT_EQ(panel->Text12.Text(), "6");
    knob.UserMouseUp(1, 0, 0, 0);
    // The two moves send one frame each.
    EXPECT_EQ(TakeRequests().size(), 2u);
}

} // namespace
