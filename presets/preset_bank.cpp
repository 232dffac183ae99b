/*
 * Places the four banks in the unit's preset address space and converts between bank slots and
 * preset records. Layouts is indexed by the PresetBank value, so its order must follow the enum.
 * Speaker slots map to records through a table of byte runs, amplifier slots through one run. Both
 * directions use the same runs, so the shared bytes of a stored slot read back unchanged.
 */
#include "presets/preset_bank.h"

#include <algorithm>

namespace {

constexpr int SpeakerSlotSize = 48;
constexpr int AmpSlotSize = 24;

// Each base is the end of the bank before it: 200 × 48 = 9600, 9600 + 20 × 48 = 10560, 10560 + 200
// × 24 = 15360.
constexpr std::array<PresetBankLayout, 4> Layouts = {{
    {0, 200, SpeakerSlotSize, true, "Spfdb.ini"},
    {9600, 20, SpeakerSlotSize, true, "Spudb.ini"},
    {10560, 200, AmpSlotSize, false, "Pafdb.ini"},
    {15360, 20, AmpSlotSize, false, "Paudb.ini"},
}};

// A run of bytes that a bank slot and a record share: bank offset, record offset, count.
struct SharedRun {
    int Bank;
    int Record;
    int Count;
};

// The bank offset comes first: the record's sections (0..14) go to slot bytes 6..20. No run covers
// slot bytes 29..31.
constexpr std::array<SharedRun, 8> SpeakerRuns = {{
    {0, SpkHighPass, 3},
    {3, SpkLowPass, 3},
    {6, SpkPeq, 15},
    {21, SpkDelay, 3},
    {24, SpkLevel, 1},
    {25, SpkLimiter, 3},
    {28, SpkFlags, 1},
    {32, SpkName, PresetNameLength},
}};
constexpr int DeviceSpeakerValid = 47;

// Level and name lie alike in both; the valid byte is handled on its own.
constexpr SharedRun AmpRun = {0, AmpLevel, 1 + PresetNameLength};
constexpr int DeviceAmpValid = 16;

// Any byte other than PresetPresent is replaced by PresetEmpty, and the empty-name text is copied
// over the name field, as many bytes as the text has. All other bytes are kept.
void MarkEmpty(auto& bytes, int validAt, int nameAt)
{
    if (bytes[validAt] == PresetPresent)
        return;
    bytes[validAt] = PresetEmpty;
    const std::string empty = EmptyPresetNameText();
    std::copy(empty.begin(), empty.end(), bytes.begin() + nameAt);
}

}  // namespace

const PresetBankLayout& BankLayout(PresetBank bank) { return Layouts[static_cast<int>(bank)]; }

int BankSlotAddress(PresetBank bank, int slot, int offset)
{
    const PresetBankLayout& layout = BankLayout(bank);
    // For example, user speaker slot 3, offset 32: 9600 + 48 × 3 + 32 = 9776.
    return layout.Base + layout.SlotSize * slot + offset;
}

int WritesPerSlot(PresetBank bank) { return BankLayout(bank).SlotSize / PresetWriteBytes; }

int ReadsPerSlot(PresetBank bank) { return BankLayout(bank).SlotSize / PresetReadBytes; }

// For example, factory speaker: 48 / 8 = 6 reads × 200 slots + 1 = 1201.
int ReadProgressMax(PresetBank bank) { return ReadsPerSlot(bank) * BankLayout(bank).Slots + 1; }

// For example, user amp with 5 ticked: 24 / 4 = 6 × 5 + 1 = 31.
int StoreProgressMax(PresetBank bank, int ticked) { return WritesPerSlot(bank) * ticked + 1; }

DeviceSpeakerPreset ToDeviceSpeakerPreset(const SpeakerPresetRecord& record)
{
    // Zero-initialising makes the bytes no run covers go out as zero.
    DeviceSpeakerPreset slot{};
    for (const SharedRun& run : SpeakerRuns)
        std::copy_n(record.Bytes.begin() + run.Record, run.Count, slot.begin() + run.Bank);
    // The valid byte is set whatever the record's own valid byte says.
    slot[DeviceSpeakerValid] = PresetPresent;
    return slot;
}

DeviceAmpPreset ToDeviceAmpPreset(const AmpPresetRecord& record)
{
    DeviceAmpPreset slot{};
    std::copy_n(record.Bytes.begin() + AmpRun.Record, AmpRun.Count, slot.begin() + AmpRun.Bank);
    slot[DeviceAmpValid] = PresetPresent;
    return slot;
}

void TakeDeviceSpeakerPreset(const DeviceSpeakerPreset& slot, SpeakerPresetRecord& record)
{
    for (const SharedRun& run : SpeakerRuns)
        std::copy_n(slot.begin() + run.Bank, run.Count, record.Bytes.begin() + run.Record);
    // The valid byte lies at different offsets in slot and record, so it is copied on its own
    // before MarkEmpty checks it.
    record.Bytes[SpkValid] = slot[DeviceSpeakerValid];
    MarkEmpty(record.Bytes, SpkValid, SpkName);
}

void TakeDeviceAmpPreset(const DeviceAmpPreset& slot, AmpPresetRecord& record)
{
    std::copy_n(slot.begin() + AmpRun.Bank, AmpRun.Count, record.Bytes.begin() + AmpRun.Record);
    record.Bytes[AmpValid] = slot[DeviceAmpValid];
    MarkEmpty(record.Bytes, AmpValid, AmpName);
}
