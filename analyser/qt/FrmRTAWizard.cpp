/*
 * Runs the analyser wizard. Load restores the saved settings into the selectors, sends the
 * analyser preset and backs up the unit's parameter block. StepClick and BackClick switch pages
 * (Frame3 and Frame7) by visibility and ZOrder. The settings selectors update RtaSettings, send
 * the setup to the unit and save the settings file. Every close path (close box, reject, step 7,
 * back 0) goes through Unload and QueryUnload, which show FrmExitRTA and leave analyser mode. The
 * band editor, generator, auto-EQ runs and the read timer are wired by their own modules.
 */
#include "analyser/qt/FrmRTAWizard.h"

#include "analyser/qt/FrmExitRTA.h"
#include "analyser/qt/auto_eq_runs.h"
#include "analyser/qt/band_editor.h"
#include "analyser/qt/live_analyser.h"
#include "analyser/qt/wizard_generator.h"
#include "analyser/rta_state.h"
#include "app/datafiles.h"
#include "app/factory.h"
#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/numtext.h"
#include "app/state.h"
#include "app/tables.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"

#include <QCloseEvent>

#include <algorithm>

namespace {

constexpr uint32_t BarBackground = RGB(63, 72, 77);
// All eight parameters are zero. These are sent with CmdSetAnalyserMode by BackClick(1).
constexpr CommandParams ModeOff = {0, 0, 0, 0, 0, 0, 0, 0};

// A stored field shown in a selector: an index the selector lacks selects its nearest item.
void ShowField(ComboBox& selector, int field)
{
    // For example, a stored 7 in a five-item list selects item 4, and a negative value selects
    // item 0.
    selector.SetListIndex(std::clamp(field, 0, selector.ListCount() - 1));
}

// Selects `item` and runs the selector's click handler once, also when the list already holds the
// item (a list set to its own index runs nothing). The handler returns at once under UpdatingControls.
void SelectRunning(ComboBox& selector, int item)
{
    if (selector.ListIndex() != item) {
        selector.SetListIndex(item);
        return;
    }
    // The handler is copied before it is called.
    if (const auto handler = selector.onClick) handler();
}

void FillBands(ComboBox& selector, const std::string& unit)
{
    selector.Clear();
    for (const double hz : GeqFreq) selector.AddItem(DoubleText(hz, DecimalComma == 1) + unit);
}

void StepsOf(FrmRTAWizard& w, bool shown)
{
    w.Shape1.SetVisible(shown);
    w.Shape6.SetVisible(shown);
    w.Label399.SetVisible(shown);
    w.Label8.SetVisible(shown);
}

// The pink-noise page over the analyser page (steps 2 to 4 of its opening).
void ShowPinkPage(FrmRTAWizard& w)
{
    w.Frame3[4].SetVisible(true);
    w.Frame3[4].ZOrder(0);
    w.Frame7[0].SetVisible(true);
    w.Frame7[0].ZOrder(0);
    w.Shape1.SetVisible(false);
    w.Label399.SetVisible(false);
    w.Label8.SetVisible(true);
    w.Shape6.SetVisible(true);
    w.Label2[1].SetVisible(false);
    w.Label5[6].SetVisible(false);
    w.Shape2[11].SetVisible(false);
}

}  // namespace

FrmRTAWizard::FrmRTAWizard(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmRTAWizard");
    BuildWindow();
    Wire();
    Load();
}

FrmRTAWizard::~FrmRTAWizard()
{
    // The timer's handler captures this, so it is stopped before the dialog goes.
    TimerReadRTA.SetEnabled(false);
}

void FrmRTAWizard::Load()
{
    settingsUnsaved_.Rearm();
    AnalyserPollPaused = False;
    // This is BarScale for "graph x 1".
    RtaBarScale = 2895.0 / 62;
    TimerReadRTA.SetEnabled(false);
    Frame3[0].ZOrder(0);
    FillBands(Combo5[0], " Hz");
    FillBands(Combo5[1], " Hz");
    FillBands(Combo9, "");
    for (int band = 0; band < 28; ++band) Frame18[band].SetBackColor(BarBackground);
    if (FrmCtrl* panel = CurrentPanel()) SetMousePointer(panel, vbDefault);
    SetMousePointer(this, vbDefault);
    ProgressBar1.SetVisible(false);
    Frame3[3].SetVisible(false);
    Frame7[0].SetVisible(false);
    AnalyserEntered = False;
    Combo1.SetListIndex(9);
    Combo2.SetListIndex(4);
    Combo3.SetListIndex(2);
    Check4.SetValue(1);

    RtaSettings = ReadRtaSettingsFile(DataFilePath(RtaSettingsFileName));
    {
        // While UpdatingControls is set, the settings handlers return at once, so showing stored
        // fields neither sends nor saves.
        FlagBracket updating(UpdatingControls);
        ShowField(Combo4, RtaSettings.CyclesIndex);
        // Mode always starts at item 0, whatever the file held.
        RtaSettings.Mode = 0;
        Combo5[3].SetListIndex(0);
        ShowField(Combo5[2], RtaSettings.Precision);
        ShowField(Combo5[0], RtaSettings.LowestBand);
        ShowField(Combo5[1], RtaSettings.HighestBand);
        ShowField(Combo7, RtaSettings.Averaging);
    }
    {
        FlagBracket updating(UpdatingControls);
        // The preset selector is set without running its handler; ApplyAnalyserPreset is then run
        // directly.
        Combo12.SetListIndex(0);
    }
    ApplyAnalyserPreset();
    // Snapshot of the current device's working block, taken once the preset has been sent.
    // UnitGeqCodes are then read from it at the GeqIdx offsets.
    std::copy_n(DeviceImages[CurrentDevice()].ParamBlock.begin(), WorkingBlockSize,
                AutoEqBackupImage.ParamBlock.begin());
    for (int band = 0; band < GeqBandCount; ++band) UnitGeqCodes[band] = AutoEqBackupImage.ParamBlock[GeqIdx[band]];
    Label20.SetVisible(false);
}

void FrmRTAWizard::SaveRtaSettings()
{
    const std::string path = DataFilePath(RtaSettingsFileName);
    if (!WriteRtaSettingsFile(path, RtaSettings)) settingsUnsaved_.Failed(path);
}

void FrmRTAWizard::ApplyAnalyserPreset()
{
    // When UpdatingControls is clear, as from Load, SelectRunning runs each selector's handler,
    // which sends and saves. Under Combo12's bracket those handlers return at once, and only the
    // send below happens.
    SetPresetCodes(RtaSettings, AnalyserPresetOfIndex(Combo12.ListIndex()));
    for (int k = 0; k < 3; ++k) SelectRunning(Combo10[k], MeasuresItemOfCode(RtaSettings.Measures[k]));
    for (int k = 0; k < 3; ++k) SelectRunning(Combo11[k], RtaSettings.SampleSize[k]);
    // A nonzero result means the send failed, and the settings are then not saved.
    if (SendCurrentUnitCommand(CmdSetAnalyserSetup, AnalyserSetupParams(RtaSettings)) != 0) return;
    SaveRtaSettings();
}

void FrmRTAWizard::SettingsClick(ComboBox& selector, int which)
{
    if (UpdatingControls == True) return;
    const int picked = selector.ListIndex();
    switch (which) {
    case 0: RtaSettings.CyclesIndex = static_cast<int16_t>(picked); break;
    case 1: RtaSettings.Mode = static_cast<int16_t>(picked); break;
    case 2: RtaSettings.Precision = static_cast<int16_t>(picked); break;
    default: {
        // The rule returns a consistent lowest and highest pair. Both selectors are redrawn under
        // UpdatingControls so this handler is not re-entered.
        const BandRange range = which == 3 ? RuleLowestBand(picked, RtaSettings.HighestBand)
                                           : RuleHighestBand(picked, RtaSettings.LowestBand);
        {
            FlagBracket updating(UpdatingControls);
            Combo5[0].SetListIndex(range.Lowest);
            Combo5[1].SetListIndex(range.Highest);
        }
        RtaSettings.LowestBand = static_cast<int16_t>(range.Lowest);
        RtaSettings.HighestBand = static_cast<int16_t>(range.Highest);
        break;
    }
    }
    SaveRtaSettings();
}

void FrmRTAWizard::MeasuresClick(int k)
{
    if (UpdatingControls == True) return;
    // Converts the item back to its stored code, the inverse of MeasuresItemOfCode.
    RtaSettings.Measures[k] = MeasuresCodeOfItem(Combo10[k].ListIndex());
    if (SendCurrentUnitCommand(CmdSetAnalyserSetup, AnalyserSetupParams(RtaSettings)) != 0) return;
    SaveRtaSettings();
}

void FrmRTAWizard::SampleSizeClick(int k)
{
    if (UpdatingControls == True) return;
    RtaSettings.SampleSize[k] = static_cast<int16_t>(Combo11[k].ListIndex());
    if (SendCurrentUnitCommand(CmdSetAnalyserSetup, AnalyserSetupParams(RtaSettings)) != 0) return;
    SaveRtaSettings();
}

void FrmRTAWizard::StepClick(int index)
{
    SetMousePointer(this, vbArrowHourglass);
    // The auto-EQ runs get the first chance at every step. When they take one, this handler ends
    // here.
    if (AutoEqStepClick(*this, index)) return;
    switch (index) {
    case 0:
        EnterAnalyserMode(*this);
        Frame3[1].ZOrder(0);
        // QueryUnload leaves analyser mode on exit only once this flag is set.
        AnalyserEntered = True;
        break;
    case 1:
        ProgressBar1.SetVisible(false);
        Frame3[3].SetVisible(true);
        Frame3[3].ZOrder(0);
        Frame7[0].SetVisible(true);
        Frame7[0].ZOrder(0);
        StepsOf(*this, false);
        Label2[1].SetVisible(false);
        Label5[5].SetVisible(false);
        Shape2[10].SetVisible(false);
        // The generator pages mute the inputs, so band levels read as 0.0001 (BandRawLevel).
        AnalyserInputsMuted = True;
        SetWizardInputMute(*this, AnalyserInputsMuted);
        break;
    case 2:
        // Remembered so BackClick(2) redraws the pink page over the analyser page.
        PinkPageOpen = True;
        ProgressBar2.SetVisible(false);
        ShowPinkPage(*this);
        AnalyserInputsMuted = True;
        SetWizardInputMute(*this, AnalyserInputsMuted);
        break;
    case 7:
        SetMousePointer(this, vbDefault);
        Unload();
        return;
    default:
        break;
    }
    SetMousePointer(this, vbDefault);
}

void FrmRTAWizard::BackClick(int index)
{
    switch (index) {
    case 0:
        Unload();
        break;
    case 1:
        TimerReadRTA.SetEnabled(false);
        // If the mode-off send fails, the page stays where it is.
        if (SendCurrentUnitCommand(CmdSetAnalyserMode, ModeOff) != 0) return;
        Frame3[0].ZOrder(0);
        break;
    case 2:
        // Restores the graph-scale options from SavedGraphX1.
        Option6[SavedGraphX1 == True ? 0 : 1].SetValue(true);
        Option6[SavedGraphX1 == True ? 1 : 0].SetValue(false);
        Frame3[1].ZOrder(0);
        if (PinkPageOpen == True) ShowPinkPage(*this);
        break;
    case 3:
        // Clearing the run flag lets QueryUnload allow closing again.
        AutoEqRunActive = False;
        for (int i = 0; i < 2; ++i) Check2[i].SetEnabled(true);
        Label3[8].SetVisible(true);
        Label5[3].SetVisible(true);
        Shape2[6].SetVisible(true);
        StepsOf(*this, true);
        Frame3[3].SetVisible(false);
        Frame7[0].SetVisible(false);
        break;
    case 4:
        AutoEqRunActive = False;
        Label3[9].SetVisible(true);
        Label5[4].SetVisible(true);
        Shape2[8].SetVisible(true);
        StepsOf(*this, true);
        Frame3[4].SetVisible(false);
        Frame7[0].SetVisible(false);
        break;
    default:
        break;
    }
}

bool FrmRTAWizard::QueryUnload()
{
    // While a run is active, closing is refused without asking.
    if (AutoEqRunActive == True) return false;
    AnalyserPollPaused = True;
    ExitAccepted = True;
    // These presets make closing the exit dialog by its close box count as leaving and keeping the
    // EQ.
    ExitRestoreEq = False;
    {
        // The scope destroys the dialog before its answer is read.
        FrmExitRTA dialog(this);
        ShowModal(dialog);
    }
    if (ExitAccepted != True) {
        AnalyserPollPaused = False;
        return false;
    }
    if (AnalyserEntered == True) {
        SetMousePointer(this, vbArrowHourglass);
        LeaveAnalyserMode(*this);
        SetMousePointer(this, vbDefault);
    }
    return true;
}

void FrmRTAWizard::Unload()
{
    if (closing_ || !QueryUnload()) return;
    // Set before done() so a later close event is accepted at once rather than asking again.
    closing_ = true;
    done(Accepted);
}

void FrmRTAWizard::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    // A close box click is ignored here and goes through Unload, which closes with done() if the
    // user agrees.
    event->ignore();
    Unload();
}

void FrmRTAWizard::reject() { Unload(); }

void FrmRTAWizard::Wire()
{
    for (auto& [index, step] : Label5) {
        const int i = index;
        // The index is copied so each label's handler keeps its own step.
        step->onClick = [this, i] { StepClick(i); };
    }
    for (auto& [index, step] : Label6) {
        const int i = index;
        step->onClick = [this, i] { BackClick(i); };
    }
    Combo4.onClick = [this] { SettingsClick(Combo4, 0); };
    Combo5[3].onClick = [this] { SettingsClick(Combo5[3], 1); };
    Combo5[2].onClick = [this] { SettingsClick(Combo5[2], 2); };
    Combo5[0].onClick = [this] { SettingsClick(Combo5[0], 3); };
    Combo5[1].onClick = [this] { SettingsClick(Combo5[1], 4); };
    Combo12.onClick = [this] {
        if (UpdatingControls == True) return;
        // Held during the preset so the SelectRunning handlers do not each send and save.
        FlagBracket updating(UpdatingControls);
        ApplyAnalyserPreset();
    };
    for (int k = 0; k < 3; ++k) {
        Combo10[k].onClick = [this, k] { MeasuresClick(k); };
        Combo11[k].onClick = [this, k] { SampleSizeClick(k); };
    }
    TimerReadRTA.onTimer = [this] { TimerReadRTATick(*this); };
    WireBandEditor(*this);
    WireWizardGenerator(*this);
    WireAutoEqRuns(*this);
}
