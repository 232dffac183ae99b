// The refresh of the control window from its unit's image: the controls, records and link
// captions it sets itself, and the flags around it.
#include "outputs/qt/refresh.h"

#include "panel/qt/FrmCtrl.h"

#include "app/factory.h"
#include "app/state.h"
#include "outputs/qt/channel_tab.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WindowRefreshTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"window-refresh"};
    std::unique_ptr<FrmCtrl> window = OpenOfflinePanel(folder.Path());
    FrmCtrl& w = *window;
    ParamBlock& block = DeviceImages[0].ParamBlock;

    void Refresh()
    {
        NoPlot = 1;
        SuspendSend = True;
        LoadControlsFromImage();
        SuspendSend = False;
    }
};

// A frequency in the image is 16 bits unsigned; the boxes and bars show it within 20..20000.
TEST_F(WindowRefreshTest, ImageFrequenciesAreShownWithinTheBoxRange)
{
    struct Case {
        uint8_t high, low;
        const char* shown;
    };
    const Case cases[] = {{0x9C, 0x40, "20000"}, {0x00, 0x05, "20"}, {0x03, 0xE8, "1000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        block[PeqIdx[4] + PeqFreqPos] = c.high;
        block[PeqIdx[4] + PeqFreqPos + 1] = c.low;
        block[XoverIdx[3] + XoverFreqPos] = c.high;
        block[XoverIdx[3] + XoverFreqPos + 1] = c.low;
        Refresh();
        EXPECT_EQ(w.Text4[4].Text(), c.shown);
        EXPECT_EQ(w.HScroll2[4].Value(), std::stoi(c.shown));
        EXPECT_EQ(w.Text8[3].Text(), c.shown);
        EXPECT_EQ(w.HScroll1[3].Value(), std::stoi(c.shown));
        EXPECT_EQ(DeviceRecords[0].XoverFreqHz[3], c.high * 256 + c.low) << "the record keeps the unit's value";
        EXPECT_EQ(block[PeqIdx[4] + PeqFreqPos], c.high) << "the image keeps its bytes";
    }
}

TEST_F(WindowRefreshTest, ParameterControlsFollowTheImageWithoutRunningTheirHandlers)
{
    int clicks = 0;
    w.Check2[3].onClick = [&] { clicks += UpdatingControls == True ? 0 : 1; };
    block[GeqIdx[30]] = 10;              // In B band 2: +5 dB
    block[PolarityBitsIdx] = 0x08;       // Out2 inverted
    block[GainIdx[4]] = 150;
    block[XoverIdx[5] + XoverSlopePos] = 6;
    block[MeterModeBitsIdx] = 0x81;      // In A and Out6 show gain reduction
    block[GateIdx[1] + GateThresholdPos] = 99;  // beyond the slider: held to its range

    Refresh();

    EXPECT_EQ(w.Slider3[30].Value(), 38);
    EXPECT_EQ(w.Check2[3].Value(), 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(DeviceRecords[0].PolarityFlag[3], 1.0);
    EXPECT_EQ(w.Slider1[4].Value(), 30);
    EXPECT_EQ(w.Combo2[5].ListIndex(), 6);
    EXPECT_EQ(DeviceRecords[0].XoverSlope[5], 6.0);
    EXPECT_EQ(MeterMode[ChannelUnitIndex(0, 0)], 1);
    EXPECT_EQ(MeterMode[ChannelUnitIndex(7, 0)], 1);
    EXPECT_EQ(MeterMode[ChannelUnitIndex(3, 0)], 0);
    EXPECT_EQ(w.Combo1[7].ListIndex(), 1);
    EXPECT_EQ(w.Slider9[1].Value(), 0);
    EXPECT_EQ(UpdatingControls, False);
    EXPECT_EQ(PollPaused, False);
    EXPECT_EQ(NoPlot, 0);
    EXPECT_EQ(block[GeneratorIdx + GeneratorTypePos], 1);
    EXPECT_EQ(w.Combo6.ListIndex(), 1);
}

TEST_F(WindowRefreshTest, LinkedInputsShareOneNameAndTheInBTabGoes)
{
    block[InputLinkIdx] = 1;
    block[OutputLinkBitsIdx] = 0x0F;
    SelectChannelTab(1);

    Refresh();

    EXPECT_EQ(InputLinked[0], 1);
    EXPECT_EQ(ChannelNames[ChannelUnitIndex(0, 0)], "InputA&&B");
    EXPECT_EQ(w.Label8[0].Caption(), "InputA&&B");
    EXPECT_FALSE(w.Label8[1].Visible());
    EXPECT_FALSE(w.Image26[1].Enabled());
    EXPECT_EQ(w.Label20[4].Caption(), "Input Linked");
    EXPECT_EQ(w.Label20[4].ForeColor(), 0x00FF00u);
    EXPECT_EQ(CurrentTab, 0);
    for (int pair = 0; pair < 3; ++pair) {
        EXPECT_EQ(OutputLinked[pair], 1);
        EXPECT_EQ(w.Label20[11 + pair].ForeColor(), 0x00FF00u);
    }
    EXPECT_EQ(w.Label20[12].Caption(), "Output 3&&4 Linked");
    EXPECT_EQ(OutputLinked[3], 1);

    block[InputLinkIdx] = 0;
    block[OutputLinkBitsIdx] = 0;
    Refresh();
    EXPECT_EQ(ChannelNames[ChannelUnitIndex(0, 0)], "InputA");
    EXPECT_EQ(ChannelNames[ChannelUnitIndex(1, 0)], "InputB");
    EXPECT_TRUE(w.Label8[1].Visible());
    EXPECT_EQ(w.Label20[4].Caption(), "Input Link");
    EXPECT_EQ(w.Label20[4].ForeColor(), vbButtonFace);
    EXPECT_EQ(w.Label20[13].Caption(), "Output 5&&6 Link");
}

TEST_F(WindowRefreshTest, OutputNamesComeFromTheImageAndViewStateFromTheViewBlock)
{
    const char name[] = "Sub L ";
    for (int i = 0; i < 6; ++i)
        block[NameIdx[6] + i] = static_cast<uint8_t>(name[i]);
    DeviceImages[0].ViewBlock[CursorFlagAt(3)] = 1;
    DeviceImages[0].ViewBlock[OverlayFlagAt(0, 0)] = 1;  // Out1 shows Out2
    DeviceImages[0].ViewBlock[ViewModeAt(2)] = 2;

    Refresh();

    EXPECT_EQ(ChannelNames[ChannelUnitIndex(6, 0)].substr(0, 5), "Sub L");
    EXPECT_EQ(w.Check3[3].Value(), 1);
    EXPECT_TRUE(w.Label5[3].Visible());
    EXPECT_EQ(OverlayMatrix[3 * 8 + 2], 1);
    EXPECT_TRUE(w.Option2[8].Value());
    EXPECT_EQ(OutputViewMode[2], 2);
}

TEST_F(WindowRefreshTest, MutesAndFeedbackEliminatorsComeOutAsTheImageHadThem)
{
    block[MuteBitsIdx] = 0x05;
    block[AfsIdx[1] + AfsOnPos] = 1;
    block[AfsIdx[1] + AfsTypePos] = 2;

    Refresh();

    EXPECT_EQ(block[MuteBitsIdx], 0x05);
    EXPECT_EQ(DeviceRecords[0].MuteFlag[0], 1.0);
    EXPECT_EQ(DeviceRecords[0].MuteFlag[1], 0.0);
    EXPECT_EQ(w.Check1[2].Value(), 1);
    EXPECT_EQ(block[AfsIdx[1] + AfsOnPos], 1);
    EXPECT_EQ(w.Check11[1].Value(), 1);
    EXPECT_EQ(w.Check11[0].Value(), 0);
    EXPECT_EQ(w.Combo5[1].ListIndex(), 2);
}

} // namespace
