#include "analyser/qt/box_entry.h"

#include "analyser/box_keys.h"
#include "app/numtext.h"
#include "app/state.h"
#include "ui/services.h"
#include "ui/text_box.h"

namespace {

void Refuse(int16_t& key)
{
    MsgBox(WrongValueText, vbOKOnly, WrongValueTitle);
    key = '?';
}

}  // namespace

std::optional<double> EnteredBoxNumber(const TextBox& box, int16_t& key)
{
    if (UpdatingControls == True) return std::nullopt;
    const BoxKey kind = FilterBoxKey(key, DecimalComma == 1);
    if (kind == BoxKey::Pass) return std::nullopt;
    if (kind == BoxKey::Refused) {
        Refuse(key);
        return std::nullopt;
    }
    const auto typed = NumberOfText(box.Text(), DecimalComma == 1);
    if (!typed) Refuse(key);
    return typed;
}
