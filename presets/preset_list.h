// Preset lists: the entries the list windows show for their slots, and the list files.
//
// A list file holds a whole list of records back to back, slot 0 first, without header:
//     *.spf  200 speaker records (9600 bytes)    *.usp  20 speaker records (960 bytes)
//     *.paf  200 amplifier records (6400 bytes)  *.upa  20 amplifier records (640 bytes)
// Every slot that is not ticked or not present is written as an empty slot, so a saved list
// always has its full size. A file shorter than 10 bytes is not a list: reading it deletes it.
//
//   WriteListFile(path, ListFileCopy(working, ticks));
//   if (ReadListFile(path, working) == ListFileRead::Missing) ... " File not found. Try again."
#pragma once

#include "presets/preset_record.h"

#include <span>
#include <string>
#include <vector>

inline constexpr const char* ListFileFolder = "preset";
inline constexpr const char* FactorySpeakerListFilter = "file Speaker (*.spf)|*.spf";
inline constexpr const char* UserSpeakerListFilter = "file Speaker (*.usp)|*.usp";
inline constexpr const char* FactoryAmpListFilter = "file Speaker (*.paf)|*.paf";
inline constexpr const char* UserAmpListFilter = "file Speaker (*.upa)|*.upa";

// Slot `number` (as shown, 1.. or 201..) followed by " - " and the record's 15 name characters
// when the record is present, else by " - empty".
std::string PresetListEntry(int number, const SpeakerPresetRecord& record);
std::string PresetListEntry(int number, const AmpPresetRecord& record);

// An empty slot: valid byte 0 and the name "Vacia" and ten blanks; the other bytes kept.
void MarkPresetEmpty(SpeakerPresetRecord& record);
void MarkPresetEmpty(AmpPresetRecord& record);

// What a list file holds for the working list: each record that is ticked (ticked[n]) and
// present as it is, every other one marked empty. The working list itself is not changed.
std::vector<SpeakerPresetRecord> ListFileCopy(std::span<const SpeakerPresetRecord> working,
                                              const std::vector<bool>& ticked);
std::vector<AmpPresetRecord> ListFileCopy(std::span<const AmpPresetRecord> working, const std::vector<bool>& ticked);

// Writes the records from the file's first byte (a missing file is created; a longer one keeps
// its bytes past the list). False when the file could not be written.
bool WriteListFile(const std::string& path, std::span<const SpeakerPresetRecord> records);
bool WriteListFile(const std::string& path, std::span<const AmpPresetRecord> records);

enum class ListFileRead {
    Read,        // every record of `dest` replaced; records past the file's end are zeros (empty)
    Missing,     // no such file; nothing is created
    TooShort,    // shorter than 10 bytes: deleted
    Unreadable,  // could not be opened or read, or no regular file: left as it is
};

// Reads dest.size() records from the start of the file into `dest`; `dest` changes only when the
// result is Read.
ListFileRead ReadListFile(const std::string& path, std::span<SpeakerPresetRecord> dest);
ListFileRead ReadListFile(const std::string& path, std::span<AmpPresetRecord> dest);
