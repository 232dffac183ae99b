// The delay, delay-unit and temperature controls, used as a person does, against a simulated
// unit: typed times and distances become coarse and fine counts at the temperature of the moment.
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "link/commands.h"
#include "setters/delay_display.h"
#include "setters/qt/delay_setters.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using Frames = std::vector<DeviceFrame>;

// The expected delay request: the channel first, then four zeros, the coarse count high byte first
// and the fine count. Coarse 450 goes out as 1, 194.
DeviceFrame DelayFrame(int16_t ch, int coarse, int fine)
{
    return RequestFrame(CmdSetDelay, {static_cast<uint8_t>(ch), 0, 0, 0, 0, static_cast<uint8_t>(coarse >> 8),
                                      static_cast<uint8_t>(coarse & 0xFF), static_cast<uint8_t>(fine)});
}
// A single-byte write to a system address, used here for SysDelayUnit and SysTempUnit.
DeviceFrame WriteByteFrame(uint8_t address, uint8_t value) { return RequestFrame(CmdWriteByte, {0, address, 0, 0, value}); }

class DelayControlsTest : public LinkedPanelTest {
protected:
    void SetUp() override
    {
        LinkedPanelTest::SetUp();
        // Every channel starts at zero coarse and fine counts, set quietly so that nothing is
        // sent.
        WithFlag(UpdatingControls, [&] {
            for (int ch = 0; ch < ChannelCount; ++ch) {
                panel->UpDown2[ch].SetValue(0);
                panel->UpDown1[ch].SetValue(0);
            }
        });
    }
    void Type(int16_t ch, const std::string& typed)
    {
        // The box is emptied so the typed text is the whole entry, and key 13 is Enter.
        panel->Text2[ch].SetText("");
        ASSERT_TRUE(panel->Text2[ch].UserType(typed));
        ASSERT_TRUE(panel->Text2[ch].UserKey(13));
    }
};

TEST_F(DelayControlsTest, TypedTimesAndDistancesBecomeCountsAtTheTemperatureOfTheMoment)
{
    struct Case {
        int16_t ch;
        int unit;
        int temperature;
        bool comma;
        const char* typed;
        int coarse, fine;
        const char* shown;  // nullptr: as the setter writes the counts
    };
    // In each case the counts give a delay at or below the one typed, and the box then shows that
    // delay rather than the typing. For example, 337.68 ms lands on 340, 46, shown as 337.6696,
    // while 337.69 hits 340, 47 exactly. 3 m gives 8, 40 at both temperature 40 and 10, yet a
    // typed time changes with temperature. The large entries reach 550, 48 on channels 0 and 1 but
    // stop at 450, 48 on channels 4 and 7.
    const Case cases[] = {
        {2, DelayUnitDistance, 40, false, "3", 8, 40, "3"},
        {0, DelayUnitDistance, 10, false, "3", 8, 40, "3"},
        {7, DelayUnitDistance, 40, false, "200", 450, 48, "153.336"},
        {0, DelayUnitDistance, 40, false, "200", 550, 48, "187.336"},
        {6, DelayUnitDistance, 40, false, "12a", 35, 14, "11.998"},  // the letter became a blank
        {3, DelayUnitTime, 40, false, "10.5", 10, 29, "10.4951"},
        {3, DelayUnitTime, 40, true, "10.5", 10, 29, "10,4951"},  // the key filter gives the comma
        {4, DelayUnitTime, 40, false, "500", 450, 48, "446.653"},
        {1, DelayUnitTime, 40, true, "600", 550, 48, "545,6918"},
        {5, DelayUnitTime, 0, false, "10 ms", 9, 19, nullptr},
        {2, DelayUnitTime, 70, false, "10", 10, 30, "9.9916"},
        {2, DelayUnitTime, 40, false, "337.68", 340, 46, "337.6696"},  // the delay shown below the time typed
        {2, DelayUnitTime, 40, false, "337.69", 340, 47, "337.69"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " on " << c.ch << " at " << c.temperature);
        DecimalComma = c.comma ? 1 : 0;
        // The record's unit and temperature are set directly, and the conversion reads them at the
        // moment of Enter.
        Record().DelayUnit = c.unit;
        Record().Temperature = static_cast<int16_t>(c.temperature);
        // Earlier frames are dropped so that each case expects exactly one frame.
        TakeRequests();

        Type(c.ch, c.typed);

        EXPECT_EQ(TakeRequests(), Frames{DelayFrame(c.ch, c.coarse, c.fine)});
        EXPECT_EQ(panel->UpDown2[c.ch].Value(), c.coarse);
        EXPECT_EQ(panel->UpDown1[c.ch].Value(), c.fine);
        // When a case gives no shown text, DelayText with the case's counts, unit, temperature and
        // separator gives the reference.
        EXPECT_EQ(panel->Text2[c.ch].Text(),
                  c.shown ? c.shown : DelayText(c.coarse, c.fine, c.unit, c.temperature, c.comma));
        // The setter must leave UpdatingControls lowered.
        EXPECT_EQ(UpdatingControls, False);
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

// Enter on the box as it stands sends the delay it shows, again and again: the text is read back as
// that delay in time and in distance, with either separator, at any temperature.
TEST_F(DelayControlsTest, EnterOnTheShownDelaySendsThatDelayEveryTime)
{
    struct Case {
        int16_t ch;
        int unit;
        int temperature;
        bool comma;
        int coarse, fine;
        const char* shown;
    };
    const Case cases[] = {
        {2, DelayUnitTime, 40, false, 300, 10, "297.3201"},
        {2, DelayUnitTime, 40, true, 300, 10, "297,3201"},
        {0, DelayUnitTime, 3, false, 0, 23, "0.5014"},
        {5, DelayUnitTime, 3, true, 0, 23, "0,5014"},
        {1, DelayUnitTime, 70, true, 549, 47, "517,5449"},
        {7, DelayUnitTime, 0, false, 450, 48, "480.2254"},
        {6, DelayUnitDistance, 40, true, 300, 10, "102,07"},
        {0, DelayUnitDistance, 10, false, 3, 1, "1.027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " on " << c.ch << " at " << c.temperature);
        DecimalComma = c.comma ? 1 : 0;
        Record().DelayUnit = c.unit;
        Record().Temperature = static_cast<int16_t>(c.temperature);
        // The counts are set quietly. SendDelay then writes the box, and the assert checks it
        // before any Enter is pressed.
        WithFlag(UpdatingControls, [&] {
            panel->UpDown2[c.ch].SetValue(c.coarse);
            panel->UpDown1[c.ch].SetValue(c.fine);
        });
        SendDelay(c.ch);
        ASSERT_EQ(panel->Text2[c.ch].Text(), c.shown);
        TakeRequests();

        // The cursor goes to the end of the text, where typing would leave it.
        panel->Text2[c.ch].SetSelStart(static_cast<int32_t>(std::string(c.shown).size()));
        // There are five Enters because the rounded text shown is read back each time, so a drift
        // of one count on any Enter would show in the frames.
        for (int enter = 0; enter < 5; ++enter)
            ASSERT_TRUE(panel->Text2[c.ch].UserKey(13));

        EXPECT_EQ(TakeRequests(), Frames(5, DelayFrame(c.ch, c.coarse, c.fine)));
        EXPECT_EQ(panel->UpDown2[c.ch].Value(), c.coarse);
        EXPECT_EQ(panel->UpDown1[c.ch].Value(), c.fine);
        EXPECT_EQ(panel->Text2[c.ch].Text(), c.shown);
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

// The way a person met it: 102.07 m typed, the unit switched to time, and Enter on what shows.
TEST_F(DelayControlsTest, ADistanceSwitchedToTimeReadsBackAsTheSameDelay)
{
    // Option1[1] is the distance choice. It is set quietly before the distance is typed.
    WithFlag(UpdatingControls, [&] { panel->Option1[1].SetValue(true); });
    Record().DelayUnit = DelayUnitDistance;
    Record().Temperature = 40;
    Type(2, "102.07");
    // Clicking Option1[0] switches to time and rewrites the box for counts 300, 10.
    ASSERT_TRUE(panel->Option1[0].UserClick());
    ASSERT_EQ(panel->Text2[2].Text(), "297.3201");
    TakeRequests();

    ASSERT_TRUE(panel->Text2[2].UserKey(13));
    ASSERT_TRUE(panel->Text2[2].UserKey(13));

    // Both Enters send 300, 10, the counts that the typed distance gave.
    EXPECT_EQ(TakeRequests(), Frames(2, DelayFrame(2, 300, 10)));
    EXPECT_EQ(panel->Text2[2].Text(), "297.3201");
}

TEST_F(DelayControlsTest, APastedPointIsTheDecimalCommaToo)
{
    DecimalComma = 1;
    Record().DelayUnit = DelayUnitTime;
    Record().Temperature = 40;
    TakeRequests();
    // SetText skips the key filter, so the point stays as typed. Enter still reads 10.5 and
    // rewrites the box with a comma.
    panel->Text2[2].SetText("10.5");
    ASSERT_TRUE(panel->Text2[2].UserKey(13));
    EXPECT_EQ(TakeRequests(), Frames{DelayFrame(2, 10, 29)});
    EXPECT_EQ(panel->Text2[2].Text(), "10,4951");
}

// A pasted "nan(1)" is no number either, in either unit.
TEST_F(DelayControlsTest, ABoxWithoutANumberWarnsAndChangesNothing)
{
    // Two units times these seven texts give the 14 warnings counted below.
    const char* const texts[] = {"", "   ", "..", " m", "nan(1)", "NAN(1)", "nan(1) 5"};
    TakeRequests();
    for (const int unit : {DelayUnitDistance, DelayUnitTime}) {
        Record().DelayUnit = unit;
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            panel->Text2[4].SetText(text);
            ASSERT_TRUE(panel->Text2[4].UserKey(13));
            // The box keeps its text, because nothing rewrites it.
            EXPECT_EQ(panel->Text2[4].Text(), text);
        }
    }
    ASSERT_EQ(services.messages.size(), 2 * std::size(texts));
    for (const auto& message : services.messages) {
        EXPECT_EQ(message.text, "  Valor incorrecto");
        EXPECT_EQ(message.title, "Advertencia");
    }
    EXPECT_EQ(TakeRequests(), Frames{});
    // The counts stay at SetUp's zero.
    EXPECT_EQ(panel->UpDown2[4].Value(), 0);
}

TEST_F(DelayControlsTest, TheUpDownsSendTheirChannel)
{
    TakeRequests();
    // Each arrow raises its count by one and sends the channel's whole delay: coarse 1 first, then
    // fine 1 as well.
    ASSERT_TRUE(panel->UpDown2[5].UserUp());
    ASSERT_TRUE(panel->UpDown1[5].UserUp());
    EXPECT_EQ(TakeRequests(), (Frames{DelayFrame(5, 1, 0), DelayFrame(5, 1, 1)}));

    // While UpdatingControls is raised, neither the arrow nor an Enter on the box sends anything,
    // and no warning appears.
    UpdatingControls = True;
    panel->UpDown2[5].UserUp();
    panel->Text2[5].SetText("3");
    panel->Text2[5].UserKey(13);
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DelayControlsTest, TemperatureAndUnitsReexpressEveryDelay)
{
    // Channel 0 holds coarse 10 and channel 7 holds fine 29, at temperature 40, in distance.
    WithFlag(UpdatingControls, [&] {
        panel->UpDown2[0].SetValue(10);
        panel->UpDown1[7].SetValue(29);
        panel->HScrollTemp.SetValue(40);
        panel->Option1[1].SetValue(true);
    });
    Record().Temperature = 40;
    Record().DelayUnit = DelayUnitDistance;
    TakeRequests();

    ASSERT_TRUE(panel->Option1[0].UserClick());
    // Switching to time writes 0 to SysDelayUnit and rewrites the boxes, so coarse 10 shows as
    // 9.9038 ms.
    EXPECT_EQ(TakeRequests(), Frames{WriteByteFrame(SysDelayUnit, 0)});
    EXPECT_EQ(panel->Text2[0].Text(), "9.9038");
    EXPECT_EQ(panel->Frame3[9].Caption(), "Delay [ms]");

    ASSERT_TRUE(panel->HScrollTemp.UserChange(41));
    // A temperature change sends the new temperature and then writes SysDelayUnit again, in that
    // order.
    EXPECT_EQ(TakeRequests(),
              (Frames{RequestFrame(CmdSetTemperature, {0, 0, 0, 0, 0, 0, 0, 41}), WriteByteFrame(SysDelayUnit, 0)}));
    EXPECT_EQ(Record().Temperature, 41);
    // The boxes are re-expressed at 41 from the unchanged counts.
    EXPECT_EQ(panel->Text2[0].Text(), DelayText(10, 0, DelayUnitTime, 41, false));
    EXPECT_EQ(panel->Text2[7].Text(), DelayText(0, 29, DelayUnitTime, 41, false));
    EXPECT_NE(panel->Text2[0].Text(), "9.9038");
    EXPECT_EQ(panel->UpDown2[0].Value(), 10);  // the counts stay

    // Scrolling the bar sends just as a change does.
    ASSERT_TRUE(panel->HScrollTemp.UserScroll(42));
    EXPECT_EQ(TakeRequests(),
              (Frames{RequestFrame(CmdSetTemperature, {0, 0, 0, 0, 0, 0, 0, 42}), WriteByteFrame(SysDelayUnit, 0)}));

    ASSERT_TRUE(panel->OptionTemp[1].UserClick());
    // The temperature unit writes SysTempUnit and recaptions the label, and sends no temperature
    // frame.
    EXPECT_EQ(TakeRequests(), Frames{WriteByteFrame(SysTempUnit, 1)});
    EXPECT_EQ(panel->LabelTemp.Caption(), TemperatureText(42, 1));

    ASSERT_TRUE(panel->Option1[1].UserClick());
    EXPECT_EQ(TakeRequests(), Frames{WriteByteFrame(SysDelayUnit, 1)});
    // Back in distance, coarse 10 shows as 3.4 m.
    EXPECT_EQ(panel->Text2[0].Text(), "3.4");
    EXPECT_EQ(panel->Frame3[2].Caption(), "Delay [m]");

    // Under UpdatingControls none of these three clicks or changes sends anything.
    UpdatingControls = True;
    panel->HScrollTemp.UserChange(50);
    panel->OptionTemp[0].UserClick();
    panel->Option1[0].UserClick();
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(DelayControlsTest, TheLinkedPartnerFollowsATypedDelayAndTheUpDowns)
{
    // With these flags, channels 0 and 1 follow each other, as do channels 4 and 5, while channel
    // 2 stays alone.
    InputLinked[0] = 1;
    OutputLinked = {0, 1, 0, 0};
    Record().DelayUnit = DelayUnitDistance;
    TakeRequests();
    Type(0, "3");
    // The partner gets the same counts right after the typed channel, and its box shows the same
    // text.
    EXPECT_EQ(TakeRequests(), (Frames{DelayFrame(0, 8, 40), DelayFrame(1, 8, 40)}));
    EXPECT_EQ(panel->Text2[1].Text(), "3");

    ASSERT_TRUE(panel->UpDown1[5].UserUp());
    // The fine arrow on channel 5 sends channel 5 first, then channel 4.
    EXPECT_EQ(TakeRequests(), (Frames{DelayFrame(5, 0, 1), DelayFrame(4, 0, 1)}));
    Type(2, "3");
    EXPECT_EQ(TakeRequests(), Frames{DelayFrame(2, 8, 40)});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

} // namespace
