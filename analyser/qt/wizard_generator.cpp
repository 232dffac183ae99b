/*
 * Keeps the generator bytes in ImageBuffer, the window's generator controls and the unit in step.
 * Each setter writes the bytes first; SendGenerator then sends all four in one CmdSetGenerator
 * request, and the level knob is moved only after that send returned 0. Type and frequency changes
 * from the window, and level changes of the tone, run between muting and releasing both generator
 * feeds. The tone run calls the exported setters directly and adds two coefficient writes to DSP
 * block 15. The combo and slider handlers do nothing while UpdatingControls is True.
 */
#include "analyser/qt/wizard_generator.h"

#include "analyser/analyser_levels.h"
#include "analyser/qt/box_entry.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/rta_state.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "outputs/snapping.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/color.h"

#include <functional>

namespace {

constexpr int DspBlock = 15;
constexpr uint16_t ToneAmplitudeAddress = 0x0189;
constexpr uint16_t ToneOscillatorAddress = 0x0190;

// A reference into the analyser's working image, so writes through it change the bytes
// SendGenerator sends.
uint8_t& GeneratorByte(int pos) { return ImageBuffer.ParamBlock[GeneratorIdx + pos]; }

bool ToneShown(FrmRTAWizard& w) { return w.Combo6.ListIndex() == 0; }

// Level in dBu of a code: tone code - 40, pink noise code - 46.
int LevelOfCode(int code, bool tone) { return code - (tone ? 40 : 46); }

void PlaceLevelKnob(FrmRTAWizard& w)
{
    w.Image30.SetTop(KnobTop(w.Slider8.Value(), LevelKnobTopMin, LevelKnobTopMax, LevelPositions));
}

// Both level bytes go in every request, whichever type is shown; the result is the send status, 0
// on success.
int16_t SendGenerator()
{
    return SendCurrentUnitCommand(CmdSetGenerator,
                                  {0, 0, 0, 0, GeneratorByte(GeneratorToneBandPos),
                                   GeneratorByte(GeneratorToneLevelPos), GeneratorByte(GeneratorNoiseLevelPos),
                                   GeneratorByte(GeneratorTypePos)});
}

// The feed index leads the parameters and the mute flag closes them; 1 mutes and 0 releases.
int16_t GeneratorMute(uint8_t input, uint8_t muted)
{
    return SendCurrentUnitCommand(CmdSetGeneratorInputMute, {input, 0, 0, 0, 0, 0, 0, muted});
}

// Both feeds muted around `action`, released after it; the first failure ends it.
void GeneratorBracket(const std::function<void()>& action)
{
    if (GeneratorMute(0, 1) != 0) return;
    if (GeneratorMute(1, 1) != 0) return;
    action();
    if (GeneratorMute(0, 0) != 0) return;
    GeneratorMute(1, 0);
}

// The level change: in the bracket for the tone, alone for pink noise.
void LevelChange(FrmRTAWizard& w)
{
    if (ToneShown(w))
        GeneratorBracket([&w] { SendWizardGeneratorLevel(w); });
    else
        SendWizardGeneratorLevel(w);
}

void LevelDrag(FrmRTAWizard& w, float y)
{
    // The knob follows the pointer's movement since the press that set DragStartY, held between
    // LevelKnobTopMin and LevelKnobTopMax, and Slider8 takes the position that top stands for.
    double top = w.Image30.Top() + y - DragStartY;
    top = std::min(top, LevelKnobTopMax);
    top = std::max(top, LevelKnobTopMin);
    w.Image30.SetTop(top);
    w.Slider8.SetValue(KnobPosition(top, LevelKnobTopMin, LevelKnobTopMax, LevelPositions));
    LevelChange(w);
}

bool NoiseGenerator() { return GeneratorByte(GeneratorTypePos) != 0; }

// Each range spans codes 0..52 through LevelOfCode: code 0 gives -40 dBu for the tone and -46 for
// pink noise.
BoxRange LevelRange() { return NoiseGenerator() ? BoxRange{-46, 6} : BoxRange{-40, 12}; }

void LevelKeyPress(FrmRTAWizard& w, int16_t& key)
{
    const auto typed = EnteredBoxNumber(w.Text12, LevelRange(), key);
    // Nothing happens for a key that EnteredBoxNumber does not turn into a number.
    if (!typed) return;
    const double value = *typed;
    const int index = NoiseGenerator() ? NoiseLevelToIndex(value) : ToneLevelToIndex(value);
    w.Text12.SetText(DoubleText(value, DecimalComma == 1));
    // The slider runs against the level index, so index LevelPositions leaves it at 0.
    w.Slider8.SetValue(LevelPositions - index);
    LevelChange(w);
}

void TakeKnobPicture(FrmRTAWizard& w, int item)
{
    // The knob takes item 0 of the current panel's Image28 on focus and item 1 on losing it; with
    // no panel or no such item the picture is left as it is.
    if (FrmCtrl* panel = CurrentPanel(); panel != nullptr && panel->Image28.Exists(item))
        w.Image30.SetPicture(panel->Image28[item].Picture());
}

}  // namespace

std::optional<double> LevelBoxNumber(const FrmRTAWizard& w) { return HeldBoxNumber(w.Text12, LevelRange()); }

void SendWizardGeneratorType(FrmRTAWizard& w)
{
    const int type = w.Combo6.ListIndex();
    GeneratorByte(GeneratorTypePos) = static_cast<uint8_t>(type);
    const bool tone = type == 0;
    const int code = GeneratorByte(tone ? GeneratorToneLevelPos : GeneratorNoiseLevelPos);
    // A code above LevelPositions is held to it, so the slider never goes below 0.
    w.Slider8.SetValue(LevelPositions - std::min(code, LevelPositions));
    w.Frame27.SetVisible(tone);
    // The box shows the code as dBu for the type: tone code 52 gives +12.
    w.Text12.SetText(WholeText(LevelOfCode(code, tone)));
    if (SendGenerator() != 0) return;
    PlaceLevelKnob(w);
}

void SendWizardGeneratorLevel(FrmRTAWizard& w)
{
    // The inverse of the mapping in SendWizardGeneratorType: slider 0 gives code LevelPositions.
    const int code = LevelPositions - w.Slider8.Value();
    const bool tone = ToneShown(w);
    w.Text12.SetText(WholeText(LevelOfCode(code, tone)));
    w.Text12.Refresh();
    GeneratorByte(tone ? GeneratorToneLevelPos : GeneratorNoiseLevelPos) = static_cast<uint8_t>(code);
    if (SendGenerator() != 0) return;
    PlaceLevelKnob(w);
}

void SendWizardGeneratorFrequency(FrmRTAWizard& w)
{
    // A ListIndex of -1, when nothing is selected, is sent as band 0.
    GeneratorByte(GeneratorToneBandPos) = static_cast<uint8_t>(std::max(0, w.Combo9.ListIndex()));
    SendWizardGeneratorLevel(w);
}

int16_t SetWizardGeneratorMutes(int16_t release)
{
    // Release 0 sets the mute flag and any other value clears it; the second feed is sent only
    // when the first request returned 0.
    const uint8_t muted = release == 0 ? 1 : 0;
    if (GeneratorMute(0, muted) != 0) return -1;
    return GeneratorMute(1, muted);
}

void SetWizardInputMute(FrmRTAWizard& w, int16_t muted)
{
    const uint8_t flag = muted == True ? 1 : 0;
    for (uint8_t ch = 0; ch < 2; ++ch)
        if (SendCurrentUnitCommand(CmdSetMute, {ch, 0, 0, 0, 0, 0, 0, flag}) != 0) return;
    w.Label19[0].SetCaption(flag ? "Muted" : "Mute");
    w.Label19[0].SetForeColor(flag ? RGB(255, 0, 0) : RGB(255, 255, 255));
}

void SendToneAmplitude(double level, int band)
{
    // Only the low 16 bits of the amplitude are sent, high byte first, after the address split the
    // same way.
    const uint32_t amplitude = ToneAmplitudeValue(level, band);
    SendCurrentUnitCommand(CmdWriteDspCoefficient,
                           {DspBlock, 0, uint8_t(ToneAmplitudeAddress >> 8), uint8_t(ToneAmplitudeAddress & 0xFF),
                            uint8_t((amplitude >> 8) & 0xFF), uint8_t(amplitude & 0xFF), 0, 0});
}

void SendToneOscillator(FrmRTAWizard& w, int band, int which)
{
    // The 24-bit coefficient is sent high byte first; Combo2's index is held at 0 or above, and
    // the combo and band byte follow only a successful write.
    const uint32_t c = ToneOscillatorValue(band, which, std::max(0, w.Combo2.ListIndex()));
    if (SendCurrentUnitCommand(CmdWriteDspCoefficient,
                               {DspBlock, 0, uint8_t(ToneOscillatorAddress >> 8),
                                uint8_t(ToneOscillatorAddress & 0xFF), uint8_t((c >> 16) & 0xFF),
                                uint8_t((c >> 8) & 0xFF), uint8_t(c & 0xFF), 0})
        != 0)
        return;
    FlagBracket updating(UpdatingControls);
    w.Combo9.SetListIndex(band);
    GeneratorByte(GeneratorToneBandPos) = static_cast<uint8_t>(band);
}

void WireWizardGenerator(FrmRTAWizard& w)
{
    FrmRTAWizard* p = &w;
    w.Combo6.onClick = [p] {
        if (UpdatingControls == True) return;
        GeneratorBracket([p] { SendWizardGeneratorType(*p); });
    };
    w.Combo9.onClick = [p] {
        if (UpdatingControls == True) return;
        GeneratorBracket([p] { SendWizardGeneratorFrequency(*p); });
    };
    w.Image30.onMouseDown = [p](int16_t, int16_t, float, float y) {
        // The press records where the drag started and focuses Slider8, which also swaps the knob
        // picture.
        Dragging = True;
        DragStartY = y;
        p->Slider8.SetFocus();
    };
    w.Image30.onMouseMove = [p](int16_t, int16_t, float, float y) {
        if (Dragging == True) LevelDrag(*p, y);
    };
    w.Image30.onMouseUp = [](int16_t, int16_t, float, float) { Dragging = False; };
    w.Slider8.onChange = [p] {
        if (UpdatingControls == True) return;
        LevelChange(*p);
    };
    w.Slider8.onGotFocus = [p] { TakeKnobPicture(*p, 0); };
    w.Slider8.onLostFocus = [p] { TakeKnobPicture(*p, 1); };
    w.Text12.onKeyPress = [p](int16_t& key) { LevelKeyPress(*p, key); };
    w.Label18[0].onClick = [p] {
        // Each click flips the flag, and SetWizardInputMute sends it to both inputs.
        AnalyserInputsMuted = AnalyserInputsMuted == True ? False : True;
        SetWizardInputMute(*p, AnalyserInputsMuted);
    };
}
