/*
 * Converts between a tone fader's position, its dB value, its knob's top in twips and the stored
 * ToneLevel, and steps a position by key; all are pure functions over the 0..ToneLevelMax travel.
 */
#include "analyser/tone_faders.h"

#include "analyser/tone_level.h"
#include "app/numtext.h"

#include <algorithm>

// Position 0 gives (40 - 0) / 2 - 10 = +10 dB, and 40 gives -10 dB.
double ToneFaderDb(int position) { return (ToneLevelMax - position) / 2.0 - 10; }

double ToneKnobTop(int position)
{
    return ToneKnobTopMin + position * (ToneKnobTopMax - ToneKnobTopMin) / ToneLevelMax;
}

int ToneFaderOfDb(double db) { return std::clamp<int>(CInt(20 - 2 * db), 0, ToneLevelMax); }

int ToneFaderOfKnobTop(double top)
{
    const double fraction = (top - ToneKnobTopMin) / (ToneKnobTopMax - ToneKnobTopMin);
    // Int floors, so a top of 560 gives fraction 20/990 and position 0; position 1 begins once the
    // knob passes 564.75.
    return std::clamp(static_cast<int>(Int(fraction * ToneLevelMax)), 0, ToneLevelMax);
}

double DraggedToneKnobTop(double top, double dy)
{
    return std::max(std::min(top + dy, ToneKnobTopMax), ToneKnobTopMin);
}

int ToneLevelOfFader(int position) { return ToneLevelMax - position; }
int ToneFaderOfLevel(int level) { return ToneLevelMax - level; }

std::optional<int> ToneFaderAfterKey(int position, int keyCode)
{
    switch (keyCode) {
    case vbKeyUp:
    case vbKeyRight:
    case vbKeyPageUp:
        // Position 0 is the top of the travel, so a higher level means a smaller position.
        if (position > 0) return position - 1;
        return std::nullopt;
    case vbKeyDown:
    case vbKeyLeft:
    case vbKeyPageDown:
        if (position < ToneLevelMax) return position + 1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
