/*
 * Does the pink-noise run's per-cycle arithmetic on the shared run globals. NormalisePinkTarget
 * fills NormTargetDb, EvaluatePinkError writes the errors, and ApplyPinkCorrection uses the errors
 * it last wrote.
 */
#include "analyser/pink_eq.h"

#include "analyser/auto_eq_state.h"
#include "analyser/rta_state.h"
#include "app/numtext.h"
#include "outputs/snapping.h"

#include <algorithm>

namespace {

// The mean over the range, accumulated upward in single precision from each band's share.
float RangeMean(const RunBands& values)
{
    const int n = BandLast - BandFirst + 1;
    if (n <= 0) return 0;
    float mean = 0;
    // Each share is divided before it is summed. An empty range yields 0.
    for (int b = BandFirst; b <= BandLast; ++b) mean += values[b] / static_cast<float>(n);
    return mean;
}

// Keeps a BandFirst..BandLast outside 0..27 from indexing past the arrays.
bool InRange(int b) { return b >= 0 && b < 28; }

}  // namespace

uint8_t PinkFirstRangeMeasures(int lowestBand)
{
    if (lowestBand <= 2) return 3;
    if (lowestBand <= 5) return 2;
    return 1;
}

int PinkTolerance(int precision)
{
    switch (precision) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    default: return 0;
    }
}

void NormalisePinkTarget()
{
    const float mean = RangeMean(RunTargetDb);
    for (int b = 0; b < 28; ++b) NormTargetDb[b] = RunTargetDb[b] - mean;
}

bool EvaluatePinkError(int precision, int cycle, bool userMode)
{
    const float mean = RangeMean(RangeLevelDb);
    for (int b = BandFirst; b <= BandLast; ++b)
        if (InRange(b)) NormMeasuredDb[b] = RangeLevelDb[b] - mean;
    if (cycle == 0 && userMode)
        for (int b = BandFirst; b <= BandLast; ++b)
            if (InRange(b)) NormTargetDb[b] = (NormTargetDb[b] + NormMeasuredDb[b]) / 2;
    float maxPos = 0;
    float minNeg = 0;
    for (int b = BandFirst; b <= BandLast; ++b) {
        if (!InRange(b)) continue;
        BandErrorDb[b] = NormTargetDb[b] - NormMeasuredDb[b];
        // Both extremes start at 0, so an all-positive error leaves minNeg at 0.
        if (BandErrorDb[b] > 0) maxPos = std::max(maxPos, BandErrorDb[b]);
        else minNeg = std::min(minNeg, BandErrorDb[b]);
    }
    const int tolerance = PinkTolerance(precision);
    if (tolerance == 0) return false;
    // With tolerance 2, errors of +2 and -1.5 converge, but +2.1 does not.
    return minNeg >= -tolerance && maxPos <= tolerance;
}

void ApplyPinkCorrection()
{
    for (int b = BandFirst; b <= BandLast; ++b) {
        if (!InRange(b)) continue;
        // Example: a gain of 5 with an error of +3 becomes 6.5, held to 6.
        CorrectionGainDb[b] = std::clamp(CorrectionGainDb[b] + BandErrorDb[b] / 2, -PinkMaxCorrectionDb,
                                         PinkMaxCorrectionDb);
    }
}

double PinkSentGain(float correctionDb)
{
    // The product in single precision, as the running gain is kept.
    const auto tenths = static_cast<float>(RoundHalfEven(double(correctionDb * 10.0f)) / 10);
    return SnapEqGain(tenths);
}
