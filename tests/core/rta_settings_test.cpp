// The analyser's settings record and "RtaPar.ini", the two live-analyser presets and the band
// rules that keep the correction range three bands wide within the 28 bands.
#include "analyser/rta_settings.h"

#include "support/temp_folder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

RtaSettingsRecord SlowDefault()
{
    RtaSettingsRecord record;
    SetPresetCodes(record, AnalyserPreset::Slow);
    return record;
}

TEST(RtaSettingsRecord, TwelveLittleEndianFieldsInTheirOrder)
{
    RtaSettingsRecord record;
    record.CyclesIndex = 8;
    record.Mode = 1;
    record.Averaging = 7;
    record.Precision = 2;
    record.LowestBand = 3;
    record.HighestBand = 27;
    record.Measures = {1, 3, 7};
    record.SampleSize = {5, -1, 0x1234};
    const std::array<uint8_t, 24> expected = {8, 0, 1, 0, 7, 0, 2, 0, 3, 0, 27, 0,
                                              1, 0, 3, 0, 7, 0, 5, 0, 0xFF, 0xFF, 0x34, 0x12};
    EXPECT_EQ(RtaSettingsToBytes(record), expected);
    EXPECT_EQ(RtaSettingsFromBytes(expected.data(), expected.size()), record);
}

std::vector<uint8_t> RecordBytes(std::initializer_list<int16_t> fields)
{
    std::vector<uint8_t> bytes;
    for (const int16_t f : fields) {
        bytes.push_back(uint8_t(uint16_t(f) & 0xFF));
        bytes.push_back(uint8_t(uint16_t(f) >> 8));
    }
    return bytes;
}

RtaSettingsRecord Record(std::initializer_list<int16_t> fields)
{
    const auto bytes = RecordBytes(fields);
    return RtaSettingsFromBytes(bytes.data(), bytes.size());
}

// A missing file reads as an empty one: every field 0 but the highest band, which the band rules
// put three bands above the lowest; the file is written with that record at once.
TEST(RtaSettingsFile, MissingFileIsCreatedWithTheDefaults)
{
    TempFolder folder;
    const std::string path = folder.File("RtaPar.ini");
    EXPECT_EQ(ReadRtaSettingsFile(path), Record({0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(FileBytes(path), RecordBytes({0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}));
}

TEST(RtaSettingsFile, ShortFileLeavesTheLaterFieldsZero)
{
    TempFolder folder;
    const std::string path = folder.File("RtaPar.ini");
    WriteBytes(path, {4, 0, 1, 0, 3});  // cycles 4, mode 1, half of the averaging
    RtaSettingsRecord expected;
    expected.CyclesIndex = 4;
    expected.Mode = 1;
    expected.Averaging = 3;
    expected.HighestBand = 3;
    EXPECT_EQ(ReadRtaSettingsFile(path), expected);
}

// A field outside its values reads as a missing file gives it (0); a band range narrower than
// three bands, or upside down, is then put right as a pick of its highest band is: highest :=
// lowest + 3, and where that passes the last band (27) the lowest moves down to 24. The file is
// written back with what was read, its tail kept; a sound file is left as it is.
TEST(RtaSettingsFile, DamagedFieldsReadAsDefaultsAndTheFileIsWrittenSound)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<uint8_t> read;  // also the file's first 24 bytes after
    };
    const std::vector<uint8_t> tail = {0xAA, 0xBB};
    auto withTail = [&tail](std::vector<uint8_t> bytes) {
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    const Case cases[] = {
        {"every field beyond its values", RecordBytes({100, 5, -3, 7, 40, -5, 9, 2, -1, 6, -1, 0x7FFF}),
         RecordBytes({0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0})},
        {"each field one past its last value", RecordBytes({9, 2, 8, 3, 28, 28, 8, 4, 2, 6, 6, 6}),
         RecordBytes({0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0})},
        {"each field one below its first value", RecordBytes({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}),
         RecordBytes({0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0})},
        {"each field at its last value", RecordBytes({8, 1, 7, 2, 24, 27, 7, 3, 1, 5, 5, 5}),
         RecordBytes({8, 1, 7, 2, 24, 27, 7, 3, 1, 5, 5, 5})},
        {"an upside-down range", RecordBytes({3, 0, 5, 2, 20, 10, 1, 0, 0, 5, 4, 2}),
         RecordBytes({3, 0, 5, 2, 20, 23, 1, 0, 0, 5, 4, 2})},
        {"a range two bands wide", RecordBytes({3, 0, 5, 2, 14, 16, 1, 0, 0, 5, 4, 2}),
         RecordBytes({3, 0, 5, 2, 14, 17, 1, 0, 0, 5, 4, 2})},
        {"a narrow range at the top", RecordBytes({3, 0, 5, 2, 26, 27, 1, 0, 0, 5, 4, 2}),
         RecordBytes({3, 0, 5, 2, 24, 27, 1, 0, 0, 5, 4, 2})},
        {"a highest band beyond the bands", RecordBytes({3, 0, 5, 2, 5, 30, 1, 0, 0, 5, 4, 2}),
         RecordBytes({3, 0, 5, 2, 5, 8, 1, 0, 0, 5, 4, 2})},
        {"a lowest band beyond the bands", RecordBytes({3, 0, 5, 2, 28, 20, 1, 0, 0, 5, 4, 2}),
         RecordBytes({3, 0, 5, 2, 0, 20, 1, 0, 0, 5, 4, 2})},
        {"measures codes that are no count of measures", RecordBytes({3, 0, 5, 2, 4, 20, 2, 4, 5, 5, 4, 2}),
         RecordBytes({3, 0, 5, 2, 4, 20, 0, 0, 0, 5, 4, 2})},
        {"a short file whose range ends in the missing fields", RecordBytes({4, 1, 3, 1, 10}),
         RecordBytes({4, 1, 3, 1, 10, 13, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.File("RtaPar.ini");
        const bool whole = c.file.size() == RtaSettingsBytes;
        WriteBytes(path, whole ? withTail(c.file) : c.file);

        const auto read = RtaSettingsToBytes(ReadRtaSettingsFile(path));
        EXPECT_EQ(std::vector<uint8_t>(read.begin(), read.end()), c.read);
        EXPECT_EQ(FileBytes(path), whole ? withTail(c.read) : c.read);
    }
}

TEST(RtaSettingsFile, WritingKeepsALongerFilesTail)
{
    TempFolder folder;
    const std::string path = folder.File("RtaPar.ini");
    WriteBytes(path, std::vector<uint8_t>(30, 0xAA));
    ASSERT_TRUE(WriteRtaSettingsFile(path, SlowDefault()));
    const auto bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 30u);
    const auto record = RtaSettingsToBytes(SlowDefault());
    EXPECT_TRUE(std::equal(record.begin(), record.end(), bytes.begin()));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 24, bytes.end()), std::vector<uint8_t>(6, 0xAA));

    const std::string fresh = folder.File("new.ini");
    ASSERT_TRUE(WriteRtaSettingsFile(fresh, SlowDefault()));
    EXPECT_EQ(FileBytes(fresh).size(), 24u);
    EXPECT_FALSE(WriteRtaSettingsFile(folder.File("missing/RtaPar.ini"), SlowDefault()));
}

TEST(AnalyserPresets, CodesAndSetupBytes)
{
    struct Case {
        int comboIndex;
        CommandParams sent;
    };
    const Case cases[] = {{0, {0, 0, 1, 5, 0, 4, 0, 2}},
                          {1, {0, 0, 0, 4, 0, 2, 0, 0}},
                          {5, {0, 0, 0, 4, 0, 2, 0, 0}}};  // anything but 0 is "Fast"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comboIndex);
        RtaSettingsRecord record;
        record.Measures = {7, 7, 7};
        record.SampleSize = {3, 3, 3};
        SetPresetCodes(record, AnalyserPresetOfIndex(c.comboIndex));
        EXPECT_EQ(AnalyserSetupParams(record), c.sent);
    }
}

TEST(AnalyserPresets, MeasuresItemsAndCodes)
{
    const int16_t codes[] = {0, 1, 3, 7};
    for (int item = 0; item < 4; ++item) {
        EXPECT_EQ(MeasuresCodeOfItem(item), codes[item]);
        EXPECT_EQ(MeasuresItemOfCode(codes[item]), item);
    }
}

TEST(BandRules, RangeStaysThreeBandsWideWithinTheBands)
{
    struct Case {
        const char* what;
        bool lowestPicked;
        int picked;
        int other;  // the highest band when the lowest is picked, else the lowest
        BandRange result;
    };
    const Case cases[] = {
        {"lowest too close moves down", true, 14, 16, {13, 16}},
        {"lowest far enough stays", true, 5, 20, {5, 20}},
        {"lowest exactly three below stays", true, 13, 16, {13, 16}},
        {"highest too close moves up", false, 10, 8, {8, 11}},
        {"highest far enough stays", false, 20, 5, {5, 20}},
        {"lowest of an all-zero record holds at 0, highest moves out", true, 5, 0, {0, 3}},
        {"lowest with the highest at 2", true, 1, 2, {0, 3}},
        {"highest above a lowest of 25 holds at 27, lowest moves in", false, 26, 25, {24, 27}},
        {"highest from a file's lowest of 30", false, 27, 30, {24, 27}},
        {"lowest picked near the top", true, 27, 27, {24, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BandRange range = c.lowestPicked ? RuleLowestBand(c.picked, c.other) : RuleHighestBand(c.picked, c.other);
        EXPECT_EQ(range, c.result);
        EXPECT_GE(range.Lowest, 0);
        EXPECT_LE(range.Highest, 27);
        EXPECT_GE(range.Highest - range.Lowest, 3);
    }
}

}  // namespace
