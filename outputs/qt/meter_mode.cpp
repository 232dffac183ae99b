/*
 * Records a channel's meter mode from its list, rebuilds the unit's eight-channel mask from
 * MeterMode, stores the mask in the image and sends it, then relabels the channel's scale.
 */
#include "outputs/qt/meter_mode.h"

#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "outputs/meter_scale.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/value_code.h"

#include <span>

void SendMeterMode(int16_t ch)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || ch < 0 || ch >= ChannelCount)
        return;
    const int16_t unit = CurrentDevice();
    MeterMode[ChannelUnitIndex(ch, unit)] = static_cast<uint8_t>(HeldCode(window->Combo1[ch].ListIndex(), 1));
    uint8_t modes[ChannelCount];
    for (int n = 0; n < ChannelCount; ++n)
        modes[n] = MeterMode[ChannelUnitIndex(n, unit)];
    MeterModeMask[unit] = MeterModeMaskOf(modes);
    ParamBlock& block = DeviceImages[unit].ParamBlock;
    block[MeterModeBitsIdx] = MeterModeMask[unit];
    // On failure the scale keeps its captions, although MeterMode, the mask and the image already
    // hold the new mode.
    if (SendCurrentUnitCommand(CmdSetMeterModeMask, MeterModeMaskParams(block[MeterModeBitsIdx])) != 0)
        return;

    const bool reduction = MeterMode[ChannelUnitIndex(ch, unit)] != 0;
    const int base = MeterScaleBase(ch);
    for (int j = 0; j < MeterScaleLabels; ++j)
        window->Label4[base + j].SetCaption(MeterScaleCaption(ch >= 2, reduction, j));
    for (int j = 0; j < MeterScaleLabels; ++j)
        window->Label4[base + j].Refresh();
}
