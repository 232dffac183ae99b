// The feedback eliminator's value codes: the sensitivity lists' entries and bytes, and the
// notches reset when the fixed-notch count grows.
#include "setters/feedback_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(FeedbackCodes, StoredLevelShowsAsTheNearestListEntry)
{
    const struct {
        double level;
        int32_t index;
    } cases[] = {
        {0, 0}, {4, 4}, {9, 9}, {2.4, 2}, {2.6, 3},
        {2.5, 2}, {3.5, 4},                       // a half goes to the even neighbour
        {10, 9}, {255, 9}, {1e300, 9},            // past the list: its last entry
        {-1, 0}, {-0.6, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SensitivityListIndex(c.level), c.index) << c.level;
}

TEST(FeedbackCodes, SentSensitivityNeverLeavesZeroToNine)
{
    const struct {
        int32_t index;
        uint8_t byte;
    } cases[] = {{0, 0}, {5, 5}, {9, 9}, {-1, 0}, {10, 9}, {255, 9}, {-32768, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SensitivityByte(c.index), c.byte) << c.index;
}

TEST(FeedbackCodes, NotchesFromTheOldCountPlusOneToTheNewCount)
{
    using Notches = std::vector<uint8_t>;
    EXPECT_EQ(AddedNotches(2, 5), (Notches{3, 4, 5}));
    EXPECT_EQ(AddedNotches(0, 11), (Notches{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(AddedNotches(4, 5), (Notches{5}));
    EXPECT_TRUE(AddedNotches(5, 5).empty());
    EXPECT_TRUE(AddedNotches(7, 5).empty());
    EXPECT_TRUE(AddedNotches(0, 0).empty());
    EXPECT_TRUE(AddedNotches(0, -3).empty());
    EXPECT_EQ(AddedNotches(253, 1000), (Notches{254, 255}));
}

} // namespace
