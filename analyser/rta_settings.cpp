/*
 * Stores the analyser's settings record as twelve 16-bit little-endian fields in a fixed order,
 * and repairs out-of-range fields when it reads them. ReadRtaSettingsFile decodes what the file
 * holds, passes the result through SoundRtaSettings and writes the repaired record back when
 * repair changed anything. The other functions map between the record and the window's items, the
 * two presets and the setup request's parameters. RuleLowestBand, RuleHighestBand and
 * SoundRtaSettings keep the band range at least three bands wide.
 */
#include "analyser/rta_settings.h"

#include "app/datafiles.h"
#include "app/record_file.h"

#include <algorithm>

namespace {

constexpr int LastBand = RtaBandCount - 1;
constexpr int LastCyclesIndex = 8;
constexpr int LastMode = 1;
constexpr int LastAveraging = 7;
constexpr int LastPrecision = 2;
constexpr int LastSampleSizeCode = 5;

// `field` when it lies within first..last, else 0.
int16_t Within(int16_t field, int first, int last) { return field >= first && field <= last ? field : 0; }

// The valid codes are those MeasuresCodeOfItem gives for items 0..3: 0, 1, 3 and 7.
bool IsMeasuresCode(int16_t code) { return code == 0 || code == 1 || code == 3 || code == 7; }

std::array<int16_t, 12> Fields(const RtaSettingsRecord& r)
{
    // This order fixes the file layout, and RtaSettingsFromBytes must read the fields back in the
    // same order.
    return {r.CyclesIndex, r.Mode, r.Averaging, r.Precision, r.LowestBand, r.HighestBand,
            r.Measures[0], r.Measures[1], r.Measures[2], r.SampleSize[0], r.SampleSize[1], r.SampleSize[2]};
}

}  // namespace

std::array<uint8_t, RtaSettingsBytes> RtaSettingsToBytes(const RtaSettingsRecord& record)
{
    std::array<uint8_t, RtaSettingsBytes> bytes{};
    const auto fields = Fields(record);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The cast keeps the bit pattern of negative fields: -1 is stored as 0xFF 0xFF.
        const auto value = static_cast<uint16_t>(fields[i]);
        bytes[2 * i] = static_cast<uint8_t>(value & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(value >> 8);
    }
    return bytes;
}

RtaSettingsRecord RtaSettingsFromBytes(const uint8_t* bytes, std::size_t count)
{
    std::array<uint8_t, RtaSettingsBytes> all{};
    // A short read leaves the remaining bytes zero, so fields it did not reach decode as 0; bytes
    // past RtaSettingsBytes are ignored.
    std::copy_n(bytes, std::min<std::size_t>(count, RtaSettingsBytes), all.begin());
    std::array<int16_t, 12> f{};
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = static_cast<int16_t>(all[2 * i] | (all[2 * i + 1] << 8));
    RtaSettingsRecord r;
    r.CyclesIndex = f[0];
    r.Mode = f[1];
    r.Averaging = f[2];
    r.Precision = f[3];
    r.LowestBand = f[4];
    r.HighestBand = f[5];
    r.Measures = {f[6], f[7], f[8]};
    r.SampleSize = {f[9], f[10], f[11]};
    return r;
}

RtaSettingsRecord ReadRtaSettingsFile(const std::string& path)
{
    std::array<uint8_t, RtaSettingsBytes> bytes{};
    // The number of bytes actually read, which may be fewer than the record's size.
    const std::size_t got = ReadDataFileBytes(path, bytes.data(), bytes.size());
    const RtaSettingsRecord read = RtaSettingsFromBytes(bytes.data(), got);
    const RtaSettingsRecord sound = SoundRtaSettings(read);
    // Not reported here: the window saves the record again as it opens, and says so if that fails.
    if (sound != read) WriteRtaSettingsFile(path, sound);
    return sound;
}

bool WriteRtaSettingsFile(const std::string& path, const RtaSettingsRecord& record)
{
    const auto bytes = RtaSettingsToBytes(record);
    return WriteRecordOver(path, bytes.data(), RtaSettingsBytes);
}

AnalyserPreset AnalyserPresetOfIndex(int index)
{
    // Index 0 is the slow preset and every other index is the fast one.
    return index == 0 ? AnalyserPreset::Slow : AnalyserPreset::Fast;
}

void SetPresetCodes(RtaSettingsRecord& record, AnalyserPreset preset)
{
    if (preset == AnalyserPreset::Slow) {
        record.Measures = {1, 0, 0};
        record.SampleSize = {5, 4, 2};
    } else {
        record.Measures = {0, 0, 0};
        record.SampleSize = {4, 2, 0};
    }
}

CommandParams AnalyserSetupParams(const RtaSettingsRecord& r)
{
    auto b = [](int16_t v) { return static_cast<uint8_t>(v); };
    // The setup request pairs each measures code with its sample size, three pairs after two zero
    // bytes.
    return {0, 0, b(r.Measures[0]), b(r.SampleSize[0]), b(r.Measures[1]), b(r.SampleSize[1]),
            b(r.Measures[2]), b(r.SampleSize[2])};
}

// Item n gives n low bits set: items 0, 1, 2 and 3 give 0, 1, 3 and 7.
int16_t MeasuresCodeOfItem(int item) { return static_cast<int16_t>((1 << item) - 1); }

int MeasuresItemOfCode(int16_t code)
{
    int item = 0;
    while (item < 3 && MeasuresCodeOfItem(item) < code) ++item;
    return item;
}

BandRange RuleLowestBand(int picked, int highestBand)
{
    // A pick within two bands of the highest, or above it, moves three below it: highest 10 and
    // pick 9 give 7; the highest is then raised when the range is still narrower than three, as
    // 0..2 becomes 0..3.
    const int lowest = std::clamp(picked >= highestBand - 2 ? highestBand - 3 : picked, 0, LastBand);
    int highest = std::clamp(highestBand, 0, LastBand);
    if (highest - lowest < 3) highest = std::min(lowest + 3, LastBand);
    return {lowest, highest};
}

BandRange RuleHighestBand(int picked, int lowestBand)
{
    // A pick that is not more than two above the lowest moves to three above it: lowest 5 and pick
    // 6 give 8; at the top end the lowest is lowered instead.
    const int highest = std::clamp(lowestBand + 2 >= picked ? lowestBand + 3 : picked, 0, LastBand);
    int lowest = std::clamp(lowestBand, 0, LastBand);
    if (highest - lowest < 3) lowest = std::max(highest - 3, 0);
    return {lowest, highest};
}

RtaSettingsRecord SoundRtaSettings(RtaSettingsRecord record)
{
    record.CyclesIndex = Within(record.CyclesIndex, 0, LastCyclesIndex);
    record.Mode = Within(record.Mode, 0, LastMode);
    record.Averaging = Within(record.Averaging, 0, LastAveraging);
    record.Precision = Within(record.Precision, 0, LastPrecision);
    record.LowestBand = Within(record.LowestBand, 0, LastBand);
    // An out-of-range band is set to 0 before the width check, so lowest and highest both 0 end as
    // 0..3.
    record.HighestBand = Within(record.HighestBand, 0, LastBand);
    for (int16_t& code : record.Measures)
        if (!IsMeasuresCode(code)) code = 0;
    for (int16_t& code : record.SampleSize) code = Within(code, 0, LastSampleSizeCode);
    // A narrow range keeps its lowest band where it can and widens upward: 10..11 becomes 10..13.
    if (record.HighestBand - record.LowestBand < 3) {
        const BandRange range = RuleHighestBand(record.HighestBand, record.LowestBand);
        record.LowestBand = static_cast<int16_t>(range.Lowest);
        record.HighestBand = static_cast<int16_t>(range.Highest);
    }
    return record;
}
