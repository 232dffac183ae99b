// The C library's locale switched for every category, as Qt switches it at start-up from the
// environment, for the helper's lifetime; then back to what it was.
//
//   CLocaleScope spanish("es_ES.UTF-8");
//   ASSERT_TRUE(spanish.WritesDecimalComma());
#pragma once

#include <clocale>
#include <string>
#include <utility>

#include <gtest/gtest.h>

class CLocaleScope {
public:
    explicit CLocaleScope(std::string name) : name_(std::move(name))
    {
        if (const char* now = std::setlocale(LC_ALL, nullptr))
            previous_ = now;
        active_ = std::setlocale(LC_ALL, name_.c_str()) != nullptr;
    }
    ~CLocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

    // Success when the locale is in force and the C library now writes a decimal comma.
    ::testing::AssertionResult WritesDecimalComma() const
    {
        if (!active_)
            return ::testing::AssertionFailure()
                   << "the locale " << name_ << " is not installed (scripts/deps generates it)";
        const char* point = std::localeconv()->decimal_point;
        if (std::string(point) != ",")
            return ::testing::AssertionFailure() << "the locale " << name_ << " writes \"" << point << "\", not a comma";
        return ::testing::AssertionSuccess();
    }

private:
    std::string name_;
    std::string previous_ = "C";
    bool active_ = false;
};
