#include <gtest/gtest.h>

#include "app/state.h"

namespace {

class SharedState : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};

TEST_F(SharedState, FlagsStartCleared)
{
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
    EXPECT_EQ(PeqTypes.size(), 18u * 33);
    EXPECT_EQ(DelaySamples.size(), 8u * 33);
    EXPECT_EQ(ChannelNames.size(), 8u * 33);
    EXPECT_EQ(InputLinked.size(), 33u);
    EXPECT_EQ(OutputLinked.size(), 8u);
    EXPECT_EQ(ChannelUnitIndex(0, 0), 0);
    EXPECT_EQ(ChannelUnitIndex(1, 0), 33);
    EXPECT_EQ(ChannelUnitIndex(7, 32), static_cast<int>(DelaySamples.size()) - 1);
    EXPECT_EQ(ChannelUnitIndex(17, 32), static_cast<int>(PeqTypes.size()) - 1);
}

TEST_F(SharedState, CurrentDeviceIsTheUnitOfTheCurrentSlot)
{
    SlotTable[0] = {True, 0, 0};
    SlotTable[4] = {True, 12, 4};
    EXPECT_EQ(CurrentDevice(), 0);
    CurrentSlot = 4;
    EXPECT_EQ(CurrentDevice(), 12);
}

TEST_F(SharedState, ResetPutsEveryItemBackToItsStartValue)
{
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
    InputLinked[0] = 1;
    OutputLinked[3] = 1;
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

}  // namespace
