// The one-record preset files: a speaker preset file (*.fsp) holds one SpeakerPresetRecord, an
// amplifier preset file (*.fpa) one AmpPresetRecord, from the file's first byte, without header
// or check. They live in the application folder's "SpeakerPreset" and "PowerAmpPreset" folders,
// which the start-up creates when they are missing (app/app_folders.h).
#pragma once

#include "presets/preset_record.h"

#include <string>

inline constexpr const char* SpeakerPresetFolder = "SpeakerPreset";
inline constexpr const char* AmpPresetFolder = "PowerAmpPreset";
inline constexpr const char* SpeakerPresetFilter = "file speaker preset (*.fsp)|*.fsp";
inline constexpr const char* AmpPresetFilter = "file Power Amp Preset (*.fpa)|*.fpa";

// A file shorter than this is not a preset: reading it deletes it.
constexpr int PresetFileMinimum = 10;

// Writes the record over the first bytes of the file (a missing file is created); a longer file
// keeps its length and every byte past the record. False when the file could not be written.
bool WriteSpeakerPresetFile(const std::string& path, const SpeakerPresetRecord& record);
bool WriteAmpPresetFile(const std::string& path, const AmpPresetRecord& record);

enum class PresetFileRead {
    Read,        // `record` replaced by the file's first bytes; the bytes past a short file's end are 0
    Missing,     // no such file; nothing is created
    TooShort,    // shorter than PresetFileMinimum bytes: deleted
    Unreadable,  // could not be opened or read, or no regular file: left as it is
};

// Reads the record at the start of the file, taken as it stands (valid byte included), into
// `record`, which changes only when the result is Read. The file is only read, so a read-only
// file is read too.
PresetFileRead ReadSpeakerPresetFile(const std::string& path, SpeakerPresetRecord& record);
PresetFileRead ReadAmpPresetFile(const std::string& path, AmpPresetRecord& record);
