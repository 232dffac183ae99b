// The channel sums of the response model, the delay's phase term and the
// completion of an output's grid point.
#pragma once

#include <cstdint>

#include "graph/curve_sweep.h"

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
double DelayPhaseTerm(double f, int32_t delaySamples);

// Input ch at one grid point: 0, or the sum of its 28 graphic-EQ bands
// while its equaliser is active (eqBypassed 0).
void SumInputPoint(int16_t slot, int16_t input, int16_t point, int16_t eqBypassed);

// Output ch at one grid point: the two crossover filters, the three
// parametric sections while the equaliser is active (eqBypassed 0), and in
// the phase the delay term.
void SumOutputPoint(int16_t slot, int16_t ch, int16_t point, int16_t eqBypassed);

// In phase view: the polarity offset (output with polarityFlag exactly 1.0)
// and the wrap into -180..+180 of the stored phase sum. Nothing in
// magnitude view.
void CompleteOutputPoint(int16_t slot, int16_t ch, int16_t point, CurveView view, double polarityFlag);
