// The input link, the output-pair links and "Link ALL limiters" against a simulated unit: the
// question, the one link request, the copy onto the partner with sending suspended and its pause,
// the side-menu captions and colours, the input tabs, and what a failed link request leaves.
#include "outputs/qt/links.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "outputs/qt/channel_tab.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/link_frames.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/qt/sim_ports.h"
#include "ui/color.h"

#include <gtest/gtest.h>

namespace {

// The second message a failed request shows, after the question; the program is offline after it.
constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";
// Colours are in the ui's byte order, where red is the low byte.
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Red = 0x0000FF;

// Fixture that opens COM1 on the simulated ports and marks the program online, so the link toggles
// talk to simulated unit 1. The panel is opened from the ports' folder.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(ports.Serial().SerialOpen("COM1", 57600), 0);
        ComPortNumber = 1;
        Offline = False;
        PortOpen = True;
        Connected = 1;
        // Records SuspendSend and the request count at the moment of the pause. A count of 1 there
        // means only the link frame was sent and the copy ran with sending suspended.
        services.onSleep = [this](int32_t) {
            suspendedDuringPause = SuspendSend;
            requestsAtPause = unit.RequestCount();
        };
    }

    uint8_t& InputLinkByte() { return DeviceImages[0].ParamBlock[InputLinkIdx]; }
    uint8_t& OutputLinkByte() { return DeviceImages[0].ParamBlock[OutputLinkBitsIdx]; }
    // Side-menu labels: 4 is the input link, 11 to 13 are the output pairs, and 15 is "Link ALL
    // limiters".
    Label& Item(int i) { return panel->Label20[i]; }
    // True if any pointer change the services recorded was the hourglass, even after it was put
    // back.
    bool HourglassShown() const
    {
        for (const auto& p : services.pointers)
            if (p.pointer == vbArrowHourglass)
                return true;
        return false;
    }

    // Declaration order matters here. unit needs ports, panel needs ports.Folder(), and w needs
    // panel.
    ScriptedServices services;
    SharedStateReset reset;
    SimPorts ports;
    SimUnit& unit = ports.Unit(1);
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
    FrmCtrl& w = *panel;
    // Default values, kept when no pause happens.
    int16_t suspendedDuringPause = False;
    uint32_t requestsAtPause = 0;
};

TEST_F(LinksTest, LinkingTheInputsAsksSendsOneFrameAndCopiesInAOntoInBUnsent)
{
    // In B is put in front, so the link can be seen moving In A to the front.
    SelectChannelTab(1);
    // Band 4 of In A. In B's bands start 28 further on, so its band 4 is Slider3[32].
    w.Slider3[4].SetValue(10);
    w.Slider1[0].SetValue(40);
    WithFlag(UpdatingControls, [&] { w.Combo3[0].SetListIndex(1); });  // quietly, as the program sets it
    services.answers.push_back(vbYes);

    ToggleInputLink();

    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "La funcion Link copiara InputA a InputB.\r\nEsta seguro?");
    EXPECT_EQ(services.messages[0].title, "Input Link");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{RequestFrame(0x15, {1})});
    // The input link pauses 3000, while each output pair pauses 1500.
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{3000});
    EXPECT_EQ(suspendedDuringPause, True);
    EXPECT_EQ(requestsAtPause, 1u) << "the copy sent nothing";
    EXPECT_EQ(SuspendSend, False);
    EXPECT_EQ(InputLinkByte(), 1);
    EXPECT_EQ(InputLinked[0], 1);

    EXPECT_EQ(w.Slider3[32].Value(), 10) << "band 4 of In A is band 4 of In B";
    EXPECT_EQ(w.Slider1[1].Value(), 40);
    EXPECT_EQ(w.Combo3[1].ListIndex(), 1);

    EXPECT_EQ(Item(4).Caption(), "Input Linked");
    EXPECT_EQ(Item(4).ForeColor(), Green);
    EXPECT_EQ(w.Label8[0].Caption(), "InputA&&B");
    EXPECT_FALSE(w.Label8[1].Visible());
    EXPECT_FALSE(w.Image26[1].Enabled());
    EXPECT_EQ(CurrentTab, 0) << "In B was shown: In A comes to the front";
    EXPECT_TRUE(HourglassShown());
    EXPECT_EQ(services.PointerOf(panel.get()), vbDefault);
}

TEST_F(LinksTest, UnlinkingAsksNothingAndCopiesNothing)
{
    // Any nonzero byte counts as linked. Toggling sends 0 with no question, no pause and no copy.
    for (const uint8_t linked : {1, 2, 255}) {
        SCOPED_TRACE(int(linked));
        unit.ClearLog();
        services.sleeps.clear();
        InputLinkByte() = linked;
        w.Slider1[1].SetValue(77);

        ToggleInputLink();

        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{RequestFrame(0x15, {0})});
        EXPECT_TRUE(services.sleeps.empty());
        EXPECT_EQ(InputLinkByte(), 0);
        EXPECT_EQ(InputLinked[0], 0);
        EXPECT_EQ(w.Slider1[1].Value(), 77);
        EXPECT_EQ(Item(4).Caption(), "Input Link");
        EXPECT_EQ(Item(4).ForeColor(), vbButtonFace);
        EXPECT_EQ(w.Label8[0].Caption(), "InputA");
        EXPECT_EQ(w.Label8[1].Caption(), "InputB");
        EXPECT_TRUE(w.Label8[1].Visible());
        EXPECT_TRUE(w.Image26[1].Enabled());
        EXPECT_EQ(services.PointerOf(panel.get()), vbDefault);
    }
}

TEST_F(LinksTest, NoToALinkQuestionChangesNothing)
{
    struct Case {
        int16_t pair;  // -1: the inputs
        const char* text;
    };
    const Case cases[] = {{-1, "La funcion Link copiara InputA a InputB.\r\nEsta seguro?"},
                          {0, "La funcion Link copiara Output1 a Output2.\r\nEsta seguro?"},
                          {1, "La funcion Link copiara Output3 a Output4.\r\nEsta seguro?"},
                          {2, "La funcion Link copiara Output5 a Output6.\r\nEsta seguro?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        services.messages.clear();
        services.answers.push_back(vbNo);
        if (c.pair < 0)
            ToggleInputLink();
        else
            ToggleOutputLink(c.pair);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.text);
        // Every link question carries the title "Input Link", the output pairs included.
        EXPECT_EQ(services.messages[0].title, "Input Link");
    }
    EXPECT_TRUE(LoggedRequests(unit).empty());
    EXPECT_TRUE(services.sleeps.empty());
    EXPECT_EQ(InputLinkByte(), 0);
    EXPECT_EQ(OutputLinkByte(), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(OutputLinked[k], 0);
    EXPECT_FALSE(HourglassShown());
}

TEST_F(LinksTest, LinkingAPairCopiesItsFirstOutputOntoTheSecondUnsent)
{
    for (int16_t pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        unit.ClearLog();
        services.sleeps.clear();
        // The outputs sit at slider indices 2..7, so pair 2 uses 6 and 7.
        const int first = 2 + 2 * pair;
        const int second = first + 1;
        w.Slider1[first].SetValue(20 + pair);
        w.Slider1[second].SetValue(150);
        WithFlag(UpdatingControls, [&] { w.Combo3[second].SetListIndex(2); });
        services.answers.push_back(vbYes);

        ToggleOutputLink(pair);

        // Pairs linked in earlier rounds stay linked, so pair 2 sends (2 << 2) - 1 = 7.
        const uint8_t bits = static_cast<uint8_t>((2 << pair) - 1);  // this pair and those before
        EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{RequestFrame(0x24, {bits})});
        EXPECT_EQ(OutputLinkByte(), bits);
        EXPECT_EQ(OutputLinked[pair], 1);
        EXPECT_EQ(services.sleeps, std::vector<int32_t>{1500});
        EXPECT_EQ(suspendedDuringPause, True);
        EXPECT_EQ(SuspendSend, False);
        EXPECT_EQ(w.Slider1[second].Value(), 20 + pair) << "first onto second";
        EXPECT_EQ(w.Slider1[first].Value(), 20 + pair);
        EXPECT_EQ(w.Combo3[second].ListIndex(), 2) << "routing is not copied";
        EXPECT_EQ(Item(11 + pair).Caption(), OutputLinkedText[pair]);
        EXPECT_EQ(Item(11 + pair).ForeColor(), Green);
        EXPECT_EQ(services.PointerOf(panel.get()), vbDefault);
    }
    EXPECT_EQ(Item(12).Caption(), "Output 3&&4 Linked");
}

TEST_F(LinksTest, UnlinkingAPairKeepsTheLimiterBitAndClearsTheUnusedBits)
{
    // 0xF9 sets bit 0 (pair 0), bit 3 (limiter link) and bits 4 to 7. After unlinking pair 0, only
    // bit 3 remains, flagged in OutputLinked[3], so the byte is 0x08.
    OutputLinkByte() = 0xF9;
    OutputLinked[0] = 1;
    OutputLinked[3] = 1;
    w.Slider1[3].SetValue(99);

    ToggleOutputLink(0);

    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(LoggedRequests(unit), std::vector<DeviceFrame>{RequestFrame(0x24, {0x08})});
    EXPECT_EQ(OutputLinkByte(), 0x08);
    EXPECT_EQ(OutputLinked[0], 0);
    EXPECT_EQ(OutputLinked[3], 1);
    EXPECT_TRUE(services.sleeps.empty());
    EXPECT_EQ(w.Slider1[3].Value(), 99);
    EXPECT_EQ(Item(11).Caption(), "Output 1&&2 Link");
    EXPECT_EQ(Item(11).ForeColor(), vbButtonFace);
}

TEST_F(LinksTest, LinkAllLimitersFlipsSendsAndPaintsWithoutAQuestion)
{
    // Pair 1 is already linked (bit 1 = 0x02). Linking all limiters adds bit 3 (0x08), which makes
    // 0x0A.
    OutputLinked[1] = 1;
    ToggleLinkAllLimiters();
    EXPECT_EQ(OutputLinked[3], 1);
    EXPECT_EQ(OutputLinkByte(), 0x0A);
    EXPECT_EQ(Item(15).ForeColor(), Red);

    ToggleLinkAllLimiters();
    EXPECT_EQ(OutputLinked[3], 0);
    EXPECT_EQ(OutputLinkByte(), 0x02);
    EXPECT_EQ(Item(15).ForeColor(), vbButtonFace);

    EXPECT_EQ(LoggedRequests(unit), (std::vector<DeviceFrame>{RequestFrame(0x24, {0x0A}), RequestFrame(0x24, {0x02})}));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(services.sleeps.empty());
    EXPECT_FALSE(HourglassShown());
}

TEST_F(LinksTest, AFailedLinkRequestKeepsTheNewStateButShowsNothingOfIt)
{
    // The unit is made silent, so the link frame gets no answer.
    unit.AddFault(SilentFrom(1));
    SelectChannelTab(1);
    w.Slider1[0].SetValue(40);
    services.answers.push_back(vbYes);

    ToggleInputLink();

    // The first message is the link question and the second is the lost-link notice.
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, LinkLostText);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(InputLinkByte(), 1);
    EXPECT_EQ(InputLinked[0], 1);
    EXPECT_TRUE(services.sleeps.empty());
    EXPECT_NE(w.Slider1[1].Value(), 40) << "nothing copied";
    EXPECT_EQ(Item(4).Caption(), "Input Link");
    EXPECT_TRUE(w.Label8[1].Visible());
    // No copy, no pause, and no change to the menu or tabs follow the failed request, so In B
    // stays in front.
    EXPECT_EQ(CurrentTab, 1);
    EXPECT_EQ(services.PointerOf(panel.get()), vbDefault);
}

TEST_F(LinksTest, AFailedLimiterLinkKeepsItsFlagButNotItsColour)
{
    // The flag and byte are set before the request fails, but the red colour is painted only after
    // it succeeds.
    unit.AddFault(SilentFrom(1));
    ToggleLinkAllLimiters();
    EXPECT_EQ(OutputLinked[3], 1);
    EXPECT_EQ(OutputLinkByte(), 0x08);
    EXPECT_EQ(Item(15).ForeColor(), vbButtonFace);
}

TEST_F(LinksTest, OfflineALinkIsAppliedInTheWindowWithoutTheUnit)
{
    // Offline, nothing is sent, yet the flag, the caption and the 1500 pause still take place.
    Offline = True;
    services.answers.push_back(vbYes);
    ToggleOutputLink(2);
    EXPECT_TRUE(LoggedRequests(unit).empty());
    EXPECT_EQ(OutputLinked[2], 1);
    EXPECT_EQ(Item(13).Caption(), "Output 5&&6 Linked");
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{1500});
}

}  // namespace
