// The two preset records, byte for byte as they lie in the preset files, the list files, the
// bank caches and the working lists. All fields are single bytes; 16-bit values are high byte
// first. A record is present only when its valid byte is exactly 1.
//
// SpeakerPresetRecord (48 bytes): how one output drives one loudspeaker. Every setting is a copy
// of a byte of the output's OutputBlock (or a GlobalBlock bit) and keeps the image's encoding:
//     0..14  three parametric sections: type, frequency (2), bandwidth step, gain code
//     15     flags byte (SpeakerFlag...)
//     16..18 high-pass filter: frequency (2), slope      19..21 low-pass filter, as 16..18
//     22     level code (taken by whoever applies the record only with IncludeLevel set)
//     23..25 delay: coarse ms (2), fine samples
//     26..28 limiter threshold, release, attack codes
//     29..43 name, 15 Windows-1252 characters, blank-padded
//     44     valid byte                                  45..47 reserved, 0
//
// AmpPresetRecord (32 bytes): a named output level: 0 level code, 1..15 name, 16 valid byte,
// 17..31 reserved, 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct SpeakerPresetRecord {
    std::array<uint8_t, 48> Bytes{};
    friend bool operator==(const SpeakerPresetRecord&, const SpeakerPresetRecord&) = default;
};

struct AmpPresetRecord {
    std::array<uint8_t, 32> Bytes{};
    friend bool operator==(const AmpPresetRecord&, const AmpPresetRecord&) = default;
};

static_assert(sizeof(SpeakerPresetRecord) == 48);
static_assert(sizeof(AmpPresetRecord) == 32);

constexpr int PresetNameLength = 15;
constexpr uint8_t PresetPresent = 1;
constexpr uint8_t PresetEmpty = 0;

// SpeakerPresetRecord byte offsets.
constexpr int SpkPeq = 0;           // section s at 5 x s: type, frequency (2), step, gain
constexpr int SpkFlags = 15;
constexpr int SpkHighPass = 16;     // frequency (2), slope
constexpr int SpkLowPass = 19;      // frequency (2), slope
constexpr int SpkLevel = 22;
constexpr int SpkDelay = 23;        // coarse (2), fine
constexpr int SpkLimiter = 26;      // threshold, release, attack
constexpr int SpkCapturedBytes = 29;  // 0..28 come from the output's settings
constexpr int SpkName = 29;
constexpr int SpkValid = 44;

// Bits of the flags byte.
constexpr uint8_t SpeakerFlagSection1Bypass = 1;   // sections 2 and 3: the next two bits
constexpr uint8_t SpeakerFlagEqBypass = 8;
constexpr uint8_t SpeakerFlagLimiterBypass = 16;
constexpr uint8_t SpeakerFlagPolarity = 32;
constexpr uint8_t SpeakerFlagIncludeLevel = 64;

// AmpPresetRecord byte offsets.
constexpr int AmpLevel = 0;
constexpr int AmpName = 1;
constexpr int AmpValid = 16;

// The name rule: the first 15 characters of `name` (one byte per character, Windows-1252),
// right-padded with blanks to 15. An empty name gives 15 blanks.
std::array<uint8_t, PresetNameLength> PresetNameBytes(const std::string& name);

void SetSpeakerPresetName(SpeakerPresetRecord& record, const std::string& name);
void SetAmpPresetName(AmpPresetRecord& record, const std::string& name);

// The 15 name bytes as characters, blanks kept.
std::string PresetName(const SpeakerPresetRecord& record);
std::string PresetName(const AmpPresetRecord& record);

// Present only when the valid byte is exactly 1.
bool IsPresent(const SpeakerPresetRecord& record);
bool IsPresent(const AmpPresetRecord& record);

// "Vacia" followed by ten blanks: the name of an empty slot.
std::string EmptyPresetNameText();
