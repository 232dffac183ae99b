/*
 * Setters for one channel of the current unit, each driven by a control of the current control
 * window. Each reads its control, writes the value into the device record and/or the unit's
 * ParamBlock image, and sends one request through SendCurrentUnitCommand. Texts and stored values
 * are written before the send, so a failed send leaves them changed. Only SendRouting and the two
 * level setters act on the result: they move the block-diagram lines or the knob image only when
 * it is zero.
 */
#include "setters/qt/channel_setters.h"

#include "app/factory.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/channel_level_code.h"
#include "setters/channel_mask.h"
#include "setters/master_level_code.h"
#include "ui/color.h"

namespace {

constexpr uint32_t MutedColour = RGB(255, 0, 0);
constexpr uint32_t UnmutedColour = RGB(255, 255, 255);

bool IsChannel(int16_t ch) { return ch >= 0 && ch < ChannelCount; }

// DecimalComma 1 makes level texts use a comma and parses them back the same way.
bool Comma() { return DecimalComma == 1; }

// The feeds of output ch in the block diagram: routing 0 In A, 1 In B, 2 both.
void ShowOutputFeeds(FrmCtrl& w, int16_t ch, int routing)
{
    // A routing outside 0..2 leaves both lines as they were; 2 shows both, 0 only Line1000, 1 only
    // Line1100.
    if (routing < 0 || routing > 2)
        return;
    w.Line1000[ch].SetVisible(routing != 1);
    w.Line1100[ch].SetVisible(routing != 0);
}

// The path of input ch in the block diagram: source 0 the analogue input, 1 the generator.
void ShowInputSource(FrmCtrl& w, int16_t ch, int source, uint8_t generatorType)
{
    // Source 1 shows the generator path and its caption; any other value leaves the diagram as it
    // is.
    if (source < 0 || source > 1)
        return;
    w.Line1[ch].SetVisible(source == 0);
    w.Line2[ch].SetVisible(source == 1);
    if (source == 0)
        w.Label7[ch].SetCaption("Analog");
    else
        w.Label7[ch].SetCaption(generatorType != 0 ? "P. Noise" : "Tone Gen.");
}

}  // namespace

void SendRouting(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !IsChannel(ch))
        return;
    // Combo3's index is itself the stored byte: an input's source or an output's routing.
    const int32_t index = w->Combo3[ch].ListIndex();
    if (index < 0)
        return;  // nothing chosen: no routing to store or send
    ParamBlock& block = DeviceImages[CurrentDevice()].ParamBlock;
    block[RouteIdx[ch]] = static_cast<uint8_t>(index);
    if (SendCurrentUnitCommand(CmdSetRouting, RoutingParams(static_cast<uint8_t>(ch), block[RouteIdx[ch]])) != 0)
        return;
    // Channels 0 and 1 are inputs, so they show their source; 2 and up are outputs and show their
    // feeds.
    if (ch >= 2)
        ShowOutputFeeds(*w, ch, index);
    else
        ShowInputSource(*w, ch, index, block[GeneratorIdx + GeneratorTypePos]);
}

void SendChannelLevel(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !IsChannel(ch))
        return;
    const int16_t unit = CurrentDevice();
    const int32_t v = w->Slider1[ch].Value();
    // The box text, the record's gain and the stored byte all derive from this one code.
    const int code = ChannelLevelCode(v);
    TextBox& box = w->Text1[ch];
    box.SetText(ChannelLevelText(code, Comma()));
    box.Refresh();
    // The record takes the value back from the box text, as shown; if that text does not parse, it
    // takes ChannelLevelDb(code).
    DeviceRecords[unit].ChannelGainDb[ch] = NumberOfText(box.Text(), Comma()).value_or(ChannelLevelDb(code));
    ParamBlock& block = DeviceImages[unit].ParamBlock;
    block[GainIdx[ch]] = static_cast<uint8_t>(code);
    if (SendCurrentUnitCommand(CmdSetGain, GainParams(static_cast<uint8_t>(ch), block[GainIdx[ch]])) != 0)
        return;
    // The knob moves only after a successful send, so it keeps marking the last level the unit
    // accepted.
    w->Image19[ch].SetTop(KnobTopOf(ChannelLevelKnob, v));
}

void SendMasterLevel()
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    const int32_t v = w->Slider31.Value();
    const int code = MasterLevelCode(v);
    w->Text31.SetText(MasterLevelText(code));
    w->Text31.Refresh();
    // A reference into the image, so the request carries exactly the stored byte.
    uint8_t& master = DeviceImages[CurrentDevice()].ParamBlock[MasterLevelIdx];
    master = static_cast<uint8_t>(code);
    if (SendCurrentUnitCommand(CmdSetMasterLevel, MasterLevelParams(master)) != 0)
        return;
    w->Image31.SetTop(KnobTopOf(MasterLevelKnob, v));
}

void SendPhase(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !IsChannel(ch))
        return;
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords[unit];
    record.PolarityFlag[ch] = w->Check2[ch].Value() != 0 ? 1.0 : 0.0;
    uint8_t& bits = DeviceImages[unit].ParamBlock[PolarityBitsIdx];
    // The mask is rebuilt from every channel's flag in the record, not only ch's, so the image
    // always matches the whole record.
    bits = MaskOfFlags(record.PolarityFlag);
    SendCurrentUnitCommand(CmdSetPhaseMask, PhaseMaskParams(static_cast<uint8_t>(ch), bits));
}

void SendMute(int16_t ch)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !IsChannel(ch))
        return;
    const int16_t unit = CurrentDevice();
    DeviceRecord& record = DeviceRecords[unit];
    const bool muted = w->Check1[ch].Value() != 0;
    record.MuteFlag[ch] = muted ? 1.0 : 0.0;
    Label& label = w->Label19[ch];
    label.SetCaption(muted ? "Muted" : "Mute");
    label.SetForeColor(muted ? MutedColour : UnmutedColour);
    DeviceImages[unit].ParamBlock[MuteBitsIdx] = MaskOfFlags(record.MuteFlag);
    // The image gets the full mute mask, but the request carries only this channel's own flag; the
    // result is not checked since nothing follows.
    SendCurrentUnitCommand(CmdSetMute, MuteParams(static_cast<uint8_t>(ch), muted ? 1 : 0));
}
