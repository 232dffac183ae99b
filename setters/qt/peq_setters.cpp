#include "setters/qt/peq_setters.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/convert.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/eq_gain_code.h"
#include "setters/frequency_code.h"
#include "setters/peq_bandwidth_code.h"
#include "setters/peq_section.h"
#include "ui/color.h"
#include "ui/services.h"

#include <span>

namespace {

inline constexpr const char* RejectedText =
    "Error: Parametro Q no admitido.\r\nPor favor modifique el parametro Q o la frecuencia";
inline constexpr const char* RejectedTitle = "EQ Filter";

constexpr uint32_t BypassedColour = RGB(255, 0, 0);

bool IsSection(int16_t s) { return s >= 0 && s < PeqSectionCount; }

bool Comma() { return DecimalComma == 1; }

double NumberIn(const TextBox& box) { return NumberOfText(box.Text(), Comma()).value_or(0); }

// The section's accepted frequency, as its image bytes hold it.
int ImageFrequency(const ParamBlock& block, int at)
{
    return FrequencyOfBytes(block[at + PeqFreqPos], block[at + PeqFreqPos + 1]);
}

// Frequency box, gain, bandwidth and Q texts and the scroll bars that follow them.
void NormaliseDisplays(FrmCtrl& w, int16_t s, const ParamBlock& block)
{
    TextBox& freq = w.Text4[s];
    if (!NumberOfText(freq.Text(), Comma()))
        freq.SetText(FrequencyText(ImageFrequency(block, PeqIdx[s])));
    if (NumberIn(freq) > FrequencyMax)
        freq.SetText(WholeText(FrequencyMax));
    if (NumberIn(freq) < FrequencyMin)
        freq.SetText(WholeText(FrequencyMin));
    WithFlag(ScrollSync, [&] { w.HScroll2[s].SetValue(CInt(NumberIn(freq))); });

    w.Text16[s].SetText(EqGainText(EqGainCode(w.Slider2[s].Value()), Comma()));
    w.Text16[s].Refresh();
    w.Text5[s].SetText(PeqBandwidthText(w.HScroll3[s].Value(), Comma()));
    w.Text5[s].Refresh();
    WithFlag(ScrollSync, [&] { w.HScroll4[s].SetValue(w.HScroll3[s].Value()); });
    w.Text50[s].SetText(PeqQText(NumberIn(w.Text5[s]), Comma()));
    w.Text50[s].Refresh();
}

// The type chosen in the list; with nothing chosen, the type the image holds.
int16_t ChosenType(const FrmCtrl& w, int16_t s, const ParamBlock& block)
{
    const int32_t index = w.Combo4[s].ListIndex();
    if (index >= 0)
        return static_cast<int16_t>(index);
    return static_cast<int16_t>(HeldCode(block[PeqIdx[s] + PeqTypePos], PeqTypeCodes - 1));
}

// An "All Pass II" section the unit cannot build. Only a section that is sent is checked: while
// sending is suspended (a refresh, a link copy) the section comes from the unit, which holds it
// already, and the window must show it as it is.
bool Refused(FrmCtrl& w, int16_t s, int16_t type)
{
    return type == PeqAllPassIIType && SuspendSend != True
           && !AllPassIIAccepted(NumberIn(w.Text4[s]), NumberIn(w.Text5[s]));
}

// The controls of a refused section back to what the image holds. The gain, bandwidth and Q
// texts keep what was shown; ScrollSync stays clear, so the frequency bar's change handler runs.
// That handler may apply the section again with the refused type and bandwidth, which changes
// the image: each byte is therefore read when its control is set, never before the bar moves.
void RestoreFromImage(FrmCtrl& w, int16_t s, int16_t unit, const ParamBlock& block)
{
    const int at = PeqIdx[s];
    FlagBracket updating(UpdatingControls);
    w.Slider2[s].SetValue(EqGainSlider(block[at + PeqGainPos]));
    const int hz = ImageFrequency(block, at);
    w.Text4[s].SetText(FrequencyText(hz));
    w.HScroll2[s].SetValue(ShownFrequency(hz));
    w.HScroll3[s].SetValue(HeldCode(block[at + PeqStepPos], PeqBandwidthMax));
    w.HScroll4[s].SetValue(w.HScroll3[s].Value());
    const int type = HeldCode(block[at + PeqTypePos], PeqTypeCodes - 1);
    w.Combo4[s].SetListIndex(type);
    PeqTypes[ChannelUnitIndex(s, unit)] = static_cast<int16_t>(type);
}

void WriteSection(FrmCtrl& w, int16_t s, int16_t unit)
{
    DeviceRecord& record = DeviceRecords[unit];
    ParamBlock& block = DeviceImages[unit].ParamBlock;
    const int ch = PeqOutputOf(s);
    const int code = EqGainCode(w.Slider2[s].Value());
    const double f = NumberIn(w.Text4[s]);

    record.PeqFreqHz[s] = f;
    record.PeqGainDb[s] = record.PeqBypass[s] != 0 ? 0 : EqGainDb(code);
    record.PeqBandwidth[s] = NumberIn(w.Text5[s]);
    w.Label5[s].SetTop(PeqCursorTop(EqGainDb(code)));
    w.Label5[s].SetLeft(PeqCursorLeft(f));

    block[PeqBypIdx[ch]] = PeqBypassBitsOf(record, ch);
    PutLongBE(record.PeqFreqHz[s], 0);
    const int at = PeqIdx[s];
    block[at + PeqTypePos] = static_cast<uint8_t>(PeqTypes[ChannelUnitIndex(s, unit)]);
    block[at + PeqFreqPos] = AddressBuffer[2];
    block[at + PeqFreqPos + 1] = AddressBuffer[3];
    block[at + PeqStepPos] = static_cast<uint8_t>(w.HScroll3[s].Value());
    block[at + PeqGainPos] = static_cast<uint8_t>(code);
}

void EnableSection(FrmCtrl& w, int16_t s, int16_t unit)
{
    const bool bypassed = DeviceRecords[unit].PeqBypass[s] != 0;
    Control* always[] = {&w.Combo4[s], &w.Text16[s], &w.Label5[s], &w.Text4[s], &w.HScroll2[s]};
    Control* gain[] = {&w.Slider2[s], &w.Image25[s]};
    Control* bandwidth[] = {&w.Text5[s], &w.Text50[s], &w.HScroll4[s], &w.HScroll3[s]};
    w.Command6[s].SetBackColor(bypassed ? BypassedColour : vbButtonFace);
    if (bypassed) {
        for (Control* c : always)
            c->SetEnabled(false);
        for (Control* c : gain)
            c->SetEnabled(false);
        for (Control* c : bandwidth)
            c->SetEnabled(false);
        return;
    }
    for (Control* c : always)
        c->SetEnabled(true);
    const auto controls = PeqControlsOfType(PeqTypes[ChannelUnitIndex(s, unit)]);
    if (!controls)
        return;
    for (Control* c : gain)
        c->SetEnabled(controls->gain);
    for (Control* c : bandwidth)
        c->SetEnabled(controls->bandwidth);
}

}  // namespace

void SendPeqSection(int16_t section)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr || !IsSection(section))
        return;
    FrmCtrl& w = *window;
    const int16_t s = section;
    const int16_t unit = CurrentDevice();
    const ParamBlock& block = DeviceImages[unit].ParamBlock;

    NormaliseDisplays(w, s, block);
    const int16_t type = ChosenType(w, s, block);
    PeqTypes[ChannelUnitIndex(s, unit)] = type;
    if (Refused(w, s, type)) {
        MsgBox(RejectedText, vbExclamation + vbOKOnly, RejectedTitle);
        RestoreFromImage(w, s, unit, block);
        return;
    }

    WriteSection(w, s, unit);
    const int at = PeqIdx[s];
    const int ch = PeqOutputOf(s);
    const CommandParams params =
        PeqSectionParams(static_cast<uint8_t>(s), block[PeqBypIdx[ch]], std::span<const uint8_t, 5>(&block[at], 5));
    if (SendCurrentUnitCommand(CmdSetPeqSection, params) != 0)
        return;
    w.Image25[s].SetTop(KnobTopOf(PeqGainKnob, w.Slider2[s].Value()));
    EnableSection(w, s, unit);
}

void TogglePeqBypass(int16_t section)
{
    if (!IsSection(section))
        return;
    double& bypass = DeviceRecords[CurrentDevice()].PeqBypass[section];
    bypass = bypass == 0 ? 1.0 : 0.0;
    PaintPeqBypass(section);
}

void PaintPeqBypass(int16_t section)
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr || !IsSection(section))
        return;
    CommandButton& button = w->Command6[section];
    button.SetBackColor(DeviceRecords[CurrentDevice()].PeqBypass[section] != 0 ? BypassedColour : vbButtonFace);
    button.Refresh();
}
