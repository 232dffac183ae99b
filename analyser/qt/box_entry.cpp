/*
 * Reads a number from an analyser text box the way Enter takes it: parsed with the current decimal
 * separator and clamped to the box's range. EnteredBoxNumber filters the key first. A refused key
 * or unparsable text warns and rewrites the key to '?'.
 */
#include "analyser/qt/box_entry.h"

#include "analyser/box_keys.h"
#include "app/numtext.h"
#include "app/state.h"
#include "ui/services.h"
#include "ui/text_box.h"

#include <algorithm>

namespace {

void Refuse(int16_t& key)
{
    WarnWrongValue();
    key = '?';
}

}  // namespace

std::optional<double> HeldBoxNumber(const TextBox& box, BoxRange range)
{
    const auto typed = NumberOfText(box.Text(), DecimalComma == 1);
    if (!typed) return std::nullopt;
    // Out-of-range numbers are clamped rather than refused: 20 in a -12..+12 box reads as 12.
    return std::clamp(*typed, range.lowest, range.highest);
}

void WarnWrongValue() { MsgBox(WrongValueText, vbOKOnly, WrongValueTitle); }

std::optional<double> EnteredBoxNumber(const TextBox& box, BoxRange range, int16_t& key)
{
    if (UpdatingControls == True) return std::nullopt;
    const BoxKey kind = FilterBoxKey(key, DecimalComma == 1);
    if (kind == BoxKey::Pass) return std::nullopt;
    if (kind == BoxKey::Refused) {
        Refuse(key);
        return std::nullopt;
    }
    const auto held = HeldBoxNumber(box, range);
    if (!held) Refuse(key);
    return held;
}
