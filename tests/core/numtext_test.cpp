/*
 * Tests the number text helpers. DoubleText and SingleText write values with 15 or 7 significant
 * digits and the chosen separator. Int, Fix, RoundHalfEven, CInt and CLng each round differently,
 * and CInt and CLng hold results inside their integer range. NumberOfText reads text back,
 * accepting only the locale's separator, and the tests show that it recovers exactly what
 * DoubleText wrote.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/numtext.h"

namespace {

struct DoubleCase {
    double value;
    bool comma;
    const char* text;
};

// Exponent form starts below 0.0001 (0.00001 is 1E-05) and at 1e15, which has 16 integer digits,
// while the 15-digit 123456789012345 stays plain. Fifteen digits also round 0.1+0.2 to 0.3 and
// print 0.1f widened to double as 0.100000001490116.
TEST(NumText, DoubleTextUsesFifteenDigitsAndTheChosenSeparator)
{
    const DoubleCase cases[] = {
        {0.0, false, "0"},
        {-0.0, false, "0"},
        {12.5, false, "12.5"},
        {12.5, true, "12,5"},
        {-3.25, true, "-3,25"},
        {0.1 + 0.2, false, "0.3"},
        {199.0 / 5 - 24, true, "15,8"},
        {1.0 / 3, false, "0.333333333333333"},
        {1000000.0, true, "1000000"},
        {123456789012345.0, false, "123456789012345"},
        {static_cast<double>(0.1f), false, "0.100000001490116"},
        {0.0001, false, "0.0001"},
        {0.00001, false, "1E-05"},
        {0.000015, true, "1,5E-05"},
        {1e15, false, "1E+15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubleText(c.value, c.comma), c.text) << "value " << c.value;
}

TEST(NumText, SingleTextUsesSevenDigits)
{
    const float threshold = 199.0f / 5.0f - 24.0f;  // 15.799999...
    EXPECT_EQ(SingleText(threshold, false), "15.8");
    EXPECT_EQ(SingleText(threshold, true), "15,8");
    EXPECT_EQ(SingleText(1.0f / 3.0f, false), "0.3333333");
    EXPECT_EQ(SingleText(-24.0f, true), "-24");
    EXPECT_EQ(SingleText(0.0f, true), "0");
    // 16777216 has eight digits, more than the seven kept, so it is written in exponent form
    // rounded to 1.677722E+07.
    EXPECT_EQ(SingleText(16777216.0f, false), "1.677722E+07");
}

TEST(NumText, WholeTextIsPlain)
{
    EXPECT_EQ(WholeText(0), "0");
    EXPECT_EQ(WholeText(-5), "-5");
    EXPECT_EQ(WholeText(1234567), "1234567");
}

struct RoundCase {
    double value;
    double intValue;
    double fixValue;
    double even;
};

// For 2.5, 3.5 and -2.5, Int floors to 2, 3 and -3, Fix truncates to 2, 3 and -2, and half-even
// rounding gives 2, 4 and -2. CInt and CLng follow the half-even result.
TEST(NumText, IntFloorsFixTruncatesRoundingGoesToEven)
{
    const RoundCase cases[] = {
        {2.5, 2, 2, 2},     {3.5, 3, 3, 4},     {-2.5, -3, -2, -2}, {-1.5, -2, -1, -2},
        {0.5, 0, 0, 0},     {-0.5, -1, 0, 0},   {-0.1, -1, 0, 0},   {2.4999, 2, 2, 2},
        {7.0, 7, 7, 7},     {440.5, 440, 440, 440}, {441.5, 441, 441, 442},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.value), c.intValue) << c.value;
        EXPECT_EQ(Fix(c.value), c.fixValue) << c.value;
        EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
        EXPECT_EQ(CInt(c.value), static_cast<int16_t>(c.even)) << c.value;
        EXPECT_EQ(CLng(c.value), static_cast<int32_t>(c.even)) << c.value;
    }
}

// Results beyond the target range are held at its nearest end rather than wrapped: 40000 gives
// 32767, -1e9 gives -32768, plus or minus 3e9 and infinity give the int32 limits, and NaN gives 0.
TEST(NumText, IntegerRoundingHoldsOutOfRangeValuesAtTheEnds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(32767.5), 32767);  // would be 32768
    EXPECT_EQ(CInt(40000.0), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(CInt(-1e9), -32768);
    EXPECT_EQ(CInt(nan), 0);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(3e9), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CLng(-3e9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CLng(nan), 0);
    EXPECT_EQ(CLng(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
}

}  // namespace

// Trims blanks, takes one leading sign and only the separator of the chosen locale. Returns
// nullopt for anything else, including inf, NaN forms and values that overflow a double.
TEST(NumText, NumberOfTextReadsWhatTheProgramWritesAndRejectsTheRest)
{
    struct Case {
        const char* text;
        bool comma;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"12000", false, 12000.0}, {" 5.9 ", false, 5.9},  {"-11.5", false, -11.5},
        {"5,9", true, 5.9},        {"+20", false, 20.0},   {"1E+15", false, 1e15},
        {"1.4142", false, 1.4142}, {"0", false, 0.0},      {"", false, std::nullopt},
        {"   ", false, std::nullopt}, {"abc", false, std::nullopt}, {"12a", false, std::nullopt},
        {"5,9", false, std::nullopt}, {"5.9", true, std::nullopt},  {"-", false, std::nullopt},
        {"1.2.3", false, std::nullopt}, {"inf", false, std::nullopt}, {"+-5", false, std::nullopt},
        // Not numbers, though the reader underneath takes them: a NaN with digits, an overflow.
        {"nan(1)", false, std::nullopt}, {"NAN(1)", true, std::nullopt}, {"-nan(1)", false, std::nullopt},
        {"+nan(12)", false, std::nullopt}, {" nan(0) ", true, std::nullopt}, {"1E+999", false, std::nullopt},
        {"-1e400", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberOfText(c.text, c.comma), c.number);
    }
    // What DoubleText writes reads back as the same number, in both locales.
    for (double value : {5.9, -11.9, 0.5, 1175.0, 4.8003})
        for (bool comma : {false, true})
            EXPECT_EQ(NumberOfText(DoubleText(value, comma), comma), value);
}

// Under a comma locale a point is accepted as well, but a text mixing both fails; under a point
// locale a comma still fails.
TEST(NumText, NumberOfTextOrPointTakesAPointForTheCommaOnly)
{
    EXPECT_EQ(NumberOfTextOrPoint("0.308", true), 0.308);
    EXPECT_EQ(NumberOfTextOrPoint("0,308", true), 0.308);
    EXPECT_EQ(NumberOfTextOrPoint(" -1.5 ", false), -1.5);
    EXPECT_EQ(NumberOfTextOrPoint("0,308", false), std::nullopt);
    EXPECT_EQ(NumberOfTextOrPoint("1.2,3", true), std::nullopt);
    EXPECT_EQ(NumberOfTextOrPoint("", true), std::nullopt);
}
