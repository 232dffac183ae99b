// The sub-harmonic bypass box and range up-down of the inputs, used as a person does, against a
// simulated unit: with the inputs linked the other input follows and is sent too.
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "setters/qt/input_dynamics.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<DeviceFrame>;

// The bypass goes in the second-to-last data byte and the mix in the last. The tests derive the
// mix as 100 minus the input's slider value.
DeviceFrame SubFrame(uint8_t in, uint8_t bypass, uint8_t mix)
{
    return RequestFrame(CmdSetSubHarmonic, {in, 0, 0, 0, 0, 0, bypass, mix});
}
// The range goes in the last data byte. Every other data byte after the input number stays zero.
DeviceFrame RangeFrame(uint8_t in, uint8_t range)
{
    return RequestFrame(CmdSetSubHarmonicRange, {in, 0, 0, 0, 0, 0, 0, range});
}

class SubHarmonicControlsTest : public LinkedPanelTest {
protected:
    // The controls are set while UpdatingControls is raised, so setting them sends nothing. The
    // two SendSubHarmonic calls then bring the unit in line, and TakeRequests drops their frames
    // so each test sees only the frames its own actions send.
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        panel->Slider7[0].SetValue(40);  // mix 60 %
        panel->Slider7[1].SetValue(75);  // mix 25 %
        WithFlag(UpdatingControls, [&] {
            for (int in = 0; in < 2; ++in) {
                panel->Check15[in].SetValue(0);
                panel->Frame17[in].SetEnabled(true);  // as an input in use shows its "Sub-H"
                panel->UpDown4[in].SetValue(0);
            }
        });
        // Not bypassed, so that the "Sub-H" frame and the controls in it are open to a person.
        SendSubHarmonic(0);
        SendSubHarmonic(1);
        TakeRequests();
    }
};

TEST_F(SubHarmonicControlsTest, BypassFollowsTheLinkedInput)
{
    struct Case {
        int16_t in;
        bool linked;
        Frames frames;
    };
    // The cases run in order on shared state. The first click bypasses both linked inputs, the
    // second clears both, and the third, unlinked, bypasses input 0 alone. The clicked input is
    // always sent first, with mix 60 for input 0 and 25 for input 1, taken from the SetUp sliders.
    const Case cases[] = {
        {1, true, {SubFrame(1, 1, 25), SubFrame(0, 1, 60)}},
        {0, true, {SubFrame(0, 0, 60), SubFrame(1, 0, 25)}},
        {0, false, {SubFrame(0, 1, 60)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "In " << c.in << (c.linked ? " linked" : ""));
        InputLinked[0] = c.linked ? 1 : 0;
        ASSERT_TRUE(panel->Check15[c.in].UserClick());
        EXPECT_EQ(TakeRequests(), c.frames);
        const int32_t bypass = panel->Check15[c.in].Value();
        // The "Sub-H" frame is open exactly while its input is not bypassed, on the clicked input
        // and on the one that follows it.
        EXPECT_EQ(panel->Frame17[c.in].Enabled(), bypass == 0);
        if (c.linked) {
            EXPECT_EQ(panel->Check15[1 - c.in].Value(), bypass);
            EXPECT_EQ(panel->Frame17[1 - c.in].Enabled(), bypass == 0);
        }
    }
    // The linked input is updated under the flag, and the flag must be lowered again afterwards,
    // or later user actions would send nothing.
    EXPECT_EQ(UpdatingControls, False);
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(SubHarmonicControlsTest, RangeFollowsTheLinkedInput)
{
    InputLinked[0] = 1;
    ASSERT_TRUE(panel->UpDown4[1].UserUp());
    // Raising input 1 to range 1 also raises input 0, and both boxes show that range's text.
    EXPECT_EQ(TakeRequests(), (Frames{RangeFrame(1, 1), RangeFrame(0, 1)}));
    EXPECT_EQ(panel->UpDown4[0].Value(), 1);
    EXPECT_EQ(panel->Text7[0].Text(), "36-56");
    EXPECT_EQ(panel->Text7[1].Text(), "36-56");

    InputLinked[0] = 0;
    ASSERT_TRUE(panel->UpDown4[0].UserDown());
    // Unlinked, only input 0 goes back to range 0, while input 1 keeps range 1.
    EXPECT_EQ(TakeRequests(), Frames{RangeFrame(0, 0)});
    EXPECT_EQ(panel->UpDown4[1].Value(), 1);
    EXPECT_EQ(panel->Text7[0].Text(), "24-36");
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(SubHarmonicControlsTest, NothingIsSentWhileControlsAreBeingSet)
{
    InputLinked[0] = 1;
    UpdatingControls = True;
    // The click results are not asserted: while the flag is raised, these actions neither send nor
    // move the other input.
    panel->Check15[0].UserClick();
    panel->UpDown4[0].UserUp();
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(panel->Check15[1].Value(), 0);
    EXPECT_EQ(panel->UpDown4[1].Value(), 0);
}

// ---- the mix knob and its box ------------------------------------------------------------------

TEST_F(SubHarmonicControlsTest, ATypedMixIsHeldAndRoundedToTheEvenNeighbour)
{
    struct Case {
        bool comma;
        const char* typed;
        int32_t slider;
        const char* shown;
    };
    // Out-of-range entries are clamped, so 150 shows "100" and -5 shows "0". Halves round to the
    // even neighbour: 50.5 gives 50, and 51.5 gives 52, which puts the slider at 48. The slider
    // always holds 100 minus the shown mix.
    const Case cases[] = {
        {false, "150", 0, "100"}, {false, "-5", 100, "0"},   {false, "50.5", 50, "50"},
        {true, "50,5", 50, "50"}, {false, "51.5", 48, "52"}, {true, "12.4", 88, "12"},
    };
    InputLinked[0] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DecimalComma = c.comma ? 1 : 0;
        TextBox& box = panel->Text6[0];
        box.SetText("");
        ASSERT_TRUE(box.UserType(c.typed));
        // Key 13 (Enter) commits the typed text.
        ASSERT_TRUE(box.UserKey(13));
        EXPECT_EQ(panel->Slider7[0].Value(), c.slider);
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(TakeRequests(), Frames{SubFrame(0, 0, static_cast<uint8_t>(100 - c.slider))});
        // The knob sits 200 twips down plus 10 per slider step, so slider 48 gives 680.
        EXPECT_DOUBLE_EQ(panel->Image21[0].Top(), 200 + c.slider * 10.0);
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(SubHarmonicControlsTest, ALetterWarnsAndTypesAQuestionMarkEachTime)
{
    TextBox& box = panel->Text6[1];
    box.SetText("4");
    ASSERT_TRUE(box.UserType("k"));
    EXPECT_EQ(box.Text(), "?4");
    ASSERT_TRUE(box.UserKey(13));
    EXPECT_EQ(box.Text(), "??4");
    ASSERT_EQ(services.messages.size(), 2u);
    for (const auto& message : services.messages) {
        EXPECT_EQ(message.text, "  Valor incorrecto");
        EXPECT_EQ(message.title, "Advertencia");
    }
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(panel->Slider7[1].Value(), 75);
}

TEST_F(SubHarmonicControlsTest, TheMixKnobStopsAtItsEndsAndFollowsTheLinkedInput)
{
    InputLinked[0] = 1;
    ::Image& knob = panel->Image21[0];
    ASSERT_TRUE(knob.UserMouseDown(1, 0, 0, 0));
    // A drag far past either end clamps the slider to 0 (mix 100) or to 100 (top 1200 = 200 + 100
    // × 10). The linked input follows in both cases.
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, -5000));
    EXPECT_EQ(panel->Slider7[0].Value(), 0);
    EXPECT_EQ(TakeRequests(), (Frames{SubFrame(0, 0, 100), SubFrame(1, 0, 100)}));
    EXPECT_EQ(panel->Slider7[1].Value(), 0);
    EXPECT_EQ(panel->Text6[1].Text(), "100");
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, 5000));
    EXPECT_EQ(panel->Slider7[0].Value(), 100);
    EXPECT_DOUBLE_EQ(knob.Top(), 1200);
    TakeRequests();

    // One twip above the bottom is step 99, not 100.
    ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, -1));
    EXPECT_DOUBLE_EQ(knob.Top(), 1190);
    EXPECT_EQ(panel->Slider7[0].Value(), 99);
    EXPECT_EQ(TakeRequests(), (Frames{SubFrame(0, 0, 1), SubFrame(1, 0, 1)}));
    knob.UserMouseUp(1, 0, 0, 0);
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

} // namespace
