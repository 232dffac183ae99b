/*
 * Handles the name and valid bytes that both record kinds share. PresetNameBytes applies the name
 * rule once, and the two setters copy its bytes to each kind's name offset; PresetName reads those
 * bytes back unchanged, and IsPresent compares the valid byte with PresetPresent.
 */
#include "presets/preset_record.h"

#include "app/text_lists.h"

#include <algorithm>

std::array<uint8_t, PresetNameLength> PresetNameBytes(const std::string& name)
{
    std::array<uint8_t, PresetNameLength> bytes;
    // Blanks go in first so that a short name comes out padded: "abc" gives "abc" followed by 12
    // blanks.
    bytes.fill(' ');
    // A longer name is cut: a 20-character name keeps its first 15.
    const std::size_t kept = std::min<std::size_t>(name.size(), PresetNameLength);
    std::copy_n(name.begin(), kept, bytes.begin());
    return bytes;
}

void SetSpeakerPresetName(SpeakerPresetRecord& record, const std::string& name)
{
    const auto bytes = PresetNameBytes(name);
    std::copy(bytes.begin(), bytes.end(), record.Bytes.begin() + SpkName);
}

void SetAmpPresetName(AmpPresetRecord& record, const std::string& name)
{
    const auto bytes = PresetNameBytes(name);
    std::copy(bytes.begin(), bytes.end(), record.Bytes.begin() + AmpName);
}

std::string PresetName(const SpeakerPresetRecord& record)
{
    const auto first = record.Bytes.begin() + SpkName;
    // All 15 bytes are taken as they stand, blanks and zero bytes included, so the string is
    // always 15 characters long.
    return std::string(first, first + PresetNameLength);
}

std::string PresetName(const AmpPresetRecord& record)
{
    const auto first = record.Bytes.begin() + AmpName;
    return std::string(first, first + PresetNameLength);
}

bool IsPresent(const SpeakerPresetRecord& record) { return record.Bytes[SpkValid] == PresetPresent; }

bool IsPresent(const AmpPresetRecord& record) { return record.Bytes[AmpValid] == PresetPresent; }

std::string EmptyPresetNameText()
{
    std::string name;
    // The text is the pieces of EmptyPresetName joined in order.
    for (const char* c : EmptyPresetName)
        name += c;
    return name;
}
