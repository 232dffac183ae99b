// The parameter image: this program's copy of one unit's settings.
//
// A DeviceImage is 1,315 raw bytes in three blocks laid end to end:
//   image bytes    0..464   ParamBlock  bytes 0..463 = the unit's working block
//                                       (device address = byte + 64); byte 464
//                                       is a spare with no device address
//   image bytes  465..1233  SysBlock    index = device system address
//   image bytes 1234..1314  ViewBlock   window-only view settings, never sent
// The same 1,315 bytes are the layout of a whole-unit preset file. The image
// holds raw value codes only; multi-byte numbers are big-endian; names are one
// byte per character, blank-padded, without terminator.
//
// ParamBlock layout:
//     0..91   InputBlock of "In A" (channel 0)
//    92..183  InputBlock of "In B" (channel 1)
//   184..423  OutputBlock of "Out1".."Out6" (channels 2..7), 40 bytes each
//   424..463  GlobalBlock
//   464       spare
//
// Value codes:
//   level          dB = code / 10 - 12 (120 = 0 dB), 0..180
//   equaliser gain dB = code / 2 - 12 (24 = 0 dB), 0..48
//   dyn. threshold dBu = code / 5 - 24, 0..200
//   frequency      Hz, 16-bit big-endian, 20..20000
//   bandwidth step bandwidth = 0.3 + 0.1 x step octaves, 0..197
//   delay          coarse ms (16-bit) + fine samples; samples = coarse x 48 + fine
//   channel mask   bit n = channel n
//
// The per-channel offset tables (GainIdx, PeqIdx, ...) and the factory
// setting are in app/factory.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

// ---------------------------------------------------------------- blocks

constexpr int ParamBlockSize = 465;
constexpr int WorkingBlockSize = 464;  // the bytes that mirror the unit
constexpr int SysBlockSize = 769;
constexpr int ViewBlockSize = 81;
constexpr int DeviceImageSize = ParamBlockSize + SysBlockSize + ViewBlockSize;

// Where each block starts in the raw image (and in a whole-unit preset file).
constexpr int ParamBlockStart = 0;
constexpr int SysBlockStart = ParamBlockStart + ParamBlockSize;  // 465
constexpr int ViewBlockStart = SysBlockStart + SysBlockSize;     // 1234

using ParamBlock = std::array<uint8_t, ParamBlockSize>;
using SysBlock = std::array<uint8_t, SysBlockSize>;
using ViewBlock = std::array<uint8_t, ViewBlockSize>;

struct DeviceImage {
    ::ParamBlock ParamBlock{};
    ::SysBlock SysBlock{};
    ::ViewBlock ViewBlock{};
};

static_assert(DeviceImageSize == 1315);
static_assert(sizeof(DeviceImage) == DeviceImageSize, "the image must have no padding");
static_assert(std::is_trivially_copyable_v<DeviceImage>);

// One image per unit 0..32, all zero at start.
extern std::array<DeviceImage, 33> DeviceImages;

// Working copies: a whole-unit preset file is read into ImageBuffer before
// its parts are taken (the analyser also keeps its edits there); SetupImage
// is filled by the setup wizard; AutoEqBackupImage keeps the ParamBlock the
// analyser started from.
extern DeviceImage ImageBuffer;
extern DeviceImage SetupImage;
extern DeviceImage AutoEqBackupImage;

// The image as raw bytes, blocks in order.
std::array<uint8_t, DeviceImageSize> ImageBytes(const DeviceImage& image);

// An image from raw bytes: a shorter source leaves the missing bytes 0, a
// longer one is read only as far as the image goes.
DeviceImage ImageFromBytes(std::span<const uint8_t> bytes);

// ------------------------------------------------------ ParamBlock layout

constexpr int InputBlockSize = 92;
constexpr int OutputBlockSize = 40;
constexpr int OutputBlockBase = 184;   // Out1
constexpr int GlobalBlockStart = 424;
constexpr int ParamSpareByte = 464;    // no device address; never set

// First byte of the InputBlock of input 0..1, the OutputBlock of output
// 0..5 (Out1..Out6) and the block of channel 0..7.
constexpr int InputBlockAt(int input) { return InputBlockSize * input; }
constexpr int OutputBlockAt(int output) { return OutputBlockBase + OutputBlockSize * output; }
constexpr int ChannelBlockAt(int channel) {
    return channel < 2 ? InputBlockAt(channel) : OutputBlockAt(channel - 2);
}

// InputBlock fields: offsets from the block's first byte.
constexpr int InSourceOfs = 0;       // 0 analogue input, 1 signal generator
constexpr int InGainOfs = 1;         // level code
constexpr int GeqBandOfs = 2;        // 28 equaliser gains, 31.5 Hz first
constexpr int GeqBandsPerInput = 28;
constexpr int NotchTableOfs = 30;    // 12 entries of 3 bytes: frequency (2), third byte
constexpr int NotchFilterCount = 12;
constexpr int NotchEntrySize = 3;
constexpr int NotchMaskOfs = 66;     // 16-bit; bit i = notch i inserted
constexpr int GateOfs = 68;          // on, threshold, attack, release
constexpr int SubHarmonicOfs = 72;   // bypass, mix, range
constexpr int CompOfs = 75;          // bypass, threshold, ratio, knee, attack, release
constexpr int AfsOfs = 81;           // on, fixed notches, type, live lift, lift after
constexpr int InNameOfs = 86;        // 6 characters

// Byte positions inside the input's dynamics and feedback fields.
constexpr int GateOnPos = 0;
constexpr int GateThresholdPos = 1;  // dBu = 5 x code - 90
constexpr int GateAttackPos = 2;
constexpr int GateReleasePos = 3;
constexpr int SubBypassPos = 0;
constexpr int SubMixPos = 1;         // percent
constexpr int SubRangePos = 2;
constexpr int CompBypassPos = 0;
constexpr int CompThresholdPos = 1;
constexpr int CompRatioPos = 2;
constexpr int CompKneePos = 3;       // percent
constexpr int CompAttackPos = 4;
constexpr int CompReleasePos = 5;
constexpr int AfsOnPos = 0;
constexpr int AfsFixedNotchesPos = 1;
constexpr int AfsTypePos = 2;
constexpr int AfsLiveLiftPos = 3;
constexpr int AfsLiftAfterPos = 4;

// OutputBlock fields: offsets from the block's first byte.
constexpr int OutRoutingOfs = 0;     // 0 In A, 1 In B, 2 In A+B
constexpr int XoverOfs = 1;          // high-pass at 1..3, low-pass at 4..6
constexpr int XoverFilterSize = 3;   // frequency (2), slope code
constexpr int PeqOfs = 7;            // sections 0..2 at 7, 12, 17
constexpr int PeqSectionSize = 5;    // type, frequency (2), bandwidth step, gain
constexpr int PeqBypassOfs = 22;     // bit s = section s bypassed
constexpr int OutDelayOfs = 23;      // delay code, 3 bytes
constexpr int OutGainOfs = 26;       // level code
constexpr int LimiterOfs = 27;       // bypass, threshold, release, attack
constexpr int OutSpareOfs = 31;      // 3 spare bytes
constexpr int OutNameOfs = 34;       // 6 characters

constexpr int XoverFreqPos = 0;
constexpr int XoverSlopePos = 2;
constexpr int PeqTypePos = 0;
constexpr int PeqFreqPos = 1;
constexpr int PeqStepPos = 3;
constexpr int PeqGainPos = 4;
constexpr int LimiterBypassPos = 0;
constexpr int LimiterThresholdPos = 1;
constexpr int LimiterReleasePos = 2;  // 0.02 x (code + 1) s
constexpr int LimiterAttackPos = 3;   // code + 1 ms

constexpr int ChannelNameLength = 6;
constexpr int DelayCodeSize = 3;

// GlobalBlock bytes (ParamBlock indexes). 446..447 and 454 are spares.
constexpr int16_t MemoryNameIdx = 424;      // 16 characters
constexpr int MemoryNameLength = 16;
constexpr int16_t InputDelayIdx = 440;      // delay codes of In A (440) and In B (443)
constexpr int16_t GeneratorIdx = 448;       // type, noise level, tone level, tone band
constexpr int16_t CompMakeupGainIdx = 452;  // In A (452), In B (453); dB = code / 2
constexpr int16_t SystemModeIdx = 455;
constexpr int16_t MuteBitsIdx = 456;        // channel mask
constexpr int16_t PolarityBitsIdx = 457;    // channel mask
constexpr int16_t EqBypassBitsIdx = 458;    // channel mask
constexpr int16_t MeterModeBitsIdx = 459;   // channel mask: 1 = gain reduction
constexpr int16_t InputLinkIdx = 460;       // flag
constexpr int16_t MasterLevelIdx = 461;     // dB = code - 90
constexpr int16_t OutputLinkBitsIdx = 462;  // see OutputLinkLimitersBit
constexpr int16_t MemoryNumberIdx = 463;    // 0..29, 255 none

constexpr int GeneratorTypePos = 0;         // 0 tone, 1 pink noise
constexpr int GeneratorNoiseLevelPos = 1;   // dBu = code - 46
constexpr int GeneratorToneLevelPos = 2;    // dBu = code - 40
constexpr int GeneratorToneBandPos = 3;     // band of the 28 third-octave frequencies

// OutputLinkBits: bit p (0..2) links the outputs of pair p (Out1+Out2,
// Out3+Out4, Out5+Out6); bit 3 links all limiters.
constexpr int OutputLinkLimitersBit = 3;

constexpr uint8_t NoMemoryNumber = 255;

// ------------------------------------------------------- SysBlock indexes

constexpr int SysBytesStart = 16;    // the unit's 16 system bytes, read at connect
constexpr int SysBytesCount = 16;
constexpr int SysDelayUnit = 18;     // 0 time, 1 distance
constexpr int SysKeyLock = 22;       // flag
constexpr int SysPanelLock = 23;     // flag
constexpr int SysUserKey = 24;       // three numbers 0..99 at 24..26
constexpr int SysLastStored = 31;    // read, never used
constexpr int SysLimiterUnit = 56;   // 0 dBu, 1 volts
constexpr int SysTempUnit = 57;      // 0 Celsius, 1 Fahrenheit
constexpr int SysTemperature = 58;   // degrees Celsius + 20, 0..70

// ------------------------------------------------------ ViewBlock indexes

constexpr int OverlayFlags = 0;      // 30 bytes
constexpr int CursorFlags = 30;      // 8 bytes, one per channel
constexpr int ViewModes = 40;        // 6 bytes, one per output panel

// Overlay check box k (0..4) of output panel 0..5, the "Show cursor" box of
// channel 0..7 and the view mode (0..2) of output panel 0..5.
constexpr int OverlayFlagAt(int box, int panel) { return OverlayFlags + 6 * box + panel; }
constexpr int CursorFlagAt(int channel) { return CursorFlags + channel; }
constexpr int ViewModeAt(int panel) { return ViewModes + panel; }

// ------------------------------------------------------------ value codes

// How many codes each table-indexing field has. A code read from the unit or
// a file may lie past its table; ReadCode holds it to the last entry.
constexpr int InSourceCodes = 2;
constexpr int GateThresholdCodes = 7;
constexpr int GateAttackCodes = 22;
constexpr int GateReleaseCodes = 20;
constexpr int SubRangeCodes = 2;
constexpr int RatioCodes = 14;
constexpr int CompAttackCodes = 40;
constexpr int CompReleaseCodes = 75;
constexpr int AfsFixedNotchCodes = 12;
constexpr int AfsTypeCodes = 4;
constexpr int LiftAfterCodes = 15;
constexpr int RoutingCodes = 3;
constexpr int XoverSlopeCodes = 9;
constexpr int PeqTypeCodes = 9;
constexpr int BandwidthStepCodes = 198;
constexpr int LimiterReleaseCodes = 226;
constexpr int LimiterAttackCodes = 100;
constexpr int GeneratorTypeCodes = 2;
constexpr int GeneratorLevelCodes = 53;
constexpr int ToneBandCodes = 28;
constexpr int SystemModeCodes = 6;
constexpr int ViewModeCodes = 3;
constexpr int MemoryNumberCodes = 30;

// The byte at `at`, held to 0..codes-1 so it can index a table of `codes`
// entries; the image itself is left as it is.
uint8_t ReadCode(std::span<const uint8_t> block, int at, int codes);

// The memory number of the setting, or -1 when the byte holds 255 ("none")
// or any other value past the 30 memories.
int MemoryNumberOf(const ParamBlock& block);

// A 16-bit big-endian number at bytes at, at + 1.
uint16_t GetWordBE(std::span<const uint8_t> block, int at);
void SetWordBE(std::span<uint8_t> block, int at, uint16_t value);

// The delay code at bytes at..at + 2 in samples at 48 kHz.
int32_t DelayCodeSamples(std::span<const uint8_t> block, int at);

// Bit `bit` of a mask byte (channel masks, PeqBypassBits, OutputLinkBits).
constexpr bool MaskBit(uint8_t mask, int bit) { return ((mask >> bit) & 1) != 0; }

// The NotchMask of input 0..1 and whether its notch 0..11 is inserted.
uint16_t NotchMaskOf(const ParamBlock& block, int input);
bool NotchInserted(const ParamBlock& block, int input, int notch);
