// The sub-harmonic bypass box and range up-down of the inputs, used as a person does, against a
// simulated unit: with the inputs linked the other input follows and is sent too.
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

namespace {

using Frames = std::vector<DeviceFrame>;

DeviceFrame SubFrame(uint8_t in, uint8_t bypass, uint8_t mix)
{
    return RequestFrame(CmdSetSubHarmonic, {in, 0, 0, 0, 0, 0, bypass, mix});
}
DeviceFrame RangeFrame(uint8_t in, uint8_t range)
{
    return RequestFrame(CmdSetSubHarmonicRange, {in, 0, 0, 0, 0, 0, 0, range});
}

class SubHarmonicControlsTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        panel->Slider7[0].SetValue(40);  // mix 60 %
        panel->Slider7[1].SetValue(75);  // mix 25 %
        WithFlag(UpdatingControls, [&] {
            for (int in = 0; in < 2; ++in) {
                panel->Check15[in].SetValue(0);
                panel->UpDown4[in].SetValue(0);
                // Active, as the setter leaves an active generator's frame (the window's load
                // left the factory setting's bypass).
                panel->Frame17[in].SetEnabled(true);
            }
        });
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
        EXPECT_EQ(panel->Frame17[c.in].Enabled(), bypass == 0);
        if (c.linked) {
            EXPECT_EQ(panel->Check15[1 - c.in].Value(), bypass);
            EXPECT_EQ(panel->Frame17[1 - c.in].Enabled(), bypass == 0);
        }
    }
    EXPECT_EQ(UpdatingControls, False);
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(SubHarmonicControlsTest, RangeFollowsTheLinkedInput)
{
    InputLinked[0] = 1;
    ASSERT_TRUE(panel->UpDown4[1].UserUp());
    EXPECT_EQ(TakeRequests(), (Frames{RangeFrame(1, 1), RangeFrame(0, 1)}));
    EXPECT_EQ(panel->UpDown4[0].Value(), 1);
    EXPECT_EQ(panel->Text7[0].Text(), "36-56");
    EXPECT_EQ(panel->Text7[1].Text(), "36-56");

    InputLinked[0] = 0;
    ASSERT_TRUE(panel->UpDown4[0].UserDown());
    EXPECT_EQ(TakeRequests(), Frames{RangeFrame(0, 0)});
    EXPECT_EQ(panel->UpDown4[1].Value(), 1);
    EXPECT_EQ(panel->Text7[0].Text(), "24-36");
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(SubHarmonicControlsTest, NothingIsSentWhileControlsAreBeingSet)
{
    InputLinked[0] = 1;
    UpdatingControls = True;
    panel->Check15[0].UserClick();
    panel->UpDown4[0].UserUp();
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(panel->Check15[1].Value(), 0);
    EXPECT_EQ(panel->UpDown4[1].Value(), 0);
}

} // namespace
