// The limiter unit options and the meter-mode lists, used as a person does, against a simulated
// unit.
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "outputs/qt/limiter.h"
#include "support/qt/link_frames.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Frames = std::vector<DeviceFrame>;

// The unit options' request: the chosen unit, 0 or 1, goes in the fifth data byte, and the other
// bytes stay fixed.
DeviceFrame LimiterUnitFrame(uint8_t u) { return RequestFrame(CmdWriteByte, {0, 56, 0, 0, u}); }
DeviceFrame MeterMaskFrame(uint8_t mask) { return RequestFrame(CmdSetMeterModeMask, {0, 0, 0, 0, 0, 0, 0, mask}); }

class LimiterControlsTest : public LinkedPanelTest {};

TEST_F(LimiterControlsTest, TheUnitOptionsShowEveryThresholdInTheirUnit)
{
    panel->Slider4[2].SetValue(0);    // +16 dBu, 4.887 V
    panel->Slider4[7].SetValue(200);  // -24 dBu, 0.048 V
    // One click sends one request, records the unit and rewrites every threshold box, not only the
    // focused one, so both outputs set above are checked.
    ASSERT_TRUE(panel->OptionLim[1].UserClick());
    EXPECT_EQ(TakeRequests(), Frames{LimiterUnitFrame(1)});
    EXPECT_EQ(Record().LimiterUnit, 1);
    EXPECT_EQ(panel->Text9[2].Text(), "4.887");
    EXPECT_EQ(panel->Text9[7].Text(), "0.048");
    EXPECT_EQ(panel->LabelThr[4].Caption(), "Threshold [ V ]");

    ASSERT_TRUE(panel->OptionLim[0].UserClick());
    EXPECT_EQ(TakeRequests(), Frames{LimiterUnitFrame(0)});
    EXPECT_EQ(Record().LimiterUnit, 0);
    EXPECT_EQ(panel->Text9[2].Text(), "16");
    EXPECT_EQ(panel->Text9[7].Text(), "-24");
    EXPECT_EQ(panel->LabelThr[4].Caption(), "Threshold [dBu]");

    // The flag is set and cleared by hand; nothing in between can return early, so it is always
    // cleared before the checks.
    UpdatingControls = True;
    panel->OptionLim[1].UserClick();
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(Record().LimiterUnit, 0);
}

TEST_F(LimiterControlsTest, AMeterModeChoiceSendsTheWholeMaskAndRelabelsTheScale)
{
    // The mask starts at zero, so each expected mask is exactly the bits this test has set:
    // Combo1[0] choice 1 sets 0x01, Combo1[5] adds 0x20 for 0x21, and choice 0 on Combo1[0] clears
    // bit 0, leaving 0x20.
    ASSERT_EQ(Image().ParamBlock[MeterModeBitsIdx], 0);
    ASSERT_TRUE(panel->Combo1[0].UserSelect(1));
    EXPECT_EQ(TakeRequests(), Frames{MeterMaskFrame(0x01)});
    EXPECT_EQ(panel->Label4[0].Caption(), "  Comp");
    EXPECT_EQ(panel->Label4[1].Caption(), "  0 dB");

    ASSERT_TRUE(panel->Combo1[5].UserSelect(1));
    EXPECT_EQ(TakeRequests(), Frames{MeterMaskFrame(0x21)});
    EXPECT_EQ(panel->Label4[230].Caption(), "  Limit");
    EXPECT_EQ(panel->Label4[236].Caption(), "-15 dB");

    ASSERT_TRUE(panel->Combo1[0].UserSelect(0));
    EXPECT_EQ(TakeRequests(), Frames{MeterMaskFrame(0x20)});
    EXPECT_EQ(panel->Label4[1].Caption(), " Clip");

    // While controls are being set, a choice sends nothing, and the simulated unit must still
    // match the image.
    UpdatingControls = True;
    panel->Combo1[2].UserSelect(1);
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

// ---- knobs and entry boxes ---------------------------------------------------------------------

class LimiterKnobsTest : public LinkedPanelTest {
protected:
    // The output's limiter request as the image holds it now.
    DeviceFrame LimiterFrame(int16_t ch)
    {
        // Built from the image's current bytes, so the expected frame follows whatever the code
        // under test stored; the frame carries bypass, attack, release and threshold, in that
        // order.
        const uint8_t* l = Image().ParamBlock.data() + LimiterIdx[ch];
        return RequestFrame(CmdSetLimiter, {static_cast<uint8_t>(ch), 0, 0, 0, l[LimiterBypassPos], l[LimiterAttackPos],
                                            l[LimiterReleasePos], l[LimiterThresholdPos]});
    }
    uint8_t Threshold(int16_t ch) { return Image().ParamBlock[LimiterIdx[ch] + LimiterThresholdPos]; }
    void TypeAndEnter(TextBox& box, const std::string& typed)
    {
        // Clearing first makes the typed text replace the box's text. An ASSERT here ends only
        // this helper, not the calling test.
        box.SetText("");
        ASSERT_TRUE(box.UserType(typed));
        ASSERT_TRUE(box.UserKey(13));
    }
    void InUnit(int u)
    {
        // The option is set under the flag so that it neither sends nor records; SetLimiterUnit
        // then applies the unit, and its requests are dropped so that each case starts with an
        // empty queue.
        WithFlag(UpdatingControls, [&] { panel->OptionLim[u].SetValue(true); });
        SetLimiterUnit(static_cast<int16_t>(u));
        TakeRequests();
    }
};

TEST_F(LimiterKnobsTest, ATypedThresholdIsHeldAndSnappedInEitherUnitAndSeparator)
{
    struct Case {
        int unit;
        bool comma;
        const char* typed;
        bool pasted;
        int32_t slider;
        uint8_t code;
        const char* shown;
    };
    // The slider runs 0 to 200 with 0 at the top; the code is 200 minus the position, in 0.2 dB
    // steps from -24 dBu. For example, 3.15 snaps to position 64: 16 - 64 × 0.2 = 3.2 dBu, which
    // is code 136.
    const Case cases[] = {
        {0, false, "3.15", false, 64, 136, "3.2"},
        {0, true, "3.15", false, 64, 136, "3,2"},  // the key filter gives the comma
        {0, false, "20", false, 0, 200, "16"},
        {0, false, "-30", false, 200, 0, "-24"},
        {0, true, "0,09", false, 80, 120, "0"},
        {1, false, "10", false, 0, 200, "4.887"},
        {1, false, "0.01", false, 200, 0, "0.048"},
        {1, true, "10", false, 0, 200, "4.887"},
        {1, true, "0,01", false, 200, 0, "0.048"},
        {1, true, "4.887", true, 0, 200, "4.887"},   // a volt text as the program writes it reads back
        {1, true, "0.048", true, 200, 0, "0.048"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.unit ? "V " : "dBu ") << (c.comma ? "comma " : "") << c.typed);
        DecimalComma = c.comma ? 1 : 0;
        InUnit(c.unit);
        TextBox& box = panel->Text9[3];
        // SetText skips the key filter, so in a comma locale the point in a pasted text reaches
        // Enter unchanged and must still be read.
        if (c.pasted) {
            box.SetText(c.typed);
            ASSERT_TRUE(box.UserKey(13));
        } else {
            TypeAndEnter(box, c.typed);
        }
        EXPECT_EQ(panel->Slider4[3].Value(), c.slider);
        EXPECT_EQ(Threshold(3), c.code);
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(TakeRequests(), Frames{LimiterFrame(3)});
        // The knob's top follows the position: 64 gives 510 + 64 / 200 × 1800 = 1086.
        EXPECT_DOUBLE_EQ(panel->Image22[3].Top(), 510 + c.slider / 200.0 * 1800);
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(LimiterKnobsTest, DraggingTheThresholdToEitherEndShowsItInTheChosenUnit)
{
    // Drags far past each end are held at positions 0 and 200. Each of the two moves sends once,
    // and the release sends nothing.
    for (int unit : {0, 1}) {
        SCOPED_TRACE(unit);
        InUnit(unit);
        ::Image& knob = panel->Image22[6];
        ASSERT_TRUE(knob.UserMouseDown(1, 0, 0, 100));
        ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, -5000));
        EXPECT_EQ(panel->Slider4[6].Value(), 0);
        EXPECT_EQ(Threshold(6), 200);
        EXPECT_EQ(panel->Text9[6].Text(), unit ? "4.887" : "16");
        ASSERT_TRUE(knob.UserMouseMove(1, 0, 0, 5000));
        EXPECT_EQ(panel->Slider4[6].Value(), 200);
        EXPECT_EQ(Threshold(6), 0);
        EXPECT_EQ(panel->Text9[6].Text(), unit ? "0.048" : "-24");
        knob.UserMouseUp(1, 0, 0, 5000);
        EXPECT_EQ(TakeRequests().size(), 2u);
    }
}

TEST_F(LimiterKnobsTest, ReleaseAndAttackTakeTheNearestStepBeyondTheirEnds)
{
    struct Case {
        TextBox& box;
        const char* typed;
        Slider& slider;
        int32_t position;
        int pos;
        uint8_t code;
        const char* shown;
    };
    // In these rows the release code is 225 minus the position and the attack code is 99 minus the
    // position, so both sliders also put the largest value at position 0.
    const Case cases[] = {
        {panel->Text10[2], "7", panel->Slider5[2], 0, LimiterReleasePos, 225, "5"},
        {panel->Text10[2], "0.045", panel->Slider5[2], 224, LimiterReleasePos, 1, "0.04"},
        {panel->Text11[7], "0", panel->Slider6[7], 99, LimiterAttackPos, 0, "1"},
        {panel->Text11[7], "250", panel->Slider6[7], 0, LimiterAttackPos, 99, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeAndEnter(c.box, c.typed);
        EXPECT_EQ(c.slider.Value(), c.position);
        // The channel is found from which box the case uses: Text10[2] is output 2, and any other
        // box is output 7.
        const int16_t ch = &c.box == &panel->Text10[2] ? 2 : 7;
        EXPECT_EQ(Image().ParamBlock[LimiterIdx[ch] + c.pos], c.code);
        EXPECT_EQ(c.box.Text(), c.shown);
        EXPECT_EQ(TakeRequests(), Frames{LimiterFrame(ch)});
    }
}

TEST_F(LimiterKnobsTest, OnlyThePairLinkCarriesAThresholdOver)
{
    // With the pair link, the edited output is sent first and then its partner. The typed -6 is
    // code 90: -24 + 90 × 0.2.
    OutputLinked = {0, 1, 0, 0};
    TypeAndEnter(panel->Text9[5], "-6");
    EXPECT_EQ(TakeRequests(), (Frames{LimiterFrame(5), LimiterFrame(4)}));
    EXPECT_EQ(Threshold(4), 90);
    EXPECT_EQ(panel->Text9[4].Text(), "-6");

    OutputLinked = {0, 0, 0, 1};  // "Link ALL limiters" alone
    TypeAndEnter(panel->Text9[5], "3");
    EXPECT_EQ(TakeRequests(), Frames{LimiterFrame(5)});
    EXPECT_EQ(Threshold(4), 90);
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

TEST_F(LimiterKnobsTest, LettersAndUnreadableBoxesWarn)
{
    TextBox& box = panel->Text11[4];
    // After SetText the caret is at the start, so the refused "x" becomes "?" ahead of the 1.
    // Enter on the unreadable "?1" then warns a second time and adds another "?".
    box.SetText("1");
    ASSERT_TRUE(box.UserType("x"));
    EXPECT_EQ(box.Text(), "?1");
    ASSERT_TRUE(box.UserKey(13));
    EXPECT_EQ(box.Text(), "??1");
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].text, "  Valor incorrecto");
    EXPECT_EQ(services.messages[1].title, "Advertencia");
    EXPECT_EQ(TakeRequests(), Frames{});
}

TEST_F(LimiterKnobsTest, AMeterModeFollowsTheLinkedPartner)
{
    // Each request carries the whole mask, the edited meter first: 0x01, then 0x03 with the
    // partner's bit. The output pair below builds on that mask: 0x83, then 0xC3.
    InputLinked[0] = 1;
    ASSERT_TRUE(panel->Combo1[0].UserSelect(1));
    EXPECT_EQ(TakeRequests(), (Frames{MeterMaskFrame(0x01), MeterMaskFrame(0x03)}));
    EXPECT_EQ(panel->Combo1[1].ListIndex(), 1);
    EXPECT_EQ(panel->Label4[100].Caption(), "  Comp");

    OutputLinked = {0, 0, 1, 0};
    ASSERT_TRUE(panel->Combo1[7].UserSelect(1));
    EXPECT_EQ(TakeRequests(), (Frames{MeterMaskFrame(0x83), MeterMaskFrame(0xC3)}));
    EXPECT_EQ(panel->Combo1[6].ListIndex(), 1);
}

} // namespace
