// Value codes: how one parameter family travels between
//   the code       the byte the image holds and the unit is sent (0..Max),
//   the slider     the position of the family's off-view slider (most run upside down: Max - code,
//                  so position 0 is the top of the knob's travel and the largest value),
//   the value      the engineering value of a code (dB, Hz, octaves, ...),
//   the text       what the family's entry box shows for a code (numtext.h texts, the separator
//                  chosen by decimalComma).
// One header per family, beside this one (eq_gain_code.h, channel_level_code.h, ...) or with its
// subsystem (outputs/limiter_codes.h), each with <Family>Max and the functions
// <Family>Code(slider), <Family>Slider(code), the value of a code and <Family>Text(code,
// decimalComma). The setters, the window refresh and the panel's handlers all go through them;
// tests/core checks each family by a table of cases.
#pragma once

#include <algorithm>

// A code from outside (an image byte, a file) held to 0..max before a control shows it.
constexpr int HeldCode(int code, int max) { return std::clamp(code, 0, max); }

// The position of an upside-down slider for a code held to 0..max, and the code of a position.
constexpr int InvertedSlider(int code, int max) { return max - HeldCode(code, max); }
constexpr int InvertedCode(int slider, int max) { return max - slider; }
