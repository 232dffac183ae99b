// Preset lists: the entries shown for their slots and the list files (sizes, what a saved list
// holds for slots that cannot be stored, short and missing files).
#include "presets/preset_list.h"

#include "support/temp_folder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds a 48-byte speaker record in which byte i starts as seed plus i (the cast wraps past 255),
// then writes the name over it and sets the valid byte last, so that byte holds exactly valid.
// Different seeds give records whose bytes outside the name and valid byte differ, which lets the
// copy test see that those bytes are kept.
SpeakerPresetRecord Speaker(const std::string& name, uint8_t valid, uint8_t seed = 7)
{
    SpeakerPresetRecord record;
    for (int i = 0; i < 48; ++i) record.Bytes[i] = static_cast<uint8_t>(seed + i);
    SetSpeakerPresetName(record, name);
    record.Bytes[SpkValid] = valid;
    return record;
}

// Same as Speaker for the 32-byte amp record: fill with seed plus index, write the name, then set
// AmpValid last.
AmpPresetRecord Amp(const std::string& name, uint8_t valid, uint8_t seed = 3)
{
    AmpPresetRecord record;
    for (int i = 0; i < 32; ++i) record.Bytes[i] = static_cast<uint8_t>(seed + i);
    SetAmpPresetName(record, name);
    record.Bytes[AmpValid] = valid;
    return record;
}

// An entry is the slot number, " - ", then the 15-byte stored name when the valid byte is exactly
// 1, or the word empty for any other valid byte.
TEST(PresetListEntry, ShowsTheNameOfPresentSlotsAndEmptyOtherwise)
{
    struct Case {
        int number;
        uint8_t valid;
        std::string expected;
    };
    // Valid 1 shows the name and valid 0, 2 and 255 all show empty; the non-ASCII byte in the name
    // passes into the entry unchanged, for speaker and amp records alike.
    const Case cases[] = {{1, 1, "1 - Mid \xE9t    12345"}, {200, 0, "200 - empty"}, {201, 2, "201 - empty"},
                          {220, 255, "220 - empty"}, {17, 1, "17 - Mid \xE9t    12345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(PresetListEntry(c.number, Speaker("Mid \xE9t    12345", c.valid)), c.expected);
        EXPECT_EQ(PresetListEntry(c.number, Amp("Mid \xE9t    12345", c.valid)), c.expected);
    }
    // "Top" is stored blank-padded to 15 bytes and the entry keeps all twelve trailing blanks.
    EXPECT_EQ(PresetListEntry(5, Speaker("Top", 1)), "5 - Top            ") << "trailing blanks kept";
}

// The file size is the slot count times the record size: 200 × 48 = 9600 and 20 × 48 = 960 for
// speakers, 200 × 32 = 6400 and 20 × 32 = 640 for amps, whatever the ticks say.
TEST(PresetListFile, ASavedListHasItsFullSizeWhateverTheTicks)
{
    TempFolder folder("preset-list");
    std::vector<SpeakerPresetRecord> speakers(200, Speaker("S", 1));
    std::vector<AmpPresetRecord> amps(200, Amp("A", 1));
    struct Case {
        const char* name;
        int slots;
        bool speaker;
        std::vector<bool> ticks;
        uintmax_t size;
    };
    // Tick vectors may be full, all false, empty or shorter than the list (three ticks for 20
    // slots); none of these changes the size.
    const Case cases[] = {{"all.spf", 200, true, std::vector<bool>(200, true), 9600},
                          {"none.spf", 200, true, std::vector<bool>(200, false), 9600},
                          {"noticks.spf", 200, true, {}, 9600},
                          {"some.usp", 20, true, {true, false, true}, 960},
                          {"all.paf", 200, false, std::vector<bool>(200, true), 6400},
                          {"none.paf", 200, false, {}, 6400},
                          {"some.upa", 20, false, std::vector<bool>(20, false), 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        if (c.speaker) {
            // first(c.slots) takes the leading 20 or 200 records; the list copy with unstorable
            // slots emptied is what gets written, not the working vector.
            const auto copy = ListFileCopy(std::span<const SpeakerPresetRecord>(speakers).first(c.slots), c.ticks);
            ASSERT_TRUE(WriteListFile(path, std::span<const SpeakerPresetRecord>(copy)));
        } else {
            const auto copy = ListFileCopy(std::span<const AmpPresetRecord>(amps).first(c.slots), c.ticks);
            ASSERT_TRUE(WriteListFile(path, std::span<const AmpPresetRecord>(copy)));
        }
        // Only the size is checked here; what the emptied slots hold is the next test's concern.
        EXPECT_EQ(fs::file_size(path), c.size);
    }
}

// Only ticked present slots are written as they are; every other slot is written empty ("Vacia"
// and ten blanks, valid byte 0, its other bytes kept), while the working list keeps its records.
TEST(PresetListFile, TheWrittenCopyMarksUnstorableSlotsEmptyAndLeavesTheWorkingListAlone)
{
    // Seeds 10 to 40 keep the four records apart; slot 1 is unticked, slot 2 has valid 0 and slot
    // 3 has valid 2, so each reaches empty by a different rule.
    const std::vector<SpeakerPresetRecord> working = {Speaker("Ticked", 1, 10), Speaker("Unticked", 1, 20),
                                                      Speaker("Invalid", 0, 30), Speaker("Two", 2, 40)};
    // A copy taken before the call lets the test prove ListFileCopy does not write back into the
    // list it was given.
    const auto before = working;
    const auto copy = ListFileCopy(std::span<const SpeakerPresetRecord>(working), {true, false, true, true});

    EXPECT_EQ(working, before);
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[0], working[0]);
    // Each of slots 1 to 3 must come out empty: valid byte 0 and the empty name text.
    for (int n = 1; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(copy[n].Bytes[SpkValid], 0);
        EXPECT_EQ(PresetName(copy[n]), "Vacia          ");
        // Bytes from SpkName through SpkValid are skipped; every other byte must still equal the
        // working record's byte, so the emptying replaces only the name and the valid byte.
        for (int i = 0; i < 48; ++i)
            if (i < SpkName || i > SpkValid) {
                EXPECT_EQ(copy[n].Bytes[i], working[n].Bytes[i]) << i;
            }
    }

    const std::vector<AmpPresetRecord> amps = {Amp("Level", 1, 50), Amp("Off", 1, 60)};
    // One tick for two amps: the second slot has no tick at all and is treated as unticked, so it
    // is written empty.
    const auto ampCopy = ListFileCopy(std::span<const AmpPresetRecord>(amps), {true});
    EXPECT_EQ(ampCopy[0], amps[0]);
    EXPECT_EQ(ampCopy[1].Bytes[AmpValid], 0);
    EXPECT_EQ(PresetName(ampCopy[1]), "Vacia          ");
    // The emptied amp keeps its level byte; 60 is seed 60 plus index 0.
    EXPECT_EQ(ampCopy[1].Bytes[AmpLevel], 60);
    // Byte 20 lies past the valid byte (16) and is also kept, so it still holds 60 + 20.
    EXPECT_EQ(ampCopy[1].Bytes[20], amps[1].Bytes[20]);
}

// Twenty amp records make 640 bytes; writing them over a 700-byte file replaces only those bytes
// and does not truncate, so the last 60 bytes stay 0xEE.
TEST(PresetListFile, WritingOverALongerFileKeepsItsTail)
{
    TempFolder folder("preset-list");
    const std::string path = folder.File("long.upa");
    WriteBytes(path, std::vector<uint8_t>(700, 0xEE));
    const std::vector<AmpPresetRecord> list(20, Amp("A", 1));
    ASSERT_TRUE(WriteListFile(path, std::span<const AmpPresetRecord>(list)));
    const auto bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 700u);
    EXPECT_EQ(bytes[0], list[0].Bytes[0]);
    // Byte 639 = 20 × 32 − 1 is the last byte of the last record; byte 640 is the first byte of
    // the old tail.
    EXPECT_EQ(bytes[639], list[19].Bytes[31]);
    EXPECT_EQ(bytes[640], 0xEE);
}

TEST(PresetListFile, ReadingTakesTheListAndDeletesShortFiles)
{
    TempFolder folder("preset-list");
    const std::vector<SpeakerPresetRecord> untouched(20, Speaker("Old", 1));

    // Missing: nothing created, nothing changed.
    std::vector<SpeakerPresetRecord> dest = untouched;
    // A missing file returns Missing, no file is created, and dest keeps its "Old" records.
    EXPECT_EQ(ReadListFile(folder.File("none.usp"), dest), ListFileRead::Missing);
    EXPECT_FALSE(fs::exists(folder.File("none.usp")));
    EXPECT_EQ(dest, untouched);

    // 9 bytes: deleted, nothing changed.
    WriteBytes(folder.File("nine.usp"), std::vector<uint8_t>(9, 1));
    // Nine bytes is below the ten-byte minimum: the read returns TooShort, deletes the file and
    // leaves dest as it was.
    EXPECT_EQ(ReadListFile(folder.File("nine.usp"), dest), ListFileRead::TooShort);
    EXPECT_FALSE(fs::exists(folder.File("nine.usp")));
    EXPECT_EQ(dest, untouched);

    // 10 bytes: read; the rest of the list is zeros, that is empty slots.
    WriteBytes(folder.File("ten.usp"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Ten bytes are enough: they land in the first record, and all later bytes come out zero even
    // though dest held "Old" records, so the list is cleared before the file is copied in.
    EXPECT_EQ(ReadListFile(folder.File("ten.usp"), dest), ListFileRead::Read);
    EXPECT_EQ(dest[0].Bytes[9], 10);
    EXPECT_EQ(dest[0].Bytes[10], 0);
    // The last slot equals a value-initialised record, which is what counts as an empty slot here.
    EXPECT_EQ(dest[19], SpeakerPresetRecord{});
    EXPECT_TRUE(fs::exists(folder.File("ten.usp")));

    // A whole list with a tail: the records are taken as written, valid bytes included.
    std::vector<SpeakerPresetRecord> saved = {Speaker("One", 1, 1), Speaker("Two", 0, 2)};
    // resize pads to 20 slots with valid byte 3, and record 1 has valid 0; the read must keep
    // these bytes as written rather than normalise them.
    saved.resize(20, Speaker("Rest", 3, 9));
    ASSERT_TRUE(WriteListFile(folder.File("full.usp"), std::span<const SpeakerPresetRecord>(saved)));
    // Appending "tail" makes the file longer than 20 × 48 bytes; the read takes only the first 960
    // bytes and still reports Read.
    std::ofstream(folder.File("full.usp"), std::ios::binary | std::ios::app) << "tail";
    EXPECT_EQ(ReadListFile(folder.File("full.usp"), dest), ListFileRead::Read);
    EXPECT_EQ(dest, saved);

    // 6400 bytes of value 1 fill all 200 amp slots, so the last slot's valid byte is 1 and the
    // slot counts as present.
    std::vector<AmpPresetRecord> amps(200);
    WriteBytes(folder.File("amp.paf"), std::vector<uint8_t>(6400, 1));
    EXPECT_EQ(ReadListFile(folder.File("amp.paf"), amps), ListFileRead::Read);
    EXPECT_TRUE(IsPresent(amps[199]));
}

}  // namespace
