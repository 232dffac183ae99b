// The analyser's state shared by its window, its live poll and its runs. Flags hold True as -1.
#pragma once

#include "analyser/rta_settings.h"

#include <array>
#include <cstdint>

extern RtaSettingsRecord RtaSettings;

extern int16_t AnalyserPollPaused;   // the live poll's ticks do nothing
extern int16_t AutoEqRunActive;      // a run is active: closing the window is refused
extern int16_t AnalyserInputsMuted;  // the analyser keeps both inputs muted
extern int16_t AutoEqStop;           // a stop of a run was confirmed
extern int16_t PinkPageOpen;         // the pink-noise page was opened and no run ended since
extern int16_t ExitAccepted;         // the leave dialog's answer: leave
extern int16_t ExitRestoreEq;        // ... and restore the equaliser the unit had
extern int16_t SavedGraphX1;         // "graph x 1" as it was when the target page opened
extern int16_t LiveMeasurePending;   // a live measurement was started and not yet read

// Twips per dB of the bar graphs.
extern double RtaBarScale;

extern int16_t BandFirst, BandLast;  // the correction range
extern std::array<float, 28> RtaMeasuredDb;
extern std::array<float, 28> RtaRawLevels;
extern std::array<float, 28> RtaLiveDb;
// The target editor's working copy of the curve.
extern std::array<double, 28> TargetEdit;
// The graphic-EQ codes the unit holds for In A (0..27) and In B (28..55) while the analyser is
// open: the image's when the window opened, then each band the analyser got through to the unit.
extern std::array<uint8_t, 56> UnitGeqCodes;

// Everything above back to its start value.
void ResetAnalyserState();
