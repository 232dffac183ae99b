#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/state.h"
#include "app/tables.h"
#include "link/convert.h"

namespace {

TEST(Log10, DecimalLogarithm)
{
    const struct {
        double x;
        double expected;
    } cases[] = {{100, 2}, {1, 0}, {1000, 3}, {0.001, -3}, {20000, 4.301029995663981}};
    for (const auto& c : cases) {
        double x = c.x;
        EXPECT_NEAR(Log10(x), c.expected, 1e-15) << c.x;
        EXPECT_EQ(x, c.x);
    }
    double hundred = 100;
    EXPECT_EQ(Log10(hundred), 2.0);
}

TEST(Log10, ZeroVariableIsReplacedInThePlaceOfTheCaller)
{
    double x = 0;
    EXPECT_NEAR(Log10(x), -5.0, 1e-12);
    EXPECT_EQ(x, 0.00001);
}

TEST(Log10, ConstantsAndNonPositiveValuesGiveMinusFiveUnchanged)
{
    const double zero = 0;
    EXPECT_NEAR(Log10(zero), -5.0, 1e-12);
    EXPECT_NEAR(Log10(0.0), -5.0, 1e-12);

    double negative = -3;
    EXPECT_NEAR(Log10(negative), -5.0, 1e-12);
    EXPECT_EQ(negative, -3);

    double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NEAR(Log10(nan), -5.0, 1e-12);
}

struct PutLongCase {
    double value;
    std::array<uint8_t, 4> bytes;
};

TEST(PutLongBE, WritesTheRoundedValueBigEndian)
{
    const PutLongCase cases[] = {
        {440, {0, 0, 1, 184}},
        {440.5, {0, 0, 1, 184}},  // half to even: 440
        {441.5, {0, 0, 1, 186}},  // half to even: 442
        {439.6, {0, 0, 1, 184}},
        {14495, {0, 0, 0x38, 0x9F}},
        {20000, {0, 0, 78, 32}},
        {8388607, {0, 0x7F, 0xFF, 0xFF}},
        {2147483648.0, {0x80, 0, 0, 0}},
        {4294967295.0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {4294967296.0 + 5, {0, 0, 0, 5}},  // only the low 32 bits
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-256, {0xFF, 0xFF, 0xFF, 0x00}},
        {-0.5, {0, 0, 0, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        AddressBuffer.fill(0xAA);
        PutLongBE(c.value, 0);
        EXPECT_EQ(AddressBuffer[0], c.bytes[0]) << c.value;
        EXPECT_EQ(AddressBuffer[1], c.bytes[1]) << c.value;
        EXPECT_EQ(AddressBuffer[2], c.bytes[2]) << c.value;
        EXPECT_EQ(AddressBuffer[3], c.bytes[3]) << c.value;
        EXPECT_EQ(AddressBuffer[4], 0xAA) << "byte after the four changed";
    }
}

TEST(PutLongBE, WritesAtTheStartGivenAndNeverPastTheBuffer)
{
    AddressBuffer.fill(0xAA);
    PutLongBE(0x01020304, 27);
    EXPECT_EQ(AddressBuffer[26], 0xAA);
    EXPECT_EQ(AddressBuffer[27], 1);
    EXPECT_EQ(AddressBuffer[30], 4);

    for (int start : {-1, 28, 1000}) {
        AddressBuffer.fill(0xAA);
        PutLongBE(440, start);
        for (uint8_t b : AddressBuffer)
            ASSERT_EQ(b, 0xAA) << "start " << start;
    }
}

TEST(NearestQ, EndsOfTheTable)
{
    EXPECT_EQ(NearestQ(10), 4.8003);
    EXPECT_EQ(NearestQIndex(10), 0);
    EXPECT_EQ(NearestQ(4.8003), 4.8003);
    EXPECT_EQ(NearestQ(0.0001), 0.0009);
    EXPECT_EQ(NearestQIndex(0.0001), 197);
    EXPECT_EQ(NearestQIndex(0), 197);
    EXPECT_EQ(NearestQIndex(-1), 197);
}

TEST(NearestQ, AnEntryGivesItselfAndAmongEqualEntriesTheHighestStep)
{
    EXPECT_EQ(NearestQ(1.4142), 1.4142);
    EXPECT_EQ(NearestQIndex(1.4142), 7);
    EXPECT_EQ(NearestQIndex(2.8709), 2);

    int repeated = 0;
    for (int step = 0; step <= 197; ++step) {
        int highest = step;
        while (highest < 197 && QTable[highest + 1] == QTable[step])
            ++highest;
        if (highest != step)
            ++repeated;
        EXPECT_EQ(NearestQ(QTable[step]), QTable[step]) << step;
        EXPECT_EQ(NearestQIndex(QTable[step]), highest) << step;
    }
    EXPECT_GT(repeated, 0) << "the cut small values repeat";
}

TEST(NearestQ, ATieGoesToTheSmallerQ)
{
    int ties = 0;
    for (int step = 0; step < 197; ++step) {
        const double larger = QTable[step], smaller = QTable[step + 1];
        const double mid = (larger + smaller) / 2;
        if (larger == smaller || larger - mid != mid - smaller)
            continue;  // not an exact tie in binary
        ++ties;
        EXPECT_EQ(NearestQ(mid), smaller) << "between steps " << step << " and " << step + 1;
    }
    EXPECT_GT(ties, 0);
}

TEST(NearestQ, AlwaysAsNearAsTheNearestEntry)
{
    for (double q = 0.0002; q < 5.5; q *= 1.013) {
        double best = std::numeric_limits<double>::infinity();
        for (double v : QTable)
            best = std::min(best, std::fabs(v - q));
        const double got = NearestQ(q);
        EXPECT_EQ(std::fabs(got - q), best) << "q " << q;
        EXPECT_EQ(QTable[NearestQIndex(q)], got) << "q " << q;
    }
}

// BandwidthToIndex matches step = round((bw − 0.3) × 10) held to 0..197. For example, 1.0 gives 7,
// 2.0 gives 17 and 20.0 gives 197. 0.34 gives 0.4, which rounds to 0, and 0.36 gives 0.6, which
// rounds to 1. Negative values and NaN land on 0; 25, 1e300 and infinity land on 197.
TEST(BandwidthToIndex, RoundsAndHoldsToTheSteps)
{
    const struct {
        double bw;
        int16_t step;
    } cases[] = {
        {0.3, 0},   {0.2, 0},   {2.0, 17},  {1.0, 7},     {25, 197},  {20.0, 197},
        {20.1, 197}, {0.34, 0}, {0.36, 1},  {-5, 0},      {1e300, 197},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 197},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BandwidthToIndex(c.bw), c.step) << "bw " << c.bw;
}

}  // namespace
