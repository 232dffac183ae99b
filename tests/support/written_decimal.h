// A number as a person writes it, built from whole numbers: `units` of 10^-decimals with the
// trailing zeros (and a separator left bare) dropped, and a comma when decimalComma:
// (-2, 1) "-0.2", (1027, 3) "1.027", (160, 1) "16". The expected text of a value shown in its
// steps, made without floating point.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

inline std::string WrittenDecimal(int64_t units, int decimals, bool decimalComma = false)
{
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const bool negative = units < 0;
    const int64_t magnitude = negative ? -units : units;
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - std::min<std::size_t>(fraction.size(), decimals), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string text = (negative && magnitude != 0 ? "-" : "") + std::to_string(magnitude / scale);
    if (!fraction.empty())
        text += (decimalComma ? "," : ".") + fraction;
    return text;
}
