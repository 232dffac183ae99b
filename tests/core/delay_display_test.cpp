// The delay box's texts in metres and in milliseconds at several temperatures, and the
// temperature caption in both units.
#include "setters/delay_display.h"

#include "app/text_lists.h"

#include <gtest/gtest.h>

namespace {

// Inputs to DelayText and the exact text expected from it.
struct DelayCase {
    int coarse;
    int fine;
    int unit;         // 0 time, 1 distance
    int temperature;  // degrees Celsius + 20
    bool comma;
    const char* text;
};

TEST(DelayDisplay, BoxShowsMetresAtSoundSpeedOrMillisecondsAtTheTemperature)
{
    // Metres are coarse * 0.34 + fine * 0.007; for example, 3 coarse and 7 fine steps give 1.02 +
    // 0.049 = 1.069. Milliseconds are metres divided by SpeedOfSound and cut to four decimals:
    // 0.34 / 0.3433 = 0.990387 gives 0.9903. Trailing zeros are dropped, so whole metres show no
    // separator.
    const DelayCase cases[] = {
        {0, 0, DelayUnitDistance, 40, false, "0"},
        {0, 0, DelayUnitTime, 40, false, "0"},
        {1, 0, DelayUnitDistance, 40, false, "0.34"},
        {1, 0, DelayUnitDistance, 0, false, "0.34"},         // distance does not follow the temperature
        {1, 0, DelayUnitTime, 40, false, "0.9903"},          // 0.990387.. cut, not rounded
        {1, 0, DelayUnitTime, 40, true, "0,9903"},
        {1, 0, DelayUnitTime, 50, false, "0.9733"},          // 30 degrees C
        {1, 0, DelayUnitTime, 30, false, "1.008"},           // 10 degrees C
        {1, 0, DelayUnitTime, 0, false, "1.0648"},           // -20 degrees C
        {1, 0, DelayUnitTime, 70, false, "0.941"},           // 50 degrees C, trailing zero dropped
        {0, 48, DelayUnitDistance, 40, false, "0.336"},      // 48 fine steps are not one coarse step
        {0, 48, DelayUnitTime, 40, false, "0.9787"},
        {0, 1, DelayUnitDistance, 40, true, "0,007"},
        {0, 1, DelayUnitTime, 50, false, "0.02"},
        {3, 7, DelayUnitDistance, 40, false, "1.069"},
        {10, 24, DelayUnitTime, 40, true, "10,3932"},
        {100, 1, DelayUnitDistance, 40, false, "34.007"},
        {100, 1, DelayUnitTime, 70, false, "94.1239"},
        {450, 0, DelayUnitDistance, 40, false, "153"},       // whole metres: no separator
        {550, 48, DelayUnitDistance, 40, false, "187.336"},
        {550, 48, DelayUnitTime, 40, false, "545.6918"},
        {550, 48, DelayUnitTime, 0, false, "586.7084"},
    };
    for (const DelayCase& c : cases)
        EXPECT_EQ(DelayText(c.coarse, c.fine, c.unit, c.temperature, c.comma), c.text)
            << c.coarse << "/" << c.fine << " unit " << c.unit << " at " << c.temperature;
}

TEST(DelayDisplay, AnyNonZeroUnitMeansDistance)
{
    // Units 2 and -1 both give the metre text, the same as unit 1.
    EXPECT_EQ(DelayText(1, 0, 2, 40, false), "0.34");
    EXPECT_EQ(DelayText(1, 0, -1, 40, false), "0.34");
    EXPECT_EQ(DelayFrameCaption(1), "Delay [m]");
    EXPECT_EQ(DelayFrameCaption(2), "Delay [m]");
    EXPECT_EQ(DelayFrameCaption(0), "Delay [ms]");
}

TEST(DelayDisplay, SpeedOfSoundAndSamples)
{
    // SpeedOfSound is in metres per millisecond and rises by 0.0006 per temperature code from
    // 0.3193 at code 0. Code 40 (20 degrees C) gives 0.3433, and code 70 gives 0.3613.
    EXPECT_DOUBLE_EQ(SpeedOfSound(40), 0.3433);
    EXPECT_DOUBLE_EQ(SpeedOfSound(0), 0.3193);
    EXPECT_DOUBLE_EQ(SpeedOfSound(70), 0.3613);
    EXPECT_EQ(DelayInSamples(0, 48), 48);
    EXPECT_EQ(DelayInSamples(1, 0), 48);
    // One coarse step is 48 samples and one fine step is 1, so 550 * 48 + 48 = 26448.
    EXPECT_EQ(DelayInSamples(550, 48), 26448);
}

// A temperature code and unit, with the caption expected for them.
struct TemperatureCase {
    int code;
    int unit;  // 0 Celsius, 1 Fahrenheit
    std::string text;
};

TEST(DelayDisplay, TemperatureCaptionInCelsiusOrFahrenheit)
{
    // In Celsius the caption is code - 20 with no decimals. In Fahrenheit it comes from a table of
    // one-decimal texts, padded with a trailing space to five characters, so code 40 gives "68.0
    // ". Codes outside 0..70 take the nearest end of the table.
    const TemperatureCase cases[] = {
        {0, TempUnitCelsius, "-20"},
        {19, TempUnitCelsius, "-1"},
        {20, TempUnitCelsius, "0"},
        {40, TempUnitCelsius, "20"},
        {70, TempUnitCelsius, "50"},
        {0, TempUnitFahrenheit, "-4.0 "},
        {40, TempUnitFahrenheit, "68.0 "},
        {70, TempUnitFahrenheit, "122.0"},
        {-3, TempUnitFahrenheit, "-4.0 "},   // past the table: its nearest end
        {90, TempUnitFahrenheit, "122.0"},
        {40, 2, "68.0 "},                    // any unit but 0 is Fahrenheit
    };
    for (const TemperatureCase& c : cases)
        EXPECT_EQ(TemperatureText(c.code, c.unit), c.text) << c.code << " unit " << c.unit;
    // The ends of TempFahrenheitText are exactly the captions for codes 0 and 70, so the table
    // runs from -20 to 50 degrees C.
    EXPECT_EQ(TemperatureText(0, TempUnitFahrenheit), TempFahrenheitText.front());
    EXPECT_EQ(TemperatureText(70, TempUnitFahrenheit), TempFahrenheitText.back());
}

} // namespace
