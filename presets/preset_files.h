// The one-record preset files: a speaker preset file (*.fsp) holds one SpeakerPresetRecord, an
// amplifier preset file (*.fpa) one AmpPresetRecord, from the file's first byte, without header
// or check. They live in the application folder's "SpeakerPreset" and "PowerAmpPreset" folders,
// which the start-up creates when they are missing (app/app_folders.h).
#pragma once

#include "presets/preset_record.h"

#include <optional>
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

// The record at the start of the file, taken as it stands (valid byte included); the bytes past
// the end of a short file are 0. A file shorter than PresetFileMinimum bytes is deleted and gives
// nothing; so does a missing path, which opening creates empty. A file that cannot be opened
// gives nothing and is left alone.
std::optional<SpeakerPresetRecord> ReadSpeakerPresetFile(const std::string& path);
std::optional<AmpPresetRecord> ReadAmpPresetFile(const std::string& path);
