// The unit's four preset banks: where they lie in the unit's preset address space and how a
// bank slot's bytes map to the preset records.
//
// The banks lie back to back from address 0; slot n of a bank starts at base + size x n.
//     factory speaker  200 x 48 from     0      user speaker  20 x 48 from  9600
//     factory amp      200 x 24 from 10560      user amp      20 x 24 from 15360
// A bank slot is written four bytes a request and read eight bytes a request.
//
// DeviceSpeakerPreset (48 bytes), against the SpeakerPresetRecord bytes it holds:
//     0..2 high-pass (16..18)   3..5 low-pass (19..21)   6..20 sections (0..14)
//     21..23 delay (23..25)     24 level (22)            25..27 limiter (26..28)
//     28 flags (15)             29..31 zero              32..46 name (29..43)   47 valid
// DeviceAmpPreset (24 bytes): 0 level, 1..15 name, 16 valid (record bytes 0..16), 17..23 zero.
#pragma once

#include "presets/preset_record.h"

#include <array>
#include <cstdint>

enum class PresetBank { FactorySpeaker, UserSpeaker, FactoryAmp, UserAmp };

struct PresetBankLayout {
    int Base;            // address of slot 0
    int Slots;           // 200 or 20
    int SlotSize;        // 48 or 24
    bool Speaker;        // holds speaker presets (else amplifier presets)
    const char* CacheFile;
};

const PresetBankLayout& BankLayout(PresetBank bank);

constexpr int PresetWriteBytes = 4;
constexpr int PresetReadBytes = 8;

// The address of byte `offset` of slot n.
int BankSlotAddress(PresetBank bank, int slot, int offset = 0);
// Requests for one slot: 12 / 6 writes, 6 / 3 reads.
int WritesPerSlot(PresetBank bank);
int ReadsPerSlot(PresetBank bank);
// The progress maximum of a whole-bank read: one more than its requests (1201, 121, 601, 61).
int ReadProgressMax(PresetBank bank);
// The progress maximum of a store with `ticked` entries ticked: one more than 12 or 6 per entry.
int StoreProgressMax(PresetBank bank, int ticked);

using DeviceSpeakerPreset = std::array<uint8_t, 48>;
using DeviceAmpPreset = std::array<uint8_t, 24>;

// The bank slot stored from a record: its valid byte always 1, the zero bytes zero.
DeviceSpeakerPreset ToDeviceSpeakerPreset(const SpeakerPresetRecord& record);
DeviceAmpPreset ToDeviceAmpPreset(const AmpPresetRecord& record);

// A slot read from the bank into `record`: the bytes the bank holds replace the record's, the
// rest of the record (speaker 45..47, amp 17..31) stays as it was. A slot whose valid byte is not
// exactly 1 comes out empty: valid byte 0 and the name "Vacia" and ten blanks; its other bytes
// are what the bank held.
void TakeDeviceSpeakerPreset(const DeviceSpeakerPreset& slot, SpeakerPresetRecord& record);
void TakeDeviceAmpPreset(const DeviceAmpPreset& slot, AmpPresetRecord& record);
