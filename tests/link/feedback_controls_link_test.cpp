// The feedback-eliminator controls of the input strips clicked as a person clicks them, against
// the simulated unit: the questions with Yes and No, the copies to the linked input, the fixed
// notch count's resets and the two windows they open.
#include <gtest/gtest.h>

#include <QDialog>

#include <vector>

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

namespace {

using Frames = std::vector<DeviceFrame>;

// Compared exactly, including the CR LF breaks between its three lines.
constexpr const char* RaiseQuestion =
    "Cambia el numero fixed notch filter,\r\nel sistema restablecera Live notch filter,\r\ndesea continuar?";

// The reset frame names the input and the notch number.
DeviceFrame ResetFrame(int in, int notch)
{
    return RequestFrame(CmdResetNotchFilter, {static_cast<uint8_t>(in), static_cast<uint8_t>(notch)});
}
// The second byte tells the clear's kind: 1 for all notches, 0 for the live ones.
DeviceFrame ClearFrame(int in, bool all)
{
    return RequestFrame(CmdClearNotchFilters, {static_cast<uint8_t>(in), static_cast<uint8_t>(all ? 1 : 0)});
}

class FeedbackControlsTest : public LinkedPanelTest {
protected:
    // Both inputs start at two fixed notches, so a raise to four has notches 3 and 4 to reset; the
    // drain drops whatever the setup sent.
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        w = panel;
        SetCount(0, 2);
        SetCount(1, 2);
        TakeRequests();
    }

    // The stored count of input `in` and its list, as the window refresh leaves them.
    void SetCount(int in, int count)
    {
        // Writes the image byte and moves the list silently; the list index equals the notch
        // count.
        Image().ParamBlock[AfsIdx[in] + AfsFixedNotchesPos] = static_cast<uint8_t>(count);
        WithFlag(UpdatingControls, [&] { w->Combo8[in].SetListIndex(count); });
    }
    int StoredCount(int in) { return Image().ParamBlock[AfsIdx[in] + AfsFixedNotchesPos]; }

    // The settings request of input `in` with the image's four setting bytes.
    DeviceFrame SettingsFrame(int in)
    {
        // Reads the four setting bytes at call time, so the expected frame reflects what the
        // action has just stored.
        const ParamBlock& block = Image().ParamBlock;
        const int at = AfsIdx[in];
        return RequestFrame(CmdSetFeedbackSettings, {static_cast<uint8_t>(in), 0, 0, 0, block[at + 1], block[at + 2],
                                                     block[at + 3], block[at + 4]});
    }

    FrmCtrl* w = nullptr;
};

// Raising 2 to 4 on linked inputs, answered Yes: each input resets notches 3 and 4 and then sends
// its settings, In A before In B.
TEST_F(FeedbackControlsTest, RaisingTheCountAsksThenResetsTheNewNotchesOfBothLinkedInputs)
{
    InputLinked[0] = 1;
    services.answers.push_back(vbYes);
    w->Combo8[0].UserSelect(4);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, RaiseQuestion);
    EXPECT_EQ(services.messages[0].title, "Fixed notch filter");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_EQ(w->Combo8[1].ListIndex(), 4);
    EXPECT_EQ(StoredCount(0), 4);
    EXPECT_EQ(StoredCount(1), 4);
    EXPECT_EQ(TakeRequests(), (Frames{ResetFrame(0, 3), ResetFrame(0, 4), SettingsFrame(0), ResetFrame(1, 3),
                                            ResetFrame(1, 4), SettingsFrame(1)}));
}

TEST_F(FeedbackControlsTest, LoweringAsksNothingAndRefusingOrKeepingTheCountSendsNothing)
{
    // A lower count asks nothing, resets no notch and sends only the settings.
    SetCount(0, 4);
    w->Combo8[0].UserSelect(1);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(StoredCount(0), 1);
    EXPECT_EQ(TakeRequests(), Frames{SettingsFrame(0)});

    // Answering No puts the list back on the stored count and leaves the byte as it was.
    services.answers.push_back(vbNo);
    w->Combo8[0].UserSelect(6);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(w->Combo8[0].ListIndex(), 1);
    EXPECT_EQ(StoredCount(0), 1);

    // Choosing the count already stored neither asks nor sends.
    w->Combo8[0].UserSelect(1);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FeedbackControlsTest, ClearsAskAndClearTheLinkedInputAfterThisOne)
{
    InputLinked[0] = 1;
    // Answers are used in order: No, then Yes for the two Clear All clicks, and Yes for the Clear
    // Live click.
    services.answers = {vbNo, vbYes, vbYes};
    w->Command7[1].UserClick();
    EXPECT_TRUE(TakeRequests().empty());
    w->Command7[1].UserClick();
    // The clicked input is cleared first and the linked one after it.
    EXPECT_EQ(TakeRequests(), (Frames{ClearFrame(1, true), ClearFrame(0, true)}));
    InputLinked[0] = 0;
    w->Command4[0].UserClick();
    EXPECT_EQ(TakeRequests(), Frames{ClearFrame(0, false)});
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0].text, "Desea restablecer todos los\r\nparametros notch filter?");
    EXPECT_EQ(services.messages[0].title, "Clear All");
    EXPECT_EQ(services.messages[2].text, "Desea restablecer notch filter?");
    EXPECT_EQ(services.messages[2].title, "Clear Live");
}

TEST_F(FeedbackControlsTest, SettingsAreCopiedToTheLinkedInput)
{
    InputLinked[0] = 1;
    // Both "Fbk ON" boxes start clear so the click turns them on.
    WithFlag(UpdatingControls, [&] {
        w->Check11[0].SetValue(0);
        w->Check11[1].SetValue(0);
    });
    w->Check11[0].UserClick();
    EXPECT_EQ(w->Check11[1].Value(), 1);
    // With the eliminator on, the type list of both inputs is locked.
    EXPECT_FALSE(w->Combo5[0].Enabled());
    EXPECT_FALSE(w->Combo5[1].Enabled());
    EXPECT_EQ(TakeRequests(), (Frames{RequestFrame(CmdSetFeedbackOn, {0, 0, 0, 0, 0, 0, 0, 1}),
                                            RequestFrame(CmdSetFeedbackOn, {1, 0, 0, 0, 0, 0, 0, 1})}));
    w->Check11[0].UserClick();  // off again, so the settings can be chosen
    TakeRequests();

    w->Combo5[1].UserSelect(2);
    EXPECT_EQ(w->Combo5[0].ListIndex(), 2);
    // A setting chosen on In B is copied to In A, and In B's frame goes first.
    EXPECT_EQ(TakeRequests(), (Frames{SettingsFrame(1), SettingsFrame(0)}));
}

TEST_F(FeedbackControlsTest, WhileControlsAreBeingSetOnlyTheWindowsOpen)
{
    InputLinked[0] = 1;
    bool pausedInView = false;
    // The dialog script records whether polling was paused while the view window was open, then
    // closes it.
    services.modalScripts.push_back([&](QDialog&) {
        pausedInView = PollPaused == True;
        return 0;
    });
    // Nine user actions made while controls are being set.
    WithFlag(UpdatingControls, [&] {
        w->Check11[0].UserClick();
        w->Combo8[0].UserSelect(5);
        w->Combo5[0].UserSelect(1);
        w->Check17[0].UserClick();
        w->Combo7[0].UserSelect(3);
        w->Command4[0].UserClick();
        w->Command7[0].UserClick();
        w->Command12[0].UserClick();
        w->Label61[0].UserClick();
    });
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(services.messages.empty());
    // Of these actions only two open windows; nothing is sent and no question is asked.
    EXPECT_EQ(services.modalWindows, (std::vector<std::string>{"FrmFbkView", "FrmEditAfsThr"}));
    EXPECT_TRUE(pausedInView);
    // Polling is resumed once the view window closes.
    EXPECT_EQ(PollPaused, False);
}

} // namespace
