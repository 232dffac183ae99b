/*
 * Checks the functions that turn a typed number into a step of a fixed grid: the Snap ones return
 * the nearest grid value, and the ToIndex ones return its index in a table from app/tables.h. A
 * single case table runs both kinds through one loop, with the index functions wrapped to share
 * the double-returning signature. The cases pin each grid's ends, where values beyond them and
 * infinities clamp to the end entry, and points between neighbouring entries. A second test feeds
 * every table entry back in and expects its own index; entries are parsed from text where the
 * table holds text.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/tables.h"
#include "outputs/snapping.h"

namespace {

using Snap = double (*)(double);

// Wraps an index function as a Snap so that index cases can sit in the same table. The int
// converts to double exactly, so the loop's exact comparison still checks the whole index.
template <int (*ToIndex)(double)>
double IndexOf(double x)
{
    return ToIndex(x);
}

// One check: name labels the failure message, snap is the function under test, typed is the input,
// and expected is the exact value it must return.
struct SnapCase {
    const char* name;
    Snap snap;
    double typed;
    double expected;
};

// Infinities must clamp like any value past an end. NaN compares false with everything, and the
// SnapEqGain case shows it landing on the first entry, -12.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Per grid: below and at the first entry, exact halves (the lower entry wins),
// a strictly nearer upper entry, at and above the last entry.
TEST(Snapping, TypedNumbersLandOnTheNearestGridEntry)
{
    // A worked tie: -11.75 lies midway between -12 and -11.5 and gives -12, while -11.7 is nearer
    // -11.5 and gives that. Likewise, -62.5 between -65 and -60 gives -65 for SnapGateThreshold.
    // The index cases run the same way: LimiterReleaseToIndex maps 0.06 to 2, and 4.75 stays at
    // 224 while 4.76 reaches 225.
    const SnapCase cases[] = {
        {"SnapEqGain", SnapEqGain, -20, -12},
        {"SnapEqGain", SnapEqGain, -12, -12},
        {"SnapEqGain", SnapEqGain, -11.75, -12},
        {"SnapEqGain", SnapEqGain, -11.7, -11.5},
        {"SnapEqGain", SnapEqGain, 0.25, 0},
        {"SnapEqGain", SnapEqGain, -0.25, -0.5},
        {"SnapEqGain", SnapEqGain, 11.8, 12},
        {"SnapEqGain", SnapEqGain, 12, 12},
        {"SnapEqGain", SnapEqGain, 13, 12},
        {"SnapEqGain", SnapEqGain, Inf, 12},
        {"SnapEqGain", SnapEqGain, -Inf, -12},
        {"SnapEqGain", SnapEqGain, NaN, -12},

        {"SnapMasterLevel", SnapMasterLevel, -200, -90},
        {"SnapMasterLevel", SnapMasterLevel, -89.5, -90},
        {"SnapMasterLevel", SnapMasterLevel, -0.5, -1},
        {"SnapMasterLevel", SnapMasterLevel, -0.4, 0},
        {"SnapMasterLevel", SnapMasterLevel, 0, 0},
        {"SnapMasterLevel", SnapMasterLevel, 3, 0},

        // The entry is chosen on the grid as computed (i / 10 - 12, halves falling as that
        // arithmetic puts them) and given back as its step is written.
        {"SnapChannelLevel", SnapChannelLevel, -15, -12},
        {"SnapChannelLevel", SnapChannelLevel, -11.98, -12},
        {"SnapChannelLevel", SnapChannelLevel, -11.5, -11.5},
        {"SnapChannelLevel", SnapChannelLevel, 0.06, 0.1},  // the step as written, no binary remainder
        {"SnapChannelLevel", SnapChannelLevel, 0.04, 0},
        {"SnapChannelLevel", SnapChannelLevel, 5.97, 6},
        {"SnapChannelLevel", SnapChannelLevel, 6, 6},
        {"SnapChannelLevel", SnapChannelLevel, 7, 6},

        {"SnapTargetGain", SnapTargetGain, -5, -4},
        {"SnapTargetGain", SnapTargetGain, -3.75, -4},
        {"SnapTargetGain", SnapTargetGain, -3.7, -3.5},
        {"SnapTargetGain", SnapTargetGain, 3.75, 3.5},
        {"SnapTargetGain", SnapTargetGain, 4, 4},
        {"SnapTargetGain", SnapTargetGain, 4.2, 4},

        {"SnapCompressorGain", SnapCompressorGain, -1, 0},
        {"SnapCompressorGain", SnapCompressorGain, 0.25, 0},
        {"SnapCompressorGain", SnapCompressorGain, 0.3, 0.5},
        {"SnapCompressorGain", SnapCompressorGain, 19.75, 19.5},
        {"SnapCompressorGain", SnapCompressorGain, 20, 20},
        {"SnapCompressorGain", SnapCompressorGain, 35, 20},

        {"SnapThresholdDbu", SnapThresholdDbu, -30, -24},
        {"SnapThresholdDbu", SnapThresholdDbu, -24, -24},
        {"SnapThresholdDbu", SnapThresholdDbu, -23.85, -23.8},
        {"SnapThresholdDbu", SnapThresholdDbu, -0.25, -0.2},
        {"SnapThresholdDbu", SnapThresholdDbu, 0.05, 0},
        {"SnapThresholdDbu", SnapThresholdDbu, 15.95, 16},
        {"SnapThresholdDbu", SnapThresholdDbu, 16, 16},
        {"SnapThresholdDbu", SnapThresholdDbu, 17, 16},

        {"SnapGateThreshold", SnapGateThreshold, -100, -90},
        {"SnapGateThreshold", SnapGateThreshold, -87.5, -90},
        {"SnapGateThreshold", SnapGateThreshold, -62.5, -65},
        {"SnapGateThreshold", SnapGateThreshold, -62.4, -60},
        {"SnapGateThreshold", SnapGateThreshold, -60, -60},
        {"SnapGateThreshold", SnapGateThreshold, 0, -60},

        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 0, 0},
        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 0.048, 0},
        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 0.0495, 1},
        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 0.774, 120},
        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 4.8, 199},
        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 4.85, 200},
        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 4.887, 200},
        {"VoltsToThresholdIndex", IndexOf<VoltsToThresholdIndex>, 9, 200},

        {"RatioToIndex", IndexOf<RatioToIndex>, 0.5, 0},
        {"RatioToIndex", IndexOf<RatioToIndex>, 1, 0},
        {"RatioToIndex", IndexOf<RatioToIndex>, 2.25, 3},
        {"RatioToIndex", IndexOf<RatioToIndex>, 2.3, 4},
        {"RatioToIndex", IndexOf<RatioToIndex>, 18, 12},
        {"RatioToIndex", IndexOf<RatioToIndex>, 20, 13},
        {"RatioToIndex", IndexOf<RatioToIndex>, 100, 13},

        {"CompressorAttackToIndex", IndexOf<CompressorAttackToIndex>, 0, 0},
        {"CompressorAttackToIndex", IndexOf<CompressorAttackToIndex>, 0.1, 0},
        {"CompressorAttackToIndex", IndexOf<CompressorAttackToIndex>, 2.96, 29},
        {"CompressorAttackToIndex", IndexOf<CompressorAttackToIndex>, 3.15, 30},
        {"CompressorAttackToIndex", IndexOf<CompressorAttackToIndex>, 5, 39},
        {"CompressorAttackToIndex", IndexOf<CompressorAttackToIndex>, 6, 39},

        {"CompressorReleaseToIndex", IndexOf<CompressorReleaseToIndex>, 1, 0},
        {"CompressorReleaseToIndex", IndexOf<CompressorReleaseToIndex>, 5, 0},
        {"CompressorReleaseToIndex", IndexOf<CompressorReleaseToIndex>, 22.5, 60},
        {"CompressorReleaseToIndex", IndexOf<CompressorReleaseToIndex>, 23, 61},
        {"CompressorReleaseToIndex", IndexOf<CompressorReleaseToIndex>, 110, 69},
        {"CompressorReleaseToIndex", IndexOf<CompressorReleaseToIndex>, 200, 74},
        {"CompressorReleaseToIndex", IndexOf<CompressorReleaseToIndex>, 500, 74},

        // Single-precision steps: 0.06 is not one of them and still finds its step.
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, -1, 0},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 0, 0},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 0.06, 2},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 1, 49},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 4.5, 224},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 4.75, 224},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 4.76, 225},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 5, 225},
        {"LimiterReleaseToIndex", IndexOf<LimiterReleaseToIndex>, 9, 225},

        {"LimiterAttackToIndex", IndexOf<LimiterAttackToIndex>, 0, 0},
        {"LimiterAttackToIndex", IndexOf<LimiterAttackToIndex>, 1.5, 0},
        {"LimiterAttackToIndex", IndexOf<LimiterAttackToIndex>, 1.6, 1},
        {"LimiterAttackToIndex", IndexOf<LimiterAttackToIndex>, 99.5, 98},
        {"LimiterAttackToIndex", IndexOf<LimiterAttackToIndex>, 100, 99},
        {"LimiterAttackToIndex", IndexOf<LimiterAttackToIndex>, 250, 99},

        {"GateAttackToIndex", IndexOf<GateAttackToIndex>, 0, 0},
        {"GateAttackToIndex", IndexOf<GateAttackToIndex>, 5.5, 4},
        {"GateAttackToIndex", IndexOf<GateAttackToIndex>, 17.5, 9},
        {"GateAttackToIndex", IndexOf<GateAttackToIndex>, 18, 10},
        {"GateAttackToIndex", IndexOf<GateAttackToIndex>, 75, 11},
        {"GateAttackToIndex", IndexOf<GateAttackToIndex>, 1000, 21},
        {"GateAttackToIndex", IndexOf<GateAttackToIndex>, 2000, 21},

        {"GateReleaseToIndex", IndexOf<GateReleaseToIndex>, 0, 0},
        {"GateReleaseToIndex", IndexOf<GateReleaseToIndex>, 12.5, 0},
        {"GateReleaseToIndex", IndexOf<GateReleaseToIndex>, 12.6, 1},
        {"GateReleaseToIndex", IndexOf<GateReleaseToIndex>, 150, 10},
        {"GateReleaseToIndex", IndexOf<GateReleaseToIndex>, 151, 11},
        {"GateReleaseToIndex", IndexOf<GateReleaseToIndex>, 1000, 19},
        {"GateReleaseToIndex", IndexOf<GateReleaseToIndex>, 5000, 19},

        {"ToneLevelToIndex", IndexOf<ToneLevelToIndex>, -50, 0},
        {"ToneLevelToIndex", IndexOf<ToneLevelToIndex>, -39.5, 0},
        {"ToneLevelToIndex", IndexOf<ToneLevelToIndex>, 0, 40},
        {"ToneLevelToIndex", IndexOf<ToneLevelToIndex>, 0.5, 40},
        {"ToneLevelToIndex", IndexOf<ToneLevelToIndex>, 0.6, 41},
        {"ToneLevelToIndex", IndexOf<ToneLevelToIndex>, 12, 52},
        {"ToneLevelToIndex", IndexOf<ToneLevelToIndex>, 13, 52},

        {"NoiseLevelToIndex", IndexOf<NoiseLevelToIndex>, -60, 0},
        {"NoiseLevelToIndex", IndexOf<NoiseLevelToIndex>, -45.5, 0},
        {"NoiseLevelToIndex", IndexOf<NoiseLevelToIndex>, 0, 46},
        {"NoiseLevelToIndex", IndexOf<NoiseLevelToIndex>, 5.4, 51},
        {"NoiseLevelToIndex", IndexOf<NoiseLevelToIndex>, 6, 52},
        {"NoiseLevelToIndex", IndexOf<NoiseLevelToIndex>, 10, 52},
    };
    // Doubles are compared with plain equality, so a snap must return exactly the grid value as
    // written. An answer off by a rounding remainder fails this check.
    for (const auto& c : cases)
        EXPECT_EQ(c.snap(c.typed), c.expected) << c.name << "(" << c.typed << ")";
}

// std::from_chars reads a '.' decimal point whatever the C locale says, which keeps the round trip
// below independent of locale. Its result is ignored, so text it cannot read leaves value at 0,
// and parsing stops at the first character that does not belong to a number.
double PointNumber(const char* text)
{
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// Every entry of every table grid, typed as it is shown, finds its own index,
// whatever the locale and however the table holds its numbers.
TEST(Snapping, EveryTableEntryFindsItsOwnIndex)
{
    // Each count is the table's length as the cases above show it: the last index is 200 for the
    // threshold volts, 13 for ratios, 39 and 74 for the compressor lists, and 21 and 19 for the
    // gate lists.
    for (int i = 0; i < 201; ++i) EXPECT_EQ(VoltsToThresholdIndex(PointNumber(ThresholdVoltText[i])), i);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(RatioToIndex(PointNumber(RatioText[i])), i);
    // The compressor lists hold numbers, so their entries go in directly. The other tables hold
    // text, and those entries go through PointNumber as a user would type them.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(CompressorAttackToIndex(CompAttackList[i]), i);
    for (int i = 0; i < 75; ++i) EXPECT_EQ(CompressorReleaseToIndex(CompReleaseList[i]), i);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(GateAttackToIndex(PointNumber(GateAttackText[i])), i);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GateReleaseToIndex(PointNumber(GateReleaseText[i])), i);
    // Limiter release steps are rebuilt here as 0.02 * (i + 1) in double, which need not equal the
    // single-precision value the table keeps, so each must still find its step. This covers
    // indexes 0 to 224 (224 is 4.5). Index 225, reached from 4.76 up, lies past that progression
    // and is left to the cases above.
    for (int i = 0; i < 225; ++i) EXPECT_EQ(LimiterReleaseToIndex(0.02 * (i + 1)), i);
}

}  // namespace
