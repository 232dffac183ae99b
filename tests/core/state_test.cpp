/*
 * Checks the program's global shared state and ResetSharedState. Flags are int16 values with True
 * = -1, and the per-channel side tables are flat arrays indexed by ChannelUnitIndex. CurrentDevice
 * reads the SlotTable entry chosen by CurrentSlot. The fixture calls ResetSharedState before and
 * after every test, so no global set in one test reaches the next and the tests can run in any
 * order. Reset must also clear state owned by the image, graph, panel, preset-cache and analyser
 * modules.
 */
#include <gtest/gtest.h>

#include "analyser/target_curve.h"
#include "analyser/tone_level.h"
#include "app/image.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/phase.h"
#include "link/device_select.h"
#include "panel/meter_state.h"
#include "presets/bank_cache.h"

namespace {

class SharedState : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};

TEST_F(SharedState, FlagsStartCleared)
{
    // True is -1, so a flag set to True has every bit on; a cleared flag is 0.
    EXPECT_EQ(True, -1);
    EXPECT_EQ(False, 0);
    for (int16_t flag : {Offline, PortOpen, LinkOk, SuspendSend, UpdatingControls, FirstPanelLoad,
                         ScrollSync, ReportLinkErrors, Connected, PollPaused, NoPlot, ServiceMode,
                         Dragging})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(SerialComponent, nullptr);
    EXPECT_EQ(ScreenScale, 1.0);
    EXPECT_TRUE(AppFolder.empty());
    EXPECT_EQ(DecimalComma, 0);
}

TEST_F(SharedState, SideTablesHoldEveryChannelAndSectionOfEveryUnit)
{
    // The tables are sized per unit for 33 units: 18 parametric sections times 33, and 8 channels
    // times 33.
    EXPECT_EQ(PeqTypes.size(), 18u * 33);
    EXPECT_EQ(DelaySamples.size(), 8u * 33);
    EXPECT_EQ(ChannelNames.size(), 8u * 33);
    EXPECT_EQ(InputLinked.size(), 33u);
    EXPECT_EQ(OutputLinked.size(), 8u);
    // ChannelUnitIndex(ch, unit) is ch * 33 + unit. For example (7, 32) gives 263, the last of 8 *
    // 33 = 264 entries, and (17, 32) gives 593, the last of 594.
    EXPECT_EQ(ChannelUnitIndex(0, 0), 0);
    EXPECT_EQ(ChannelUnitIndex(1, 0), 33);
    EXPECT_EQ(ChannelUnitIndex(7, 32), static_cast<int>(DelaySamples.size()) - 1);
    EXPECT_EQ(ChannelUnitIndex(17, 32), static_cast<int>(PeqTypes.size()) - 1);
}

TEST_F(SharedState, CurrentDeviceIsTheUnitOfTheCurrentSlot)
{
    // The first two fields are InUse and Device. Slot 4 holds unit 12, so the answer follows
    // CurrentSlot and not the slot number.
    SlotTable[0] = {True, 0, 0};
    SlotTable[4] = {True, 12, 4};
    // CurrentSlot starts at 0 after reset, so slot 0's device is read.
    EXPECT_EQ(CurrentDevice(), 0);
    CurrentSlot = 4;
    EXPECT_EQ(CurrentDevice(), 12);
}

TEST_F(SharedState, ResetPutsEveryItemBackToItsStartValue)
{
    // Every item is moved off its start value, mostly at its last or an inner index, so a reset
    // that stops short of the end of an array is caught.
    DeviceRecords[32].GeqGainDb[55] = 3;
    DeviceRecords[0].MemoryNames[29] = "x";
    DeviceRecords[5].CurrentMemoryName = "Factory Preset";
    DeviceRecords[1].Temperature = 40;
    PeqTypes.back() = 8;
    DelaySamples[ChannelUnitIndex(7, 0)] = 480;
    EqBypassed[3] = 1;
    ChannelNames[0] = "InputA";
    ChannelNamesShown[2] = "  Out1";
    MeterMode[9] = 1;
    MeterModeMask[32] = 0x81;
    InputLinked[0] = 1;
    OutputLinked[3] = 1;
    // The cast only makes a non-null pointer, and it is never dereferenced; the test checks only
    // that reset nulls it.
    ControlWindows[0] = reinterpret_cast<FrmCtrl*>(&SlotTable);
    SlotWindowHandles[10] = ControlWindows[0];
    SlotTable[0] = {True, 3, 0};
    OpeningSlot = 2;
    CurrentSlot = 2;
    FoundDevices[0] = {0, 1};
    DeviceList[5] = 7;
    ComPortNumber = 32;
    RequestBuffer[12] = 0xFF;
    ReplyBuffer[4] = 9;
    AddressBuffer[30] = 1;
    // A chained assignment gives each flag True (-1), while Connected and NoPlot get 1. Reset must
    // clear either value.
    Offline = PortOpen = LinkOk = SuspendSend = UpdatingControls = FirstPanelLoad = True;
    ScrollSync = ReportLinkErrors = PollPaused = ServiceMode = Dragging = True;
    Connected = NoPlot = 1;
    AppFolder = "/tmp";
    DecimalComma = 1;
    ScreenScale = 0.8;
    CurrentTab = 8;
    OverlayMatrix[63] = 1;
    OutputViewMode[5] = 2;
    DragStartY = 12.5f;
    PresetChannel = 7;

    ResetSharedState();

    EXPECT_EQ(DeviceRecords[32].GeqGainDb[55], 0);
    EXPECT_EQ(DeviceRecords[0].MemoryNames[29], "");
    EXPECT_EQ(DeviceRecords[5].CurrentMemoryName, "");
    EXPECT_EQ(DeviceRecords[1].Temperature, 0);
    EXPECT_EQ(PeqTypes.back(), 0);
    EXPECT_EQ(DelaySamples[ChannelUnitIndex(7, 0)], 0);
    EXPECT_EQ(EqBypassed[3], 0);
    EXPECT_EQ(ChannelNames[0], "");
    EXPECT_EQ(ChannelNamesShown[2], "");
    EXPECT_EQ(MeterMode[9], 0);
    EXPECT_EQ(MeterModeMask[32], 0);
    EXPECT_EQ(InputLinked[0], 0);
    EXPECT_EQ(OutputLinked[3], 0);
    EXPECT_EQ(ControlWindows[0], nullptr);
    EXPECT_EQ(SlotWindowHandles[10], nullptr);
    EXPECT_EQ(SlotTable[0].InUse, 0);
    EXPECT_EQ(SlotTable[0].Device, 0);
    EXPECT_EQ(OpeningSlot, 0);
    EXPECT_EQ(CurrentSlot, 0);
    EXPECT_EQ(FoundDevices[0].Found, 0);
    EXPECT_EQ(DeviceList[5], 0);
    EXPECT_EQ(ComPortNumber, 0);
    EXPECT_EQ(RequestBuffer[12], 0);
    EXPECT_EQ(ReplyBuffer[4], 0);
    EXPECT_EQ(AddressBuffer[30], 0);
    for (int16_t flag : {Offline, PortOpen, LinkOk, SuspendSend, UpdatingControls, FirstPanelLoad,
                         ScrollSync, ReportLinkErrors, Connected, PollPaused, NoPlot, ServiceMode,
                         Dragging})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(AppFolder, "");
    EXPECT_EQ(DecimalComma, 0);
    EXPECT_EQ(ScreenScale, 1.0);
    EXPECT_EQ(CurrentTab, 0);
    EXPECT_EQ(OverlayMatrix[63], 0);
    EXPECT_EQ(OutputViewMode[5], 0);
    EXPECT_EQ(DragStartY, 0.0f);
    EXPECT_EQ(PresetChannel, 0);
}

TEST_F(SharedState, ResetClearsEveryModulesStateToo)
{
    // These globals belong to other modules, so ResetSharedState must reach beyond app/state. The
    // deep indices such as [2][55][575] and [200] test far ends of the arrays.
    DeviceImages[3].ParamBlock[10] = 7;
    ImageBuffer.SysBlock[0] = 1;
    SetupImage.ViewBlock[0] = 1;
    AutoEqBackupImage.ParamBlock[0] = 1;
    GeqBandDb[2][55][575] = -3;
    ChannelSumPhase[10][7][0] = 90;
    CurvePenLifted[3] = true;
    PeqQuadrantCount = 2;
    QuadrantSign = -1;
    MeterBarLevel[5] = 6;
    ClipFlags[5] = True;
    FactorySpeakerCache[200].Bytes[47] = 1;
    UserAmpCache[0].Bytes[0] = 1;
    DeviceIds[32] = 9;
    DeviceNames[0] = "Stage left";
    ToneLevel[27] = 40;
    TargetCurve[0] = 3.5;

    ResetSharedState();

    EXPECT_EQ(DeviceImages[3].ParamBlock[10], 0);
    EXPECT_EQ(ImageBuffer.SysBlock[0], 0);
    EXPECT_EQ(SetupImage.ViewBlock[0], 0);
    EXPECT_EQ(AutoEqBackupImage.ParamBlock[0], 0);
    EXPECT_EQ(GeqBandDb[2][55][575], 0);
    EXPECT_EQ(ChannelSumPhase[10][7][0], 0);
    EXPECT_FALSE(CurvePenLifted[3]);
    EXPECT_EQ(PeqQuadrantCount, 0);
    EXPECT_EQ(QuadrantSign, 0);
    EXPECT_EQ(MeterBarLevel[5], 0);
    EXPECT_EQ(ClipFlags[5], 0);
    EXPECT_EQ(FactorySpeakerCache[200].Bytes[47], 0);
    EXPECT_EQ(UserAmpCache[0].Bytes[0], 0);
    EXPECT_EQ(DeviceIds[32], 0);
    EXPECT_EQ(DeviceNames[0], "");
    EXPECT_EQ(ToneLevel[27], 0);
    EXPECT_EQ(TargetCurve[0], 0);
}

}  // namespace
