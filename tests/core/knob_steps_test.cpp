// The arithmetic of the knob controls: the dragged picture's position, the step a position means
// (every step's own position gives that step, on every family's travel) and the key filters.
#include <gtest/gtest.h>

#include "panel/knob_steps.h"

#include <cmath>
#include <optional>

namespace {

struct Travel {
    const char* name;
    int32_t steps;
    double topMin;
    double topMax;
};

// Every knob family's steps and travel.
const Travel Travels[] = {
    {"graphic EQ", 48, 400, 1950},      {"channel level", 180, 420, 2020}, {"master", 90, 420, 2020},
    {"gate threshold", 6, 140, 970},    {"gate attack", 21, 140, 970},    {"gate release", 19, 140, 970},
    {"parametric gain", 48, 590, 2000}, {"compressor gain", 40, 510, 2310}, {"threshold", 200, 510, 2310},
    {"ratio", 13, 510, 2310},           {"knee", 100, 510, 2310},         {"attack", 39, 510, 2310},
    {"release", 74, 510, 2310},         {"limiter release", 225, 510, 2310}, {"sub mix", 100, 200, 1200},
};

TEST(KnobSteps, EveryStepsOwnPositionGivesThatStep)
{
    for (const Travel& t : Travels) {
        for (int32_t s = 0; s <= t.steps; ++s) {
            const double top = t.topMin + static_cast<double>(s) / t.steps * (t.topMax - t.topMin);
            EXPECT_EQ(KnobStepAt(top, t.topMin, t.topMax, t.steps), s) << t.name << " step " << s;
            // As the picture keeps it, in single precision.
            EXPECT_EQ(KnobStepAt(static_cast<float>(top), t.topMin, t.topMax, t.steps), s) << t.name << " step " << s;
        }
    }
}

TEST(KnobSteps, PositionsBetweenStepsGiveTheStepAbove)
{
    struct Case {
        double top;
        int32_t step;
    };
    // Graphic EQ: 1550 twips over 48 steps, 32.29 twips a step.
    const Case cases[] = {{400, 0}, {432, 0}, {433, 1}, {1917.7, 46}, {1950, 48}, {300, 0}, {2100, 48}};
    for (const Case& c : cases)
        EXPECT_EQ(KnobStepAt(c.top, 400, 1950, 48), c.step) << c.top;
}

TEST(KnobSteps, DraggedPictureFollowsThePointerWithinItsTravel)
{
    struct Case {
        double top;
        float y, start;
        float expected;
    };
    const Case cases[] = {
        {1175, 300, 100, 1375},   // down by 200
        {1175, 100, 300, 975},    // up by 200
        {1175, 100, 100, 1175},   // sideways
        {500, 0, 400, 400},       // above the top: held at the top
        {1900, 500, 0, 1950},     // below the bottom: held at the bottom
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DraggedKnobTop(c.top, c.y, c.start, 400, 1950), c.expected) << c.top << " " << c.y;
}

TEST(KnobSteps, KnobKeysPassDigitsSignsAndEditingTurnSeparatorsAndRefuseTheRest)
{
    struct Case {
        int16_t key;
        bool comma;
        EntryKey result;
        int16_t after;
    };
    const Case cases[] = {
        {'0', false, EntryKey::Pass, '0'}, {'9', true, EntryKey::Pass, '9'},  {8, false, EntryKey::Pass, 8},
        {'-', false, EntryKey::Pass, '-'}, {'+', false, EntryKey::Pass, '+'}, {3, false, EntryKey::Pass, 3},
        {22, false, EntryKey::Pass, 22},   {24, false, EntryKey::Pass, 24},   {26, false, EntryKey::Pass, 26},
        {',', false, EntryKey::Pass, '.'}, {'.', false, EntryKey::Pass, '.'}, {'.', true, EntryKey::Pass, ','},
        {',', true, EntryKey::Pass, ','},  {13, false, EntryKey::Enter, 13},  {'a', false, EntryKey::Refused, 'a'},
        {':', false, EntryKey::Refused, ':'}, {' ', false, EntryKey::Refused, ' '}, {1, false, EntryKey::Refused, 1},
        {'E', false, EntryKey::Refused, 'E'},
    };
    for (const Case& c : cases) {
        int16_t key = c.key;
        EXPECT_EQ(FilterKnobKey(key, c.comma), c.result) << c.key;
        EXPECT_EQ(key, c.after) << c.key;
    }
}

TEST(KnobSteps, WholeAndDecimalBoxesPassOnlyDigits)
{
    struct Case {
        int16_t key;
        EntryKey whole;
        EntryKey decimal;
        int16_t decimalAfterWithComma;
    };
    const Case cases[] = {
        {'5', EntryKey::Pass, EntryKey::Pass, '5'},        {8, EntryKey::Pass, EntryKey::Pass, 8},
        {13, EntryKey::Enter, EntryKey::Enter, 13},        {'.', EntryKey::Refused, EntryKey::Pass, ','},
        {',', EntryKey::Refused, EntryKey::Pass, ','},     {'-', EntryKey::Refused, EntryKey::Refused, '-'},
        {'+', EntryKey::Refused, EntryKey::Refused, '+'},  {22, EntryKey::Refused, EntryKey::Refused, 22},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilterWholeKey(c.key), c.whole) << c.key;
        int16_t key = c.key;
        EXPECT_EQ(FilterDecimalKey(key, true), c.decimal) << c.key;
        EXPECT_EQ(key, c.decimalAfterWithComma) << c.key;
    }
}

TEST(KnobSteps, TrimTakesOnlyBlanksOffBothEnds)
{
    EXPECT_EQ(TrimBlanks("  8:1 "), "8:1");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
    EXPECT_EQ(TrimBlanks("\t1 2\t"), "\t1 2\t");
}

// The ratio texts are written with a point in every locale ("6.3:1"); under a decimal comma the
// box may also hold the comma its keys type. Either reads as the ratio there.
TEST(KnobSteps, RatioBoxReadsTheNumberBeforeItsColonWithEitherSeparator)
{
    struct Case {
        const char* text;
        bool comma;
        std::optional<double> ratio;
    };
    const Case cases[] = {
        {"6.3:1", true, 6.3},   {"6,3:1", true, 6.3},   {"6.3:1", false, 6.3},  {"  1.2:1 ", true, 1.2},
        {"20:1", true, 20.0},   {"7", true, 7.0},       {"2,5", true, 2.5},     {"2.5", false, 2.5},
        {"6,3:1", false, std::nullopt},  // a comma is no separator under a point
        {"", true, std::nullopt},        {"   ", true, std::nullopt},  {":1", true, std::nullopt},
        {"6.3.1:1", true, std::nullopt}, {"6.3,1:1", true, std::nullopt}, {"x:1", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RatioEntryNumber(c.text, c.comma), c.ratio) << '"' << c.text << "\" comma " << c.comma;
}

} // namespace
