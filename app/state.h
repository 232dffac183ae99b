// Program-wide state shared by every subsystem: the per-unit records of
// engineering values, the per-unit side tables, the window slots, the device
// list, the serial-link buffers, the link and event flags and the application
// values. Every item is a plain global that lives for the whole run and starts
// at zero (strings empty, pointers null); the users read and write them in
// place.
//
// Index conventions:
//   unit 0..32, window slot 0..10, channel 0..7 (0 "In A", 1 "In B",
//   2..7 "Out1".."Out6"), graphic-EQ band 0..55 (input = band / 28),
//   parametric section 0..17 (output channel = section / 3 + 2),
//   crossover filter 0..11 (output channel = filter / 2 + 2, even = high-pass).
// A side table by channel and unit is one flat array indexed
// channel * 33 + unit; one by section and unit is indexed section * 33 + unit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Flags hold True as -1.
constexpr int16_t True = -1;
constexpr int16_t False = 0;

constexpr int UnitCount = 33;
constexpr int SlotCount = 11;
constexpr int ChannelCount = 8;
constexpr int GeqBandCount = 56;
constexpr int PeqSectionCount = 18;
constexpr int XoverFilterCount = 12;
constexpr int MemoryCount = 30;

class FrmCtrl;    // the control window of a slot (panel/qt)
class SerialLib;  // the serial-port component (link/qt)

// Engineering values of one unit, behind the curves and displays.
struct DeviceRecord {
    std::array<double, 56> GeqGainDb{};
    std::array<double, 56> GeqFreqHz{};
    std::array<double, 56> GeqQ{};
    std::array<double, 24> PeqGainDb{};     // sections 0..17 used; 0 while bypassed
    std::array<double, 24> PeqFreqHz{};
    std::array<double, 24> PeqBandwidth{};  // octaves as the bandwidth box shows them
    std::array<double, 24> PeqBypass{};     // 1.0 = bypassed
    std::array<double, 8> ChannelGainDb{};
    std::array<double, 8> MuteFlag{};       // 1.0 = muted
    std::array<double, 8> PolarityFlag{};   // 1.0 = inverted
    double DelayUnit = 0;                   // 0 time, 1 distance
    std::array<double, 12> XoverFreqHz{};
    std::array<double, 12> XoverSlope{};    // slope code 0..8
    double KeyLocked = 0;                   // 1.0 = locked by the user key
    double PanelLocked = 0;                 // 1.0 = locked by "Bloquear"
    std::array<double, 30> MemoryStatus{};  // 64 or more = empty memory
    std::array<std::string, 30> MemoryNames{};
    std::string CurrentMemoryName;
    std::array<double, 3> UserKey{};
    int16_t LimiterUnit = 0;                // 0 dBu, 1 volts
    int16_t TempUnit = 0;                   // 0 Celsius, 1 Fahrenheit
    int16_t Temperature = 0;                // degrees Celsius + 20
    std::array<double, 4> AfsSensitivity{};
};

extern std::array<DeviceRecord, UnitCount> DeviceRecords;

// Index of a side-table entry by channel (or section) and unit.
constexpr int ChannelUnitIndex(int channel, int unit) { return channel * UnitCount + unit; }

// Per-unit side tables.
extern std::array<int16_t, PeqSectionCount * UnitCount> PeqTypes;        // section x 33 + unit
extern std::array<int32_t, ChannelCount * UnitCount> DelaySamples;       // samples at 48 kHz
extern std::array<int16_t, ChannelCount * UnitCount> EqBypassed;         // 1 = bypassed
extern std::array<std::string, ChannelCount * UnitCount> ChannelNames;
extern std::array<std::string, ChannelCount * UnitCount> ChannelNamesShown;
extern std::array<uint8_t, ChannelCount * UnitCount> MeterMode;          // 1 = gain reduction
extern std::array<uint8_t, UnitCount> MeterModeMask;                     // MeterMode packed, bit n = channel n
extern std::array<uint8_t, UnitCount> InputLinked;                       // by unit
// One set for all units: 0..2 output pairs linked, 3 all limiters linked.
extern std::array<uint8_t, 8> OutputLinked;

// Window slots and device list.
struct SlotEntry {
    int16_t InUse = 0;   // True while the slot is taken
    int16_t Device = 0;  // unit 0..32
    int16_t Window = 0;  // index into ControlWindows
};

struct FoundDevice {
    int16_t Id = 0;
    int16_t Found = 0;   // 1 = found
};

extern std::array<FrmCtrl*, SlotCount> ControlWindows;
extern std::array<SlotEntry, SlotCount> SlotTable;
extern int16_t OpeningSlot;
extern int16_t CurrentSlot;
extern std::array<FrmCtrl*, SlotCount> SlotWindowHandles;
extern std::array<FoundDevice, UnitCount> FoundDevices;
extern std::array<int16_t, UnitCount> DeviceList;

// The unit every procedure works on: SlotTable[CurrentSlot].Device.
int16_t CurrentDevice();

// Serial link objects and buffers.
extern SerialLib* SerialComponent;
extern int16_t ComPortNumber;
extern std::array<uint8_t, 13> RequestBuffer;
extern std::array<uint8_t, 13> ReplyBuffer;
extern std::array<uint8_t, 31> AddressBuffer;

// Link and event flags: True = -1 / False = 0, except Connected and NoPlot,
// which hold 1 and 0.
extern int16_t Offline;
extern int16_t PortOpen;
extern int16_t LinkOk;
extern int16_t SuspendSend;
extern int16_t UpdatingControls;
extern int16_t FirstPanelLoad;
extern int16_t ScrollSync;
extern int16_t ReportLinkErrors;
extern int16_t Connected;
extern int16_t PollPaused;
extern int16_t NoPlot;
extern int16_t ServiceMode;

// Application values, set once at start-up.
extern std::string AppFolder;
extern int32_t DecimalComma;  // 1 when the user's language writes a decimal comma
extern double ScreenScale;    // 1.0 at 96 dots per inch; 1.0 until set (it is a divisor)

// Other window state shared across subsystems.
extern int16_t CurrentTab;                    // 0..7 a channel, 8 "Global"
extern std::array<int16_t, 64> OverlayMatrix; // [s * 8 + g]: output s drawn over graph g
extern std::array<int16_t, 6> OutputViewMode; // by output panel, 0..2
extern int16_t Dragging;
extern float DragStartY;
extern int16_t PresetChannel;                 // output channel 2..7

// Puts every table, flag and value above back to its start value.
void ResetSharedTables();

// ResetSharedTables, and every module's own state back to its start as well: the unit images and
// the spare images, the stored curves, the graphs' pens and the phase counters, the meters, the preset-bank caches, the
// device identifiers and names, the tone levels and the target curve (tests; app/reset_state.cpp).
// The graph geometry, set once at start-up, is kept.
void ResetSharedState();
