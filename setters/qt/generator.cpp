/*
 * Setters for the unit's signal generator, whose settings are four bytes at GeneratorIdx in the
 * current unit's ParamBlock, sent whole with each CmdSetGenerator. Level and frequency changes
 * both end in SendLevelOfSlider, which stores the level code for the current type, shows its text
 * and moves the knob after a successful send. ApplyPinkNoise switches the type and sets the slider
 * from the stored noise level. The mute helpers send CmdSetGeneratorInputMute to each input
 * currently routed from the generator, and send nothing in pink-noise mode.
 */
#include "setters/qt/generator.h"

#include <span>
#include <string>

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/generator_codes.h"

namespace {

// Looked up on every call, so the bytes always belong to the current unit.
ParamBlock& Block() { return DeviceImages[CurrentDevice()].ParamBlock; }

std::span<uint8_t, 4> Generator() { return std::span<uint8_t, 4>(Block().data() + GeneratorIdx, 4); }

// Route byte 1 marks an input fed by the generator, the same value SendRouting's input path treats
// as the generator.
bool FedByGenerator(int input) { return Block()[RouteIdx[input]] == 1; }

int16_t SendGenerator() { return SendCurrentUnitCommand(CmdSetGenerator, GeneratorParams(Generator())); }

void ShowLevel(FrmCtrl& w, const std::string& text)
{
    w.Text12.SetText(text);
    w.Text12.Refresh();
}

// The level of the current type from the slider's position into the image and the box, then the
// request; the knob follows after success.
void SendLevelOfSlider(FrmCtrl& w)
{
    const std::span<uint8_t, 4> generator = Generator();
    const uint8_t type = generator[GeneratorTypePos];
    const int v = w.Slider8.Value();
    const int code = GeneratorLevelCode(v);
    // Each type has its own level byte, so switching type keeps the other type's level.
    generator[GeneratorLevelPos(type)] = static_cast<uint8_t>(code);
    ShowLevel(w, GeneratorLevelText(code, type));
    if (SendGenerator() != 0)
        return;
    w.Image30.SetTop(KnobTopOf(GeneratorLevelKnob, v));
}

void SendGeneratorInputMute(uint8_t muted)
{
    if (IsPinkNoise(Generator()[GeneratorTypePos]))
        return;
    // In A goes first; a failure there stops before In B.
    if (FedByGenerator(0)
        && SendCurrentUnitCommand(CmdSetGeneratorInputMute, GeneratorInputMuteParams(0, muted)) != 0)
        return;
    if (FedByGenerator(1))
        SendCurrentUnitCommand(CmdSetGeneratorInputMute, GeneratorInputMuteParams(1, muted));
}

} // namespace

void ApplyPinkNoise()
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    FrmCtrl& w = *window;
    const std::span<uint8_t, 4> generator = Generator();
    generator[GeneratorTypePos] = GeneratorPinkNoise;
    // A level code beyond the slider's range shows at its end.
    w.Slider8.SetValue(GeneratorLevelSlider(generator[GeneratorNoiseLevelPos]));
    w.Frame27.SetVisible(false);
    for (int input = 0; input < 2; ++input)
        if (FedByGenerator(input))
            w.Label7[input].SetCaption("P. Noise");
    // Read back after SetValue, so the text and knob follow the slider's clamped position rather
    // than the raw stored code.
    const int v = w.Slider8.Value();
    ShowLevel(w, GeneratorLevelText(GeneratorLevelCode(v), GeneratorPinkNoise));
    if (SendGenerator() != 0)
        return;
    w.Image30.SetTop(KnobTopOf(GeneratorLevelKnob, v));
}

void SendGeneratorLevel()
{
    if (FrmCtrl* w = CurrentPanel())
        SendLevelOfSlider(*w);
}

void SendGeneratorFrequency()
{
    FrmCtrl* w = CurrentPanel();
    if (w == nullptr)
        return;
    const int band = w->Combo9[0].ListIndex();
    // Also rejects an unselected list (-1), leaving the image untouched.
    if (band < 0 || band > ToneBandMax)
        return;
    Generator()[GeneratorToneBandPos] = static_cast<uint8_t>(band);
    // The new band goes to the unit inside the same generator request as the level.
    SendLevelOfSlider(*w);
}

void MuteGeneratorInputs() { SendGeneratorInputMute(1); }

void UnmuteGeneratorInputs() { SendGeneratorInputMute(0); }
