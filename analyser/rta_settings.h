// The analyser's settings and the two live-analyser presets.
//
// RtaSettingsRecord: twelve signed 16-bit integers, little-endian, 24 bytes,
// no header, kept in "RtaPar.ini" in the application folder at offset 0:
//   0 cycles index (cycles = index + 2)    6..8  measures codes M0, M1, M2
//   1 mode (0 "Inteligente", 1 "Usuario")        (number of measures - 1)
//   2 averaging (carried, never used)      9..11 sample-size codes S0, S1, S2
//   3 precision 0..2                             (log2(samples / 1024))
//   4 lowest band, 5 highest band (0..27)
// The codes reach the unit as one setup request: 0, 0, M0, S0, M1, S1, M2, S2.
#pragma once

#include "link/frame.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr const char* RtaSettingsFileName = "RtaPar.ini";
constexpr int RtaSettingsBytes = 24;
constexpr int RtaBandCount = 28;

struct RtaSettingsRecord {
    int16_t CyclesIndex = 0;
    int16_t Mode = 0;
    int16_t Averaging = 0;
    int16_t Precision = 0;
    int16_t LowestBand = 0;
    int16_t HighestBand = 0;
    std::array<int16_t, 3> Measures{};     // M0, M1, M2
    std::array<int16_t, 3> SampleSize{};   // S0, S1, S2
    bool operator==(const RtaSettingsRecord&) const = default;
};

std::array<uint8_t, RtaSettingsBytes> RtaSettingsToBytes(const RtaSettingsRecord& record);
// Bytes past the end of a shorter source read 0.
RtaSettingsRecord RtaSettingsFromBytes(const uint8_t* bytes, std::size_t count);

// The file opened for reading and writing (a missing one is created empty);
// fields it does not hold read 0. The record read is made sound
// (SoundRtaSettings) and, where that changed anything, written back, so that
// the file holds a sound record again. A file that cannot be opened, or is no
// regular file, reads as an empty one and stays as it is.
RtaSettingsRecord ReadRtaSettingsFile(const std::string& path);
// Writes the 24 bytes at offset 0, keeping a longer file's tail; false when
// the file could not be written.
bool WriteRtaSettingsFile(const std::string& path, const RtaSettingsRecord& record);

// The live-analyser presets: 0 "Slow", anything else "Fast".
enum class AnalyserPreset { Slow, Fast };
AnalyserPreset AnalyserPresetOfIndex(int index);
// Sets the six codes of the preset.
void SetPresetCodes(RtaSettingsRecord& record, AnalyserPreset preset);
// The setup request's data bytes: 0, 0, M0, S0, M1, S1, M2, S2.
CommandParams AnalyserSetupParams(const RtaSettingsRecord& record);

// The measures code of a measures-selector item ("1", "2", "4", "8"):
// 2^index - 1; and the item of a code.
int16_t MeasuresCodeOfItem(int item);
int MeasuresItemOfCode(int16_t code);

// The band rules: the correction range stays within bands 0..27 and at least
// three bands wide. A picked lowest band at or above highest - 2 moves to
// highest - 3, a picked highest band at or below lowest + 2 to lowest + 3;
// the band is then held within 0..27, and where that leaves the range
// narrower than three bands the other end moves out to make it three.
struct BandRange {
    int Lowest = 0;
    int Highest = 0;
    bool operator==(const BandRange&) const = default;
};
BandRange RuleLowestBand(int picked, int highestBand);
BandRange RuleHighestBand(int picked, int lowestBand);

// The record with every field within its values: cycles index 0..8, mode
// 0..1, averaging 0..7, precision 0..2, bands 0..27, measures codes 0, 1, 3
// or 7, sample-size codes 0..5. A field outside them takes the value a missing
// file gives it, 0. A band range then narrower than three bands (an inverted
// one included) is put right as a pick of its highest band would be
// (RuleHighestBand): the lowest band stays where the top allows it.
RtaSettingsRecord SoundRtaSettings(RtaSettingsRecord record);
