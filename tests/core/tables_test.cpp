/*
 * Checks the lookup tables in app/tables.h against the formulas and spot values they are built
 * from. The tables hold display texts (threshold volts, Fahrenheit, names, ratios, gate times,
 * locale ids), numeric tables (band centres, coefficients, Q steps, shelf factors, bit masks,
 * default presets, compressor steps) and graph geometry. ComputeGraphGeometry writes shared
 * geometry values, so each geometry test sets its own scale and the scaled one restores 1.0
 * afterwards. The last test shows how TableAt and TableIndex map any numeric code, in or out of
 * range, onto a valid entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "app/tables.h"

namespace {

// Expects every entry to be a one-character string and concatenates them, so a name stored one
// character per entry can be compared as a whole text.
template <std::size_t N>
std::string Joined(const std::array<const char*, N>& chars)
{
    std::string text;
    for (const char* c : chars) {
        EXPECT_EQ(std::string(c).size(), 1u);
        text += c;
    }
    return text;
}

// ---- texts ----------------------------------------------------------------

TEST(ThresholdVoltText, SpotValuesAreCutNotRounded)
{
    // Entries are the volts truncated to three decimals: code 0 gives 0.7746 x 10^(-24/20) =
    // 0.04888, shown as "0.048", not rounded up to "0.049".
    const std::pair<int, const char*> cases[] = {
        {0, "0.048"}, {1, "0.050"}, {2, "0.051"}, {100, "0.488"}, {120, "0.774"},
        {150, "1.545"}, {170, "2.449"}, {199, "4.776"}, {200, "4.887"},
    };
    for (auto [code, text] : cases) EXPECT_STREQ(ThresholdVoltText[code], text) << code;
}

TEST(ThresholdVoltText, EveryEntryIsTheCutVoltageOfItsCode)
{
    double previous = 0;
    for (int k = 0; k < 201; ++k) {
        const std::string text = ThresholdVoltText[k];
        ASSERT_EQ(text.size(), 5u) << k;
        ASSERT_EQ(text[1], '.') << k;
        const double shown = std::stod(text);
        // Code k stands for -24 + 0.2k dB on the curve, so code 200 gives 10^0.8 x 0.7746 =
        // 4.8873, which the table shows as "4.887".
        const double volts = 0.7746 * std::pow(10.0, (-24 + 0.2 * k) / 20);
        // Truncation shows up as a shown value no higher than the true one (a 1e-12 slack for the
        // double arithmetic) and less than 0.001 below it.
        EXPECT_LE(shown, volts + 1e-12) << k;
        EXPECT_GT(shown, volts - 0.001) << k;
        EXPECT_GE(shown, previous) << k;
        previous = shown;
    }
}

TEST(TempFahrenheitText, OneDecimalPaddedToFiveCharacters)
{
    const std::pair<int, const char*> cases[] = {
        {0, "-4.0 "}, {2, "-0.4 "}, {18, "28.4 "}, {20, "32.0 "},
        {57, "98.6 "}, {58, "100.4"}, {70, "122.0"},
    };
    for (auto [code, text] : cases) EXPECT_STREQ(TempFahrenheitText[code], text) << code;
    for (int k = 0; k < 71; ++k) {
        const std::string text = TempFahrenheitText[k];
        ASSERT_EQ(text.size(), 5u) << k;
        // Code k is k - 20 degrees Celsius, so code 57 is 37 x 1.8 + 32 = 98.6 and code 0 is -4.0.
        EXPECT_NEAR(std::stod(text), (k - 20) * 1.8 + 32, 1e-9) << k;
        const auto dot = text.find('.');
        ASSERT_NE(dot, std::string::npos) << k;
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[dot + 1]))) << k;
        // Exactly one digit follows the point, and the five-character width is reached with
        // trailing spaces only, as in "98.6 ", while "100.4" needs none.
        EXPECT_EQ(text.find_first_not_of(' ', dot + 2), std::string::npos) << k;
    }
}

TEST(NameLists, TypeNamesAndCaptions)
{
    EXPECT_STREQ(EqTypeNames[0], "Peaking EQ");
    EXPECT_STREQ(EqTypeNames[3], "q HiSHF");
    EXPECT_STREQ(EqTypeNames[8], "All Pass II");
    EXPECT_STREQ(XoverTypeNames[0], "Bypass");
    EXPECT_STREQ(XoverTypeNames[3], "LRiley -12dB");
    EXPECT_STREQ(XoverTypeNames[8], "Bessel -24dB");
    for (int p = 0; p < 3; ++p) {
        // Output pairs are (1,2), (3,4) and (5,6), with "&&" written between the numbers, so p = 1
        // expects "Output 3&&4 Linked".
        const std::string pair = std::to_string(2 * p + 1) + "&&" + std::to_string(2 * p + 2);
        EXPECT_EQ(OutputLinkedText[p], "Output " + pair + " Linked");
        EXPECT_EQ(OutputLinkText[p], "Output " + pair + " Link");
    }
    EXPECT_STREQ(SourceSuffix[0], "");
    EXPECT_STREQ(SourceSuffix[1], "+InA");
    EXPECT_STREQ(SourceSuffix[2], "+InB");
}

TEST(NameLists, EmptyAndFlatNamesSpeltOneCharacterAnEntry)
{
    EXPECT_EQ(Joined(EmptyMemoryName), "Memoria Vacia   ");
    EXPECT_EQ(Joined(EmptyPresetName), "Vacia          ");
    EXPECT_EQ(Joined(FlatPresetName), "Flat           ");
}

TEST(RatioLists, TextsAndValuesAgree)
{
    double previous = 0;
    for (int k = 0; k < 14; ++k) {
        const std::string text = RatioText[k];
        ASSERT_EQ(text.substr(text.size() - 2), ":1") << k;
        // std::stod stops at the ':' so "6.3:1" parses as 6.3, which must equal RatioValue
        // exactly, not just nearly.
        EXPECT_EQ(std::stod(text), RatioValue[k]) << k;
        EXPECT_GT(RatioValue[k], previous) << k;
        previous = RatioValue[k];
    }
    EXPECT_EQ(RatioValue[0], 1);
    EXPECT_EQ(RatioValue[8], 6.3);
    EXPECT_EQ(RatioValue[13], 20);
}

TEST(GateLists, MillisecondsRiseFromFirstToLast)
{
    // Times are whole milliseconds, so std::stoi reads each entry and every entry must exceed the
    // one before it.
    auto rising = [](const auto& list) {
        for (std::size_t k = 1; k < list.size(); ++k)
            EXPECT_GT(std::stoi(list[k]), std::stoi(list[k - 1])) << k;
    };
    rising(GateAttackText);
    rising(GateReleaseText);
    EXPECT_STREQ(GateAttackText[0], "1");
    EXPECT_STREQ(GateAttackText[9], "10");
    EXPECT_STREQ(GateAttackText[10], "25");
    EXPECT_STREQ(GateAttackText[21], "1000");
    EXPECT_STREQ(GateReleaseText[0], "10");
    EXPECT_STREQ(GateReleaseText[3], "30");
    EXPECT_STREQ(GateReleaseText[10], "100");
    EXPECT_STREQ(GateReleaseText[19], "1000");
}

TEST(CommaLocaleIds, EightyThreeEntriesEightyOneDistinct)
{
    // 83 ids but 81 distinct: "042a" appears at both 3 and 82, and "0816" at both 43 and 44.
    const std::set<std::string> distinct(CommaLocaleIds.begin(), CommaLocaleIds.end());
    EXPECT_EQ(CommaLocaleIds.size(), 83u);
    EXPECT_EQ(distinct.size(), 81u);
    EXPECT_STREQ(CommaLocaleIds[0], "041c");
    EXPECT_STREQ(CommaLocaleIds[3], "042a");
    EXPECT_STREQ(CommaLocaleIds[82], "042a");
    EXPECT_STREQ(CommaLocaleIds[43], "0816");
    EXPECT_STREQ(CommaLocaleIds[44], "0816");
    EXPECT_STREQ(CommaLocaleIds[81], "0443");
    EXPECT_EQ(distinct.count("0c0a"), 0u);
    EXPECT_EQ(distinct.count("0409"), 0u);
    EXPECT_EQ(distinct.count("0c0c"), 1u);
    for (const std::string id : CommaLocaleIds) {
        ASSERT_EQ(id.size(), 4u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    }
}

// ---- numbers --------------------------------------------------------------

TEST(GeqFreq, ThirdOctaveCentres)
{
    EXPECT_EQ(GeqFreq.front(), 31.5);
    EXPECT_EQ(GeqFreq[15], 1000);
    EXPECT_EQ(GeqFreq.back(), 16000);
    for (int k = 1; k < 28; ++k) {
        // Neighbouring centres are a third-octave apart, so their ratio stays within 0.04 of the
        // cube root of 2 and three steps make an octave.
        const double step = GeqFreq[k] / GeqFreq[k - 1];
        EXPECT_NEAR(step, std::cbrt(2.0), 0.04) << k;
    }
    for (int k = 3; k < 28; ++k) EXPECT_NEAR(GeqFreq[k] / GeqFreq[k - 3], 2.0, 0.04) << k;
}

TEST(ToneCoef, RisesWithTheBandAndEndsAtFullScale)
{
    EXPECT_EQ(ToneCoef.front(), 17296);
    EXPECT_EQ(ToneCoef.back(), (1 << 23) - 1);
    for (int k = 1; k < 28; ++k) EXPECT_GT(ToneCoef[k], ToneCoef[k - 1]) << k;
    // Band 0 at 31.5 Hz: 31.5 x 549.08 = 17296, the first entry; above 1 kHz the coefficients
    // still rise but may fall away from this line up to the full-scale 2^23 - 1.
    for (int k = 0; k <= 15; ++k)  // up to 1 kHz: close to 549.08 x the frequency
        EXPECT_NEAR(ToneCoef[k] / (549.08 * GeqFreq[k]), 1.0, 0.005) << k;
}

TEST(QTable, SpotValues)
{
    const std::pair<int, double> cases[] = {
        {0, 4.8003}, {2, 2.8709}, {7, 1.4142}, {17, 0.6666}, {27, 0.404},
        {47, 0.1824}, {97, 0.0312}, {147, 0.0055}, {196, 0.001}, {197, 0.0009},
    };
    for (auto [step, q] : cases) EXPECT_EQ(QTable[step], q) << step;
}

TEST(QTable, EveryStepIsItsQualityFactorCutToFourDecimals)
{
    for (int k = 0; k < 198; ++k) {
        // Step k stands for a bandwidth of 0.3 + 0.1k octaves; step 7 is one octave, p = 2, q =
        // sqrt(2) / 1 = 1.41421, stored cut to 1.4142.
        const double p = std::pow(2.0, 0.3 + 0.1 * k);
        const double q = std::sqrt(p) / (p - 1);
        EXPECT_LE(QTable[k], q) << k;
        EXPECT_GT(QTable[k], q - 0.0001) << k;
        const double tenThousandths = QTable[k] * 10000;
        // Multiplying by 10000 must leave a whole number, so no entry carries a fifth decimal.
        EXPECT_NEAR(tenThousandths, std::round(tenThousandths), 1e-6) << k;
        if (k > 0) {
            EXPECT_LE(QTable[k], QTable[k - 1]) << k;
        }
    }
}

TEST(ShelfFactors, SymmetricAndFlatInTheMiddle)
{
    EXPECT_EQ(ShelfFactor12[30], 1);
    EXPECT_EQ(ShelfFactor12[36], 1);
    EXPECT_EQ(ShelfFactor12[60], 1.37);
    EXPECT_EQ(ShelfFactor12[12], 1.15);
    EXPECT_EQ(ShelfFactor12[43], 1.03);
    EXPECT_EQ(ShelfFactor6[0], 2.2);
    EXPECT_EQ(ShelfFactor6[17], 1.07);
    EXPECT_EQ(ShelfFactor6[48], 1.45);
    for (const auto* table : {&ShelfFactor12, &ShelfFactor6}) {
        // Each 61-entry table is mirrored about entry 30, equals 1 over entries 18..42, and falls
        // strictly from entry 0 to entry 18.
        for (int k = 0; k <= 60; ++k) EXPECT_EQ((*table)[k], (*table)[60 - k]) << k;
        for (int k = 18; k <= 42; ++k) EXPECT_EQ((*table)[k], 1) << k;
        for (int k = 1; k <= 18; ++k) EXPECT_LT((*table)[k], (*table)[k - 1]) << k;
    }
}

TEST(Masks, BitSetAndClear)
{
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(BitSetMask[k], 1 << k) << k;
        // The first eight clear masks are 8 bits wide and the rest 12 bits: k = 8 gives 4095 - 256
        // = 3839.
        const int width = k < 8 ? 255 : 4095;
        EXPECT_EQ(BitClearMask[k], width - (1 << k)) << k;
    }
    EXPECT_EQ(BitClearMask[8], 3839);
}

TEST(Masks, MeterPatterns)
{
    for (int k = 0; k < 8; ++k) {
        const auto bits = static_cast<unsigned>(MeterLevelMask[k]);
        EXPECT_EQ(std::popcount(bits), k) << k;
        EXPECT_EQ(bits & ~0x7Fu, 0u) << k;
        if (k > 0) {
            // Each level lights one more bit from the top of the 7-bit field down: level 1 is
            // 0x40, and level 7 adds 0x01 to give 0x7F.
            EXPECT_EQ(bits, static_cast<unsigned>(MeterLevelMask[k - 1]) | (0x80u >> k)) << k;
        }
    }
    for (int k = 0; k < 6; ++k) {
        const auto bits = static_cast<unsigned>(MeterReductionMask[k]);
        // Reduction 0 sets bits 1..6 (0x7E) and each step drops the top one, so k = 5 leaves only
        // bit 1 (0x02).
        EXPECT_EQ(bits, ((1u << (7 - k)) - 1) & ~1u) << k;  // bits 1 .. 6 - k
    }
}

TEST(DefaultPresets, FlatSpeakerAndAmpPresets)
{
    const auto& p = DefaultSpeakerPreset;
    // Two-byte fields are stored high byte first, so bytes 0 and 1 give word(0) = 0 x 256 + 20.
    auto word = [&](int at) { return p[at] * 256 + p[at + 1]; };
    EXPECT_EQ(word(0), 20);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(word(3), 20000);
    EXPECT_EQ(p[5], 0);
    for (int s = 0; s < 3; ++s) {
        const int at = 6 + 5 * s;
        EXPECT_EQ(p[at], 0) << s;
        EXPECT_EQ(word(at + 1), 1000) << s;
        EXPECT_EQ(p[at + 3], 7) << s;
        EXPECT_EQ(p[at + 4], 24) << s;
    }
    EXPECT_EQ(p[21] + p[22] + p[23], 0);
    EXPECT_EQ(p[24], 120);
    EXPECT_EQ(p[25], 200);
    EXPECT_EQ(p[26], 5);
    EXPECT_EQ(p[27], 2);
    EXPECT_TRUE(std::all_of(p.begin() + 28, p.end(), [](int16_t b) { return b == 0; }));

    EXPECT_EQ(DefaultAmpPreset[0], 120);
    EXPECT_TRUE(std::all_of(DefaultAmpPreset.begin() + 1, DefaultAmpPreset.end(),
                            [](int16_t b) { return b == 0; }));
}

TEST(CompressorLists, AttackAndReleaseSteps)
{
    const std::pair<int, double> attack[] = {{0, 0.1}, {2, 0.3}, {29, 3.0}, {30, 3.2}, {39, 5.0}};
    for (auto [code, ms] : attack) EXPECT_EQ(CompAttackList[code], ms) << code;
    const std::pair<int, double> release[] = {
        {0, 5.0}, {1, 5.1}, {49, 9.9}, {50, 10}, {60, 20}, {61, 25}, {62, 30},
        {63, 40}, {69, 100}, {70, 120}, {74, 200},
    };
    for (auto [code, s] : release) EXPECT_EQ(CompReleaseList[code], s) << code;
    for (int k = 1; k < 40; ++k) EXPECT_GT(CompAttackList[k], CompAttackList[k - 1]) << k;
    for (int k = 1; k < 75; ++k) EXPECT_GT(CompReleaseList[k], CompReleaseList[k - 1]) << k;
}

// ---- graph geometry ---------------------------------------------------------

TEST(GraphGeometry, NinetySixDotsPerInch)
{
    // ComputeGraphGeometry writes the shared geometry values read below, so the scale must be set
    // before any of them is checked.
    ComputeGraphGeometry(1.0);
    EXPECT_EQ(DynPlotSize[0], 3375.0f);
    EXPECT_EQ(DynPlotSize[1], 3375.0f);
    EXPECT_EQ(DynTwipsPerDb[0], 70.3125f);
    EXPECT_EQ(DynTwipsPerDb[1], 70.3125f);
    EXPECT_EQ(DynPlotCentre[0], 1687.5f);
    EXPECT_EQ(DynPlotCentre[1], 1687.5f);
    EXPECT_NEAR(PlotPxPerDb, 3.183333, 1e-6);
    EXPECT_DOUBLE_EQ(PlotZeroDbY, 95.4);
    EXPECT_NEAR(PlotPxPerDecade, 191.666667, 1e-6);
    EXPECT_EQ(GraphWidthTwips, 8655);
    EXPECT_EQ(GraphHeightTwips, 2895);
    EXPECT_EQ(GraphZeroDbTwips, 1447.5);
    EXPECT_EQ(GraphMarginTwips, 60);
    EXPECT_NEAR(GraphTwipsPerDecade, 2885, 1e-9);
}

TEST(GraphGeometry, OneHundredTwentyDotsPerInchScalesOnlyThePixelConstants)
{
    // The factor is 72 / 120 / 0.75 = 0.8; the pixel values are the 1.0 values divided by it
    // (191.667 / 0.8 = 239.583, 95.4 / 0.8 = 119.25), while every twips value stays the same.
    ComputeGraphGeometry(72.0 / 120 / 0.75);
    EXPECT_NEAR(PlotPxPerDecade, 239.583, 1e-3);
    EXPECT_NEAR(PlotZeroDbY, 119.25, 1e-9);
    EXPECT_NEAR(PlotPxPerDb, 3.979, 1e-3);
    EXPECT_EQ(DynPlotSize[0], 3375.0f);
    EXPECT_EQ(DynTwipsPerDb[1], 70.3125f);
    EXPECT_EQ(GraphZeroDbTwips, 1447.5);
    EXPECT_NEAR(GraphTwipsPerDecade, 2885, 1e-9);
    // Restores the 1.0 geometry so tests run after this one see the default values.
    ComputeGraphGeometry(1.0);
}

// ---- checked lookup -------------------------------------------------------

TEST(TableAt, OutOfRangeCodesTakeTheNearestEntry)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractional codes round half to even (2.5 to 2, giving "1.6:1", and 3.5 to 4, giving
    // "2.5:1"), codes past either end take the first or last entry, and NaN takes the first.
    const struct { double code; const char* text; } cases[] = {
        {-1, "1:1"}, {0, "1:1"}, {3, "2:1"}, {13, "20:1"}, {14, "20:1"}, {255, "20:1"},
        {1e300, "20:1"}, {-1e300, "1:1"}, {nan, "1:1"}, {2.4, "1.6:1"}, {2.5, "1.6:1"},
        {3.5, "2.5:1"},
    };
    for (const auto& c : cases) EXPECT_STREQ(TableAt(RatioText, c.code), c.text) << c.code;

    // Integer codes of any type and sign are held the same way: -32768 gives QTable step 0, and
    // 255 the last step, 197.
    EXPECT_EQ(TableAt(QTable, int16_t{-32768}), 4.8003);
    EXPECT_EQ(TableAt(QTable, 197), 0.0009);
    EXPECT_EQ(TableAt(QTable, uint8_t{255}), 0.0009);
    EXPECT_EQ(TableAt(QTable, 7u), 1.4142);
    EXPECT_EQ(TableAt(ThresholdVoltText, int32_t{200 - 250}), std::string("0.048"));
    // TableIndex holds the code to count - 1, so a 10^12 code against 201 entries gives index 200.
    EXPECT_EQ(TableIndex(1000000000000LL, 201), 200u);
}

}  // namespace
