// Number texts under a C library locale that writes a decimal comma, as Qt sets it at start-up
// from LANG=es_ES.UTF-8: the separator is the one the program chooses, and every text reads back
// to its value through the program's own reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "analyser/analyser_levels.h"
#include "analyser/tone_fit.h"
#include "app/numtext.h"
#include "outputs/limiter_codes.h"
#include "panel/typed_delay.h"
#include "presets/preset_display.h"
#include "setters/channel_level_code.h"
#include "setters/compressor_codes.h"
#include "setters/delay_display.h"
#include "setters/eq_gain_code.h"
#include "setters/peq_bandwidth_code.h"
#include "support/c_locale.h"

namespace {

// Makes the expected comma form of a point text by turning every '.' into ','.
std::string WithComma(std::string text)
{
    std::ranges::replace(text, '.', ',');
    return text;
}

// The text as read back, within the fifteen digits a double text keeps.
::testing::AssertionResult ReadsBackAs(const std::string& text, bool comma, double value)
{
    // NumberOfText is told which separator to expect; an empty result means the text was refused.
    const std::optional<double> read = NumberOfText(text, comma);
    if (!read)
        return ::testing::AssertionFailure() << '"' << text << "\" is refused";
    // The tolerance is relative, 1e-13 times the value, with a floor of 1e-13 for values below 1.
    // For 0.000015 the allowed error is 1e-13.
    if (std::abs(*read - value) > 1e-13 * std::max(1.0, std::abs(value)))
        return ::testing::AssertionFailure() << '"' << text << "\" reads " << *read << ", not " << value;
    return ::testing::AssertionSuccess();
}

class DecimalLocaleTest : public ::testing::Test {
protected:
    // The scope member is built before SetUp and destroyed after TearDown, so the comma locale
    // covers the whole test. If the locale is not installed, the ASSERT fails the test instead of
    // letting it pass with a point.
    void SetUp() override { ASSERT_TRUE(spanish.WritesDecimalComma()); }

    CLocaleScope spanish{"es_ES.UTF-8"};
};

TEST_F(DecimalLocaleTest, DoubleAndSingleTextsUseTheChosenSeparatorAndReadBack)
{
    struct Case {
        double value;
        const char* pointText;
    };
    // The expected texts show the format: at most 15 significant digits (as in 1/3), an exponent
    // with a sign and two digits for very small or large values, and no separator for whole
    // numbers.
    const Case doubles[] = {
        {1.5, "1.5"},        {-0.5, "-0.5"},      {12.57, "12.57"},       {0.5107, "0.5107"},
        {2.8709, "2.8709"},  {-11.9, "-11.9"},    {1.0 / 3, "0.333333333333333"},
        {1234.5, "1234.5"},  {0.000015, "1.5E-05"}, {2.5e15, "2.5E+15"},  {20, "20"},
    };
    for (const Case& c : doubles)
        for (bool comma : {false, true}) {
            const std::string expected = comma ? WithComma(c.pointText) : c.pointText;
            EXPECT_EQ(DoubleText(c.value, comma), expected);
            EXPECT_TRUE(ReadsBackAs(DoubleText(c.value, comma), comma, c.value));
        }

    const struct {
        float value;
        const char* pointText;
    } singles[] = {{1.5f, "1.5"}, {-10.2f, "-10.2"}, {0.1f, "0.1"}, {1.5e-6f, "1.5E-06"}};
    for (const auto& c : singles)
        for (bool comma : {false, true}) {
            const std::string text = SingleText(c.value, comma);
            EXPECT_EQ(text, comma ? WithComma(c.pointText) : c.pointText);
            const std::optional<double> read = NumberOfText(text, comma);
            ASSERT_TRUE(read.has_value()) << text;
            // The text is read as a double and narrowed back to float before comparing. "0.1" read
            // as a double is not the double value of 0.1f, so only the narrowed value matches.
            EXPECT_EQ(static_cast<float>(*read), c.value) << text;
        }
}

TEST_F(DecimalLocaleTest, EveryCodeOfTheValueFamiliesReadsBackAsItsValue)
{
    // For each family, a code from 0 to codes - 1 maps to a value and to a text. The text must
    // read back as that value under either separator.
    struct Family {
        const char* name;
        int codes;
        std::function<double(int)> value;
        std::function<std::string(int, bool)> text;
    };
    // Some families are adapted to the shared form: the limiter threshold is fixed with false as
    // its middle argument, Q is derived from the bandwidth octaves of each step, a preset level is
    // (code - 120) / 10, and the delay steps through 0..48 fine steps at coarse 2 and temperature
    // code 40.
    const Family families[] = {
        {"graphic EQ gain", EqGainMax + 1, EqGainDb, EqGainText},
        {"channel level", ChannelLevelMax + 1, ChannelLevelDb, ChannelLevelText},
        {"compressor gain", CompGainMax + 1, CompGainDb, CompGainText},
        {"compressor threshold", CompThresholdMax + 1, CompThresholdDbu, CompThresholdText},
        {"compressor attack", CompAttackMax + 1, CompAttackMs, CompAttackText},
        {"compressor release", CompReleaseMax + 1, CompReleaseSeconds, CompReleaseText},
        {"limiter threshold", LimiterThresholdMax + 1, LimiterThresholdDbu,
         [](int code, bool comma) { return LimiterThresholdText(code, false, comma); }},
        {"limiter release", LimiterReleaseMax + 1, LimiterReleaseSeconds, LimiterReleaseText},
        {"bandwidth", PeqBandwidthMax + 1, PeqBandwidthOctaves, PeqBandwidthText},
        {"Q", PeqBandwidthMax + 1, [](int step) { return PeqQ(PeqBandwidthOctaves(step)); },
         [](int step, bool comma) { return PeqQText(PeqBandwidthOctaves(step), comma); }},
        {"preset level", ChannelLevelMax + 1, [](int code) { return (code - 120) / 10.0; }, PresetLevelText},
        {"delay time", 49, [](int fine) { return DelayShown(2, fine, DelayUnitTime, 40); },
         [](int fine, bool comma) { return DelayText(2, fine, DelayUnitTime, 40, comma); }},
    };
    for (const Family& f : families)
        for (bool comma : {false, true})
            for (int code = 0; code < f.codes; ++code) {
                const std::string text = f.text(code, comma);
                // A text must not contain the separator that was not chosen, on top of reading
                // back correctly.
                ASSERT_EQ(text.find(comma ? '.' : ','), std::string::npos) << f.name << " " << text;
                ASSERT_TRUE(ReadsBackAs(text, comma, f.value(code))) << f.name << " code " << code;
            }
    for (bool comma : {false, true}) {
        // -3.25 is shown with one decimal as -3.3, the halfway case going away from zero.
        EXPECT_EQ(BandCaption(-3.25f, comma), comma ? "-3,3" : "-3.3");
        // A distance text (1.069 in metres for 3/7) must read back through TypedDelayNumber to the
        // value DelayShown gives.
        const std::optional<double> typed = TypedDelayNumber(DelayText(3, 7, DelayUnitDistance, 40, comma), comma);
        ASSERT_TRUE(typed.has_value());
        EXPECT_NEAR(*typed, DelayShown(3, 7, DelayUnitDistance, 40), 1e-12);
    }
}

// The tone method reads back the level text it shows: a level of 2.96 dB over a reference of
// 0.5 dB is 2 dB above it, never 1 (the level cut at its separator).
TEST_F(DecimalLocaleTest, ToneDeviationReadsTheShownLevelWhole)
{
    ToneBandLevels measured{};
    measured.fill(0.5f);
    measured[4] = 2.96f;
    measured[9] = -1.97f;
    // Every band is measured at 0.5 against a reference of 0.5, so band 0 deviates by 0. Band 9 at
    // -1.97 is 2.47 dB below the reference and gives -2.
    const ToneBandLevels deviation = ComputeToneDeviation(0, 27, 0.5, measured);
    EXPECT_EQ(deviation[4], 2);
    EXPECT_EQ(deviation[9], -2);
    EXPECT_EQ(deviation[0], 0);
}

TEST(CLocaleScope, PutsBackTheLocaleItFound)
{
    // Passing null to setlocale only asks for the current locale, without changing it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    {
        CLocaleScope spanish("es_ES.UTF-8");
        ASSERT_TRUE(spanish.WritesDecimalComma());
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    // Once the scope has ended, the C library writes a decimal point again.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
