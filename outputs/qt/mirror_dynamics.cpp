// The mirrors of the input dynamics edits: noise gate, compressor knobs, sub-harmonic mix.
#include "outputs/qt/mirrors.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "outputs/link_partners.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/input_dynamics.h"

#include <initializer_list>

namespace {

using Sliders = ControlArray<Slider> FrmCtrl::*;

// The sliders of input `in` copied, in this order, to the other input, whose setter then runs.
void MirrorInputSliders(int16_t in, std::initializer_list<Sliders> sliders, void (*setter)(int16_t))
{
    FrmCtrl* w = CurrentPanel();
    // Only inputs 0 and 1, and only while the unit's inputs are linked.
    if (w == nullptr || in < 0 || in > 1 || !InputsLinked(CurrentDevice()))
        return;
    // The partner is the other input: 0 gives 1, 1 gives 0.
    const auto other = static_cast<int16_t>(1 - in);
    {
        // Scoped to this block, so the flag is cleared before setter(other) below.
        FlagBracket updating(UpdatingControls);
        // Sliders are copied in list order, each from the edited input's current value.
        for (Sliders slider : sliders)
            (w->*slider)[other].SetValue((w->*slider)[in].Value());
    }
    // One setter call covers every slider copied above.
    setter(other);
}

} // namespace

void MirrorNoiseGate(int16_t in)
{
    // The three gate sliders are copied together, then SendNoiseGate runs once for the partner.
    MirrorInputSliders(in, {&FrmCtrl::Slider9, &FrmCtrl::Slider10, &FrmCtrl::Slider11}, SendNoiseGate);
}
void MirrorCompressorGain(int16_t in) { MirrorInputSliders(in, {&FrmCtrl::Slider405}, SendCompressorGain); }
void MirrorCompressorThreshold(int16_t in) { MirrorInputSliders(in, {&FrmCtrl::Slider400}, SendCompressorThreshold); }
void MirrorCompressorRatio(int16_t in) { MirrorInputSliders(in, {&FrmCtrl::Slider401}, SendCompressorRatio); }
void MirrorCompressorKnee(int16_t in) { MirrorInputSliders(in, {&FrmCtrl::Slider402}, SendCompressorKnee); }
void MirrorCompressorAttack(int16_t in) { MirrorInputSliders(in, {&FrmCtrl::Slider403}, SendCompressorAttack); }
void MirrorCompressorRelease(int16_t in) { MirrorInputSliders(in, {&FrmCtrl::Slider404}, SendCompressorRelease); }
void MirrorSubHarmonic(int16_t in) { MirrorInputSliders(in, {&FrmCtrl::Slider7}, SendSubHarmonic); }
