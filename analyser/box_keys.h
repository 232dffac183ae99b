// The key filter of the analyser's value boxes (band boxes, generator level box): digits, "+",
// "-", Backspace and the editing codes 3, 22, 24, 26 pass; "," and "." become the locale's
// decimal separator; Enter applies the box; any other key is refused.
#pragma once

#include <cstdint>

enum class BoxKey { Pass, Enter, Refused };

// May change `key` (the decimal separator); a refused key is left for the caller to replace.
BoxKey FilterBoxKey(int16_t& key, bool decimalComma);

inline constexpr const char* WrongValueText = "  Valor incorrecto";
inline constexpr const char* WrongValueTitle = "Advertencia";
