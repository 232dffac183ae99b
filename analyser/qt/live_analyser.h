// Analyser mode and the live analyser: entering and leaving the unit's analyser mode, and the
// TimerReadRTA tick that reads the microphone, keeps one measurement going and draws the 28 band
// levels as bars beside the target curve.
#pragma once

class FrmRTAWizard;

// Working copy, inputs muted, bars cleared, band and generator controls from the copy,
// generator, setup and mode on sent; the poll starts 250 ms later.
void EnterAnalyserMode(FrmRTAWizard& w);
// Poll stopped, mode off sent; on success (or when nothing was sent) ApplyWizardResult.
void LeaveAnalyserMode(FrmRTAWizard& w);
// No bar visible, every target marker at its level.
void ClearAnalyserBars(FrmRTAWizard& w);

// One tick of TimerReadRTA.
void TimerReadRTATick(FrmRTAWizard& w);
// What a tick runs; a read whose request was not answered changes nothing, and a tick whose
// band reads all went unanswered draws nothing.
void ReadMicLevel(FrmRTAWizard& w);
// Returns how many groups of four bands were read (7 = all); the later groups keep their values.
int ReadAnalyserBands(FrmRTAWizard& w);
void DrawAnalyserBars(FrmRTAWizard& w);
// Band b's bar at `levelDb` and its target marker, both brought to the front, and its caption;
// x1: the graph's wide range.
void PlaceBandBar(FrmRTAWizard& w, int b, float levelDb, bool x1);
// The scale's captions for the graph's range.
void ShowBarScale(FrmRTAWizard& w, bool x1);

constexpr int LiveFirstTickMs = 250;
constexpr int LiveTickMs = 100;
constexpr int LiveProgressMax = 20;
