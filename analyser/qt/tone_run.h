// The tone-sweep run of the analyser window: "Start " on the tone page plays the unit's sine
// generator band by band from the top band down, reads each band at three frequencies around its
// centre, and after each sweep corrects the graphic equaliser of both inputs with the band
// interaction fit (analyser/tone_fit.h); after the last sweep it adds the target curve. "Stop"
// abandons the sweep under way. The run goes on inside the click; only the dwell waits let window
// events through.
//
// A failed request of its own, or a read that goes unanswered, ends the run through its end steps
// without correcting from what the sweep had read.
//
// The run takes the level box and the band boxes of its range as Enter takes them: a number beyond
// a box's range is held to it, and a text Enter refuses gets Enter's warning and no run, or, met
// during the run, ends it as an unanswered read does.
#pragma once

class FrmRTAWizard;

// The click of "Start ".
void RunToneMethod(FrmRTAWizard& w);
// One sweep from BandLast down to BandFirst. False when a read went unanswered or the level box
// held a text Enter refuses (the sweep is then abandoned); a confirmed stop ends it early and
// counts as done.
bool RunToneSweep(FrmRTAWizard& w);
// One reading of `band` at `point` (0 upper, 1 centre, 2 lower) into ToneReadings; false when the
// read went unanswered.
bool ReadToneBand(FrmRTAWizard& w, int band, int point);
// Timer2's tick: the dwell has passed.
void ToneDwellTick(FrmRTAWizard& w);

constexpr int ToneProgressMax = 85;
constexpr int ToneSettleMs = 100;
constexpr int ToneReadPauseMs = 10;
constexpr int ToneUnmutePauseMs = 1000;
