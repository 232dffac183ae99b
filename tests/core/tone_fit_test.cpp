/*
 * Tests the tone-fit steps that turn a measured sweep into equaliser settings: each band's spread
 * onto its neighbours, the reference level and per-band deviation, the greedy choice of the next
 * band to correct, the fitted correction, and how it is written to a band strip. FakeStrip records
 * every write a strip gets, so tests can check both the final gains and the order bands were
 * visited. ModelledResidual adds the spreads of the deviation and of the correction, the response
 * the fit is meant to flatten. CorrectFromToneSweep runs the chain end to end on the measured
 * levels and skip flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "analyser/tone_fit.h"

namespace {

using Bands = ToneBandLevels;

// Starts every band at rest and then sets the listed bands, so WithBands({}, 12) is a flat 12 dB
// curve.
Bands WithBands(std::initializer_list<std::pair<int, float>> bands, float rest = 0)
{
    Bands levels;
    levels.fill(rest);
    for (auto [band, value] : bands) levels[band] = value;
    return levels;
}

// A band strip holding present gains and recording every write in order.
struct FakeStrip {
    std::array<double, ToneFitBandCount> gain{};
    std::vector<std::pair<int, double>> writes;

    // The two lambdas capture this, so the FakeStrip must outlive the strip it returns; gain.at
    // throws on a band outside 0..27 instead of writing past the array.
    ToneBandStrip Strip()
    {
        return {[this](int band) { return gain.at(band); },
                [this](int band, double db) {
                    writes.emplace_back(band, db);
                    gain.at(band) = db;
                }};
    }
};

// The modelled response left after the corrections: room plus correction spreads.
Bands ModelledResidual(const Bands& deviation, const Bands& correction)
{
    // Each evaluation band e sums what every source band b spreads onto it, both from the room
    // deviation and from the correction.
    Bands residual{};
    for (int e = 0; e < ToneFitBandCount; ++e)
        for (int b = 0; b < ToneFitBandCount; ++b)
            residual[e] += BandSpread(deviation[b], b, e) + BandSpread(correction[b], b, e);
    return residual;
}

TEST(ToneFit, BandSpreadIsTheGainAtItsOwnBandAndFallsAwayFromIt)
{
    // At its own band the spread is the gain itself; it is symmetric in the two bands, flips sign
    // with the gain, and at 27 bands apart is under 0.01 dB.
    for (int b : {0, 13, 27}) EXPECT_EQ(BandSpread(6, b, b), 6.0f) << b;
    // One third-octave step: 6 / (1 + 2.2^2 (1.25 - 0.8)^2) for 800 Hz at 1 kHz.
    EXPECT_NEAR(BandSpread(6, 15, 14), 6 / (1 + 4.84 * 0.45 * 0.45), 1e-5);
    EXPECT_EQ(BandSpread(6, 15, 14), BandSpread(6, 14, 15));
    EXPECT_EQ(BandSpread(-6, 3, 9), -BandSpread(6, 3, 9));
    EXPECT_GT(BandSpread(6, 15, 14), BandSpread(6, 15, 13));
    EXPECT_LT(BandSpread(6, 0, 27), 0.01f);
}

// Level minus reference, cut down to 0.1 dB, then truncated to whole dB; the
// level is taken as its seven-digit text.
TEST(ToneFit, DeviationIsCutToTenthsThenTruncatedToWholeDb)
{
    struct Case {
        float level;
        double reference;
        float deviation;
    };
    const Case cases[] = {
        {2.56f, 0, 2},     {-2.34f, 0, -2},   {-0.04f, 0, 0},    {-11.96f, 0, -12},
        {0.0f, 0, 0},      {-0.1f, 0, 0},     {-0.11f, 0, 0},    {-0.91f, 0, -1},   {-17.44f, -20, 2},
        {-22.5f, -20, -2}, {-20.95f, -20, -1}, {-20.05f, -20, 0}, {2.9999999f, 0, 3}, {7.0f, 0, 7},
    };
    // Traced: -17.44 against -20 is 2.56, cut down to 2.5 and truncated to 2; -0.91 is cut down to
    // -1.0 and stays -1, while -0.11 becomes -0.2 and truncates to 0.
    for (const auto& c : cases) {
        Bands measured{};
        measured[12] = c.level;
        const Bands deviation = ComputeToneDeviation(2, 24, c.reference, measured);
        EXPECT_EQ(deviation[12], c.deviation) << c.level << " against " << c.reference;
    }
}

TEST(ToneFit, BandsOutsideTheRangeTakeTheReferenceAndNoDeviation)
{
    Bands measured = WithBands({{0, 9}, {1, -9}, {25, 9}, {27, -30}}, -20);
    // The call writes the reference into the measured bands outside 2..24, so measured changes as
    // well as the returned deviation.
    const Bands deviation = ComputeToneDeviation(2, 24, -20, measured);
    for (int b : {0, 1, 25, 26, 27}) {
        EXPECT_EQ(measured[b], -20.0f) << b;
        EXPECT_EQ(deviation[b], 0.0f) << b;
    }
    // A range reaching outside the bands is cut to them.
    Bands wide = WithBands({{0, -14}, {27, -26}}, -20);
    // The range -3..40 is cut to 0..27: band 0 gives -14 - (-20) = 6 and band 27 gives -26 - (-20)
    // = -6.
    const Bands wideDeviation = ComputeToneDeviation(-3, 40, -20, wide);
    EXPECT_EQ(wideDeviation[0], 6.0f);
    EXPECT_EQ(wideDeviation[27], -6.0f);
}

TEST(ToneFit, ReferenceIsTheMeanOfTheValidBandsOfTheRange)
{
    struct Case {
        int first, last;
        std::vector<int> skipped;
        double reference;
    };
    Bands measured{};
    for (int b = 0; b < ToneFitBandCount; ++b) measured[b] = static_cast<float>(b);
    // Measured band b holds b, so range 2..24 averages to 13, dropping band 24 gives 12.5, and an
    // empty or reversed range gives 0.
    const Case cases[] = {
        {0, 27, {}, 13.5},
        {2, 24, {}, 13},
        {2, 24, {24}, 12.5},
        {2, 4, {3}, 3},
        {2, 4, {2, 3, 4}, 0},  // every band skipped: no division, reference 0
        {-5, 30, {}, 13.5},
        {5, 4, {}, 0},
    };
    for (const auto& c : cases) {
        ToneBandFlags skipped{};
        for (int b : c.skipped) skipped[b] = -1;
        EXPECT_NEAR(ToneReferenceLevel(c.first, c.last, measured, skipped), c.reference, 1e-6)
            << c.first << ".." << c.last;
    }
}

TEST(ToneFit, NextBandIsTheLargestResidualADipWinningATie)
{
    struct Case {
        Bands residual;
        int band;
    };
    // The band chosen has the largest magnitude at or above the 0.5 dB tolerance; -1 means nothing
    // left to correct. A dip beats a rise of the same size, and between equal rises or equal dips
    // the higher band wins.
    const Case cases[] = {
        {WithBands({}), -1},
        {WithBands({{3, 0.49f}, {9, -0.49f}}), -1},
        {WithBands({{3, 0.5f}}), 3},             // at the tolerance: still corrected
        {WithBands({{9, -0.5f}}), 9},
        {WithBands({{3, 2}, {9, -2}}), 9},       // equal magnitudes: the dip
        {WithBands({{3, -2}, {9, 2}}), 3},
        {WithBands({{3, 2.5f}, {9, -2}}), 3},
        {WithBands({{3, 2}, {20, 2}}), 20},      // equal rises: the higher band
        {WithBands({{3, -2}, {20, -2}}), 20},
        {WithBands({{0, -12}, {27, 11}}), 0},
    };
    for (const auto& c : cases) {
        const int band = NextToneFitBand(c.residual);
        EXPECT_EQ(band, c.band);
    }
}

TEST(ToneFit, FitCancelsSingleBandDeviationsWithTheirOpposite)
{
    struct Case {
        Bands deviation;
        Bands correction;
    };
    const Case cases[] = {
        {WithBands({{10, 6}}), WithBands({{10, -6}})},
        {WithBands({{3, 9}}), WithBands({{3, -9}})},
        {WithBands({{20, -5}}), WithBands({{20, 5}})},
        {WithBands({{0, 12}}), WithBands({{0, -12}})},
        {WithBands({{27, -12}}), WithBands({{27, 12}})},
        {WithBands({{10, 6}, {11, -6}}), WithBands({{10, -6}, {11, 6}})},
        {WithBands({}, 12), WithBands({}, -12)},
        {WithBands({}), WithBands({})},
    };
    for (const auto& c : cases) {
        const Bands correction = FitToneCorrection(c.deviation);
        for (int b = 0; b < ToneFitBandCount; ++b) EXPECT_EQ(correction[b], c.correction[b]) << b;
        // With the correction the exact opposite of an isolated deviation, the modelled spreads
        // cancel to exactly 0 at every band.
        for (float r : ModelledResidual(c.deviation, correction)) EXPECT_EQ(r, 0.0f);
    }
}

TEST(ToneFit, FitGivesWholeDbWithinTheLimitsAndFlattensWhatItCan)
{
    Bands bump{};
    for (int b = 8; b <= 14; ++b) bump[b] = 4;
    Bands alternating{};
    for (int b = 0; b < ToneFitBandCount; ++b) alternating[b] = b % 2 ? 12 : -12;
    struct Case {
        Bands deviation;
        bool flattened;
    };
    const Case cases[] = {{bump, true}, {WithBands({{5, 3}, {6, 5}, {7, -2}}), true}, {alternating, false}};
    for (const auto& c : cases) {
        const Bands correction = FitToneCorrection(c.deviation);
        for (float v : correction) {
            // Every correction is a whole dB within +/-12; alternating +/-12 bands are not
            // expected to flatten, since the spreads of neighbours overlap.
            EXPECT_EQ(v, std::nearbyint(v));
            EXPECT_LE(std::fabs(v), 12.0f);
        }
        const Bands residual = ModelledResidual(c.deviation, correction);
        if (c.flattened) {
            for (float r : residual) EXPECT_LT(std::fabs(r), ToneFitToleranceDb);
        }
    }
}

TEST(ToneFit, OffsetGainIsRoundedHalfToEvenAndHeldWithinTheStrip)
{
    const double cases[][3] = {
        // present, offset, shown
        {0, 1.5, 2},   {0, 2.5, 2},  {0, -0.5, 0}, {0, -1.5, -2}, {-3, 0.4, -3},
        {11, 3, 12},   {-10, -6, -12}, {0.5, 0, 0}, {0, 20, 12},  {0, -20, -12},
    };
    // present + offset rounded half to even, then held to +/-12: 0 + 2.5 gives 2, and 11 + 3 = 14
    // gives 12.
    for (const auto& c : cases) EXPECT_EQ(OffsetBandGain(c[0], c[1]), c[2]) << c[0] << " + " << c[1];
}

// Corrections move the range's bands by at most +3 / -6 dB, the top band first.
TEST(ToneFit, CorrectionIsAppliedToTheRangeWithALimitedStep)
{
    FakeStrip strip;
    strip.gain[9] = 11;
    strip.gain[10] = -10;
    const Bands correction = WithBands({{0, -5}, {3, -9}, {4, 5}, {5, 2}, {6, -6}, {9, 3}, {10, -6}, {25, 4}});
    // Bands are written from 24 down to 2, 23 writes; each correction is first held to -6..+3
    // (band 3: -9 to -6, band 4: 5 to 3), then added to the present gain and held to +/-12 (band
    // 9: 11 + 3 = 14 to 12). Bands 0 and 25 lie outside the range and keep 0.
    ApplyToneCorrection(2, 24, correction, strip.Strip());

    ASSERT_EQ(strip.writes.size(), 23u);
    for (std::size_t i = 0; i < strip.writes.size(); ++i) EXPECT_EQ(strip.writes[i].first, 24 - static_cast<int>(i));
    const std::pair<int, double> expected[] = {{0, 0}, {3, -6}, {4, 3}, {5, 2}, {6, -6}, {9, 12}, {10, -12}, {25, 0}};
    for (auto [band, gain] : expected) EXPECT_EQ(strip.gain[band], gain) << band;
}

TEST(ToneFit, TargetIsAddedUnclampedAndRoundedToWholeDb)
{
    FakeStrip strip;
    strip.gain[7] = 3;
    std::array<double, ToneFitBandCount> target{};
    target[0] = 4;
    target[2] = 1.5;
    target[3] = 2.5;
    target[4] = -4;
    target[7] = 4;
    target[27] = -4;
    // The target is added in full with no step limit, then rounded half to even: band 2 gives 1.5
    // to 2, band 3 gives 2.5 to 2, and band 7 gives 3 + 4 = 7.
    ApplyTargetOffset(2, 24, target, strip.Strip());
    ASSERT_EQ(strip.writes.size(), 23u);
    EXPECT_EQ(strip.writes.front().first, 24);
    EXPECT_EQ(strip.writes.back().first, 2);
    const std::pair<int, double> expected[] = {{0, 0}, {2, 2}, {3, 2}, {4, -4}, {7, 7}, {27, 0}};
    for (auto [band, gain] : expected) EXPECT_EQ(strip.gain[band], gain) << band;

    FakeStrip whole;
    ApplyTargetOffset(-2, 31, target, whole.Strip());
    ASSERT_EQ(whole.writes.size(), 28u);
    EXPECT_EQ(whole.gain[0], 4);
    EXPECT_EQ(whole.gain[27], -4);

    FakeStrip none;
    // A first band past the last writes nothing.
    ApplyTargetOffset(10, 9, target, none.Strip());
    EXPECT_TRUE(none.writes.empty());
}

TEST(ToneFit, SweepCorrectionCutsTheRisingBandAndClearsTheSkips)
{
    FakeStrip strip;
    Bands measured = WithBands({{10, -13.7f}, {15, -16}, {0, 5}, {27, 5}}, -20);
    ToneBandFlags skipped{};
    skipped[15] = -1;
    skipped[26] = -1;  // outside the range: not counted, but cleared

    const ToneFit fit = CorrectFromToneSweep(2, 24, measured, skipped, strip.Strip());

    // Band 15 is skipped, so the mean covers 22 bands: (-13.7 + 21 x -20) / 22 = -19.714. Band
    // 10's deviation 6.014 cuts to 6, the other bands' -0.286 cuts to -0.3 and truncates to 0, so
    // only band 10 is corrected, by -6.
    EXPECT_NEAR(fit.referenceDb, (-13.7 - 21 * 20) / 22, 1e-5);
    EXPECT_EQ(skipped, ToneBandFlags{});
    for (int b : {0, 1, 15, 25, 26, 27}) EXPECT_EQ(measured[b], static_cast<float>(fit.referenceDb)) << b;
    EXPECT_EQ(fit.deviationDb, WithBands({{10, 6}}));
    EXPECT_EQ(fit.correctionDb, WithBands({{10, -6}}));
    ASSERT_EQ(strip.writes.size(), 23u);
    std::array<double, ToneFitBandCount> expected{};
    expected[10] = -6;
    EXPECT_EQ(strip.gain, expected);
}

TEST(ToneFit, SweepWithEveryBandSkippedCorrectsNothing)
{
    FakeStrip strip;
    strip.gain[5] = -3;
    Bands measured = WithBands({}, -16);
    ToneBandFlags skipped{};
    for (int b = 2; b <= 24; ++b) skipped[b] = -1;

    // Every band skipped gives reference 0, which is written into every measured band; all 23
    // bands are still written, each with its present gain unchanged, so band 5 keeps -3.
    const ToneFit fit = CorrectFromToneSweep(2, 24, measured, skipped, strip.Strip());

    EXPECT_EQ(fit.referenceDb, 0);
    EXPECT_EQ(fit.deviationDb, Bands{});
    EXPECT_EQ(fit.correctionDb, Bands{});
    EXPECT_EQ(measured, Bands{});
    EXPECT_EQ(strip.gain[5], -3);
    EXPECT_EQ(strip.writes.size(), 23u);
}

}  // namespace
