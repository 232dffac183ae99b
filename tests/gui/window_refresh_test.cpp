// The refresh of the control window from its unit's image: the controls, records and link
// captions it sets itself, and the flags around it.
#include "outputs/qt/refresh.h"

#include "panel/qt/FrmCtrl.h"

#include "app/factory.h"
#include "app/state.h"
#include "outputs/qt/channel_tab.h"
#include "setters/delay_display.h"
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

// A frequency in the image is 16 bits unsigned; the boxes and bars show it within 20..20000, and
// the setters that follow take the shown frequency into the record, while the image keeps its own.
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
        const int shown = std::stoi(c.shown);
        EXPECT_EQ(DeviceRecords[0].XoverFreqHz[3], shown);
        EXPECT_EQ(DeviceRecords[0].PeqFreqHz[4], shown);
        const int given = c.high * 256 + c.low;
        EXPECT_EQ(GetWordBE(block, XoverIdx[3] + XoverFreqPos), given);
        EXPECT_EQ(GetWordBE(block, PeqIdx[4] + PeqFreqPos), given);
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

namespace {

// Step 22 takes any non-zero InputLink byte as linked (one name, In B's tab gone), while the link
// captions and the tab rule take only 1: for 2 the tabs and captions come out unlinked again.
TEST_F(WindowRefreshTest, AnInputLinkByteOfTwoNamesTheInputsAsOneButShowsThemUnlinked)
{
    ChannelNames[ChannelUnitIndex(1, 0)] = "kept";
    block[InputLinkIdx] = 2;
    SelectChannelTab(1);

    Refresh();

    EXPECT_EQ(InputLinked[0], 2);
    EXPECT_EQ(ChannelNames[ChannelUnitIndex(0, 0)], "InputA&&B");
    EXPECT_EQ(ChannelNames[ChannelUnitIndex(1, 0)], "kept");
    EXPECT_EQ(w.Label8[0].Caption(), "InputA");
    EXPECT_EQ(w.Label8[1].Caption(), "InputB");
    EXPECT_TRUE(w.Label8[1].Visible());
    EXPECT_TRUE(w.Image26[1].Enabled());
    EXPECT_EQ(w.Label20[4].Caption(), "Input Link");
    EXPECT_EQ(CurrentTab, 1);
}

// With the inputs linked, a tab other than In B stays where it was.
TEST_F(WindowRefreshTest, OnlyTheInBTabGivesWayToALinkedInputPair)
{
    block[InputLinkIdx] = 1;
    for (const int16_t tab : {0, 4, 8}) {
        SCOPED_TRACE(tab);
        SelectChannelTab(tab);
        Refresh();
        EXPECT_EQ(CurrentTab, tab);
    }
}

// Bytes a damaged file or unit could hold: each control takes the nearest value it can show and
// the refresh runs to its end.
TEST_F(WindowRefreshTest, BytesBeyondTheirControlsAreHeldToTheControlsRange)
{
    block[GeqIdx[0]] = 200;
    block[PeqIdx[0] + PeqTypePos] = 40;
    block[PeqIdx[0] + PeqStepPos] = 250;
    block[PeqIdx[1] + PeqFreqPos] = 0xFF;      // 65535 Hz
    block[PeqIdx[1] + PeqFreqPos + 1] = 0xFF;
    block[XoverIdx[2] + XoverFreqPos] = 0x80;  // 32768 Hz, negative as a signed word
    block[XoverIdx[2] + XoverFreqPos + 1] = 0x00;
    block[XoverIdx[3] + XoverSlopePos] = 30;
    block[RouteIdx[0]] = 9;
    block[RouteIdx[5]] = 9;
    block[CompIdx[0] + CompRatioPos] = 99;
    block[SubIdx[1] + SubRangePos] = 7;
    block[DelayIdx[3]] = 0xFF;                 // coarse 65535
    block[DelayIdx[3] + 2] = 200;
    block[LimiterIdx[2] + LimiterReleasePos] = 255;
    block[GeneratorIdx + GeneratorToneBandPos] = 60;
    block[AfsIdx[0] + AfsFixedNotchesPos] = 20;
    block[AfsIdx[0] + AfsTypePos] = 9;
    block[AfsIdx[0] + AfsLiftAfterPos] = 30;
    DeviceImages[0].SysBlock[SysTempUnit] = 5;
    DeviceImages[0].SysBlock[SysTemperature] = 200;
    DeviceImages[0].SysBlock[SysLimiterUnit] = 3;
    DeviceImages[0].ViewBlock[ViewModeAt(0)] = 9;

    Refresh();

    EXPECT_EQ(w.Slider3[0].Value(), 0);
    EXPECT_EQ(w.Combo4[0].ListIndex(), 8);
    EXPECT_EQ(w.HScroll3[0].Value(), w.HScroll3[0].Max());
    EXPECT_EQ(w.Text4[1].Text(), "20000");
    EXPECT_EQ(w.Text8[2].Text(), "20000");
    EXPECT_EQ(DeviceRecords[0].XoverFreqHz[2], 20000.0);
    EXPECT_EQ(w.Combo2[3].ListIndex(), 8);
    EXPECT_EQ(w.Combo3[0].ListIndex(), 1);
    EXPECT_EQ(w.Combo3[5].ListIndex(), 2);
    EXPECT_EQ(w.Slider401[0].Value(), 0);
    EXPECT_EQ(w.UpDown4[1].Value(), 1);
    EXPECT_EQ(w.UpDown2[3].Value(), w.UpDown2[3].Max());
    EXPECT_EQ(w.UpDown1[3].Value(), 48);
    EXPECT_EQ(w.Slider5[2].Value(), 0);
    EXPECT_EQ(w.Combo9[0].ListIndex(), 27);
    EXPECT_EQ(w.Combo8[0].ListIndex(), 11);
    EXPECT_EQ(w.Combo5[0].ListIndex(), 3);
    EXPECT_EQ(w.Combo7[0].ListIndex(), 14);
    EXPECT_EQ(DeviceRecords[0].TempUnit, 1);
    EXPECT_EQ(DeviceRecords[0].Temperature, 70);
    EXPECT_EQ(DeviceRecords[0].LimiterUnit, 1);
    EXPECT_TRUE(w.Option2[2].Value());
    EXPECT_EQ(NoPlot, 0) << "the refresh ran to its end";
}

// Whatever type the image holds, the window's generator comes out as the pink-noise generator;
// the temperature unit and the limiter unit select their options.
TEST_F(WindowRefreshTest, TheGeneratorIsAlwaysPinkNoiseAndTheUnitsSelectTheirOptions)
{
    struct Case {
        uint8_t generatorType, tempUnit, limiterUnit;
    };
    for (const Case c : {Case{0, 1, 1}, Case{1, 0, 0}, Case{7, 1, 0}}) {
        SCOPED_TRACE(int(c.generatorType));
        block[GeneratorIdx + GeneratorTypePos] = c.generatorType;
        DeviceImages[0].SysBlock[SysTempUnit] = c.tempUnit;
        DeviceImages[0].SysBlock[SysLimiterUnit] = c.limiterUnit;

        Refresh();

        EXPECT_EQ(block[GeneratorIdx + GeneratorTypePos], 1);
        EXPECT_EQ(w.Combo6.ListIndex(), 1);
        EXPECT_EQ(DeviceRecords[0].TempUnit, c.tempUnit);
        EXPECT_TRUE(w.OptionTemp[c.tempUnit].Value());
        EXPECT_FALSE(w.OptionTemp[1 - c.tempUnit].Value());
        EXPECT_EQ(w.LabelTemp.Caption(), TemperatureText(DeviceRecords[0].Temperature, c.tempUnit));
        EXPECT_TRUE(w.OptionLim[c.limiterUnit].Value());
        for (int ch = 2; ch < 8; ++ch)
            EXPECT_EQ(w.LabelThr[ch].Caption(), c.limiterUnit ? "Threshold [ V ]" : "Threshold [dBu]");
    }
}

// The image's delay unit wins over the one the window showed before, and stays in the image.
TEST_F(WindowRefreshTest, TheImagesDelayUnitIsTheOneShownAndKept)
{
    for (const uint8_t unit : {0, 1}) {
        SCOPED_TRACE(int(unit));
        DeviceRecords[0].DelayUnit = 1 - unit;
        DeviceImages[0].SysBlock[SysDelayUnit] = unit;

        Refresh();

        EXPECT_EQ(DeviceImages[0].SysBlock[SysDelayUnit], unit);
        EXPECT_EQ(DeviceRecords[0].DelayUnit, unit);
        EXPECT_TRUE(w.Option1[unit].Value());
        EXPECT_EQ(w.Frame3[2].Caption(), unit ? "Delay [m]" : "Delay [ms]");
    }
}

// Levels set by the refresh reach no mirror: In A and In B keep their own levels even while the
// inputs and a pair were linked before the refresh.
TEST_F(WindowRefreshTest, LinkedChannelsKeepTheirOwnLevels)
{
    InputLinked[0] = 1;
    OutputLinked[0] = 1;
    block[InputLinkIdx] = 1;
    block[OutputLinkBitsIdx] = 1;
    block[GainIdx[0]] = 100;
    block[GainIdx[1]] = 140;
    block[GainIdx[2]] = 60;
    block[GainIdx[3]] = 170;
    block[CompGainIdx[0]] = 4;
    block[CompGainIdx[1]] = 30;

    Refresh();

    EXPECT_EQ(w.Slider1[0].Value(), 80);
    EXPECT_EQ(w.Slider1[1].Value(), 40);
    EXPECT_EQ(w.Slider1[2].Value(), 120);
    EXPECT_EQ(w.Slider1[3].Value(), 10);
    EXPECT_EQ(w.Slider405[0].Value(), 36);
    EXPECT_EQ(w.Slider405[1].Value(), 10);
    EXPECT_EQ(block[GainIdx[0]], 100);
    EXPECT_EQ(block[GainIdx[1]], 140);
}

} // namespace
