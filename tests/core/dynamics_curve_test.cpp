// The shapes of the limiter and compressor displays, in single precision.
#include <cstdint>

#include <gtest/gtest.h>

#include "app/graph_geometry.h"
#include "graph/dynamics_curve.h"

namespace {

// Each test first computes the graph geometry at scale 1.0, which gives the 3375-unit plot box the
// expected points rely on.
class DynamicsCurveTest : public ::testing::Test {
protected:
    void SetUp() override { ComputeGraphGeometry(1.0); }
};

TEST_F(DynamicsCurveTest, DbuToPlotPercentSpansTheBox)
{
    // Maps -24 to 24 dBu linearly onto 0 to 100 percent, (dBu + 24) * 100 / 48.
    EXPECT_EQ(DbuToPlotPercent(-24), 0.0f);
    EXPECT_EQ(DbuToPlotPercent(0), 50.0f);
    EXPECT_EQ(DbuToPlotPercent(24), 100.0f);
    EXPECT_EQ(DbuToPlotPercent(-23.8), static_cast<float>(0.2 * (100.0 / 48.0)));
}

TEST_F(DynamicsCurveTest, LimiterThresholdPointLiesOnTheDiagonal)
{
    struct Case {
        float dbu, x, y;
    };
    // x + y is always 3375, with y growing downward: 16 dBu gives x = 3375 * 40 / 48 = 2812.5 and
    // y = 562.5.
    for (Case c : {Case{16, 2812.5f, 562.5f}, {-24, 0, 3375}, {0, 1687.5f, 1687.5f}, {24, 3375, 0}}) {
        const DynPoint p = LimiterThresholdPoint(c.dbu);
        EXPECT_EQ(p.x, c.x) << c.dbu;
        EXPECT_EQ(p.y, c.y) << c.dbu;
    }
}

TEST_F(DynamicsCurveTest, SoftKneeAtZeroDbuRatioFourKneeFifty)
{
    // s is 1/4 - 1. The knee runs from a = 30 to b = 70, 20 on either side of xT = 50, with a = xT
    // * (100 - 50 + 25) / 125.
    const CompressorKnee knee = CompressorKneeOf(0, 4, 50);
    EXPECT_EQ(knee.xT, 50.0f);
    EXPECT_EQ(knee.s, -0.75f);
    EXPECT_FLOAT_EQ(knee.a, 30.0f);
    EXPECT_FLOAT_EQ(knee.b, 70.0f);
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 20), 20.0f);   // unity below the knee
    // Inside the knee the values fit x + s(x - a)^2 / (2(b - a)), so 50 - 0.75 * 400 / 80 gives
    // 46.25.
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 50), 46.25f);
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 70), 55.0f);
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 100), 62.5f);  // +6 dBu out for +24 dBu in
    const DynPoint last = CompressorCurvePoint(knee, CompressorCurveSteps);
    // The last point sits at the right edge, and y is 3375 * (100 - 62.5) / 100.
    EXPECT_FLOAT_EQ(last.x, 3375.0f);
    EXPECT_FLOAT_EQ(last.y, 1265.625f);
}

TEST_F(DynamicsCurveTest, TheKneeMeetsBothStraightPiecesWithTheirSlopes)
{
    const CompressorKnee knee = CompressorKneeOf(-6, 2.5f, 80);
    // Across each end of the knee the curve goes on with the slope of the piece beyond it.
    const float h = 1e-2f;
    // A central difference over 2h gives slope 1 below a and 1/2.5 above b, so the curve has no
    // corner at either end of the knee.
    EXPECT_NEAR(CompressorCurveY(knee, knee.a + h) - CompressorCurveY(knee, knee.a - h), 2 * h, 1e-4);
    EXPECT_NEAR(CompressorCurveY(knee, knee.b + h) - CompressorCurveY(knee, knee.b - h), 2 * h / 2.5f, 1e-4);
    EXPECT_NEAR(knee.a, 0.36f * knee.xT, 1e-4);  // (100 - 80 + 25) / 125
}

TEST_F(DynamicsCurveTest, KneeZeroGivesTwoStraightPiecesMeetingAtTheThreshold)
{
    const CompressorKnee knee = CompressorKneeOf(0, 4, 0);
    // With no knee, a and b both equal xT = 50, and 90 maps to 50 + 40 / 4 = 60.
    EXPECT_EQ(knee.a, knee.b);
    EXPECT_EQ(knee.w, 0.0f);
    EXPECT_EQ(CompressorCurveY(knee, 49.9f), 49.9f);
    EXPECT_EQ(CompressorCurveY(knee, 50), 50.0f);
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 90), 60.0f);
}

TEST_F(DynamicsCurveTest, HighThresholdOrUnityRatioGivesTheDiagonal)
{
    for (CompressorKnee knee :
         {CompressorKneeOf(16, 4, 50), CompressorKneeOf(20, 20, 100), CompressorKneeOf(-10, 1, 100)}) {
        // Each of these three knees puts xT at 100, so every point lies on y = 3375 - x.
        EXPECT_EQ(knee.xT, 100.0f);
        for (int i : {0, 1, 250, 777, 1000}) {
            const DynPoint p = CompressorCurvePoint(knee, i);
            EXPECT_FLOAT_EQ(p.y, 3375.0f - p.x);
        }
    }
}

TEST_F(DynamicsCurveTest, ThresholdAtTheBottomGivesOneLineOfSlopeOneOverR)
{
    const CompressorKnee knee = CompressorKneeOf(-24, 4, 100);
    // The knee collapses to 0 even at width 100, leaving y = x / 4: 40 gives 10 and 100 gives 25.
    EXPECT_EQ(knee.xT, 0.0f);
    EXPECT_EQ(knee.a, 0.0f);
    EXPECT_EQ(knee.b, 0.0f);
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 0), 0.0f);
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 40), 10.0f);
    EXPECT_FLOAT_EQ(CompressorCurveY(knee, 100), 25.0f);
}

}  // namespace
