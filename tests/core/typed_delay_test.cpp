// A typed delay turned into coarse and fine counts, and the keys of the delay box.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "panel/typed_delay.h"
#include "setters/delay_display.h"

namespace {

constexpr double Time = DelayUnitTime;
constexpr double Distance = DelayUnitDistance;
constexpr bool In = true;
constexpr bool Out = false;

struct CountCase {
    double typed;
    bool input;
    double unit;
    int temperature;
    DelayCounts counts;
};

TEST(TypedDelay, DistancesAndTimesBecomeCoarseAndFineCounts)
{
    const CountCase cases[] = {
        {3, Out, Distance, 40, {8, 40}},
        {3, In, Distance, 0, {8, 40}},  // a distance is the same at any temperature
        {0, Out, Distance, 40, {0, 0}},
        {0.34, Out, Distance, 40, {1, 0}},
        {153.336, Out, Distance, 40, {450, 48}},
        {200, Out, Distance, 40, {450, 48}},  // held to 153.336 m
        {200, In, Distance, 40, {550, 48}},   // held to 187.336 m
        {187.336, In, Distance, 40, {550, 48}},

        {10.5, Out, Time, 40, {10, 29}},  // 20 degrees: steps 0.9903 and 0.0203 ms
        {0, Out, Time, 40, {0, 0}},
        {0.9903, In, Time, 40, {1, 0}},
        {10, Out, Time, 0, {9, 19}},   // -20 degrees: steps 1.0648 and 0.0219 ms
        {10, In, Time, 70, {10, 30}},  // +50 degrees: steps 0.941 and 0.0193 ms
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.unit == Time ? " ms" : " m") << " at " << c.temperature
                                        << (c.input ? " input" : " output"));
        EXPECT_EQ(TypedDelayCounts(c.typed, c.input, c.unit, c.temperature), c.counts);
    }
}

// A time or distance beyond the largest gives the largest counts, not a coarse count past the
// range with a small fine one.
TEST(TypedDelay, ADelayBeyondTheLargestGivesTheLargestCounts)
{
    const CountCase cases[] = {
        {500, Out, Time, 40, {450, 48}},
        {446.6629, Out, Time, 40, {450, 48}},
        {446.653, Out, Time, 40, {450, 48}},  // the largest delay's own text
        {1e9, Out, Time, 40, {450, 48}},
        {1e300, In, Distance, 40, {550, 48}},
        {600, In, Time, 40, {550, 48}},
        {500, Out, Time, 0, {450, 48}},
        {800, In, Time, 70, {550, 48}},
        {446.65, Out, Time, 40, {450, 47}},  // just below the largest delay's text
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " at " << c.temperature);
        EXPECT_EQ(TypedDelayCounts(c.typed, c.input, c.unit, c.temperature), c.counts);
    }
}

// Only a paste brings a sign into the box: below zero is no delay, in either unit.
TEST(TypedDelay, ANumberBelowZeroIsNoDelay)
{
    for (const double unit : {Time, Distance})
        for (const bool input : {In, Out})
            for (const double typed : {-5.0, -0.001, -1e300, -0.0}) {
                SCOPED_TRACE(testing::Message() << typed << (unit == Time ? " ms" : " m"));
                EXPECT_EQ(TypedDelayCounts(typed, input, unit, 40), (DelayCounts{0, 0}));
            }
}

// Enter on the box's own text sends the delay it shows, for every count at every temperature on
// both kinds of channel, in either unit and with either separator: the steps of the typed rule are
// cut to 4 decimals and, a hundred steps on, would read such a text as a neighbouring delay.
TEST(TypedDelay, EveryTextTheBoxShowsReadsBackAsItsOwnDelay)
{
    struct Reading {
        double unit;
        int firstTemperature, lastTemperature;  // a distance is the same at every temperature
    };
    for (const Reading r : {Reading{Time, 0, 70}, Reading{Distance, 40, 40}})
        for (const bool input : {In, Out})
            for (const bool comma : {false, true})
                for (int temperature = r.firstTemperature; temperature <= r.lastTemperature; ++temperature) {
                    int misread = 0;
                    for (int32_t coarse = 0; coarse <= (input ? InputCoarseMax : OutputCoarseMax); ++coarse)
                        for (int32_t fine = 0; fine <= FineMax; ++fine) {
                            const std::string shown = DelayText(coarse, fine, r.unit, temperature, comma);
                            const std::optional<double> typed = TypedDelayNumber(shown, comma);
                            if (typed && TypedDelayCounts(*typed, input, r.unit, temperature)
                                             == DelayCounts{coarse, fine})
                                continue;
                            if (++misread <= 3)
                                ADD_FAILURE() << shown << (r.unit == Time ? " ms" : " m") << " at " << temperature
                                              << (input ? " input" : " output") << " shown for " << coarse << "/"
                                              << fine << " reads as another delay";
                        }
                    EXPECT_EQ(misread, 0) << " at " << temperature << (input ? " input" : " output");
                }
}

// Texts a person saw in the box, among them those that drifted a count on each Enter.
TEST(TypedDelay, ShownTimesReadBackAtAnyTemperature)
{
    const CountCase cases[] = {
        {297.3201, Out, Time, 40, {300, 10}},  // 102.07 m at 20 degrees
        {0.5014, In, Time, 3, {0, 23}},
        {0.5014, Out, Time, 3, {0, 23}},
        {446.653, Out, Time, 40, {450, 48}},   // the largest delay
        {545.6918, In, Time, 40, {550, 48}},
        {0.9903, Out, Time, 40, {1, 0}},
        {0.9787, Out, Time, 40, {0, 48}},      // 48 fine steps stand just below one coarse step
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " ms at " << c.temperature);
        EXPECT_EQ(TypedDelayCounts(c.typed, c.input, c.unit, c.temperature), c.counts);
    }
}

// A time no delay shows gives the largest delay whose shown time is not above it.
TEST(TypedDelay, OtherTimesGiveTheLargestDelayNotAboveThem)
{
    const CountCase cases[] = {
        {10.5, Out, Time, 40, {10, 29}},      // shows 10.4951
        {10.4952, Out, Time, 40, {10, 29}},   // just past the text of 10/29
        {10.49515, Out, Time, 40, {10, 29}},  // more decimals than the box shows
        {10.49505, Out, Time, 40, {10, 28}},  // just short of the text of 10/29
        {0.0202, Out, Time, 40, {0, 0}},      // below one fine step
        {0.0203, Out, Time, 40, {0, 1}},
        {337.68, Out, Time, 40, {340, 46}},   // shows 337.6696, not 337.7104 (340/48)
        {337.69, Out, Time, 40, {340, 47}},   // its own text
        {496.18, In, Time, 40, {500, 48}},    // shows 496.1724, not 496.2044
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " ms at " << c.temperature);
        EXPECT_EQ(TypedDelayCounts(c.typed, c.input, c.unit, c.temperature), c.counts);
    }
}

int32_t DelayIndex(DelayCounts counts) { return counts.coarse * (FineMax + 1) + counts.fine; }

// Every time on a 0.01 ms grid, at every temperature: the delay shown after Enter is never above
// the time typed, the next delay would be, and so a larger time never gives a smaller delay.
TEST(TypedDelay, ALargerTimeNeverGivesASmallerDelayNorOneShownAboveIt)
{
    for (int temperature = 0; temperature <= 70; ++temperature) {
        int faults = 0;
        int32_t before = 0;
        const double largest = DelayShown(InputCoarseMax, FineMax, Time, temperature);
        for (int hundredths = 0; hundredths <= 100 * largest + 100; ++hundredths) {
            const double typed = hundredths / 100.0;
            const DelayCounts counts = TypedDelayCounts(typed, In, Time, temperature);
            const int32_t index = DelayIndex(counts);
            const int32_t next = index + 1;
            const bool last = counts == DelayCounts{InputCoarseMax, FineMax};
            const bool sound = DelayShown(counts.coarse, counts.fine, Time, temperature) <= typed && index >= before
                               && (last || DelayShown(next / (FineMax + 1), next % (FineMax + 1), Time, temperature)
                                               > typed);
            before = index;
            if (!sound && ++faults <= 3)
                ADD_FAILURE() << typed << " ms at " << temperature << " gives " << counts.coarse << "/"
                              << counts.fine;
        }
        EXPECT_EQ(faults, 0) << " at " << temperature;
    }
}

struct NumberCase {
    const char* text;
    bool comma;
    std::optional<double> number;
};

TEST(TypedDelay, TheBoxIsReadUpToItsFirstBlank)
{
    const NumberCase cases[] = {
        {"12", false, 12},
        {"  12  ", false, 12},
        {"12 ms", false, 12},
        {"12 5", false, 12},
        {"10.5", false, 10.5},
        {"10,5", true, 10.5},
        {"10.5", true, 10.5},  // a pasted point is read as the comma
        {"1.2.3", true, std::nullopt},
        {"10,5", false, std::nullopt},
        {"", false, std::nullopt},
        {"   ", true, std::nullopt},
        {"abc", false, std::nullopt},
        {" m 12", false, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypedDelayNumber(c.text, c.comma), c.number);
    }
}

struct KeyCase {
    char typed;
    bool comma;
    DelayKey result;
    char key;
};

TEST(TypedDelay, RefusedKeysQuietlyBecomeBlanks)
{
    const KeyCase cases[] = {
        {'0', false, DelayKey::Pass, '0'}, {'9', true, DelayKey::Pass, '9'},
        {' ', false, DelayKey::Pass, ' '}, {'\b', false, DelayKey::Pass, '\b'},
        {',', false, DelayKey::Pass, '.'}, {'.', false, DelayKey::Pass, '.'},
        {'.', true, DelayKey::Pass, ','},  {',', true, DelayKey::Pass, ','},
        {'\r', false, DelayKey::Enter, '\r'}, {'a', false, DelayKey::Pass, ' '},
        {'-', false, DelayKey::Pass, ' '}, {'+', true, DelayKey::Pass, ' '},
        {'\x16', false, DelayKey::Pass, ' '},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.typed));
        int16_t key = c.typed;
        EXPECT_EQ(FilterDelayKey(key, c.comma), c.result);
        EXPECT_EQ(key, c.key);
    }
}

} // namespace
