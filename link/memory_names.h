// Names typed by the user for the unit's memories (and its output channels), and the texts the
// memory windows build from them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// A memory name is 16 characters, blank-padded on the right.
constexpr int MemoryNameChars = 16;

// True (-1) when the name has 1 to 16 characters, each with a code 32..127 (one byte per
// character, Windows-1252), else False (0).
int16_t IsValidName(const std::string& name);

// The name padded on the right with blanks to 16 characters; a longer name is left as it is.
std::string PaddedMemoryName(std::string name);

// A memory list's entry for memory k (0..29): the position k + 1 as two digits, ": ", the name
// ("09: Concierto        "). The name starts at the fifth character.
std::string MemoryListEntry(int k, const std::string& name);
// The name part of a list entry (from its fifth character on).
std::string NameOfListEntry(const std::string& entry);

// A name read from the unit: one character per byte, whatever its value (0 included).
std::string NameFromBytes(std::span<const uint8_t> bytes);

// The control window's caption while `memoryName` is the loaded setting.
std::string CaptionForMemory(const std::string& memoryName);
