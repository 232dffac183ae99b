/*
 * Converts between doubles and the program's number texts, and supplies the rounding helpers.
 * GeneralText formats through std::to_chars, so the result never depends on the C library locale,
 * and then puts in the chosen separator and an upper-case exponent. NumberOfText reads back
 * through std::from_chars after mapping the chosen separator to a point. RoundInto clamps a
 * rounded value into a narrower integer type for CInt and CLng.
 */
#include "app/numtext.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

// The value in general format with `digits` significant digits (as "%.*g" writes it in the "C"
// locale, never through the C library's current one), rewritten to the program's form: the
// chosen decimal separator and an exponent of at least two digits in capitals.
std::string GeneralText(double value, int digits, bool decimalComma)
{
    // Handled before to_chars, which would write "-0" for negative zero.
    if (value == 0.0)
        return "0";  // also -0
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";

    char text[64];
    // General format drops trailing zeros: 0.5 with 15 digits gives "0.5", and 1e20 gives "1e+20",
    // which the loop turns into "1E+20".
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    // On failure the result is an empty string.
    if (error != std::errc())
        return {};
    std::string out;
    for (const char* c = text; c != end; ++c) {
        if (*c == '.')
            out += decimalComma ? ',' : '.';
        else if (*c == 'e')
            out += 'E';
        else
            out += *c;
    }
    return out;
}

template <typename T>
T RoundInto(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);
    // The comparisons use the rounded double: for int16_t, 40000.4 rounds to 40000 and gives
    // 32767, and -1e300 gives -32768.
    if (r <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

}  // namespace

std::string DoubleText(double value, bool decimalComma)
{
    return GeneralText(value, 15, decimalComma);
}

std::string SingleText(float value, bool decimalComma)
{
    return GeneralText(static_cast<double>(value), 7, decimalComma);
}

std::string WholeText(int64_t value)
{
    return std::to_string(value);
}

std::optional<double> NumberOfText(const std::string& text, bool decimalComma)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    // Only spaces are trimmed; a tab is left in place and makes the text fail the stop check
    // below.
    std::string plain = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const char separator = decimalComma ? ',' : '.';
    int digits = 0;
    // With decimalComma, "1,5" becomes "1.5" and "1.5" is refused. A second separator makes
    // from_chars stop early, so "1,2,3" is refused too.
    for (char& c : plain) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == separator)
            c = '.';
        else if (c == '.' || c == ',')
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    const bool plus = plain.front() == '+';
    // from_chars accepts a leading minus but not a plus, so one plus is skipped by hand. "+-1" is
    // refused because skipping its plus would leave a valid "-1".
    if (plus && plain.size() > 1 && plain[1] == '-')
        return std::nullopt;
    const char* begin = plain.data() + (plus ? 1 : 0);
    const char* end = plain.data() + plain.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars also reads "nan(...)" and "inf"; no box means either.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> NumberOfTextOrPoint(const std::string& text, bool decimalComma)
{
    if (!decimalComma)
        return NumberOfText(text, false);
    std::string withComma = text;
    // Every point becomes a comma, so "0.308" reads as 0.308. A text mixing both, such as
    // "1.000,5", ends up with two commas and is refused.
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    return NumberOfText(withComma, true);
}

double Int(double value)
{
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

double RoundHalfEven(double value)
{
    return std::nearbyint(value);
}

int16_t CInt(double value)
{
    return RoundInto<int16_t>(value);
}

int32_t CLng(double value)
{
    return RoundInto<int32_t>(value);
}
