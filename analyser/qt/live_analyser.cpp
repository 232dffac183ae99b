/*
 * Runs the unit's analyser mode for the window. EnterAnalyserMode copies the current device's
 * parameter block into ImageBuffer, fills the band and generator controls from that copy, sends
 * setup and mode-on, then starts TimerReadRTA. Each tick reads the microphone level, starts a
 * measurement when none is pending, and polls it. Once the unit reports not busy, the tick reads
 * the band levels in groups of four and draws them as bars over the target markers.
 * LiveMeasurePending carries a measurement across ticks, and AnalyserPollPaused makes ticks do
 * nothing.
 */
#include "analyser/qt/live_analyser.h"

#include "analyser/analyser_levels.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/band_editor.h"
#include "analyser/qt/wizard_generator.h"
#include "analyser/qt/wizard_result.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/frame.h"
#include "link/qt/transaction.h"
#include "ui/color.h"

namespace {

constexpr CommandParams ModeOn = {1, 0, 0, 0, 0, 0, 0, 1};
constexpr CommandParams ModeOffLeaving = {0, 0, 0, 0, 0, 0, 0, 1};

bool GraphX1(FrmRTAWizard& w) { return w.Option6[0].Value(); }

// A read that got its reply: sent, answered, and not a failure.
bool Read(uint8_t command, const CommandParams& params)
{
    // A zero send result alone is not enough; LastRequestAnswered must also report a reply before
    // ReplyBuffer is read.
    return SendCurrentUnitCommand(command, params) == 0 && LastRequestAnswered();
}

}  // namespace

void PlaceBandBar(FrmRTAWizard& w, int b, float levelDb, bool x1)
{
    // RtaBarScale is set as a side effect, so the target marker placements that read it use the
    // same range.
    RtaBarScale = BarScale(x1);
    w.Frame12[b].SetTop(BarTop(levelDb, x1));
    w.Frame12[b].ZOrder(0);
    w.Picture2[b].SetTop(BarTop(TargetCurve[b], x1));
    w.Picture2[b].ZOrder(0);
    w.Label1[b].SetCaption(BandCaption(levelDb, DecimalComma == 1));
}

void ShowBarScale(FrmRTAWizard& w, bool x1)
{
    w.Label17[0].SetCaption(x1 ? "+16dB" : "+8dB");
    w.Label17[4].SetCaption(x1 ? "-42dB" : "-21dB");
    w.Label17[10].SetCaption(x1 ? "+16dB" : "+12dB");
    w.Label17[9].SetCaption(x1 ? "-42dB" : "-12dB");
}

void EnterAnalyserMode(FrmRTAWizard& w)
{
    w.ProgressBar3.SetVisible(false);
    // Only the first WorkingBlockSize bytes form the working copy, and the band and generator
    // controls below read from this copy.
    std::copy_n(DeviceImages[CurrentDevice()].ParamBlock.begin(), WorkingBlockSize, ImageBuffer.ParamBlock.begin());
    LiveMeasurePending = False;
    AnalyserInputsMuted = True;
    SetWizardInputMute(w, AnalyserInputsMuted);
    ClearAnalyserBars(w);
    for (int b = 0; b < AnalyserBandCount; ++b) {
        // Stored codes are inverted positions, as ApplyEqBand writes them: code 0 gives position
        // EqBandPositions. The min caps a larger code so the position never goes below 0.
        const int position = EqBandPositions - std::min<int>(ImageBuffer.ParamBlock[GeqIdx[b]], EqBandPositions);
        w.Slider3[b].SetValue(position);
        w.Text3[b].SetText(DoubleText(EqBandDb(position), DecimalComma == 1));
        w.Image3[b].SetTop(KnobTop(position, BandKnobTopMin, BandKnobTopMax, EqBandPositions));
    }
    {
        FlagBracket updating(UpdatingControls);
        // Indices are capped (type at 1, tone band at 27) so a stored byte past the list end still
        // selects an existing entry.
        w.Combo6.SetListIndex(std::min<int>(ImageBuffer.ParamBlock[GeneratorIdx + GeneratorTypePos], 1));
        w.Combo9.SetListIndex(std::min<int>(ImageBuffer.ParamBlock[GeneratorIdx + GeneratorToneBandPos], 27));
    }
    SendWizardGeneratorType(w);
    // Either failed send stops here, so the target editor is not loaded and the poll never starts.
    if (SendCurrentUnitCommand(CmdSetAnalyserSetup, AnalyserSetupParams(RtaSettings)) != 0) return;
    if (SendCurrentUnitCommand(CmdSetAnalyserMode, ModeOn) != 0) return;
    LoadTargetEdit(w);
    w.TimerReadRTA.SetInterval(LiveFirstTickMs);
    w.TimerReadRTA.SetEnabled(true);
    w.ProgressBar3.SetValue(0);
    w.ProgressBar3.SetMax(LiveProgressMax);
    w.ProgressBar3.SetVisible(true);
}

void LeaveAnalyserMode(FrmRTAWizard& w)
{
    w.TimerReadRTA.SetEnabled(false);
    if (SendCurrentUnitCommand(CmdSetAnalyserMode, ModeOffLeaving) != 0) return;
    ApplyWizardResult(w);
}

void ClearAnalyserBars(FrmRTAWizard& w)
{
    const bool x1 = GraphX1(w);
    RtaBarScale = BarScale(x1);
    for (int b = 0; b < AnalyserBandCount; ++b) {
        RtaLiveDb[b] = -40;
        w.Frame18[b].ZOrder(0);
        w.Frame12[b].ZOrder(0);
        w.Frame12[b].SetTop(ClearedBarTop(x1));
        w.Picture2[b].SetTop(BarTop(TargetCurve[b], x1));
        w.Picture2[b].ZOrder(0);
    }
}

void TimerReadRTATick(FrmRTAWizard& w)
{
    if (AnalyserPollPaused == True) return;
    ReadMicLevel(w);
    // A measurement starts only when none is pending, so one that spans several ticks is polled
    // rather than restarted.
    if (LiveMeasurePending == False) {
        w.ProgressBar3.SetValue(0);
        if (!Read(CmdStartMeasurement, {1, 0, 0, 0, 0, 0, 0, 0})) return;
        LiveMeasurePending = True;
    }
    if (!Read(CmdPollMeasurement, {})) return;
    if (ReplyBuffer[ReplyMeasurementBusy] != 0) {
        // While the unit reports busy, the bar advances one step per tick up to LiveProgressMax.
        if (w.ProgressBar3.Value() < LiveProgressMax) w.ProgressBar3.SetValue(w.ProgressBar3.Value() + 1);
    } else {
        if (ReadAnalyserBands(w) > 0) DrawAnalyserBars(w);
        // The pending flag is cleared even if the band reads failed, so the next tick starts a new
        // measurement.
        LiveMeasurePending = False;
    }
    // The 250 ms first interval drops to 100 ms here; a tick that returns early on an unanswered
    // read keeps the previous interval.
    w.TimerReadRTA.SetInterval(LiveTickMs);
}

void ReadMicLevel(FrmRTAWizard& w)
{
    if (!Read(CmdReadMicLevel, {})) return;
    const double level = MicLevelDb(ReplyWord(ReplyBuffer, ReplyMicLevel));
    w.Text1.SetText(DoubleText(level, DecimalComma == 1));
    // Colour is judged on the number read back from the box, falling back to the computed level if
    // the text does not parse.
    const double shown = NumberOfText(w.Text1.Text(), DecimalComma == 1).value_or(level);
    w.Text1.SetBackColor(shown > MicLevelRedAbove ? RGB(255, 0, 0) : RGB(255, 255, 255));
}

int ReadAnalyserBands(FrmRTAWizard& /*w*/)
{
    int groups = 0;
    // Requests start at bands 0, 4, ... 24, which is seven requests for 28 bands. A failed group
    // returns the count so far.
    for (int first = 0; first < AnalyserBandCount; first += 4, ++groups) {
        if (!Read(CmdReadAnalyserBands, {uint8_t(first), 0, 0, 0, 0, 0, 0, 0})) return groups;
        for (int j = 0; j < 4; ++j) {
            const int b = first + j;
            const float raw = BandRawLevel(ReplyWord(ReplyBuffer, ReplyAnalyserBands + 2 * j),
                                           AnalyserInputsMuted == True);
            RtaRawLevels[b] = raw;
            RtaLiveDb[b] = BandLevelDb(raw);
        }
    }
    return groups;
}

void DrawAnalyserBars(FrmRTAWizard& w)
{
    if (w.Combo6.ListIndex() != 1)
        for (float& level : RtaLiveDb) level -= ToneDrawOffsetDb;
    for (int b = 0; b < AnalyserBandCount; ++b) {
        const bool x1 = GraphX1(w);
        PlaceBandBar(w, b, RtaLiveDb[b], x1);
        ShowBarScale(w, x1);
    }
}
