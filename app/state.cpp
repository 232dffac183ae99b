/*
 * Defines every shared global declared in app/state.h with its start value. CurrentDevice reads
 * the current slot's unit, and ResetSharedTables writes the same start values back. The values
 * given here and those in ResetSharedTables must match, so a test after a reset sees the state of
 * a fresh run. A new global needs a line in both places.
 */
#include "app/state.h"

#include "app/table_at.h"

// DeviceRecord's member initialisers zero each field, so no braces are needed here.
std::array<DeviceRecord, UnitCount> DeviceRecords;

std::array<int16_t, PeqSectionCount * UnitCount> PeqTypes{};
std::array<int32_t, ChannelCount * UnitCount> DelaySamples{};
std::array<int16_t, ChannelCount * UnitCount> EqBypassed{};
std::array<std::string, ChannelCount * UnitCount> ChannelNames;
std::array<std::string, ChannelCount * UnitCount> ChannelNamesShown;
std::array<uint8_t, ChannelCount * UnitCount> MeterMode{};
std::array<uint8_t, UnitCount> MeterModeMask{};
std::array<uint8_t, UnitCount> InputLinked{};
std::array<uint8_t, 8> OutputLinked{};

std::array<FrmCtrl*, SlotCount> ControlWindows{};
std::array<SlotEntry, SlotCount> SlotTable{};
int16_t OpeningSlot = 0;
int16_t CurrentSlot = 0;
std::array<FrmCtrl*, SlotCount> SlotWindowHandles{};
std::array<FoundDevice, UnitCount> FoundDevices{};
std::array<int16_t, UnitCount> DeviceList{};

SerialLib* SerialComponent = nullptr;
int16_t ComPortNumber = 0;
std::array<uint8_t, 13> RequestBuffer{};
std::array<uint8_t, 13> ReplyBuffer{};
std::array<uint8_t, 31> AddressBuffer{};

int16_t Offline = False;
int16_t PortOpen = False;
int16_t LinkOk = False;
int16_t SuspendSend = False;
int16_t UpdatingControls = False;
int16_t FirstPanelLoad = False;
int16_t ScrollSync = False;
int16_t ReportLinkErrors = False;
// Connected and NoPlot start at 0 rather than False because they hold 1 and 0, not True and False.
int16_t Connected = 0;
int16_t PollPaused = False;
int16_t NoPlot = 0;
int16_t ServiceMode = False;

std::string AppFolder;
int32_t DecimalComma = 0;
double ScreenScale = 1.0;

int16_t CurrentTab = 0;
std::array<int16_t, 64> OverlayMatrix{};
std::array<int16_t, 6> OutputViewMode{};
int16_t Dragging = False;
float DragStartY = 0.0f;
int16_t PresetChannel = 0;

int16_t CurrentDevice()
{
    // TableAt clamps CurrentSlot, so a slot below 0 reads slot 0 and one above 10 reads slot 10,
    // never past SlotTable.
    return TableAt(SlotTable, CurrentSlot).Device;
}

void ResetSharedTables()
{
    DeviceRecords.fill(DeviceRecord{});

    PeqTypes.fill(0);
    DelaySamples.fill(0);
    EqBypassed.fill(0);
    ChannelNames.fill(std::string());
    ChannelNamesShown.fill(std::string());
    MeterMode.fill(0);
    MeterModeMask.fill(0);
    InputLinked.fill(0);
    OutputLinked.fill(0);

    // The window pointers are only set to null; nothing is deleted or closed here.
    ControlWindows.fill(nullptr);
    SlotTable.fill(SlotEntry{});
    OpeningSlot = 0;
    CurrentSlot = 0;
    SlotWindowHandles.fill(nullptr);
    FoundDevices.fill(FoundDevice{});
    DeviceList.fill(0);

    // Only the pointer is cleared; the serial component it pointed to is left as it is.
    SerialComponent = nullptr;
    ComPortNumber = 0;
    RequestBuffer.fill(0);
    ReplyBuffer.fill(0);
    AddressBuffer.fill(0);

    Offline = False;
    PortOpen = False;
    LinkOk = False;
    SuspendSend = False;
    UpdatingControls = False;
    FirstPanelLoad = False;
    ScrollSync = False;
    ReportLinkErrors = False;
    Connected = 0;
    PollPaused = False;
    NoPlot = 0;
    ServiceMode = False;

    AppFolder.clear();
    DecimalComma = 0;
    // ScreenScale goes back to 1.0, not 0, matching its definition.
    ScreenScale = 1.0;

    CurrentTab = 0;
    OverlayMatrix.fill(0);
    OutputViewMode.fill(0);
    Dragging = False;
    DragStartY = 0.0f;
    PresetChannel = 0;
}
