/*
 * Checks, pads and formats memory names, converting between a bare name, its 16-character padded
 * form, the numbered list entry built from it and the raw bytes read from the unit.
 */
#include "link/memory_names.h"

#include "app/state.h"

namespace {
constexpr unsigned char LowestNameCode = 32;
constexpr unsigned char HighestNameCode = 127;
constexpr std::size_t ListNameStart = 4;
}  // namespace

int16_t IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > static_cast<std::size_t>(MemoryNameChars))
        return False;
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        if (code < LowestNameCode || code > HighestNameCode)
            return False;
    }
    return True;
}

std::string PaddedMemoryName(std::string name)
{
    if (name.size() < static_cast<std::size_t>(MemoryNameChars))
        name.append(MemoryNameChars - name.size(), ' ');
    return name;
}

std::string MemoryListEntry(int k, const std::string& name)
{
    // Positions are 1-based and get a leading zero below 10: k = 8 gives "09: " and k = 29 gives
    // "30: ".
    const int position = k + 1;
    std::string entry = position < 10 ? "0" : "";
    entry += std::to_string(position);
    entry += ": ";
    entry += name;
    return entry;
}

std::string NameOfListEntry(const std::string& entry)
{
    // An entry of four characters or fewer has no name part and gives an empty string.
    return entry.size() > ListNameStart ? entry.substr(ListNameStart) : std::string();
}

std::string NameFromBytes(std::span<const uint8_t> bytes)
{
    std::string name;
    for (const uint8_t b : bytes)
        name += static_cast<char>(b);
    return name;
}

std::string CaptionForMemory(const std::string& memoryName)
{
    return " Tarvo RTA - Nombre de la memoria cargada: " + memoryName;
}
