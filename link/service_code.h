// The service access code: three numbers 0..99 that, entered in the user-key
// window, show or hide the control window's service panel. It is not the
// unit's key and is never sent.
//
// The code is a setting of the application folder: the text file
// "Service.cfg" holds the three numbers separated by blanks, commas or line
// breaks ("21 43 65"). The file is read each time the key window checks an
// entry, so a change takes effect without a restart. A missing, unreadable or
// malformed file (not exactly three whole numbers 0..99) gives the default.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

using ServiceCode = std::array<int16_t, 3>;

constexpr ServiceCode DefaultServiceCode = {21, 43, 65};
inline constexpr const char* ServiceCodeFileName = "Service.cfg";

// The three numbers of a setting text, or nothing when it is malformed.
std::optional<ServiceCode> ParseServiceCode(const std::string& text);

// The code from "Service.cfg" in AppFolder, or DefaultServiceCode. Never
// creates the file.
ServiceCode ReadServiceCode();
