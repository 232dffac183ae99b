#include "panel/qt/phase_mute_controls.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "outputs/link_partners.h"
#include "outputs/qt/crossover.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/channel_setters.h"

namespace {

// Each request carries the whole polarity mask, so a linked pair sends twice, the first time
// still with the partner's former flag.
void PhaseClicked(FrmCtrl& w, int16_t ch)
{
    if (UpdatingControls == True)
        return;
    SendPhase(ch);
    ChannelChangedHook(ch);
    if (!ChannelLinked(CurrentDevice(), ch))
        return;
    const auto partner = static_cast<int16_t>(PartnerChannel(ch));
    WithFlag(UpdatingControls, [&] { w.Check2[partner].SetValue(w.Check2[ch].Value()); });
    SendPhase(partner);
    ChannelChangedHook(partner);
}

// The face toggles the box quietly (its own click must not send too), then sends once.
void MuteFaceClicked(FrmCtrl& w, int16_t ch)
{
    CheckBox& mute = w.Check1[ch];
    WithFlag(UpdatingControls, [&] { mute.SetValue(mute.Value() == 1 ? 0 : 1); });
    SendMute(ch);
}

} // namespace

void WirePhaseAndMute(FrmCtrl& window)
{
    FrmCtrl* w = &window;
    for (int16_t ch = 0; ch < ChannelCount; ++ch) {
        window.Check2[ch].onClick = [w, ch] { PhaseClicked(*w, ch); };
        window.Check1[ch].onClick = [ch] {
            if (UpdatingControls != True)
                SendMute(ch);
        };
        window.Label18[ch].onClick = [w, ch] { MuteFaceClicked(*w, ch); };
    }
}
