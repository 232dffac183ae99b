// Memory names: the check of typed names, padding, list entries and names read from the unit.
#include "link/memory_names.h"

#include "app/state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

// Accepts 1 to 16 characters, each with a code from 32 to 127, so a tab, an embedded NUL or a byte
// above 127 fails; the second check shows the argument comes back unchanged.
TEST(MemoryNames, IsValidNameTakesOneToSixteenCharactersOfCodes32To127)
{
    struct Case {
        std::string name;
        int16_t expected;
    };
    const Case cases[] = {
        {"", False},
        {"A", True},
        {"Sixteen chars ok", True},
        {"Seventeen chars!!", False},
        {" ", True},                       // code 32
        {std::string(1, '\x7F'), True},    // code 127
        {std::string(1, '\x1F'), False},   // code 31
        {"Caf\xE9", False},                // accented letter, code 233
        {"Tab\there", False},
        {std::string("Nul\0x", 5), False},
    };
    for (const Case& c : cases) {
        const std::string before = c.name;
        EXPECT_EQ(IsValidName(c.name), c.expected) << '"' << c.name << '"';
        EXPECT_EQ(c.name, before);
    }
}

// A shorter name is filled with spaces up to 16 characters, and a name of exactly 16 is returned
// as it is.
TEST(MemoryNames, NamesArePaddedToSixteenCharacters)
{
    EXPECT_EQ(PaddedMemoryName("Bar"), "Bar" + std::string(13, ' '));
    EXPECT_EQ(PaddedMemoryName("Exactly16chars!!"), "Exactly16chars!!");
    EXPECT_EQ(PaddedMemoryName(""), std::string(16, ' '));
}

// An entry is a two-digit, one-based position, a colon and a space, then the name. NameOfListEntry
// takes the text from the fifth character on, so the three-character "01:" yields an empty name.
TEST(MemoryNames, ListEntriesShowTwoDigitPositionsAndTheNameFromTheFifthCharacter)
{
    const std::string name = "Concierto       ";
    EXPECT_EQ(MemoryListEntry(0, name), "01: Concierto       ");
    EXPECT_EQ(MemoryListEntry(8, name), "09: Concierto       ");
    EXPECT_EQ(MemoryListEntry(9, name), "10: Concierto       ");
    EXPECT_EQ(MemoryListEntry(29, name), "30: Concierto       ");
    EXPECT_EQ(NameOfListEntry(MemoryListEntry(12, name)), name);
    EXPECT_EQ(NameOfListEntry("01:"), "");
}

// NameFromBytes keeps NUL and bytes above 127 as characters, one per byte, and trims nothing, so
// eight bytes give eight characters.
TEST(MemoryNames, EveryByteReadFromTheUnitBecomesOneCharacter)
{
    const std::array<uint8_t, 8> bytes = {'A', 0, 'B', 0xE9, ' ', 0, 0, 'Z'};
    const std::string name = NameFromBytes(bytes);
    ASSERT_EQ(name.size(), 8u);
    EXPECT_EQ(name[1], '\0');
    EXPECT_EQ(static_cast<uint8_t>(name[3]), 0xE9);
    EXPECT_EQ(name[7], 'Z');
}

// The caption is a fixed prefix followed by the name exactly as given.
TEST(MemoryNames, CaptionNamesTheLoadedMemory)
{
    EXPECT_EQ(CaptionForMemory("Factory Preset"),
              " Tarvo RTA - Nombre de la memoria cargada: Factory Preset");
}
