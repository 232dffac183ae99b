/*
 * Sets a channel strip's equaliser from its window controls. Inputs 0 and 1 each own 28 graphic
 * bands. Outputs from 2 up own parametric sections, which go through SendPeqSection. SendEqBypass
 * keeps one flag per channel in EqBypassed and packs the flags into one image byte. RefreshEqCurve
 * reads those same flags to choose how many curves to draw. FlattenEq sets sliders to the 0 dB
 * position and then drives the band or section setters one by one.
 */
#include "setters/qt/graphic_eq_setters.h"

#include "app/factory.h"
#include "app/numtext.h"
#include "app/state.h"
#include "app/tables.h"
#include "graph/qt/plotting.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/eq_gain_code.h"
#include "setters/peq_section.h"
#include "setters/qt/peq_setters.h"

namespace {

// Q recorded for every graphic band; the band request carries only band and gain code, so this
// value reaches the record alone.
constexpr double GeqBandQ = 2.2;
// Band b belongs to input b / 28 and takes GeqFreq[b % 28]: band 30 is input 1 at GeqFreq[2].
constexpr int BandsPerInput = 28;

bool IsChannel(int16_t ch) { return ch >= 0 && ch < ChannelCount; }

bool Comma() { return DecimalComma == 1; }

}  // namespace

void SendGraphicEqBand(int16_t band)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || band < 0 || band >= GeqBandCount)
        return;
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords[unit];
    ParamBlock& block = DeviceImages[unit].ParamBlock;

    const int32_t v = w->Slider3[band].Value();
    const int code = EqGainCode(v);
    w->Text3[band].SetText(EqGainText(code, Comma()));
    w->Text3[band].Refresh();
    // The gain is read back from the text just shown, so the record holds the rounded value the
    // box displays; unparsable text falls back to the code's dB.
    record.GeqGainDb[band] = NumberOfText(w->Text3[band].Text(), Comma()).value_or(EqGainDb(code));
    record.GeqFreqHz[band] = GeqFreq[band % BandsPerInput];
    record.GeqQ[band] = GeqBandQ;
    block[GeqIdx[band]] = static_cast<uint8_t>(code);
    // On a nonzero result the knob stays put while text, record and image already hold the new
    // code.
    if (SendCurrentUnitCommand(CmdSetGeqBand, GeqBandParams(static_cast<uint8_t>(band), block[GeqIdx[band]])) != 0)
        return;
    w->Image3[band].SetTop(KnobTopOf(GeqBandKnob, w->Slider3[band].Value()));
}

void SendEqBypass(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !IsChannel(ch))
        return;
    const int16_t unit = CurrentDevice();
    const bool bypassed = w->Check14[ch].Value() == 1;
    EqBypassed[ChannelUnitIndex(ch, unit)] = bypassed ? 1 : 0;
    w->Command1[ch].SetEnabled(!bypassed);
    Frame& frame = ch < 2 ? w->Frame15[ch] : w->Frame5[ch];
    frame.SetEnabled(!bypassed);

    int mask = 0;
    // Bit i is channel i's flag for this unit: channels 1 and 3 bypassed give 2 + 8 = 10.
    for (int i = 0; i < ChannelCount; ++i)
        mask += EqBypassed[ChannelUnitIndex(i, unit)] << i;
    uint8_t& bits = DeviceImages[unit].ParamBlock[EqBypassBitsIdx];
    bits = static_cast<uint8_t>(mask);
    SendCurrentUnitCommand(CmdSetEqBypassMask, EqBypassMaskParams(static_cast<uint8_t>(ch), bits));
}

void RefreshEqCurve(int16_t ch)
{
    if (!IsChannel(ch))
        return;
    const bool bypassed = EqBypassed[ChannelUnitIndex(ch, CurrentDevice())] != 0;
    if (ch < 2) {
        const int16_t first = static_cast<int16_t>(BandsPerInput * ch);
        // Bypassed: only the first band is drawn; otherwise all 28, e.g. input 1 draws bands
        // 28..55.
        const int16_t last = bypassed ? first : static_cast<int16_t>(first + BandsPerInput - 1);
        for (int16_t b = first; b <= last; ++b)
            DrawGraphicEqCurve(b);
        return;
    }
    const int16_t first = static_cast<int16_t>(PeqFirstSection(ch));
    const int16_t last = bypassed ? first : static_cast<int16_t>(first + PeqSectionsPerOutput - 1);
    for (int16_t s = first; s <= last; ++s)
        DrawPeqCurve(s);
}

void FlattenEq(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !IsChannel(ch))
        return;
    // The setters read the sliders, so each slider gets this 0 dB position before its send.
    constexpr int32_t Flat = EqGainSlider(EqGainZeroDbCode);
    if (ch < 2) {
        const int16_t first = static_cast<int16_t>(BandsPerInput * ch);
        for (int16_t b = first; b < first + BandsPerInput; ++b) {
            w->Slider3[b].SetValue(Flat);
            SendGraphicEqBand(b);
            DrawGraphicEqCurve(b);
        }
        return;
    }
    DeviceRecord& record = DeviceRecords[CurrentDevice()];
    const int16_t first = static_cast<int16_t>(PeqFirstSection(ch));
    for (int16_t s = first; s < first + PeqSectionsPerOutput; ++s) {
        record.PeqBypass[s] = 1.0;
        PaintPeqBypass(s);
    }
    for (int16_t s = first; s < first + PeqSectionsPerOutput; ++s) {
        w->Slider2[s].SetValue(Flat);
        SendPeqSection(s);
        DrawPeqCurve(s);
    }
}
