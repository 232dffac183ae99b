// Magnitude and phase of one crossover filter at one frequency.
//
// Slope codes (XoverTypeNames): 0 "Bypass", 1 "Buttw -6dB",
// 2 "Buttw -12dB", 3 "LRiley -12dB", 4 "Bessel -12dB", 5 "Buttw -18dB",
// 6 "Buttw -24dB", 7 "LRiley -24dB", 8 "Bessel -24dB". A high-pass is the
// low-pass prototype under s -> 1/s. The second-order sections are unwrapped
// with UpdateXoverQuadrant, so a sweep evaluates them point after point in
// grid order after setting XoverQuadrantCount to 0.
#pragma once

#include <cstdint>

#include "graph/peq_response.h"

constexpr int16_t XoverSlopeCount = 9;

// What a filter's curve is computed from.
struct XoverFilterInputs {
    double freqHz = 0;   // XoverFreqHz: fc
    double slope = 0;    // XoverSlope: slope code 0..8 held as a double
};

// The slope code of a record value: rounded half to even and held to 0..8
// (nearest code); NaN gives 0, "Bypass".
int16_t XoverSlopeCode(double slope);

// Butterworth magnitude term of order n, dB.
double ButterworthDb(int n, bool lowPass, double fc, double f);
// Bessel magnitude term with corner factor c (0.52 or 0.649), dB.
double BesselDb(double c, bool lowPass, double fc, double f);
// First-order phase term in degrees (not counted).
double FirstOrderPhase(bool lowPass, double fc, double f);

// Phase in degrees of a second-order low-pass (high-pass) section of quality
// q and corner fs at f, counted with UpdateXoverQuadrant.
double XoverLowPassPhase(double q, double f, double fs);
double XoverHighPassPhase(double q, double f, double fs);

// Magnitude and phase of a filter with slope code 0..8 at f (a code outside
// 0..8 is taken as the nearest one).
CurvePoint XoverFilterResponse(int16_t code, bool lowPass, double fc, double f);
