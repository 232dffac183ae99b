/*
 * Helpers behind the knob controls and entry boxes: the drag position and step arithmetic, one key
 * filter per kind of box, and the reading of a ratio box. They hold no state; a filter that maps a
 * separator rewrites the caller's key in place.
 */
#include "panel/knob_steps.h"

#include "app/numtext.h"

#include <algorithm>
#include <cmath>

namespace {

// Far below what one pixel of pointer travel moves a knob (about a tenth of a step on the
// finest knob), far above the rounding of the step-to-position line.
constexpr double StepTolerance = 1e-4;

constexpr int16_t KeyBackspace = 8;
constexpr int16_t KeyEnter = 13;

bool IsDigit(int16_t key) { return key >= '0' && key <= '9'; }

int16_t Separator(bool decimalComma) { return decimalComma ? ',' : '.'; }

} // namespace

float DraggedKnobTop(double top, float y, float dragStartY, double topMin, double topMax)
{
    float moved = static_cast<float>(top) + y - dragStartY;
    if (moved > topMax)
        moved = static_cast<float>(topMax);
    if (moved < topMin)
        moved = static_cast<float>(topMin);
    return moved;
}

int32_t KnobStepAt(double top, double topMin, double topMax, int32_t steps)
{
    const double position = (top - topMin) / (topMax - topMin) * steps;
    // The tolerance lifts a position that falls a hair under a whole step onto that step. A
    // position computed as 2.99999 gives step 3, not 2, so a picture set exactly on step 3 reads
    // back as 3.
    const double step = std::floor(position + StepTolerance);
    // The step is clamped as a double before the cast, so a top outside the travel gives 0 or
    // steps, never an out-of-range integer.
    return static_cast<int32_t>(std::clamp(step, 0.0, static_cast<double>(steps)));
}

EntryKey FilterKnobKey(int16_t& key, bool decimalComma)
{
    switch (key) {
    case KeyBackspace:
    case '-':
    case '+':
    case 3:
    case 22:
    case 24:
    case 26:
        return EntryKey::Pass;
    case ',':
    case '.':
        key = Separator(decimalComma);
        return EntryKey::Pass;
    case KeyEnter:
        return EntryKey::Enter;
    default:
        return IsDigit(key) ? EntryKey::Pass : EntryKey::Refused;
    }
}

EntryKey FilterWholeKey(int16_t key)
{
    if (IsDigit(key) || key == KeyBackspace)
        return EntryKey::Pass;
    return key == KeyEnter ? EntryKey::Enter : EntryKey::Refused;
}

EntryKey FilterDecimalKey(int16_t& key, bool decimalComma)
{
    if (key == ',' || key == '.') {
        key = Separator(decimalComma);
        return EntryKey::Pass;
    }
    return FilterWholeKey(key);
}

std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // find_last_not_of cannot return npos here, because a non-blank character was found above.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<double> RatioEntryNumber(const std::string& text, bool decimalComma)
{
    const std::string trimmed = TrimBlanks(text);
    // With no ":" find returns npos and substr keeps the whole trimmed text.
    return NumberOfTextOrPoint(trimmed.substr(0, trimmed.find(':')), decimalComma);
}
