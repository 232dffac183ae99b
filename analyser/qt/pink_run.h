// The pink-noise auto-EQ run of the analyser window: "Iniciar" on the pink-noise page measures the
// room with the unit's pink noise and moves the graphic equaliser of both inputs half-way towards
// the target curve per measurement, until every band of the range lies within the precision or
// "Cyclos max." measurements are made; "Detener" stops it. The run goes on inside the click; only
// its measurement waits let window events through.
//
// A run whose own request fails, or whose measurement goes unanswered, ends through the same end
// steps as any other: the run inactive, the poll resumed, the page restored, the pointer back.
//
// The run takes the band and target boxes as Enter takes them: a number beyond a box's range is
// held to it, and a text Enter refuses in any of them gets Enter's warning and no run.
#pragma once

class FrmRTAWizard;

// The click of "Iniciar".
void RunPinkNoise(FrmRTAWizard& w);
// One measurement into RtaMeasuredDb, RangeLevelDb, RtaRawLevels and the bars. False when a poll
// or a read went unanswered (the levels then keep their previous values); a confirmed stop ends
// the waits early and counts as done.
bool MeasurePinkNoise(FrmRTAWizard& w);
// The range's running gains shown, set and sent to both inputs band by band.
void SendPinkCorrection(FrmRTAWizard& w);
// "Detener" / "Stop": asks, and on Yes sets AutoEqStop.
void AskStopRun(FrmRTAWizard& w);
// Timer1's tick.
void PinkMeasureTick(FrmRTAWizard& w);

constexpr int PinkProgressMax = 9;
constexpr int PinkTickMs = 1000;
constexpr int PinkUnmutePauseMs = 2000;
