// The Windows language identifier of a locale, as the decimal-separator
// choice of the start-up needs it: four lowercase hexadecimal digits.
//
// Locale names are language, optional script and territory joined by "_" or
// "-" ("pt_PT", "sr_Latn_RS", "es-MX"). A name is looked up whole; then
// without its script; then by its language alone, which takes that
// language's main locale (the first of its entries in the table). A language
// the table does not know gives DefaultLanguageId.
#pragma once

#include <span>
#include <string>
#include <string_view>

inline constexpr const char* DefaultLanguageId = "0409";  // English (United States)

struct LocaleLanguage {
    const char* Name;  // "ll_TT" or "ll_Ssss_TT"
    const char* Id;    // "0816"
};

// Every known locale, each language's main locale first among its entries.
std::span<const LocaleLanguage> LocaleLanguageTable();

std::string WindowsLanguageId(std::string_view localeName);
