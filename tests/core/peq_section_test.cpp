// The arithmetic of a parametric section and of the channel masks, without a window.
#include <gtest/gtest.h>

#include <cmath>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "setters/channel_mask.h"
#include "setters/peq_section.h"

namespace {

// AllPassIIAccepted accepts a frequency when f / bandwidth is at most 12000. So 20000 / 1.7 ≈
// 11765 passes, 20000 / 1.6 = 12500 fails, and 3600 / 0.3 = 12000 sits exactly on the limit.
TEST(PeqSection, AllPassIIIsBuiltUpToTwelveThousandHertzPerOctave)
{
    struct Case {
        double f, bw;
        bool accepted;
    };
    const Case cases[] = {
        {12000, 1, true},  {12001, 1, false}, {20000, 1.7, true}, {20000, 1.6, false},
        {20, 0.3, true},   {3600, 0.3, true}, {3601, 0.3, false}, {20000, 20, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllPassIIAccepted(c.f, c.bw), c.accepted) << c.f << " Hz, " << c.bw << " octaves";
}

TEST(PeqSection, CursorSitsWhereTheDragReadsItBack)
{
    // The cursor positions depend on the geometry computed for scale 1.
    ComputeGraphGeometry(1.0);
    struct Case {
        double gainDb, f, top, left;
    };
    // The scale is 48 twips per dB, so the 0 dB top is 1447.5 - 4.8 + 60 = 1502.7, and 12 dB moves
    // it by 576. Left is log10(f / 20) * 2885 - 60, so 20 Hz gives -60 and 20 kHz gives 3 * 2885 -
    // 60 = 8595.
    const double zeroTop = 1447.5 - 0.1 * 48 + 60;
    const Case cases[] = {
        {0, 20, zeroTop, -60},
        {12, 20000, zeroTop - 576, 8595},
        {-12, 1000, zeroTop + 576, std::log10(50.0) * 2885 - 60},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PeqCursorTop(c.gainDb), c.top) << c.gainDb;
        EXPECT_NEAR(PeqCursorLeft(c.f), c.left, 1e-9) << c.f;
        // The drag's reading of the same place.
        EXPECT_NEAR((GraphZeroDbTwips - (c.top - GraphMarginTwips)) / 48 - 0.1, c.gainDb, 1e-12);
        EXPECT_NEAR(20 * std::pow(10.0, (c.left + GraphMarginTwips) / GraphTwipsPerDecade), c.f, 1e-9);
    }
}

// Channel c owns sections 3(c - 2) to 3(c - 2) + 2, with bit k for its k-th section. Section 4 is
// bit 1 of channel 3, giving 2, and sections 15 to 17 fill all three bits of channel 7, giving 7.
TEST(PeqSection, BypassBitsComeFromTheOutputsThreeSections)
{
    DeviceRecord record;
    record.PeqBypass[4] = 1.0;  // Out2, section 1
    EXPECT_EQ(PeqBypassBitsOf(record, 3), 2);
    EXPECT_EQ(PeqBypassBitsOf(record, 2), 0);
    record.PeqBypass[15] = record.PeqBypass[16] = record.PeqBypass[17] = 1.0;
    EXPECT_EQ(PeqBypassBitsOf(record, 7), 7);
}

// Gain is usable for types 0 to 6, and bandwidth for types 0, 3, 6 and 8. Type 7 has neither, and
// types outside 0..8 give no result.
TEST(PeqSection, TypesLeaveTheirOwnControlsUsable)
{
    struct Case {
        int type;
        bool gain, bandwidth;
    };
    const Case cases[] = {{0, true, true},   {1, true, false},  {2, true, false},
                          {3, true, true},   {4, true, false},  {5, true, false},
                          {6, true, true},   {7, false, false}, {8, false, true}};
    for (const Case& c : cases) {
        const auto controls = PeqControlsOfType(c.type);
        ASSERT_TRUE(controls) << c.type;
        EXPECT_EQ(controls->gain, c.gain) << c.type;
        EXPECT_EQ(controls->bandwidth, c.bandwidth) << c.type;
    }
    EXPECT_FALSE(PeqControlsOfType(9));
    EXPECT_FALSE(PeqControlsOfType(-1));
}

// Each nonzero flag i sets bit i. Flags 2, 3 and 4 give 4 + 8 + 16 = 28, and all eight flags give
// 255.
TEST(ChannelMask, RebuiltFromEveryFlag)
{
    std::array<double, 8> flags{};
    EXPECT_EQ(MaskOfFlags(flags), 0);
    flags[2] = flags[3] = flags[4] = 1.0;
    EXPECT_EQ(MaskOfFlags(flags), 28);
    flags.fill(1.0);
    EXPECT_EQ(MaskOfFlags(flags), 255);
}

}  // namespace
