// Every number text the program computes in steps, over each control's whole range and with both
// separators: the text is the step as a person writes it ("-0.2", "0,8", "1.027"), never the
// binary remainder of the arithmetic ("-0.199999999999999", "1.02699"). The expected texts are
// built from whole numbers (WrittenDecimal).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analyser/analyser_levels.h"
#include "analyser/tone_faders.h"
#include "analyser/tone_sweep.h"
#include "app/numtext.h"
#include "outputs/limiter_codes.h"
#include "outputs/snapping.h"
#include "presets/preset_display.h"
#include "setters/channel_level_code.h"
#include "setters/compressor_codes.h"
#include "setters/delay_display.h"
#include "setters/eq_gain_code.h"
#include "setters/peq_bandwidth_code.h"
#include "support/written_decimal.h"

namespace {

// The texts that differ from what was expected, a few of them named.
class Mismatches {
public:
    // `where` names the case, asked only when the text is wrong.
    template <class Where>
    void Check(const std::string& text, const std::string& expected, Where where)
    {
        if (text == expected)
            return;
        if (named_.size() < 6)
            named_.push_back(where() + ": \"" + text + "\", not \"" + expected + "\"");
        ++count_;
    }
    ::testing::AssertionResult None() const
    {
        if (count_ == 0)
            return ::testing::AssertionSuccess();
        auto failure = ::testing::AssertionFailure() << count_ << " texts differ";
        for (const std::string& n : named_)
            failure << "\n  " << n;
        return failure;
    }

private:
    int count_ = 0;
    std::vector<std::string> named_;
};

struct StepFamily {
    const char* name;
    int first;
    int last;
    std::function<std::string(int code, bool comma)> text;
    std::function<int64_t(int code)> units;  // the value in units of the last decimal
    int decimals;
};

// The compressor's release table: 5.0 .. 9.9 s by 0.1, 10 .. 20 by 1, 25, 30, 40 .. 100 by 10,
// 120 .. 200 by 20; in tenths.
int64_t ReleaseTenths(int code)
{
    if (code < 50) return 50 + code;
    if (code < 61) return 10 * (10 + code - 50);
    if (code == 61) return 250;
    if (code == 62) return 300;
    if (code < 70) return 10 * (40 + 10 * (code - 63));
    return 10 * (120 + 20 * (code - 70));
}

// The limiter's release: 0.02 s a step, the last code 5 s; in hundredths.
int64_t LimiterReleaseHundredths(int code) { return code >= 225 ? 500 : 2 * (code + 1); }

const StepFamily Families[] = {
    {"compressor threshold", 0, 200, CompThresholdText, [](int c) { return 2 * (c - 120); }, 1},
    {"limiter threshold (dBu)", 0, 200, [](int c, bool comma) { return LimiterThresholdText(c, false, comma); },
     [](int c) { return 2 * (c - 120); }, 1},
    {"channel level", 0, 180, ChannelLevelText, [](int c) { return c - 120; }, 1},
    {"graphic and parametric EQ gain", 0, 48, EqGainText, [](int c) { return 5 * (c - 24); }, 1},
    {"compressor gain", 0, 40, CompGainText, [](int c) { return 5 * c; }, 1},
    {"compressor attack", 0, 39, CompAttackText,
     [](int c) { return c < 30 ? c + 1 : 32 + 2 * (c - 30); }, 1},
    {"compressor release", 0, 74, CompReleaseText, ReleaseTenths, 1},
    {"limiter release", 0, 225, LimiterReleaseText, LimiterReleaseHundredths, 2},
    {"parametric bandwidth", 0, 197, PeqBandwidthText, [](int s) { return 3 + s; }, 1},
    {"preset level", 0, 180, PresetLevelText, [](int c) { return c - 120; }, 1},
    {"preset release", 0, 255, PresetReleaseText, LimiterReleaseHundredths, 2},
    {"tone level fader", 0, 40, [](int p, bool comma) { return DoubleText(ToneFaderDb(p), comma); },
     [](int p) { return 5 * (40 - p) - 100; }, 1},
    {"analyser EQ band", 0, 48, [](int p, bool comma) { return DoubleText(EqBandDb(p), comma); },
     [](int p) { return 5 * (48 - p) - 120; }, 1},
    {"analyser target band", 0, 16, [](int p, bool comma) { return DoubleText(TargetBandDb(p), comma); },
     [](int p) { return 5 * (16 - p) - 40; }, 1},
    // A number typed 0.03 above each step is taken onto it, and Enter writes the step.
    {"threshold typed and snapped", 0, 200,
     [](int c, bool comma) {
         return DoubleText(SnapThresholdDbu(*NumberOfText(WrittenDecimal(20 * (c - 120) + 3, 2), false)), comma);
     },
     [](int c) { return 2 * (c - 120); }, 1},
    {"channel level typed and snapped", 0, 180,
     [](int c, bool comma) {
         return DoubleText(SnapChannelLevel(*NumberOfText(WrittenDecimal(10 * (c - 120) + 3, 2), false)), comma);
     },
     [](int c) { return c - 120; }, 1},
    // Readings 0.05 dB above each tenth, from -60 dB to +20 dB: the tenth, raised by 16 dB in the
    // tone run's captions.
    {"tone run band caption", -600, 200,
     [](int t, bool comma) { return ToneBandCaption(static_cast<float>(t / 10.0 + 0.05), comma); },
     [](int t) { return t + 160; }, 1},
    {"live analyser band caption", -600, 200,
     [](int t, bool comma) { return BandCaption(static_cast<float>(t / 10.0 + 0.05), comma); },
     [](int t) { return t; }, 1},
};

TEST(StepTexts, EveryCodeOfEveryFamilyShowsItsStepAsWritten)
{
    for (const StepFamily& f : Families) {
        Mismatches wrong;
        for (bool comma : {false, true})
            for (int code = f.first; code <= f.last; ++code)
                wrong.Check(f.text(code, comma), WrittenDecimal(f.units(code), f.decimals, comma),
                            [&] { return std::to_string(code) + (comma ? " comma" : " point"); });
        EXPECT_TRUE(wrong.None()) << f.name;
    }
}

TEST(StepTexts, EveryThresholdCodeIsTheDoubleNearestItsStep)
{
    for (int code = 0; code <= 200; ++code) {
        const double written = *NumberOfText(WrittenDecimal(2 * (code - 120), 1), false);
        EXPECT_EQ(CompThresholdDbu(code), written) << code;
        EXPECT_EQ(LimiterThresholdDbu(code), written) << code;
    }
    // Steps near 0 dBu, from the eight whose arithmetic left binary noise.
    EXPECT_EQ(CompThresholdText(119, false), "-0.2");
    EXPECT_EQ(CompThresholdText(124, true), "0,8");
    EXPECT_EQ(LimiterThresholdText(116, false, true), "-0,8");
    EXPECT_EQ(LimiterThresholdText(121, false, false), "0.2");
    EXPECT_EQ(ToneBandCaption(-15.75f, false), "0.2");
}

// The delay box in metres: 0.34 m a coarse step and 0.007 m a fine one, for every count of an
// input's range (an output's lies inside it).
TEST(StepTexts, EveryDelayShowsItsWholeMillimetres)
{
    Mismatches wrong;
    for (int coarse = 0; coarse <= 550; ++coarse)
        for (int fine = 0; fine <= 48; ++fine)
            for (bool comma : {false, true})
                wrong.Check(DelayText(coarse, fine, DelayUnitDistance, 40, comma),
                            WrittenDecimal(340 * coarse + 7 * fine, 3, comma),
                            [&] { return std::to_string(coarse) + "/" + std::to_string(fine); });
    EXPECT_TRUE(wrong.None());
    EXPECT_EQ(DelayText(3, 1, DelayUnitDistance, 40, false), "1.027");
}

// The delay box in milliseconds at every temperature: the metres over the speed of sound
// (331.3 + 0.6 per degree Celsius m/s), cut to 4 decimals, the cut taken from the exact quotient.
TEST(StepTexts, EveryDelayTimeIsCutFromItsExactQuotient)
{
    Mismatches wrong;
    for (int temperature = 0; temperature <= 70; ++temperature) {
        const int64_t speed = 3313 + 6 * (temperature - 20);  // 10^-4 m per ms
        for (int coarse = 0; coarse <= 550; ++coarse)
            for (int fine = 0; fine <= 48; ++fine) {
                const int64_t millimetres = 340 * coarse + 7 * fine;
                wrong.Check(DelayText(coarse, fine, DelayUnitTime, temperature, false),
                            WrittenDecimal(millimetres * 100000 / speed, 4), [&] {
                                return std::to_string(coarse) + "/" + std::to_string(fine) + " at " +
                                       std::to_string(temperature);
                            });
            }
    }
    EXPECT_TRUE(wrong.None());
    EXPECT_EQ(DelayText(9, 37, DelayUnitTime, 21, false), "10") << "exactly 10 ms at 1 degree C";
    EXPECT_EQ(DelayText(3, 1, DelayUnitTime, 40, true), "2,9915");
}

// The speaker-preset window's delays, at a fixed 340 m/s with 0.0208 ms a fine step, cut to
// thousandths.
TEST(StepTexts, EveryPresetDelayShowsItsThousandths)
{
    Mismatches wrong;
    for (int coarse = 0; coarse <= 550; ++coarse)
        for (int fine = 0; fine <= 48; ++fine) {
            const int64_t tenMicroTenths = int64_t{10000} * coarse + 208 * fine;
            const auto where = [&] { return std::to_string(coarse) + "/" + std::to_string(fine); };
            wrong.Check(PresetDelayMsText(coarse, fine, true), WrittenDecimal(tenMicroTenths / 10, 3, true), where);
            wrong.Check(PresetDelayMetersText(coarse, fine, false), WrittenDecimal(tenMicroTenths * 34 / 1000, 3),
                        [&] { return where() + " m"; });
        }
    EXPECT_TRUE(wrong.None());
}

// The Q beside each bandwidth is cut to four decimals: no text carries more.
TEST(StepTexts, EveryQHasAtMostFourDecimals)
{
    for (int step = 0; step <= PeqBandwidthMax; ++step) {
        const std::string text = PeqQText(PeqBandwidthOctaves(step), false);
        const std::size_t point = text.find('.');
        EXPECT_TRUE(point == std::string::npos || text.size() - point - 1 <= 4) << step << ": " << text;
        EXPECT_EQ(text.find('E'), std::string::npos) << step << ": " << text;
    }
}

} // namespace
