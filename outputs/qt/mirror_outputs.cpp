// The mirrors of the limiter, crossover, meter-mode and delay edits.
#include "outputs/qt/mirrors.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "outputs/link_partners.h"
#include "outputs/qt/crossover.h"
#include "outputs/qt/limiter.h"
#include "outputs/qt/meter_mode.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/delay_setters.h"

namespace {

// A limiter knob's slider of output ch copied to the pair partner, whose setter then runs.
void MirrorLimiterSlider(int16_t ch, ControlArray<Slider> FrmCtrl::*sliders, void (*setter)(int16_t))
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !OutputPairLinked(ch))
        return;
    const auto partner = static_cast<int16_t>(PartnerChannel(ch));
    ControlArray<Slider>& slider = w->*sliders;
    // The flag covers only the copy; setter(partner) then runs with it cleared.
    WithFlag(UpdatingControls, [&] { slider[partner].SetValue(slider[ch].Value()); });
    setter(partner);
}

} // namespace

// Each limiter knob has its own slider array and setter; the shared helper does the rest.
void MirrorLimiterThreshold(int16_t ch) { MirrorLimiterSlider(ch, &FrmCtrl::Slider4, SendLimiterThreshold); }
void MirrorLimiterRelease(int16_t ch) { MirrorLimiterSlider(ch, &FrmCtrl::Slider5, SendLimiterRelease); }
void MirrorLimiterAttack(int16_t ch) { MirrorLimiterSlider(ch, &FrmCtrl::Slider6, SendLimiterAttack); }

void MirrorCrossoverFilter(int16_t filter)
{
    FrmCtrl* w = CurrentPanel();
    // Four filters per pair: filter 5 falls in pair 5 / 4 = 1.
    if (w == nullptr || filter < 0 || filter > 11 || OutputLinked[filter / 4] != 1)
        return;
    const auto partner = static_cast<int16_t>(PartnerFilter(filter));
    {
        FlagBracket updating(UpdatingControls);
        // Frequency text first, then the slope list, both before the flag is cleared.
        w->Text8[partner].SetText(w->Text8[filter].Text());
        w->Combo2[partner].SetListIndex(w->Combo2[filter].ListIndex());
    }
    SendCrossoverFilter(partner);
    DrawCrossoverCurve(partner);
}

void MirrorMeterMode(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    // Channels outside 0..7, or unlinked ones, leave the partner untouched.
    if (w == nullptr || ch < 0 || ch > 7 || !ChannelLinked(CurrentDevice(), ch))
        return;
    const auto partner = static_cast<int16_t>(PartnerChannel(ch));
    // Only the list index is copied; SendMeterMode(partner) reads it back to set MeterMode and
    // resend the whole mask.
    WithFlag(UpdatingControls, [&] { w->Combo1[partner].SetListIndex(w->Combo1[ch].ListIndex()); });
    SendMeterMode(partner);
}

void MirrorDelay(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || ch < 0 || ch > 7 || !ChannelLinked(CurrentDevice(), ch))
        return;
    const auto partner = static_cast<int16_t>(PartnerChannel(ch));
    {
        FlagBracket updating(UpdatingControls);
        // Fine value before coarse, both under the flag, so SendDelay sees the partner's final
        // pair of values.
        w->UpDown1[partner].SetValue(w->UpDown1[ch].Value());
        w->UpDown2[partner].SetValue(w->UpDown2[ch].Value());
    }
    SendDelay(partner);
    // ChannelChangedHook runs after SendDelay, with the partner's delay already set.
    ChannelChangedHook(partner);
}
