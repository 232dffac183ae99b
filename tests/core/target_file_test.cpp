// "Target.ini" and the target-curve files (*.trg): layout, in-place rewriting, short files.
#include "analyser/target_file.h"

#include "support/temp_folder.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Builds the double from eight bytes in little-endian order; bytes.at throws if fewer than eight
// remain, which aborts the test instead of reading past the end.
double DoubleAt(const std::vector<uint8_t>& bytes, std::size_t at)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(bytes.at(at + i)) << (8 * i);
    return std::bit_cast<double>(bits);
}

// Levels step by 0.25 dB plus 0, 0.125 or 0.25 by band, so band 1 is -3.625, and no two
// neighbouring records hold the same value.
TargetLevels Sloped()
{
    TargetLevels curve{};
    for (int k = 0; k < TargetBandCount; ++k) curve[k] = -4 + k * 0.25 + (k % 3) * 0.125;
    return curve;
}

TEST(TargetCurveFile, NewFileHoldsOneDoublePerRecordAndEndsAfterTheLast)
{
    TempFolder folder;
    const std::string path = folder.File("room.trg");
    ASSERT_TRUE(WriteTargetCurveFile(path, Sloped()));
    const auto bytes = FileBytes(path);
    // Each band takes a 128-byte record with the double in its first 8 bytes; the last record
    // stops after its double, so 27 x 128 + 8 = 3464 bytes.
    ASSERT_EQ(bytes.size(), 3464u);
    for (int k = 0; k < TargetBandCount; ++k) {
        EXPECT_EQ(DoubleAt(bytes, 128 * k), Sloped()[k]) << k;
        if (k < TargetBandCount - 1) {
            for (int i = 8; i < 128; ++i) ASSERT_EQ(bytes[128 * k + i], 0) << k;
        }
    }
    TargetLevels read{};
    ASSERT_TRUE(ReadTargetCurveFile(path, read));
    EXPECT_EQ(read, Sloped());
}

TEST(TargetCurveFile, RewritingKeepsTheFillerAndALongerTail)
{
    TempFolder folder;
    const std::string path = folder.File("old.trg");
    // A 4000-byte file of 0x55 is longer than a fresh one; writing must keep its length and leave
    // the bytes after 3464 untouched.
    WriteBytes(path, std::vector<uint8_t>(4000, 0x55));
    ASSERT_TRUE(WriteTargetCurveFile(path, Sloped()));
    const auto bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 4000u);
    EXPECT_EQ(DoubleAt(bytes, 128 * 27), Sloped()[27]);
    EXPECT_EQ(bytes[3464], 0x55);
}

TEST(TargetCurveFile, RecordsBeyondTheEndReadZeroAndAMissingFileReadsNothing)
{
    TempFolder folder;
    TargetLevels curve = Sloped();
    const std::string empty = folder.File("empty.trg");
    // An empty file is still a successful read, and every band comes back 0 instead of keeping its
    // earlier value.
    WriteBytes(empty, {});
    ASSERT_TRUE(ReadTargetCurveFile(empty, curve));
    EXPECT_EQ(curve, TargetLevels{});

    // Two whole records: bands 0 and 1 read, the rest 0.
    std::vector<uint8_t> two(256, 0);
    const auto bits = std::bit_cast<uint64_t>(2.5);
    for (int i = 0; i < 8; ++i) two[128 + i] = uint8_t(bits >> (8 * i));
    const std::string shortFile = folder.File("short.trg");
    WriteBytes(shortFile, two);
    ASSERT_TRUE(ReadTargetCurveFile(shortFile, curve));
    TargetLevels expected{};
    expected[1] = 2.5;
    EXPECT_EQ(curve, expected);

    curve = Sloped();
    // A missing file reports failure, leaves the passed curve as it was, and must not be created
    // by the read.
    EXPECT_FALSE(ReadTargetCurveFile(folder.File("none.trg"), curve));
    EXPECT_EQ(curve, Sloped());
    EXPECT_FALSE(std::filesystem::exists(folder.File("none.trg")));
}

TEST(TargetIni, WritesTheCurveAtTheStartKeepingALongerTail)
{
    TempFolder folder;
    const std::string path = folder.File("Target.ini");
    ASSERT_TRUE(WriteTargetIni(path, Sloped()));
    auto bytes = FileBytes(path);
    // "Target.ini" packs the 28 doubles with no filler, 28 x 8 = 224 bytes.
    ASSERT_EQ(bytes.size(), 224u);
    for (int k = 0; k < TargetBandCount; ++k) EXPECT_EQ(DoubleAt(bytes, 8 * k), Sloped()[k]);

    WriteBytes(path, std::vector<uint8_t>(300, 0x77));
    ASSERT_TRUE(WriteTargetIni(path, Sloped()));
    bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), 300u);
    EXPECT_EQ(DoubleAt(bytes, 8 * 27), Sloped()[27]);
    EXPECT_EQ(bytes[224], 0x77);

    EXPECT_FALSE(WriteTargetIni(folder.Path(), Sloped())) << "a folder cannot be written as a file";
}

}  // namespace
