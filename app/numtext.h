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
// with at most one separator, an exponent ("E", "e") optional. Always a finite number: empty,
// "nan(1)", "inf", a number beyond a double's range, or anything else: nullopt.
std::optional<double> NumberOfText(const std::string& text, bool decimalComma);
// NumberOfText where a point also stands for the comma: for a box that may hold a text the
// program writes with a point whatever the locale ("6.3:1", "0.308") as well as a typed one.
std::optional<double> NumberOfTextOrPoint(const std::string& text, bool decimalComma);

// `count` whole steps of 1 / perUnit (5 for 0.2 dB steps, 1000 for millimetres as metres) as the
// double nearest the decimal they make, so that the text of a step shows it as written. A value
// counted from zero in one division keeps that; an offset taken away afterwards leaves binary
// noise near zero: 119 / 5 - 24 shows "-0.199999999999999", StepsOf(119 - 120, 5) "-0.2".
constexpr double StepsOf(double count, int perUnit) { return count / perUnit; }

// Floor and truncation, keeping the floating type.
double Int(double value);
double Fix(double value);

// Round to the nearest whole number, an exact half to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven into a 16- or 32-bit integer. A value beyond the type's
// range gives its nearest end; NaN gives 0.
int16_t CInt(double value);
int32_t CLng(double value);
