/*
 * Writes one output's limiter knob or bypass into the current unit's image, then sends that
 * output's whole four-byte LimiterBlock with CmdSetLimiter; it also switches the unit the
 * thresholds show in. The knob setters share SendLimiterKnob, which reads the code from the
 * inverted slider, updates the box and the image byte, and sends. The knob picture moves only when
 * the send returns 0. LimiterBlockOf is a view into DeviceImages, so writes through it change the
 * image directly.
 */
#include "outputs/qt/limiter.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "graph/qt/dynamics.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "outputs/limiter_codes.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"

#include <span>

namespace {

// Channels 0 and 1 are the inputs; outputs run from 2 up to ChannelCount - 1.
bool IsOutput(int16_t ch) { return ch >= 2 && ch < ChannelCount; }

bool ThresholdInVolts() { return DeviceRecords[CurrentDevice()].LimiterUnit != 0; }

std::span<uint8_t, 4> LimiterBlockOf(int16_t ch)
{
    // A four-byte view starting at LimiterIdx[ch]; first<4>() fixes the size that LimiterParams
    // takes.
    return std::span<uint8_t>(DeviceImages[CurrentDevice()].ParamBlock).subspan(LimiterIdx[ch]).first<4>();
}

// The output's whole limiter to the unit; SendCommand's result.
int16_t SendLimiterBlock(int16_t ch)
{
    return SendCurrentUnitCommand(CmdSetLimiter, LimiterParams(static_cast<uint8_t>(ch), LimiterBlockOf(ch)));
}

// One knob of the limiter: the box shows text(code), the image byte at `pos` takes the code, the
// block goes out, and on success the knob moves to the slider's step.
template <class Text>
bool SendLimiterKnob(int16_t ch, const KnobFamily& family, int pos, Text text)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsOutput(ch))
        return false;
    const int32_t v = family.slider(*window, ch).Value();
    // Sliders run upside down: with 200 steps, a slider at 80 gives code 120, which is 0 dBu.
    const int code = family.steps - v;
    TextBox& box = family.box(*window, ch);
    box.SetText(text(code));
    box.Refresh();
    // The image byte changes before the send and is not restored if the send fails.
    LimiterBlockOf(ch)[pos] = static_cast<uint8_t>(code);
    if (SendLimiterBlock(ch) != 0)
        return false;
    // KnobTopOf places the knob picture for slider value v.
    family.knob(*window, ch).SetTop(KnobTopOf(family, v));
    return true;
}

} // namespace

void SendLimiterBypass(int16_t ch)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsOutput(ch))
        return;
    // Any non-zero value, ticked or grey, stores 1.
    LimiterBlockOf(ch)[LimiterBypassPos] = window->Check9[ch].Value() == 0 ? 0 : 1;
    if (SendLimiterBlock(ch) != 0)
        return;
    // Only the bypass and threshold setters refresh the transfer display; release and attack do
    // not.
    ShowLimiterThreshold(ch);
}

void SendLimiterThreshold(int16_t ch)
{
    const bool comma = DecimalComma == 1;
    const bool sent = SendLimiterKnob(ch, LimiterThresholdKnob, LimiterThresholdPos, [&](int code) {
        return LimiterThresholdText(code, ThresholdInVolts(), comma);
    });
    if (sent)
        ShowLimiterThreshold(ch);
}

void SendLimiterRelease(int16_t ch)
{
    const bool comma = DecimalComma == 1;
    SendLimiterKnob(ch, LimiterReleaseKnob, LimiterReleasePos,
                    [&](int code) { return LimiterReleaseText(code, comma); });
}

void SendLimiterAttack(int16_t ch)
{
    SendLimiterKnob(ch, LimiterAttackKnob, LimiterAttackPos, [](int code) { return LimiterAttackText(code); });
}

void SetLimiterUnit(int16_t u)
{
    const int16_t unit = CurrentDevice();
    // The record and the image change before any window work, and both keep the new value even if
    // the write fails.
    DeviceRecords[unit].LimiterUnit = u;
    DeviceImages[unit].SysBlock[SysLimiterUnit] = static_cast<uint8_t>(u);
    const bool inVolts = u != 0;
    if (FrmCtrl* window = CurrentPanel()) {
        for (int16_t i = 2; i < ChannelCount; ++i) {
            // The code is read back from each slider rather than from the image, so the boxes
            // match the slider positions.
            const int code = LimiterThresholdCode(window->Slider4[i].Value());
            window->Text9[i].SetText(LimiterThresholdText(code, inVolts, DecimalComma == 1));
            window->LabelThr[i].SetCaption(LimiterThresholdCaption(inVolts));
            window->Text9[i].Refresh();
        }
    }
    // Sent even when no control window is open.
    SendCurrentUnitCommand(CmdWriteByte, WriteByteParams(SysLimiterUnitAddress, static_cast<uint8_t>(u)));
}
