/*
 * Defines the analyser's shared globals declared in the header, each starting at zero, and
 * ResetAnalyserState, which puts every one of them back to that start.
 */
#include "analyser/rta_state.h"

RtaSettingsRecord RtaSettings;
int16_t AnalyserPollPaused = 0;
int16_t AutoEqRunActive = 0;
int16_t AnalyserInputsMuted = 0;
int16_t AutoEqStop = 0;
int16_t PinkPageOpen = 0;
int16_t ExitAccepted = 0;
int16_t ExitRestoreEq = 0;
int16_t SavedGraphX1 = 0;
int16_t LiveMeasurePending = 0;
double RtaBarScale = 0;
int16_t BandFirst = 0;
int16_t BandLast = 0;
std::array<float, 28> RtaMeasuredDb{};
std::array<float, 28> RtaRawLevels{};
std::array<float, 28> RtaLiveDb{};
std::array<double, 28> TargetEdit{};
std::array<uint8_t, 56> UnitGeqCodes{};

void ResetAnalyserState()
{
    // Value-initialising zeroes all twelve fields, including both band ends and the six codes.
    RtaSettings = {};
    AnalyserPollPaused = AutoEqRunActive = AnalyserInputsMuted = AutoEqStop = 0;
    PinkPageOpen = ExitAccepted = ExitRestoreEq = SavedGraphX1 = LiveMeasurePending = 0;
    RtaBarScale = 0;
    BandFirst = BandLast = 0;
    RtaMeasuredDb.fill(0);
    RtaRawLevels.fill(0);
    RtaLiveDb.fill(0);
    TargetEdit.fill(0);
    UnitGeqCodes.fill(0);
}
