// The tone-equaliser faders' arithmetic and the two files of the levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "analyser/tone_faders.h"
#include "analyser/tone_level.h"
#include "support/temp_folder.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

// Position 0..40 maps to +10..-10 dB in half-dB steps, and the knob top moves 990 twips over the
// travel from 540: position 20 is 0 dB at 540 + 495 = 1035.
TEST(ToneFaders, PositionDbAndKnobTop)
{
    struct Case {
        int position;
        double db;
        double top;
    } const cases[] = {
        {0, 10, 540}, {20, 0, 1035}, {40, -10, 1530}, {15, 2.5, 540 + 15 * 990 / 40.0}, {21, -0.5, 540 + 21 * 990 / 40.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToneFaderDb(c.position), c.db) << c.position;
        EXPECT_DOUBLE_EQ(ToneKnobTop(c.position), c.top) << c.position;
        EXPECT_EQ(ToneFaderOfDb(c.db), c.position) << c.db;
        EXPECT_EQ(ToneLevelOfFader(c.position), 40 - c.position);
        EXPECT_EQ(ToneFaderOfLevel(ToneLevelOfFader(c.position)), c.position);
    }
}

TEST(ToneFaders, BoxValuesRoundHalfToEvenAndStayOnTheTravel)
{
    struct Case {
        double db;
        int position;
    } const cases[] = {
        {0.25, 20},   // 19.5 -> 20
        {0.75, 18},   // 18.5 -> 18
        {-0.25, 20},  // 20.5 -> 20
        {-0.75, 22},  // 21.5 -> 22
        {1.3, 17},    // 17.4
        {12, 0},      // beyond +10 dB
        {-15, 40},    // beyond -10 dB
    };
    for (const Case& c : cases) EXPECT_EQ(ToneFaderOfDb(c.db), c.position) << c.db;
}

TEST(ToneFaders, DraggedKnobStaysInItsSlotAndGivesTheWholePartOfItsTravel)
{
    // The second argument moves the knob top, which is then held to 540..1530: 600 - 500 = 100
    // becomes 540.
    EXPECT_EQ(DraggedToneKnobTop(600, -500), 540);
    EXPECT_EQ(DraggedToneKnobTop(1400, 400), 1530);
    EXPECT_EQ(DraggedToneKnobTop(1000, 35), 1035);
    struct Case {
        double top;
        int position;
    } const cases[] = {
        {540, 0}, {564, 0}, {564.75, 1}, {1034, 19}, {1035, 20}, {1529, 39}, {1530, 40},
    };
    // The position is (top - 540) x 40 / 990 truncated: 564 gives 0.97, so 0, and 564.75 gives
    // exactly 1.
    for (const Case& c : cases) EXPECT_EQ(ToneFaderOfKnobTop(c.top), c.position) << c.top;
}

TEST(ToneFaders, KeysMoveHalfADbUntilTheEndOfTheTravel)
{
    struct Case {
        int position;
        int key;
        std::optional<int> after;
    } const cases[] = {
        {20, vbKeyUp, 19},       {20, vbKeyRight, 19},     {20, vbKeyPageUp, 19},
        {20, vbKeyDown, 21},     {20, vbKeyLeft, 21},      {20, vbKeyPageDown, 21},
        {0, vbKeyUp, std::nullopt}, {0, vbKeyPageUp, std::nullopt}, {40, vbKeyDown, std::nullopt},
        {40, vbKeyLeft, std::nullopt}, {20, 13, std::nullopt}, {20, 'A', std::nullopt},
    };
    // Up, right and page-up raise the level (a lower position), down, left and page-down lower it;
    // a key at the end of the travel or any other key gives no move.
    for (const Case& c : cases) EXPECT_EQ(ToneFaderAfterKey(c.position, c.key), c.after) << c.position << " " << c.key;
}

class ToneFiles : public ::testing::Test {
protected:
    TempFolder folder{"tone-files"};
};

TEST_F(ToneFiles, WritesTwentyEightLittleEndianValuesOverTheFileKeepingALongerTail)
{
    ToneValues values{};
    for (int band = 0; band < ToneBandCount; ++band) values[band] = static_cast<int16_t>(band + 10);
    const std::string fresh = folder.File("fresh.lte");
    ASSERT_TRUE(WriteToneValues(fresh, values));
    const auto bytes = FileBytes(fresh);
    // 28 two-byte values, low byte first, make 56 bytes.
    ASSERT_EQ(bytes.size(), 56u);
    for (int band = 0; band < ToneBandCount; ++band) {
        EXPECT_EQ(bytes[2 * band], band + 10) << band;
        EXPECT_EQ(bytes[2 * band + 1], 0) << band;
    }

    const std::string longer = folder.File("longer.lte");
    WriteBytes(longer, std::vector<uint8_t>(60, 0xAB));
    ASSERT_TRUE(WriteToneValues(longer, values));
    const auto kept = FileBytes(longer);
    ASSERT_EQ(kept.size(), 60u);
    EXPECT_EQ(kept[0], 10);
    EXPECT_EQ(kept[55], 0);
    // Bytes 56 onwards of the longer file keep their 0xAB.
    EXPECT_EQ(kept[56], 0xAB);
    EXPECT_EQ(kept[59], 0xAB);
}

TEST_F(ToneFiles, AFileThatCannotBeWrittenReportsIt)
{
    fs::create_directory(folder.File("a-folder.lte"));
    EXPECT_FALSE(WriteToneValues(folder.File("a-folder.lte"), ToneValues{}));
    // Both a folder in the file's place and a missing parent folder make the write return false.
    EXPECT_FALSE(WriteToneValues(folder.File("missing/x.lte"), ToneValues{}));
}

TEST_F(ToneFiles, ReadingHoldsValuesToTheTravelAndTakesZeroBeyondAShortFile)
{
    const std::string path = folder.File("short.lte");
    // 0, 50, -1 (0xFFFF), 0x0123, then band 4 only half present.
    WriteBytes(path, {0, 0, 50, 0, 0xFF, 0xFF, 0x23, 0x01, 7});
    const auto values = ReadToneValues(path);
    ASSERT_TRUE(values);
    // Values are held to 0..40: 50 and 0x0123 (291) read as 40, -1 as 0, and the single byte 7 of
    // band 4 reads as 7 with no high byte.
    EXPECT_EQ((*values)[0], 0);
    EXPECT_EQ((*values)[1], 40);
    EXPECT_EQ((*values)[2], 0);
    EXPECT_EQ((*values)[3], 40);
    EXPECT_EQ((*values)[4], 7);
    for (int band = 5; band < ToneBandCount; ++band) EXPECT_EQ((*values)[band], 0) << band;

    EXPECT_FALSE(ReadToneValues(folder.File("none.lte")));
    EXPECT_FALSE(ReadToneValues(folder.Path()));
}

}  // namespace
