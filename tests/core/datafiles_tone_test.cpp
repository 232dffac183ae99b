/*
 * Checks ReadToneLevels, which fills the shared ToneLevel array from EqTone.ini in AppFolder.
 * Values are stored as 16-bit signed little-endian words, band 0 first, and are clamped to 0..40
 * when read. A short file leaves zeros for the bands it lacks, and a missing file is created
 * empty. Each test gets a fresh temporary folder, and SetUp fills the array with 99 so that values
 * a read fails to set are noticed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "analyser/tone_level.h"
#include "app/state.h"

namespace fs = std::filesystem;

namespace {

class ToneLevels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        char name[] = "/tmp/tone_level_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        AppFolder = folder.string();
        ToneLevel.fill(99);  // stale values: the reader must leave zeros, not these
    }

    void TearDown() override
    {
        fs::remove_all(folder);
        ToneLevel.fill(0);
        ResetSharedState();
    }

    // Writes each value as its low byte, then its high byte, then pads with zeros or cuts the data
    // to `bytes`. Only the low 16 bits of a value survive; for example, 0x0123 is stored as 23 01.
    void WriteValues(const std::vector<int>& values, std::size_t bytes)
    {
        std::vector<char> data;
        for (int v : values) {
            data.push_back(static_cast<char>(v & 0xFF));
            data.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        data.resize(bytes, 0);
        std::ofstream out(folder / "EqTone.ini", std::ios::binary);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }

    fs::path folder;
};

TEST_F(ToneLevels, AFullFileIsReadAsStoredBandZeroFirst)
{
    std::vector<int> values;
    // The integer division band * 40 / 27 spreads the values over the whole allowed range: band 0
    // gives 0 and band 27 gives 40. A full file is 28 words, that is 56 bytes.
    for (int band = 0; band < ToneBandCount; ++band) values.push_back(band * 40 / 27);
    WriteValues(values, 56);

    ReadToneLevels();

    for (int band = 0; band < ToneBandCount; ++band) EXPECT_EQ(ToneLevel[band], values[band]) << band;
    EXPECT_EQ(ToneLevel[0], 0);
    EXPECT_EQ(ToneLevel[27], 40);
}

TEST_F(ToneLevels, ValuesAreSignedLittleEndianAndHeldToTheFadersTravel)
{
    std::vector<int> values(ToneBandCount, 20);
    values[0] = 0x0123;  // high byte second: 291
    values[1] = 0xFFFF;  // -1
    values[2] = 0x8000;  // -32768
    values[3] = 0x0100 + 7;  // 263, not 7: the high byte counts
    values[26] = 40;
    values[27] = 41;
    WriteValues(values, 60);  // longer file: read only as far as 28 values

    ReadToneLevels();

    // The read values are clamped to 0..40: 291 and 263 become 40, while -1 and -32768 become 0.
    // The in-range 20 passes unchanged, and 41 is held at 40.
    EXPECT_EQ(ToneLevel[0], 40);
    EXPECT_EQ(ToneLevel[1], 0);
    EXPECT_EQ(ToneLevel[2], 0);
    EXPECT_EQ(ToneLevel[3], 40);
    EXPECT_EQ(ToneLevel[4], 20);
    EXPECT_EQ(ToneLevel[26], 40);
    EXPECT_EQ(ToneLevel[27], 40);
    EXPECT_EQ(fs::file_size(folder / "EqTone.ini"), 60u) << "reading never truncates";
}

TEST_F(ToneLevels, AShortFileLeavesZerosForTheBandsItLacks)
{
    // Ten bytes hold only the first five bands.
    WriteValues({30, 31, 32, 33, 34}, 10);

    ReadToneLevels();

    EXPECT_EQ(ToneLevel[0], 30);
    EXPECT_EQ(ToneLevel[4], 34);
    for (int band = 5; band < ToneBandCount; ++band) EXPECT_EQ(ToneLevel[band], 0) << band;
}

TEST_F(ToneLevels, AMissingFileIsCreatedEmptyAndReadsZeros)
{
    ReadToneLevels();

    // With no file, every band reads 0 and an empty EqTone.ini is left behind.
    for (int16_t level : ToneLevel) EXPECT_EQ(level, 0);
    ASSERT_TRUE(fs::exists(folder / "EqTone.ini"));
    EXPECT_EQ(fs::file_size(folder / "EqTone.ini"), 0u);
}

}  // namespace
