// Each family's code, slider position, value and text, by a table of cases.
#include <gtest/gtest.h>

#include "app/numtext.h"
#include "setters/channel_level_code.h"
#include "setters/eq_gain_code.h"
#include "setters/frequency_code.h"
#include "setters/master_level_code.h"
#include "setters/peq_bandwidth_code.h"
#include "support/knob_case.h"

namespace {

// Slider positions run from the top: code = 48 − slider and dB = (code − 24) / 2. Slider 23 gives
// code 25 and 0.5 dB; slider 0 gives code 48 and +12 dB. Each case checks both directions and both
// decimal separators.
TEST(ValueCodes, EqGainRunsInHalfDecibelsUpsideDown)
{
    const KnobCase cases[] = {
        {0, 48, 12, "12", "12"},      {23, 25, 0.5, "0.5", "0,5"}, {24, 24, 0, "0", "0"},
        {25, 23, -0.5, "-0.5", "-0,5"}, {47, 1, -11.5, "-11.5", "-11,5"}, {48, 0, -12, "-12", "-12"},
    };
    for (const KnobCase& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(EqGainCode(c.slider), c.code);
        EXPECT_EQ(EqGainSlider(c.code), c.slider);
        EXPECT_EQ(EqGainDb(c.code), c.value);
        EXPECT_EQ(EqGainText(c.code, false), c.text);
        EXPECT_EQ(EqGainText(c.code, true), c.commaText);
    }
}

// Code = 180 − slider and dB = (code − 120) / 10, so slider 59 gives code 121 and 0.1 dB.
// DOUBLE_EQ is used because tenths are not exact in binary.
TEST(ValueCodes, ChannelLevelRunsInTenthsOfADecibelAndReadsBackExactly)
{
    const KnobCase cases[] = {
        {0, 180, 6, "6", "6"},       {1, 179, 5.9, "5.9", "5,9"}, {59, 121, 0.1, "0.1", "0,1"},
        {60, 120, 0, "0", "0"},      {61, 119, -0.1, "-0.1", "-0,1"}, {179, 1, -11.9, "-11.9", "-11,9"},
        {180, 0, -12, "-12", "-12"},
    };
    for (const KnobCase& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(ChannelLevelCode(c.slider), c.code);
        EXPECT_EQ(ChannelLevelSlider(c.code), c.slider);
        EXPECT_DOUBLE_EQ(ChannelLevelDb(c.code), c.value);
        EXPECT_EQ(ChannelLevelText(c.code, false), c.text);
        EXPECT_EQ(ChannelLevelText(c.code, true), c.commaText);
        // The record takes the number the box shows: the 0.1 dB value itself.
        EXPECT_EQ(NumberOfText(ChannelLevelText(c.code, false), false), c.value);
    }
    // Every code's text parses back to exactly (code − 120) / 10.0, so a level stored from the
    // box's text equals the computed one.
    for (int code = 0; code <= ChannelLevelMax; ++code)
        EXPECT_EQ(NumberOfText(ChannelLevelText(code, false), false), (code - 120) / 10.0) << code;
}

// Code = 90 − slider and dB = code − 90, so slider 1 gives code 89 and −1 dB.
TEST(ValueCodes, MasterLevelIsMinusTheSliderPosition)
{
    const KnobCase cases[] = {{0, 90, 0, "0", "0"}, {1, 89, -1, "-1", "-1"}, {90, 0, -90, "-90", "-90"}};
    for (const KnobCase& c : cases) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(MasterLevelCode(c.slider), c.code);
        EXPECT_EQ(MasterLevelSlider(c.code), c.slider);
        EXPECT_EQ(MasterLevelDb(c.code), c.value);
        EXPECT_EQ(MasterLevelText(c.code), c.text);
    }
}

// A code past either end is held to the nearest end of the slider: codes above the top give slider
// 0, and EqGain's −3 gives its bottom position, 48.
TEST(ValueCodes, CodesFromOutsideAreHeldToTheSlidersRange)
{
    EXPECT_EQ(EqGainSlider(200), 0);
    EXPECT_EQ(EqGainSlider(-3), 48);
    EXPECT_EQ(ChannelLevelSlider(255), 0);
    EXPECT_EQ(MasterLevelSlider(91), 0);
}

// The two bytes are read unsigned as high·256 + low: 0x9C40 is 40000, not negative. The text is
// held to 20–20000 Hz, while the bytes still carry the unclamped value.
TEST(ValueCodes, FrequencyIsSixteenBitsUnsignedAndShownWithinTheBoxRange)
{
    struct Case {
        uint8_t high, low;
        int hz;
        const char* text;
    };
    const Case cases[] = {
        {0x03, 0xE8, 1000, "1000"}, {0x2E, 0xE0, 12000, "12000"}, {0x4E, 0x20, 20000, "20000"},
        {0x00, 0x14, 20, "20"},     {0x00, 0x0A, 10, "20"},       {0x61, 0xA8, 25000, "20000"},
        {0x9C, 0x40, 40000, "20000"},  // above 32767: not a negative frequency
        {0xFF, 0xFF, 65535, "20000"}, {0x00, 0x00, 0, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(FrequencyOfBytes(c.high, c.low), c.hz);
        EXPECT_EQ(FrequencyText(c.hz), c.text);
        EXPECT_EQ(FrequencyHighByte(c.hz), c.high);
        EXPECT_EQ(FrequencyLowByte(c.hz), c.low);
    }
}

// Bandwidth steps are shown in octaves, and Q is computed from the octaves. One octave gives Q
// 1.4142, √2.
TEST(ValueCodes, BandwidthStepsAndTheirQ)
{
    struct Case {
        int step;
        const char* octaves;
        const char* commaOctaves;
        double q;
        const char* qText;
    };
    const Case cases[] = {
        {0, "0.3", "0,3", 4.8003, "4.8003"}, {7, "1", "1", 1.4142, "1.4142"},
        {14, "1.7", "1,7", 0.8014, "0.8014"}, {197, "20", "20", 0.0009, "0.0009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(PeqBandwidthText(c.step, false), c.octaves);
        EXPECT_EQ(PeqBandwidthText(c.step, true), c.commaOctaves);
        // Q is taken from the parsed text, so it matches the octaves the box shows rather than the
        // raw step.
        const double octaves = *NumberOfText(c.octaves, false);
        EXPECT_DOUBLE_EQ(PeqQ(octaves), c.q);
        EXPECT_EQ(PeqQText(octaves, false), c.qText);
    }
}

}  // namespace
