/*
 * Carries out the pink-noise auto-EQ run inside the Iniciar click. RunPinkNoise reads every band
 * and target box, switches the page to its running layout, selects Combo6 index 1 and sends the
 * start requests. It then loops for Combo4's index plus two passes. Each pass waits for the unit
 * to go idle, starts a measurement, waits again while counting progress, reads and draws the
 * bands, and lets EvaluatePinkError decide between stopping and sending one more correction.
 * Timer1 only raises MeasureTick, WaitUntilIdle spins on DoEvents polling on each tick, and
 * AutoEqStop, set by AskStopRun during those events, ends the waits. Every exit after the page is
 * switched goes through EndPinkRun.
 */
#include "analyser/qt/pink_run.h"

#include "analyser/analyser_levels.h"
#include "analyser/auto_eq_state.h"
#include "analyser/pink_eq.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/band_editor.h"
#include "analyser/qt/live_analyser.h"
#include "analyser/qt/run_requests.h"
#include "analyser/qt/wizard_generator.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "app/flag_bracket.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/frame.h"
#include "link/qt/transaction.h"
#include "ui/services.h"

#include <algorithm>
#include <string>

namespace {

constexpr int DetenerShape = 11;
constexpr int IniciarShape = 8;
constexpr int AtrasShape = 9;

// The analyser page's live controls, hidden while a run measures.
void ShowLiveControls(FrmRTAWizard& w, bool shown)
{
    w.Text1.SetVisible(shown);
    for (auto& [index, option] : w.Option5) option->SetVisible(shown);
    for (auto& [index, option] : w.Option6) option->SetVisible(shown);
    w.Combo12.SetVisible(shown);
    w.ProgressBar3.SetVisible(shown);
}

void EnableSettings(FrmRTAWizard& w, bool enabled)
{
    for (int k = 0; k < 4; ++k) w.Combo5[k].SetEnabled(enabled);
    w.Combo4.SetEnabled(enabled);
    w.Label8.SetEnabled(enabled);
}

void ShowRunningPage(FrmRTAWizard& w)
{
    w.Label3[9].SetVisible(false);
    w.Label5[4].SetVisible(false);
    w.Shape2[IniciarShape].SetVisible(false);
    w.Label6[4].SetVisible(false);
    w.Shape2[AtrasShape].SetVisible(false);
    w.Label2[1].SetVisible(false);
    EnableSettings(w, false);
    w.Shape2[DetenerShape].SetVisible(true);
    w.Shape2[DetenerShape].ZOrder(0);
    w.Label5[6].SetVisible(true);
    w.Label5[6].ZOrder(0);
    ShowLiveControls(w, false);
    w.Label20.SetCaption("");
    w.Label20.SetVisible(true);
    w.Label20.ZOrder(0);
    w.Label20.Refresh();
}

void ShowRestingPage(FrmRTAWizard& w)
{
    EnableSettings(w, true);
    w.Label5[6].SetVisible(false);
    w.Shape2[DetenerShape].SetVisible(false);
    ShowLiveControls(w, true);
    w.Label20.SetVisible(false);
    w.Label3[9].SetVisible(true);
    w.Label5[4].SetVisible(true);
    w.Shape2[IniciarShape].SetVisible(true);
    w.Label6[4].SetVisible(true);
    w.Shape2[AtrasShape].SetVisible(true);
    w.Shape1.SetVisible(true);
    w.Shape6.SetVisible(true);
    w.Label399.SetVisible(true);
    w.Label8.SetVisible(true);
    w.Frame3[4].SetVisible(false);
    w.Frame7[0].SetVisible(false);
    w.Label2[1].SetVisible(false);
    w.ProgressBar2.SetVisible(false);
    SetMousePointer(&w, vbDefault);
    PinkPageOpen = False;
}

// The start requests; false when one failed.
bool SendPinkStart(FrmRTAWizard& w)
{
    if (!SendRunDspStart()) return false;
    // Only the third byte varies, taken from the range's first band through
    // PinkFirstRangeMeasures.
    const CommandParams setup = {0, 0, PinkFirstRangeMeasures(w.Combo5[0].ListIndex()), 5, 0, 4, 0, 2};
    return SendCurrentUnitCommand(CmdSetAnalyserSetup, setup) == 0;
}

// Steps that end every run: the inputs muted, the live poll and preset back, the end requests,
// the page at rest.
void EndPinkRun(FrmRTAWizard& w)
{
    // Clearing AnalyserPollPaused lets TimerReadRTA ticks work again. ShowRestingPage comes last
    // and also resets the pointer and PinkPageOpen.
    AutoEqRunActive = False;
    AnalyserInputsMuted = True;
    SetWizardInputMute(w, AnalyserInputsMuted);
    AnalyserPollPaused = False;
    w.ApplyAnalyserPreset();
    SendRunDspEnd();
    ShowRestingPage(w);
}

void StartTick(FrmRTAWizard& w)
{
    // Disabling first and clearing MeasureTick drops any tick already raised before the new
    // interval starts.
    w.Timer1.SetEnabled(false);
    MeasureTick = False;
    w.Timer1.SetInterval(PinkTickMs);
    w.Timer1.SetEnabled(true);
}

enum class WaitEnd { Idle, Stopped, Failed };

// Polls at every tick until the unit reports idle; `counting` advances the progress bar per poll.
WaitEnd WaitUntilIdle(FrmRTAWizard& w, bool counting)
{
    for (;;) {
        // Lets window events run, including Timer1's tick and the Detener question, while the run
        // stays inside the click.
        DoEvents();
        if (MeasureTick == True) {
            MeasureTick = False;
            if (counting && w.ProgressBar2.Value() < PinkProgressMax) w.ProgressBar2.SetValue(w.ProgressBar2.Value() + 1);
            if (!AnsweredRequest(CmdPollMeasurement, {})) return WaitEnd::Failed;
            if (ReplyBuffer[ReplyMeasurementBusy] == 0) {
                // On idle the timer stops and MeasureTick is raised again to signal the check
                // below, so the loop returns Idle in the same pass.
                w.Timer1.SetEnabled(false);
                MeasureTick = True;
            }
        }
        // The stop check comes first, so a confirmed stop wins even when the unit has just gone
        // idle.
        if (AutoEqStop == True) return WaitEnd::Stopped;
        if (MeasureTick == True) return WaitEnd::Idle;
    }
}

bool ReadPinkBands()
{
    // Levels collect in a local and reach RtaMeasuredDb only when all seven groups answered.
    // RtaRawLevels of groups already read are still updated.
    RunBands level{};
    for (int first = 0; first < 28; first += 4) {
        if (!AnsweredRequest(CmdReadAnalyserBands, {uint8_t(first), 0, 0, 0, 0, 0, 0, 0})) return false;
        for (int k = 0; k < 4; ++k) {
            const float raw = BandRawLevel(ReplyWord(ReplyBuffer, ReplyAnalyserBands + 2 * k), false);
            RtaRawLevels[first + k] = raw;
            level[first + k] = BandLevelDb(raw);
        }
    }
    RtaMeasuredDb = level;
    // Only bands BandFirst..BandLast are copied into RangeLevelDb.
    for (int b = BandFirst; b <= BandLast; ++b) RangeLevelDb[b] = RtaMeasuredDb[b];
    return true;
}

void DrawPinkBars(FrmRTAWizard& w)
{
    const bool x1 = w.Option6[0].Value();
    for (int b = BandLast; b >= BandFirst; --b) {
        PlaceBandBar(w, b, RtaMeasuredDb[b], x1);
        w.Label1[b].Refresh();
        ShowBarScale(w, x1);
    }
}

}  // namespace

void PinkMeasureTick(FrmRTAWizard& w)
{
    // The tick only raises the flag that WaitUntilIdle consumes.
    MeasureTick = True;
    w.Timer1.SetInterval(PinkTickMs);
}

bool MeasurePinkNoise(FrmRTAWizard& w)
{
    w.Timer1.SetEnabled(false);
    w.ProgressBar2.SetValue(0);
    w.ProgressBar2.SetMax(PinkProgressMax);
    StartTick(w);
    // The first wait does not count; it lets any measurement still running finish before a new one
    // starts.
    WaitEnd end = WaitUntilIdle(w, false);
    if (end == WaitEnd::Idle) {
        if (!AnsweredRequest(CmdStartMeasurement, {1, 0, 0, 0, 0, 0, 0, 0})) return false;
        StartTick(w);
        end = WaitUntilIdle(w, true);
    }
    // A stop during either wait skips the read, hides the progress bar and returns true.
    if (end == WaitEnd::Failed) return false;
    if (end == WaitEnd::Idle) {
        w.Timer1.SetEnabled(false);
        if (!ReadPinkBands()) return false;
        DrawPinkBars(w);
    }
    w.ProgressBar2.SetVisible(false);
    return true;
}

void SendPinkCorrection(FrmRTAWizard& w)
{
    for (int b = BandFirst; b <= BandLast; ++b) {
        const double g = PinkSentGain(CorrectionGainDb[b]);
        // With g = +3 this gives 18, and with g = -12 it gives 48 before the cap to
        // 0..EqBandPositions. The box then shows the dB of the capped position, not g.
        const int s = std::clamp<int>(CInt(24 - 2 * g), 0, EqBandPositions);
        w.Text3[b].SetText(DoubleText(EqBandDb(s), DecimalComma == 1));
        w.Slider3[b].SetValue(s);
        SendWizardEqBand(w, b);
    }
}

void AskStopRun(FrmRTAWizard& w)
{
    if (MsgBox("                Esta seguro?", vbYesNo, "Detener") == vbYes) AutoEqStop = True;
    // The pointer is reset whatever the answer.
    SetMousePointer(&w, vbDefault);
}

void RunPinkNoise(FrmRTAWizard& w)
{
    // Every band and target box, as Enter takes it.
    const auto boxes = BandBoxNumbers(w, 0, 55);
    if (!boxes) {
        SetMousePointer(&w, vbDefault);
        return;
    }
    AutoEqRunActive = True;
    ShowRunningPage(w);
    RtaMeasuredDb.fill(-100);
    w.ProgressBar2.SetVisible(true);
    {
        FlagBracket updating(UpdatingControls);
        w.Combo6.SetListIndex(1);
    }
    SendWizardGeneratorType(w);
    if (!SendPinkStart(w)) {
        EndPinkRun(w);
        return;
    }
    // Cleared only after the start requests succeed, so a Yes answered earlier does not end this
    // run.
    AutoEqStop = False;
    for (int b = 0; b < 28; ++b) {
        // Boxes 0..27 give the starting gains and boxes 28..55 the targets.
        CorrectionGainDb[b] = static_cast<float>((*boxes)[b]);
        RunTargetDb[b] = static_cast<float>((*boxes)[28 + b]);
    }
    BandFirst = static_cast<int16_t>(w.Combo5[0].ListIndex());
    BandLast = static_cast<int16_t>(w.Combo5[1].ListIndex());
    NormalisePinkTarget();
    // Pausing makes TimerReadRTATick return at once, so its requests do not interleave with the
    // run's.
    AnalyserPollPaused = True;
    // Inputs are unmuted only if muted, with a pause before the first measurement.
    if (AnalyserInputsMuted == True) {
        AnalyserInputsMuted = False;
        SetWizardInputMute(w, AnalyserInputsMuted);
        Sleep(PinkUnmutePauseMs);
    }
    ClearAnalyserBars(w);
    // Combo4 index 0 means two passes.
    const int cycles = w.Combo4.ListIndex() + 2;
    for (int c = 0; c < cycles; ++c) {
        // The pass caption is updated only for the first 20 passes.
        if (c < 20) w.Label20.SetCaption("Medicion: " + std::to_string(c + 1));
        w.ProgressBar2.SetVisible(true);
        // A failed measurement ends the loop without an evaluation.
        if (!MeasurePinkNoise(w)) break;
        const bool converged = EvaluatePinkError(w.Combo5[2].ListIndex(), c, w.Combo5[3].ListIndex() == 1);
        // A stop or convergence makes this the last pass and skips the correction. Otherwise the
        // correction is computed, shown and sent, and the loop measures again.
        const bool last = AutoEqStop == True || converged;
        if (!last) {
            ApplyPinkCorrection();
            SendPinkCorrection(w);
        }
        AutoEqStop = False;
        if (last) break;
    }
    EndPinkRun(w);
}
