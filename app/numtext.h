// Number texts as the program writes them into entry boxes and captions, and
// the integer conversions the program's arithmetic relies on.
//
// Texts: the shortest text of the value with up to 15 significant digits for
// a double and up to 7 for a single, the decimal separator chosen at start-up
// (a comma when decimalComma is true), no group separator, no leading blank,
// and an exponent ("1E+15", "1.5E-05") only where the digits do not suffice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

std::string DoubleText(double value, bool decimalComma);
std::string SingleText(float value, bool decimalComma);
std::string WholeText(int64_t value);

// The number a text shows, read with the same decimal separator: blanks around it, a sign, digits
// with at most one separator, an exponent ("E", "e") optional. Empty, or anything else: nullopt.
std::optional<double> NumberOfText(const std::string& text, bool decimalComma);

// Floor and truncation, keeping the floating type.
double Int(double value);
double Fix(double value);

// Round to the nearest whole number, an exact half to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven into a 16- or 32-bit integer. A value beyond the type's
// range gives its nearest end; NaN gives 0.
int16_t CInt(double value);
int32_t CLng(double value);
