/*
 * Carries out the tone-sweep run from the window. RunToneMethod checks the range's band boxes,
 * switches the page to its running state, sends the run's DSP start pair and repeats RunToneSweep
 * as often as Combo3 asks. After each finished sweep it corrects the band boxes through
 * WizardStrip. RunToneSweep walks BandLast down to BandFirst and plays three oscillator points per
 * band, each followed by a dwell that Timer2's tick ends through ToneDwellDone and a read by
 * ReadToneBand. Stop is noticed as AutoEqStop only inside the dwell wait, and once the page has
 * changed every exit passes through EndToneRun.
 */
#include "analyser/qt/tone_run.h"

#include "analyser/auto_eq_state.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/band_editor.h"
#include "analyser/qt/box_entry.h"
#include "analyser/qt/live_analyser.h"
#include "analyser/qt/run_requests.h"
#include "analyser/qt/wizard_generator.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "analyser/tone_fit.h"
#include "analyser/tone_level.h"
#include "analyser/tone_sweep.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/frame.h"
#include "ui/color.h"
#include "ui/services.h"

#include <optional>

namespace {

// Indices into Shape2 of the start, back and stop buttons that the two page states show and hide.
constexpr int StartShape = 6;
constexpr int BackShape = 7;
constexpr int StopShape = 10;
constexpr int TopBand = 27;
constexpr int RestingBand = 15;  // 1 kHz

// Check4 is the "Enable" box of the level trim; only the value 1 counts as ticked.
bool TrimEnabled(FrmRTAWizard& w) { return w.Check4.Value() == 1; }

void SetToneBand(FrmRTAWizard& w, int band)
{
    // With UpdatingControls held, Combo9's click handler in WireWizardGenerator returns at once,
    // so moving the combo sends nothing and only the image byte below records the band.
    FlagBracket updating(UpdatingControls);
    w.Combo9.SetListIndex(band);
    ImageBuffer.ParamBlock[GeneratorIdx + GeneratorToneBandPos] = static_cast<uint8_t>(band);
}

// The controls a sweep reads from stay disabled while it runs, and only the stop shape and its
// label are shown, raised with ZOrder(0) above the hidden start and back buttons.
void ShowRunningPage(FrmRTAWizard& w)
{
    for (int i = 0; i < 2; ++i) w.Check2[i].SetEnabled(false);
    for (Control* c : std::initializer_list<Control*>{&w.Check4, &w.Command1, &w.Combo1, &w.Frame8, &w.Combo2, &w.Combo3})
        c->SetEnabled(false);
    for (Control* c : std::initializer_list<Control*>{&w.Label3[8], &w.Label5[3], &w.Shape2[StartShape], &w.Label6[3],
                                                      &w.Shape2[BackShape]})
        c->SetVisible(false);
    w.Shape2[StopShape].SetVisible(true);
    w.Shape2[StopShape].ZOrder(0);
    w.Label5[5].SetVisible(true);
    w.Label5[5].ZOrder(0);
}

// Undoes ShowRunningPage, puts the generator back on the resting band and sends it, and paints all
// 28 band labels in the button colour again, which clears the red marks of rejected bands.
void ShowRestingPage(FrmRTAWizard& w)
{
    w.Label5[5].SetVisible(false);
    w.Shape2[StopShape].SetVisible(false);
    for (Control* c : std::initializer_list<Control*>{&w.Combo2, &w.Combo3, &w.Check4, &w.Command1})
        c->SetEnabled(true);
    SetToneBand(w, RestingBand);
    SendWizardGeneratorFrequency(w);
    SendWizardGeneratorLevel(w);
    AutoEqRunActive = False;
    w.Text1.SetVisible(true);
    for (int i = 0; i < 2; ++i) w.Check2[i].SetEnabled(true);
    for (Control* c : std::initializer_list<Control*>{&w.Label3[8], &w.Label5[3], &w.Shape2[StartShape], &w.Shape1,
                                                      &w.Shape6, &w.Label399, &w.Label8})
        c->SetVisible(true);
    w.Frame3[3].SetVisible(false);
    w.Frame7[0].SetVisible(false);
    for (Control* c : std::initializer_list<Control*>{&w.Label6[3], &w.Shape2[BackShape], &w.Label2[1]})
        c->SetVisible(true);
    w.Combo1.SetEnabled(true);
    w.Frame8.SetEnabled(true);
    for (int b = 0; b < 28; ++b) {
        w.Label1[b].SetBackColor(vbButtonFace);
        w.Label1[b].Refresh();
    }
    SetMousePointer(&w, vbDefault);
}

// The end requests and the page at rest; a failed end request changes neither.
void EndToneRun(FrmRTAWizard& w)
{
    SendRunDspEnd();
    ShowRestingPage(w);
}

// The strip as the range's boxes stood when `gains` was read; each band is read before it is
// written.
ToneBandStrip WizardStrip(FrmRTAWizard& w, const StripBoxes& gains)
{
    // The writer keeps a window pointer and the reader refers to `gains`, so the caller's box
    // snapshot must outlive every use of the strip.
    FrmRTAWizard* p = &w;
    return {[&gains](int band) { return gains[band]; },
            [p](int band, double gainDb) {
                p->Text3[band].SetText(DoubleText(gainDb, DecimalComma == 1));
                // The slider runs opposite to the gain at two steps per dB: +3 dB gives 18 and -6
                // dB gives 36.
                p->Slider3[band].SetValue(CInt(24 - 2 * gainDb));
                SendWizardEqBand(*p, band);
            }};
}

// The run's band range from the two range boxes.
int SweepFirst(FrmRTAWizard& w) { return w.Check2[0].Value() == 1 ? 0 : 2; }
// Both ticked gives bands 0..27, and neither gives 2..24; each box adds the bands at its own end.
int SweepLast(FrmRTAWizard& w) { return w.Check2[1].Value() == 1 ? 27 : 24; }

void ShowBand(FrmRTAWizard& w, int b)
{
    // A bar's top moves up as the measured level rises, and the target marker sits at 16 dB less
    // the curve's value, both scaled by RtaBarScale.
    w.Frame12[b].SetTop(-RtaMeasuredDb[b] * RtaBarScale);
    w.Frame12[b].ZOrder(0);
    w.Frame12[b].Refresh();
    w.Picture2[b].SetTop((16 - TargetCurve[b]) * RtaBarScale);
    w.Picture2[b].ZOrder(0);
    w.Picture2[b].Refresh();
    w.Label1[b].SetCaption(ToneBandCaption(RtaMeasuredDb[b], DecimalComma == 1));
    w.Label1[b].Refresh();
}

enum class Dwell { Passed, Stopped };

// Waits inside the click until Timer2's tick sets ToneDwellDone, with DoEvents letting the Stop
// click through; Combo1's index sets the dwell in steps of 100 ms, so index 2 gives 300 ms.
Dwell WaitDwell(FrmRTAWizard& w)
{
    ToneDwellDone = False;
    w.Timer2.SetInterval((w.Combo1.ListIndex() + 1) * 100);
    w.Timer2.SetEnabled(true);
    while (ToneDwellDone != True) {
        DoEvents();
        if (AutoEqStop == True) {
            ToneDwellDone = True;
            w.Timer2.SetEnabled(false);
            w.ProgressBar1.SetVisible(false);
            return Dwell::Stopped;
        }
    }
    w.Timer2.SetEnabled(false);
    return Dwell::Passed;
}

// The level the band is played at, raised by its trim when "Enable" is ticked; false, after Enter's
// warning, when the level box holds a text Enter refuses.
bool SetToneLevelOfBand(FrmRTAWizard& w, int b)
{
    const auto box = LevelBoxNumber(w);
    if (!box) {
        WarnWrongValue();
        return false;
    }
    ToneLevelDbu = *box;
    if (!TrimEnabled(w)) return true;
    // The trim is kept in ToneTrimDb so that ReadToneBand hands the same trim to ToneReadingDb;
    // with the box unticked it stays as it was, but ReadToneBand then passes 0.
    const ToneTrimmed trimmed = TrimToneLevel(*box, HeldToneValue(ToneLevel[b]));
    ToneTrimDb = trimmed.trimDb;
    ToneLevelDbu = trimmed.levelDbu;
    return true;
}

}  // namespace

void ToneDwellTick(FrmRTAWizard& w)
{
    // Setting the flag ends WaitDwell's loop, and disabling the timer keeps it to one tick per
    // dwell.
    ToneDwellDone = True;
    w.Timer2.SetEnabled(false);
}

bool ReadToneBand(FrmRTAWizard& w, int band, int point)
{
    // Bands are asked for in groups of four starting at a multiple of 4, each band's word two
    // bytes apart in the reply: band 13 asks from 12 and reads the word at offset 2.
    if (!AnsweredRequest(CmdReadAnalyserBands, {uint8_t(4 * (band / 4)), 0, 0, 0, 0, 0, 0, 0})) return false;
    const float raw = ToneRawLevel(ReplyWord(ReplyBuffer, ReplyAnalyserBands + 2 * (band % 4)));
    RtaRawLevels[band] = raw;
    const float reading = ToneReadingDb(raw, TrimEnabled(w) ? ToneTrimDb : 0);
    ToneReadings[point][band] = reading;
    Sleep(ToneReadPauseMs);
    w.Label1[band].SetCaption(ToneBandCaption(reading, DecimalComma == 1));
    w.Label1[band].Refresh();
    return true;
}

bool RunToneSweep(FrmRTAWizard& w)
{
    AutoEqStop = False;
    // 0 mutes both generator feeds; within each point below the tone reaches the inputs only
    // between the release and the next mute.
    SetWizardGeneratorMutes(0);
    for (int b = BandLast; b >= BandFirst; --b) {
        if (!SetToneLevelOfBand(w, b)) return false;
        SendToneAmplitude(ToneLevelDbu, b);
        for (int k = 0; k < 3; ++k) {
            {
                FlagBracket updating(UpdatingControls);
                w.Combo9.SetListIndex(b);
            }
            SendToneOscillator(w, b, k);
            Sleep(ToneSettleMs);
            SetWizardGeneratorMutes(1);
            Sleep(ToneSettleMs);
            // A stop returns true so that the caller sees AutoEqStop and corrects nothing, instead
            // of treating it as a failed read.
            if (WaitDwell(w) == Dwell::Stopped) return true;
            if (!ReadToneBand(w, b, k)) return false;
            w.ProgressBar1.SetValue(w.ProgressBar1.Value() + 1);
            SetWizardGeneratorMutes(0);
        }
        ToneBandSkipped[b] = False;
        // The three points are judged together; a rejected band is drawn at -16 and marked skipped
        // when Option1[0] is set, else it keeps its centre reading, and is painted red in both
        // cases.
        RtaMeasuredDb[b] = ValidateToneBand(ToneReadings[0][b], ToneReadings[1][b], ToneReadings[2][b]);
        if (RtaMeasuredDb[b] == ToneBandRejected) {
            if (w.Option1[0].Value()) {
                RtaMeasuredDb[b] = -16;
                ToneBandSkipped[b] = True;
            } else {
                RtaMeasuredDb[b] = ToneReadings[1][b];
            }
            w.Label1[b].SetBackColor(RGB(255, 0, 0));
            w.Label1[b].Refresh();
        }
        ShowBand(w, b);
    }
    w.ProgressBar1.SetVisible(false);
    return true;
}

void RunToneMethod(FrmRTAWizard& w)
{
    // A refused box text ends the click here, before any control or request has changed.
    if (!BandBoxNumbers(w, SweepFirst(w), SweepLast(w))) {
        SetMousePointer(&w, vbDefault);
        return;
    }
    AutoEqRunActive = True;
    ShowRunningPage(w);
    AnalyserPollPaused = True;
    // Each point of every band starts at -100 so that bands outside the range, which are never
    // read, hold a known value.
    for (RunBands& point : ToneReadings) point.fill(-100);
    w.ProgressBar1.SetValue(0);
    w.ProgressBar1.SetMax(ToneProgressMax);
    w.ProgressBar1.SetVisible(true);
    {
        // The generator is set to the tone on the top band without firing the combo handlers, and
        // then sent once by SendWizardGeneratorType.
        FlagBracket updating(UpdatingControls);
        w.Combo6.SetListIndex(0);
        w.Combo9.SetListIndex(TopBand);
        ImageBuffer.ParamBlock[GeneratorIdx + GeneratorToneBandPos] = TopBand;
    }
    SendWizardGeneratorType(w);
    w.Text1.SetVisible(false);
    if (!SendRunDspStart()) {
        AnalyserPollPaused = False;
        EndToneRun(w);
        return;
    }
    AutoEqStop = False;
    bool stopped = false;
    // Combo3's index counts the sweeps from 0, so index 2 runs three sweeps.
    const int sweeps = w.Combo3.ListIndex() + 1;
    for (int s = 0; s < sweeps; ++s) {
        AnalyserPollPaused = True;
        w.ProgressBar1.SetValue(0);
        w.ProgressBar1.SetMax(ToneProgressMax);
        w.ProgressBar1.SetVisible(true);
        ClearAnalyserBars(w);
        // Inputs muted by the previous sweep, or by the user, are released with a one-second pause
        // before the tone plays.
        if (AnalyserInputsMuted == True) {
            AnalyserInputsMuted = False;
            SetWizardInputMute(w, AnalyserInputsMuted);
            Sleep(ToneUnmutePauseMs);
        }
        SetWizardGeneratorMutes(0);
        // The range is taken from the range boxes again for every sweep and kept in BandFirst and
        // BandLast, which RunToneSweep walks.
        BandFirst = static_cast<int16_t>(SweepFirst(w));
        BandLast = static_cast<int16_t>(SweepLast(w));
        const bool read = RunToneSweep(w);
        AnalyserInputsMuted = True;
        SetWizardInputMute(w, AnalyserInputsMuted);
        AnalyserPollPaused = False;
        std::optional<StripBoxes> gains;
        // The boxes are read only after a full, unstopped sweep; a refused text leaves `gains`
        // empty and ends the run as a stop does.
        if (read && AutoEqStop != True) gains = BandBoxNumbers(w, BandFirst, BandLast);
        if (!gains) {
            stopped = true;
            break;
        }
        CorrectFromToneSweep(BandFirst, BandLast, RtaMeasuredDb, ToneBandSkipped, WizardStrip(w, *gains));
        AutoEqStop = False;
    }
    // The target curve is added only when every sweep ran through, and the boxes are read again
    // because each correction rewrote them.
    if (!stopped)
        if (const auto gains = BandBoxNumbers(w, BandFirst, BandLast))
            ApplyTargetOffset(BandFirst, BandLast, TargetCurve, WizardStrip(w, *gains));
    EndToneRun(w);
}
