#include "presets/qt/preset_list_half.h"

#include "app/qt/file_messages.h"
#include "app/state.h"
#include "presets/bank_cache.h"
#include "presets/preset_files.h"
#include "presets/preset_list.h"
#include "presets/qt/bank_transfer.h"
#include "ui/file_list_box.h"
#include "ui/list_box.h"
#include "ui/progress_bar.h"
#include "ui/services.h"

#include <QDialog>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

// What differs between speaker and amplifier lists.
template <class Record>
struct ListRecord;

template <>
struct ListRecord<SpeakerPresetRecord> {
    static constexpr const char* Folder = SpeakerPresetFolder;
    static constexpr const char* Pattern = "*.fsp";
    static std::span<SpeakerPresetRecord> Cache(PresetBank bank) { return SpeakerBankCache(bank); }
    static PresetFileRead ReadFile(const std::string& path, SpeakerPresetRecord& record)
    {
        return ReadSpeakerPresetFile(path, record);
    }
};

template <>
struct ListRecord<AmpPresetRecord> {
    static constexpr const char* Folder = AmpPresetFolder;
    static constexpr const char* Pattern = "*.fpa";
    static std::span<AmpPresetRecord> Cache(PresetBank bank) { return AmpBankCache(bank); }
    static PresetFileRead ReadFile(const std::string& path, AmpPresetRecord& record)
    {
        return ReadAmpPresetFile(path, record);
    }
};

std::string AppSubfolder(const char* name) { return (std::filesystem::path(AppFolder) / name).string(); }

}  // namespace

template <class Record>
PresetListHalf<Record>::PresetListHalf(QDialog& window, FileListBox& files, ListBox& list, ProgressBar& progress,
                                       Setup setup)
    : window_(window), files_(files), list_(list), progress_(progress), setup_(std::move(setup))
{
}

template <class Record>
void PresetListHalf<Record>::Load()
{
    progress_.SetVisible(false);
    progress_.SetValue(0);
    files_.SetPattern(ListRecord<Record>::Pattern);
    files_.SetPath(AppSubfolder(ListRecord<Record>::Folder));
    const std::span<const Record> cache = ListRecord<Record>::Cache(setup_.Bank);
    std::copy_n(cache.begin(), std::min(cache.size(), setup_.Working.size()), setup_.Working.begin());
    Rebuild();
    if (list_.ListCount() > 0) list_.SetListIndex(0);
}

template <class Record>
void PresetListHalf<Record>::Rebuild()
{
    list_.Clear();
    for (int n = 0; n < Slots(); ++n) {
        list_.AddItem(PresetListEntry(setup_.FirstNumber + n, setup_.Working[n]));
        list_.SetSelected(n, IsPresent(setup_.Working[n]));
    }
}

template <class Record>
std::vector<bool> PresetListHalf<Record>::Ticks() const
{
    std::vector<bool> ticks(static_cast<std::size_t>(Slots()), false);
    for (int n = 0; n < Slots() && n < list_.ListCount(); ++n) ticks[static_cast<std::size_t>(n)] = list_.Selected(n);
    return ticks;
}

template <class Record>
void PresetListHalf<Record>::AddPresetToSlot()
{
    const int slot = list_.ListIndex();
    if (slot < 0 || slot >= Slots() || slot >= list_.ListCount()) {
        MsgBox(setup_.Texts.NoSlotText, vbExclamation, setup_.Texts.NoSlotTitle);
        return;
    }
    const std::string path = (std::filesystem::path(files_.Path()) / files_.FileName()).string();
    Record record{};
    switch (ListRecord<Record>::ReadFile(path, record)) {
    case PresetFileRead::Read: break;
    case PresetFileRead::Unreadable: ReportFileUnread(path); return;
    case PresetFileRead::Missing:           // gone since it was listed
    case PresetFileRead::TooShort: return;  // not a preset: a file that short is deleted
    }
    setup_.Working[slot] = record;
    // The name shows and the slot is ticked even when the file's valid byte is not 1.
    list_.SetList(slot, std::to_string(setup_.FirstNumber + slot) + " - " + PresetName(record));
    list_.SetListIndex(slot);
    list_.SetSelected(slot, true);
}

template <class Record>
void PresetListHalf<Record>::SaveListFile()
{
    const auto path = ShowSaveDialog({setup_.ListFilter, AppSubfolder(ListFileFolder), "", ""});
    if (!path) return;
    // Only the written copy has its unstorable slots marked empty: the working records and their
    // entries stay as the user sees them.
    const auto copy = ListFileCopy(std::span<const Record>(setup_.Working), Ticks());
    if (!WriteListFile(*path, std::span<const Record>(copy))) ReportFileUnsaved(*path);
}

template <class Record>
void PresetListHalf<Record>::OpenListFile()
{
    const auto path = ShowOpenDialog({setup_.ListFilter, AppSubfolder(ListFileFolder), "", ""});
    if (!path) return;
    SetMousePointer(&window_, vbArrowHourglass);
    switch (ReadListFile(*path, setup_.Working)) {
    case ListFileRead::Read: Rebuild(); break;
    case ListFileRead::Missing: MsgBox(" File not found. Try again.", vbExclamation, " Error"); break;
    case ListFileRead::TooShort: break;
    case ListFileRead::Unreadable: ReportFileUnread(*path); break;
    }
    SetMousePointer(&window_, vbDefault);
}

// The device buttons stay enabled when the link is lost while the window is open; they then do
// nothing, so that no store runs through offline into the caches without reaching the unit.
template <class Record>
void PresetListHalf<Record>::ReadBank()
{
    if (Offline == True) return;
    if (MsgBox(setup_.Texts.ReadPrompt, vbYesNo, setup_.Texts.ReadTitle) == vbNo) return;
    SetMousePointer(&window_, vbArrowHourglass);
    // After a failed request the slots read so far stay in the working records unseen.
    if (ReadPresetBank(setup_.Bank, setup_.Working, progress_)) Rebuild();
    SetMousePointer(&window_, vbDefault);
}

template <class Record>
void PresetListHalf<Record>::StoreBank()
{
    if (Offline == True) return;
    if (MsgBox(setup_.Texts.StorePrompt, vbYesNo, setup_.Texts.StoreTitle) == vbNo) return;
    StorePresetBank(setup_.Bank, list_, std::span<const Record>(setup_.Working), progress_, &window_);
}

template class PresetListHalf<SpeakerPresetRecord>;
template class PresetListHalf<AmpPresetRecord>;
