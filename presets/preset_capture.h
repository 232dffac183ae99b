// What a preset takes from an output: the settings bytes of a speaker preset and the level of
// an amplifier preset, read from the parameter block of the unit's image.
#pragma once

#include "app/image.h"
#include "presets/preset_record.h"

// Bytes 0..28 of a speaker preset from output channel 2..7: sections, crossover filters, level,
// delay and limiter codes as the image holds them, and the flags byte from the section bypass
// bits, the channel's EQ-bypass and polarity bits and the limiter's bypass byte. "Include level",
// the name and the valid byte are left 0 for the save to set.
SpeakerPresetRecord CaptureSpeakerRecord(const ParamBlock& block, int channel);

// The flags byte of a speaker preset from the output's settings, "Include level" clear.
uint8_t CapturedSpeakerFlags(const ParamBlock& block, int channel);

// An amplifier preset holding output channel 2..7's level code; name and valid byte 0.
AmpPresetRecord CaptureAmpRecord(const ParamBlock& block, int channel);

// Completes a captured record for writing: the name by the name rule, "Include level" as given
// (the other flags kept), and the valid byte 1.
void CompleteSpeakerRecord(SpeakerPresetRecord& record, const std::string& name, bool includeLevel);
void CompleteAmpRecord(AmpPresetRecord& record, const std::string& name);
