// The arithmetic of the two auto-EQ runs: the pink-noise run's normalisation, error, convergence,
// correction and sent gain; the tone run's trim, readings and band validation.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "analyser/auto_eq_state.h"
#include "analyser/pink_eq.h"
#include "analyser/rta_state.h"
#include "analyser/tone_sweep.h"

namespace {

class PinkEq : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAnalyserState();
        ResetAutoEqState();
    }
    void TearDown() override
    {
        ResetAnalyserState();
        ResetAutoEqState();
    }
    void Range(int first, int last)
    {
        BandFirst = static_cast<int16_t>(first);
        BandLast = static_cast<int16_t>(last);
    }
};

TEST_F(PinkEq, FirstRangeMeasuresFollowTheLowestBand)
{
    const int codes[28] = {3, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int band = 0; band < 28; ++band) EXPECT_EQ(PinkFirstRangeMeasures(band), codes[band]) << band;
}

TEST_F(PinkEq, SentGainIsRoundedToTenthsThenSnappedToHalfDecibels)
{
    struct Case {
        float running;
        double sent;
    } const cases[] = {
        {0.25f, 0}, {0.26f, 0.5}, {-0.25f, 0}, {-0.26f, -0.5}, {-1.93f, -2}, {-2.89f, -3},
        {0.74f, 0.5}, {0.76f, 1}, {6, 6}, {-6, -6}, {0.0714f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PinkSentGain(c.running), c.sent) << c.running;
}

TEST_F(PinkEq, ASingleBandRangeAlwaysConverges)
{
    Range(12, 12);
    RunTargetDb[12] = 3;
    NormalisePinkTarget();
    RangeLevelDb[12] = -40;
    for (int precision = 0; precision < 3; ++precision) EXPECT_TRUE(EvaluatePinkError(precision, 0, false));
    EXPECT_EQ(BandErrorDb[12], 0);
}

TEST_F(PinkEq, ErrorsAreTargetMinusMeasurementAboutTheirMeansAndTolerancesAreInclusive)
{
    Range(0, 3);
    RunTargetDb = {};
    RunTargetDb[5] = 9;  // outside the range: moves nothing but its own normalised value
    NormalisePinkTarget();
    EXPECT_EQ(NormTargetDb[5], 9);
    struct Case {
        float spread;  // band 0 raised, band 1 lowered by this much
        int precision;
        bool converged;
    } const cases[] = {
        {3, 0, true}, {3.5f, 0, false}, {2, 1, true}, {2.5f, 1, false}, {1, 2, true}, {1.5f, 2, false},
        {0, 3, false}, {0, -1, false},
    };
    for (const Case& c : cases) {
        RangeLevelDb = {};
        RangeLevelDb[0] = -20 + c.spread;
        RangeLevelDb[1] = -20 - c.spread;
        RangeLevelDb[2] = RangeLevelDb[3] = -20;
        EXPECT_EQ(EvaluatePinkError(c.precision, 1, false), c.converged) << c.spread << " " << c.precision;
        EXPECT_FLOAT_EQ(BandErrorDb[0], -c.spread);
        EXPECT_FLOAT_EQ(BandErrorDb[1], c.spread);
        EXPECT_FLOAT_EQ(NormMeasuredDb[2], 0);
    }
}

TEST_F(PinkEq, UserModeBlendsTheTargetWithTheFirstMeasurementOnly)
{
    Range(0, 1);
    RunTargetDb[0] = 4;
    RunTargetDb[1] = -4;
    NormalisePinkTarget();
    RangeLevelDb[0] = -10;
    RangeLevelDb[1] = -14;  // normalised +2, -2
    EvaluatePinkError(0, 0, true);
    EXPECT_FLOAT_EQ(NormTargetDb[0], 3);
    EXPECT_FLOAT_EQ(NormTargetDb[1], -3);
    EXPECT_FLOAT_EQ(BandErrorDb[0], 1);
    EvaluatePinkError(0, 1, true);
    EXPECT_FLOAT_EQ(NormTargetDb[0], 3) << "blended once per run";
    EvaluatePinkError(0, 0, false);
    EXPECT_FLOAT_EQ(NormTargetDb[0], 3) << "Inteligente leaves the target alone";
}

TEST_F(PinkEq, CorrectionTakesHalfTheErrorAndSaturatesAtSixDecibels)
{
    Range(1, 3);
    CorrectionGainDb = {};
    CorrectionGainDb[0] = 2;  // outside the range
    CorrectionGainDb[1] = 5;
    CorrectionGainDb[2] = -5.5f;
    BandErrorDb[0] = 8;
    BandErrorDb[1] = 4;
    BandErrorDb[2] = -3;
    BandErrorDb[3] = 1.5f;
    ApplyPinkCorrection();
    EXPECT_EQ(CorrectionGainDb[0], 2);
    EXPECT_EQ(CorrectionGainDb[1], 6);
    EXPECT_EQ(CorrectionGainDb[2], -6);
    EXPECT_EQ(CorrectionGainDb[3], 0.75f);
    ApplyPinkCorrection();
    EXPECT_EQ(CorrectionGainDb[1], 6) << "stays at the limit";
}

TEST(ToneSweep, TrimRaisesTheToneAndIsLoweredInHalfDecibelsBelowTwentyDbu)
{
    struct Case {
        double box;
        int level;
        double trim;
        double sent;
    } const cases[] = {
        {18, 30, 2, 20},     // +5 dB trim would give 23 dBu
        {0, 30, 5, 5},       // within the limit
        {-10, 15, -2.5, -12.5},
        {20, 20, 0, 20},     // exactly 20 stays
        {12, 40, 8, 20},     // +10 dB lowered to +8
    };
    for (const Case& c : cases) {
        const ToneTrimmed t = TrimToneLevel(c.box, c.level);
        EXPECT_EQ(t.trimDb, c.trim) << c.box << " " << c.level;
        EXPECT_EQ(t.levelDbu, c.sent) << c.box << " " << c.level;
    }
}

TEST(ToneSweep, ReadingsAreAmplitudeLevelsLoweredByTheTrim)
{
    EXPECT_EQ(ToneRawLevel(0), 0.1f);
    EXPECT_EQ(ToneRawLevel(500), 500.0f);
    EXPECT_NEAR(ToneReadingDb(32767, 0), 0, 1e-6);
    EXPECT_NEAR(ToneReadingDb(32767, 2.5), -2.5, 1e-6);
    EXPECT_NEAR(ToneReadingDb(0.1f, 0), 20 * std::log10(0.1 / 32767), 1e-4);
    EXPECT_NEAR(ToneReadingDb(3277, 0), -20, 0.01);
}

TEST(ToneSweep, ValidationAveragesAgreeingReadings)
{
    struct Case {
        float r0, r1, r2;
        float level;
    } const cases[] = {
        {-10, -11, -12, -11},          // all three agree
        {-10, -10, -20, -10},          // r0 with r1 only
        {-20, -10, -11, -10.5f},       // r1 with r2 only
        {-10, -20, -11, -10.5f},       // r0 with r2 only
        {-10, -12, -14, -13},          // r1 with both, r2 nearer on a tie
        {-10, -12.5f, -14, -13.25f},   // r1 with both, r2 nearer
        {-10, -11.5f, -14, -10.75f},   // r1 with both, r0 nearer
        {-12, -10, -14, -13},          // r0 with both, r2 on a tie
        {-12, -14.5f, -11, -11.5f},    // r0 with both, r2 nearer
        {-12, -16, -14, -15},          // r2 with both, r1 on a tie
        {-12, -16.5f, -14, -13},       // r2 with both, r0 nearer
        {-10, -13, -16, -14.5f},       // exactly 3 dB apart agree: r1 with both, r2 on a tie
        {-10, -20, -30, ToneBandRejected},
        {-10, -13.5f, -17, ToneBandRejected},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ValidateToneBand(c.r0, c.r1, c.r2), c.level) << c.r0 << " " << c.r1 << " " << c.r2;
}

}  // namespace
