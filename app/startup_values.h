// The application values the splash window derives from its surroundings:
// the screen scale from the logical dots per inch, the decimal separator
// from the user's language identifier, and the minimum-screen warning.
#pragma once

#include <cstdint>
#include <string_view>

// 72 / dpi / 0.75: exactly 1.0 at 96 dots per inch. A dpi that is not a
// positive number gives 1.0 (the scale is a divisor).
double ScreenScaleFor(double logicalDpiX);

// The program's ScreenScale whatever the logical dots per inch: the windows
// are laid out in device-independent pixels, which the toolkit already
// scales to the desktop, so the geometry is that of 96 dots per inch.
constexpr double ProgramScreenScale = 1.0;

// True when the language identifier (four lowercase hex digits) stands in
// CommaLocaleIds: whole, case-sensitive match, entries in list order.
bool IsCommaLocale(std::string_view languageId);

// The DecimalComma value for a language identifier: 1 or 0.
int32_t DecimalCommaFor(std::string_view languageId);

// The warning is shown only for a screen below 800 pixels wide AND below
// 600 high; a screen below one limit only gets none.
constexpr int MinScreenWidth = 800;
constexpr int MinScreenHeight = 600;
bool NeedsScreenSizeWarning(int width, int height);

// The warning box: OK button, no icon. The start-up goes on in every case.
inline constexpr const char* ScreenSizeWarningText = "Minimum display resolution is 800x600";
inline constexpr const char* ScreenSizeWarningTitle = "Warning";
