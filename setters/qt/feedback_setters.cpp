/*
 * Setters for the feedback eliminator of input 0 or 1. Each writes its control's value into the
 * input's bytes at AfsIdx[in] in the current unit's ParamBlock, then sends one request. The
 * settings requests always carry all four bytes from AfsFixedNotchesPos, so each also resends the
 * current values of the settings it did not change. The clear and reset helpers only send, passing
 * on or stopping at the transaction result.
 */
#include "setters/qt/feedback_setters.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/panel_style.h"
#include "setters/feedback_codes.h"
#include "ui/color.h"

#include <span>

namespace {

bool IsInput(int16_t in) { return in == 0 || in == 1; }

// Looks up CurrentDevice on every call, so the pointer is into the image of whichever unit is
// current at that moment.
uint8_t* AfsBlockOf(int16_t in) { return &DeviceImages[CurrentDevice()].ParamBlock[AfsIdx[in]]; }

// The settings request carries the four bytes after the on byte, whichever of them changed.
void SendSettings(int16_t in, bool liftAfterChanged)
{
    const std::span<const uint8_t, 4> settings(AfsBlockOf(in) + AfsFixedNotchesPos, 4);
    SendCurrentUnitCommand(CmdSetFeedbackSettings,
                           FeedbackSettingsParams(static_cast<uint8_t>(in), liftAfterChanged, settings));
}

// Stores a list's index in the input's byte at `pos` and sends the settings.
void SendListSetting(int16_t in, ControlArray<ComboBox> FrmCtrl::*list, int pos, bool liftAfterChanged)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsInput(in))
        return;
    // The member pointer lets one helper serve Combo8, Combo5 and Combo7.
    const int32_t index = ((*window).*list)[in].ListIndex();
    // No entry chosen (-1): nothing is stored or sent.
    if (index < 0)
        return;
    AfsBlockOf(in)[pos] = static_cast<uint8_t>(index);
    SendSettings(in, liftAfterChanged);
}

int16_t ClearNotches(int16_t in, bool all)
{
    if (!IsInput(in))
        return 0;
    return SendCurrentUnitCommand(CmdClearNotchFilters, ClearNotchParams(static_cast<uint8_t>(in), all));
}

} // namespace

void SendFeedbackOn(int16_t in)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsInput(in))
        return;
    FrmCtrl& w = *window;
    const bool on = w.Check11[in].Value() != 0;
    uint8_t* afs = AfsBlockOf(in);
    afs[AfsOnPos] = on ? 1 : 0;
    // These controls stay greyed while the eliminator runs and are enabled again when it is
    // switched off.
    Control* settings[] = {&w.Combo8[in], &w.Combo5[in], &w.Combo7[in], &w.Check17[in],
                           &w.Command4[in], &w.Command7[in], &w.Command9[in]};
    for (Control* control : settings)
        control->SetEnabled(!on);

    // Built from the stored byte, so the unit gets the same 0 or 1 as the image.
    const CommandParams request = FeedbackOnParams(static_cast<uint8_t>(in), afs[AfsOnPos]);
    if (SendCurrentUnitCommand(CmdSetFeedbackOn, request) != 0)
        return;
    const ParamBlock& block = DeviceImages[CurrentDevice()].ParamBlock;
    // Reads both inputs' on bytes from the image, so switching one input off still leaves Command8
    // disabled while the other is on.
    w.Command8.SetEnabled(block[AfsIdx[0] + AfsOnPos] == 0 && block[AfsIdx[1] + AfsOnPos] == 0);
}

void SendFixedNotchCount(int16_t in) { SendListSetting(in, &FrmCtrl::Combo8, AfsFixedNotchesPos, false); }

void SendAfsType(int16_t in) { SendListSetting(in, &FrmCtrl::Combo5, AfsTypePos, false); }

void SendLiftAfterTime(int16_t in) { SendListSetting(in, &FrmCtrl::Combo7, AfsLiftAfterPos, true); }

void SendLiveLiftOn(int16_t in)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsInput(in))
        return;
    // Only exactly 1 counts as lifted; any other check value stores 0.
    const bool lifted = window->Check17[in].Value() == 1;
    AfsBlockOf(in)[AfsLiveLiftPos] = lifted ? 1 : 0;
    // The window's lists have a dark field: the text colour of its own lists stands for the window text.
    window->Combo7[in].SetForeColor(lifted ? PanelTextColour : vbApplicationWorkspace);
    SendSettings(in, false);
}

int16_t ClearLiveNotches(int16_t in) { return ClearNotches(in, false); }

int16_t ClearAllNotches(int16_t in) { return ClearNotches(in, true); }

void ResetAddedNotches(int16_t in, int16_t newCount)
{
    if (!IsInput(in))
        return;
    // Read before anything changes the count, so AddedNotches sees the old count against newCount.
    const uint8_t stored = AfsBlockOf(in)[AfsFixedNotchesPos];
    for (const uint8_t notch : AddedNotches(stored, newCount))
        if (SendCurrentUnitCommand(CmdResetNotchFilter, ResetNotchParams(static_cast<uint8_t>(in), notch))
            != 0)
            return;
}
