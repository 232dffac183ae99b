/*
 * Checks the startup helpers, each as a pure function with no shared state. ScreenScaleFor turns a
 * dots-per-inch value into a scale of 72 / dpi / 0.75, with 1.0 for a nonsense value.
 * DecimalCommaFor and IsCommaLocale answer whether an identifier string is in CommaLocaleIds.
 * NeedsScreenSizeWarning judges the screen size, and WindowsLanguageId maps locale names through
 * LocaleLanguageTable to four-digit identifiers, with fallbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "app/language_ids.h"
#include "app/startup_values.h"
#include "app/text_lists.h"

namespace {

TEST(ScreenScale, IsOneAtNinetySixDotsPerInch)
{
    // At 96 dpi, 72 / 96 / 0.75 is exactly 1, so layout values such as 9450 and 3675 come through
    // the scale unchanged.
    EXPECT_EQ(ScreenScaleFor(96), 1.0);
    EXPECT_EQ(ScreenScaleFor(96) * 9450, 9450.0);
    EXPECT_EQ(ScreenScaleFor(96) * 3675, 3675.0);
}

TEST(ScreenScale, IsComputedInDoublePrecision)
{
    // Exact equality with the same double expression shows that no float step rounds the result:
    // 72 / 120 = 0.6, and 0.6 / 0.75 = 0.8.
    EXPECT_EQ(ScreenScaleFor(120), 72.0 / 120 / 0.75);
    EXPECT_NEAR(ScreenScaleFor(120), 0.8, 1e-12);
    EXPECT_NEAR(ScreenScaleFor(144), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(ScreenScaleFor(72), 4.0 / 3.0, 1e-12);
}

TEST(ScreenScale, ANonsenseDpiLeavesTheScaleUsableAsADivisor)
{
    // Zero, negative, NaN and infinite dpi all give exactly 1.0, a finite nonzero value that is
    // safe to divide by.
    for (double dpi : {0.0, -96.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()})
        EXPECT_EQ(ScreenScaleFor(dpi), 1.0) << dpi;
}

TEST(DecimalComma, ExactCaseSensitiveMatchAgainstTheList)
{
    struct Case {
        const char* id;
        int32_t comma;
    };
    // Duplicates in the list do not change the answer. Matching is exact, so capitals, a dropped
    // leading zero, padding on either side and the empty string all give 0.
    const Case cases[] = {
        {"0816", 1},   // listed twice
        {"042a", 1},   // listed twice, also last
        {"041c", 1},   // first entry
        {"0443", 1},
        {"0c0c", 1},
        {"0c0a", 0},   // Spanish, modern sort: not in the list
        {"0409", 0},
        {"0C0C", 0},   // capitals
        {"816", 0},
        {"0816 ", 0},
        {" 0816", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalCommaFor(c.id), c.comma) << '"' << c.id << '"';
        // The int32 answer of DecimalCommaFor and the bool answer of IsCommaLocale must agree for
        // every case.
        EXPECT_EQ(IsCommaLocale(c.id), c.comma == 1) << '"' << c.id << '"';
    }
}

TEST(ScreenSize, WarnsOnlyWhenBothLimitsAreMissed)
{
    struct Case {
        int width, height;
        bool warn;
    };
    // A warning needs width below 800 and height below 600 together. So 799x599 warns, while
    // 799x600, 800x599 and 1024x576 do not.
    const Case cases[] = {
        {640, 480, true},  {799, 599, true},   {1024, 576, false}, {720, 768, false},
        {800, 600, false}, {800, 599, false},  {799, 600, false},  {1920, 1080, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeedsScreenSizeWarning(c.width, c.height), c.warn) << c.width << "x" << c.height;
}

TEST(LanguageIds, CommonLocales)
{
    struct Case {
        const char* locale;
        const char* id;
        int32_t comma;
    };
    const Case cases[] = {
        {"en_US", "0409", 0}, {"en_GB", "0809", 0}, {"es_ES", "0c0a", 0}, {"es_MX", "080a", 0},
        {"es_AR", "2c0a", 1}, {"pt_BR", "0416", 0}, {"pt_PT", "0816", 1}, {"fr_FR", "040c", 0},
        {"fr_CA", "0c0c", 1}, {"de_DE", "0407", 1}, {"de_CH", "0807", 0}, {"it_IT", "0410", 1},
        {"nl_NL", "0413", 1}, {"ru_RU", "0419", 1}, {"ja_JP", "0411", 0}, {"zh_CN", "0804", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowsLanguageId(c.locale), c.id) << c.locale;
        // The identifier is passed on to DecimalCommaFor, so locale to comma is checked end to
        // end: de_DE gives "0407" and then 1.
        EXPECT_EQ(DecimalCommaFor(WindowsLanguageId(c.locale)), c.comma) << c.locale;
    }
}

TEST(LanguageIds, NameFormsAndFallbacks)
{
    struct Case {
        const char* locale;
        const char* id;
    };
    // A hyphen works like an underscore and a script subtag picks between a language's forms. An
    // unknown territory falls back to the language's main locale, and an unknown language, "C", ""
    // or a bare "_PT" gives "0409".
    const Case cases[] = {
        {"pt-PT", "0816"},        // BCP-47 separator
        {"pt_Latn_PT", "0816"},   // script of the language's only form
        {"zh_Hant_TW", "0404"},
        {"sr_Cyrl_RS", "281a"},   // two scripts: each its own identifier
        {"sr_Latn_RS", "241a"},
        {"az_Cyrl_AZ", "082c"},
        {"az_Latn_AZ", "042c"},
        {"uz-Cyrl-UZ", "0843"},
        {"es_ES_tradnl", "040a"},
        {"fr_CM", "040c"},        // unknown territory: the language's main locale
        {"de", "0407"},
        {"pt_AO", "0416"},
        {"xx_YY", "0409"},        // unknown language
        {"C", "0409"},
        {"", "0409"},
        {"_PT", "0409"},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowsLanguageId(c.locale), c.id) << '"' << c.locale << '"';
}

TEST(LanguageIds, EveryEntryIsWellFormedAndFoundUnderItsOwnName)
{
    std::set<std::string> names;
    for (const LocaleLanguage& entry : LocaleLanguageTable()) {
        EXPECT_TRUE(names.insert(entry.Name).second) << "duplicate " << entry.Name;
        const std::string id = entry.Id;
        // ASSERT stops the test here, because the digit loop below assumes exactly four
        // characters.
        ASSERT_EQ(id.size(), 4u) << entry.Name;
        for (char c : id)
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << entry.Name << " " << id;
        // Each table name must map back to its own Id, so an earlier entry cannot shadow a later
        // one.
        EXPECT_EQ(WindowsLanguageId(entry.Name), id) << entry.Name;
    }
}

// Identifiers of the comma list that no Windows locale has: no language is
// assigned to them (0x0831 and 0x0841 have no sublanguage 2, the others no
// language), so no locale can map to them.
const std::set<std::string> UnassignedCommaIds = {
    "0831", "0841", "0043", "0083", "00c3", "0103", "0143", "0183", "01c3", "0203", "0243",
};

TEST(LanguageIds, EveryAssignedCommaIdentifierIsReachable)
{
    // The list holds duplicates, so it is counted as a set: 81 distinct identifiers.
    std::set<std::string> distinct(CommaLocaleIds.begin(), CommaLocaleIds.end());
    ASSERT_EQ(distinct.size(), 81u);
    for (const std::string& id : UnassignedCommaIds) EXPECT_TRUE(distinct.count(id)) << id;

    std::set<std::string> reached;
    for (const LocaleLanguage& entry : LocaleLanguageTable()) {
        const std::string id = WindowsLanguageId(entry.Name);
        if (IsCommaLocale(id)) reached.insert(id);
        // No locale may map to one of the 11 unassigned identifiers.
        EXPECT_FALSE(UnassignedCommaIds.count(id)) << entry.Name;
    }
    for (const std::string& id : distinct) {
        if (UnassignedCommaIds.count(id)) continue;
        EXPECT_TRUE(reached.count(id)) << id << " is reached from no locale";
    }
    // 81 - 11 = 70 identifiers, each reached from some table entry.
    EXPECT_EQ(reached.size(), 81u - UnassignedCommaIds.size());
}

}  // namespace
