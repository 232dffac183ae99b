// The response grid, the graphic-EQ band curve, the input and output sums,
// the delay term and the two phase routines.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/channel_sums.h"
#include "graph/curve_inputs.h"
#include "graph/curve_stores.h"
#include "graph/geq_curve.h"
#include "graph/phase.h"
#include "graph/response_grid.h"
#include "support/curve_model.h"

namespace {

// Slot 0 is the slot most tests sweep; the tests that use other slots prove the stores are kept
// apart per slot.
constexpr int16_t Slot = 0;
// Index of the last grid point.
constexpr int Last = ResponseGridPoints - 1;

// ---------------------------------------------------------------- grid

struct GridEnd {
    // Across the four cases the last point lies at 20 × 1000^screenScale: 0.8 gives 5023.77 Hz,
    // 2/3 gives 2000 Hz and 4/3 gives 200000 Hz.
    double screenScale;
    double lastHz;
};

class ResponseGridTest : public CurveModelTest, public ::testing::WithParamInterface<GridEnd> {};

TEST_P(ResponseGridTest, StartsAt20HzAndEndsWhereTheScalePutsIt)
{
    // Geometry must be computed before grid frequencies are read, because the scale sets where the
    // grid ends.
    ComputeGraphGeometry(GetParam().screenScale);
    EXPECT_EQ(ResponseGridFrequency(0), 20.0);
    EXPECT_NEAR(ResponseGridFrequency(Last), GetParam().lastHz, GetParam().lastHz * 1e-12);
    for (int16_t i = 1; i < ResponseGridPoints; ++i) {
        ASSERT_GT(ResponseGridFrequency(i), ResponseGridFrequency(static_cast<int16_t>(i - 1)));
    }
}

// Scales below and above 1 move the grid end down to 2 kHz or up to 200 kHz.
INSTANTIATE_TEST_SUITE_P(Scales, ResponseGridTest,
                         ::testing::Values(GridEnd{1.0, 20000.0}, GridEnd{0.8, 5023.772863019154},
                                           GridEnd{96.0 / 144.0, 2000.0}, GridEnd{96.0 / 72.0, 200000.0}));

TEST_F(CurveModelTest, GridPointsAtScaleOneMatchTheGraphLines)
{
    // Neighbouring points share one ratio, about 1.01209 at scale 1, so point i lies near 20 ×
    // 1.01209^i; point 326, for example, is about 1004 Hz.
    EXPECT_NEAR(ResponseGridFrequency(1) / ResponseGridFrequency(0), 1.01209, 5e-6);
    EXPECT_NEAR(ResponseGridFrequency(268), 500.37, 5e-3);
    EXPECT_NEAR(ResponseGridFrequency(326), 1004.38, 5e-3);
    EXPECT_NEAR(ResponseGridFrequency(383), 1992.01, 5e-3);
    // The 100 Hz graph line lies on pixel 134.
    EXPECT_NEAR(ResponseGridFrequency(134), 100.0, 0.3);
}

// ---------------------------------------------------------- graphic EQ

TEST(GraphicEqBandDb, FullGainAtCentreHalfGainWhereQTimesDetuningIsOne)
{
    // Arguments are gain, centre, Q and frequency; at the centre the full 12 dB is returned.
    EXPECT_DOUBLE_EQ(GraphicEqBandDb(12, 1000, 2.2, 1000), 12.0);
    // With detuning f/f0 − f0/f, 1.25277 − 0.79823 = 0.45454 = 1/2.2, so Q × detuning is 1 at both
    // 1252.77 Hz and 798.23 Hz, and the gain halves there, cuts as well as boosts.
    EXPECT_NEAR(GraphicEqBandDb(12, 1000, 2.2, 1252.7740156980433), 6.0, 1e-9);
    EXPECT_NEAR(GraphicEqBandDb(12, 1000, 2.2, 798.2285611525889), 6.0, 1e-9);
    EXPECT_NEAR(GraphicEqBandDb(-8, 1000, 2.2, 798.2285611525889), -4.0, 1e-9);
    EXPECT_EQ(GraphicEqBandDb(0, 1000, 2.2, 20), 0.0);
}

// Index of the first grid point at or above f.
int FirstPointAtOrAbove(double f)
{
    // A linear scan of the rising grid; it returns ResponseGridPoints when f lies past the last
    // point.
    for (int16_t i = 0; i < ResponseGridPoints; ++i) {
        if (ResponseGridFrequency(i) >= f) return i;
    }
    return ResponseGridPoints;
}

TEST_F(CurveModelTest, GraphicEqBandSweepStoresTheBellAndSumsTheInput)
{
    // Bands 0 to 27 belong to input A (channel 0) and bands 28 to 55 to input B; a clean sweep
    // reports no undefined values.
    const CurveSweepResult r = ComputeGraphicEqCurve(Slot, 15, {12, 1000, 2.2, 0});
    EXPECT_EQ(r.channel, 0);
    EXPECT_EQ(r.undefinedValues, 0);
    const auto& band = GeqBandDb[Slot][15];
    // The bell crosses 6 dB between the grid points around 798 and 1253 Hz.
    const int lo = FirstPointAtOrAbove(798.2285611525889);
    const int hi = FirstPointAtOrAbove(1252.7740156980433);
    EXPECT_LT(band[lo - 1], 6.0);
    EXPECT_GE(band[lo], 6.0);
    EXPECT_GE(band[hi - 1], 6.0);
    EXPECT_LT(band[hi], 6.0);
    EXPECT_NEAR(band[326], 12.0, 0.01);  // 1004.38 Hz
    // On a fresh sum, one swept band makes the input A sum equal that band exactly.
    for (int i = 0; i < ResponseGridPoints; ++i) ASSERT_EQ(ChannelSumDb[Slot][0][i], band[i]);

    // A second band adds to the first; In B is not touched.
    ComputeGraphicEqCurve(Slot, 5, {-6, 100, 2.2, 0});
    for (int i = 0; i < ResponseGridPoints; ++i) {
        // A second band adds point by point to the stored sum instead of replacing it.
        ASSERT_DOUBLE_EQ(ChannelSumDb[Slot][0][i], GeqBandDb[Slot][5][i] + band[i]);
        ASSERT_EQ(ChannelSumDb[Slot][1][i], 0.0);
    }
    // A band at 0 dB adds nothing.
    const auto before = ChannelSumDb[Slot][0];
    // A 0 dB band leaves the sum bit for bit as it was.
    ComputeGraphicEqCurve(Slot, 20, {0, 4000, 2.2, 0});
    EXPECT_EQ(ChannelSumDb[Slot][0], before);
}

TEST_F(CurveModelTest, GraphicEqBandsOfInputBSumIntoInputBOnlyAndPerSlot)
{
    // Band 43 is band 15 of input B; it is added only into slot 3's input B sum and touches
    // neither input A nor slot 0.
    ComputeGraphicEqCurve(3, 28 + 15, {12, 1000, 2.2, 0});
    EXPECT_NEAR(ChannelSumDb[3][1][326], 12.0, 0.01);
    EXPECT_EQ(ChannelSumDb[3][0][326], 0.0);
    EXPECT_EQ(ChannelSumDb[0][1][326], 0.0);
    EXPECT_EQ(GeqBandDb[0][28 + 15][326], 0.0);
}

TEST_F(CurveModelTest, BypassedInputSumsToZeroAndZeroesOnlyTheSweptBand)
{
    ComputeGraphicEqCurve(Slot, 15, {12, 1000, 2.2, 0});
    ComputeGraphicEqCurve(Slot, 10, {6, 315, 2.2, 0});
    const double band15 = GeqBandDb[Slot][15][326];
    // Bypass value 1 zeroes the input's sum and the swept band's stored curve over the whole grid;
    // band 15's stored curve is left as it was.
    ComputeGraphicEqCurve(Slot, 10, {6, 315, 2.2, 1});
    for (int i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_EQ(ChannelSumDb[Slot][0][i], 0.0);
        ASSERT_EQ(GeqBandDb[Slot][10][i], 0.0);
    }
    EXPECT_EQ(GeqBandDb[Slot][15][326], band15);
    // Any other bypass value computes the band but still leaves the sum at 0.
    ComputeGraphicEqCurve(Slot, 10, {6, 315, 2.2, 2});
    EXPECT_GT(GeqBandDb[Slot][10][FirstPointAtOrAbove(315)], 5.9);
    EXPECT_EQ(ChannelSumDb[Slot][0][FirstPointAtOrAbove(315)], 0.0);
}

// The sink gets each index once and in order, after that point has been added, so it reads the
// running sum; on a fresh sum that equals the band value.
TEST_F(CurveModelTest, SweepCallsTheSinkOncePerPointInOrderAfterThePointIsSummed)
{
    std::vector<int16_t> seen;
    std::vector<double> sumsSeen;
    // The sink reads ChannelSumDb as the sweep runs, so it sees each point while the sweep is
    // still going.
    ComputeGraphicEqCurve(Slot, 3, {9, 63, 2.2, 0}, [&](int16_t i) {
        seen.push_back(i);
        sumsSeen.push_back(ChannelSumDb[Slot][0][i]);
    });
    ASSERT_EQ(seen.size(), static_cast<size_t>(ResponseGridPoints));
    for (int i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_EQ(seen[i], i);
        ASSERT_EQ(sumsSeen[i], GeqBandDb[Slot][3][i]);
    }
}

TEST_F(CurveModelTest, OutOfRangeBandOrSlotSweepsNothing)
{
    int calls = 0;
    const auto count = [&](int16_t) { ++calls; };
    // Band 56 or −1, or slot 11, returns channel −1 and never calls the sink.
    EXPECT_EQ(ComputeGraphicEqCurve(Slot, 56, {12, 1000, 2.2, 0}, count).channel, -1);
    EXPECT_EQ(ComputeGraphicEqCurve(Slot, -1, {12, 1000, 2.2, 0}, count).channel, -1);
    EXPECT_EQ(ComputeGraphicEqCurve(11, 0, {12, 1000, 2.2, 0}, count).channel, -1);
    EXPECT_EQ(calls, 0);
}

TEST_F(CurveModelTest, DamagedBandValuesStayFiniteAndAreCounted)
{
    // Centre 0 Hz: the bell collapses to 0 dB everywhere, a defined value.
    CurveSweepResult r = ComputeGraphicEqCurve(Slot, 0, {12, 0, 2.2, 0});
    // With a centre of 0 Hz every point comes out as a plain 0 dB and nothing counts as undefined.
    EXPECT_EQ(r.undefinedValues, 0);
    for (int i = 0; i < ResponseGridPoints; ++i) ASSERT_EQ(GeqBandDb[Slot][0][i], 0.0);
    // Centre 0 Hz and Q 0: 0 x infinity at every point, stored as 0.
    r = ComputeGraphicEqCurve(Slot, 1, {12, 0, 0, 0});
    // undefinedValues counts the grid points whose result is not a number; those points are stored
    // as 0.
    EXPECT_EQ(r.undefinedValues, ResponseGridPoints);
    // Q 0 alone is defined: full gain everywhere.
    r = ComputeGraphicEqCurve(Slot, 2, {5, 1000, 0, 0});
    EXPECT_EQ(r.undefinedValues, 0);
    // With Q 0 the bell is flat, so even the 20 Hz point gets the full 5 dB.
    EXPECT_EQ(GeqBandDb[Slot][2][0], 5.0);
    // A NaN gain.
    r = ComputeGraphicEqCurve(Slot, 3, {std::numeric_limits<double>::quiet_NaN(), 1000, 2.2, 0});
    EXPECT_EQ(r.undefinedValues, ResponseGridPoints);
    // A NaN gain is counted at every point, yet the input sum stays finite because those points
    // are stored as 0.
    for (int i = 0; i < ResponseGridPoints; ++i) ASSERT_TRUE(std::isfinite(ChannelSumDb[Slot][0][i]));
}

TEST_F(CurveModelTest, BandInputsComeFromTheUnitsRecord)
{
    // Gain, frequency and Q come from the unit's record at the band index.
    DeviceRecords[4].GeqGainDb[30] = 3.5;
    DeviceRecords[4].GeqFreqHz[30] = 50;
    DeviceRecords[4].GeqQ[30] = 2.2;
    // The bypass comes from EqBypassed at ChannelUnitIndex(channel, unit); band 30 is an input B
    // band, so channel 1 is used.
    EqBypassed[ChannelUnitIndex(1, 4)] = 1;
    const GeqBandInputs in = ReadGeqBandInputs(4, 30);
    EXPECT_EQ(in.gainDb, 3.5);
    EXPECT_EQ(in.freqHz, 50);
    EXPECT_EQ(in.q, 2.2);
    EXPECT_EQ(in.eqBypassed, 1);
    // Reading unit 33 gives a frequency of 0.
    EXPECT_EQ(ReadGeqBandInputs(33, 0).freqHz, 0);
}

// ---------------------------------------------------------- WrapPhase

TEST(WrapPhase, BringsPhaseIntoTheClosedRange)
{
    struct Case {
        double in;
        double out;
    };
    // The range is closed at both ends: 180 stays 180 and −180 stays −180, while −540 and −900
    // land on −180, not 180.
    const Case cases[] = {{181, -179}, {-540, -180}, {180, 180}, {-900, -180}, {-180, -180},
                          {0, 0},      {359, -1},    {-181, 179}, {720.5, 0.5}};
    for (const Case& c : cases) {
        double p = c.in;
        EXPECT_EQ(WrapPhase(p), c.out) << c.in;
        EXPECT_EQ(p, c.out) << "argument replaced for " << c.in;
    }
}

TEST(WrapPhase, NonFinitePhaseIsLeftAndHugePhaseEndsInRange)
{
    double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN comes back as NaN and infinities come back unchanged.
    EXPECT_TRUE(std::isnan(WrapPhase(nan)));
    double inf = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(WrapPhase(inf), -std::numeric_limits<double>::infinity());
    double huge = -3.6e11 - 90;
    const double wrapped = WrapPhase(huge);
    EXPECT_GE(wrapped, -180);
    EXPECT_LE(wrapped, 180);
    // Even −3.6e11 − 90 lands within 1e-3 of −90.
    EXPECT_NEAR(wrapped, -90, 1e-3);
}

// --------------------------------------------------------- delay term

TEST(DelayPhaseTerm, OneMillisecondAtSpotFrequencies)
{
    // With pi and degrees per radian as the model has them the term is a
    // little larger than 360 x f x d / 48000.
    EXPECT_NEAR(DelayPhaseTerm(1000, 48), -360.0000519672797, 1e-9);
    // DelayPhaseTerm takes a frequency and a delay in samples; 48 samples is 1 ms at 48 kHz, and
    // 250 Hz gives a quarter turn.
    EXPECT_NEAR(DelayPhaseTerm(250, 48), -90.000013, 1e-6);
    EXPECT_NEAR(DelayPhaseTerm(500, 48), -180.000026, 1e-6);
    EXPECT_EQ(DelayPhaseTerm(1000, 0), 0.0);

    double p = DelayPhaseTerm(1000, 48);
    // The 1 kHz term is just past −360, so it wraps to a value just below 0.
    EXPECT_NEAR(WrapPhase(p), -0.0000519672797, 1e-9);
    p = DelayPhaseTerm(500, 48);
    // The 500 Hz term is just past −180, so it wraps round to just below +180.
    EXPECT_NEAR(WrapPhase(p), 179.999974, 1e-6);
}

// ------------------------------------------------------ quadrant count

TEST_F(CurveModelTest, QuadrantCountsOnlyLargeSignFlips)
{
    struct Case {
        double fromRatio;
        double toRatio;
        int16_t change;
    };
    // The count rises by 1 for a flip from minus to plus and falls by 1 for plus to minus; small
    // values do not count, and starting from −2, a new ratio of 0.7 is not counted while 0.8 is.
    const Case cases[] = {{-2, 2, 1}, {-0.5, 0.5, 0}, {2, -2, -1}, {0.5, -0.5, 0}, {-2, 0.7, 0}, {-2, 0.8, 1}};
    for (const Case& c : cases) {
        ResetQuadrantState();
        UpdatePeqQuadrant(20, c.fromRatio, 1);
        // The first call at 20 Hz only sets the sign, so after a reset the second call's return is
        // the change.
        EXPECT_EQ(UpdatePeqQuadrant(30, c.toRatio, 1), c.change) << c.fromRatio << " -> " << c.toRatio;
        EXPECT_EQ(QuadrantSign, c.toRatio > 0 ? 1 : -1);
        EXPECT_EQ(XoverQuadrantCount, 0);
    }
}

TEST_F(CurveModelTest, FirstGridPointNeverCountsAndCountersAreSeparate)
{
    // The stored sign starts at −1 to show that the 20 Hz point ignores it.
    QuadrantPrevSign = -1;
    EXPECT_EQ(UpdateXoverQuadrant(20, 5, 1), 0);  // f = 20 Hz restarts the sign
    EXPECT_EQ(QuadrantPrevSign, 1);
    // The return is the running count of this counter: −1 here, back to 0 at 30 Hz, then −1 again
    // at 35 Hz.
    EXPECT_EQ(UpdateXoverQuadrant(25, -5, 1), -1);
    EXPECT_EQ(UpdateXoverQuadrant(30, 5, 1), 0);
    EXPECT_EQ(UpdateXoverQuadrant(35, -5, 1), -1);
    EXPECT_EQ(PeqQuadrantCount, 0);
    // The previous sign is shared: a Peq evaluation sees the Xover sign.
    EXPECT_EQ(UpdatePeqQuadrant(40, 5, 1), 1);
    // A NaN ratio has sign 0 and counts nothing.
    EXPECT_EQ(UpdatePeqQuadrant(45, std::numeric_limits<double>::quiet_NaN(), 1), 1);
    // A NaN ratio leaves the sign at 0 and the Peq count at 1.
    EXPECT_EQ(QuadrantSign, 0);
}

// -------------------------------------------------------- output sums

class OutputSumTest : public CurveModelTest {
protected:
    // Out2 (channel 3): sections 3..5, filters 2 (high-pass) and 3 (low-pass).
    static constexpr int16_t Ch = 3;
    // Each source gets its own value (sections 3, 4 and 5 dB with phases 30, 40 and 50; filters
    // 100 and 200 dB with phases 1000 and 2000; delay −7), so a sum shows which sources went in,
    // and the 1e6 in the other outputs' curves would show any leak.
    void Fill()
    {
        for (int i = 0; i < ResponseGridPoints; ++i) {
            for (int s = 3; s <= 5; ++s) {
                PeqSectionDb[Slot][s][i] = s;
                PeqSectionPhase[Slot][s][i] = 10 * s;
            }
            XoverFilterDb[Slot][2][i] = 100;
            XoverFilterDb[Slot][3][i] = 200;
            XoverFilterPhase[Slot][2][i] = 1000;
            XoverFilterPhase[Slot][3][i] = 2000;
            DelayPhase[Slot][Ch][i] = -7;
            // Curves of other outputs must not enter.
            PeqSectionDb[Slot][6][i] = 1e6;
            XoverFilterDb[Slot][4][i] = 1e6;
        }
    }
};

TEST_F(OutputSumTest, ActiveEqualiserSumsSectionsFiltersAndDelay)
{
    Fill();
    SumOutputPoint(Slot, Ch, 100, 0);
    // 3 + 4 + 5 + 100 + 200 = 312 dB, and the phase is 120 + 3000 − 7 = 3113.
    EXPECT_EQ(ChannelSumDb[Slot][Ch][100], 3 + 4 + 5 + 100 + 200);
    EXPECT_EQ(ChannelSumPhase[Slot][Ch][100], 30 + 40 + 50 + 1000 + 2000 - 7);
}

TEST_F(OutputSumTest, BypassedEqualiserKeepsFiltersAndDelayOnly)
{
    Fill();
    SumOutputPoint(Slot, Ch, 100, 1);
    EXPECT_EQ(ChannelSumDb[Slot][Ch][100], 300);
    // With the equaliser bypassed only the filters and delay remain: 300 dB, and 3000 − 7 = 2993
    // degrees.
    EXPECT_EQ(ChannelSumPhase[Slot][Ch][100], 2993);
}

TEST_F(OutputSumTest, PhaseViewAppliesPolarityThenWrapsMagnitudeViewLeavesIt)
{
    ChannelSumPhase[Slot][Ch][0] = -200;
    // The magnitude view leaves the phase unwrapped, even at −200.
    CompleteOutputPoint(Slot, Ch, 0, CurveView::Magnitude, 1.0);
    EXPECT_EQ(ChannelSumPhase[Slot][Ch][0], -200);
    CompleteOutputPoint(Slot, Ch, 0, CurveView::Phase, 0.0);
    // The phase view with polarity 0 wraps −200 to 160.
    EXPECT_EQ(ChannelSumPhase[Slot][Ch][0], 160);
    CompleteOutputPoint(Slot, Ch, 0, CurveView::Phase, 1.0);
    // Polarity 1.0 inverts by 180 degrees before wrapping: from 160 the result is −20.
    EXPECT_EQ(ChannelSumPhase[Slot][Ch][0], -20);
    // Only exactly 1.0 inverts.
    CompleteOutputPoint(Slot, Ch, 0, CurveView::Phase, 0.999);
    EXPECT_EQ(ChannelSumPhase[Slot][Ch][0], -20);
}

TEST_F(CurveModelTest, OutputStateComesFromTheSideTablesAndRecord)
{
    // Bypass and delay come from the side tables at ChannelUnitIndex(channel, unit), and polarity
    // from that unit's record.
    EqBypassed[ChannelUnitIndex(5, 2)] = 1;
    DelaySamples[ChannelUnitIndex(5, 2)] = 480;
    DeviceRecords[2].PolarityFlag[5] = 1.0;
    const OutputChannelState s = ReadOutputChannelState(2, 5);
    EXPECT_EQ(s.eqBypassed, 1);
    EXPECT_EQ(s.delaySamples, 480);
    EXPECT_EQ(s.polarityFlag, 1.0);
    // Channel 4 of unit 2 was never set, so its delay reads as 0.
    EXPECT_EQ(ReadOutputChannelState(2, 4).delaySamples, 0);
}

}  // namespace
