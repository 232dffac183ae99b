// For now the refresh sets the controls, records and captions itself and shows the values in
// the knobs and entry boxes; the parameter setters, which will take over those displays, do not
// run here yet.
#include "outputs/qt/refresh.h"

#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/numtext.h"
#include "app/state.h"
#include "app/tables.h"
#include "graph/qt/plotting.h"
#include "link/commands.h"
#include "link/qt/channel_names.h"
#include "link/qt/transaction.h"
#include "outputs/qt/channel_tab.h"
#include "outputs/qt/view_modes.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_families.h"
#include "setters/channel_level_code.h"
#include "setters/eq_gain_code.h"
#include "setters/frequency_code.h"
#include "setters/master_level_code.h"
#include "setters/peq_bandwidth_code.h"
#include "setters/qt/eq_cursors.h"

#include <algorithm>
#include <cmath>

namespace {

template <class Change>
void Guarded(Change change)
{
    WithFlag(UpdatingControls, change);
}

// An image byte held to the range of the control it feeds.
int Held(int value, int high) { return std::clamp(value, 0, high); }

bool Comma() { return DecimalComma == 1; }

std::string Number(double value) { return DoubleText(value, Comma()); }

uint8_t Byte(const ParamBlock& block, int at) { return block[at]; }

// The input names and tabs, plain or linked.
void ShowInputNames(FrmCtrl& w, int16_t unit, bool linked)
{
    if (linked) {
        ChannelNames[ChannelUnitIndex(0, unit)] = "InputA&&B";
        w.Label8[0].SetCaption("InputA&&B");
        w.Label8[1].SetVisible(false);
        w.Image26[1].SetEnabled(false);
    } else {
        ChannelNames[ChannelUnitIndex(0, unit)] = "InputA";
        ChannelNames[ChannelUnitIndex(1, unit)] = "InputB";
        w.Label8[0].SetCaption("InputA");
        w.Label8[1].SetCaption("InputB");
        w.Label8[1].SetVisible(true);
        w.Image26[1].SetEnabled(true);
    }
}

void SetEqualisers(FrmCtrl& w, DeviceRecord& record, const ParamBlock& block, int16_t unit)
{
    const uint8_t bypassBits = Byte(block, EqBypassBitsIdx);
    for (int ch = 0; ch < 8; ++ch) {
        EqBypassed[ChannelUnitIndex(ch, unit)] = MaskBit(bypassBits, ch) ? 1 : 0;
        Guarded([&] { w.Check14[ch].SetValue(MaskBit(bypassBits, ch) ? 1 : 0); });
    }
    for (int b = 0; b < 56; ++b)
        Guarded([&] { w.Slider3[b].SetValue(EqGainSlider(Byte(block, GeqIdx[b]))); });
    for (int out = 2; out < 8; ++out)
        for (int i = 0; i < 3; ++i)
            record.PeqBypass[3 * (out - 2) + i] = MaskBit(Byte(block, PeqBypIdx[out]), i) ? 1.0 : 0.0;
    for (int s = 0; s < 18; ++s) {
        const int at = PeqIdx[s];
        const int type = Held(Byte(block, at + PeqTypePos), 8);
        Guarded([&] {
            w.Slider2[s].SetValue(EqGainSlider(Byte(block, at + PeqGainPos)));
            w.Text4[s].SetText(FrequencyText(GetWordBE(block, at + PeqFreqPos)));
            w.HScroll3[s].SetValue(HeldCode(Byte(block, at + PeqStepPos), PeqBandwidthMax));
            w.Combo4[s].SetListIndex(type);
            PeqTypes[ChannelUnitIndex(s, unit)] = static_cast<int16_t>(type);
        });
    }
}

void SetInputs(FrmCtrl& w, const ParamBlock& block)
{
    for (int in = 0; in < 2; ++in) {
        const int gate = GateIdx[in];
        Guarded([&] {
            w.Check16[in].SetValue(Byte(block, gate + GateOnPos) ? 1 : 0);
            w.Slider9[in].SetValue(6 - Held(Byte(block, gate + GateThresholdPos), 6));
            w.Slider10[in].SetValue(21 - Held(Byte(block, gate + GateAttackPos), 21));
            w.Slider11[in].SetValue(19 - Held(Byte(block, gate + GateReleasePos), 19));
        });
    }
    for (int ch = 0; ch < 8; ++ch)
        Guarded([&] { w.Combo3[ch].SetListIndex(Held(Byte(block, RouteIdx[ch]), ch < 2 ? 1 : 2)); });
    for (int in = 0; in < 2; ++in) {
        const int comp = CompIdx[in];
        Guarded([&] {
            w.Check9[in].SetValue(Byte(block, comp + CompBypassPos) ? 1 : 0);
            w.Slider400[in].SetValue(200 - Held(Byte(block, comp + CompThresholdPos), 200));
            w.Slider401[in].SetValue(13 - Held(Byte(block, comp + CompRatioPos), 13));
            w.Text401[in].SetText(RatioText[13 - w.Slider401[in].Value()]);
            w.Slider402[in].SetValue(100 - Held(Byte(block, comp + CompKneePos), 100));
            w.Text402[in].SetText(WholeText(100 - w.Slider402[in].Value()));
            w.Slider403[in].SetValue(39 - Held(Byte(block, comp + CompAttackPos), 39));
            w.Text403[in].SetText(Number(CompAttackList[39 - w.Slider403[in].Value()]));
            w.Slider404[in].SetValue(74 - Held(Byte(block, comp + CompReleasePos), 74));
            w.Text404[in].SetText(Number(CompReleaseList[74 - w.Slider404[in].Value()]));
        });
        w.Slider405[in].SetValue(40 - Held(Byte(block, CompGainIdx[in]), 40));
    }
    w.Slider31.SetValue(MasterLevelSlider(Byte(block, MasterLevelIdx)));
    for (int ch = 0; ch < 8; ++ch)
        w.Slider1[ch].SetValue(ChannelLevelSlider(Byte(block, GainIdx[ch])));
}

void SetChannels(FrmCtrl& w, DeviceRecord& record, const DeviceImage& image)
{
    const ParamBlock& block = image.ParamBlock;
    const uint8_t polarity = Byte(block, PolarityBitsIdx);
    for (int ch = 0; ch < 8; ++ch) {
        record.PolarityFlag[ch] = MaskBit(polarity, ch) ? 1.0 : 0.0;
        Guarded([&] { w.Check2[ch].SetValue(MaskBit(polarity, ch) ? 1 : 0); });
    }
    for (int in = 0; in < 2; ++in) {
        const int sub = SubIdx[in];
        Guarded([&] {
            w.Check15[in].SetValue(Byte(block, sub + SubBypassPos) != 0 ? 1 : 0);
            w.Slider7[in].SetValue(100 - Held(Byte(block, sub + SubMixPos), 100));
            w.UpDown4[in].SetValue(Held(Byte(block, sub + SubRangePos), 1));
        });
    }
    for (int f = 0; f < 12; ++f) {
        const int at = XoverIdx[f];
        record.XoverFreqHz[f] = GetWordBE(block, at + XoverFreqPos);
        record.XoverSlope[f] = Byte(block, at + XoverSlopePos);
        Guarded([&] {
            w.Text8[f].SetText(FrequencyText(GetWordBE(block, at + XoverFreqPos)));
            w.Combo2[f].SetListIndex(Held(Byte(block, at + XoverSlopePos), 8));
        });
    }
    record.TempUnit = Held(image.SysBlock[SysTempUnit], 1);
    record.Temperature = static_cast<int16_t>(Held(image.SysBlock[SysTemperature], 70));
    Guarded([&] {
        w.OptionTemp[record.TempUnit].SetValue(true);
        w.HScrollTemp.SetValue(record.Temperature);
    });
    record.DelayUnit = Held(image.SysBlock[SysDelayUnit], 1);
    for (int ch = 0; ch < 8; ++ch) {
        const int at = DelayIdx[ch];
        Guarded([&] {
            w.UpDown2[ch].SetValue(std::min<int>(GetWordBE(block, at), w.UpDown2[ch].Max()));
            w.UpDown1[ch].SetValue(Held(Byte(block, at + 2), 48));
        });
    }
    w.Option1[static_cast<int>(record.DelayUnit)].SetValue(true);
    record.LimiterUnit = static_cast<int16_t>(Held(image.SysBlock[SysLimiterUnit], 1));
    Guarded([&] {
        w.OptionLim[record.LimiterUnit].SetValue(true);
        for (int ch = 2; ch < 8; ++ch)
            w.LabelThr[ch].SetCaption(record.LimiterUnit != 0 ? "Threshold [ V ]" : "Threshold [dBu]");
    });
    for (int ch = 2; ch < 8; ++ch) {
        const int at = LimiterIdx[ch];
        Guarded([&] {
            w.Check9[ch].SetValue(Byte(block, at + LimiterBypassPos) != 0 ? 1 : 0);
            w.Slider4[ch].SetValue(200 - Held(Byte(block, at + LimiterThresholdPos), 200));
            w.Slider5[ch].SetValue(225 - Held(Byte(block, at + LimiterReleasePos), 225));
            w.Slider6[ch].SetValue(99 - Held(Byte(block, at + LimiterAttackPos), 99));
        });
    }
}

void SetGeneratorAndMeters(FrmCtrl& w, ParamBlock& block, int16_t unit)
{
    block[GeneratorIdx + GeneratorTypePos] = 1;
    Guarded([&] {
        w.Combo6.SetListIndex(block[GeneratorIdx + GeneratorTypePos]);
        w.Combo9[0].SetListIndex(Held(block[GeneratorIdx + GeneratorToneBandPos], 27));
    });
    const uint8_t meterBits = block[MeterModeBitsIdx];
    for (int ch = 0; ch < 8; ++ch)
        MeterMode[ChannelUnitIndex(ch, unit)] = MaskBit(meterBits, ch) ? 1 : 0;
    for (int ch = 0; ch < 8; ++ch)
        Guarded([&] { w.Combo1[ch].SetListIndex(MeterMode[ChannelUnitIndex(ch, unit)]); });
}

void SetNamesAndViews(FrmCtrl& w, const DeviceImage& image, int16_t unit)
{
    ShowInputNames(w, unit, image.ParamBlock[InputLinkIdx] != 0);
    for (int ch = 2; ch < 8; ++ch) {
        std::string name;
        for (int i = 0; i < ChannelNameLength; ++i)
            name += static_cast<char>(image.ParamBlock[NameIdx[ch] + i]);
        ChannelNames[ChannelUnitIndex(ch, unit)] = name;
    }
    SendChannelNames();
    for (int16_t ch = 0; ch < 8; ++ch) {
        w.Check3[ch].SetValue(static_cast<int16_t>(Held(image.ViewBlock[CursorFlagAt(ch)], 1)));
        ShowEqCursors(ch);
    }
    ControlArray<CheckBox>* overlays[5] = {&w.Check4, &w.Check5, &w.Check6, &w.Check7, &w.Check8};
    for (int16_t k = 0; k < 5; ++k)
        for (int16_t p = 0; p < 6; ++p) {
            (*overlays[k])[p].SetValue(static_cast<int16_t>(Held(image.ViewBlock[OverlayFlagAt(k, p)], 1)));
            SetGraphOverlay(p, k);
        }
    for (int16_t p = 0; p < 6; ++p) {
        const int16_t option = static_cast<int16_t>(3 * p + Held(image.ViewBlock[ViewModeAt(p)], 2));
        Guarded([&] {
            w.Option2[option].SetValue(true);
            w.Option2[option].Refresh();
        });
        SetGraphViewMode(option);
    }
}

void SetMutesAndFeedback(FrmCtrl& w, DeviceRecord& record, ParamBlock& block, uint8_t muteBits,
                         const uint8_t feedbackOn[2])
{
    block[MuteBitsIdx] = muteBits;
    for (int ch = 0; ch < 8; ++ch) {
        record.MuteFlag[ch] = MaskBit(muteBits, ch) ? 1.0 : 0.0;
        Guarded([&] { w.Check1[ch].SetValue(static_cast<int16_t>(record.MuteFlag[ch])); });
    }
    for (int in = 0; in < 2; ++in) {
        const int at = AfsIdx[in];
        block[at + AfsOnPos] = feedbackOn[in];
        Guarded([&] {
            w.Check11[in].SetValue(block[at + AfsOnPos] ? 1 : 0);
            w.Combo8[in].SetListIndex(Held(block[at + AfsFixedNotchesPos], 11));
            w.Combo5[in].SetListIndex(Held(block[at + AfsTypePos], 3));
            w.Check17[in].SetValue(block[at + AfsLiveLiftPos] ? 1 : 0);
            w.Combo7[in].SetListIndex(Held(block[at + AfsLiftAfterPos], 14));
        });
    }
}

// The links; false when a link request failed (the refresh then ends there).
bool SetLinks(FrmCtrl& w, const ParamBlock& block, int16_t unit)
{
    const uint8_t inputLink = block[InputLinkIdx];
    InputLinked[unit] = inputLink;
    if (SendCurrentUnitCommand(CmdSetInputLink, InputLinkParams(inputLink)) != 0)
        return false;
    w.Label20[4].SetForeColor(inputLink == 1 ? 0x00FF00 : vbButtonFace);
    w.Label20[4].SetCaption(inputLink == 1 ? "Input Linked" : "Input Link");
    ShowInputNames(w, unit, inputLink == 1);

    const uint8_t outputLinks = block[OutputLinkBitsIdx];
    if (SendCurrentUnitCommand(CmdSetOutputLinks, OutputLinksParams(outputLinks)) != 0)
        return false;
    for (int pair = 0; pair < 3; ++pair) {
        OutputLinked[pair] = MaskBit(outputLinks, pair) ? 1 : 0;
        w.Label20[11 + pair].SetForeColor(OutputLinked[pair] == 1 ? 0x00FF00 : vbButtonFace);
        w.Label20[11 + pair].SetCaption(OutputLinked[pair] == 1 ? OutputLinkedText[pair] : OutputLinkText[pair]);
    }
    OutputLinked[3] = MaskBit(outputLinks, OutputLinkLimitersBit) ? 1 : 0;
    if (inputLink == 1 && CurrentTab == 1)
        SelectChannelTab(0);
    return true;
}

// What the parameter setters will show once they run here: the knobs at their slider's step and
// the values in the entry boxes.
void ShowParameterDisplays(FrmCtrl& w, const DeviceRecord& record)
{
    const KnobFamily* families[] = {&GeqBandKnob,    &ChannelLevelKnob, &MasterLevelKnob,   &GateThresholdKnob,
                                    &GateAttackKnob, &GateReleaseKnob,  &PeqGainKnob,       &CompGainKnob,
                                    &CompThresholdKnob, &CompRatioKnob, &CompKneeKnob,      &CompAttackKnob,
                                    &CompReleaseKnob, &SubMixKnob,      &GeneratorLevelKnob, &LimiterThresholdKnob,
                                    &LimiterReleaseKnob, &LimiterAttackKnob};
    const std::pair<int, int> ranges[] = {{0, 55}, {0, 7}, {0, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 17}, {0, 1}, {0, 1},
                                          {0, 1},  {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {2, 7}, {2, 7}, {2, 7}};
    for (size_t f = 0; f < std::size(families); ++f)
        for (int i = ranges[f].first; i <= ranges[f].second; ++i)
            families[f]->knob(w, i).SetTop(KnobTopOf(*families[f], families[f]->slider(w, i).Value()));

    for (int b = 0; b < 56; ++b)
        w.Text3[b].SetText(EqGainText(EqGainCode(w.Slider3[b].Value()), Comma()));
    for (int ch = 0; ch < 8; ++ch)
        w.Text1[ch].SetText(ChannelLevelText(ChannelLevelCode(w.Slider1[ch].Value()), Comma()));
    w.Text31.SetText(MasterLevelText(MasterLevelCode(w.Slider31.Value())));
    w.Text12.SetText(WholeText(52 - w.Slider8.Value() - 46));
    for (int in = 0; in < 2; ++in) {
        w.Text13[in].SetText(WholeText(-60 - 5 * w.Slider9[in].Value()));
        w.Text14[in].SetText(GateAttackText[21 - w.Slider10[in].Value()]);
        w.Text15[in].SetText(GateReleaseText[19 - w.Slider11[in].Value()]);
        w.Text405[in].SetText(Number((40 - w.Slider405[in].Value()) / 2.0));
        w.Text400[in].SetText(Number((200 - w.Slider400[in].Value()) / 5.0 - 24));
        w.Text6[in].SetText(WholeText(100 - w.Slider7[in].Value()));
        w.Text7[in].SetText(w.UpDown4[in].Value() == 0 ? "24-36" : "36-56");
    }
    for (int s = 0; s < 18; ++s) {
        w.Text16[s].SetText(EqGainText(EqGainCode(w.Slider2[s].Value()), Comma()));
        w.Text5[s].SetText(PeqBandwidthText(w.HScroll3[s].Value(), Comma()));
        w.Text50[s].SetText(PeqQText(PeqBandwidthOctaves(w.HScroll3[s].Value()), Comma()));
        WithFlag(ScrollSync, [&] {
            w.HScroll2[s].SetValue(ShownFrequency(std::atoi(w.Text4[s].Text().c_str())));
            w.HScroll4[s].SetValue(w.HScroll3[s].Value());
        });
    }
    for (int f = 0; f < 12; ++f)
        WithFlag(ScrollSync, [&] { w.HScroll1[f].SetValue(std::clamp(std::atoi(w.Text8[f].Text().c_str()), 20, 20000)); });
    for (int ch = 2; ch < 8; ++ch) {
        const int threshold = 200 - w.Slider4[ch].Value();
        w.Text9[ch].SetText(record.LimiterUnit != 0 ? ThresholdVoltText[threshold] : Number(threshold / 5.0 - 24));
        const int release = 225 - w.Slider5[ch].Value();
        w.Text10[ch].SetText(release == 225 ? "5" : Number(0.02 * (release + 1)));
        w.Text11[ch].SetText(WholeText(99 - w.Slider6[ch].Value() + 1));
    }
    const int celsius = record.Temperature - 20;
    w.LabelTemp.SetCaption(record.TempUnit == 0 ? WholeText(celsius) + " \xB0" "C"
                                                : std::string(TempFahrenheitText[record.Temperature]) + " \xB0" "F");
}

} // namespace

void LoadControlsFromImage()
{
    FlagBracket paused(PollPaused);
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    FrmCtrl& w = *window;
    const int16_t unit = CurrentDevice();
    DeviceImage& image = DeviceImages[unit];
    DeviceRecord& record = DeviceRecords[unit];
    ParamBlock& block = image.ParamBlock;

    const uint8_t feedbackOn[2] = {block[AfsIdx[0] + AfsOnPos], block[AfsIdx[1] + AfsOnPos]};
    Guarded([&] {
        w.Check11[0].SetValue(0);
        w.Check11[1].SetValue(0);
    });
    const uint8_t muteBits = block[MuteBitsIdx];

    SetEqualisers(w, record, block, unit);
    SetInputs(w, block);
    SetChannels(w, record, image);
    SetGeneratorAndMeters(w, block, unit);
    SetNamesAndViews(w, image, unit);
    SetMutesAndFeedback(w, record, block, muteBits, feedbackOn);
    if (!SetLinks(w, block, unit))
        return;
    ShowParameterDisplays(w, record);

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
