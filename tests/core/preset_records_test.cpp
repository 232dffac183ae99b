// Preset records captured from an output, the name rule, and the one-record preset files.
#include "presets/preset_capture.h"
#include "presets/preset_files.h"
#include "presets/preset_record.h"

#include "app/factory.h"
#include "app/image.h"
#include "support/preset_bytes.h"
#include "support/temp_folder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Copies DefaultParamBlock into a zero-initialised block; any bytes past the copied range stay
// zero.
ParamBlock FactoryBlock()
{
    ParamBlock block{};
    std::copy(DefaultParamBlock.begin(), DefaultParamBlock.end(), block.begin());
    return block;
}

// Turns a record's array into a vector so it can be compared with helpers such as
// FactorySpeakerFile that return vectors.
template <std::size_t N>
std::vector<uint8_t> Bytes(const std::array<uint8_t, N>& bytes) { return {bytes.begin(), bytes.end()}; }

// A name is cut to its first 15 bytes or padded with blanks to 15; leading blanks and non-ASCII
// bytes are stored as they are.
TEST(PresetName, IsCutOrBlankPaddedToFifteenBytes)
{
    const struct {
        std::string name;
        std::string stored;
    } cases[] = {
        {"", std::string(15, ' ')},
        {"Top", "Top            "},
        {"Exactly15chars!", "Exactly15chars!"},
        {"A name much longer than fifteen", "A name much lon"},
        {" lead", " lead          "},
        {"Ca\xF1\xF3n 12\"", "Ca\xF1\xF3n 12\"      "},  // Windows-1252 bytes kept as they are
    };
    for (const auto& c : cases) {
        SpeakerPresetRecord speaker;
        // The 0xEE fill exposes any stray write: the speaker name takes bytes 29 to 43, so bytes
        // 28 and 44 must survive, and the amp name takes bytes 1 to 15, so bytes 0 and 16 must
        // survive.
        speaker.Bytes.fill(0xEE);
        SetSpeakerPresetName(speaker, c.name);
        EXPECT_EQ(PresetName(speaker), c.stored) << c.name;
        EXPECT_EQ(speaker.Bytes[28], 0xEE) << "byte before the name";
        EXPECT_EQ(speaker.Bytes[44], 0xEE) << "byte after the name";

        AmpPresetRecord amp;
        amp.Bytes.fill(0xEE);
        SetAmpPresetName(amp, c.name);
        EXPECT_EQ(PresetName(amp), c.stored) << c.name;
        EXPECT_EQ(amp.Bytes[0], 0xEE);
        EXPECT_EQ(amp.Bytes[16], 0xEE);
    }
}

// The valid byte sits right after the name, at 44 for speakers and 16 for amps, and only the value
// 1 counts as present.
TEST(PresetPresence, OnlyValidByteOneIsPresent)
{
    for (const int valid : {0, 1, 2, 255}) {
        SpeakerPresetRecord speaker;
        speaker.Bytes[44] = static_cast<uint8_t>(valid);
        AmpPresetRecord amp;
        amp.Bytes[16] = static_cast<uint8_t>(valid);
        EXPECT_EQ(IsPresent(speaker), valid == 1) << valid;
        EXPECT_EQ(IsPresent(amp), valid == 1) << valid;
    }
    // The empty name is "Vacia" blank-padded to the same 15 bytes as any stored name.
    EXPECT_EQ(EmptyPresetNameText(), "Vacia          ");
}

// Outputs run from channel 2 to channel 7, and the factory block gives the same record bytes on
// each; includeLevel shows up as 64 in the expected file, which is the flag bit the flags test
// adds.
TEST(SpeakerCapture, FactoryOutputGivesTheKnownBytesOnEveryOutput)
{
    const ParamBlock block = FactoryBlock();
    for (int channel = 2; channel <= 7; ++channel) {
        for (const bool includeLevel : {false, true}) {
            SpeakerPresetRecord record = CaptureSpeakerRecord(block, channel);
            // Capture fills the settings bytes and Complete adds the name and the include-level
            // flag, so both calls are needed before a record matches a file.
            CompleteSpeakerRecord(record, "Main", includeLevel);
            EXPECT_EQ(Bytes(record.Bytes), FactorySpeakerFile("Main", includeLevel ? 64 : 0))
                << "channel " << channel << " include level " << includeLevel;
        }
    }
}

// Output blocks are 40 bytes wide and start at 184 for channel 2, so channel c starts at 184 + 40
// × (c − 2); Out4 (channel 5) starts at 304.
TEST(SpeakerCapture, TakesEachFieldFromItsOwnOutput)
{
    ParamBlock block = FactoryBlock();
    const int channel = 5;  // Out4
    const int b = 184 + 40 * 3;
    // Each byte b+i gets 100 + i, so every captured value minus 100 names the offset it came from.
    for (int i = 1; i <= 30; ++i)  // crossover .. limiter, each byte its own value
        block[b + i] = static_cast<uint8_t>(100 + i);
    block[b + 22] = 0;  // no section bypassed
    block[b + 27] = 0;  // limiter not bypassed
    SpeakerPresetRecord record = CaptureSpeakerRecord(block, channel);

    // Record bytes 0–14 come from b+7..b+21, byte 15 is the flags byte, 16–21 come from b+1..b+6,
    // 22 from b+26, 23–25 from b+23..b+25 and 26–28 from b+28..b+30; b+22 and b+27 only feed the
    // flags.
    const std::vector<uint8_t> expected = {
        107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121,  // sections
        0,                                                                            // flags
        101, 102, 103, 104, 105, 106,                                                 // filters
        126,                                                                          // level
        123, 124, 125,                                                                // delay
        128, 129, 130};                                                               // limiter
    EXPECT_EQ(std::vector<uint8_t>(record.Bytes.begin(), record.Bytes.begin() + 29), expected);
    // Before completion the remaining 19 bytes, name and valid byte included, are all zero.
    EXPECT_EQ(std::vector<uint8_t>(record.Bytes.begin() + 29, record.Bytes.end()), std::vector<uint8_t>(19, 0));
}

TEST(SpeakerCapture, FlagsByteFollowsBypassAndPolarity)
{
    const int channel = 3;  // Out2
    const int b = 184 + 40;
    // Flag bits: 1, 2 and 4 are the low three bits of the section bypass byte; 8 is this channel's
    // bit in byte 458; 16 is set by any non-zero limiter bypass; 32 is this channel's bit in byte
    // 457; 64 is includeLevel. For example, bypass 0b010 with both channel bits set gives 2 + 8 +
    // 32 = 42.
    const struct {
        uint8_t peqBypass, limiterBypass, eqBypassBits, polarityBits;
        bool includeLevel;
        uint8_t flags;
    } cases[] = {
        {0, 0, 0, 0, false, 0},
        {0b010, 0, 1 << channel, 1 << channel, false, 2 + 8 + 32},
        {0b010, 0, 1 << channel, 1 << channel, true, 2 + 8 + 32 + 64},
        {0, 0, 0, 1 << channel, true, 32 + 64},
        {0b111, 1, 0, 0, false, 1 + 2 + 4 + 16},
        {0b101, 0, 0, 0, false, 1 + 4},
        {0, 2, 0, 0, false, 16},                               // any non-zero bypass byte
        {0, 0, uint8_t(~(1 << channel)), uint8_t(~(1 << channel)), false, 0},  // other channels' bits
        {0xF8, 0, 0, 0, false, 0},                             // bits past the three sections
    };
    for (const auto& c : cases) {
        ParamBlock block = FactoryBlock();
        block[b + 22] = c.peqBypass;
        block[b + 27] = c.limiterBypass;
        // Bytes 458 and 457 are masks shared by all channels with one bit per channel number, so
        // channel 3 reads bit 1 << 3 and ignores the bits of the other channels.
        block[458] = c.eqBypassBits;
        block[457] = c.polarityBits;
        SpeakerPresetRecord record = CaptureSpeakerRecord(block, channel);
        CompleteSpeakerRecord(record, "x", c.includeLevel);
        EXPECT_EQ(record.Bytes[15], c.flags) << int(c.peqBypass) << " " << int(c.limiterBypass) << " "
                                             << int(c.eqBypassBits) << " " << int(c.polarityBits);
    }
}

TEST(SpeakerCapture, SecondCompletionSetsIncludeLevelAfresh)
{
    ParamBlock block = FactoryBlock();
    block[457] = 1 << 2;  // Out1 inverted
    SpeakerPresetRecord record = CaptureSpeakerRecord(block, 2);
    CompleteSpeakerRecord(record, "first", true);
    CompleteSpeakerRecord(record, "second", false);
    // The second completion rebuilds the flags: 32 stays because Out1 (channel 2, bit 1 << 2) is
    // inverted, and the 64 from the first completion is gone.
    EXPECT_EQ(record.Bytes[15], 32);
    EXPECT_EQ(PresetName(record), "second         ");
}

// An amp record is 32 bytes: the output level from b+26 at byte 0, the 15-byte name (blanks for an
// empty name), valid byte 1, then 15 zero bytes.
TEST(AmpCapture, TakesTheOutputLevelOnly)
{
    ParamBlock block = FactoryBlock();
    block[184 + 40 * 5 + 26] = 97;  // Out6
    AmpPresetRecord record = CaptureAmpRecord(block, 7);
    CompleteAmpRecord(record, "");
    std::vector<uint8_t> expected = {97};
    expected.insert(expected.end(), 15, ' ');
    expected.push_back(1);
    expected.insert(expected.end(), 15, 0);
    EXPECT_EQ(Bytes(record.Bytes), expected);
    // The factory level of Out1 is 120.
    EXPECT_EQ(CaptureAmpRecord(FactoryBlock(), 2).Bytes[0], 120);
}

// Each test gets a fresh TempFolder, so file names can be reused from test to test.
class PresetFiles : public ::testing::Test {
protected:
    TempFolder folder{"preset-files"};
};

// A new file holds exactly the record; over an existing file only the record's leading bytes are
// replaced and the file keeps its length.
TEST_F(PresetFiles, WriteCreatesOrOverwritesOnlyTheRecordBytes)
{
    SpeakerPresetRecord speaker = CaptureSpeakerRecord(FactoryBlock(), 4);
    CompleteSpeakerRecord(speaker, "Sub1", false);
    const std::string fresh = folder.File("new.fsp");
    ASSERT_TRUE(WriteSpeakerPresetFile(fresh, speaker));
    EXPECT_EQ(FileBytes(fresh), FactorySpeakerFile("Sub1", 0));

    std::vector<uint8_t> old(9600);
    // The pattern i × 13 + 5 gives each position a recognisable byte, so the test can see where
    // the overwrite stops.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<uint8_t>(i * 13 + 5);
    const std::string longer = folder.File("long.fsp");
    WriteBytes(longer, old);
    ASSERT_TRUE(WriteSpeakerPresetFile(longer, speaker));
    std::vector<uint8_t> expected = FactorySpeakerFile("Sub1", 0);
    // Only the first 48 bytes change; bytes 48 to 9599 of the old file follow unchanged.
    expected.insert(expected.end(), old.begin() + 48, old.end());
    EXPECT_EQ(FileBytes(longer), expected);

    AmpPresetRecord amp = CaptureAmpRecord(FactoryBlock(), 2);
    CompleteAmpRecord(amp, "Rack");
    const std::string ampLonger = folder.File("long.fpa");
    WriteBytes(ampLonger, old);
    ASSERT_TRUE(WriteAmpPresetFile(ampLonger, amp));
    const auto written = FileBytes(ampLonger);
    ASSERT_EQ(written.size(), 9600u);
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 32), Bytes(amp.Bytes));
    // The amp write replaces just 32 bytes and leaves the rest of the 9600-byte file alone.
    EXPECT_EQ(std::vector<uint8_t>(written.begin() + 32, written.end()), std::vector<uint8_t>(old.begin() + 32, old.end()));
}

// A write into a folder that does not exist fails and does not create the folder.
TEST_F(PresetFiles, WriteToAMissingFolderFails)
{
    SpeakerPresetRecord speaker;
    EXPECT_FALSE(WriteSpeakerPresetFile(folder.File("SpeakerPreset/x.fsp"), speaker));
    EXPECT_FALSE(WriteAmpPresetFile(folder.File("PowerAmpPreset/x.fpa"), AmpPresetRecord{}));
    EXPECT_FALSE(fs::exists(folder.File("SpeakerPreset")));
}

// Files of 0 or 9 bytes are TooShort and deleted; from 10 bytes up the record is read, bytes past
// the end of the file stay zero, and bytes past the record size are ignored.
TEST_F(PresetFiles, ReadTakesTheRecordAsItStandsAndDeletesShortFiles)
{
    std::vector<uint8_t> stored(48);
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = static_cast<uint8_t>(200 + i);
    stored[44] = 7;  // not a valid marker of 1: taken unchanged all the same

    const struct {
        std::size_t length;
        bool taken;
    } cases[] = {{0, false}, {9, false}, {10, true}, {31, true}, {48, true}, {100, true}};
    for (const auto& c : cases) {
        std::vector<uint8_t> file(c.length);
        // The first 48 bytes come from stored and any further bytes are 1, so a read that took
        // extra bytes would show up.
        for (std::size_t i = 0; i < c.length; ++i) file[i] = i < stored.size() ? stored[i] : 1;

        const std::string speakerPath = folder.File("s.fsp");
        WriteBytes(speakerPath, file);
        // The record starts zeroed, so the expected zeros mark the bytes the file does not reach;
        // a 31-byte file leaves amp byte 31 at zero.
        SpeakerPresetRecord speaker{};
        const auto speakerRead = ReadSpeakerPresetFile(speakerPath, speaker);
        ASSERT_EQ(speakerRead, c.taken ? PresetFileRead::Read : PresetFileRead::TooShort) << c.length;
        EXPECT_EQ(fs::exists(speakerPath), c.taken) << c.length;
        if (c.taken) {
            for (std::size_t i = 0; i < 48; ++i)
                EXPECT_EQ(speaker.Bytes[i], i < c.length ? stored[i] : 0) << c.length << " byte " << i;
        }

        const std::string ampPath = folder.File("a.fpa");
        WriteBytes(ampPath, file);
        AmpPresetRecord amp{};
        const auto ampRead = ReadAmpPresetFile(ampPath, amp);
        ASSERT_EQ(ampRead, c.taken ? PresetFileRead::Read : PresetFileRead::TooShort) << c.length;
        EXPECT_EQ(fs::exists(ampPath), c.taken) << c.length;
        if (c.taken) {
            for (std::size_t i = 0; i < 32; ++i)
                EXPECT_EQ(amp.Bytes[i], i < c.length ? stored[i] : 0) << c.length << " byte " << i;
        }
        // For files of 48 bytes or more, both reads must leave the file byte for byte as written.
        if (c.length >= 48) {
            EXPECT_EQ(FileBytes(speakerPath), file) << "a read changes nothing";
        }
    }
}

// A missing file returns Missing, the speaker record keeps its bytes of 5, and neither read
// creates a file in the folder.
TEST_F(PresetFiles, AVanishedFileGivesNothingAndLeavesNothing)
{
    SpeakerPresetRecord speaker{};
    speaker.Bytes.fill(5);
    EXPECT_EQ(ReadSpeakerPresetFile(folder.File("gone.fsp"), speaker), PresetFileRead::Missing);
    EXPECT_EQ(speaker.Bytes[0], 5);
    AmpPresetRecord amp{};
    EXPECT_EQ(ReadAmpPresetFile(folder.File("gone.fpa"), amp), PresetFileRead::Missing);
    // The folder stays empty after both reads.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// Reading a preset file only reads it, so that a read-only file can be put into a list. The tests
// run as root, whom no file refuses writing, so the file is watched for how it was opened: closing
// a file that was open for writing is told apart from closing one open for reading only.
TEST_F(PresetFiles, ReadingOpensTheFileForReadingOnly)
{
    // The watch reports IN_CLOSE_WRITE when a descriptor opened for writing is closed and
    // IN_CLOSE_NOWRITE when a read-only one is closed.
    for (const char* name : {"r.fsp", "r.fpa"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.File(name);
        WriteBytes(path, std::vector<uint8_t>(48, 3));
        // Non-blocking, so the later read returns the events already queued instead of waiting for
        // more.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, path.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE), 0);

        SpeakerPresetRecord speaker{};
        AmpPresetRecord amp{};
        // The extension picks which reader to call.
        const bool isSpeaker = std::string(name).ends_with(".fsp");
        EXPECT_EQ(isSpeaker ? ReadSpeakerPresetFile(path, speaker) : ReadAmpPresetFile(path, amp),
                  PresetFileRead::Read);
        EXPECT_EQ(isSpeaker ? speaker.Bytes[0] : amp.Bytes[0], 3);

        // inotify events have variable length, a fixed header plus len name bytes, so the buffer
        // is aligned for the header and walked event by event.
        alignas(inotify_event) char events[4096];
        const ssize_t got = ::read(watch, events, sizeof events);
        ::close(watch);
        ASSERT_GT(got, 0) << "the file was not opened";
        uint32_t closes = 0;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // The masks are ORed together so that one write-mode close anywhere in the batch is
            // caught.
            closes |= event->mask;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        EXPECT_TRUE(closes & IN_CLOSE_NOWRITE);
        // Reading the file must never open it for writing.
        EXPECT_FALSE(closes & IN_CLOSE_WRITE) << "opened for writing";
    }
}

}  // namespace
