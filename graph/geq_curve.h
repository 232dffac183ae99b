// The graphic-EQ band curve: the computing half of DrawGraphicEqCurve.
#pragma once

#include <cstdint>

#include "graph/curve_sweep.h"

// What the band's curve is computed from.
struct GeqBandInputs {
    double gainDb = 0;        // GeqGainDb
    double freqHz = 0;        // GeqFreqHz: centre frequency
    double q = 0;             // GeqQ (2.2)
    int16_t eqBypassed = 0;   // EqBypassed of the band's input: 1 = bypassed
};

// The input a graphic-EQ band belongs to: 0 "In A" for bands 0..27, 1 "In B".
constexpr int16_t GeqBandInput(int16_t band) { return static_cast<int16_t>(band / 28); }

// Magnitude in dB of one band at f: the gain weighted by the power response
// of a second-order band-pass of quality q, half the gain where
// q x |fc/f - f/fc| = 1.
double GraphicEqBandDb(double gainDb, double fc, double q, double f);

// Recomputes GeqBandDb of the band for the slot (0 while the input's
// equaliser is bypassed), re-sums its input and calls sink for each point
// 0..575 in order. The input's graph is always a magnitude graph here.
CurveSweepResult ComputeGraphicEqCurve(int16_t slot, int16_t band, const GeqBandInputs& inputs,
                                       const CurvePointSink& sink = {});
