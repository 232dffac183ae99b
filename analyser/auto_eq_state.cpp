/*
 * Holds the auto-EQ run state, all zero at start-up. ResetAutoEqState returns every array and
 * scalar to zero, so a new run begins with no correction, no readings and no skipped bands.
 */
#include "analyser/auto_eq_state.h"

RunBands CorrectionGainDb{};
RunBands RunTargetDb{};
RunBands NormTargetDb{};
RunBands RangeLevelDb{};
RunBands NormMeasuredDb{};
RunBands BandErrorDb{};
int16_t MeasureTick = 0;
std::array<RunBands, 3> ToneReadings{};
std::array<int16_t, 28> ToneBandSkipped{};
double ToneLevelDbu = 0;
double ToneTrimDb = 0;
int16_t ToneDwellDone = 0;

void ResetAutoEqState()
{
    for (RunBands* bands : {&CorrectionGainDb, &RunTargetDb, &NormTargetDb, &RangeLevelDb, &NormMeasuredDb,
                            &BandErrorDb})
        bands->fill(0);
    MeasureTick = 0;
    for (RunBands& point : ToneReadings) point.fill(0);
    ToneBandSkipped.fill(0);
    ToneLevelDbu = ToneTrimDb = 0;
    ToneDwellDone = 0;
}
