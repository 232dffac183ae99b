// The value codes of the output limiter's knobs and the meter scales, by tables.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "outputs/limiter_codes.h"
#include "outputs/meter_scale.h"

namespace {

struct ThresholdCase {
    int slider;
    int code;
    const char* dbu;
    const char* dbuComma;
    const char* volts;
};

// The code is 200 minus the slider, and its dBu value is code/5 - 24: code 199 gives 39.8 - 24 =
// 15.8, code 120 gives 0 and code 0 gives -24. A code above 200 maps to slider 0 and shows the
// volts of code 200.
TEST(LimiterThresholdCode, SliderCodeAndBothUnits)
{
    const ThresholdCase cases[] = {
        {0, 200, "16", "16", "4.887"},
        {1, 199, "15.8", "15,8", "4.776"},
        {120, 80, "-8", "-8", "0.308"},
        {80, 120, "0", "0", "0.774"},
        {199, 1, "-23.8", "-23,8", "0.050"},
        {200, 0, "-24", "-24", "0.048"},
    };
    for (const ThresholdCase& c : cases) {
        EXPECT_EQ(LimiterThresholdCode(c.slider), c.code) << c.slider;
        EXPECT_EQ(LimiterThresholdSlider(c.code), c.slider) << c.code;
        EXPECT_EQ(LimiterThresholdText(c.code, false, false), c.dbu) << c.code;
        EXPECT_EQ(LimiterThresholdText(c.code, false, true), c.dbuComma) << c.code;
        // The volts are the table's own texts, with a point whatever the locale.
        EXPECT_EQ(LimiterThresholdText(c.code, true, false), c.volts) << c.code;
        EXPECT_EQ(LimiterThresholdText(c.code, true, true), c.volts) << c.code;
    }
    EXPECT_DOUBLE_EQ(LimiterThresholdDbu(200), 16);
    EXPECT_EQ(LimiterThresholdSlider(255), 0) << "a damaged code shows at the end of the travel";
    EXPECT_EQ(LimiterThresholdText(255, true, false), "4.887");
    EXPECT_EQ(LimiterThresholdCaption(false), std::string("Threshold [dBu]"));
    EXPECT_EQ(LimiterThresholdCaption(true), std::string("Threshold [ V ]"));
}

struct TimeCase {
    int slider;
    int code;
    const char* text;
    const char* textComma;
};

// The code is 225 minus the slider. Codes below 225 read as (code+1) times 0.02 s, so 224 gives
// 4.5 and 25 gives 0.52, while the top code 225 shows as 5 instead of 4.52.
TEST(LimiterReleaseCode, SecondsWithTheTopCodeShownAsFive)
{
    const TimeCase cases[] = {
        {0, 225, "5", "5"},
        {1, 224, "4.5", "4,5"},
        {2, 223, "4.48", "4,48"},
        {200, 25, "0.52", "0,52"},
        {224, 1, "0.04", "0,04"},
        {225, 0, "0.02", "0,02"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(LimiterReleaseCode(c.slider), c.code) << c.slider;
        EXPECT_EQ(LimiterReleaseSlider(c.code), c.slider) << c.code;
        EXPECT_EQ(LimiterReleaseText(c.code, false), c.text) << c.code;
        EXPECT_EQ(LimiterReleaseText(c.code, true), c.textComma) << c.code;
    }
    EXPECT_DOUBLE_EQ(LimiterReleaseSeconds(225), 5);
    EXPECT_DOUBLE_EQ(LimiterReleaseSeconds(224), 4.5);
}

// The code is 99 minus the slider and reads as code + 1 milliseconds, so code 0 is 1 ms and code
// 99 is 100 ms. The text has no decimal part and takes no locale argument.
TEST(LimiterAttackCode, WholeMilliseconds)
{
    const TimeCase cases[] = {
        {0, 99, "100", "100"},
        {49, 50, "51", "51"},
        {98, 1, "2", "2"},
        {99, 0, "1", "1"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(LimiterAttackCode(c.slider), c.code) << c.slider;
        EXPECT_EQ(LimiterAttackSlider(c.code), c.slider) << c.code;
        EXPECT_EQ(LimiterAttackText(c.code), c.text) << c.code;
    }
}

// Columns differ in the top label (Comp when output is false, Limit when true) and in whether the
// other labels give level in dBu or reduction in dB. The leading blanks are part of the expected
// text.
TEST(MeterScale, CaptionsOfEveryColumnWithTheirBlanks)
{
    struct Column {
        bool output;
        bool reduction;
        std::array<const char*, 7> captions;
    };
    const Column columns[] = {
        {false, false, {"  Comp", " Clip", "+15 dBu", "+ 9 dBu", "+ 3 dBu", "   0 dBu", "-15 dBu"}},
        {false, true, {"  Comp", "  0 dB", "- 3 dB", "- 6 dB", "- 9 dB", "-12 dB", "-15 dB"}},
        {true, false, {"  Limit", " Clip", "+15 dBu", "+ 9 dBu", "+ 3 dBu", "   0 dBu", "-15 dBu"}},
        {true, true, {"  Limit", "  0 dB", "- 3 dB", "- 6 dB", "- 9 dB", "-12 dB", "-15 dB"}},
    };
    for (const Column& column : columns)
        for (int j = 0; j < MeterScaleLabels; ++j)
            EXPECT_EQ(std::string(MeterScaleCaption(column.output, column.reduction, j)), column.captions[j])
                << column.output << column.reduction << " j " << j;
}

// Bases step by 100 for the first three channels and by 10 after that. The mask sets bit ch when
// modes[ch] is 1, so alternating 0,1 modes give 0xAA.
TEST(MeterScale, LabelBasesAndMasks)
{
    const std::array<int, 8> bases = {0, 100, 200, 210, 220, 230, 240, 250};
    for (int ch = 0; ch < 8; ++ch)
        EXPECT_EQ(MeterScaleBase(ch), bases[ch]) << ch;

    struct MaskCase {
        std::array<uint8_t, 8> modes;
        uint8_t mask;
    };
    const MaskCase cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0x00},
        {{0, 0, 0, 1, 0, 0, 0, 0}, 0x08},
        {{1, 0, 0, 0, 0, 0, 0, 1}, 0x81},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 0xFF},
        {{0, 1, 0, 1, 0, 1, 0, 1}, 0xAA},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(MeterModeMaskOf(c.modes), c.mask) << int(c.mask);
}

} // namespace
