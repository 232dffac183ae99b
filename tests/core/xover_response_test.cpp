// Crossover filters: every slope code's magnitude and phase, the filter
// sweep with its sums, and damaged frequency and slope codes.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "app/state.h"
#include "graph/channel_sums.h"
#include "graph/curve_inputs.h"
#include "graph/curve_stores.h"
#include "graph/peq_curve.h"
#include "graph/phase.h"
#include "graph/response_grid.h"
#include "graph/xover_curve.h"
#include "graph/xover_response.h"
#include "support/curve_model.h"

namespace {

constexpr int16_t Slot = 0;

// Magnitude of a single filter at frequency f with crossover fc. It is a free function with no
// slot or store.
double Db(int16_t code, bool lowPass, double fc, double f)
{
    return XoverFilterResponse(code, lowPass, fc, f).db;
}

TEST(XoverMagnitude, AtTheCrossoverFrequency)
{
    // −3.0103 dB is 20·log10(1/√2), the half-power point; −6.0206 dB is half amplitude. Code 0 is
    // flat.
    const double expected[9] = {0, -3.0103, -3.0103, -6.0206, -5.7431, -3.0103, -3.0103, -6.0206, -7.6680};
    for (int16_t code = 0; code <= 8; ++code) {
        EXPECT_NEAR(Db(code, true, 1000, 1000), expected[code], 5e-5) << "low-pass " << code;
        EXPECT_NEAR(Db(code, false, 1000, 1000), expected[code], 5e-5) << "high-pass " << code;
    }
}

TEST(XoverMagnitude, OneOctaveIntoTheStopBand)
{
    // A low-pass at 2·fc and a high-pass at fc/2 lose the same amount. Codes 1, 2, 5 and 6 (orders
    // 1 to 4 in PhaseRunsContinuouslyToItsOrder) match −10·log10(1 + 4^n): for code 1, 10·log10(5)
    // = 6.990.
    const double expected[9] = {0, -6.990, -12.304, -13.979, -14.807, -18.129, -24.099, -24.609, -23.037};
    for (int16_t code = 0; code <= 8; ++code) {
        EXPECT_NEAR(Db(code, true, 1000, 2000), expected[code], 5e-4) << "low-pass " << code;
        EXPECT_NEAR(Db(code, false, 1000, 500), expected[code], 5e-4) << "high-pass " << code;
    }
}

TEST(XoverMagnitude, HighPassMirrorsLowPassAboutTheCrossover)
{
    const double fc = 300;
    for (int16_t code = 1; code <= 8; ++code) {
        for (double f : {20.0, 95.0, 300.0, 1234.5, 20000.0}) {
            // fc²/f is the log-mirror of f about fc: with fc = 300, 20 Hz mirrors 4500 Hz.
            EXPECT_NEAR(Db(code, false, fc, fc * fc / f), Db(code, true, fc, f), 1e-9) << code << " at " << f;
        }
        EXPECT_NEAR(Db(code, true, fc, 20), 0.0, 0.05) << code;  // pass band
    }
}

TEST_F(CurveModelTest, FirstOrderAndSectionPhasesAtTheCorner)
{
    // The corner phase carries a small extra 6.5e-6 degrees, which the tight tolerance treats as
    // part of the expected value. At 1 Hz the high-pass gives 90 − atan(1/1000) in degrees,
    // 89.9427.
    EXPECT_NEAR(FirstOrderPhase(true, 1000, 1000), -45.0000065, 1e-7);
    EXPECT_NEAR(FirstOrderPhase(false, 1000, 1000), 45.0000065, 1e-7);
    EXPECT_NEAR(FirstOrderPhase(false, 1000, 1), 89.9427, 1e-4);
    // d = 0 at the corner; no half-turn counted yet.
    EXPECT_NEAR(XoverLowPassPhase(0.707, 20, 20), -90.000013, 1e-6);
    EXPECT_EQ(XoverQuadrantCount, 0);
    EXPECT_NEAR(XoverHighPassPhase(0.707, 20, 20), 90.000013, 1e-6);
    // High-pass section = low-pass section + 180.000026.
    ResetQuadrantState();
    const double lp = XoverLowPassPhase(0.541, 20, 700);
    ResetQuadrantState();
    EXPECT_NEAR(XoverHighPassPhase(0.541, 20, 700) - lp, 180.000026, 1e-6);
}

TEST_F(CurveModelTest, BesselMinus12PhaseSectionSitsOffTheCrossover)
{
    // Resets the state, then primes it at 20 Hz before asking for 1 kHz, the way a sweep reaches 1
    // kHz from below.
    const auto at1k = [](bool lowPass) {
        ResetQuadrantState();
        XoverFilterResponse(4, lowPass, 1000, 20);
        return XoverFilterResponse(4, lowPass, 1000, 1000);
    };
    const CurvePoint lp = at1k(true);
    const CurvePoint hp = at1k(false);
    EXPECT_NEAR(lp.phase, -51.0, 0.05);
    EXPECT_NEAR(hp.phase, 51.0, 0.05);
    EXPECT_NEAR(lp.db, -5.743, 5e-4);
    EXPECT_NEAR(hp.db, -5.743, 5e-4);
}

// ----------------------------------------------------------- the sweep

class XoverSweepTest : public CurveModelTest {
protected:
    // Filters 4 (high-pass) and 5 (low-pass) belong to Out3, channel 4.
    static constexpr int16_t Ch = 4;
    // Sweeps slot 0 with the inputs {fc, code}; the code is passed as a double, as the record
    // holds it. The result lands in XoverFilterDb/Phase[Slot][filter] and in the channel sums, and
    // the return value names the channel.
    static CurveSweepResult Sweep(int16_t filter, double fc, double code, OutputChannelState out = {},
                                  CurveView view = CurveView::Magnitude)
    {
        return ComputeCrossoverCurve(Slot, filter, {fc, code}, out, view);
    }
};

TEST_F(XoverSweepTest, SpotPointsAtScaleOne)
{
    struct Case {
        int16_t filter;
        int16_t code;
        int point;
        double db;
        double phase;
    };
    // Point 326 lies close to the 1 kHz crossover: code 2 low-pass reads −3.048 dB and −90.354
    // degrees there. The high-pass phase of 281.971 is above 180 because filter stores are kept
    // unwrapped.
    const Case cases[] = {
        {5, 2, 268, -0.264, -43.353},   {5, 2, 326, -3.048, -90.354},  {5, 2, 383, -12.239, -136.491},
        {4, 6, 268, -24.074, 281.971},  {5, 8, 326, -7.732, -180.666}, {4, 8, 326, -7.604, 118.801},
    };
    for (const Case& c : cases) {
        const CurveSweepResult r = Sweep(c.filter, 1000, c.code);
        EXPECT_EQ(r.channel, Ch);
        EXPECT_NEAR(XoverFilterDb[Slot][c.filter][c.point], c.db, 5e-4) << c.code << " at " << c.point;
        EXPECT_NEAR(XoverFilterPhase[Slot][c.filter][c.point], c.phase, 5e-4) << c.code << " at " << c.point;
    }
}

TEST_F(XoverSweepTest, PhaseRunsContinuouslyToItsOrder)
{
    // Low-pass towards -90 x order, high-pass from +90 x order, unwrapped.
    const struct {
        int16_t code;
        double order;
    } codes[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 4}};
    for (const auto& c : codes) {
        Sweep(5, 300, c.code);
        const auto& lp = XoverFilterPhase[Slot][5];
        // The low-pass ends near −90·order and the high-pass starts near +90·order, within 8
        // degrees per order. Each point must lie strictly below the one before, so no wrap jump is
        // allowed.
        EXPECT_NEAR(lp[ResponseGridPoints - 1], -90 * c.order, 8 * c.order) << c.code;
        for (int i = 1; i < ResponseGridPoints; ++i) ASSERT_LT(lp[i], lp[i - 1]) << c.code << " at " << i;
        Sweep(4, 300, c.code);
        const auto& hp = XoverFilterPhase[Slot][4];
        EXPECT_NEAR(hp[0], 90 * c.order, 8 * c.order) << c.code;
        for (int i = 1; i < ResponseGridPoints; ++i) ASSERT_LT(hp[i], hp[i - 1]) << c.code << " at " << i;
    }
}

TEST_F(XoverSweepTest, BypassStoresZerosAndLeavesTheDelayInThePhaseSum)
{
    // These first sweeps fill the stores with nonzero values, so the zeros checked afterwards are
    // written by the bypass sweeps.
    Sweep(4, 1000, 6);
    Sweep(5, 1000, 6);
    OutputChannelState out;
    out.eqBypassed = 1;
    out.delaySamples = 96;
    // A section sweep of this output stores its delay term.
    ComputePeqCurve(Slot, 6, {}, out, CurveView::Magnitude);
    Sweep(4, 1000, 0, out);
    Sweep(5, 1000, 0, out);
    for (int16_t i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_EQ(XoverFilterDb[Slot][4][i], 0.0);
        ASSERT_EQ(XoverFilterPhase[Slot][5][i], 0.0);
        ASSERT_EQ(ChannelSumDb[Slot][Ch][i], 0.0);
        // With the equaliser bypassed and code 0, the channel's phase sum is only the delay term
        // for 96 samples at each grid frequency.
        ASSERT_EQ(ChannelSumPhase[Slot][Ch][i], DelayPhaseTerm(ResponseGridFrequency(i), 96));
    }
}

TEST_F(XoverSweepTest, SumsTakeBothFiltersTheSectionsAndTheDelay)
{
    OutputChannelState out;
    out.delaySamples = 10;
    ComputePeqCurve(Slot, 7, {0, 6, 2000, 1, 0, 36}, out, CurveView::Magnitude);
    Sweep(4, 80, 7, out);
    Sweep(5, 5000, 5, out);
    for (int i = 0; i < ResponseGridPoints; ++i) {
        // The sums add section 7 and both filters point by point; the phase also adds the
        // channel's stored delay. DOUBLE_EQ allows for a different order of addition.
        ASSERT_DOUBLE_EQ(ChannelSumDb[Slot][Ch][i],
                         PeqSectionDb[Slot][7][i] + XoverFilterDb[Slot][4][i] + XoverFilterDb[Slot][5][i]);
        ASSERT_DOUBLE_EQ(ChannelSumPhase[Slot][Ch][i], PeqSectionPhase[Slot][7][i] + XoverFilterPhase[Slot][4][i] +
                                                           XoverFilterPhase[Slot][5][i] + DelayPhase[Slot][Ch][i]);
    }
    // Equaliser bypassed: exactly the two filters plus the delay.
    out.eqBypassed = 1;
    Sweep(5, 5000, 5, out);
    for (int i = 0; i < ResponseGridPoints; ++i) {
        // With the equaliser bypassed, the section term drops out and the phase sum must match the
        // two filters plus the delay exactly.
        ASSERT_EQ(ChannelSumPhase[Slot][Ch][i],
                  XoverFilterPhase[Slot][4][i] + XoverFilterPhase[Slot][5][i] + DelayPhase[Slot][Ch][i]);
    }
}

TEST_F(XoverSweepTest, PhaseViewWrapsAndInvertsTheStoredSum)
{
    OutputChannelState out;
    out.polarityFlag = 1.0;
    Sweep(4, 1000, 6, out, CurveView::Phase);  // +281.971 at point 268 before the offset
    // The polarity flag adds a half-turn and the view then wraps the result into ±180: 281.971 +
    // 180 − 360 = 101.971.
    EXPECT_NEAR(ChannelSumPhase[Slot][Ch][268], 101.971, 5e-4);
    for (int i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_GE(ChannelSumPhase[Slot][Ch][i], -180);
        ASSERT_LE(ChannelSumPhase[Slot][Ch][i], 180);
    }
    // Only the channel sum is wrapped for the phase view; the filter store still holds 281.971.
    EXPECT_NEAR(XoverFilterPhase[Slot][4][268], 281.971, 5e-4);  // the filter stays unwrapped
}

// ------------------------------------------------------ damaged values

TEST(XoverSlopeCode, RecordValuesTakeTheNearestCode)
{
    // Record values are rounded half to even, then held to 0–8, with NaN giving 0.
    EXPECT_EQ(XoverSlopeCode(6.0), 6);
    EXPECT_EQ(XoverSlopeCode(2.5), 2);  // half to even
    EXPECT_EQ(XoverSlopeCode(200.0), 8);
    EXPECT_EQ(XoverSlopeCode(1e300), 8);
    EXPECT_EQ(XoverSlopeCode(-3.0), 0);
    EXPECT_EQ(XoverSlopeCode(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(XoverSweepTest, HugeSlopeCodeIsTheLastCode)
{
    Sweep(5, 1000, 8);
    const auto bessel = XoverFilterPhase[Slot][5];
    // Code 255 is held to 8, so its sweep matches code 8 point for point.
    Sweep(5, 1000, 255);
    EXPECT_EQ(XoverFilterPhase[Slot][5], bessel);
}

TEST_F(XoverSweepTest, ZeroFrequencyKeepsTheDefinedValues)
{
    // Low-pass at 0 Hz: nothing passes (-100 dB through Log10's floor), first
    // order at -90 degrees; the sections' phase is undefined and stored as 0.
    for (int16_t code = 1; code <= 8; ++code) {
        // At 0 Hz every stored value stays finite. The low-pass reaches −100 dB through the
        // logarithm's floor, and the high-pass passes at 0 dB.
        const CurveSweepResult lp = Sweep(5, 0, code);
        const CurveSweepResult hp = Sweep(4, 0, code);
        for (int i = 0; i < ResponseGridPoints; ++i) {
            ASSERT_TRUE(std::isfinite(XoverFilterDb[Slot][5][i])) << code;
            ASSERT_TRUE(std::isfinite(XoverFilterPhase[Slot][5][i])) << code;
            ASSERT_TRUE(std::isfinite(ChannelSumDb[Slot][Ch][i])) << code;
            ASSERT_TRUE(std::isfinite(ChannelSumPhase[Slot][Ch][i])) << code;
        }
        EXPECT_LE(XoverFilterDb[Slot][5][300], -99.99) << code;
        EXPECT_NEAR(XoverFilterDb[Slot][4][300], 0.0, 1e-9) << code;
        // Only codes 1 and 3 report no undefined values; all the others do at 0 Hz.
        const bool sections = code != 1 && code != 3;
        EXPECT_EQ(lp.undefinedValues > 0, sections) << code;
        EXPECT_EQ(hp.undefinedValues > 0, sections) << code;
    }
    Sweep(5, 0, 1);
    // At 0 Hz the first-order low-pass phase is the corner value, −90.000013.
    EXPECT_NEAR(XoverFilterPhase[Slot][5][100], -90.000013, 1e-6);
}

TEST_F(XoverSweepTest, OutOfRangeFilterOrSlotSweepsNothing)
{
    int calls = 0;
    const auto count = [&](int16_t) { ++calls; };
    // Filter 12 and slot SlotCount are refused with channel −1, and the per-channel callback is
    // never called.
    EXPECT_EQ(ComputeCrossoverCurve(Slot, 12, {1000, 2}, {}, CurveView::Magnitude, count).channel, -1);
    EXPECT_EQ(ComputeCrossoverCurve(SlotCount, 0, {1000, 2}, {}, CurveView::Magnitude, count).channel, -1);
    EXPECT_EQ(calls, 0);
}

TEST_F(XoverSweepTest, HugeDelayStillWrapsInPhaseView)
{
    OutputChannelState out;
    // The largest int32 delay still leaves every summed phase inside ±180 in the phase view.
    out.delaySamples = std::numeric_limits<int32_t>::max();
    ComputePeqCurve(Slot, 6, {}, out, CurveView::Phase);
    Sweep(4, 1000, 2, out, CurveView::Phase);
    for (int i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_GE(ChannelSumPhase[Slot][Ch][i], -180);
        ASSERT_LE(ChannelSumPhase[Slot][Ch][i], 180);
    }
}

TEST_F(CurveModelTest, FilterInputsComeFromTheRecord)
{
    DeviceRecords[1].XoverFreqHz[11] = 120;
    DeviceRecords[1].XoverSlope[11] = 7;
    // Frequency and slope are copied from the unit's record for that filter. Filter 12 yields
    // frequency 0, and filter 11 is a low-pass on channel 7.
    const XoverFilterInputs in = ReadXoverFilterInputs(1, 11);
    EXPECT_EQ(in.freqHz, 120);
    EXPECT_EQ(in.slope, 7);
    EXPECT_EQ(ReadXoverFilterInputs(1, 12).freqHz, 0);
    EXPECT_TRUE(XoverIsLowPass(11));
    EXPECT_FALSE(XoverIsLowPass(10));
    EXPECT_EQ(XoverFilterChannel(11), 7);
}

}  // namespace
