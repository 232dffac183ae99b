// The input dynamics and the generator level: each knob's code, slider position, value and text,
// by a table of cases.
#include <gtest/gtest.h>

#include <string>

#include "setters/compressor_codes.h"
#include "setters/generator_codes.h"
#include "setters/noise_gate_codes.h"
#include "setters/sub_harmonic_codes.h"
#include "support/knob_case.h"

namespace {

// In every gain row the first two numbers add up to 40, so slider and code run in opposite
// directions. The value is half the second number, 0.5 dB a step (19 gives 9.5), and halves are
// exact, so EXPECT_EQ can compare them.
TEST(DynamicsCodes, CompressorGainAndThresholdInTheirSteps)
{
    const KnobCase gain[] = {
        {40, 0, 0, "0", "0"}, {39, 1, 0.5, "0.5", "0,5"}, {21, 19, 9.5, "9.5", "9,5"}, {0, 40, 20, "20", "20"},
    };
    for (const KnobCase& c : gain) {
        // Labels a failure with the row's slider.
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(CompGainCode(c.slider), c.code);
        EXPECT_EQ(CompGainSlider(c.code), c.slider);
        EXPECT_EQ(CompGainDb(c.code), c.value);
        EXPECT_EQ(CompGainText(c.code, false), c.text);
        EXPECT_EQ(CompGainText(c.code, true), c.commaText);
    }
    // Here each row's first two numbers add up to 200, and the value is -24 plus 0.2 times the
    // second: 120 gives 0 and 199 gives 15.8.
    const KnobCase threshold[] = {
        {200, 0, -24, "-24", "-24"}, {199, 1, -23.8, "-23.8", "-23,8"}, {80, 120, 0, "0", "0"},
        {1, 199, 15.8, "15.8", "15,8"}, {0, 200, 16, "16", "16"},
    };
    for (const KnobCase& c : threshold) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(CompThresholdCode(c.slider), c.code);
        EXPECT_EQ(CompThresholdSlider(c.code), c.slider);
        // Tenths are not exact in binary, so this compares within a few units of the last place.
        EXPECT_DOUBLE_EQ(CompThresholdDbu(c.code), c.value);
        EXPECT_EQ(CompThresholdText(c.code, false), c.text);
        EXPECT_EQ(CompThresholdText(c.code, true), c.commaText);
    }
}

// Attack goes in 0.1 ms steps from code 0 (0.1) to code 29 (3), then in 0.2 ms steps: code 30
// gives 3.2 and code 39 gives 5. Release goes from 5 at code 0 by 0.1 to 9.9 at code 49.
TEST(DynamicsCodes, CompressorTablesShowTheirEntries)
{
    struct Case {
        int code;
        std::string (*text)(int, bool);
        double (*value)(int);
        double expected;
        const char* pointText;
        const char* commaText;
    };
    const Case cases[] = {
        {0, CompAttackText, CompAttackMs, 0.1, "0.1", "0,1"},
        {9, CompAttackText, CompAttackMs, 1, "1", "1"},
        {29, CompAttackText, CompAttackMs, 3, "3", "3"},
        {30, CompAttackText, CompAttackMs, 3.2, "3.2", "3,2"},
        {39, CompAttackText, CompAttackMs, 5, "5", "5"},
        {0, CompReleaseText, CompReleaseSeconds, 5, "5", "5"},
        {49, CompReleaseText, CompReleaseSeconds, 9.9, "9.9", "9,9"},
        {61, CompReleaseText, CompReleaseSeconds, 25, "25", "25"},
        {74, CompReleaseText, CompReleaseSeconds, 200, "200", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointText);
        EXPECT_DOUBLE_EQ(c.value(c.code), c.expected);
        EXPECT_EQ(c.text(c.code, false), c.pointText);
        EXPECT_EQ(c.text(c.code, true), c.commaText);
    }
    // Each knob is reversed: slider 0 gives the top attack code 39, and the top sliders 74 and 13
    // give release and ratio code 0.
    EXPECT_EQ(CompAttackCode(0), 39);
    EXPECT_EQ(CompReleaseCode(74), 0);
    EXPECT_EQ(CompRatioCode(13), 0);

    EXPECT_EQ(CompRatioText(0), "1:1");
    EXPECT_EQ(CompRatioText(5), "3.2:1");
    EXPECT_EQ(CompRatioText(13), "20:1");
    EXPECT_EQ(CompRatio(1), 1.2);
    EXPECT_EQ(CompKneeText(100), "100");
    EXPECT_EQ(CompKneeCode(100), 0);
    // Codes from outside stay within the tables and the sliders.
    EXPECT_EQ(CompRatioText(200), "20:1");
    EXPECT_EQ(CompReleaseText(255, false), "200");
    EXPECT_EQ(CompThresholdSlider(255), 0);
    EXPECT_EQ(CompKneeSlider(101), 0);
}

TEST(DynamicsCodes, SubHarmonicMixAndRange)
{
    // The mix code is 100 minus the slider, so 37 gives 63; a code of 150 puts the slider at 0.
    EXPECT_EQ(SubMixCode(0), 100);
    EXPECT_EQ(SubMixCode(100), 0);
    EXPECT_EQ(SubMixCode(37), 63);
    EXPECT_EQ(SubMixText(63), "63");
    EXPECT_EQ(SubMixSlider(150), 0);
    EXPECT_EQ(SubRangeText(0), "24-36");
    EXPECT_EQ(SubRangeText(1), "36-56");
}

TEST(DynamicsCodes, NoiseGateKnobs)
{
    struct Case {
        int slider;
        int code;
        const char* text;
    };
    // Threshold code is 6 minus the slider and reads -90 plus 5 per code step. Attack codes add to
    // 21 with their slider and release codes add to 19.
    const Case threshold[] = {{0, 6, "-60"}, {1, 5, "-65"}, {6, 0, "-90"}};
    for (const Case& c : threshold) {
        EXPECT_EQ(NoiseGateThresholdCode(c.slider), c.code);
        EXPECT_EQ(NoiseGateThresholdSlider(c.code), c.slider);
        EXPECT_EQ(NoiseGateThresholdText(c.code), c.text);
    }
    const Case attack[] = {{0, 21, "1000"}, {11, 10, "25"}, {21, 0, "1"}};
    for (const Case& c : attack) {
        EXPECT_EQ(NoiseGateAttackCode(c.slider), c.code);
        EXPECT_EQ(NoiseGateAttackText(c.code), c.text);
    }
    const Case release[] = {{0, 19, "1000"}, {10, 9, "90"}, {19, 0, "10"}};
    for (const Case& c : release) {
        EXPECT_EQ(NoiseGateReleaseCode(c.slider), c.code);
        EXPECT_EQ(NoiseGateReleaseText(c.code), c.text);
    }
    EXPECT_EQ(NoiseGateThresholdSlider(99), 0);
    EXPECT_EQ(NoiseGateAttackText(99), "1000");
}

TEST(DynamicsCodes, GeneratorLevelDependsOnTheType)
{
    struct Case {
        int slider;
        uint8_t type;
        int code;
        const char* text;
        int pos;
    };
    // Slider and code add to 52. Pink noise reads code minus 46 (52 gives 6) and tone reads code
    // minus 40 (52 gives 12); type 7 gives 42 minus 46, which is -4.
    const Case cases[] = {
        {0, GeneratorPinkNoise, 52, "6", GeneratorNoiseLevelPos},
        {6, GeneratorPinkNoise, 46, "0", GeneratorNoiseLevelPos},
        {52, GeneratorPinkNoise, 0, "-46", GeneratorNoiseLevelPos},
        {0, GeneratorTone, 52, "12", GeneratorToneLevelPos},
        {12, GeneratorTone, 40, "0", GeneratorToneLevelPos},
        {52, GeneratorTone, 0, "-40", GeneratorToneLevelPos},
        {10, 7, 42, "-4", GeneratorNoiseLevelPos},  // any type but 0 is the noise generator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(GeneratorLevelCode(c.slider), c.code);
        EXPECT_EQ(GeneratorLevelSlider(c.code), c.slider);
        EXPECT_EQ(GeneratorLevelText(c.code, c.type), c.text);
        EXPECT_EQ(GeneratorLevelPos(c.type), c.pos);
    }
    // A code past 52 puts the slider at 0.
    EXPECT_EQ(GeneratorLevelSlider(60), 0);
}

} // namespace
