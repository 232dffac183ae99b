/*
 * Connects the EQ bypass, EQ flat, routing and dynamics bypass controls of each of the eight
 * strips to click handlers. Each handler sends the clicked channel's setting. When the channel is
 * linked, it then copies the control's state to the partner channel with UpdatingControls raised
 * and sends the partner too. With the flag raised, the partner's own handler stops at its first
 * check. WireChannelSwitches must run after the window has built elements 0 to 7 of each array it
 * touches.
 */
#include "panel/qt/channel_switches.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "outputs/link_partners.h"
#include "outputs/qt/limiter.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "setters/qt/input_dynamics.h"
#include "ui/services.h"

#include <exception>

namespace {

constexpr const char* FlatQuestion = "               Esta seguro?";
constexpr const char* FlatTitle = "EQ Flat";

// The status poll stays out from the bypass request to the redraw; any error ends the click
// quietly with the pointer and the poll back.
void EqBypassClick(int16_t ch)
{
    if (UpdatingControls == True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    SetMousePointer(w, vbArrowHourglass);
    try {
        FlagBracket paused(PollPaused);
        SendEqBypass(ch);
        // The partner is sent and redrawn before the clicked channel's own curve is redrawn.
        if (ChannelLinked(CurrentDevice(), ch)) {
            const auto p = static_cast<int16_t>(PartnerChannel(ch));
            // Runs with UpdatingControls set, so the partner's handler returns at once if the copy
            // fires it.
            WithFlag(UpdatingControls, [&] { w->Check14[p].SetValue(w->Check14[ch].Value()); });
            SendEqBypass(p);
            RefreshEqCurve(p);
        }
        RefreshEqCurve(ch);
    } catch (const std::exception&) {
    }
    SetMousePointer(w, vbDefault);
}

void EqFlatClick(int16_t ch)
{
    // Nothing is sent unless the user answers yes; a linked partner is then flattened too.
    if (MsgBox(FlatQuestion, vbYesNo, FlatTitle) != vbYes)
        return;
    FrmCtrl* w = CurrentPanel();
    SetMousePointer(w, vbArrowHourglass);
    FlattenEq(ch);
    if (ChannelLinked(CurrentDevice(), ch))
        FlattenEq(static_cast<int16_t>(PartnerChannel(ch)));
    SetMousePointer(w, vbDefault);
}

void RoutingClick(int16_t ch)
{
    if (UpdatingControls == True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    SendRouting(ch);
    // Only inputs follow a link here, through InputsLinked; an output's routing change is never
    // copied.
    if (!InputsLinked(CurrentDevice()) || ch > 1)
        return;
    const auto p = static_cast<int16_t>(PartnerChannel(ch));
    WithFlag(UpdatingControls, [&] { w->Combo3[p].SetListIndex(w->Combo3[ch].ListIndex()); });
    SendRouting(p);
}

// The compressor of an input, the limiter of an output; the limiter follows its pair's link only.
void DynamicsBypassClick(int16_t ch)
{
    if (UpdatingControls == True)
        return;
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    // Channels 0 and 1 use the compressor setter and 2 to 7 the limiter setter, for both the
    // channel and its partner.
    void (*setter)(int16_t) = ch > 1 ? SendLimiterBypass : SendCompressorBypass;
    setter(ch);
    if (!ChannelLinked(CurrentDevice(), ch))
        return;
    const auto p = static_cast<int16_t>(PartnerChannel(ch));
    WithFlag(UpdatingControls, [&] { w->Check9[p].SetValue(w->Check9[ch].Value()); });
    setter(p);
}

} // namespace

void WireChannelSwitches(FrmCtrl& window)
{
    for (int16_t ch = 0; ch < 8; ++ch) {
        window.Check14[ch].onClick = [ch] { EqBypassClick(ch); };
        window.Command1[ch].onClick = [ch] { EqFlatClick(ch); };
        window.Combo3[ch].onClick = [ch] { RoutingClick(ch); };
        window.Check9[ch].onClick = [ch] { DynamicsBypassClick(ch); };
    }
}
