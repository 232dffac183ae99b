// The analyser's arithmetic: microphone and band levels from raw reads, captions, bar and knob
// geometry, the value-box key filter, and the tone method's two DSP values.
#include "analyser/analyser_levels.h"
#include "analyser/box_keys.h"

#include "app/tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AnalyserLevels, MicrophoneLevelIsAnAmplitudeRatio)
{
    struct Case {
        uint16_t raw;
        double db;
        bool red;
    };
    // The expected values fit 20 log10(raw / 32767). For example, 65535 gives +6.0207. Raw 0 gives
    // -110.3 instead of -infinity, which works out as if raw were 0.1. The last two cases straddle
    // the red threshold just below -6 dB.
    const Case cases[] = {{0, -110.30873, false}, {32767, 0, true}, {16384, -6.02033, false},
                          {65535, 6.02073, true}, {16417, -6.0028, false}, {16423, -5.9996, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const double db = MicLevelDb(c.raw);
        EXPECT_NEAR(db, c.db, 1e-4);
        // Red means strictly above the threshold, so full scale at 0 dB is red.
        EXPECT_EQ(db > MicLevelRedAbove, c.red);
    }
}

TEST(AnalyserLevels, BandLevelsWithTheirSubstitutionsAndCaptions)
{
    struct Case {
        const char* what;
        uint16_t raw;
        bool muted;
        bool tone;
        float db;
        const char* caption;
    };
    // Band levels are power ratios, 10 log10(raw / 32767), so 65535 gives 3.0104. A silent band
    // comes out as if raw were 0.5. Muting ignores the raw value (12345 here) and gives -85.15, as
    // if raw were 0.0001.
    const Case cases[] = {
        {"silent band", 0, false, false, -48.1647f, "-48.2"},
        {"silent band, tone drawn lower", 0, false, true, -48.4647f, "-48.5"},
        {"inputs muted", 12345, true, false, -85.1544f, "-85.2"},
        {"inputs muted, tone", 0, true, true, -85.4544f, "-85.5"},
        {"full scale", 32767, false, false, 0.0f, "0"},
        {"top raw", 65535, false, false, 3.0104f, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float db = BandLevelDb(BandRawLevel(c.raw, c.muted));
        // From the cases, ToneDrawOffsetDb lowers a tone band by 0.3 dB.
        if (c.tone) db -= ToneDrawOffsetDb;
        EXPECT_NEAR(db, c.db, 1e-3);
        // Captions keep one decimal but drop a trailing .0, as in 0 and 3. The true flag switches
        // the separator to a comma.
        EXPECT_EQ(BandCaption(db, false), c.caption);
    }
    EXPECT_EQ(BandCaption(-48.16f, true), "-48,2");
}

TEST(AnalyserLevels, BarGraphGeometry)
{
    // The scale is pixels per dB. The bar spans +16 to -46 dB (62 dB) or +8 to -23 dB (31 dB), and
    // 46.6935 x 62 = 93.387 x 31 = 2895, the graph height.
    EXPECT_DOUBLE_EQ(BarScale(true), 46.693548387096776);
    EXPECT_DOUBLE_EQ(BarScale(false), 93.38709677419355);
    EXPECT_NEAR(BarTop(16, true), 0, 1e-9);
    EXPECT_NEAR(BarTop(8, false), 0, 1e-9);
    EXPECT_NEAR(BarTop(-46, true), BarGraphHeight, 1e-9);
    EXPECT_NEAR(BarTop(-23, false), BarGraphHeight, 1e-9);
    EXPECT_GT(BarTop(-48.1647, true), BarGraphHeight) << "a silent band lies below the graph";
    EXPECT_GT(ClearedBarTop(true), BarGraphHeight);
    EXPECT_GT(ClearedBarTop(false), BarGraphHeight);
}

TEST(AnalyserLevels, KnobPositionsAndBoxValues)
{
    struct Case {
        double top;
        int positions;
        int position;
    };
    // The position truncates rather than rounds, so 10.5 and 10.99 steps both give 10. The
    // 400..1950 track is split into 48 or 16 steps; the 140..970 level track is split into 52.
    const Case cases[] = {{400, 48, 0}, {1950, 48, 48}, {400 + 1550.0 / 48 * 10.5, 48, 10},
                          {400 + 1550.0 / 48 * 10.99, 48, 10}, {1950, 16, 16}, {400 + 1550.0 / 16 * 3.5, 16, 3},
                          {140, 52, 0}, {970, 52, 52}};
    for (const Case& c : cases) {
        const bool level = c.positions == 52;
        const int position = level ? KnobPosition(c.top, 140, 970, 52) : KnobPosition(c.top, 400, 1950, c.positions);
        EXPECT_EQ(position, c.position) << c.top;
    }
    EXPECT_DOUBLE_EQ(KnobTop(17, 400, 1950, 48), 400 + 17 * 1550.0 / 48);
    // EqBandDb is 12 - code / 2, so 17 gives 3.5.
    EXPECT_DOUBLE_EQ(EqBandDb(0), 12);
    EXPECT_DOUBLE_EQ(EqBandDb(48), -12);
    EXPECT_DOUBLE_EQ(EqBandDb(17), 3.5);
    // TargetBandDb is 4 - position / 2. TargetPosition inverts it as (4 - dB) x 2, rounds half to
    // even, and holds the result to 0..16, so -7 dB gives 22, which is held to 16.
    EXPECT_DOUBLE_EQ(TargetBandDb(4), 2);
    EXPECT_DOUBLE_EQ(TargetBandDb(16), -4);
    EXPECT_EQ(TargetPosition(2), 4);
    EXPECT_EQ(TargetPosition(0.25), 8) << "7.5 rounds to the even 8";
    EXPECT_EQ(TargetPosition(-0.25), 8) << "8.5 rounds to the even 8";
    EXPECT_EQ(TargetPosition(9), 0) << "beyond +4 dB holds at the top";
    EXPECT_EQ(TargetPosition(-7), 16);
}

TEST(AnalyserLevels, ToneAmplitude)
{
    // The amplitude is 4115 x band gain x 10^(dBu / 20). For band 0, 4115 x 1.172296 x 0.01 =
    // 48.24, which becomes 48.
    EXPECT_EQ(ToneAmplitudeValue(-40, 0), 48u);  // 48.24
    EXPECT_EQ(ToneAmplitudeValue(0, 0), uint32_t(std::nearbyint(4115 * 1.172296)));
    EXPECT_EQ(ToneAmplitudeValue(0, 27), uint32_t(std::nearbyint(4115 * 1.036208)));
    // Even +12 dBu, about 3.98 times the 0 dBu amplitude, must stay within 16 bits in every band.
    for (int band = 0; band < AnalyserBandCount; ++band)
        EXPECT_LT(ToneAmplitudeValue(12, band), 65536u) << band;
}

TEST(AnalyserLevels, ToneOscillatorInSinglePrecision)
{
    // 8388607 is the largest positive 24-bit value.
    EXPECT_EQ(ToneOscillatorValue(27, 0, 7), 8388607u) << "no upper side frequency at 16 kHz";
    EXPECT_EQ(ToneOscillatorValue(27, 1, 7), 8388607u);
    // 8388607 x 0.92 = 7717518.44, which single precision holds as 7717518.5: to the even 7717518.
    EXPECT_EQ(ToneOscillatorValue(27, 2, 7), 7717518u);
    EXPECT_EQ(ToneOscillatorValue(0, 1, 0), uint32_t(ToneCoef[0]));
    // The expected value goes through float before it is scaled and rounded, which matches the
    // single-precision path.
    const float upper = static_cast<float>(double(float(ToneCoef[15])) * 1.05);
    EXPECT_EQ(ToneOscillatorValue(15, 0, 4), uint32_t(std::nearbyint(double(upper))));
}

TEST(BoxKeys, FilterOfTheValueBoxes)
{
    struct Case {
        int16_t key;
        bool comma;
        BoxKey kind;
        int16_t after;
    };
    // The comma flag swaps the separators: ',' becomes '.' without it, and '.' becomes ',' with
    // it. Keys 8 and 22 pass and 13 is Enter. Refused keys are left unchanged.
    const Case cases[] = {{'7', false, BoxKey::Pass, '7'}, {'-', false, BoxKey::Pass, '-'},
                          {8, false, BoxKey::Pass, 8},     {22, false, BoxKey::Pass, 22},
                          {',', false, BoxKey::Pass, '.'}, {'.', true, BoxKey::Pass, ','},
                          {13, false, BoxKey::Enter, 13},  {'a', false, BoxKey::Refused, 'a'},
                          {' ', false, BoxKey::Refused, ' '}};
    for (const Case& c : cases) {
        int16_t key = c.key;
        EXPECT_EQ(FilterBoxKey(key, c.comma), c.kind) << c.key;
        EXPECT_EQ(key, c.after) << c.key;
    }
}

}  // namespace
