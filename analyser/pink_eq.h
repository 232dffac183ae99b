// The arithmetic of the pink-noise auto-EQ run: the target and the measurement normalised to
// their means over the correction range BandFirst..BandLast, the error per band and the test for
// convergence, half of each error applied per cycle within +-6 dB, and the gain each band is
// shown and sent with. Works on the run's state (analyser/auto_eq_state.h, analyser/rta_state.h).
#pragma once

#include <cstdint>

// The first measurement range's measures code for a lowest band: 3 (four averaged measures) up
// to 50 Hz, 2 (three) up to 100 Hz, 1 (two) above.
uint8_t PinkFirstRangeMeasures(int lowestBand);
// Tolerance in dB of a precision item (0 Low, 1 Mid, 2 High); 0 for any other.
int PinkTolerance(int precision);

// NormTargetDb := RunTargetDb minus its mean over the range, for all 28 bands.
void NormalisePinkTarget();
// After a measurement: NormMeasuredDb and BandErrorDb over the range (in "Usuario" mode the
// first cycle blends the target with the measurement first); true when every error lies within
// the precision's tolerance (bounds included). A precision outside 0..2 never converges.
bool EvaluatePinkError(int precision, int cycle, bool userMode);
// CorrectionGainDb += BandErrorDb / 2 over the range, held within -6..+6.
void ApplyPinkCorrection();
// The gain a running correction is shown and sent with: rounded to 0.1 dB (a half to even),
// snapped to the 0.5 dB grid of -12..+12.
double PinkSentGain(float correctionDb);
// Running gain and run-wide limit.
constexpr float PinkMaxCorrectionDb = 6;
