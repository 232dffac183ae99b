/*
 * Sends the dynamics of inputs 0 and 1 to the current unit. Each setter turns slider positions
 * into codes and shows their texts. It then writes the codes into the unit's parameter block and
 * builds its request from those block bytes. The five compressor knobs share SendCompressorKnob,
 * driven by a CompressorKnob constant. That constant names the knob family, the byte's offset in
 * the six-byte block, the text function and whether the curve is redrawn.
 */
#include "setters/qt/input_dynamics.h"

#include <span>
#include <string>

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "graph/qt/dynamics.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/compressor_codes.h"
#include "setters/noise_gate_codes.h"
#include "setters/sub_harmonic_codes.h"

namespace {

// The window when `ch` is an input, else nullptr: nothing to do.
FrmCtrl* InputPanel(int16_t ch) { return ch == 0 || ch == 1 ? CurrentPanel() : nullptr; }

// The block of whichever unit is current at each call; setters write it before sending, so after a
// failed send it holds values the unit never received.
ParamBlock& Block() { return DeviceImages[CurrentDevice()].ParamBlock; }

bool Comma() { return DecimalComma == 1; }

void Show(TextBox& box, const std::string& text)
{
    box.SetText(text);
    box.Refresh();
}

// Narrows a code or index to the byte the image and requests carry.
uint8_t Byte(int code) { return static_cast<uint8_t>(code); }

uint8_t Input(int16_t ch) { return static_cast<uint8_t>(ch); }

// Sends all six bytes from CompIdx[ch] as the block holds them now, so the caller must write its
// own byte first.
int16_t SendCompressorBlock(int16_t ch)
{
    const std::span<const uint8_t, 6> comp(Block().data() + CompIdx[ch], 6);
    return SendCurrentUnitCommand(CmdSetCompressor, CompressorParams(Input(ch), comp));
}

// A compressor knob whose code lives in the compressor block.
struct CompressorKnob {
    // Gives the channel's slider, entry box and knob picture, and the step count used to invert
    // the slider.
    const KnobFamily& family;
    // Offset of this knob's byte within the compressor block, added to CompIdx[ch].
    int pos;
    // Threshold, attack and release wrap their text function in a lambda that reads the decimal
    // separator at call time.
    std::string (*text)(int code);
    // True for threshold, ratio and knee only.
    bool redrawsCurve;
};

const CompressorKnob ThresholdKnob{CompThresholdKnob, CompThresholdPos,
                                   [](int code) { return CompThresholdText(code, Comma()); }, true};
const CompressorKnob RatioKnob{CompRatioKnob, CompRatioPos, CompRatioText, true};
const CompressorKnob KneeKnob{CompKneeKnob, CompKneePos, CompKneeText, true};
const CompressorKnob AttackKnob{CompAttackKnob, CompAttackPos,
                                [](int code) { return CompAttackText(code, Comma()); }, false};
const CompressorKnob ReleaseKnob{CompReleaseKnob, CompReleasePos,
                                 [](int code) { return CompReleaseText(code, Comma()); }, false};

void SendCompressorKnob(int16_t ch, const CompressorKnob& k)
{
    FrmCtrl* w = InputPanel(ch);
    if (w == nullptr)
        return;
    const int v = k.family.slider(*w, ch).Value();
    // Upside down: with 40 steps, position 0 gives code 40 and position 40 gives 0.
    const int code = InvertedCode(v, k.family.steps);
    Show(k.family.box(*w, ch), k.text(code));
    Block()[CompIdx[ch] + k.pos] = Byte(code);
    // On failure the knob and curve keep their old state though box and block show the new code.
    if (SendCompressorBlock(ch) != 0)
        return;
    k.family.knob(*w, ch).SetTop(KnobTopOf(k.family, v));
    if (k.redrawsCurve)
        DrawCompressorCurve(ch);
}

} // namespace

void SendCompressorBypass(int16_t ch)
{
    FrmCtrl* w = InputPanel(ch);
    if (w == nullptr)
        return;
    // Any nonzero box value counts as ticked and stores 1.
    Block()[CompIdx[ch] + CompBypassPos] = w->Check9[ch].Value() == 0 ? 0 : 1;
    if (SendCompressorBlock(ch) == 0)
        DrawCompressorCurve(ch);
}

void SendCompressorGain(int16_t ch)
{
    FrmCtrl* w = InputPanel(ch);
    if (w == nullptr)
        return;
    // Make-up gain has its own byte outside the compressor block and its own request, so the other
    // five bytes are not re-sent.
    const int v = w->Slider405[ch].Value();
    const int code = CompGainCode(v);
    Show(w->Text405[ch], CompGainText(code, Comma()));
    uint8_t& stored = Block()[CompGainIdx[ch]];
    stored = Byte(code);
    if (SendCurrentUnitCommand(CmdSetCompressorGain, CompressorGainParams(Input(ch), stored)) != 0)
        return;
    w->Image405[ch].SetTop(KnobTopOf(CompGainKnob, v));
}

void SendCompressorThreshold(int16_t ch) { SendCompressorKnob(ch, ThresholdKnob); }
void SendCompressorRatio(int16_t ch) { SendCompressorKnob(ch, RatioKnob); }
void SendCompressorKnee(int16_t ch) { SendCompressorKnob(ch, KneeKnob); }
void SendCompressorAttack(int16_t ch) { SendCompressorKnob(ch, AttackKnob); }
void SendCompressorRelease(int16_t ch) { SendCompressorKnob(ch, ReleaseKnob); }

void SendSubHarmonic(int16_t ch)
{
    FrmCtrl* w = InputPanel(ch);
    if (w == nullptr)
        return;
    const int v = w->Slider7[ch].Value();
    // Slider position 0 gives mix 100, position 100 gives 0.
    const int mix = SubMixCode(v);
    Show(w->Text6[ch], SubMixText(mix));
    uint8_t* sub = Block().data() + SubIdx[ch];
    // The box value is stored as it stands, not mapped to 0/1.
    sub[SubBypassPos] = Byte(w->Check15[ch].Value());
    sub[SubMixPos] = Byte(mix);
    const CommandParams params = SubHarmonicParams(Input(ch), sub[SubBypassPos], sub[SubMixPos]);
    if (SendCurrentUnitCommand(CmdSetSubHarmonic, params) != 0)
        return;
    w->Image21[ch].SetTop(KnobTopOf(SubMixKnob, v));
    // The frame is enabled only when the box value is exactly 0.
    w->Frame17[ch].SetEnabled(w->Check15[ch].Value() == 0);
}

void SendSubHarmonicRange(int16_t ch)
{
    FrmCtrl* w = InputPanel(ch);
    if (w == nullptr)
        return;
    // Stored unclamped; only the text is held to 0..1 by SubRangeText.
    const int range = w->UpDown4[ch].Value();
    Show(w->Text7[ch], SubRangeText(range));
    uint8_t& stored = Block()[SubIdx[ch] + SubRangePos];
    stored = Byte(range);
    SendCurrentUnitCommand(CmdSetSubHarmonicRange, SubHarmonicRangeParams(Input(ch), stored));
}

void SendNoiseGate(int16_t ch)
{
    FrmCtrl* w = InputPanel(ch);
    if (w == nullptr)
        return;
    uint8_t* gate = Block().data() + GateIdx[ch];
    // On only when the box value is exactly 1; any other value stores 0.
    gate[GateOnPos] = w->Check16[ch].Value() == 1 ? 1 : 0;

    // Positions read once and used for text, code and knob alike, so the three agree.
    const int threshold = w->Slider9[ch].Value();
    const int attack = w->Slider10[ch].Value();
    const int release = w->Slider11[ch].Value();
    Show(w->Text13[ch], NoiseGateThresholdText(NoiseGateThresholdCode(threshold)));
    Show(w->Text14[ch], NoiseGateAttackText(NoiseGateAttackCode(attack)));
    Show(w->Text15[ch], NoiseGateReleaseText(NoiseGateReleaseCode(release)));
    gate[GateThresholdPos] = Byte(NoiseGateThresholdCode(threshold));
    gate[GateAttackPos] = Byte(NoiseGateAttackCode(attack));
    gate[GateReleasePos] = Byte(NoiseGateReleaseCode(release));

    // The four gate bytes go out in block order from GateIdx[ch].
    const std::span<const uint8_t, 4> bytes(gate, 4);
    if (SendCurrentUnitCommand(CmdSetNoiseGate, NoiseGateParams(Input(ch), bytes)) != 0)
        return;
    w->Image14[ch].SetTop(KnobTopOf(GateThresholdKnob, threshold));
    w->Image15[ch].SetTop(KnobTopOf(GateAttackKnob, attack));
    w->Image17[ch].SetTop(KnobTopOf(GateReleaseKnob, release));
}
