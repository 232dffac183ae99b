/*
 * Wires the feedback controls of the two inputs. Plain check-box and list settings go through
 * MirroredSetting, which applies the change and then copies it to the other input while they are
 * linked. The fixed-notch count is stored in the current device's image byte before it is sent,
 * and raising it asks first. The two clears ask, then clear the input and, when linked, its
 * partner. The notch view opens modally with PollPaused held, and the sensitivity editor opens
 * modally.
 */
#include "panel/qt/feedback_controls.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "outputs/link_partners.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/FrmEditAfsThr.h"
#include "setters/qt/FrmFbkView.h"
#include "setters/qt/feedback_setters.h"
#include "ui/services.h"

namespace {

constexpr const char* RaiseQuestion =
    "Cambia el numero fixed notch filter,\r\nel sistema restablecera Live notch filter,\r\ndesea continuar?";
constexpr const char* RaiseTitle = "Fixed notch filter";
constexpr const char* ClearLiveQuestion = "Desea restablecer notch filter?";
constexpr const char* ClearAllQuestion = "Desea restablecer todos los\r\nparametros notch filter?";

// Returns a reference into the image, so assigning to the result changes the stored count.
uint8_t& StoredFixedNotches(int16_t in)
{
    return DeviceImages[CurrentDevice()].ParamBlock[AfsIdx[in] + AfsFixedNotchesPos];
}

// A check box (Value) or list (ListIndex) setting: applied here, then copied and applied to the
// other input while the inputs are linked.
template <class Kind, class Copy>
void MirroredSetting(int16_t in, ControlArray<Kind> FrmCtrl::*controls, Copy copy, void (*setter)(int16_t))
{
    if (UpdatingControls == True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    setter(in);
    if (!InputsLinked(CurrentDevice()))
        return;
    // 1 - in maps input 0 to 1 and 1 to 0.
    const auto other = static_cast<int16_t>(1 - in);
    ControlArray<Kind>& array = w->*controls;
    // The copy is made under UpdatingControls so the partner's own handler returns at once instead
    // of running MirroredSetting back again.
    WithFlag(UpdatingControls, [&] { copy(array[other], array[in]); });
    setter(other);
}

void CopyValue(CheckBox& to, const CheckBox& from) { to.SetValue(from.Value()); }
void CopyIndex(ComboBox& to, const ComboBox& from) { to.SetListIndex(from.ListIndex()); }

void FixedNotchCountClick(int16_t in)
{
    if (UpdatingControls == True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    // A ListIndex of -1 (no item) is ignored, as is choosing the count already stored.
    const int32_t chosen = w->Combo8[in].ListIndex();
    const int old = StoredFixedNotches(in);
    if (chosen < 0 || chosen == old)
        return;
    // Only a raise asks and resets the added notches, e.g. 2 to 4; a drop such as 4 to 2 is stored
    // and sent without a question.
    if (chosen > old) {
        if (MsgBox(RaiseQuestion, vbYesNo, RaiseTitle) != vbYes) {
            // Declining restores the list to the stored count quietly, so the image and the list
            // agree again.
            WithFlag(UpdatingControls, [&] { w->Combo8[in].SetListIndex(old); });
            return;
        }
        ResetAddedNotches(in, static_cast<int16_t>(chosen));
    }
    StoredFixedNotches(in) = static_cast<uint8_t>(chosen);
    SendFixedNotchCount(in);
    if (!InputsLinked(CurrentDevice()))
        return;
    const auto other = static_cast<int16_t>(1 - in);
    WithFlag(UpdatingControls, [&] { w->Combo8[other].SetListIndex(w->Combo8[in].ListIndex()); });
    // The partner is reset to the new count whether it was raised or lowered, under the one answer
    // already given.
    ResetAddedNotches(other, static_cast<int16_t>(w->Combo8[other].ListIndex()));
    StoredFixedNotches(other) = StoredFixedNotches(in);
    SendFixedNotchCount(other);
}

void ClearClick(int16_t in, const char* question, const char* title, int16_t (*clear)(int16_t))
{
    if (UpdatingControls == True)
        return;
    if (MsgBox(question, vbYesNo, title) != vbYes)
        return;
    clear(in);
    // The partner is cleared without a second question.
    if (InputsLinked(CurrentDevice()))
        clear(static_cast<int16_t>(1 - in));
}

// The notch view polls the unit itself: the status poll waits while it is open.
void ViewNotches()
{
    // PollPaused stays set for this scope and is released when the modal view returns.
    FlagBracket paused(PollPaused);
    FrmFbkView view(CurrentPanel());
    ShowModal(view);
}

void EditSensitivity()
{
    FrmEditAfsThr window(CurrentPanel());
    ShowModal(window);
}

} // namespace

void WireFeedbackControls(FrmCtrl& window)
{
    for (int16_t in = 0; in < 2; ++in) {
        window.Check11[in].onClick = [in] { MirroredSetting(in, &FrmCtrl::Check11, CopyValue, SendFeedbackOn); };
        window.Combo5[in].onClick = [in] { MirroredSetting(in, &FrmCtrl::Combo5, CopyIndex, SendAfsType); };
        window.Check17[in].onClick = [in] { MirroredSetting(in, &FrmCtrl::Check17, CopyValue, SendLiveLiftOn); };
        window.Combo7[in].onClick = [in] { MirroredSetting(in, &FrmCtrl::Combo7, CopyIndex, SendLiftAfterTime); };
        window.Combo8[in].onClick = [in] { FixedNotchCountClick(in); };
        window.Command4[in].onClick = [in] { ClearClick(in, ClearLiveQuestion, "Clear Live", ClearLiveNotches); };
        window.Command7[in].onClick = [in] { ClearClick(in, ClearAllQuestion, "Clear All", ClearAllNotches); };
        window.Command12[in].onClick = [] { ViewNotches(); };
        window.Label61[in].onClick = [] { EditSensitivity(); };
    }
}
