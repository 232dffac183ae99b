// The limiter unit options and the meter-mode lists, used as a person does, against a simulated
// unit.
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

DeviceFrame LimiterUnitFrame(uint8_t u) { return RequestFrame(CmdWriteByte, {0, 56, 0, 0, u}); }
DeviceFrame MeterMaskFrame(uint8_t mask) { return RequestFrame(CmdSetMeterModeMask, {0, 0, 0, 0, 0, 0, 0, mask}); }

class LimiterControlsTest : public LinkedPanelTest {};

TEST_F(LimiterControlsTest, TheUnitOptionsShowEveryThresholdInTheirUnit)
{
    panel->Slider4[2].SetValue(0);    // +16 dBu, 4.887 V
    panel->Slider4[7].SetValue(200);  // -24 dBu, 0.048 V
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

    UpdatingControls = True;
    panel->OptionLim[1].UserClick();
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_EQ(Record().LimiterUnit, 0);
}

TEST_F(LimiterControlsTest, AMeterModeChoiceSendsTheWholeMaskAndRelabelsTheScale)
{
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

    UpdatingControls = True;
    panel->Combo1[2].UserSelect(1);
    UpdatingControls = False;
    EXPECT_EQ(TakeRequests(), Frames{});
    EXPECT_TRUE(linked.UnitAgreesWithImage());
}

} // namespace
