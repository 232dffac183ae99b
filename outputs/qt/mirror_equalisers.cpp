// The mirrors of the equaliser and level edits.
#include "outputs/qt/mirrors.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "outputs/link_partners.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "setters/qt/peq_setters.h"

void MirrorGraphicEqBand(int16_t band)
{
    FrmCtrl* w = CurrentPanel();
    // Bands 0..55 cover both inputs; the check is the unit's input link, not a per-channel one.
    if (w == nullptr || band < 0 || band > 55 || !InputsLinked(CurrentDevice()))
        return;
    const auto partner = static_cast<int16_t>(PartnerBand(band));
    // WithFlag holds UpdatingControls only while the lambda runs, so the setter below sees it
    // cleared.
    WithFlag(UpdatingControls, [&] { w->Slider3[partner].SetValue(w->Slider3[band].Value()); });
    SendGraphicEqBand(partner);
    DrawGraphicEqCurve(partner);
}

void MirrorChannelLevel(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || ch < 0 || ch > 7 || !ChannelLinked(CurrentDevice(), ch))
        return;
    const auto partner = static_cast<int16_t>(PartnerChannel(ch));
    WithFlag(UpdatingControls, [&] { w->Slider1[partner].SetValue(w->Slider1[ch].Value()); });
    SendChannelLevel(partner);
    DrawChannelResponse(partner);
}

void MirrorPeqSection(int16_t section)
{
    FrmCtrl* w = CurrentPanel();
    // Six sections per pair: section 7 falls in pair 7 / 6 = 1.
    if (w == nullptr || section < 0 || section > 17 || OutputLinked[section / 6] != 1)
        return;
    const auto partner = static_cast<int16_t>(PartnerSection(section));
    // Three sections per output, with outputs starting at channel 2: section 7 gives channel 7 / 3
    // + 2 = 4.
    const int ch = section / 3 + 2;
    const int partnerCh = partner / 3 + 2;
    {
        FlagBracket updating(UpdatingControls);
        w->Slider2[partner].SetValue(w->Slider2[section].Value());
        w->Text4[partner].SetText(w->Text4[section].Text());
        w->HScroll3[partner].SetValue(w->HScroll3[section].Value());
        w->Combo4[partner].SetListIndex(w->Combo4[section].ListIndex());
        ParamBlock& block = DeviceImages[CurrentDevice()].ParamBlock;
        block[PeqBypIdx[partnerCh]] = block[PeqBypIdx[ch]];
        DeviceRecord& record = DeviceRecords[CurrentDevice()];
        // Each output owns three record entries from 3 * (ch - 2): channel 4 uses entries 6, 7 and
        // 8.
        for (int k = 0; k < 3; ++k)
            record.PeqBypass[3 * (partnerCh - 2) + k] = record.PeqBypass[3 * (ch - 2) + k];
        // Painted while the flag still holds, after the bypass byte and the record are copied, so
        // the partner shows the copied state.
        PaintPeqBypass(partner);
    }
    SendPeqSection(partner);
    DrawPeqCurve(partner);
}
