// The system setup: the six system modes and what each puts into the choices, and the working
// block built from the choices and the chosen preset records.
//
//   SystemPresetChoices choices = ...;              // mode, routing, names, list positions
//   if (MissingPresetList(choices) == PresetListKind::None)
//       CreateSystemPreset(choices);                // the current unit's image, names and links
#pragma once

#include "presets/preset_record.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int SystemModeCount = 6;
constexpr int OutputCount = 6;
constexpr int OutputPairCount = 3;

// The mode list's items, mode 0 first.
extern const std::array<const char*, SystemModeCount> SystemModeTexts;

// How a mode sets an output pair's "Mono" / "Stereo" options.
enum class PairOption : uint8_t { Neither, Mono, Stereo };

struct SystemMode {
    uint8_t InputLink;                               // 1 "Stereo (Input Linked)"
    std::array<PairOption, OutputPairCount> Pairs;   // Out1/Out2, Out3/Out4, Out5/Out6
    std::array<uint8_t, OutputCount> Routing;        // 0 "In A", 1 "In B", 2 "In A+B"
};

const SystemMode& SystemModeTable(int mode);

// The unit's mode byte as a mode of the list: a byte past the six modes counts as mode 0.
int SystemModeOf(uint8_t modeByte);

// The wizard's choices, as the build takes them.
struct SystemPresetChoices {
    uint8_t Mode = 0;
    uint8_t InputLink = 0;
    std::array<uint8_t, OutputCount> Routing{};
    std::array<std::string, OutputCount> Names;        // as typed, up to 6 characters
    std::array<int, OutputCount> SpeakerPosition{};    // in SpeakerPresetList; -1 none
    std::array<bool, OutputPairCount> Stereo{};        // the pair's "Stereo" option selected
    std::array<int, OutputPairCount> AmpPosition{};    // in AmpPresetList; -1 none
};

enum class PresetListKind { None, Speaker, Amp };

// The first kind of list the build would take a record from with no record selected (an empty
// list), or None when every position it takes lies in the working lists.
PresetListKind MissingPresetList(const SystemPresetChoices& choices);

// ChannelGain of output channel `firstChannel` (2, 4 or 6) and of the next one := the level of
// the amplifier record at `position` of AmpPresetList; in the current unit's image.
void ApplyAmpPresetLevel(int firstChannel, int position);

// The speaker record at `position` of SpeakerPresetList into the fields of output channel 2..7 of
// the current unit's image: sections, delay, filters, bypasses, limiter, polarity, and the level
// when the record includes it.
void ApplySpeakerPreset(int channel, int position);

// Bytes 0..463 of the current unit's ParamBlock from the factory block and the choices; the
// output names (centred) into ChannelNames, the pair links into OutputLinked 0..2, whose entry 3
// ("Link ALL limiters") is kept and goes into the link byte. Sends nothing. The positions must
// pass MissingPresetList.
void CreateSystemPreset(const SystemPresetChoices& choices);
