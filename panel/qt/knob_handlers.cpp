/*
 * Builds one KnobBehaviour per knob family of the control window and hands each to WireKnob once
 * for every index of that family. A behaviour pairs the family's pictures with a function that
 * turns a slider step into the box text, an Enter rule and a chain of send, draw and mirror calls
 * run after a change. WireKnobControls is the entry point; it also hooks the two "Noise Gate ON"
 * switches, whose handler reads the shared UpdatingControls flag and sets it around its own change
 * to the partner switch.
 */
#include "panel/qt/knob_handlers.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "outputs/link_partners.h"
#include "outputs/qt/mirrors.h"
#include "outputs/snapping.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_controls.h"
#include "setters/channel_level_code.h"
#include "setters/compressor_codes.h"
#include "setters/eq_gain_code.h"
#include "setters/master_level_code.h"
#include "setters/noise_gate_codes.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "setters/qt/input_dynamics.h"
#include "setters/qt/peq_setters.h"

namespace {

// Each Shown function maps a slider step to the device code and then to the text of that code; the
// bool picks the decimal comma, and MasterShown and the gate, ratio and knee texts ignore it.
std::string EqGainShown(int32_t step, bool comma) { return EqGainText(EqGainCode(step), comma); }
std::string LevelShown(int32_t step, bool comma) { return ChannelLevelText(ChannelLevelCode(step), comma); }
std::string MasterShown(int32_t step, bool) { return MasterLevelText(MasterLevelCode(step)); }

// Adapts SendMasterLevel, which takes no index, to the chain's int16_t signature; the index is
// dropped because there is a single master control.
void MasterLevel(int16_t) { SendMasterLevel(); }

// Shared by the graphic EQ bands and the PEQ gains. On Enter the number is clamped to -12..12 and
// snapped, and the slider gets offset + slope x value = 24 - 2 x dB: +12 gives step 0 (the top), 0
// gives 24 and -12 gives 48, the family's last step.
constexpr KnobEntryRule EqGainEntry{KnobEnter::ClampSnap, -12, 12, SnapEqGain, nullptr, nullptr, 24, -2};

const KnobBehaviour GeqBandControl{&GeqBandKnob, EqGainShown, 24, EqGainEntry,
                            {SendGraphicEqBand, DrawGraphicEqCurve, MirrorGraphicEqBand}};
// Slider step = 60 - 10 x dB, so +6 dB is step 0 and -12 dB is step 180, the end of the family's
// range.
const KnobBehaviour ChannelLevelControl{&ChannelLevelKnob, LevelShown, 60,
                                 {KnobEnter::ClampSnap, -12, 6, SnapChannelLevel, nullptr, nullptr, 60, -10},
                                 {SendChannelLevel, DrawChannelResponse, MirrorChannelLevel}};
// Slider step = -dB, so 0 dB is step 0 and -90 dB is step 90.
const KnobBehaviour MasterLevelControl{&MasterLevelKnob, MasterShown, 0,
                                       {KnobEnter::ClampSnap, -90, 0, SnapMasterLevel, nullptr, nullptr, 0, -1},
                                       {MasterLevel, nullptr, nullptr}};
const KnobBehaviour PeqGainControl{&PeqGainKnob, EqGainShown, 24, EqGainEntry,
                            {SendPeqSection, DrawPeqCurve, MirrorPeqSection}};

std::string GateThresholdShown(int32_t step, bool) { return NoiseGateThresholdText(NoiseGateThresholdCode(step)); }
std::string GateAttackShown(int32_t step, bool) { return NoiseGateAttackText(NoiseGateAttackCode(step)); }
std::string GateReleaseShown(int32_t step, bool) { return NoiseGateReleaseText(NoiseGateReleaseCode(step)); }
std::string CompGainShown(int32_t step, bool comma) { return CompGainText(CompGainCode(step), comma); }
std::string CompThresholdShown(int32_t step, bool comma) { return CompThresholdText(CompThresholdCode(step), comma); }
std::string CompRatioShown(int32_t step, bool) { return CompRatioText(CompRatioCode(step)); }
std::string CompKneeShown(int32_t step, bool) { return CompKneeText(CompKneeCode(step)); }
std::string CompAttackShown(int32_t step, bool comma) { return CompAttackText(CompAttackCode(step), comma); }
std::string CompReleaseShown(int32_t step, bool comma) { return CompReleaseText(CompReleaseCode(step), comma); }

// The gate knobs have no draw step, so the middle slot is empty; all three gate knobs share this
// chain.
constexpr KnobChain GateChain{SendNoiseGate, nullptr, MirrorNoiseGate};
// Step = -12 - 0.2 x dB, so -60 lands on step 0 and -90 on step 6.
const KnobBehaviour GateThresholdControl{&GateThresholdKnob, GateThresholdShown, -1,
                                  {KnobEnter::ClampSnap, -90, -60, SnapGateThreshold, nullptr, nullptr, -12, -0.2},
                                  GateChain};
// Index entries leave low, high and snap empty; the typed text goes through GateAttackToIndex
// instead of being clamped.
const KnobBehaviour GateAttackControl{&GateAttackKnob, GateAttackShown, -1,
                               {KnobEnter::Index, 0, 0, nullptr, GateAttackToIndex, nullptr, 21, -1}, GateChain};
const KnobBehaviour GateReleaseControl{&GateReleaseKnob, GateReleaseShown, -1,
                                {KnobEnter::Index, 0, 0, nullptr, GateReleaseToIndex, nullptr, 19, -1}, GateChain};

const KnobBehaviour CompGainControl{&CompGainKnob, CompGainShown, -1,
                             {KnobEnter::ClampSnap, 0, 40, SnapCompressorGain, nullptr, nullptr, 40, -2},
                             {SendCompressorGain, nullptr, MirrorCompressorGain}};
// Step = 80 - 5 x dBu: +16 is step 0 and -24 is step 200.
const KnobBehaviour CompThresholdControl{&CompThresholdKnob, CompThresholdShown, -1,
                                  {KnobEnter::ClampSnap, -24, 16, SnapThresholdDbu, nullptr, nullptr, 80, -5},
                                  {SendCompressorThreshold, nullptr, MirrorCompressorThreshold}};
const KnobBehaviour CompRatioControl{&CompRatioKnob, CompRatioShown, -1,
                              {KnobEnter::Ratio, 0, 0, nullptr, RatioToIndex, nullptr, 13, -1},
                              {SendCompressorRatio, nullptr, MirrorCompressorRatio}};
const KnobBehaviour CompKneeControl{&CompKneeKnob, CompKneeShown, -1,
                             {KnobEnter::ClampRound, 0, 100, nullptr, nullptr, nullptr, 100, -1},
                             {SendCompressorKnee, nullptr, MirrorCompressorKnee}};
// IndexShown rules also carry the text function, here CompAttackText, next to the index lookup.
const KnobBehaviour CompAttackControl{&CompAttackKnob, CompAttackShown, -1,
                               {KnobEnter::IndexShown, 0, 0, nullptr, CompressorAttackToIndex, CompAttackText, 39, -1},
                               {SendCompressorAttack, nullptr, MirrorCompressorAttack}};
const KnobBehaviour CompReleaseControl{&CompReleaseKnob, CompReleaseShown, -1,
                                {KnobEnter::IndexShown, 0, 0, nullptr, CompressorReleaseToIndex, CompReleaseText, 74, -1},
                                {SendCompressorRelease, nullptr, MirrorCompressorRelease}};

// "Noise Gate ON": the gate of this input, then its state copied to the other input of the
// window that raised the click while the inputs are linked.
void GateSwitchClick(FrmCtrl& window, int16_t in)
{
    // Returns while the window is being filled by code, so only a click from the user is sent; the
    // partner switch changed below hits this guard too.
    if (UpdatingControls == True)
        return;
    SendNoiseGate(in);
    if (!InputsLinked(CurrentDevice()))
        return;
    // 1 - in swaps the inputs: 0 gives 1 and 1 gives 0.
    const auto other = static_cast<int16_t>(1 - in);
    // The partner switch is set under UpdatingControls so its own click handler returns at once;
    // the send for it is made explicitly on the next line.
    WithFlag(UpdatingControls, [&] { window.Check16[other].SetValue(window.Check16[in].Value()); });
    SendNoiseGate(other);
}

// Both bounds are inclusive, so (0, 0) wires exactly one control.
void WireEach(FrmCtrl& window, const KnobBehaviour& behaviour, int first, int last)
{
    for (int index = first; index <= last; ++index)
        WireKnob(window, behaviour, index);
}

} // namespace

void WireKnobControls(FrmCtrl& window)
{
    WireEach(window, GeqBandControl, 0, 55);
    WireEach(window, ChannelLevelControl, 0, 7);
    WireEach(window, MasterLevelControl, 0, 0);
    WireEach(window, PeqGainControl, 0, 17);
    // Each gate and compressor knob exists once per input, indexes 0 and 1.
    for (const KnobBehaviour* b : {&GateThresholdControl, &GateAttackControl, &GateReleaseControl, &CompGainControl,
                                   &CompThresholdControl, &CompRatioControl, &CompKneeControl, &CompAttackControl,
                                   &CompReleaseControl})
        WireEach(window, *b, 0, 1);
    // The handlers capture the window by reference, so it must outlive its switches.
    for (int16_t in = 0; in < 2; ++in)
        window.Check16[in].onClick = [&window, in] { GateSwitchClick(window, in); };
}
