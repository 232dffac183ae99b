// The state of the two auto-EQ runs (pink noise and tone sweep), beside the analyser's own
// (analyser/rta_state.h, which also holds BandFirst, BandLast, RtaMeasuredDb and RtaRawLevels).
// Arrays are indexed by band 0..27 (31.5 Hz first); flags hold True as -1.
#pragma once

#include <array>
#include <cstdint>

using RunBands = std::array<float, 28>;

// ---- pink-noise run ----
extern RunBands CorrectionGainDb;  // the running graphic-EQ gain (never snapped)
extern RunBands RunTargetDb;       // the target page's bands at the start of the run
extern RunBands NormTargetDb;      // RunTargetDb minus its mean over the range
extern RunBands RangeLevelDb;      // the last measurement over the range (older values elsewhere)
extern RunBands NormMeasuredDb;    // RangeLevelDb minus its mean over the range
extern RunBands BandErrorDb;       // NormTargetDb - NormMeasuredDb over the range
extern int16_t MeasureTick;        // a tick of Timer1 or an idle poll reply came

// ---- tone run ----
// Reading per point and band: point 0 the upper side frequency, 1 the centre, 2 the lower.
extern std::array<RunBands, 3> ToneReadings;
extern std::array<int16_t, 28> ToneBandSkipped;
extern double ToneLevelDbu;   // the tone level of the band being swept
extern double ToneTrimDb;     // the band's tone-equaliser trim actually used
extern int16_t ToneDwellDone;  // Timer2 has ended the dwell

void ResetAutoEqState();
