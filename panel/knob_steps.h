// The arithmetic of a knob control: where a dragged picture stands, which slider step that
// position means, and how the keys typed into the numeric entry boxes are filtered.
//
// A knob's travel runs from topMin (step 0, the largest value) to topMax (step `steps`, the
// smallest); the setters put the picture of step s at topMin + s / steps x (topMax - topMin).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The picture's Top after the pointer moved to y (twips of the picture) during a drag that
// pressed it at dragStartY: top + y - dragStartY, held first to at most topMax, then to at least
// topMin. Computed in single precision, as the picture keeps its Top.
float DraggedKnobTop(double top, float y, float dragStartY, double topMin, double topMax);

// The step of a picture standing at `top`: the whole number of steps the picture lies below
// topMin, held to 0..steps. A picture standing on a step's own position (within rounding) gives
// that step, so a press and a sideways move leave the knob where it was.
int32_t KnobStepAt(double top, double topMin, double topMax, int32_t steps);

// What a key typed into an entry box does.
enum class EntryKey {
    Pass,     // reaches the box (perhaps changed)
    Enter,    // takes the typed value; the key stays 13
    Refused,  // the box warns and inserts the refusal character instead
};

// The knob boxes: digits, Backspace, "-", "+" and Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z pass; "," and
// "." both become the user's decimal separator (a comma when decimalComma); Enter; the rest is
// refused.
EntryKey FilterKnobKey(int16_t& key, bool decimalComma);
// A whole-number box: digits and Backspace pass; Enter; the rest is refused.
EntryKey FilterWholeKey(int16_t key);
// An unsigned decimal box: digits and Backspace pass, "," and "." become the user's separator;
// Enter; the rest is refused.
EntryKey FilterDecimalKey(int16_t& key, bool decimalComma);

// The text without its leading and trailing blanks (other white space stays).
std::string TrimBlanks(const std::string& text);

// The ratio a ratio box holds ("6.3:1", or a number typed alone): the text without its blanks
// around it, up to its first ":", as a number. The ratios are written with a point whatever the
// locale, so with decimalComma a point reads as the separator too. Blank, or no number: nullopt.
std::optional<double> RatioEntryNumber(const std::string& text, bool decimalComma);
