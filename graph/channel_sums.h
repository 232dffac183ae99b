// The channel sums of the response model, the delay's phase term and the
// completion of an output's grid point. The output sweeps call the last three
// at every grid point, so they are defined here to be inlined.
#pragma once

#include <cstdint>

#include "graph/curve_stores.h"
#include "graph/curve_sweep.h"
#include "graph/phase.h"
#include "graph/response_grid.h"

// The output channel a parametric section or a crossover filter belongs to.
constexpr int16_t PeqSectionChannel(int16_t section) { return static_cast<int16_t>(section / 3 + 2); }
constexpr int16_t XoverFilterChannel(int16_t filter) { return static_cast<int16_t>(filter / 2 + 2); }

// What an output sweep needs of its channel besides its own curve.
struct OutputChannelState {
    int16_t eqBypassed = 0;     // EqBypassed: 1 = equaliser bypassed
    int32_t delaySamples = 0;   // DelaySamples: delay in samples at 48 kHz
    double polarityFlag = 0;    // PolarityFlag: 1.0 = inverted
};

// Phase in degrees of a delay of delaySamples / 48000 s at frequency f; not
// wrapped.
inline double DelayPhaseTerm(double f, int32_t delaySamples)
{
    return -(f * CurvePi * delaySamples / 24000) * DegPerRad;
}

// Input ch at one grid point: 0, or the sum of its 28 graphic-EQ bands
// while its equaliser is active (eqBypassed 0).
void SumInputPoint(int16_t slot, int16_t input, int16_t point, int16_t eqBypassed);

// Output ch at one grid point: the two crossover filters, the three
// parametric sections while the equaliser is active (eqBypassed 0), and in
// the phase the delay term.
inline void SumOutputPoint(int16_t slot, int16_t ch, int16_t point, int16_t eqBypassed)
{
    const int s0 = 3 * (ch - 2);
    const int hp = 2 * (ch - 2);
    const int lp = hp + 1;
    const auto& secDb = PeqSectionDb[slot];
    const auto& secPhase = PeqSectionPhase[slot];
    const auto& xDb = XoverFilterDb[slot];
    const auto& xPhase = XoverFilterPhase[slot];
    const int i = point;

    double db;
    double phase;
    if (eqBypassed == 0) {
        db = secDb[s0][i] + secDb[s0 + 1][i] + secDb[s0 + 2][i] + xDb[hp][i] + xDb[lp][i];
        phase = secPhase[s0][i] + secPhase[s0 + 1][i] + secPhase[s0 + 2][i] + xPhase[hp][i] +
                xPhase[lp][i] + DelayPhase[slot][ch][i];
    } else {
        db = xDb[hp][i] + xDb[lp][i];
        phase = xPhase[hp][i] + xPhase[lp][i] + DelayPhase[slot][ch][i];
    }
    ChannelSumDb[slot][ch][i] = db;
    ChannelSumPhase[slot][ch][i] = phase;
}

// In phase view: the polarity offset (output with polarityFlag exactly 1.0)
// and the wrap into -180..+180 of the stored phase sum. Nothing in
// magnitude view.
inline void CompleteOutputPoint(int16_t slot, int16_t ch, int16_t point, CurveView view, double polarityFlag)
{
    if (view == CurveView::Magnitude) return;
    double& phase = ChannelSumPhase[slot][ch][point];
    if (ch > 1 && polarityFlag == 1.0) phase -= 180;
    WrapPhase(phase);
}
