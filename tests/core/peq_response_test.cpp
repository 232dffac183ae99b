// Parametric sections: magnitude and phase of every type, the section sweep
// with its sums and views, and damaged parameters.
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "app/state.h"
#include "graph/channel_sums.h"
#include "graph/curve_inputs.h"
#include "graph/curve_stores.h"
#include "graph/peq_curve.h"
#include "graph/peq_response.h"
#include "graph/phase.h"
#include "graph/response_grid.h"
#include "support/curve_model.h"

namespace {

// Slot index for every sweep below. The stores are indexed by slot first, so the last sweep test
// can check that slot 1 is left at zero.
constexpr int16_t Slot = 0;
constexpr double Pi = 3.14159265358979323846;

// Builds the inputs of one section from its gain, centre frequency and bandwidth. When gainCode is
// left at -1, it is derived from the gain as round((gainDb + 12) * 2), so 12 dB gives 48, 0 dB
// gives 24 and -12 dB gives 0. Passing a code of its own lets a test set the slider position apart
// from the gain.
PeqSectionInputs Section(int16_t type, double gainDb, double fc, double bandwidth, int16_t gainCode = -1)
{
    PeqSectionInputs s;
    s.type = type;
    s.gainDb = gainDb;
    s.freqHz = fc;
    s.bandwidth = bandwidth;
    s.gainCode = gainCode >= 0 ? gainCode : static_cast<int16_t>(std::nearbyint((gainDb + 12) * 2));
    return s;
}

// Phase in degrees (with the model's degrees per radian) of the analogue
// transfer function num / den at s = jw, each a quadratic a s^2 + b s + c.
double ReferencePhase(double na, double nb, double nc, double da, double db, double dc, double w)
{
    // w is the frequency already divided by the corner, so s = jw puts the corner at w = 1.
    const std::complex<double> s(0, w);
    // std::arg returns the principal angle, between -pi and pi. This reference is therefore a
    // wrapped phase and can only match values that stay within plus or minus 180 degrees.
    const auto h = (na * s * s + nb * s + nc) / (da * s * s + db * s + dc);
    return std::arg(h) * DegPerRad;
}

// ------------------------------------------------------------- peaking

TEST(PeakingSection, FullGainAtCentreHalfGainAtTheBandEdges)
{
    // At f = fc the peaking section reaches its full gain exactly, not just within rounding, and
    // its phase is zero.
    EXPECT_EQ(PeakingMagnitudeDb(12, 1000, 1, 1000), 12.0);
    EXPECT_NEAR(PeakingPhase(12, 1000, 1, 1000), 0.0, 1e-12);
    // With Q = 1 the half-gain edges solve x - 1/x = 1/Q, that is x^2 - x - 1 = 0, whose root is
    // the golden ratio. The edges at 618 Hz and 1618 Hz are 1000 Hz = fc / Q apart.
    const double golden = (1 + std::sqrt(5.0)) / 2;  // 618 Hz and 1618 Hz
    EXPECT_NEAR(PeakingMagnitudeDb(12, 1000, 1, 1000 * golden), 6.0, 1e-9);
    EXPECT_NEAR(PeakingMagnitudeDb(12, 1000, 1, 1000 / golden), 6.0, 1e-9);
    // A boost leads in phase below the centre and lags above it.
    EXPECT_GT(PeakingPhase(12, 1000, 1, 700), 0.0);
    EXPECT_LT(PeakingPhase(12, 1000, 1, 1400), 0.0);
    // A zero gain gives exactly 0 dB and 0 degrees, compared with EXPECT_EQ, at any frequency.
    EXPECT_EQ(PeakingMagnitudeDb(0, 1000, 1, 300), 0.0);
    EXPECT_EQ(PeakingPhase(0, 1000, 1, 300), 0.0);
}

// Checks the phase against H(s) = (s^2 + (A/Q) s + 1) / (s^2 + s / (A Q) + 1). It covers cuts and
// boosts, broad to narrow Q, and x = f / fc from 0.05 to 40 on both sides of the centre.
TEST(PeakingSection, PhaseIsThatOfTheAnaloguePeakingFilter)
{
    for (double G : {-12.0, -3.5, 6.0, 12.0}) {
        for (double Q : {0.3, 1.4142, 4.8}) {
            // A is the square root of the linear gain: 12 dB gives 10^0.3, about 1.995.
            const double A = std::pow(10.0, G / 40);
            for (double x : {0.05, 0.5, 0.9, 1.1, 3.0, 40.0}) {
                EXPECT_NEAR(PeakingPhase(G, 1000, Q, 1000 * x), ReferencePhase(1, A / Q, 1, 1, 1 / (A * Q), 1, x),
                            1e-9)
                    << G << " dB, Q " << Q << ", x " << x;
            }
        }
    }
}

// -------------------------------------------------------------- shelves

TEST(ShelfMagnitudeDb, HalfTheGainAtTheCornerTheTablesPut)
{
    // One row per shelf type and gain. cornerHz is where the magnitude is half the gain in dB when
    // the section's frequency is 1000 Hz.
    struct Case {
        int16_t type;
        double gainDb;
        double cornerHz;  // for fc = 1000
    };
    const Case cases[] = {
        {1, 12, 1000 / 2.2},           // "6 HiSHF", ShelfFactor6 entry 60
        {1, 2, 1000},                  // factor 1 between -9 and +3 dB
        {2, 12, 1000 / (0.97 * 1.37)}, // "12 HiSHF"
        {2, -12, 1000 / (0.97 * 1.15)},
        {4, 12, 1000 * 2.2},           // "6 LoSHF"
        {4, -12, 1000 * 1.45},
        {5, 12, 1000 * 1.37},          // "12 LoSHF", no 0.97
        {5, -6, 1000},
        {3, 12, 1000},                 // "q HiSHF" / "q LoSHF": corner fc
        {6, -9, 1000},
    };
    for (const Case& c : cases) {
        // Section derives the gain code from the gain, so each row's table entry follows its gain.
        const PeqSectionInputs s = Section(c.type, c.gainDb, 1000, 0.7);
        // The 1e-9 tolerance means the corner must be exact, not merely near.
        EXPECT_NEAR(ShelfMagnitudeDb(s, c.cornerHz), c.gainDb / 2, 1e-9) << "type " << c.type << " " << c.gainDb;
    }
}

// High shelves (types 1 to 3) reach the full 9 dB far above the corner and nothing far below. Low
// shelves (types 4 to 6) do the reverse. Here 1 MHz and 1 Hz stand for the two ends.
TEST(ShelfMagnitudeDb, FullGainOnTheShelfSideNoneOnTheOther)
{
    for (int16_t type : {1, 2, 3}) {
        const PeqSectionInputs s = Section(type, 9, 1000, 1.0);
        EXPECT_NEAR(ShelfMagnitudeDb(s, 1e6), 9.0, 1e-3) << type;
        EXPECT_NEAR(ShelfMagnitudeDb(s, 1), 0.0, 1e-3) << type;
    }
    for (int16_t type : {4, 5, 6}) {
        const PeqSectionInputs s = Section(type, 9, 1000, 1.0);
        EXPECT_NEAR(ShelfMagnitudeDb(s, 1), 9.0, 1e-3) << type;
        EXPECT_NEAR(ShelfMagnitudeDb(s, 1e6), 0.0, 1e-3) << type;
    }
    // Type 0 is not a shelf, and ShelfMagnitudeDb gives it exactly 0 dB.
    EXPECT_EQ(ShelfMagnitudeDb(Section(0, 9, 1000, 1.0), 500), 0.0);
}

// All six shelf types at 0 dB gain must be exactly flat in magnitude and flat to 1e-12 in phase,
// sampled at every 25th grid point.
TEST_F(CurveModelTest, ShelfAtZeroGainIsFlatInMagnitudeAndPhase)
{
    for (int16_t type = 1; type <= 6; ++type) {
        // The quadrant count that the phase functions keep between calls is cleared for each type,
        // so one type's count cannot shift the next type's phase.
        ResetQuadrantState();
        const PeqSectionInputs s = Section(type, 0, 1000, 0.9);
        for (int16_t i = 0; i < ResponseGridPoints; i += 25) {
            const double f = ResponseGridFrequency(i);
            EXPECT_EQ(ShelfMagnitudeDb(s, f), 0.0) << type;
            EXPECT_NEAR(ShelfPhase(s, f), 0.0, 1e-12) << type;
        }
    }
}

// For each type, the phase must match the analogue shelf built on that type's own phase corner and
// Q', at every grid point, for three gains. The fixed shelves 1, 2, 4 and 5 take corners of 600
// Hz, 750 Hz, 1000/0.6 Hz and 1000/0.75 Hz, with Q' of 0.45 or 0.707. The q shelves 3 and 6 take
// fc and the section's bandwidth.
TEST_F(CurveModelTest, ShelfPhaseUsesItsOwnCornersAndQ)
{
    // Corner and Q' of each type's phase, for fc = 1000.
    struct Case {
        int16_t type;
        double corner;
        double q;
        bool high;
    };
    const double bw = 2.0;
    const Case cases[] = {{1, 600, 0.45, true},       {2, 750, 0.707, true},       {3, 1000, bw, true},
                          {4, 1000 / 0.6, 0.45, false}, {5, 1000 / 0.75, 0.707, false}, {6, 1000, bw, false}};
    for (const Case& c : cases) {
        for (double G : {-12.0, 7.0, 12.0}) {
            // Cleared before each sweep, so the count built up under the previous gain does not
            // carry into this one.
            ResetQuadrantState();
            // The slider position must not matter to the phase.
            const PeqSectionInputs s = Section(c.type, G, 1000, bw, 0);
            const double A = std::pow(10.0, G / 40);
            // b is the middle coefficient sqrt(A) / Q'. The high shelf is (A s^2 + b s + 1) / (s^2
            // + b s + A), and the low shelf is its mirror (s^2 + b s + A) / (A s^2 + b s + 1).
            const double b = std::sqrt(A) / c.q;
            for (int16_t i = 0; i < ResponseGridPoints; ++i) {
                const double f = ResponseGridFrequency(i);
                // Normalised to the type's phase corner, not to fc.
                const double w = f / c.corner;
                const double ref = c.high ? ReferencePhase(A, b, 1, 1, b, A, w) : ReferencePhase(1, b, A, A, b, 1, w);
                // Each counted half-turn is 3.1415926535 rad, 5.1e-9 degrees
                // short of a true half-turn.
                ASSERT_NEAR(ShelfPhase(s, f), ref, 1e-8) << "type " << c.type << " G " << G << " point " << i;
            }
        }
    }
    // Type 7 is not a shelf, so its shelf phase is exactly 0.
    EXPECT_EQ(ShelfPhase(Section(7, 12, 1000, 1), 900), 0.0);
}

// ----------------------------------------------------------- all-passes

TEST_F(CurveModelTest, AllPassIRunsOnThroughMinus90Degrees)
{
    // These calls must run in this order, in rising frequency, because AllPassIPhase keeps
    // PeqQuadrantCount between calls. The later values depend on the count left by the earlier
    // ones.
    EXPECT_NEAR(AllPassIPhase(1000, 20), -1.14622, 1e-5);
    EXPECT_NEAR(AllPassIPhase(1000, 500), -33.69, 5e-3);
    AllPassIPhase(1000, 900);
    // No crossing has been counted up to 900 Hz.
    EXPECT_EQ(PeqQuadrantCount, 0);
    AllPassIPhase(1000, 1100);  // the ratio flips from -4.7 to +5.2
    // Between 900 and 1100 Hz the count goes to 1, so the phase keeps falling past -90 degrees
    // instead of turning back.
    EXPECT_EQ(PeqQuadrantCount, 1);
    // At 2000 Hz the phase is -180 + 33.69, the mirror of the 500 Hz value, and it is reached only
    // through the count of 1.
    EXPECT_NEAR(AllPassIPhase(1000, 2000), -146.31, 5e-3);
}

// ----------------------------------------------------------- the sweep

class PeqSweepTest : public CurveModelTest {
protected:
    // Section 4 is the second section of Out2 (channel 3).
    static constexpr int16_t S = 4;
    static constexpr int16_t Ch = 3;
};

// An All Pass II at 100 Hz with Q 0.3 has a flat magnitude. Its phase falls at every grid point
// from about -69.6 degrees to about -358.1, with two quadrants counted. Section 4 is reported as
// channel 3.
TEST_F(PeqSweepTest, AllPassIIAt100HzRunsFromMinus70ToMinus358)
{
    const CurveSweepResult r = ComputePeqCurve(Slot, S, Section(8, 0, 100, 0.3), {}, CurveView::Magnitude);
    EXPECT_EQ(r.channel, Ch);
    const auto& phase = PeqSectionPhase[Slot][S];
    EXPECT_NEAR(phase[0], -69.55567277532298, 1e-9);
    EXPECT_NEAR(phase[ResponseGridPoints - 1], -358.0903, 1e-3);
    // The phase falls strictly at every step, so the unwrapping never jumps back by a half-turn.
    for (int i = 1; i < ResponseGridPoints; ++i) ASSERT_LT(phase[i], phase[i - 1]) << i;
    for (int i = 0; i < ResponseGridPoints; ++i) ASSERT_EQ(PeqSectionDb[Slot][S][i], 0.0);
    // Two crossings are counted over the whole sweep.
    EXPECT_EQ(PeqQuadrantCount, 2);
    // Magnitude view: the phase sum is the plain unwrapped sum.
    EXPECT_EQ(ChannelSumPhase[Slot][Ch][ResponseGridPoints - 1], phase[ResponseGridPoints - 1]);
}

// Puts fc on grid point 326, so x = f / fc is exactly 1 there. The phase must then cross -90 and
// -270 degrees between the grid points that straddle the frequencies where the two terms are
// equal.
TEST_F(PeqSweepTest, AllPassIIPassesMinus90AndMinus270WhereTheTermsMatch)
{
    const double Q = 0.7;
    const double fc = ResponseGridFrequency(326);
    ComputePeqCurve(Slot, S, Section(8, 0, fc, Q), {}, CurveView::Magnitude);
    const auto& phase = PeqSectionPhase[Slot][S];
    EXPECT_NEAR(phase[326], -180.000026, 1e-6);  // x = 1 exactly
    // (1 - x^2) = x / Q below fc, (x^2 - 1) = x / Q above.
    const double xLow = (-1 / Q + std::sqrt(1 / (Q * Q) + 4)) / 2;
    const double xHigh = (1 / Q + std::sqrt(1 / (Q * Q) + 4)) / 2;
    // Finds the pair of neighbouring points that straddles each root. The phase must be above the
    // line at the first point and on or below it at the second.
    for (int i = 1; i < ResponseGridPoints; ++i) {
        const double x0 = ResponseGridFrequency(static_cast<int16_t>(i - 1)) / fc;
        const double x1 = ResponseGridFrequency(static_cast<int16_t>(i)) / fc;
        if (x0 < xLow && x1 >= xLow) {
            EXPECT_GT(phase[i - 1], -90);
            EXPECT_LE(phase[i], -90);
        }
        if (x0 < xHigh && x1 >= xHigh) {
            EXPECT_GT(phase[i - 1], -270);
            EXPECT_LE(phase[i], -270);
        }
    }
    // At the top of the grid the phase is close to -360 but not past it.
    EXPECT_LT(phase[ResponseGridPoints - 1], -350);
    EXPECT_GT(phase[ResponseGridPoints - 1], -360);
}

// In the phase view the channel sum is the section's phase passed through WrapPhase. The sum stays
// in [-180, 180] while the section keeps its unwrapped value.
TEST_F(PeqSweepTest, PhaseViewWrapsTheSumAndAppliesPolarity)
{
    ComputePeqCurve(Slot, S, Section(8, 0, 100, 0.3), {}, CurveView::Phase);
    const auto& phase = PeqSectionPhase[Slot][S];
    const auto& sum = ChannelSumPhase[Slot][Ch];
    for (int i = 0; i < ResponseGridPoints; ++i) {
        double expected = phase[i];
        ASSERT_EQ(sum[i], WrapPhase(expected)) << i;
        ASSERT_GE(sum[i], -180);
        ASSERT_LE(sum[i], 180);
    }
    // Sets the polarity flag on a flat peaking section. The phase view subtracts 180 degrees, and
    // the magnitude view leaves polarity out of the sum.
    OutputChannelState inverted;
    inverted.polarityFlag = 1.0;
    ComputePeqCurve(Slot, S, Section(0, 0, 100, 1), inverted, CurveView::Phase);
    EXPECT_EQ(sum[0], -180);  // 0 - 180, left at the limit
    ComputePeqCurve(Slot, S, Section(0, 0, 100, 1), inverted, CurveView::Magnitude);
    EXPECT_EQ(sum[0], 0);
}

// Peaking at 0 dB stores exact zeros in both curves, in the phase view as well.
TEST_F(PeqSweepTest, PeakingSweepAtZeroGainIsFlat)
{
    ComputePeqCurve(Slot, S, Section(0, 0, 1000, 1), {}, CurveView::Phase);
    for (int i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_EQ(PeqSectionDb[Slot][S][i], 0.0);
        ASSERT_EQ(PeqSectionPhase[Slot][S][i], 0.0);
    }
}

// For every type, a bypassed section must store zeros in both curves.
TEST_F(PeqSweepTest, BypassedSectionStoresZerosWhateverItsType)
{
    for (int16_t type = 0; type < PeqTypeCount; ++type) {
        PeqSectionInputs s = Section(type, 12, 1000, 1);
        s.bypass = 1.0;
        // The unbypassed sweep first fills the stores with the type's curve. Zeros after the
        // bypassed sweep then prove that it overwrites them rather than skipping the write.
        ComputePeqCurve(Slot, S, Section(type, 12, 1000, 1), {}, CurveView::Magnitude);
        ComputePeqCurve(Slot, S, s, {}, CurveView::Magnitude);
        for (int i = 0; i < ResponseGridPoints; ++i) {
            ASSERT_EQ(PeqSectionDb[Slot][S][i], 0.0) << type;
            ASSERT_EQ(PeqSectionPhase[Slot][S][i], 0.0) << type;
        }
    }
}

// The channel sum adds both sections of channel 3, the crossover curves and the delay term.
TEST_F(PeqSweepTest, StoresTheDelayTermAndSumsTheOutputsOwnCurves)
{
    // Section 3 also feeds channel 3, so its 6 dB at 200 Hz must appear in the sum built by the
    // later sweep of section 4.
    ComputePeqCurve(Slot, 3, Section(0, 6, 200, 1), {}, CurveView::Magnitude);
    // Constant crossover curves make their share of each sum a fixed offset: -1.5 dB in magnitude
    // and 20 degrees in phase.
    XoverFilterDb[Slot][2].fill(-1.5);
    XoverFilterPhase[Slot][3].fill(20);
    OutputChannelState out;
    // With 48 samples of delay, the sweep stores DelayPhaseTerm(f, 48) for each point in this
    // channel's DelayPhase and adds it into the phase sum.
    out.delaySamples = 48;
    ComputePeqCurve(Slot, S, Section(0, 12, 1000, 1), out, CurveView::Magnitude);
    const auto& delay = DelayPhase[Slot][Ch];
    for (int16_t i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_EQ(delay[i], DelayPhaseTerm(ResponseGridFrequency(i), 48));
        ASSERT_DOUBLE_EQ(ChannelSumDb[Slot][Ch][i], PeqSectionDb[Slot][3][i] + PeqSectionDb[Slot][S][i] - 1.5);
        ASSERT_DOUBLE_EQ(ChannelSumPhase[Slot][Ch][i],
                         PeqSectionPhase[Slot][3][i] + PeqSectionPhase[Slot][S][i] + 20 + delay[i]);
    }
    // Point 326 lies close enough to 1 kHz that the 12 dB peak is reached within 0.01 dB.
    EXPECT_NEAR(PeqSectionDb[Slot][S][326], 12.0, 0.01);
    // With the equaliser bypassed the section is still stored but left out.
    out.eqBypassed = 1;
    ComputePeqCurve(Slot, S, Section(0, -12, 1000, 1), out, CurveView::Magnitude);
    EXPECT_NEAR(PeqSectionDb[Slot][S][326], -12.0, 0.01);
    for (int16_t i = 0; i < ResponseGridPoints; ++i) {
        ASSERT_EQ(ChannelSumDb[Slot][Ch][i], -1.5);
        ASSERT_EQ(ChannelSumPhase[Slot][Ch][i], 20 + delay[i]);
    }
    // Other outputs and other slots keep their curves.
    EXPECT_EQ(DelayPhase[Slot][2][300], 0.0);
    EXPECT_EQ(PeqSectionDb[1][S][326], 0.0);
}

// The count is set to 9 before the sweep. Ending at 1 shows that ComputePeqCurve starts its own
// count from zero instead of adding to one left by other code. The final phase of about -177
// degrees is reached through that single counted crossing.
TEST_F(PeqSweepTest, EachSweepStartsItsOwnCount)
{
    PeqQuadrantCount = 9;
    ComputePeqCurve(Slot, S, Section(7, 0, 1000, 1), {}, CurveView::Magnitude);
    EXPECT_EQ(PeqQuadrantCount, 1);
    EXPECT_NEAR(PeqSectionPhase[Slot][S][ResponseGridPoints - 1], -177.1, 0.1);
}

// ------------------------------------------------------ damaged values

TEST_F(PeqSweepTest, DamagedFrequencyQAndCodesStayFinite)
{
    // Each damaged input must leave all four stores finite. someUndefined says whether the sweep
    // must report at least one undefined value through undefinedValues.
    struct Case {
        PeqSectionInputs in;
        bool someUndefined;
    };
    const Case cases[] = {
        {Section(0, 12, 0, 1), true},      // peaking at 0 Hz: magnitude 0 dB, phase undefined
        {Section(0, 12, 1000, 0), true},   // peaking with Q 0
        {Section(3, 12, 1000, 0), true},   // q shelf with Q 0
        {Section(2, 12, 1000, 0), false},  // a fixed shelf does not use the section's Q
        {Section(2, 12, 0, 1), true},      // fixed shelf at 0 Hz
        {Section(8, 0, 1000, 0), true},    // all-pass with Q 0
        {Section(7, 0, 0, 1), true},
        {Section(1, 1e6, 1000, 1, 48), true},  // gain far out of range: A is infinite
    };
    for (const Case& c : cases) {
        // The phase view also sends the values through the wrap and polarity step.
        const CurveSweepResult r = ComputePeqCurve(Slot, S, c.in, {}, CurveView::Phase);
        EXPECT_EQ(r.undefinedValues > 0, c.someUndefined) << "type " << c.in.type;
        // Undefined values are replaced, so no NaN or infinity reaches the section curves or the
        // channel sums.
        for (int i = 0; i < ResponseGridPoints; ++i) {
            ASSERT_TRUE(std::isfinite(PeqSectionDb[Slot][S][i])) << c.in.type;
            ASSERT_TRUE(std::isfinite(PeqSectionPhase[Slot][S][i])) << c.in.type;
            ASSERT_TRUE(std::isfinite(ChannelSumDb[Slot][Ch][i])) << c.in.type;
            ASSERT_TRUE(std::isfinite(ChannelSumPhase[Slot][Ch][i])) << c.in.type;
        }
    }
    // Defined values are kept as computed: peaking at 0 Hz is 0 dB.
    ComputePeqCurve(Slot, S, Section(0, 12, 0, 1), {}, CurveView::Magnitude);
    EXPECT_EQ(PeqSectionDb[Slot][S][100], 0.0);
}

TEST_F(PeqSweepTest, OutOfRangeCodesTakeTheNearestValidOne)
{
    // A gain code beyond the slider takes the table's end entry.
    for (int16_t type : {1, 2, 4, 5}) {
        const PeqSectionInputs top = Section(type, 12, 1000, 1, 48);
        const PeqSectionInputs huge = Section(type, 12, 1000, 1, 32767);
        const PeqSectionInputs below = Section(type, 12, 1000, 1, -32768);
        EXPECT_EQ(ShelfMagnitudeDb(huge, 700), ShelfMagnitudeDb(top, 700)) << type;
        EXPECT_EQ(ShelfMagnitudeDb(below, 700), ShelfMagnitudeDb(top, 700)) << type;  // entry 0 = entry 60
    }
    // CheckedPeqType clamps a type to the valid range: 99 goes to 8, and -4 goes to 0.
    EXPECT_EQ(CheckedPeqType(99), 8);
    EXPECT_EQ(CheckedPeqType(-4), 0);
    // PeqSectionResponse reads the shared quadrant count, so the count is cleared first.
    ResetQuadrantState();
    // At 20 Hz the clamped type gives the same phase as the first grid point of the earlier All
    // Pass II sweep at 100 Hz with Q 0.3.
    const CurvePoint typeHigh = PeqSectionResponse(Section(99, 0, 100, 0.3), 20);
    EXPECT_NEAR(typeHigh.phase, -69.55567277532298, 1e-9);  // as "All Pass II"
    EXPECT_EQ(PeqSectionResponse(Section(-4, 12, 1000, 1), 1000).db, 12.0);  // as "Peaking EQ"
}

// Section 18 is past the last section, and slot -1 is below the first. In both cases the sweep
// returns channel -1 and never calls the callback given as its last argument.
TEST_F(PeqSweepTest, OutOfRangeSectionOrSlotSweepsNothing)
{
    int calls = 0;
    const auto count = [&](int16_t) { ++calls; };
    EXPECT_EQ(ComputePeqCurve(Slot, 18, Section(0, 12, 1000, 1), {}, CurveView::Magnitude, count).channel, -1);
    EXPECT_EQ(ComputePeqCurve(-1, 0, Section(0, 12, 1000, 1), {}, CurveView::Magnitude, count).channel, -1);
    EXPECT_EQ(calls, 0);
}

// ReadPeqSectionInputs takes gain, frequency, bandwidth and bypass from record 0's arrays at the
// section index. It takes the type from PeqTypes at ChannelUnitIndex(section, 0) and passes its
// third argument through as the gain code.
TEST_F(CurveModelTest, SectionInputsComeFromTheRecordAndTypeTable)
{
    DeviceRecord& rec = DeviceRecords[0];
    rec.PeqGainDb[17] = -4.5;
    rec.PeqFreqHz[17] = 2500;
    rec.PeqBandwidth[17] = 1.3;
    rec.PeqBypass[17] = 1.0;
    PeqTypes[ChannelUnitIndex(17, 0)] = 5;
    const PeqSectionInputs in = ReadPeqSectionInputs(0, 17, 15);
    EXPECT_EQ(in.type, 5);
    EXPECT_EQ(in.gainDb, -4.5);
    EXPECT_EQ(in.freqHz, 2500);
    EXPECT_EQ(in.bandwidth, 1.3);
    EXPECT_EQ(in.bypass, 1.0);
    EXPECT_EQ(in.gainCode, 15);
}

}  // namespace
