// The feedback-eliminator setters of the two inputs on a control window, against the simulated
// unit over a pseudo-terminal: the frames, the AfsBlock bytes, the enabling rules and "AFS TEST",
// the lift-after colour, the clears and the notch resets.
#include "setters/qt/feedback_setters.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "outputs/qt/link_copies.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/panel_style.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"
#include "support/qt/scripted_services.h"
#include "ui/color.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint8_t ResetNotch = 0x25;
constexpr uint8_t FeedbackOn = 0x33;
constexpr uint8_t FeedbackSettings = 0x34;
constexpr uint8_t ClearNotches = 0x35;

using Frames = std::vector<DeviceFrame>;

class FeedbackSettersTest : public ::testing::Test {
protected:
    // Every test needs the linked window and the simulated unit running; a failed start stops the
    // test.
    void SetUp() override { ASSERT_TRUE(linked.Start()); }

    FrmCtrl& W() { return linked.Window(); }
    // Points at the input's AFS block in the image: byte 0 is the on flag, 1 the fixed notch
    // count, 2 the type, 3 live lift, 4 the lift-after list entry.
    uint8_t* Afs(int in) { return &DeviceImages[0].ParamBlock[AfsIdx[in]]; }
    Frames Sent() { return linked.Sent(); }

    // The seven controls that "Fbk ON" disables, in its order.
    std::vector<Control*> SettingControls(int in)
    {
        return {&W().Combo8[in], &W().Combo5[in], &W().Combo7[in], &W().Check17[in],
                &W().Command4[in], &W().Command7[in], &W().Command9[in]};
    }
    // 7 means every setting control is usable, 0 means "Fbk ON" has locked them all.
    int EnabledSettings(int in)
    {
        int enabled = 0;
        for (Control* control : SettingControls(in))
            enabled += control->Enabled() ? 1 : 0;
        return enabled;
    }

    ScriptedServices services;
    LinkedPanel linked;
};

TEST_F(FeedbackSettersTest, FbkOnLocksTheSettingsAndAfsTestFollowsBothInputs)
{
    ASSERT_EQ(Afs(0)[0], 0);
    // The box is ticked silently and the setter is called directly, as a click would after its own
    // checks.
    WithFlag(UpdatingControls, [&] { W().Check11[1].SetValue(1); });
    SendFeedbackOn(1);
    EXPECT_EQ(Sent(), Frames{RequestFrame(FeedbackOn, {1, 0, 0, 0, 0, 0, 0, 1})});
    EXPECT_EQ(Afs(1)[0], 1);
    EXPECT_EQ(EnabledSettings(1), 0);
    EXPECT_EQ(EnabledSettings(0), 7) << "In A keeps its controls";
    // "AFS TEST" is disabled while either input's eliminator is on.
    EXPECT_FALSE(W().Command8.Enabled());

    linked.ClearLog();
    WithFlag(UpdatingControls, [&] { W().Check11[1].SetValue(0); });
    SendFeedbackOn(1);
    EXPECT_EQ(Sent(), Frames{RequestFrame(FeedbackOn, {1, 0, 0, 0, 0, 0, 0, 0})});
    EXPECT_EQ(Afs(1)[0], 0);
    EXPECT_EQ(EnabledSettings(1), 7);
    EXPECT_TRUE(W().Command8.Enabled());

    // With In A running, turning In B off keeps "AFS TEST" disabled.
    WithFlag(UpdatingControls, [&] { W().Check11[0].SetValue(1); });
    SendFeedbackOn(0);
    // A box value of 2 is treated as ticked, so the stored byte becomes 1.
    WithFlag(UpdatingControls, [&] { W().Check11[1].SetValue(2); });  // a grey box counts as on
    SendFeedbackOn(1);
    EXPECT_EQ(Afs(1)[0], 1);
    WithFlag(UpdatingControls, [&] { W().Check11[1].SetValue(0); });
    SendFeedbackOn(1);
    // In A is still on, so turning In B off must not enable "AFS TEST".
    EXPECT_FALSE(W().Command8.Enabled());
    EXPECT_EQ(EnabledSettings(0), 0);
    EXPECT_EQ(EnabledSettings(1), 7);
    EXPECT_TRUE(linked.UnitAgreesWithImage());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(FeedbackSettersTest, AFailedFbkOnKeepsTheByteAndEnablingButNotAfsTest)
{
    // The unit stops answering, so the request fails and one message is raised.
    linked.GoSilent();
    WithFlag(UpdatingControls, [&] { W().Check11[0].SetValue(1); });
    SendFeedbackOn(0);
    // The byte and the locking follow the box even though the unit never answered.
    EXPECT_EQ(Afs(0)[0], 1);
    EXPECT_EQ(EnabledSettings(0), 0);
    EXPECT_TRUE(W().Command8.Enabled()) << "left as it was";
    EXPECT_EQ(services.messages.size(), 1u);
}

// A step of the settings test: the edit sets a control silently, then the setter runs for the
// input.
struct SettingsCase {
    const char* name;
    std::function<void(FrmCtrl&)> edit;
    void (*setter)(int16_t);
    int16_t in;
    DeviceFrame frame;
};

// The rows run in order and build on each other: each frame carries the bytes the earlier rows
// left.
TEST_F(FeedbackSettersTest, EverySettingSendsTheInputsFourStoredBytes)
{
    // In A: 3 fixed notches, live lift on, lift after "3 min"; In B: the factory setting.
    Afs(0)[1] = 3;
    Afs(0)[3] = 1;
    Afs(0)[4] = 6;
    // In B's factory bytes are read before any row runs so its expected frames can carry them.
    const uint8_t b1 = Afs(1)[1], b2 = Afs(1)[2], b3 = Afs(1)[3];
    const SettingsCase cases[] = {
        {"Mid Music on In A", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Combo5[0].SetListIndex(2); }); }, SendAfsType, 0,
         RequestFrame(FeedbackSettings, {0, 0, 0, 0, 3, 2, 1, 6})},
        {"7 fixed notches on In A", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Combo8[0].SetListIndex(7); }); }, SendFixedNotchCount, 0,
         RequestFrame(FeedbackSettings, {0, 0, 0, 0, 7, 2, 1, 6})},
        {"live lift off on In A", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Check17[0].SetValue(0); }); }, SendLiveLiftOn, 0,
         RequestFrame(FeedbackSettings, {0, 0, 0, 0, 7, 2, 0, 6})},
        {"60 min on In A", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Combo7[0].SetListIndex(14); }); }, SendLiftAfterTime, 0,
         RequestFrame(FeedbackSettings, {0, 1, 0, 0, 7, 2, 0, 14})},
        {"3 min on In B", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Combo7[1].SetListIndex(6); }); }, SendLiftAfterTime, 1,
         RequestFrame(FeedbackSettings, {1, 1, 0, 0, b1, b2, b3, 6})},
        {"High Music on In B", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Combo5[1].SetListIndex(3); }); }, SendAfsType, 1,
         RequestFrame(FeedbackSettings, {1, 0, 0, 0, b1, 3, b3, 6})},
        {"live lift on on In B", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Check17[1].SetValue(1); }); }, SendLiveLiftOn, 1,
         RequestFrame(FeedbackSettings, {1, 0, 0, 0, b1, 3, 1, 6})},
        {"a grey live lift is off", [](FrmCtrl& w) { WithFlag(UpdatingControls, [&] { w.Check17[1].SetValue(2); }); }, SendLiveLiftOn, 1,
         RequestFrame(FeedbackSettings, {1, 0, 0, 0, b1, 3, 0, 6})},
    };
    for (const SettingsCase& c : cases) {
        linked.ClearLog();
        c.edit(W());
        c.setter(c.in);
        EXPECT_EQ(Sent(), Frames{c.frame}) << c.name;
        // The four stored bytes must match the frame's last four parameters, which start at
        // FrameParams + 4.
        for (int pos = 1; pos <= 4; ++pos)
            EXPECT_EQ(Afs(c.in)[pos], c.frame[FrameParams + 3 + pos]) << c.name << " byte " << pos;
    }
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(FeedbackSettersTest, LiveLiftGreysTheLiftAfterTextButKeepsTheListUsable)
{
    // Live lift off greys the lift-after text but leaves the list enabled and selectable.
    WithFlag(UpdatingControls, [&] { W().Check17[0].SetValue(0); });
    SendLiveLiftOn(0);
    EXPECT_EQ(W().Combo7[0].ForeColor(), vbApplicationWorkspace);
    EXPECT_TRUE(W().Combo7[0].Enabled());
    EXPECT_TRUE(W().Combo7[0].UserSelect(3));
    WithFlag(UpdatingControls, [&] { W().Check17[0].SetValue(1); });
    SendLiveLiftOn(0);
    EXPECT_EQ(W().Combo7[0].ForeColor(), PanelTextColour);

    // With the unit silent, the live lift byte still becomes 0.
    linked.GoSilent();
    WithFlag(UpdatingControls, [&] { W().Check17[0].SetValue(0); });
    SendLiveLiftOn(0);
    EXPECT_EQ(W().Combo7[0].ForeColor(), vbApplicationWorkspace) << "a failed request keeps the colour";
    EXPECT_EQ(Afs(0)[3], 0);
}

// The lift-after list on the window's dark field reads, while live lift is on, as the window's
// other lists do, and is grey while it is off, whichever way the tick came: the setter, a click
// mirrored onto the linked input, the window refresh and the input link copy.
TEST_F(FeedbackSettersTest, TheLiftAfterListReadsAsTheOtherListsWhileLiftIsOn)
{
    // Reads the colour the widget actually draws, not only the ForeColor property, so the palette
    // is checked too.
    const auto shownText = [](const ComboBox& list) {
        return list.Widget()->palette().color(QPalette::Active, QPalette::Text);
    };
    const auto expectLifted = [&](bool liftedA, bool liftedB, const char* way) {
        const bool lifted[] = {liftedA, liftedB};
        for (int in = 0; in < 2; ++in) {
            SCOPED_TRACE(std::string(way) + ", input " + std::to_string(in));
            ASSERT_EQ(W().Check17[in].Value(), lifted[in] ? 1 : 0);
            const ComboBox& list = W().Combo7[in];
            EXPECT_EQ(list.ForeColor(), lifted[in] ? PanelTextColour : vbApplicationWorkspace);
            // While live lift is on the list must draw in the same colour as the type list; while
            // off it must differ.
            EXPECT_EQ(shownText(list) == shownText(W().Combo5[in]), lifted[in]);
            EXPECT_EQ(shownText(list), ToQColor(lifted[in] ? PanelTextColour : vbApplicationWorkspace));
        }
    };

    // Sets In A's live lift on and In B's off through the setter.
    for (int in = 0; in < 2; ++in) {
        WithFlag(UpdatingControls, [&] { W().Check17[in].SetValue(in == 0 ? 1 : 0); });
        SendLiveLiftOn(static_cast<int16_t>(in));
    }
    expectLifted(true, false, "the setter");

    InputLinked[0] = 1;
    // With the inputs linked, a click on In B turns its lift on, and In A stays on.
    ASSERT_TRUE(W().Check17[1].UserClick());
    expectLifted(true, true, "a click on In B, mirrored");
    // A click on In A turns it off and the mirror turns In B off too.
    ASSERT_TRUE(W().Check17[0].UserClick());
    expectLifted(false, false, "a click on In A, mirrored");
    InputLinked[0] = 0;

    ParamBlock& block = DeviceImages[0].ParamBlock;
    block[AfsIdx[0] + AfsLiveLiftPos] = 0;
    block[AfsIdx[1] + AfsLiveLiftPos] = 1;
    // The window refresh reloads both inputs from the image without sending.
    WithFlag(SuspendSend, LoadControlsFromImage);
    expectLifted(false, true, "the refresh");
    block[AfsIdx[0] + AfsLiveLiftPos] = 1;
    block[AfsIdx[1] + AfsLiveLiftPos] = 0;
    WithFlag(SuspendSend, LoadControlsFromImage);
    expectLifted(true, false, "the refresh");

    // The link copy carries In A's lift, which is on, onto In B.
    WithFlag(SuspendSend, CopyInputAToB);
    expectLifted(true, true, "the input link copy");
}

TEST_F(FeedbackSettersTest, AListWithoutAnEntryStoresAndSendsNothing)
{
    const uint8_t stored = Afs(0)[1];
    // An index of -1 means no entry is chosen.
    WithFlag(UpdatingControls, [&] { W().Combo8[0].SetListIndex(-1); });
    SendFixedNotchCount(0);
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_EQ(Afs(0)[1], stored);
}

TEST_F(FeedbackSettersTest, ClearsSendTheirKindAndReturnTheResult)
{
    // A clear returns 0 when the unit answers.
    EXPECT_EQ(ClearLiveNotches(0), 0);
    EXPECT_EQ(ClearAllNotches(1), 0);
    EXPECT_EQ(ClearLiveNotches(1), 0);
    EXPECT_EQ(Sent(), (Frames{RequestFrame(ClearNotches, {0, 0}), RequestFrame(ClearNotches, {1, 1}),
                              RequestFrame(ClearNotches, {1, 0})}));
    EXPECT_TRUE(linked.UnitAgreesWithImage()) << "a clear stores nothing";

    linked.GoSilent();
    // A failed clear returns non-zero and raises one message; after that the link counts as
    // offline and the next clear sends nothing and returns 0.
    EXPECT_NE(ClearAllNotches(0), 0);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(ClearAllNotches(0), 0) << "offline now: nothing is sent";
}

TEST_F(FeedbackSettersTest, AddedNotchesAreResetFromTheOldCountPlusOne)
{
    const struct {
        uint8_t stored;
        int16_t newCount;
        std::vector<uint8_t> notches;
    } cases[] = {{2, 5, {3, 4, 5}}, {0, 1, {1}}, {10, 11, {11}}, {5, 5, {}}, {7, 5, {}}, {0, 0, {}}};
    for (const auto& c : cases) {
        Afs(0)[1] = c.stored;
        linked.ClearLog();
        ResetAddedNotches(0, c.newCount);
        Frames expected;
        for (uint8_t notch : c.notches)
            expected.push_back(RequestFrame(ResetNotch, {0, notch}));
        EXPECT_EQ(Sent(), expected) << int(c.stored) << " -> " << c.newCount;
        // The setter only resets notches; the count byte is left untouched.
        EXPECT_EQ(Afs(0)[1], c.stored) << "the count is its callers' to store";
    }
    Afs(1)[1] = 9;
    linked.ClearLog();
    // In B, stored 9, raised to 11, resets notches 10 and 11.
    ResetAddedNotches(1, 11);
    EXPECT_EQ(Sent(), (Frames{RequestFrame(ResetNotch, {1, 10}), RequestFrame(ResetNotch, {1, 11})}));
}

TEST_F(FeedbackSettersTest, NotchResetsStopAtTheFirstFailure)
{
    Afs(0)[1] = 2;
    linked.GoSilent();
    // The first reset (notch 3) fails, so notches 4 to 6 are never sent.
    ResetAddedNotches(0, 6);
    EXPECT_EQ(Sent(), Frames{RequestFrame(ResetNotch, {0, 3})}) << "nothing after the failed notch";
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(FeedbackSettersTest, AnInputOutOfRangeDoesNothing)
{
    const DeviceImage before = DeviceImages[0];
    // Only inputs 0 and 1 are accepted; each of these leaves the image and the link untouched.
    for (int16_t in : {-1, 2, 7}) {
        SendFeedbackOn(in);
        SendFixedNotchCount(in);
        SendAfsType(in);
        SendLiveLiftOn(in);
        SendLiftAfterTime(in);
        EXPECT_EQ(ClearLiveNotches(in), 0);
        EXPECT_EQ(ClearAllNotches(in), 0);
        ResetAddedNotches(in, 11);
    }
    EXPECT_TRUE(linked.Sent().empty());
    EXPECT_TRUE(SameImage(DeviceImages[0], before));
}

} // namespace
