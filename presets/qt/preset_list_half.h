// What the preset list windows do with one list of slots: fill it from a bank's cache, put preset
// files into its slots, save and open it as a list file, and store it in or read it from the
// unit's bank. The factory windows have one such list, the user window two side by side.
//
// The working records are entries of the shared working list; the check-box list shows one entry
// per slot ("12 - name" ticked when present, "12 - empty" unticked), and its ticks are what a
// save and a store act on.
//
//   PresetListHalf<SpeakerPresetRecord> slots(window, File1, List1, ProgressBar1, {...});
//   slots.Load();
//   File1.onDblClick = [&] { slots.AddPresetToSlot(); };
#pragma once

#include "presets/preset_bank.h"
#include "presets/preset_record.h"

#include <span>
#include <string>
#include <vector>

class FileListBox;
class ListBox;
class ProgressBar;
class QDialog;

struct PresetListTexts {
    std::string NoSlotText;   // a preset file double-clicked with no slot highlighted
    std::string NoSlotTitle;
    std::string ReadPrompt;   // Yes/No before a bank read
    std::string ReadTitle;
    std::string StorePrompt;  // Yes/No before a store
    std::string StoreTitle;
};

template <class Record>
class PresetListHalf {
public:
    struct Setup {
        PresetBank Bank;
        std::span<Record> Working;  // one record a slot: the bank's slot count
        int FirstNumber;            // the number shown for slot 0 (1 or 201)
        std::string ListFilter;     // the list files' dialog filter
        PresetListTexts Texts;
    };

    PresetListHalf(QDialog& window, FileListBox& files, ListBox& list, ProgressBar& progress, Setup setup);

    // Hides the progress bar, lists the preset files, copies the bank's cache into the working
    // records and shows them, present ones ticked, slot 0 highlighted.
    void Load();
    // The double-clicked preset file into the highlighted slot, ticked, whatever its valid byte.
    void AddPresetToSlot();
    // Writes the list as a list file: the ticked present slots as they are, the others as empty.
    void SaveListFile();
    // Replaces the working records by a list file's and shows them again.
    void OpenListFile();
    // After the read prompt: the unit's bank into the working records, then shown again. The
    // caches are not changed. Nothing while offline.
    void ReadBank();
    // After the store prompt: the ticked present slots into the unit's bank and its cache.
    // Nothing while offline.
    void StoreBank();
    // Clears the list and adds every slot again, present ones ticked; nothing highlighted.
    void Rebuild();

private:
    int Slots() const { return static_cast<int>(setup_.Working.size()); }
    std::vector<bool> Ticks() const;

    QDialog& window_;
    FileListBox& files_;
    ListBox& list_;
    ProgressBar& progress_;
    Setup setup_;
};

extern template class PresetListHalf<SpeakerPresetRecord>;
extern template class PresetListHalf<AmpPresetRecord>;
