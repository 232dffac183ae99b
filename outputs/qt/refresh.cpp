// The refresh sets the window's blocks one after another, in the order LoadControlsFromImage
// calls them: each sets a block's controls from the image (with UpdatingControls True unless its
// handler is meant to run) and then runs the block's setters, which fill in the texts, knobs,
// records, image bytes and curves with sending suspended. Every image byte is held to the range
// of the control it feeds before the control takes it, so a damaged image or file cannot reach
// past a list or a table; the image itself keeps the bytes it was given, which are the unit's.
#include "outputs/qt/refresh.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/numtext.h"
#include "app/state.h"
#include "graph/qt/plotting.h"
#include "link/qt/channel_names.h"
#include "outputs/qt/channel_tab.h"
#include "outputs/qt/crossover.h"
#include "outputs/qt/limiter.h"
#include "outputs/qt/meter_mode.h"
#include "outputs/qt/links.h"
#include "outputs/qt/view_modes.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "outputs/limiter_codes.h"
#include "setters/channel_level_code.h"
#include "setters/compressor_codes.h"
#include "setters/eq_gain_code.h"
#include "setters/frequency_code.h"
#include "setters/master_level_code.h"
#include "setters/noise_gate_codes.h"
#include "setters/peq_bandwidth_code.h"
#include "setters/sub_harmonic_codes.h"
#include "setters/qt/channel_setters.h"
#include "setters/qt/delay_setters.h"
#include "setters/qt/eq_cursors.h"
#include "setters/qt/feedback_setters.h"
#include "setters/qt/graphic_eq_setters.h"
#include "setters/qt/peq_setters.h"
#include "setters/qt/generator.h"
#include "setters/qt/input_dynamics.h"
#include "link/commands.h"
#include "link/qt/transaction.h"

#include <algorithm>
#include <cstdlib>

namespace {

template <class Change>
void Guarded(Change change)
{
    WithFlag(UpdatingControls, change);
}

// An image byte held to the range 0..high of the control it feeds.
int Held(int value, int high) { return std::clamp(value, 0, high); }
int16_t CheckValue(uint8_t byte) { return byte != 0 ? 1 : 0; }

bool Comma() { return DecimalComma == 1; }

void PlaceKnob(FrmCtrl& w, const KnobFamily& family, int index)
{
    family.knob(w, index).SetTop(KnobTopOf(family, family.slider(w, index).Value()));
}

// What one run of the refresh works on.
struct Run {
    FrmCtrl& w;
    int16_t unit;
    DeviceImage& image;
    DeviceRecord& record;
    ParamBlock& block;
    uint8_t feedbackOn[2];
    uint8_t muteBits;

    uint8_t At(int offset) const { return block[offset]; }
    int FrequencyAt(int offset) const { return ShownFrequency(GetWordBE(block, offset)); }
};

// Both feedback eliminators off while the rest is set; their bytes are kept for
// SetFeedbackEliminators at the end.
void SwitchFeedbackOff(Run& r)
{
    r.feedbackOn[0] = r.At(AfsIdx[0] + AfsOnPos);
    r.feedbackOn[1] = r.At(AfsIdx[1] + AfsOnPos);
    Guarded([&] {
        r.w.Check11[0].SetValue(0);
        r.w.Check11[1].SetValue(0);
    });
    SendFeedbackOn(0);
    SendFeedbackOn(1);
}

// The graphic EQ's bypass switch of each channel.
void SetEqBypass(Run& r)
{
    const uint8_t bits = r.At(EqBypassBitsIdx);
    for (int ch = 0; ch < 8; ++ch) {
        EqBypassed[ChannelUnitIndex(ch, r.unit)] = MaskBit(bits, ch) ? 1 : 0;
        Guarded([&] { r.w.Check14[ch].SetValue(MaskBit(bits, ch) ? 1 : 0); });
    }
    for (int16_t ch = 0; ch < 8; ++ch)
        SendEqBypass(ch);
}

// The 56 graphic EQ bands (28 per input), each with its curve.
void SetGraphicEq(Run& r)
{
    for (int16_t b = 0; b < 56; ++b) {
        Guarded([&] { r.w.Slider3[b].SetValue(EqGainSlider(r.At(GeqIdx[b]))); });
        SendGraphicEqBand(b);
        DrawGraphicEqCurve(b);
    }
}

// The parametric sections: the outputs' bypass bits into the record, then each section's gain,
// frequency, bandwidth and type, with its curve; then every channel's EQ curve.
void SetParametricEq(Run& r)
{
    for (int out = 2; out < 8; ++out)
        for (int i = 0; i < 3; ++i)
            r.record.PeqBypass[3 * (out - 2) + i] = MaskBit(r.At(PeqBypIdx[out]), i) ? 1.0 : 0.0;
    for (int16_t s = 0; s < 18; ++s) {
        const int at = PeqIdx[s];
        const int type = Held(r.At(at + PeqTypePos), 8);
        Guarded([&] {
            r.w.Slider2[s].SetValue(EqGainSlider(r.At(at + PeqGainPos)));
            r.w.Text4[s].SetText(FrequencyText(GetWordBE(r.block, at + PeqFreqPos)));
            r.w.HScroll3[s].SetValue(HeldCode(r.At(at + PeqStepPos), PeqBandwidthMax));
            r.w.Combo4[s].SetListIndex(type);
            PeqTypes[ChannelUnitIndex(s, r.unit)] = static_cast<int16_t>(type);
            PaintPeqBypass(s);
        });
        SendPeqSection(s);
        DrawPeqCurve(s);
    }
    for (int16_t ch = 0; ch < 8; ++ch)
        RefreshEqCurve(ch);
}

// The inputs' noise gates.
void SetNoiseGates(Run& r)
{
    for (int16_t in = 0; in < 2; ++in) {
        const int gate = GateIdx[in];
        Guarded([&] {
            r.w.Check16[in].SetValue(CheckValue(r.At(gate + GateOnPos)));
            r.w.Slider9[in].SetValue(NoiseGateThresholdSlider(r.At(gate + GateThresholdPos)));
            r.w.Slider10[in].SetValue(NoiseGateAttackSlider(r.At(gate + GateAttackPos)));
            r.w.Slider11[in].SetValue(NoiseGateReleaseSlider(r.At(gate + GateReleasePos)));
        });
        SendNoiseGate(in);
    }
}

// Each channel's routing: an input's source, an output's input.
void SetRouting(Run& r)
{
    for (int16_t ch = 0; ch < 8; ++ch) {
        Guarded([&] { r.w.Combo3[ch].SetListIndex(Held(r.At(RouteIdx[ch]), ch < 2 ? 1 : 2)); });
        SendRouting(ch);
    }
}

// The inputs' compressors. The knobs are placed from the sliders inside the guarded span; the
// make-up gain's slider is set open and its knob left to its setter.
void SetCompressors(Run& r)
{
    for (int16_t in = 0; in < 2; ++in) {
        const int comp = CompIdx[in];
        FrmCtrl& w = r.w;
        Guarded([&] {
            w.Check9[in].SetValue(CheckValue(r.At(comp + CompBypassPos)));
            w.Slider400[in].SetValue(CompThresholdSlider(r.At(comp + CompThresholdPos)));
            w.Slider401[in].SetValue(CompRatioSlider(r.At(comp + CompRatioPos)));
            w.Text401[in].SetText(CompRatioText(CompRatioCode(w.Slider401[in].Value())));
            w.Text401[in].Refresh();
            w.Slider402[in].SetValue(CompKneeSlider(r.At(comp + CompKneePos)));
            w.Text402[in].SetText(CompKneeText(CompKneeCode(w.Slider402[in].Value())));
            w.Text402[in].Refresh();
            w.Slider403[in].SetValue(CompAttackSlider(r.At(comp + CompAttackPos)));
            w.Text403[in].SetText(CompAttackText(CompAttackCode(w.Slider403[in].Value()), Comma()));
            w.Text403[in].Refresh();
            w.Slider404[in].SetValue(CompReleaseSlider(r.At(comp + CompReleasePos)));
            w.Text404[in].SetText(CompReleaseText(CompReleaseCode(w.Slider404[in].Value()), Comma()));
            w.Text404[in].Refresh();
            PlaceKnob(w, CompThresholdKnob, in);
            PlaceKnob(w, CompRatioKnob, in);
            PlaceKnob(w, CompKneeKnob, in);
            PlaceKnob(w, CompAttackKnob, in);
            PlaceKnob(w, CompReleaseKnob, in);
        });
        SendCompressorBypass(in);
        SendCompressorThreshold(in);
        SendCompressorRatio(in);
        SendCompressorKnee(in);
        SendCompressorAttack(in);
        SendCompressorRelease(in);
        w.Slider405[in].SetValue(CompGainSlider(r.At(CompGainIdx[in])));
        SendCompressorGain(in);
    }
}

// The master level and each channel's level; their sliders are set open (a slider set by code
// runs nothing).
void SetLevels(Run& r)
{
    r.w.Slider31.SetValue(MasterLevelSlider(r.At(MasterLevelIdx)));
    SendMasterLevel();
    for (int16_t ch = 0; ch < 8; ++ch) {
        r.w.Slider1[ch].SetValue(ChannelLevelSlider(r.At(GainIdx[ch])));
        SendChannelLevel(ch);
    }
}

// Each channel's polarity, into the record and its check box.
void SetPolarity(Run& r)
{
    const uint8_t polarity = r.At(PolarityBitsIdx);
    for (int ch = 0; ch < 8; ++ch) {
        Guarded([&] {
            r.record.PolarityFlag[ch] = MaskBit(polarity, ch) ? 1.0 : 0.0;
            r.w.Check2[ch].SetValue(MaskBit(polarity, ch) ? 1 : 0);
        });
    }
    for (int16_t ch = 0; ch < 8; ++ch)
        SendPhase(ch);
}

// The inputs' sub-harmonic synthesizers: switch, mix and range.
void SetSubHarmonics(Run& r)
{
    for (int16_t in = 0; in < 2; ++in) {
        const int sub = SubIdx[in];
        Guarded([&] {
            r.w.Check15[in].SetValue(CheckValue(r.At(sub + SubBypassPos)));
            r.w.Slider7[in].SetValue(SubMixSlider(r.At(sub + SubMixPos)));
            r.w.UpDown4[in].SetValue(Held(r.At(sub + SubRangePos), 1));
        });
        SendSubHarmonic(in);
        SendSubHarmonicRange(in);
    }
}

// The twelve crossover filters: frequency and slope into the record and the window, with their
// curves.
void SetCrossovers(Run& r)
{
    for (int16_t f = 0; f < 12; ++f) {
        const int at = XoverIdx[f];
        const int hz = r.FrequencyAt(at + XoverFreqPos);
        const int slope = Held(r.At(at + XoverSlopePos), 8);
        r.record.XoverFreqHz[f] = hz;
        r.record.XoverSlope[f] = slope;
        Guarded([&] {
            r.w.Text8[f].SetText(WholeText(hz));
            r.w.Combo2[f].SetListIndex(slope);
        });
        SendCrossoverFilter(f);
        DrawCrossoverCurve(f);
    }
}

// The temperature and its unit. The record takes the image's delay unit before the temperature
// is shown: showing it shows the delays again in the record's unit and writes that unit back into
// the image.
void SetTemperature(Run& r)
{
    r.record.DelayUnit = Held(r.image.SysBlock[SysDelayUnit], 1);
    Guarded([&] {
        r.record.TempUnit = static_cast<int16_t>(Held(r.image.SysBlock[SysTempUnit], 1));
        r.w.OptionTemp[r.record.TempUnit].SetValue(true);
        r.record.Temperature = static_cast<int16_t>(Held(r.image.SysBlock[SysTemperature], 70));
        r.w.HScrollTemp.SetValue(r.record.Temperature);
    });
    SendTemperature();
}

// Each channel's delay; the delay unit's option is set open, so its own handler runs.
void SetDelays(Run& r)
{
    for (int16_t ch = 0; ch < 8; ++ch) {
        const int at = DelayIdx[ch];
        Guarded([&] {
            r.w.UpDown2[ch].SetValue(std::min<int>(GetWordBE(r.block, at), r.w.UpDown2[ch].Max()));
            r.w.UpDown1[ch].SetValue(Held(r.At(at + 2), 48));
        });
        SendDelay(ch);
    }
    r.w.Option1[static_cast<int>(r.record.DelayUnit)].SetValue(true);
}

// The limiters' threshold unit, with the threshold captions of the outputs.
void SetLimiterUnit(Run& r)
{
    Guarded([&] {
        r.record.LimiterUnit = static_cast<int16_t>(Held(r.image.SysBlock[SysLimiterUnit], 1));
        r.w.OptionLim[r.record.LimiterUnit].SetValue(true);
        for (int ch = 2; ch < 8; ++ch)
            r.w.LabelThr[ch].SetCaption(LimiterThresholdCaption(r.record.LimiterUnit != 0));
    });
}

// The outputs' limiters.
void SetLimiters(Run& r)
{
    for (int16_t ch = 2; ch < 8; ++ch) {
        const int at = LimiterIdx[ch];
        FrmCtrl& w = r.w;
        Guarded([&] {
            w.Check9[ch].SetValue(CheckValue(r.At(at + LimiterBypassPos)));
            w.Slider4[ch].SetValue(LimiterThresholdSlider(r.At(at + LimiterThresholdPos)));
            w.Slider5[ch].SetValue(LimiterReleaseSlider(r.At(at + LimiterReleasePos)));
            w.Slider6[ch].SetValue(LimiterAttackSlider(r.At(at + LimiterAttackPos)));
        });
        SendLimiterBypass(ch);
        SendLimiterThreshold(ch);
        SendLimiterRelease(ch);
        SendLimiterAttack(ch);
    }
}

// The signal generator; the window's generator is always the pink-noise generator, whatever
// type the image holds.
void SetGenerator(Run& r)
{
    r.block[GeneratorIdx + GeneratorTypePos] = 1;
    Guarded([&] {
        r.w.Combo6.SetListIndex(r.block[GeneratorIdx + GeneratorTypePos]);
        r.w.Combo9[0].SetListIndex(Held(r.At(GeneratorIdx + GeneratorToneBandPos), 27));
    });
    ApplyPinkNoise();
}

// Each channel's meter mode, into the shared mask and the channel's list.
void SetMeterModes(Run& r)
{
    MeterModeMask[r.unit] = r.At(MeterModeBitsIdx);
    for (int ch = 0; ch < 8; ++ch)
        MeterMode[ChannelUnitIndex(ch, r.unit)] = MaskBit(MeterModeMask[r.unit], ch) ? 1 : 0;
    for (int ch = 0; ch < 8; ++ch)
        Guarded([&] { r.w.Combo1[ch].SetListIndex(MeterMode[ChannelUnitIndex(ch, r.unit)]); });
    for (int16_t ch = 0; ch < 8; ++ch)
        SendMeterMode(ch);
}

// The channel names: any non-zero InputLink byte shares one name for the inputs here; the
// outputs' names come from the image.
void SetChannelNames(Run& r)
{
    const bool linked = r.At(InputLinkIdx) != 0;
    if (linked) {
        ChannelNames[ChannelUnitIndex(0, r.unit)] = "InputA&&B";
    } else {
        ChannelNames[ChannelUnitIndex(0, r.unit)] = "InputA";
        ChannelNames[ChannelUnitIndex(1, r.unit)] = "InputB";
    }
    ShowInputTabs(linked);
    for (int ch = 2; ch < 8; ++ch) {
        std::string name;
        for (int i = 0; i < ChannelNameLength; ++i)
            name += static_cast<char>(r.At(NameIdx[ch] + i));
        ChannelNames[ChannelUnitIndex(ch, r.unit)] = name;
    }
    SendChannelNames();
}

// The graph views: the EQ cursors, the overlays and the view mode of each output page. The
// boxes whose handlers run whatever UpdatingControls holds are set open.
void SetGraphViews(Run& r)
{
    for (int16_t ch = 0; ch < 8; ++ch) {
        r.w.Check3[ch].SetValue(static_cast<int16_t>(Held(r.image.ViewBlock[CursorFlagAt(ch)], 1)));
        ShowEqCursors(ch);
    }
    ControlArray<CheckBox>* overlays[5] = {&r.w.Check4, &r.w.Check5, &r.w.Check6, &r.w.Check7, &r.w.Check8};
    for (int16_t k = 0; k < 5; ++k)
        for (int16_t p = 0; p < 6; ++p) {
            (*overlays[k])[p].SetValue(static_cast<int16_t>(Held(r.image.ViewBlock[OverlayFlagAt(k, p)], 1)));
            SetGraphOverlay(p, k);
        }
    for (int16_t p = 0; p < 6; ++p) {
        const int16_t option = static_cast<int16_t>(3 * p + Held(r.image.ViewBlock[ViewModeAt(p)], 2));
        Guarded([&] {
            r.w.Option2[option].SetValue(true);
            r.w.Option2[option].Refresh();
        });
        SetGraphViewMode(option);
    }
}

// The mutes, from the bytes the image had when the refresh began.
void SetMutes(Run& r)
{
    r.block[MuteBitsIdx] = r.muteBits;
    for (int ch = 0; ch < 8; ++ch)
        r.record.MuteFlag[ch] = MaskBit(r.muteBits, ch) ? 1.0 : 0.0;
    for (int16_t ch = 0; ch < 8; ++ch) {
        Guarded([&] { r.w.Check1[ch].SetValue(static_cast<int16_t>(r.record.MuteFlag[ch])); });
        SendMute(ch);
    }
}

// The feedback eliminators, switched back on or off as the image had them before
// SwitchFeedbackOff.
void SetFeedbackEliminators(Run& r)
{
    for (int in = 0; in < 2; ++in)
        r.block[AfsIdx[in] + AfsOnPos] = r.feedbackOn[in];
    for (int16_t in = 0; in < 2; ++in) {
        const int at = AfsIdx[in];
        Guarded([&] {
            r.w.Check11[in].SetValue(CheckValue(r.At(at + AfsOnPos)));
            r.w.Combo8[in].SetListIndex(Held(r.At(at + AfsFixedNotchesPos), 11));
            r.w.Combo5[in].SetListIndex(Held(r.At(at + AfsTypePos), 3));
            r.w.Check17[in].SetValue(CheckValue(r.At(at + AfsLiveLiftPos)));
            r.w.Combo7[in].SetListIndex(Held(r.At(at + AfsLiftAfterPos), 14));
        });
        SendFixedNotchCount(in);
        SendAfsType(in);
        SendLiveLiftOn(in);
        SendLiftAfterTime(in);
        SendFeedbackOn(in);
    }
}

// The setters write what their controls show back into the image, and a control shows a byte
// beyond its range as the nearest value it can take; with nothing sent, the image would then part
// from the unit. So the image keeps the bytes it was given, but for what the refresh changes on
// purpose: the generator's type (SetGenerator). Mutes and feedback-eliminator switches are back
// at their given bytes already (SetMutes, SetFeedbackEliminators).
void KeepGivenImage(Run& r, const DeviceImage& given)
{
    const uint8_t generatorType = r.At(GeneratorIdx + GeneratorTypePos);
    r.image = given;
    r.block[GeneratorIdx + GeneratorTypePos] = generatorType;
}

// The input link, then the output links, each sent to the unit and shown; false when a link
// request failed (the refresh ends there).
bool SetLinks(Run& r)
{
    const uint8_t inputLink = r.At(InputLinkIdx);
    InputLinked[r.unit] = inputLink;
    if (SendCurrentUnitCommand(CmdSetInputLink, InputLinkParams(inputLink)) != 0)
        return false;
    ShowInputLinkItem(inputLink == 1);
    ShowInputTabs(inputLink == 1);

    const uint8_t outputLinks = r.At(OutputLinkBitsIdx);
    if (SendCurrentUnitCommand(CmdSetOutputLinks, OutputLinksParams(outputLinks)) != 0)
        return false;
    for (int16_t pair = 0; pair < 3; ++pair) {
        OutputLinked[pair] = MaskBit(outputLinks, pair) ? 1 : 0;
        ShowOutputLinkItem(pair);
    }
    OutputLinked[3] = MaskBit(outputLinks, OutputLinkLimitersBit) ? 1 : 0;
    PaintLinkAllLimiters();
    return true;
}

} // namespace

void LoadControlsFromImage()
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    FlagBracket paused(PollPaused);
    const int16_t unit = CurrentDevice();
    Run r{*window, unit, DeviceImages[unit], DeviceRecords[unit], DeviceImages[unit].ParamBlock, {0, 0}, 0};
    const DeviceImage given = r.image;

    SwitchFeedbackOff(r);
    r.muteBits = r.At(MuteBitsIdx);
    SetEqBypass(r);
    SetGraphicEq(r);
    SetParametricEq(r);
    SetNoiseGates(r);
    SetRouting(r);
    SetCompressors(r);
    SetLevels(r);
    SetPolarity(r);
    SetSubHarmonics(r);
    SetCrossovers(r);
    SetTemperature(r);
    SetDelays(r);
    SetLimiterUnit(r);
    SetLimiters(r);
    SetGenerator(r);
    SetMeterModes(r);
    SetChannelNames(r);
    SetGraphViews(r);
    SetMutes(r);
    SetFeedbackEliminators(r);
    KeepGivenImage(r, given);
    if (!SetLinks(r))
        return;
    if (r.At(InputLinkIdx) == 1 && CurrentTab == 1)
        SelectChannelTab(0);

    NoPlot = 0;
    for (int16_t ch = 0; ch < 8; ++ch)
        DrawChannelResponse(ch);
}

void RefreshWindowQuietly()
{
    NoPlot = 1;
    FlagBracket suspended(SuspendSend);
    LoadControlsFromImage();
}
