// Enter in an analyser value box (band boxes, generator level box).
#pragma once

#include <cstdint>
#include <optional>

class TextBox;

// The number `box` holds when `key` is Enter. Nothing for a key that passes, while
// UpdatingControls is set, or when the key or the box's text is refused: a refused one warns
// and turns the key into '?'.
std::optional<double> EnteredBoxNumber(const TextBox& box, int16_t& key);
