// Enter in an analyser value box (band boxes, generator level box), and the same reading for a run
// that takes a box's number as it stands, typed or pasted without Enter.
#pragma once

#include <cstdint>
#include <optional>

class TextBox;

// The range Enter holds a box's number to.
struct BoxRange {
    double lowest;
    double highest;
};

// The number `box` holds as Enter takes it: held to `range`. Nothing when Enter refuses the text
// (not a number, or beyond a double's range).
std::optional<double> HeldBoxNumber(const TextBox& box, BoxRange range);
// Enter's warning for a refused key or text.
void WarnWrongValue();
// The number `box` holds when `key` is Enter, as HeldBoxNumber. Nothing for a key that passes,
// while UpdatingControls is set, or when the key or the box's text is refused: a refused one warns
// and turns the key into '?'.
std::optional<double> EnteredBoxNumber(const TextBox& box, BoxRange range, int16_t& key);
