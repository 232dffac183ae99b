/*
 * Moves preset banks between the working lists and the unit, one slot at a time, through addressed
 * SendCommand requests. The Store and Read templates hold the loops for both kinds of record;
 * BankRecord picks, for each kind, the device slot layout, the conversion to and from it and the
 * bank's cache. A request that returns nonzero stops the loop. Store copies each fully sent slot
 * into the cache, rewrites the cache file, and shows a summary for factory banks; Read fills the
 * destination records only. Both step the progress bar once per request and hide it at the end.
 */
#include "presets/qt/bank_transfer.h"

#include "app/datafiles.h"
#include "app/qt/file_messages.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "presets/bank_cache.h"
#include "ui/list_box.h"
#include "ui/progress_bar.h"
#include "ui/services.h"

#include <algorithm>
#include <string>

namespace {

// What differs between the speaker and the amplifier banks.
template <class Record>
struct BankRecord;

template <>
struct BankRecord<SpeakerPresetRecord> {
    using Slot = DeviceSpeakerPreset;
    // Converts the record to the bytes a unit slot holds; Take converts such bytes back into the
    // record.
    static Slot ToSlot(const SpeakerPresetRecord& r) { return ToDeviceSpeakerPreset(r); }
    static void Take(const Slot& s, SpeakerPresetRecord& r) { TakeDeviceSpeakerPreset(s, r); }
    static std::span<SpeakerPresetRecord> Cache(PresetBank bank) { return SpeakerBankCache(bank); }
};

template <>
struct BankRecord<AmpPresetRecord> {
    using Slot = DeviceAmpPreset;
    static Slot ToSlot(const AmpPresetRecord& r) { return ToDeviceAmpPreset(r); }
    static void Take(const Slot& s, AmpPresetRecord& r) { TakeDeviceAmpPreset(s, r); }
    static std::span<AmpPresetRecord> Cache(PresetBank bank) { return AmpBankCache(bank); }
};

void Step(ProgressBar& progress)
{
    // Refresh after each step lets the bar show the count while the transfer loop runs.
    progress.SetValue(progress.Value() + 1);
    progress.Refresh();
}

void StartProgress(ProgressBar& progress, int max)
{
    progress.SetValue(0);
    progress.SetMax(max);
    progress.SetVisible(true);
}

// The number of ticked entries sets the progress maximum for a store, because only ticked slots
// are sent.
int TickedCount(const ListBox& ticks)
{
    int ticked = 0;
    for (int32_t i = 0; i < ticks.ListCount(); ++i)
        if (ticks.Selected(i)) ++ticked;
    return ticked;
}

// A slot beyond the list's entries counts as unticked.
bool Ticked(const ListBox& ticks, int slot) { return slot < ticks.ListCount() && ticks.Selected(slot); }

bool WriteSlot(PresetBank bank, int slot, std::span<const uint8_t> bytes, ProgressBar& progress)
{
    // Each request sends the next PresetWriteBytes bytes. first<PresetWriteBytes> needs that many
    // bytes left, so a slot's size must be a whole number of such pieces.
    for (std::size_t offset = 0; offset < bytes.size(); offset += PresetWriteBytes) {
        const auto address = static_cast<uint16_t>(BankSlotAddress(bank, slot, static_cast<int>(offset)));
        const auto piece = bytes.subspan(offset).first<PresetWriteBytes>();
        // Any nonzero result ends this slot and makes Store stop.
        if (SendCommand(CommandDeviceByte(CmdWritePresetBytes4, CurrentDevice(), CurrentSlot), CmdWritePresetBytes4,
                        WritePresetBytes4Params(address, piece)) != 0)
            return false;
        Step(progress);
    }
    return true;
}

template <class Slot>
bool ReadSlot(PresetBank bank, int slot, Slot& bytes, ProgressBar& progress)
{
    // Each request returns PresetReadBytes bytes, copied from ReplyReadBytes8 in the reply into
    // the slot at the same offset.
    for (std::size_t offset = 0; offset < bytes.size(); offset += PresetReadBytes) {
        const auto address = static_cast<uint16_t>(BankSlotAddress(bank, slot, static_cast<int>(offset)));
        if (SendCommand(CommandDeviceByte(CmdReadPresetBytes8, CurrentDevice(), CurrentSlot), CmdReadPresetBytes8,
                        ReadPresetBytes8Params(address)) != 0)
            return false;
        std::copy_n(ReplyBuffer.begin() + ReplyReadBytes8, PresetReadBytes, bytes.begin() + offset);
        Step(progress);
    }
    return true;
}

void ShowStoreSummary(PresetBank bank, int stored)
{
    const std::string count = std::to_string(stored);
    // User banks get no summary; only the two factory banks show the stored count.
    if (bank == PresetBank::FactorySpeaker)
        MsgBox("Factory speaker preset stored, total file = " + count, vbInformation, "Save to device");
    else if (bank == PresetBank::FactoryAmp)
        MsgBox("Factory power amp preset stored, total file = " + count, vbInformation, "Save to device");
}

template <class Record>
bool Store(PresetBank bank, const ListBox& ticks, std::span<const Record> working, ProgressBar& progress,
           QWidget* window)
{
    using Bank = BankRecord<Record>;
    StartProgress(progress, StoreProgressMax(bank, TickedCount(ticks)));
    SetMousePointer(window, vbArrowHourglass);
    const std::span<Record> cache = Bank::Cache(bank);
    // Limited to the smaller of the cache and the working list, so neither is indexed past its
    // end.
    const int slotCount = static_cast<int>(std::min(cache.size(), working.size()));
    int stored = 0;
    bool sent = true;
    for (int n = 0; n < slotCount && sent; ++n) {
        // stored counts each slot whose sending began, including the one whose request failed.
        if (!Ticked(ticks, n) || !IsPresent(working[n])) continue;
        ++stored;
        const auto bytes = Bank::ToSlot(working[n]);
        sent = WriteSlot(bank, n, bytes, progress);
        // The cache takes a slot only once all of its bytes have been sent.
        if (sent) cache[n] = working[n];
    }
    // The cache file is rewritten only when every request succeeded and at least one slot was
    // stored. With nothing ticked, cached stays true, nothing is written, and a factory bank's
    // summary shows "total file = 0".
    const bool cached = !(sent && stored > 0) || WriteBankCacheFile(bank);
    SetMousePointer(window, vbDefault);
    progress.SetVisible(false);
    if (!cached) ReportCacheUnsaved(bank);
    if (sent) ShowStoreSummary(bank, stored);
    return sent;
}

template <class Record>
bool Read(PresetBank bank, std::span<Record> dest, ProgressBar& progress)
{
    using Bank = BankRecord<Record>;
    StartProgress(progress, ReadProgressMax(bank));
    // A bank of the other kind of record has no cache here and reads nothing.
    const int slotCount = static_cast<int>(std::min(Bank::Cache(bank).size(), dest.size()));
    bool read = true;
    for (int n = 0; n < slotCount && read; ++n) {
        // Zeroed before each read, so the bytes never carry over from the slot before.
        typename Bank::Slot bytes{};
        read = ReadSlot(bank, n, bytes, progress);
        // On failure the slot under way is not taken, so its destination record keeps what it
        // held.
        if (read) Bank::Take(bytes, dest[n]);
    }
    progress.SetVisible(false);
    return read;
}

}  // namespace

void ReportCacheUnsaved(PresetBank bank) { ReportFileUnsaved(DataFilePath(BankLayout(bank).CacheFile)); }

bool StorePresetBank(PresetBank bank, const ListBox& ticks, std::span<const SpeakerPresetRecord> working,
                     ProgressBar& progress, QWidget* window)
{
    return Store(bank, ticks, working, progress, window);
}

bool StorePresetBank(PresetBank bank, const ListBox& ticks, std::span<const AmpPresetRecord> working,
                     ProgressBar& progress, QWidget* window)
{
    return Store(bank, ticks, working, progress, window);
}

bool ReadPresetBank(PresetBank bank, std::span<SpeakerPresetRecord> dest, ProgressBar& progress)
{
    return Read(bank, dest, progress);
}

bool ReadPresetBank(PresetBank bank, std::span<AmpPresetRecord> dest, ProgressBar& progress)
{
    return Read(bank, dest, progress);
}
